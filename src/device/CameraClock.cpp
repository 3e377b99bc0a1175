/*
 * Supplies real time as the default camera clock and holds the one pointer that can replace it.
 * Current returns the installed clock or a RealClock built on first use; Install swaps the pointer
 * without taking ownership.
 */
#include "CameraClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

class RealClockTimer : public ClockTimer
{
public:
    explicit RealClockTimer(QObject* pParent)
        : ClockTimer(pParent), m_pTimer(new QTimer(this))
    {
        // The inner timer is a child of this object and is deleted with it.
        connect(m_pTimer, &QTimer::timeout, this, &ClockTimer::signal_timeout);
    }

    void Start(int nIntervalMs) override { m_pTimer->start(nIntervalMs); }
    void Stop() override { m_pTimer->stop(); }
    bool IsActive() const override { return m_pTimer->isActive(); }

private:
    QTimer* m_pTimer;
};

class RealClock : public CameraClock
{
public:
    RealClock() { m_elapsed.start(); }

    void Wait(int nMs) override
    {
        if (!IsGuiThread()) {
            // msleep takes an unsigned count, so a negative wait must become 0 instead of wrapping
            // to a huge one.
            QThread::msleep(static_cast<unsigned long>(std::max(nMs, 0)));
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    qint64 NowMs() const override { return m_elapsed.elapsed(); }
    ClockTimer* CreateTimer(QObject* pParent) override { return new RealClockTimer(pParent); }

private:
    QElapsedTimer m_elapsed;
};

CameraClock* g_pInstalled = nullptr;

} // namespace

bool CameraClock::IsGuiThread()
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    // Without an application object this is false, and Wait then sleeps plainly.
    return pApp && QThread::currentThread() == pApp->thread();
}

CameraClock& CameraClock::Current()
{
    static RealClock realClock;
    return g_pInstalled ? *g_pInstalled : realClock;
}

void CameraClock::Install(CameraClock* pClock) { g_pInstalled = pClock; }
