/*
 * Paces the temperature work: portrait models do all of it on each call, others submit shapes at
 * intervals and request the plane one call later.
 */
#include "LiveFramePacer.h"

#include "TempPixelRule.h"

LiveFramePacer::Step LiveFramePacer::Next(int eDeviceType, qint64 nNowMs)
{
    if (TempPlane::IsPortrait(eDeviceType))
        return {true, true, true};

    Step step;
    // Read before the branch below overwrites it: the flag still tells whether the previous call
    // submitted shapes.
    step.bRequestWholePlane = m_bRequest;
    step.bReadCursor = m_bRequest;
    if (nNowMs - m_nLastSubmitMs >= kShapeIntervalMs) {
        m_bRequest = true;
        m_nLastSubmitMs = nNowMs;
        step.bSubmitShapes = true;
    } else {
        m_bRequest = false;
    }
    return step;
}
