/*
 * Compares emitted with taken frames; a call that resets the emitted count still drops its frame,
 * and the next can pass.
 */
#include "CaptureBackPressure.h"

CaptureBackPressure::Fate CaptureBackPressure::Decide(int nConsumed)
{
    const long long nOutstanding = static_cast<long long>(m_nProduced) - nConsumed;
    if (nOutstanding <= kMaxOutstanding) {
        m_nResyncs = 0;
        return Fate::Emit;
    }
    if (nOutstanding > kResyncGap && m_nResyncs < kMaxResyncs) {
        m_nProduced = nConsumed;
        ++m_nResyncs;
    }
    return Fate::Drop;
}
