// One simulated camera: its fault counters, its settings (colour, range, shutter) and its paced stream.
#pragma once

#include "SimPacer.h"
#include "SimScenario.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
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
    explicit SimCamera(DeviceSpec desc);

    const DeviceSpec& Spec() const { return m_spec; }

    // Each returns true while the scenario's count of that failure is not used up, and uses one.
    bool TakeInitFailure();
    bool TakeOpenFailure();
    bool TakeStreamStartFailure();

    void StartStream();
    // Stops the stream; a read waiting for a frame returns at once.
    void StopStream();
    bool Streaming() const;

    // Waits until the next frame is due and renders its temperatures (kSensorPixels kelvin values).
    // nPollWaitMs bounds the wait of a stalled device unless the scenario gives its own.
    ReadStatus ReadFrame(int nPollWaitMs, float* pKelvin, long long& nFrame, int& nColour);

    void SetColour(int nColour);
    int Colour() const;
    void SetRange(int nRange);
    int Range() const;
    // The shutter closes for the next few frames.
    void CloseShutter();

    // A camera that is unplugged is not listed by the drivers; unplugging ends its stream.
    void SetPlugged(bool bPlugged);
    bool Plugged() const;

    long long FramesProduced() const;
    // Remembers the hash of the plane that frame nFrame delivered; the last kKeptHashes are kept.
    void RecordPlane(long long nFrame, uint64_t nHash);
    // The hash of frame nFrame's plane, 0 when it is not kept.
    uint64_t PlaneHash(long long nFrame) const;

    static constexpr int kInitialColour = 4;
    static constexpr int kShutterFrames = 4;
    static constexpr size_t kKeptHashes = 4096;

private:
    static bool TakeFailure(int& nLeft);

    const DeviceSpec m_spec;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_nInitFailsLeft, m_nOpenFailsLeft, m_nStreamStartFailsLeft;
    int m_nReadFailuresDone = 0;
    bool m_bStreaming = false;
    bool m_bPlugged;
    Pacer m_pacer;
    long long m_nFramesProduced = 0;
    long long m_nShutterOpensAt = 0;
    int m_nColour = kInitialColour;
    int m_nRange = 1;
    std::deque<uint64_t> m_hashes;
    long long m_nFirstHashFrame = 0;
};

} // namespace sim
