/*
 * Plays one camera from its scenario: it hands out scripted failures, keeps settings and delivers
 * numbered frames at the pace of the simulated clock. StartStream starts the pacer; ReadFrame then
 * waits for a due time, applies stall and read faults, and renders the scene for the frame number.
 * One mutex guards the changing state, and the condition variable lets a stop or a clock step
 * reach a waiting read.
 */
#include "SimCamera.h"

#include "SimScene.h"

namespace sim {

// Members after m_spec are initialised from it, not from the moved-from desc, so m_spec must stay
// declared before them.
SimCamera::SimCamera(DeviceSpec desc, std::shared_ptr<const SimClock> pClock)
    : m_spec(std::move(desc)),
      m_pClock(std::move(pClock)),
      m_nInitFailsLeft(m_spec.nInitFails),
      m_nOpenFailsLeft(m_spec.nOpenFails),
      m_nStreamStartFailsLeft(m_spec.nStreamStartFails),
      m_bPlugged(m_spec.bPlugged),
      m_nColour(m_spec.nInitialColour),
      m_sdk(m_spec)
{
}

// The caller holds m_mutex. A count of 2 gives true, true, then false from there on.
bool SimCamera::TakeFailure(int& nLeft)
{
    if (nLeft <= 0)
        return false;
    --nLeft;
    return true;
}

bool SimCamera::TakeInitFailure()
{
    std::lock_guard lock(m_mutex);
    return TakeFailure(m_nInitFailsLeft);
}

bool SimCamera::TakeOpenFailure()
{
    std::lock_guard lock(m_mutex);
    return TakeFailure(m_nOpenFailsLeft);
}

bool SimCamera::TakeStreamStartFailure()
{
    std::lock_guard lock(m_mutex);
    // With bRestartsFail, starts fail once one has gone through, without using the counter. With
    // one scripted failure as well, the results are fail, start, fail, fail.
    if (m_spec.bRestartsFail && m_bStartedOnce)
        return true;
    if (TakeFailure(m_nStreamStartFailsLeft))
        return true;
    m_bStartedOnce = true;
    return false;
}

void SimCamera::StartStream()
{
    std::lock_guard lock(m_mutex);
    m_bStreaming = true;
    m_pacer.Start(m_spec.nFps, m_pClock->Now());
}

void SimCamera::StopStream()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStreaming = false;
    }
    // The flag changes under the lock, so a reader either sees it before sleeping or is woken
    // here.
    m_wake.notify_all();
}

bool SimCamera::Streaming() const
{
    std::lock_guard lock(m_mutex);
    return m_bStreaming;
}

SimClock::Clock::time_point SimCamera::Now() const { return m_pClock->Now(); }

void SimCamera::Wake()
{
    // Taking the lock orders the wake after a reader's look at the clock.
    { std::lock_guard lock(m_mutex); }
    m_wake.notify_all();
}

long long SimCamera::ClockWaits() const
{
    std::lock_guard lock(m_mutex);
    return m_nClockWaits;
}

bool SimCamera::WaitingForClock() const
{
    std::lock_guard lock(m_mutex);
    return m_bWaitingForClock;
}

// The caller holds the lock, which the condition variable releases while it sleeps.
bool SimCamera::WaitUntil(std::unique_lock<std::mutex>& lock, SimClock::Clock::time_point tpDue, bool bHold)
{
    const auto stopped = [this, bHold] { return !bHold && !m_bStreaming; };
    // Counted once per wait, not once per wake-up, so spurious wakes do not raise the count.
    if (!stopped() && m_pClock->Now() < tpDue)
        ++m_nClockWaits;
    m_bWaitingForClock = true;
    while (!stopped() && m_pClock->Now() < tpDue) {
        // A stepped clock has no real due time, so the read sleeps until Wake or StopStream. The
        // loop asks again each time because Run may have set the clock going.
        if (m_pClock->Stepped())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, m_pClock->RealTimeOf(tpDue));
    }
    m_bWaitingForClock = false;
    // A held wait ignores a stop while it lasts but still reports it here.
    return !m_bStreaming;
}

