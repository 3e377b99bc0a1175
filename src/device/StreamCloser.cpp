/*
 * Keeps the rest of a camera's close as two functions until the frame loop is no longer busy. The
 * pause timer, slot_loopEnded and FinishNow all lead to Finish, and a set m_fnFinish is what marks
 * a close as pending.
 */
#include "StreamCloser.h"

#include <QTimer>

#include <utility>

StreamCloser::StreamCloser(std::function<bool()> fnBusy, int nPauseMs, QObject* pParent)
    : QObject(pParent)
    , m_fnBusy(std::move(fnBusy))
    , m_nPauseMs(nPauseMs)
    , m_pPause(new QTimer(this))
{
    m_pPause->setSingleShot(true);
    connect(m_pPause, &QTimer::timeout, this, &StreamCloser::Look);
}

void StreamCloser::Start(std::function<void()> fnFinish, DeviceBase::Closed fnClosed)
{
    Drop();
    m_fnFinish = std::move(fnFinish);
    m_fnClosed = std::move(fnClosed);
    if (m_nPauseMs > 0)
        m_pPause->start(m_nPauseMs);
    else
        Look();
}

void StreamCloser::Drop()
{
    m_pPause->stop();
    m_fnFinish = nullptr;
    m_fnClosed = nullptr;
}

bool StreamCloser::FinishNow()
{
    if (!IsPending())
        return true;
    if (m_fnBusy())
        return false;
    m_pPause->stop();
    Finish();
    return true;
}

void StreamCloser::slot_loopEnded()
{
    // While the pause runs, the end of the loop is left to the timer.
    if (IsPending() && !m_pPause->isActive() && !m_fnBusy())
        Finish();
}

void StreamCloser::Look()
{
    if (!m_fnBusy())
        Finish();
}

void StreamCloser::Finish()
{
    if (!IsPending())
        return;
    // Both are moved out first, so a callback that comes back here finds nothing pending.
    const auto fnFinish = std::exchange(m_fnFinish, nullptr);
    const auto fnClosed = std::exchange(m_fnClosed, nullptr);
    fnFinish();
    // May delete the camera, and this with it: nothing here is touched after.
    if (fnClosed)
        fnClosed();
}
