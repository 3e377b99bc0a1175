#include "DeferredTaskQueue.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>

DeferredTaskQueue::DeferredTaskQueue(QMutex& mutex, QObject* parent)
    : QObject(parent)
    , m_mutex(mutex)
{
}

void DeferredTaskQueue::Run(std::function<void()> fnTask) { Enqueue({nullptr, std::move(fnTask)}); }

void DeferredTaskQueue::RunLatest(const char* pszKind, std::function<void()> fnTask)
{
    Enqueue({pszKind, std::move(fnTask)});
}

void DeferredTaskQueue::Enqueue(Task task)
{
    if (m_tasks.empty() && m_mutex.tryLock()) {
        RunLocked(task.fnRun);
        return;
    }
    const auto waiting = std::find_if(m_tasks.begin(), m_tasks.end(), [&task](const Task& queued) {
        return task.pszKind && queued.pszKind && std::strcmp(task.pszKind, queued.pszKind) == 0;
    });
    if (waiting != m_tasks.end())
        waiting->fnRun = std::move(task.fnRun);
    else
        m_tasks.push_back(std::move(task));
    ScheduleNext();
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
    std::function<void()> fnTask = std::move(m_tasks.front().fnRun);
    m_tasks.pop_front();
    RunLocked(fnTask);
}
