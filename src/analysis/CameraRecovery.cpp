#include "CameraRecovery.h"

CameraRecovery::CameraRecovery(QObject* parent)
    : QObject(parent)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &CameraRecovery::signal_reopen);
}

bool CameraRecovery::Failed()
{
    if (m_nTries >= kTries) {
        m_pause.stop();
        return false;
    }
    ++m_nTries;
    m_pause.start();
    return true;
}

void CameraRecovery::FrameArrived()
{
    // A frame that arrives while a reopening waits was sent by the stream that failed, before it failed.
    if (!m_pause.isActive())
        m_nTries = 0;
}

void CameraRecovery::Reset()
{
    m_pause.stop();
    m_nTries = 0;
}
