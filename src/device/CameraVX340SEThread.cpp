#include "CameraVX340SEThread.h"

#include "FrameContract.h"
#include "VX340SEFrame.h"

#include <QDebug>
#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixfmt.h>
}

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace {

constexpr const char* kFrameRate = "25";
// The simulated camera's pipe carries frames at the camera's own size and rate.
constexpr const char* kPipeVideoSize = "256x386";
constexpr const char* kPipePixelFormat = "yuyv422";
// Never a protocol but these: a device text chooses no network or other input.
constexpr const char* kAllowedProtocols = "file,pipe";
constexpr int kPollSliceMs = 10;
constexpr int kAgainPauseMs = 5;

int Interrupt(void* pThread) { return static_cast<const CameraVX340SEThread*>(pThread)->ShouldInterrupt() ? 1 : 0; }

// Reads and drops exactly the bytes a pipe holds now: what a reader before us left behind. The simulated
// camera writes every frame into the pipe in one piece, so what follows begins with a frame.
void DropStaleBytes(int fd)
{
    int nStale = 0;
    if (ioctl(fd, FIONREAD, &nStale) != 0)
        return;
    std::vector<char> buffer(4096);
    while (nStale > 0) {
        const ssize_t n = read(fd, buffer.data(), std::min<size_t>(buffer.size(), static_cast<size_t>(nStale)));
        if (n <= 0)
            return;
        nStale -= static_cast<int>(n);
    }
}

} // namespace

// The FFmpeg objects of one capture, released in the right order whatever way the capture ends.
struct CaptureSession {
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pDecoder = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    AVDictionary* pOptions = nullptr;
    int nPipe = -1;

    ~CaptureSession()
    {
        av_packet_free(&pPacket);
        av_frame_free(&pFrame);
        avcodec_free_context(&pDecoder);
        avformat_close_input(&pFormat);
        av_dict_free(&pOptions);
        if (nPipe >= 0)
            close(nPipe); // the pipe protocol leaves its descriptor to its owner
    }

    // Opens the input with its format forced; false when that is not possible.
    bool OpenInput(CameraVX340SEThread& thread)
    {
        const CaptureDeviceRecord& input = thread.m_input;
        QByteArray url;
        const AVInputFormat* pInputFormat = nullptr;
        av_dict_set(&pOptions, "framerate", kFrameRate, 0);
        av_dict_set(&pOptions, "protocol_whitelist", kAllowedProtocols, 0);
        pFormat = avformat_alloc_context();
        if (!pFormat)
            return false;
        pFormat->interrupt_callback = {&Interrupt, &thread};
        switch (input.eInputKind) {
        case CaptureInputKind::V4l2Device:
            pInputFormat = av_find_input_format("v4l2");
            url = input.sInputPath.toUtf8();
            // Reads that would block return at once, so closing is never held up by a silent device.
            pFormat->flags |= AVFMT_FLAG_NONBLOCK;
            break;
        case CaptureInputKind::RawYuyvPipe:
            pInputFormat = av_find_input_format("rawvideo");
            av_dict_set(&pOptions, "video_size", kPipeVideoSize, 0);
            av_dict_set(&pOptions, "pixel_format", kPipePixelFormat, 0);
            if (!OpenPipe(thread))
                return false;
            url = "pipe:" + QByteArray::number(nPipe);
            break;
        case CaptureInputKind::None:
            break;
        }
        if (!pInputFormat)
            return false;
        return avformat_open_input(&pFormat, url.constData(), pInputFormat, &pOptions) == 0;
    }

