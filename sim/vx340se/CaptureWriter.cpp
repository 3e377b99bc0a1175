/*
 * Streams rendered frames into a named pipe from a thread of its own. Start makes the pipe and
 * launches Run, which waits for a reader, then paces, renders and writes frame after frame; when a
 * write finds the reader gone, the descriptor is closed and the next round waits for a new one.
 * m_bStop ends the thread, while m_bEndRequested only closes the stream and leaves the thread idle
 * until Stop. The descriptor belongs to the thread while it runs, so Stop closes it only after the
 * join.
 */
#include "CaptureWriter.h"

#include "SimLoop.h"
#include "SimOptions.h"

#include <SimPacer.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace vx340se {

namespace {
constexpr int kReaderPollMs = 10;
constexpr int kSliceMs = 10;
} // namespace

CaptureWriter::CaptureWriter(CameraState& state, int nFps, int nEndAfterFrames)
    : m_state(state), m_nFps(nFps), m_nEndAfterFrames(nEndAfterFrames)
{
}

bool CaptureWriter::Start(const std::string& sPipePath, std::string& sError)
{
    // Joins an earlier thread first: assigning to a std::thread that is still joinable terminates
    // the program.
    Stop();
    // mkfifo fails if the name already exists, for example after a run that did not clean up.
    unlink(sPipePath.c_str());
    if (mkfifo(sPipePath.c_str(), 0600) != 0) {
        sError = "the capture pipe cannot be made: " + std::string(std::strerror(errno));
        return false;
    }
    m_sPipePath = sPipePath;
    m_bStop = false;
    m_bEndRequested = false;
    m_nWritten = 0;
    m_thread = std::thread(&CaptureWriter::Run, this);
    return true;
}

void CaptureWriter::Stop()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    CloseStream();
    if (!m_sPipePath.empty())
        unlink(m_sPipePath.c_str());
    m_sPipePath.clear();
}

void CaptureWriter::CloseStream()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool CaptureWriter::WaitForReader()
{
    while (!m_bStop && !m_bEndRequested) {
        // Without a reader, a non-blocking open for writing fails at once instead of blocking, so
        // the loop can keep looking at both flags.
        m_fd = open(m_sPipePath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0) {
            fcntl(m_fd, F_SETPIPE_SZ, static_cast<int>(2 * kFrameBytes));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kReaderPollMs));
    }
    return false;
}

void CaptureWriter::Run()
{
    std::vector<uint8_t> frame(kFrameBytes);
    sim::Pacer pacer;
    long long nFrame = 0;
    while (!m_bStop) {
        // Only frames written whole count towards the limit, dropped ones do not.
        if (m_bEndRequested || (m_nEndAfterFrames != kNever && m_nWritten >= m_nEndAfterFrames)) {
            if (m_fd >= 0)
                Report("capture ended");
            CloseStream();
            while (!m_bStop)
                std::this_thread::sleep_for(std::chrono::milliseconds(kSliceMs));
            break;
        }
        if (m_fd < 0) {
            if (!WaitForReader())
                continue;
            Report("capture reader");
            pacer.Start(m_nFps, sim::Pacer::Clock::now());
        }
        // Sleeps in slices of at most 10 ms, so that Stop never waits a whole frame interval for
        // the join.
        while (!m_bStop && sim::Pacer::Clock::now() < pacer.Due())
            std::this_thread::sleep_for(std::min<sim::Pacer::Clock::duration>(pacer.Due() - sim::Pacer::Clock::now(),
                                                                             std::chrono::milliseconds(kSliceMs)));
        pacer.Advance(sim::Pacer::Clock::now());
        RenderFrame(nFrame, m_state.Parameters(), m_state.TakeShutterFrame(), frame.data());
        WriteFrame(frame.data());
        // Dropped frames advance the number too, so the rendered sequence shows a gap.
        ++nFrame;
    }
}

void CaptureWriter::WriteFrame(const uint8_t* pFrame)
{
    pollfd fd{m_fd, POLLOUT, 0};
    poll(&fd, 1, 0);
    if (fd.revents & POLLERR) { // the reader left
        CloseStream();
        return;
    }
    int nQueued = 0;
    const int nCapacity = fcntl(m_fd, F_GETPIPE_SZ);
    // With room for two frames and one and a half queued, only half a frame is free and the new
    // one is dropped whole. A pipe smaller than one frame skips this test, since no frame would
    // ever pass it, and is fed in pieces below.
    if (ioctl(m_fd, FIONREAD, &nQueued) == 0 && nCapacity >= static_cast<int>(kFrameBytes)
        && nCapacity - nQueued < static_cast<int>(kFrameBytes))
        return; // the reader is behind: this frame is lost, as on a camera
    size_t nDone = 0;
    while (nDone < kFrameBytes && !m_bStop) {
        const ssize_t n = write(m_fd, pFrame + nDone, kFrameBytes - nDone);
        if (n > 0) {
            nDone += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            pollfd wait{m_fd, POLLOUT, 0};
            poll(&wait, 1, kSliceMs);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        CloseStream(); // EPIPE: the reader left
        return;
    }
    if (nDone == kFrameBytes)
        ++m_nWritten;
}

} // namespace vx340se
