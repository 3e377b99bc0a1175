// What the frame readers of the stream-configured cameras (VQ72, VX310Max) share: their own thread, one stream
// per start slot with its busy and stop flags, waits that a close cuts short, the frames handed to the camera and
// not yet taken, and the command channel that the start makes and the close frees while commands come from the
// GUI thread.
#pragma once

#include "FramesInFlight.h"
#include "StreamConfig.h"
#include "StreamFrameInfo.h"
#include "sencmd.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;

class StreamWorker : public QObject
{
    Q_OBJECT

public:
    ~StreamWorker() override;

    // Moves the worker to a new thread of its own and starts it (idle until a stream starts).
    void StartThread();
    // GUI thread, just before the start signal: the start slot is on its way.
    void PrepareStart();
    // True from PrepareStart until the start slot has returned.
    bool IsBusy() const { return m_bBusy.load(); }
    // True from a close on, until the next PrepareStart.
    bool StopRequested() const { return m_bStopRequested.load(); }

    // GUI thread: true when pKey is the first buffer of a frame this worker handed on that nobody has taken yet;
    // its buffers are the caller's from then on, and pTag receives the frame's tag.
    bool TakeFrame(uint8_t* pKey, int* pTag = nullptr);
    // Frees the frames handed on but never taken (their signals were dropped).
    void FreeFramesInFlight();
    size_t FramesInFlightCount() const { return m_framesInFlight.Count(); }

    // Stops the frame loop, and any wait of the worker, from any thread.
    void RequestStop();
    void StopLoop() { RequestStop(); }
    // Waits plainly until the start slot has returned: for good when nMs is negative, else at most nMs; false when
    // it has not.
    bool WaitUntilIdle(int nMs = -1);

signals:
    void signal_cameraFailed();
    // The start slot has returned (IsBusy is false from then on).
    void signal_streamEnded();

public slots:
    void slot_startCameraStreaming();

protected:
    StreamWorker();

    // Opens the camera and readies its stream (worker thread); false when that failed.
    virtual bool StartStream() = 0;
    // The frame loop (worker thread); true when a close ended it, which then releases the stream.
    virtual bool StreamFunction() = 0;
    // Releases whatever the start made, in the close order, and clears m_bStreamStarted.
    virtual void ReleaseStream() = 0;
    // Called in the worker thread once the start slot is done with the stream.
    virtual void StreamEnded() {}

    // Product nProduct of the stream configuration file at pszConfigFile in the application directory, when it can
    // be read, checkLayout (given the sizes of its frame's parts) accepts it and its frame fits a stream start;
    // false otherwise, with the reason printed.
    using LayoutCheck = bool (*)(const StreamConfig& config, const StreamFrameInfo& sizes);
    static bool LoadProduct(const char* pszConfigFile, int nProduct, LayoutCheck checkLayout, StreamConfig& product);

    // Waits up to nMs (for good when negative), or until a stop is requested or ready() says so.
    void WaitFor(int nMs, const std::function<bool()>& ready = nullptr);
    // Wakes the waits, so they look at their conditions again.
    void Wake();
    // Ends the thread, after the frame loop; the destructors of the workers call it before they release.
    void JoinThread();

    // Runs a command on the command channel; -1 without one. The channel is set and cleared under the same lock.
    int RunCommand(const std::function<int(sencmd_handle*)>& command);
    void SetCommandHandle(sencmd_handle* pCommandHandle);
    // Clears the channel and hands the handle back for deleting.
    sencmd_handle* TakeCommandHandle();

    std::atomic<bool> m_bRunning{false};
    // Set once the start has reached the frame loop; cleared when the stream is released.
    std::atomic<bool> m_bStreamStarted{false};
    FramesInFlight m_framesInFlight;

private:
    // The whole stream of one start: true when it failed (signal_cameraFailed follows).
    bool RunStream();

    QThread* m_pThread = nullptr;
    std::atomic<bool> m_bBusy{false};
    std::atomic<bool> m_bStopRequested{false};
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    std::mutex m_commandMutex;
    sencmd_handle* m_pCommandHandle = nullptr;
};
