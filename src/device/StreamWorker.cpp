/*
 * Runs one camera stream at a time in the worker's own thread and lets other threads stop it or
 * wait for it. PrepareStart comes first, then the start slot, which goes through StartStream,
 * StreamFunction and, unless a close takes over, ReleaseStream. m_waitMutex and m_wake carry the
 * waits; m_commandMutex guards only the command handle.
 */
#include "StreamWorker.h"

#include "AppSettings.h"
#include "FrameContract.h"
#include "StreamConfigParser.h"

#include <QThread>

#include <chrono>
#include <cstdio>

StreamWorker::StreamWorker()
    : QObject(nullptr)
{
    FrameContract::RegisterFrameTypes();
}

// The derived part is already gone here, so a worker's own destructor has to join first; this call
// then finds no thread left.
StreamWorker::~StreamWorker() { JoinThread(); }

void StreamWorker::StartThread()
{
    m_pThread = new QThread();
    moveToThread(m_pThread);
    m_pThread->start(QThread::InheritPriority);
}

void StreamWorker::JoinThread()
{
    // A worker deleted while streaming still ends its loop first: the thread cannot be joined otherwise.
    RequestStop();
    if (!m_pThread)
        return;
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
}

void StreamWorker::PrepareStart()
{
    // Cleared here and not in the slot, so that a stop requested while the start signal is still
    // queued is kept.
    m_bStopRequested = false;
    m_bBusy = true;
}

void StreamWorker::slot_startCameraStreaming()
{
    // A close that came first cancels the start.
    const bool bFailed = !m_bStopRequested && RunStream();
    {
        // Changing m_bBusy under the mutex keeps WaitUntilIdle from missing the wake-up. It may
        // return before StreamEnded and the signals have run.
        std::lock_guard lock(m_waitMutex);
        m_bBusy = false;
    }
    m_wake.notify_all();
    StreamEnded();
    emit signal_streamEnded();
    if (bFailed)
        emit signal_cameraFailed();
}

bool StreamWorker::RunStream()
{
    if (StartStream() && !StopRequested()) {
        m_bStreamStarted = true;
        if (StreamFunction())
            return false; // ended by the close, which releases the stream
    }
    // Also reached after a failed StartStream, so ReleaseStream has to cope with a half-made
    // stream.
    ReleaseStream();
    return !StopRequested();
}

bool StreamWorker::LoadProduct(const char* pszConfigFile, int nProduct, LayoutCheck checkLayout,
                               StreamConfig& product)
{
    const QByteArray path = (AppSettings::ApplicationDirectory() + pszConfigFile).toLocal8Bit();
    StreamConfig config;
    StreamFrameInfo sizes;
    if (!LoadStreamProduct(path.constData(), nProduct, config) || !FillStreamFrameSizes(sizes, config, false, true)
        || !checkLayout(config, sizes))
        return false;
    if (UvcStartFrameSize(config.uvcStream) < 0) {
        std::printf("uvc stream frame too large\n");
        return false;
    }
    product = config;
    return true;
}

void StreamWorker::RequestStop()
{
    m_bStopRequested = true;
    m_bRunning = false;
    Wake();
}

void StreamWorker::Wake()
{
    {
        // The stop flag is set outside this lock. Taking it briefly means a waiter has either seen
        // the flag or is already asleep, so the notification is not lost. ready() runs under the
        // lock and must not call Wake.
        std::lock_guard lock(m_waitMutex);
    }
    m_wake.notify_all();
}

void StreamWorker::WaitFor(int nMs, const std::function<bool()>& ready)
{
    std::unique_lock lock(m_waitMutex);
    const auto done = [&] { return m_bStopRequested.load() || (ready && ready()); };
    if (nMs < 0)
        m_wake.wait(lock, done);
    else
        m_wake.wait_for(lock, std::chrono::milliseconds(nMs), done);
}

bool StreamWorker::WaitUntilIdle(int nMs)
{
    std::unique_lock lock(m_waitMutex);
    const auto idle = [this] { return !m_bBusy; };
    if (nMs < 0) {
        m_wake.wait(lock, idle);
        return true;
    }
    return m_wake.wait_for(lock, std::chrono::milliseconds(nMs), idle);
}

bool StreamWorker::TakeFrame(uint8_t* pKey, int* pTag) { return m_framesInFlight.Take(pKey, pTag); }

void StreamWorker::FreeFramesInFlight() { m_framesInFlight.FreeAll(); }

int StreamWorker::RunCommand(const std::function<int(sencmd_handle*)>& command)
{
    // Held for the whole command, so TakeCommandHandle cannot hand the handle over for deleting
    // while it is in use.
    std::lock_guard lock(m_commandMutex);
    return m_pCommandHandle ? command(m_pCommandHandle) : -1;
}

void StreamWorker::SetCommandHandle(sencmd_handle* pCommandHandle)
{
    std::lock_guard lock(m_commandMutex);
    m_pCommandHandle = pCommandHandle;
}

sencmd_handle* StreamWorker::TakeCommandHandle()
{
    std::lock_guard lock(m_commandMutex);
    sencmd_handle* pCommandHandle = m_pCommandHandle;
    m_pCommandHandle = nullptr;
    return pCommandHandle;
}
