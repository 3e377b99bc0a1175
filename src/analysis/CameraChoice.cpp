/*
 * Keeps the value in force apart from the one sent and not yet answered, which Choose sets and
 * Answered or ForgetSent clears.
 */
#include "CameraChoice.h"

CameraChoice::CameraChoice(int nInForce, bool bGuarded) : m_nInForce(nInForce)
{
    if (bGuarded)
        m_guard.emplace();
}

CameraChoice::Verdict CameraChoice::Choose(int nValue, Camera eCamera, qint64 nNowMs)
{
    switch (eCamera) {
    case Camera::None:
        m_nInForce = nValue;
        return Verdict::NoCamera;
    case Camera::Changing:
        return Verdict::Changing;
    case Camera::Ready:
        break;
    }
    if (m_guard && !m_guard->Pass(nNowMs))
        return Verdict::TooFrequent;
    m_nSent = nValue;
    return Verdict::Send;
}

void CameraChoice::Answered(int nValue, bool bTaken)
{
    // With 1 sent and then 2, the answer to 1 puts 1 in force but leaves 2 pending, so Shown stays
    // 2.
    if (bTaken)
        m_nInForce = nValue;
    // A later choice sent meanwhile is still to be answered.
    if (m_nSent == nValue)
        m_nSent.reset();
}

void CameraChoice::SetInForce(int nValue) { m_nInForce = nValue; }

void CameraChoice::ForgetSent() { m_nSent.reset(); }
