// The device a report's PDF writer writes into: it hands every write on to the target device and remembers a write
// that the target took short or refused. The PDF writer itself ignores how its writes went, and a file device
// reports no error for a write that a full disk cut short.
#pragma once

#include <QIODevice>

class ReportPdfSink : public QIODevice
{
public:
    // The target stays the caller's and must be open for writing.
    explicit ReportPdfSink(QIODevice* pTarget);

    // Whether a write reached the target only in part or not at all.
    bool WriteFailed() const;
    bool isSequential() const override;

protected:
    qint64 readData(char* pData, qint64 nMaxSize) override;
    qint64 writeData(const char* pData, qint64 nSize) override;

private:
    QIODevice* m_pTarget;
    bool m_bWriteFailed = false;
};
