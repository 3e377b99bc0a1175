/*
 * Passes pictures between two threads under one mutex and keeps a running byte total that Push,
 * Pop and the clearing methods adjust together with the queue.
 */
#include "PictureQueue.h"

#include <QMutexLocker>

PictureQueue::PictureQueue(qint64 nMaxBytes) : m_nMaxBytes(nMaxBytes) {}

bool PictureQueue::Push(const QImage& image, int64_t nPts)
{
    const qint64 nBytes = image.sizeInBytes();
    QMutexLocker lock(&m_mutex);
    // With a bound of 100 bytes and 80 waiting, a picture of 30 is refused, but one of 150 enters
    // an empty queue.
    if (m_bClosed || (!m_queue.isEmpty() && m_nBytes + nBytes > m_nMaxBytes))
        return false;
    m_queue.enqueue({image, nPts});
    m_nBytes += nBytes;
    m_changed.wakeOne();
    return true;
}

PictureQueue::Entry PictureQueue::Pop()
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.isEmpty() && !m_bClosed)
        m_changed.wait(&m_mutex);
    if (m_queue.isEmpty())
        return Entry();
    Entry entry = m_queue.dequeue();
    m_nBytes -= entry.image.sizeInBytes();
    return entry;
}

void PictureQueue::Close()
{
    QMutexLocker lock(&m_mutex);
    m_bClosed = true;
    m_changed.wakeAll();
}

void PictureQueue::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_nBytes = 0;
}

void PictureQueue::Reopen()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_nBytes = 0;
    m_bClosed = false;
}
