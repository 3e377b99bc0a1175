#include "DeferredTaskQueue.h"

#include <QMetaObject>

DeferredTaskQueue::DeferredTaskQueue(QMutex& mutex, QObject* parent)
    : QObject(parent)
    , m_mutex(mutex)
{
}

void DeferredTaskQueue::Run(std::function<void()> fnTask)
{
    if (!m_tasks.empty() || !m_mutex.tryLock()) {
        m_tasks.push_back(std::move(fnTask));
        ScheduleNext();
        return;
    }
    RunLocked(fnTask);
}

void DeferredTaskQueue::RunLocked(const std::function<void()>& fnTask)
{
    fnTask();
    m_mutex.unlock();
    if (!m_tasks.empty())
        ScheduleNext();
}

void DeferredTaskQueue::ScheduleNext()
{
    if (m_bScheduled)
        return;
    m_bScheduled = true;
    // Posted to this object, so a queue deleted meanwhile takes its pending call with it.
    QMetaObject::invokeMethod(this, &DeferredTaskQueue::RunNext, Qt::QueuedConnection);
}

void DeferredTaskQueue::RunNext()
{
    m_bScheduled = false;
    if (m_tasks.empty())
        return;
    // Still held: the holder is further up this stack and schedules the queue again when it lets go.
    if (!m_mutex.tryLock())
        return;
    std::function<void()> fnTask = std::move(m_tasks.front());
    m_tasks.pop_front();
    RunLocked(fnTask);
}
