/*
 * Keeps camera time as a counter that moves when code waits or the test calls Step, without
 * sleeping. Construction installs the clock for the camera code and destruction uninstalls it. A
 * GUI wait handles pending events, runs the armed callback, then steps the timers; a wait on
 * another thread has the GUI thread run the callback, may be held until Release, and leaves timers
 * to the next Step.
 */
#include "SteppedClock.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>

class SteppedClock::Timer : public ClockTimer
{
public:
    Timer(const SteppedClock& clock, QObject* pParent) : ClockTimer(pParent), m_clock(clock) {}

    void Start(int nIntervalMs) override
    {
        m_nIntervalMs = nIntervalMs;
        m_nDueMs = m_clock.NowMs() + nIntervalMs;
        m_bActive = true;
    }
    void Stop() override { m_bActive = false; }
    bool IsActive() const override { return m_bActive; }

    qint64 DueMs() const { return m_nDueMs; }
    void Fire()
    {
        // Counting from the old due time, and before the signal, lets Step find the timer again:
        // one of 10 ms fires at 10, 20 and 30 in a step of 30, and a slot calling Start still has
        // the last word.
        m_nDueMs += m_nIntervalMs;
        emit signal_timeout();
    }

private:
    const SteppedClock& m_clock;
    int m_nIntervalMs = 0;
    qint64 m_nDueMs = 0;
    bool m_bActive = false;
};

SteppedClock::SteppedClock() { CameraClock::Install(this); }

SteppedClock::~SteppedClock() { CameraClock::Install(nullptr); }

ClockTimer* SteppedClock::CreateTimer(QObject* pParent)
{
    auto* pTimer = new Timer(*this, pParent);
    m_timers.append(pTimer);
    return pTimer;
}

void SteppedClock::DuringNextWait(std::function<void()> fnCall)
{
    DuringFirstWaitWhen(nullptr, std::move(fnCall));
}

void SteppedClock::DuringFirstWaitWhen(std::function<bool()> fnReady, std::function<void()> fnCall)
{
    std::lock_guard lock(m_duringMutex);
    m_fnDuringWaitReady = std::move(fnReady);
    m_fnDuringWait = std::move(fnCall);
}

std::function<void()> SteppedClock::TakeDuringWait()
{
    std::lock_guard lock(m_duringMutex);
    // A condition that does not hold yet leaves the callback armed for a later wait.
    if (!m_fnDuringWait || (m_fnDuringWaitReady && !m_fnDuringWaitReady()))
        return nullptr;
    m_fnDuringWaitReady = nullptr;
    return std::exchange(m_fnDuringWait, nullptr);
}

void SteppedClock::HoldNextWaitOffGui()
{
    std::lock_guard lock(m_duringMutex);
    m_bHoldArmed = true;
}

bool SteppedClock::IsHolding() const
{
    std::lock_guard lock(m_duringMutex);
    return m_bHolding;
}

void SteppedClock::Release()
{
    {
        std::lock_guard lock(m_duringMutex);
        m_bHoldArmed = false;
        m_bHolding = false;
    }
    m_released.notify_all();
}

void SteppedClock::Wait(int nMs)
{
    ++m_nWaits;
    m_nWaitedMs += nMs;
    if (!IsGuiThread()) {
        if (const std::function<void()> fnCall = TakeDuringWait())
            QMetaObject::invokeMethod(QCoreApplication::instance(), fnCall, Qt::BlockingQueuedConnection);
        {
            std::unique_lock lock(m_duringMutex);
            if (std::exchange(m_bHoldArmed, false)) {
                m_bHolding = true;
                m_released.wait(lock, [this] { return !m_bHolding; });
            }
        }
        m_nNowMs += nMs;
        return;
    }
    ++m_nGuiWaits;
    ++m_nGuiWaitDepth;
    QCoreApplication::processEvents();
    if (const std::function<void()> fnCall = TakeDuringWait())
        fnCall();
    --m_nGuiWaitDepth;
    Step(nMs);
}

void SteppedClock::Step(qint64 nMs)
{
    const qint64 nEndMs = m_nNowMs.load() + nMs;
    for (;;) {
        // The timer due first, within the step.
        Timer* pNext = nullptr;
        // Searched afresh after each firing, since a slot may start, stop or destroy timers or
        // step the clock itself.
        for (const QPointer<Timer>& pTimer : qAsConst(m_timers)) {
            if (pTimer && pTimer->IsActive() && pTimer->DueMs() <= nEndMs
                && (!pNext || pTimer->DueMs() < pNext->DueMs()))
                pNext = pTimer;
        }
        if (!pNext)
            break;
        // Waits on another thread may have moved the clock past a timer that is due only now.
        m_nNowMs = std::max(m_nNowMs.load(), pNext->DueMs());
        pNext->Fire();
    }
    // A nested wait may already have passed the end, and the clock must not go back.
    m_nNowMs = std::max(m_nNowMs.load(), nEndMs);
    m_timers.removeAll(nullptr);
}
