#include "SteppedClock.h"

#include <QCoreApplication>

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

void SteppedClock::Wait(int nMs)
{
    ++m_nWaits;
    m_nWaitedMs += nMs;
    QCoreApplication::processEvents();
    if (m_fnDuringWait) {
        const std::function<void()> fnCall = std::move(m_fnDuringWait);
        m_fnDuringWait = nullptr;
        fnCall();
    }
    Step(nMs);
}

void SteppedClock::Step(qint64 nMs)
{
    const qint64 nEndMs = m_nNowMs + nMs;
    for (;;) {
        // The timer due first, within the step.
        Timer* pNext = nullptr;
        for (const QPointer<Timer>& pTimer : qAsConst(m_timers)) {
            if (pTimer && pTimer->IsActive() && pTimer->DueMs() <= nEndMs
                && (!pNext || pTimer->DueMs() < pNext->DueMs()))
                pNext = pTimer;
        }
        if (!pNext)
            break;
        m_nNowMs = pNext->DueMs();
        pNext->Fire();
    }
    m_nNowMs = nEndMs;
    m_timers.removeAll(nullptr);
}
