#include "SimPacer.h"

namespace sim {

void Pacer::Start(int nFps, Clock::time_point now)
{
    m_period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / nFps));
    m_due = now;
}

void Pacer::Advance(Clock::time_point now)
{
    m_due += m_period;
    if (m_due < now - m_period)
        m_due = now;
}

} // namespace sim
