#include "PictureQueue.h"

#include <QMutexLocker>

PictureQueue::PictureQueue(int nCapacity) : m_nCapacity(nCapacity) {}

bool PictureQueue::Push(const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    if (m_bClosed || m_queue.size() >= m_nCapacity)
        return false;
    m_queue.enqueue(image);
    m_changed.wakeOne();
    return true;
}

QImage PictureQueue::Pop()
{
    QMutexLocker lock(&m_mutex);
    while (m_queue.isEmpty() && !m_bClosed)
        m_changed.wait(&m_mutex);
    return m_queue.isEmpty() ? QImage() : m_queue.dequeue();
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
}

void PictureQueue::Reopen()
{
    QMutexLocker lock(&m_mutex);
    m_queue.clear();
    m_bClosed = false;
}
