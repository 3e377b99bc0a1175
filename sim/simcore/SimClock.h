// The time of the simulated hardware. It runs in real time unless a scenario asks for a stepped clock, whose
// time stands still until a test moves it on, so the test decides how many frames the cameras produce. A
// stepped clock may be let run again (a test does so before closing a camera whose read waits for the clock).
#pragma once

#include <chrono>
#include <mutex>

namespace sim {

class SimClock
{
public:
    using Clock = std::chrono::steady_clock;

    explicit SimClock(bool bStepped = false);

    bool Stepped() const;
    Clock::time_point Now() const;
    // Moves a stepped clock on; a running clock ignores it.
    void Step(Clock::duration step);
    // From now on the clock runs in real time, from the time it shows.
    void Run();
    // The real time at which a running clock shows tpTime.
    Clock::time_point RealTimeOf(Clock::time_point tpTime) const;

private:
    mutable std::mutex m_mutex;
    bool m_bStepped;
    // The clock showed m_shown at the real time m_anchor; a running clock has moved on since as much as real time.
    Clock::time_point m_shown;
    Clock::time_point m_anchor;
};

} // namespace sim
