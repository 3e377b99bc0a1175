// Frame pacing: when the next frame of a stream is due.
#pragma once

#include <chrono>

namespace sim {

class Pacer
{
public:
    using Clock = std::chrono::steady_clock;

    // The time between two frames at nFps.
    static Clock::duration Period(int nFps);

    // The first frame is due at once.
    void Start(int nFps, Clock::time_point now);
    Clock::time_point Due() const { return m_due; }
    // Moves on to the next frame. A reader that fell behind goes on at the frame rate from now,
    // rather than being handed a burst of frames to catch up.
    void Advance(Clock::time_point now);

private:
    Clock::duration m_period{};
    Clock::time_point m_due{};
};

} // namespace sim
