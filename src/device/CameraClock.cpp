#include "CameraClock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class RealClockTimer : public ClockTimer
{
public:
    explicit RealClockTimer(QObject* pParent)
        : ClockTimer(pParent), m_pTimer(new QTimer(this))
    {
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

CameraClock& CameraClock::Current()
{
    static RealClock realClock;
    return g_pInstalled ? *g_pInstalled : realClock;
}

void CameraClock::Install(CameraClock* pClock) { g_pInstalled = pClock; }
