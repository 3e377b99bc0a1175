// A camera clock the test steps: a wait moves the clock on at once and handles the events waiting meanwhile,
// as the local event loop of a real wait does; timers fire when the clock passes their time.
#pragma once

#include "CameraClock.h"

#include <QList>
#include <QPointer>

#include <functional>

class SteppedClock : public CameraClock
{
public:
    SteppedClock();
    ~SteppedClock() override;

    void Wait(int nMs) override;
    qint64 NowMs() const override { return m_nNowMs; }
    ClockTimer* CreateTimer(QObject* pParent) override;

    // Moves the clock on by nMs, firing the timers that come due on the way, in time order.
    void Step(qint64 nMs);

    // Runs once, inside the next wait, after the events waiting then were handled.
    void DuringNextWait(std::function<void()> fnCall) { m_fnDuringWait = std::move(fnCall); }
    [[nodiscard]] int Waits() const { return m_nWaits; }
    [[nodiscard]] qint64 WaitedMs() const { return m_nWaitedMs; }

private:
    class Timer;

    qint64 m_nNowMs = 0;
    int m_nWaits = 0;
    qint64 m_nWaitedMs = 0;
    QList<QPointer<Timer>> m_timers;
    std::function<void()> m_fnDuringWait;
};
