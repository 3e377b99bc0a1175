// Pictures on their way from the thread that renders them to the recorder's thread. The hand-over never waits:
// when the recorder falls behind (a disk that stalls) and the queue is full, a picture is refused rather than
// letting the renderer wait or the memory grow without end.
#pragma once

#include <QImage>
#include <QMutex>
#include <QQueue>
#include <QWaitCondition>

class PictureQueue {
public:
    explicit PictureQueue(int nCapacity);

    // False, the picture dropped, when the queue is full or closed.
    bool Push(const QImage& image);
    // Waits for the next picture; a null picture once the queue is closed and nothing is left in it.
    QImage Pop();
    // No more pictures are taken; Pop hands out what is waiting, then ends.
    void Close();
    // Drops the pictures waiting.
    void Clear();
    // Opens the queue again, empty.
    void Reopen();

private:
    const int m_nCapacity;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QQueue<QImage> m_queue;
    bool m_bClosed = false;
};
