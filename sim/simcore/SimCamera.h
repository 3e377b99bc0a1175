// One simulated camera: its fault counters, its settings (colour, range, shutter) and its paced stream.
#pragma once

#include "SimClock.h"
#include "SimPacer.h"
#include "SimScenario.h"
#include "SimSdkDevice.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

namespace sim {

enum class ReadStatus {
    Frame,   // a new frame was rendered
    Failed,  // the read failed (a named fault)
    Stalled, // the device sent nothing within the wait
    Stopped, // the stream is not running or was stopped while waiting
};

class SimCamera
{
public:
    SimCamera(DeviceSpec desc, std::shared_ptr<const SimClock> pClock);

    const DeviceSpec& Spec() const { return m_spec; }

    // Each returns true while the scenario's count of that failure is not used up, and uses one.
    bool TakeInitFailure();
    bool TakeOpenFailure();
    bool TakeStreamStartFailure();

    void StartStream();
    // Stops the stream; a read waiting for a frame returns at once.
    void StopStream();
    bool Streaming() const;

    // The time of the hardware's clock (stepped, or real time).
    SimClock::Clock::time_point Now() const;
    // Wakes a read waiting for its time, so it looks at the clock again.
    void Wake();
    // How often a read has had to wait for the clock: after a clock step, this count going up says the camera
    // has used the time it was given.
    long long ClockWaits() const;
    // True while a read waits for the clock.
    bool WaitingForClock() const;

    // Waits until the next frame is due and renders its temperatures (kSensorPixels kelvin values).
    // nPollWaitMs bounds the wait of a stalled device unless the scenario gives its own.
    ReadStatus ReadFrame(int nPollWaitMs, float* pKelvin, long long& nFrame, int& nColour);

    void SetColour(int nColour);
    int Colour() const;
    void SetRange(int nRange);
    int Range() const;
    // The shutter closes for the next few frames.
    void CloseShutter();

    // A camera is opened through one driver handle at a time: another handle's open of it is refused until that one
    // lets it go. False when pHolder may not have it. Unplugging lets it go.
    bool Claim(const void* pHolder);
    void Unclaim(const void* pHolder);

    // A camera that is unplugged is not listed by the drivers; unplugging ends its stream.
    void SetPlugged(bool bPlugged);
    bool Plugged() const;

    long long FramesProduced() const;
    // Remembers the hash of the plane that frame nFrame delivered; the last kKeptHashes are kept.
    void RecordPlane(long long nFrame, uint64_t nHash);
    // The hash of frame nFrame's plane, 0 when it is not kept.
    uint64_t PlaneHash(long long nFrame) const;

    // Login, command channel and records of a camera reached through a USB SDK.
    SimSdkDevice& Sdk() { return m_sdk; }

    // The colour a camera starts in unless its model starts in another (DeviceSpec::nInitialColour).
    static constexpr int kInitialColour = 4;
    static constexpr int kShutterFrames = 4;
    static constexpr size_t kKeptHashes = 4096;

private:
    static bool TakeFailure(int& nLeft);
    // Waits until the clock reaches tpDue or, unless bHold, the stream stops; true when the stream stopped.
    bool WaitUntil(std::unique_lock<std::mutex>& lock, SimClock::Clock::time_point tpDue, bool bHold = false);

    const DeviceSpec m_spec;
    const std::shared_ptr<const SimClock> m_pClock;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_nInitFailsLeft, m_nOpenFailsLeft, m_nStreamStartFailsLeft;
    int m_nReadFailuresDone = 0;
    bool m_bStartedOnce = false; // a stream start has gone through (restarts_fail)
    bool m_bStreaming = false;
    bool m_bPlugged;
    const void* m_pHolder = nullptr;
    Pacer m_pacer;
    long long m_nFramesProduced = 0;
    long long m_nFramesAtPlug = 0; // frames produced when the faults were last armed
    long long m_nClockWaits = 0;
    bool m_bWaitingForClock = false;
    long long m_nShutterOpensAt = 0;
    int m_nColour;
    int m_nRange = 1;
    std::deque<uint64_t> m_hashes;
    long long m_nFirstHashFrame = 0;
    SimSdkDevice m_sdk;
};

} // namespace sim
