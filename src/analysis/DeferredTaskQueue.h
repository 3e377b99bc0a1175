// Runs tasks one at a time under a mutex without ever waiting for it. A task that finds the mutex held (a
// task running further up the same thread's stack, inside a nested event loop) or finds earlier tasks still
// waiting joins the queue; the queue is worked off from the event loop, in arrival order, once the mutex is
// free. Waiting instead would deadlock the GUI thread on its own mutex. Tasks that only bring something to its
// latest state (the camera plugged in or out) are merged while they wait: the latest replaces a waiting one.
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
    // As Run; while it waits, a later task of the same kind (a non-empty name) takes its place in the queue, so
    // only the latest of a burst runs.
    void RunLatest(const char* pszKind, std::function<void()> fnTask);

    [[nodiscard]] int PendingCount() const { return static_cast<int>(m_tasks.size()); }

private:
    struct Task {
        const char* pszKind; // null: never merged
        std::function<void()> fnRun;
    };

    void Enqueue(Task task);
    void RunLocked(const std::function<void()>& fnTask);
    void ScheduleNext();
    void RunNext();

    QMutex& m_mutex;
    std::deque<Task> m_tasks;
    bool m_bScheduled = false;
};
