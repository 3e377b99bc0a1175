/*
 * Runs queued commands one by one on a worker thread that the first Run starts. One mutex guards
 * the queue and both flags, and one condition variable wakes the worker and WaitIdle.
 */
#include "CameraCommandThread.h"

#include <QMetaObject>

#include <utility>

CameraCommandThread::~CameraCommandThread()
{
    {
        std::lock_guard lock(m_mutex);
        m_bEnding = true;
        m_jobs.clear();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CameraCommandThread::Run(std::function<void()> fnCommand, QObject* pReceiver, std::function<void()> fnDone)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(fnCommand), pReceiver, std::move(fnDone)});
        if (!m_thread.joinable())
            m_thread = std::thread(&CameraCommandThread::Loop, this);
    }
    m_changed.notify_all();
}

void CameraCommandThread::WaitIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_bRunning && m_jobs.empty(); });
}

void CameraCommandThread::Loop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bEnding || !m_jobs.empty(); });
        if (m_bEnding)
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_bRunning = true;
        // Unlocked so that Run can queue more during a long command; m_bRunning keeps WaitIdle
        // blocked meanwhile.
        lock.unlock();
        job.fnCommand();
        // Posted before m_bRunning clears: when WaitIdle returns, fnDone is queued but may not
        // have run.
        QMetaObject::invokeMethod(job.pReceiver, std::move(job.fnDone), Qt::QueuedConnection);
        lock.lock();
        m_bRunning = false;
        m_changed.notify_all();
    }
}
