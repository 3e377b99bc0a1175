// What the benchmarks of the program's pages measure the window's thread with, as the user's process shows it: the
// CPU clocks, the longest turn of the event loop while it runs, and a wait that lets the loop sleep.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace EventLoopWatch {

// The CPU time of the calling thread, in ns.
inline qint64 ThreadCpuNs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The CPU time of the whole process (every thread), in ms.
inline double ProcessCpuMs()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Records the longest gap between two turns of the event loop while it runs, in wall time and in the thread's CPU
// time (a turn on a machine shared with other work can take longer than the work it does). A timer of 1 ms marks
// the turns: one of 0 ms would keep the thread busy and count its own spinning as the program's CPU; the marks cost
// CPU time of their own.
class StallWatch : public QObject {
public:
    // Turns longer than dLongTurnMs are counted.
    explicit StallWatch(double dLongTurnMs) : m_dLongTurnMs(dLongTurnMs)
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { Mark(); });
    }
    void Start()
    {
        m_elapsed.start();
        m_nLastNs = 0;
        m_nLastCpuNs = ThreadCpuNs();
        m_nLongestNs = 0;
        m_nLongestCpuNs = 0;
        m_nCpuOfLongestNs = 0;
        m_nTurns = 0;
        m_nLongTurns = 0;
        m_timer.start();
    }
    // Counts the work just done in the thread as a stall too.
    void Stop()
    {
        Mark();
        m_timer.stop();
    }
    double LongestMs() const { return m_nLongestNs / 1e6; }
    double LongestCpuMs() const { return m_nLongestCpuNs / 1e6; }
    // The thread's CPU time in the turn that took longest.
    double CpuOfLongestMs() const { return m_nCpuOfLongestNs / 1e6; }
    int Turns() const { return m_nTurns; }
    int LongTurns() const { return m_nLongTurns; }
    double ElapsedMs() const { return m_elapsed.nsecsElapsed() / 1e6; }

private:
    void Mark()
    {
        const qint64 nNowNs = m_elapsed.nsecsElapsed();
        const qint64 nCpuNs = ThreadCpuNs();
        if (nNowNs - m_nLastNs > m_nLongestNs) {
            m_nLongestNs = nNowNs - m_nLastNs;
            m_nCpuOfLongestNs = nCpuNs - m_nLastCpuNs;
        }
        m_nLongestCpuNs = std::max(m_nLongestCpuNs, nCpuNs - m_nLastCpuNs);
        ++m_nTurns;
        if (nNowNs - m_nLastNs > m_dLongTurnMs * 1e6)
            ++m_nLongTurns;
        m_nLastNs = nNowNs;
        m_nLastCpuNs = nCpuNs;
    }

    const double m_dLongTurnMs;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_nLastNs = 0;
    qint64 m_nLastCpuNs = 0;
    qint64 m_nLongestNs = 0;
    qint64 m_nLongestCpuNs = 0;
    qint64 m_nCpuOfLongestNs = 0;
    int m_nTurns = 0;
    int m_nLongTurns = 0;
};

// Lets the event loop run, sleeping while it has nothing to do, until fnDone says so (looked at every millisecond);
// false when it has not after nHangMs. For the figures of a thread's CPU time, which a spinning wait would swell.
inline bool SleepUntil(const std::function<bool()>& fnDone, int nHangMs)
{
    QEventLoop loop;
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (fnDone())
            loop.quit();
    });
    QTimer::singleShot(nHangMs, &loop, [&loop] { loop.exit(1); });
    if (fnDone())
        return true;
    look.start();
    return loop.exec() == 0;
}

} // namespace EventLoopWatch
