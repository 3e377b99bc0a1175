/*
 * Runs posted jobs one at a time on a thread of its own and returns their results by queued calls.
 * An entry moves from m_waiting to m_pRunning and, if its result is wanted, to m_delivering until
 * the queued call takes it out. One mutex guards these three and the shutdown flag, while jobs and
 * result callbacks run outside it. An entry's stop flag reaches it once it has left m_waiting.
 */
#include "SerialJobQueue.h"

#include <QMetaObject>

#include <algorithm>
#include <utility>

SerialJobQueue::SerialJobQueue(QObject* parent)
    : QObject(parent)
{
    m_pThread = QThread::create([this] { RunJobs(); });
    m_pThread->setObjectName(QStringLiteral("serial channel"));
    m_pThread->start();
}

SerialJobQueue::~SerialJobQueue()
{
    // The thread must have ended first: Qt does not allow a running QThread to be deleted.
    Shutdown();
    delete m_pThread;
}

bool SerialJobQueue::IsAskedBy(const Entry& entry, const QObject* pAsker)
{
    return std::find(entry.askerIds.begin(), entry.askerIds.end(), pAsker) != entry.askerIds.end();
}

void SerialJobQueue::Post(const std::vector<QObject*>& askers, int nMergeKey, Job fnJob, Done fnDone)
{
    auto pEntry = std::make_shared<Entry>();
    for (QObject* pAsker : askers) {
        if (!pAsker)
            continue;
        pEntry->askers.emplace_back(pAsker);
        // QPointers are already null when destroyed() is emitted, so Withdraw can match only this
        // plain address.
        pEntry->askerIds.push_back(pAsker);
        // An asker that goes takes its jobs with it. One link per asker: the same link is not made twice.
        connect(pAsker, &QObject::destroyed, this, &SerialJobQueue::Withdraw,
                static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    }
    pEntry->nMergeKey = nMergeKey;
    pEntry->fnJob = std::move(fnJob);
    pEntry->fnDone = std::move(fnDone);

    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bShutdown)
        return;
    if (nMergeKey != kNoMerge && !pEntry->askerIds.empty()) {
        const QObject* pFirst = pEntry->askerIds.front();
        // The new job goes to the back, not into the dropped one's place. A running job with the
        // same key is left alone.
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                       [&](const std::shared_ptr<Entry>& pWaiting) {
                                           return pWaiting->nMergeKey == nMergeKey && !pWaiting->askerIds.empty()
                                                  && pWaiting->askerIds.front() == pFirst;
                                       }),
                        m_waiting.end());
    }
    m_waiting.push_back(std::move(pEntry));
    m_wake.notify_one();
}

void SerialJobQueue::Withdraw(const QObject* pAsker)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [pAsker](const std::shared_ptr<Entry>& pEntry) {
                                       return IsAskedBy(*pEntry, pAsker);
                                   }),
                    m_waiting.end());
    if (m_pRunning && IsAskedBy(*m_pRunning, pAsker))
        *m_pRunning->pStop = true;
    // These entries are flagged, not erased, because the queued call still looks itself up in
    // m_delivering.
    for (const std::shared_ptr<Entry>& pEntry : m_delivering)
        if (IsAskedBy(*pEntry, pAsker))
            *pEntry->pStop = true;
}

void SerialJobQueue::Shutdown()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bShutdown = true;
        m_waiting.clear();
        if (m_pRunning)
            *m_pRunning->pStop = true;
        m_wake.notify_all();
    }
    // The wait is outside the lock: the worker needs the mutex to finish, and holding it here
    // would deadlock.
    if (m_pThread)
        m_pThread->wait();
}

int SerialJobQueue::PendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_waiting.size()) + (m_pRunning ? 1 : 0);
}

void SerialJobQueue::RunJobs()
{
    for (;;) {
        std::shared_ptr<Entry> pEntry;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bShutdown || !m_waiting.empty(); });
            if (m_bShutdown)
                return;
            pEntry = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_pRunning = pEntry;
        }
        // Run without the lock, so Post and Withdraw need not wait for a slow device.
        const bool bResult = pEntry->fnJob(*pEntry->pStop);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pRunning.reset();
        // Clearing m_pRunning and entering m_delivering happen under one lock, so a Withdraw comes
        // either before, and the flag is seen here, or after, and finds the entry there.
        if (!*pEntry->pStop && pEntry->fnDone && !m_bShutdown) {
            m_delivering.push_back(pEntry);
            Deliver(pEntry, bResult);
        }
    }
}

void SerialJobQueue::Deliver(const std::shared_ptr<Entry>& pEntry, bool bResult)
{
    // Posted to the queue, which lives on the GUI thread; the askers are looked at there.
    QMetaObject::invokeMethod(
        this,
        [this, pEntry, bResult] {
            {
                // Released before fnDone runs, which may therefore post or withdraw jobs itself.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_delivering.erase(std::find(m_delivering.begin(), m_delivering.end(), pEntry));
            }
            if (*pEntry->pStop)
                return;
            for (const QPointer<QObject>& pAsker : pEntry->askers)
                if (!pAsker)
                    return;
            pEntry->fnDone(bResult);
        },
        Qt::QueuedConnection);
}
