/*
 * Derives hardware time from a shown time and the real time it belongs to, both guarded by one
 * mutex.
 */
#include "SimClock.h"

namespace sim {

SimClock::SimClock(bool bStepped)
    : m_bStepped(bStepped),
      m_shown(Clock::now()),
      m_anchor(m_shown)
{
}

bool SimClock::Stepped() const
{
    std::lock_guard lock(m_mutex);
    return m_bStepped;
}

SimClock::Clock::time_point SimClock::Now() const
{
    std::lock_guard lock(m_mutex);
    return m_bStepped ? m_shown : m_shown + (Clock::now() - m_anchor);
}

void SimClock::Step(Clock::duration step)
{
    std::lock_guard lock(m_mutex);
    if (m_bStepped)
        m_shown += step;
}

void SimClock::Run()
{
    std::lock_guard lock(m_mutex);
    if (!m_bStepped)
        return;
    m_bStepped = false;
    // m_shown stays as it is, so time goes on from where it stood, without counting the real time
    // spent standing still.
    m_anchor = Clock::now();
}

SimClock::Clock::time_point SimClock::RealTimeOf(Clock::time_point tpTime) const
{
    std::lock_guard lock(m_mutex);
    return m_anchor + (tpTime - m_shown);
}

} // namespace sim
