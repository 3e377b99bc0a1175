/*
 * Runs one camera stream from opening to release. StartStream creates the video and control
 * handles, StreamFunction starts the stream, and ReadLoop reads into one raw buffer and sends a
 * heap copy of it to the GUI side. Each copy is entered in m_framesInFlight before its signal goes
 * out; TakeFrame passes it to the receiver and raises m_nConsumed, against which the loop holds
 * itself back. Deferred palette and range wait in atomics until the loop reaches their frame
 * counts. The loop must have ended before ReleaseStream drops the handles it reads through.
 */
#include "CameraVQ72Thread.h"

#include "FrameContract.h"
#include "SearchUartPort.h"
#include "YuyvPicture.h"
#include "frmconv.h"
#include "senuart.h"

#include <QDebug>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr const char* kConfigFile = "/cfg/stream_win.conf";
constexpr int kBytesPerPixel = 2; // YUYV and UYVY

// Where the frame contract's picture and plane lie in the raw frame.
static_assert(kYuyvFramePlaneOffset + FrameContract::kTempDataBytes == CameraVQ72Thread::kRawFrameBytes);

// UYVY is announced to the driver as YUYV too; ReadLoop converts such frames after reading them.
// An unknown format gives an empty text rather than null, so the strncpy in StreamFunction stays
// valid.
const char* FormatText(int nFormat)
{
    switch (nFormat) {
    case kYuyvImage:
    case kYuyvAndTemp:
    case kUyvyImage:
        return "YUYV";
    case kNv12Image:
    case kNv12AndTemp:
        return "NV12";
    default:
        return "";
    }
}

// Rows of the whole raw frame.
int64_t FrameRows(const StreamConfig& config)
{
    // The first term is widened, so the whole sum is formed in 64 bits and large configured
    // heights cannot overflow an int.
    return int64_t(config.nDummyInfoHeight) + config.nTempInfoHeight + config.nInfoLineHeight + config.nImageInfoHeight;
}

void Debug(const QString& sText) { qDebug().noquote() << sText; }

} // namespace

CameraVQ72Thread::~CameraVQ72Thread()
{
    // The thread has to end first, because the loop reads through the handles and into the buffer
    // that ReleaseStream frees. Both calls belong here: once the base destructor runs, this
    // class's ReleaseStream can no longer be reached.
    JoinThread();
    ReleaseStream();
}

bool CameraVQ72Thread::LoadCameraConfig()
{
    return LoadProduct(kConfigFile, kProductNumber, CheckFrameLayout, m_loadedConfig);
}

bool CameraVQ72Thread::CheckFrameLayout(const StreamConfig& config, const StreamFrameInfo& sizes)
{
    // HandOn copies kRawFrameBytes (0x30400, that is 197632 bytes) out of the raw buffer without a
    // further check, so a smaller raw buffer would be read past its end.
    if (sizes.nRawByteSize < static_cast<uint32_t>(kRawFrameBytes)) {
        std::printf("raw frame of %u bytes is smaller than the %d bytes a frame hands on\n", sizes.nRawByteSize,
                    kRawFrameBytes);
        return false;
    }
    // The conversion writes width x rows x 2 bytes into a buffer of nRawByteSize bytes: 256 pixels
    // by 386 rows, for example, need 197632. The product is formed in 64 bits so that it cannot
    // wrap round and pass the test.
    if (config.nFormat == kUyvyImage
        && int64_t(config.nWidth) * FrameRows(config) * kBytesPerPixel > int64_t(sizes.nRawByteSize)) {
        std::printf("uyvy frame of %d x %lld pixels does not fit %u bytes\n", config.nWidth,
                    static_cast<long long>(FrameRows(config)), sizes.nRawByteSize);
        return false;
    }
    return true;
}