    // Opens the camera's pipe without waiting for its writer, drops what an earlier reader left and waits for
    // the first new byte as long as the capture may wait.
    bool OpenPipe(CameraVX340SEThread& thread)
    {
        nPipe = open(QFile::encodeName(thread.m_input.sInputPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (nPipe < 0)
            return false;
        DropStaleBytes(nPipe);
        while (!thread.ShouldInterrupt()) {
            pollfd fd{nPipe, POLLIN, 0};
            if (poll(&fd, 1, kPollSliceMs) > 0 && (fd.revents & POLLIN))
                return true;
        }
        return false;
    }
};

CameraVX340SEThread::CameraVX340SEThread()
    : QThread(nullptr), m_frame(VX340SEFrame::kBytes)
{
    m_clock.start();
}

CameraVX340SEThread::~CameraVX340SEThread()
{
    m_bRunning = false;
    quit();
    wait();
    FreeFramesInFlight();
}

void CameraVX340SEThread::SetRulerLimits(float fLower, float fUpper)
{
    m_fLower = fLower;
    m_fUpper = fUpper;
    m_bIsotherm = true;
}

bool CameraVX340SEThread::ShouldInterrupt() const
{
    return !m_bRunning || m_clock.elapsed() - m_nLastProgressMs > kStallTimeoutMs;
}

void CameraVX340SEThread::run()
{
    bool bFailed = false;
    try {
        NoteProgress();
        bFailed = !Capture();
    } catch (const std::exception& e) {
        qDebug() << e.what();
        bFailed = true;
    }
    // A capture ended by CloseDevice is no failure; one that ends while it should run is.
    if (bFailed || m_bRunning) {
        m_bRunning = false;
        emit signal_cameraFailed();
    }
}

bool CameraVX340SEThread::Capture()
{
    CaptureSession session;
    if (!session.OpenInput(*this)) {
        qDebug() << "Couldn't open input stream.\n";
        return false;
    }
    if (avformat_find_stream_info(session.pFormat, nullptr) < 0) {
        qDebug() << "Couldn't find stream information.\n";
        return false;
    }
    int nVideo = -1;
    for (unsigned i = 0; i < session.pFormat->nb_streams && nVideo < 0; ++i)
        if (session.pFormat->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            nVideo = static_cast<int>(i);
    if (nVideo < 0) {
        qDebug() << "Couldn't find a video stream.\n";
        return false;
    }
    session.pDecoder = avcodec_alloc_context3(nullptr);
    if (!session.pDecoder
        || avcodec_parameters_to_context(session.pDecoder, session.pFormat->streams[nVideo]->codecpar) < 0)
        return false;
    const AVCodec* pCodec = avcodec_find_decoder(session.pDecoder->codec_id);
    if (!pCodec) {
        qDebug() << "Codec not found.\n";
        return false;
    }
    if (avcodec_open2(session.pDecoder, pCodec, nullptr) < 0) {
        qDebug() << "Could not open codec.\n";
        return false;
    }
    session.pFrame = av_frame_alloc();
    session.pPacket = av_packet_alloc();
    if (!session.pFrame || !session.pPacket)
        return false;

    for (;;) {
        const int nRead = av_read_frame(session.pFormat, session.pPacket);
        if (nRead == AVERROR(EAGAIN) && !ShouldInterrupt()) {
            QThread::msleep(kAgainPauseMs);
            continue;
        }
        if (nRead < 0)
            return !m_bRunning; // the input ended or failed; only a close ends it without failure
        NoteProgress();
        if (!m_bRunning) {
            av_packet_unref(session.pPacket);
            return true;
        }
        if (session.pPacket->stream_index != nVideo) {
            av_packet_unref(session.pPacket);
            continue;
        }
        const int nSent = avcodec_send_packet(session.pDecoder, session.pPacket);
        av_packet_unref(session.pPacket);
        if (nSent < 0) {
            qDebug() << "发送数据包到解码器时出错";
            return false;
        }
        for (;;) {
            const int nReceived = avcodec_receive_frame(session.pDecoder, session.pFrame);
            if (nReceived == AVERROR(EAGAIN) || nReceived == AVERROR_EOF)
                break;
            if (nReceived < 0) {
                qDebug() << "从解码器接收帧时出错";
                break;
            }
            if (m_bRunning)
                HandleFrame(*session.pFrame);
            av_frame_unref(session.pFrame);
            QThread::msleep(kFramePauseMs);
        }
    }
}

void CameraVX340SEThread::HandleFrame(const AVFrame& frame)
{
    // Only a frame of the camera's own layout is read; any other is dropped.
    if (frame.format != AV_PIX_FMT_YUYV422
        || !VX340SEFrame::Compact(frame.data[0], frame.linesize[0], frame.width, frame.height, m_frame.data()))
        return;
    if (m_backPressure.Decide(m_nConsumed) == CaptureBackPressure::Fate::Drop)
        return;

    QImage imageSrc;
    QImage imageDest;
    VX340SEFrame::BuildPictures(m_frame.data(), m_bIsotherm, m_fLower, m_fUpper, imageSrc, imageDest);
    auto* pParam = new BasicParameter(VX340SEFrame::Parameters(m_frame.data()));
    auto* pTempData = new uint8_t[FrameContract::kTempDataBytes];
    std::memcpy(pTempData, m_frame.data() + VX340SEFrame::kPlaneOffset, FrameContract::kTempDataBytes);
    {
        std::lock_guard lock(m_framesMutex);
        m_framesInFlight.emplace_back(pTempData, pParam);
    }
    emit signal_cameraFrameReceived(imageSrc, imageDest, pTempData, pParam);
    m_backPressure.Emitted();
}

bool CameraVX340SEThread::TakeFrame(uint8_t* pTempData, BasicParameter* pParam)
{
    std::lock_guard lock(m_framesMutex);
    const auto it = std::find(m_framesInFlight.begin(), m_framesInFlight.end(), std::make_pair(pTempData, pParam));
    if (it == m_framesInFlight.end())
        return false;
    m_framesInFlight.erase(it);
    return true;
}

void CameraVX340SEThread::FreeFramesInFlight()
{
    std::lock_guard lock(m_framesMutex);
    for (const auto& [pTempData, pParam] : m_framesInFlight) {
        delete[] pTempData;
        delete pParam;
    }
    m_framesInFlight.clear();
}
