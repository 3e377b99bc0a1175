// The bound on frames in flight from a capture thread to the GUI thread: the thread counts the frames it
// emitted, the GUI thread the frames it took over; a frame is emitted only while at most 100 are outstanding.
// A gap beyond 1000 can only come from counts that went apart (the taken count restarts with each open): the
// emitted count is then set to the taken one, at most 3 times in a row.
#pragma once

class CaptureBackPressure
{
public:
    enum class Fate { Emit, Drop };

    static constexpr int kMaxOutstanding = 100;
    static constexpr int kResyncGap = 1000;
    static constexpr int kMaxResyncs = 3;

    // What becomes of the next frame, given the frames taken over so far. An emitted frame must be counted
    // with Emitted.
    [[nodiscard]] Fate Decide(int nConsumed);
    void Emitted() { ++m_nProduced; }

    [[nodiscard]] int Produced() const { return m_nProduced; }
    [[nodiscard]] int Resyncs() const { return m_nResyncs; }

private:
    int m_nProduced = 0;
    int m_nResyncs = 0;
};