bool CameraVQ72Thread::StartStream()
{
    // The reset overwrites the camera handle and the frame buffers' pointers, so an earlier stream
    // must have been released before this point. The copied configuration is the one the loop
    // reads, apart from m_loadedConfig.
    m_stream = StreamContext{};
    m_stream.config = m_loadedConfig;
    const StreamConfig& config = m_stream.config;

    // A failure from here on only returns false. What was created so far stays in the members,
    // where ReleaseStream finds it and tests each handle for null.
    if (ir_video_handle_create(&m_pVideoHandle) != SENCAM_OK || !m_pVideoHandle) {
        std::printf("create video handle failed\n");
        return false;
    }
    m_stream.pCameraHandle = senuvc_camera_handle_create(m_pVideoHandle);
    if (!m_stream.pCameraHandle) {
        std::printf("create camera handle failed\n");
        return false;
    }
    const StreamDeviceId& id = config.uvcStream.deviceId;
    m_stream.openParam = {id.nPid, id.nVid, id.nSameId};
    // init runs only after a successful open, and nRet keeps the first failure for the message.
    int nRet = m_pVideoHandle->ops.open(m_stream.pCameraHandle, &m_stream.openParam);
    if (nRet == SENCAM_OK)
        nRet = m_pVideoHandle->ops.init(m_stream.pCameraHandle, &m_stream.openParam);
    if (nRet != SENCAM_OK) {
        std::printf("open video failed : %d\n", nRet);
        return false;
    }

    if (ir_control_handle_create(&m_pControlHandle) != SENCAM_OK || !m_pControlHandle) {
        std::printf("create control handle failed\n");
        return false;
    }
    if (!CreateCommandChannel())
        return false;
    // The empty name keeps this command out of the debug output. Its result is not looked at, so
    // the start goes on even when the command fails.
    if (!config.bIsAutoImage)
        RunNamedCommand(QString(), basic_video_stream_continue);
    return CreateStreamFrameInfo(m_stream.frameInfo, config, false, true) == 0;
}

bool CameraVQ72Thread::CreateCommandChannel()
{
    const StreamConfig& config = m_stream.config;
    sencmd_handle* pCommand = nullptr;
    // The control kinds are tried in a fixed order: USB, I2C over USB, then UART. Both USB kinds
    // build on the camera handle the video already uses, so that handle must be open by now.
    if (config.bIsUsbControl || config.bIsI2cUsbControl) {
        const int nRet = config.bIsUsbControl
                             ? senuvc_usb_handle_create_with_exist_instance(m_pControlHandle, m_stream.pCameraHandle)
                             : senuvc_i2c_usb_handle_create_with_exist_instance(m_pControlHandle,
                                                                                m_stream.pCameraHandle);
        pCommand = nRet == SENCAM_OK ? sencmd_create_handle(m_pControlHandle) : nullptr;
        if (!pCommand) {
            std::printf("create command handle failed\n");
            return false;
        }
    } else if (config.bIsUartControl) {
        if (senuart_handle_create(m_pControlHandle) != SENCAM_OK
            || SearchUartPort(m_pControlHandle, &pCommand, config.nComIndex) != 0)
            return false;
    }
    // I2C and no control kind: the camera has no command channel.
    SetCommandHandle(pCommand);
    return true;
}