ReadStatus SimCamera::ReadFrame(int nPollWaitMs, float* pKelvin, long long& nFrame, int& nColour)
{
    std::unique_lock lock(m_mutex);
    if (!m_bStreaming)
        return ReadStatus::Stopped;

    const long long k = m_nFramesProduced;
    const long long nSincePlug = k - m_nFramesAtPlug;
    // With a limit of 10, frames 0 to 9 arrive and the next read stalls. A stall produces no
    // frame, so later reads stall too until a replug re-arms the faults.
    if (m_spec.nStallAfterFrames != kNever && nSincePlug >= m_spec.nStallAfterFrames) {
        const int nWaitMs = m_spec.nStallMs != kNever ? m_spec.nStallMs : nPollWaitMs;
        if (WaitUntil(lock, m_pClock->Now() + std::chrono::milliseconds(nWaitMs), m_spec.bStallHolds))
            return ReadStatus::Stopped;
        return ReadStatus::Stalled;
    }
    if (WaitUntil(lock, m_pacer.Due()))
        return ReadStatus::Stopped;
    m_pacer.Advance(m_pClock->Now());

    if (m_spec.nReadFailsAfter != kNever && nSincePlug >= m_spec.nReadFailsAfter
        && (m_spec.nReadFailsCount == kNever || m_nReadFailuresDone < m_spec.nReadFailsCount)) {
        // A failed read uses up its time slot but no frame number: with failures after 5 and a
        // count of 2, frames 0 to 4 are followed by two failures, then frame 5.
        ++m_nReadFailuresDone;
        return ReadStatus::Failed;
    }

    // Settings are read after the wait, so a change made while the read waits already shows in
    // this frame.
    SceneState state;
    state.nRange = m_nRange;
    state.bShutterClosed = k < m_nShutterOpensAt;
    nColour = m_nColour;
    nFrame = k;
    ++m_nFramesProduced;
    // Rendering needs only the copied state, so other calls need not wait for it.
    lock.unlock();

    RenderScene(k, state, pKelvin);
    return ReadStatus::Frame;
}

void SimCamera::SetColour(int nColour)
{
    std::lock_guard lock(m_mutex);
    m_nColour = nColour;
}

int SimCamera::Colour() const
{
    std::lock_guard lock(m_mutex);
    return m_nColour;
}

void SimCamera::SetRange(int nRange)
{
    std::lock_guard lock(m_mutex);
    m_nRange = nRange;
}

int SimCamera::Range() const
{
    std::lock_guard lock(m_mutex);
    return m_nRange;
}

void SimCamera::CloseShutter()
{
    std::lock_guard lock(m_mutex);
    // With 10 frames produced this gives 14, so frames 10 to 13 show the closed shutter.
    m_nShutterOpensAt = m_nFramesProduced + kShutterFrames;
}

void SimCamera::SetPlugged(bool bPlugged)
{
    {
        std::lock_guard lock(m_mutex);
        // Only a change from unplugged to plugged re-arms the faults; plugging in twice does
        // nothing more.
        if (bPlugged && !m_bPlugged && m_spec.bFaultsOnEveryPlug) {
            m_nInitFailsLeft = m_spec.nInitFails;
            m_nOpenFailsLeft = m_spec.nOpenFails;
            m_nStreamStartFailsLeft = m_spec.nStreamStartFails;
            m_nReadFailuresDone = 0;
            m_nFramesAtPlug = m_nFramesProduced;
        }
        m_bPlugged = bPlugged;
        if (!bPlugged)
            m_pHolder = nullptr;
    }
    // Outside the block above because StopStream takes the same non-recursive mutex.
    if (!bPlugged)
        StopStream();
}

// The holder may claim again. The pointer is only compared, never followed.
bool SimCamera::Claim(const void* pHolder)
{
    std::lock_guard lock(m_mutex);
    if (m_pHolder && m_pHolder != pHolder)
        return false;
    m_pHolder = pHolder;
    return true;
}

void SimCamera::Unclaim(const void* pHolder)
{
    std::lock_guard lock(m_mutex);
    if (m_pHolder == pHolder)
        m_pHolder = nullptr;
}

bool SimCamera::Plugged() const
{
    std::lock_guard lock(m_mutex);
    return m_bPlugged;
}

long long SimCamera::FramesProduced() const
{
    std::lock_guard lock(m_mutex);
    return m_nFramesProduced;
}

void SimCamera::RecordPlane(long long nFrame, uint64_t nHash)
{
    std::lock_guard lock(m_mutex);
    // Frames are recorded in order; after a gap the record starts again.
    if (m_hashes.empty() || m_nFirstHashFrame + static_cast<long long>(m_hashes.size()) != nFrame) {
        m_hashes.clear();
        m_nFirstHashFrame = nFrame;
    }
    m_hashes.push_back(nHash);
    // Each hash dropped from the front moves the first frame number on by one, which keeps index i
    // equal to nFrame - m_nFirstHashFrame.
    while (m_hashes.size() > kKeptHashes) {
        m_hashes.pop_front();
        ++m_nFirstHashFrame;
    }
}

uint64_t SimCamera::PlaneHash(long long nFrame) const
{
    std::lock_guard lock(m_mutex);
    const long long i = nFrame - m_nFirstHashFrame;
    if (i < 0 || i >= static_cast<long long>(m_hashes.size()))
        return 0;
    return m_hashes[static_cast<size_t>(i)];
}

} // namespace sim
