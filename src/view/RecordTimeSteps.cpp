/*
 * Compares a tick's time with what earlier ticks reported, and returns only the changes. The flags
 * are never reset, so each recording needs a fresh object.
 */
#include "RecordTimeSteps.h"

RecordTimeSteps::Step RecordTimeSteps::At(qint64 nRecordedMs)
{
    Step step;
    if (!m_bTimeShown && nRecordedMs >= kShowTimeMs) {
        m_bTimeShown = true;
        step.bShowTime = true;
    }
    // Rounded down: 1999 ms is still 1. A first tick at 2000 ms reports all three changes at once.
    const int nSeconds = static_cast<int>(nRecordedMs / 1000);
    if (nSeconds != m_nShownSeconds) {
        m_nShownSeconds = nSeconds;
        step.nSeconds = nSeconds;
    }
    if (!m_bStopAllowed && nSeconds >= kStopAllowedSeconds) {
        m_bStopAllowed = true;
        step.bAllowStop = true;
    }
    return step;
}
