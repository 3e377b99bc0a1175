// Time as the cameras that poll their device see it: the waits between polls and repeating timers such as a
// heartbeat. The program runs on real time; a test installs a clock it steps, so no test spends seconds of wall
// time on a wait or a heartbeat.
#pragma once

#include <QObject>

// A repeating timer of a camera clock.
class ClockTimer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Start(int nIntervalMs) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;

signals:
    void signal_timeout();
};

class CameraClock
{
public:
    virtual ~CameraClock() = default;

    // Waits nMs. On the GUI thread in a local event loop ended by a single-shot timer (timers, queued signals and
    // user input are handled meanwhile); on any other thread (a camera commanded from its owner's command thread)
    // as a plain pause that runs no events there.
    virtual void Wait(int nMs) = 0;
    // Whether the calling thread is the application's GUI thread.
    [[nodiscard]] static bool IsGuiThread();
    // Milliseconds on this clock since an arbitrary start.
    [[nodiscard]] virtual qint64 NowMs() const = 0;
    // A stopped repeating timer, owned by pParent.
    virtual ClockTimer* CreateTimer(QObject* pParent) = 0;

    // The clock a camera takes when it is made: real time unless a test installed its own.
    static CameraClock& Current();
    // Tests: cameras made from now on use pClock, which must outlive them; null goes back to real time.
    static void Install(CameraClock* pClock);
};
