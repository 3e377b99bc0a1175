// A camera clock the test steps: a wait moves the clock on at once and, on the GUI thread, handles the events
// waiting meanwhile, as the local event loop of a real wait does; timers fire when the GUI thread's clock passes
// their time. A wait on another thread (a command on its owner's command thread) only moves the clock on.
#pragma once

#include "CameraClock.h"

#include <QList>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class SteppedClock : public CameraClock
{
public:
    SteppedClock();
    ~SteppedClock() override;

    void Wait(int nMs) override;
    qint64 NowMs() const override { return m_nNowMs.load(); }
    ClockTimer* CreateTimer(QObject* pParent) override;

    // Moves the clock on by nMs, firing the timers that come due on the way, in time order.
    void Step(qint64 nMs);

    // Runs once on the GUI thread, inside the next wait, after the events waiting then were handled; a wait on
    // another thread holds until it has run there.
    void DuringNextWait(std::function<void()> fnCall);
    // As DuringNextWait, inside the first wait at which fnReady holds. It is asked on the waiting thread as the wait
    // begins, so no wait after it first holds goes by without the call (a call of DuringNextWait that puts itself
    // back for the next wait misses the waits of other threads while it runs).
    void DuringFirstWaitWhen(std::function<bool()> fnReady, std::function<void()> fnCall);
    // Whether a wait on the GUI thread is in progress (what runs now was started from inside it).
    [[nodiscard]] bool IsWaitingOnGui() const { return m_nGuiWaitDepth > 0; }
    // The next wait on a thread other than the GUI's holds there until Release; IsHolding tells when it does.
    void HoldNextWaitOffGui();
    [[nodiscard]] bool IsHolding() const;
    void Release();
    [[nodiscard]] int Waits() const { return m_nWaits.load(); }
    // The waits that ran on the GUI thread.
    [[nodiscard]] int GuiWaits() const { return m_nGuiWaits; }
    [[nodiscard]] qint64 WaitedMs() const { return m_nWaitedMs.load(); }

private:
    class Timer;

    std::function<void()> TakeDuringWait();

    std::atomic<qint64> m_nNowMs{0};
    std::atomic<int> m_nWaits{0};
    std::atomic<qint64> m_nWaitedMs{0};
    QList<QPointer<Timer>> m_timers;
    int m_nGuiWaitDepth = 0;
    int m_nGuiWaits = 0;
    mutable std::mutex m_duringMutex;
    std::function<void()> m_fnDuringWait;
    std::function<bool()> m_fnDuringWaitReady;
    std::condition_variable m_released;
    bool m_bHoldArmed = false;
    bool m_bHolding = false;
};
