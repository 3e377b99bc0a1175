// A device that writes through a file descriptor the program made, every byte it is given or none: a write the
// system takes only in part goes on with the rest, and a write that fails fails whole, keeping the system's
// reason. So a writer that looks only at whether a write failed (a picture's encoder) never leaves a file cut
// short unnoticed. Writing only, unbuffered; the descriptor stays the caller's to close.
#pragma once

#include <QIODevice>
#include <QString>

class DescriptorWriter : public QIODevice {
public:
    DescriptorWriter() = default;

    // Writes through nFile from its current offset.
    bool Open(int nFile);
    void close() override;
    [[nodiscard]] bool isSequential() const override { return true; }

    // A write failed: the file does not hold everything written to it.
    [[nodiscard]] bool HasFailed() const { return m_bFailed; }
    // The system's reason of the first failure.
    [[nodiscard]] const QString& ErrorText() const { return m_sError; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* pData, qint64 nSize) override;

private:
    int m_nFile = -1;
    bool m_bFailed = false;
    QString m_sError;
};