bool CameraVQ72Thread::StreamFunction()
{
    std::printf("stream_function start\n");
    const StreamConfig& config = m_stream.config;
    const StreamUvc& uvc = config.uvcStream;
    // At most 4 characters go into the 5-byte array, and its last byte is still zero from the
    // reset in StartStream, so the text stays terminated. start.format points into this member,
    // which outlives the call.
    std::strncpy(m_stream.szFormat, FormatText(config.nFormat), sizeof(m_stream.szFormat) - 1);
    ir_start_param& start = m_stream.startParam;
    start = ir_start_param{};
    start.format = m_stream.szFormat;
    start.width = uvc.nWidth;
    start.height = uvc.nHeight;
    start.frame_size = static_cast<int32_t>(UvcStartFrameSize(uvc));
    start.fps = uvc.nFps;
    start.timeout_ms = kReadTimeoutMs;
    start.camera = m_stream.pCameraHandle;

    const int nRet = m_pVideoHandle->ops.start(m_stream.pCameraHandle, &start);
    std::printf("width=%d, height=%d, frame_size=%d, fps=%d, format=%s\n", start.width, start.height,
                start.frame_size, start.fps, start.format);
    std::printf("start stream : %d\n", nRet);
    std::printf("pStream_frame_info->raw_byte_size = %d\n", m_stream.frameInfo.nRawByteSize);
    if (nRet != SENCAM_OK)
        return false;

    // Stays empty unless frames arrive as UYVY, and ReadLoop takes the null pointer as "no
    // conversion". The memory comes from malloc, hence free as the deleter, which runs on every
    // way out of this function.
    std::unique_ptr<uint8_t, decltype(&std::free)> conversion(nullptr, &std::free);
    if (config.nFormat == kUyvyImage) {
        conversion.reset(static_cast<uint8_t*>(std::malloc(m_stream.frameInfo.nRawByteSize)));
        if (!conversion) {
            std::printf("there is no more space!\n");
            return false;
        }
    }
    return ReadLoop(conversion.get());
}

bool CameraVQ72Thread::ReadLoop(uint8_t* pConversion)
{
    const StreamConfig& config = m_stream.config;
    StreamFrameInfo& info = m_stream.frameInfo;
    // Raising the flag here cannot lose an earlier stop, because the loop also asks StopRequested.
    m_bRunning = true;
    long long n = 0;
    while (m_bRunning && !StopRequested()) {
        // n counts frames read, including the first 40, which are never handed on and so never
        // consumed. With nothing consumed the loop still reads at n = 100 and pauses at n = 101,
        // when 61 frames are out; one TakeFrame brings the difference back to 100. After the wait,
        // continue tests the stop conditions again before the next read.
        if (n - m_nConsumed > kMaxFramesAhead) {
            m_bHeldBack = true;
            WaitFor(-1, [&] { return n - m_nConsumed <= kMaxFramesAhead; });
            m_bHeldBack = false;
            continue;
        }
        const int nRead = m_pVideoHandle->ops.read_frame(m_stream.pCameraHandle, 0, info.pRawBuffer,
                                                          info.nRawByteSize);
        if (nRead != SENCAM_OK) {
            WaitFor(kReadRetryMs); // no frame: nothing is handed on and nothing counted
            continue;
        }
        if (pConversion) {
            // All rows are converted, information and temperature lines included, and copied back,
            // so HandOn finds YUYV in pRawBuffer whatever the camera sent.
            uyvy_to_yuyv(info.pRawBuffer, config.nWidth, static_cast<int>(FrameRows(config)), pConversion);
            std::memcpy(info.pRawBuffer, pConversion, info.nRawByteSize);
        }
        // The read can last until its timeout, so the stop is asked for again and a frame that
        // came in meanwhile is dropped.
        if (m_bRunning && !StopRequested()) {
            if (n >= kPaletteFrame)
                HandOn(info.pRawBuffer);
            ++n;
        }
        // Gets the count after this frame: the deferred palette goes out after the 40th frame and
        // before the 41st, the first one shown, is read.
        ApplyDeferred(n);
    }
    return true;
}

void CameraVQ72Thread::HandOn(const uint8_t* pRaw)
{
    // The receiver needs its own copy because the next read overwrites the raw buffer. Without
    // memory the frame is dropped and the loop goes on.
    uint8_t* pFrame = new (std::nothrow) uint8_t[kRawFrameBytes];
    if (!pFrame)
        return;
    std::memcpy(pFrame, pRaw, kRawFrameBytes);
    // Entered before the signal, since a receiver on another thread may call TakeFrame at once and
    // must find the frame here.
    m_framesInFlight.Add({pFrame});
    emit signal_cameraFrameReceived(pFrame);
}

