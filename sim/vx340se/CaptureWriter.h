// The camera's capture stream: whole frames at the camera's rate, written into a named pipe whenever the
// program has it open for reading. A frame that finds the pipe too full is dropped, as a camera drops frames
// its host does not take; the pipe is made large enough for two frames, so every frame enters it in one write
// and a reader that opens the pipe after draining what an earlier reader left meets a frame's first byte.
#pragma once

#include "CameraFrame.h"

#include <atomic>
#include <string>
#include <thread>

namespace vx340se {

class CaptureWriter
{
public:
    // nEndAfterFrames: the stream ends after this many frames written (kNever: it does not).
    CaptureWriter(CameraState& state, int nFps, int nEndAfterFrames);
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;
    ~CaptureWriter() { Stop(); }

    // Makes the pipe and starts writing.
    bool Start(const std::string& sPipePath, std::string& sError);
    // Stops writing and removes the pipe.
    void Stop();
    // Closes the stream for good: the reader meets its end.
    void End() { m_bEndRequested = true; }

private:
    void Run();
    bool WaitForReader();
    void CloseStream();
    void WriteFrame(const uint8_t* pFrame);

    CameraState& m_state;
    const int m_nFps;
    const int m_nEndAfterFrames;
    std::string m_sPipePath;
    std::thread m_thread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bEndRequested{false};
    int m_fd = -1;
    long long m_nWritten = 0;
};

} // namespace vx340se
