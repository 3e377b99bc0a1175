/*
 * Steps a stream's due time on by whole periods, so small delays do not add up.
 */
#include "SimPacer.h"

namespace sim {

Pacer::Clock::duration Pacer::Period(int nFps)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / nFps));
}

void Pacer::Start(int nFps, Clock::time_point now)
{
    m_period = Period(nFps);
    m_due = now;
}

void Pacer::Advance(Clock::time_point now)
{
    m_due += m_period;
    // At 25 fps (40 ms) a due time 30 ms back stays, one 50 ms back becomes now.
    if (m_due < now - m_period)
        m_due = now;
}

} // namespace sim
