// Runs tasks one at a time under a mutex without ever waiting for it. A task that finds the mutex held (a
// task running further up the same thread's stack, inside a nested event loop) or finds earlier tasks still
// waiting joins the queue; the queue is worked off from the event loop, in arrival order, once the mutex is
// free. Waiting instead would deadlock the GUI thread on its own mutex.
#pragma once

#include <QMutex>
#include <QObject>

#include <deque>
#include <functional>

class DeferredTaskQueue : public QObject
{
    Q_OBJECT

public:
    // The mutex must outlive the queue; every holder of it takes it through Run.
    explicit DeferredTaskQueue(QMutex& mutex, QObject* parent = nullptr);

    // Runs the task now when nothing is queued and the mutex is free; else queues it. Thread: the queue's own.
    void Run(std::function<void()> fnTask);

    [[nodiscard]] int PendingCount() const { return static_cast<int>(m_tasks.size()); }

private:
    void RunLocked(const std::function<void()>& fnTask);
    void ScheduleNext();
    void RunNext();

    QMutex& m_mutex;
    std::deque<std::function<void()>> m_tasks;
    bool m_bScheduled = false;
};
