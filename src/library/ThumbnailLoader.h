// Reads the thumbnails of grid cells on worker threads of its own, a few at a time, so that decoding pictures
// and video frames never holds the window's thread. Each cell gets the picture of the last file it asked for:
// a request replaces the cell's request still waiting, and the picture of an earlier request is dropped.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <QVector>

#include <functional>

class QWidget;

class ThumbnailLoader : public QObject
{
public:
    // Makes the picture on a worker thread: it may use only what it holds.
    using Make = std::function<QImage()>;
    // Hands a picture to the cell that asked for it, in the GUI thread.
    using Deliver = std::function<void(QWidget* pCell, const QImage& image)>;

    // Pictures read at the same time.
    static constexpr int kWorkers = 2;

    ThumbnailLoader(Deliver fnDeliver, QObject* pParent);
    // Waits for the pictures being read; none is delivered any more.
    ~ThumbnailLoader() override;

    void Request(QWidget* pCell, Make fnMake);
    // The cell wants no picture any more (it is put aside or goes away).
    void Cancel(QWidget* pCell);
    // No picture is waiting or being read.
    [[nodiscard]] bool IsIdle() const { return m_vWaiting.isEmpty() && m_nRunning == 0; }

private:
    struct Job {
        QWidget* pCell = nullptr;
        quint64 nTicket = 0;
        Make fnMake;
    };

    void StartWaiting();
    void Finished(QWidget* pCell, quint64 nTicket, const QImage& image);

    Deliver m_fnDeliver;
    QThreadPool m_workers;
    QVector<Job> m_vWaiting;
    // The ticket of each cell's latest request.
    QHash<QWidget*, quint64> m_latest;
    quint64 m_nNextTicket = 1;
    int m_nRunning = 0;
};
