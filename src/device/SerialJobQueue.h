// The thread on which the serial command channel waits for its devices: jobs run there one after the other, in
// the order they were posted, and each one's result comes back to the GUI thread. A job belongs to the objects that
// asked for it (a camera, a wizard's run); once any of them is gone or has withdrawn its jobs, a job that has not
// started is never run and its result never delivered, so nothing is sent for an asker that has given up.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SerialJobQueue : public QObject
{
    Q_OBJECT

public:
    // Runs on the queue's thread; bStop tells a job to end its waits early (the program quits or an asker gave
    // up), in which case it sends nothing more.
    using Job = std::function<bool(const std::atomic_bool& bStop)>;
    // Runs on the GUI thread with the job's result, only while every asker is still there.
    using Done = std::function<void(bool bResult)>;

    // No merging: every job runs.
    static constexpr int kNoMerge = 0;

    explicit SerialJobQueue(QObject* parent = nullptr);
    ~SerialJobQueue() override;

    // Puts fnJob behind the jobs posted before it. A job not yet started of the same first asker and the same
    // non-zero nMergeKey is dropped in its favour (the last palette asked for is the one sent). GUI thread only.
    void Post(const std::vector<QObject*>& askers, int nMergeKey, Job fnJob, Done fnDone = {});
    // Every job that pAsker asked for and that has not started is dropped; one that runs is told to stop and
    // its result is not delivered. GUI thread only.
    void Withdraw(const QObject* pAsker);
    // Drops every waiting job, stops the one that runs and ends the thread once it has returned; nothing is
    // posted afterwards. Safe to call more than once.
    void Shutdown();

    // Jobs posted and not yet finished (waiting or running).
    [[nodiscard]] int PendingCount() const;
    // The queue's thread, for telling where a job runs.
    [[nodiscard]] const QThread* WorkerThread() const { return m_pThread; }

private:
    struct Entry {
        std::vector<QPointer<QObject>> askers; // read on the GUI thread only
        std::vector<const QObject*> askerIds;  // compared on any thread, never dereferenced
        int nMergeKey = kNoMerge;
        Job fnJob;
        Done fnDone;
        std::shared_ptr<std::atomic_bool> pStop = std::make_shared<std::atomic_bool>(false);
    };

    void RunJobs();
    void Deliver(const std::shared_ptr<Entry>& pEntry, bool bResult);
    static bool IsAskedBy(const Entry& entry, const QObject* pAsker);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Entry>> m_waiting;
    std::shared_ptr<Entry> m_pRunning;
    // Finished jobs whose result is on its way to the GUI thread.
    std::vector<std::shared_ptr<Entry>> m_delivering;
    bool m_bShutdown = false;
    QThread* m_pThread = nullptr;
};
