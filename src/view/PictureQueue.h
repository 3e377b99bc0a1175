// Pictures on their way from the thread that renders them to the recorder's thread, each with its place on the
// recording's clock. The hand-over never waits: when the recorder falls behind (a disk that stalls) and the
// pictures waiting take the queue's bytes, a picture is refused rather than letting the renderer wait or the
// memory grow without end. The bound is in bytes, since the pictures handed over may be of any size.
#pragma once

#include <QImage>
#include <QMutex>
#include <QQueue>
#include <QWaitCondition>

#include <cstdint>

class PictureQueue {
public:
    struct Entry {
        QImage image;
        // The picture's presentation time in the recording's frame units.
        int64_t nPts = 0;
    };

    explicit PictureQueue(qint64 nMaxBytes);

    // False, the picture dropped, when it does not fit beside those waiting or the queue is closed. A picture
    // larger than the whole bound still passes when nothing waits, so that no size stops a recording.
    bool Push(const QImage& image, int64_t nPts);
    // Waits for the next picture; one with a null picture once the queue is closed and nothing is left in it.
    Entry Pop();
    // No more pictures are taken; Pop hands out what is waiting, then ends.
    void Close();
    // Drops the pictures waiting.
    void Clear();
    // Opens the queue again, empty.
    void Reopen();

private:
    const qint64 m_nMaxBytes;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QQueue<Entry> m_queue;
    qint64 m_nBytes = 0;
    bool m_bClosed = false;
};