void CameraVQ72Thread::ApplyDeferred(long long nFrames)
{
    // The test is for equality: a palette deferred after the 40th frame stays pending until the
    // next stream gets there. The range below works the same way with its own count.
    if (m_bDeferredPalette && nFrames == kPaletteFrame) {
        m_bDeferredPalette = false;
        SendPalette(m_nDeferredPalette);
    }
    if (m_bDeferredRange && nFrames == kRangeFrame) {
        m_bDeferredRange = false;
        SendRange(m_nDeferredRange);
    }
}

void CameraVQ72Thread::CloseCamera()
{
    RequestStop();
    QThread::msleep(kClosePauseMs);
    // The loop ends after its current read, which the stream's timeout bounds; a start still queued returns at
    // once.
    WaitUntilIdle();
    FinishClose();
}

void CameraVQ72Thread::FinishClose()
{
    if (m_bStreamStarted || IsBusy())
        ReleaseStream();
}

void CameraVQ72Thread::ReleaseStream()
{
    // Stop, close and release go through the video handle's function table, so they must run
    // before that handle is deleted.
    if (m_stream.pCameraHandle && m_pVideoHandle) {
        uint8_t stopRecord[IR_STOP_RECORD_BYTES] = {};
        m_pVideoHandle->ops.stop(m_stream.pCameraHandle, stopRecord);
        m_pVideoHandle->ops.close(m_stream.pCameraHandle, &m_stream.openParam);
        m_pVideoHandle->ops.release(m_stream.pCameraHandle);
    }
    if (m_pVideoHandle)
        ir_video_handle_delete(&m_pVideoHandle);
    // The command handle was created on the control handle, so it goes before that one.
    if (sencmd_handle* pCommand = TakeCommandHandle())
        sencmd_delete_handle(pCommand);
    DestroyStreamFrameInfo(&m_stream.frameInfo);
    if (m_stream.pCameraHandle)
        senuvc_camera_handle_delete(m_stream.pCameraHandle);
    m_stream.pCameraHandle = nullptr;
    if (m_pControlHandle)
        ir_control_handle_delete(&m_pControlHandle);
    m_pVideoHandle = nullptr;
    m_pControlHandle = nullptr;
    m_bStreamStarted = false;
}

int CameraVQ72Thread::RunNamedCommand(const QString& sName, const std::function<int(sencmd_handle*)>& command)
{
    // Without a command channel (I2C or no control kind) nothing reaches the library.
    const int nRet = RunCommand(command);
    if (!sName.isEmpty())
        Debug(QString("%1 nRet:%2").arg(sName).arg(nRet));
    return nRet;
}

int CameraVQ72Thread::SendPalette(int nIndex)
{
    return RunNamedCommand(QString("SetColorizeType:%1").arg(nIndex),
                      [nIndex](sencmd_handle* pCommand) { return basic_palette_idx_set(pCommand, nIndex); });
}

int CameraVQ72Thread::SendRange(int nRange)
{
    return RunNamedCommand("SwitchTempRange", [nRange](sencmd_handle* pCommand) { return basic_gain_set(pCommand, nRange); });
}

int CameraVQ72Thread::SendShutter() { return RunNamedCommand("OpenShutter", basic_ffc_update); }

void CameraVQ72Thread::SetDeferredPalette(int nIndex)
{
    // The value is stored before the flag, because the loop tests the flag first and then reads
    // the value; the other way round it could send the previous palette.
    m_nDeferredPalette = nIndex;
    m_bDeferredPalette = true;
}

void CameraVQ72Thread::SetDeferredRange(int nRange)
{
    // Value first, then flag, for the same reason as with the palette.
    m_nDeferredRange = nRange;
    m_bDeferredRange = true;
}

bool CameraVQ72Thread::TakeFrame(uint8_t* pYuvData)
{
    // Only a frame found in flight raises the count; an unknown or already taken pointer leaves
    // the reader's lead as it was.
    if (!StreamWorker::TakeFrame(pYuvData))
        return false;
    // Raised before Wake, or the reader could look at the old count and go on waiting.
    ++m_nConsumed;
    Wake();
    return true;
}
