#include "VideoPlayerThread.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include "FileInput.h"
#include "VideoTiming.h"

namespace {

constexpr int64_t kMicrosecondsPerSecond = 1000000;

// Only this demuxer reads our files: it follows no playlist and, without the file protocol's company, can
// reach nothing but the file itself.
constexpr char kDemuxer[] = "mp4";
constexpr char kProtocols[] = "file";

// The decoder's pixel format as the scaler takes it: the old full-range "J" formats are the plain formats read
// in the full range.
AVPixelFormat ScalerSourceFormat(AVPixelFormat eFormat, bool& bFullRange)
{
    switch (eFormat) {
    case AV_PIX_FMT_YUVJ420P:
        bFullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        bFullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        bFullRange = true;
        return AV_PIX_FMT_YUV444P;
    default:
        return eFormat;
    }
}

} // namespace

VideoPlayerThread::VideoPlayerThread() { Ffmpeg::QuietLibraryLog(); }

VideoPlayerThread::~VideoPlayerThread()
{
    // Nothing is freed before the loop has ended.
    EndLoop();
    FreeDecoder();
    m_pInput.reset();
}

void VideoPlayerThread::EndLoop()
{
    if (m_bPaused) {
        m_bPaused = false;
        m_mutex.unlock();
    }
    if (isRunning()) {
        m_bStopped = true;
        wait();
    }
}

void VideoPlayerThread::FreeDecoder()
{
    m_pScaler.reset();
    m_pDecoder.reset();
    m_nScaleFormat = -1;
}

bool VideoPlayerThread::OpenVideo(const QString& sPath)
{
    m_sPath = sPath;
    EndLoop();
    FreeDecoder();
    m_pInput.reset();
    m_nStreamIndex = -1;
    m_nPendingSeek = kNoSeek;
    m_bSeeked = false;

    // Read through a descriptor of the player's own: only a plain file, so a pipe at the name never holds the
    // open or a read.
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "protocol_whitelist", kProtocols, 0);
    int nOpened = 0;
    Ffmpeg::Input input = Ffmpeg::OpenFileInput(sPath, av_find_input_format(kDemuxer), &pOptions, &nOpened);
    av_dict_free(&pOptions);
    if (!input) {
        qDebug() << "Could not open file" << nOpened;
        return false;
    }
    if (avformat_find_stream_info(input.get(), nullptr) < 0) {
        qDebug() << "Could not find stream information";
        return false;
    }
    m_pInput = std::move(input);
    const int64_t nDuration = m_pInput->duration == AV_NOPTS_VALUE ? 0 : m_pInput->duration;
    qDebug() << "file time2:" << nDuration;
    emit signal_sendVideoTime(nDuration);
    m_bStopped = false;
    return true;
}

bool VideoPlayerThread::InitDecoder()
{
    EndLoop();
    FreeDecoder();
    if (!m_pInput) {
        qDebug() << "No video file opened";
        return false;
    }
    m_nStreamIndex = -1;
    for (unsigned int i = 0; i < m_pInput->nb_streams; ++i) {
        if (m_pInput->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            m_nStreamIndex = static_cast<int>(i);
            break;
        }
    }
    if (m_nStreamIndex < 0) {
        qDebug() << "Could not find video stream";
        return false;
    }
    const AVCodecParameters* pParameters = m_pInput->streams[m_nStreamIndex]->codecpar;
    const AVCodec* pCodec = avcodec_find_decoder(pParameters->codec_id);
    if (!pCodec) {
        qDebug() << "Could not find codec";
        return false;
    }
    Ffmpeg::Codec decoder(avcodec_alloc_context3(pCodec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), pParameters) < 0 ||
        avcodec_open2(decoder.get(), pCodec, nullptr) < 0) {
        qDebug() << "Could not open codec";
        return false;
    }
    bool bFullRange = decoder->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat eSourceFormat = ScalerSourceFormat(decoder->pix_fmt, bFullRange);
    Ffmpeg::Scaler scaler(sws_getContext(decoder->width, decoder->height, eSourceFormat, decoder->width,
                                         decoder->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) {
        qDebug() << "Could not open codec";
        return false;
    }
    Ffmpeg::SetScalerRanges(scaler.get(), bFullRange, false);
    m_nScaleWidth = decoder->width;
    m_nScaleHeight = decoder->height;
    m_nScaleFormat = decoder->pix_fmt;
    m_pScaler = std::move(scaler);
    m_pDecoder = std::move(decoder);
    return true;
}

bool VideoPlayerThread::SetVideoSpeed(int nSpeed)
{
    if (nSpeed < VideoTiming::kMinSpeed) {
        qDebug() << "SetVideoSpeed refused:" << nSpeed;
        return false;
    }
    m_nSpeed = nSpeed;
    qDebug() << "SetVideoSpeed:" << nSpeed;
    return true;
}

void VideoPlayerThread::StartVideo()
{
    if (isRunning())
        return;
    m_bStopped = false;
    m_nCurrentTime = 0;
    start(QThread::InheritPriority);
}

void VideoPlayerThread::PauseVideo()
{
    if (m_bPaused)
        return;
    // Waits for the loop to finish its packet; the loop then blocks at its next one. A lock is not handed to the
    // one that waited first, and the loop takes it again the moment it lets go: the ask keeps it from doing so.
    m_bPauseAsked = true;
    m_mutex.lock();
    m_bPauseAsked = false;
    m_bPaused = true;
}

void VideoPlayerThread::ResumeVideo()
{
    if (!m_bPaused)
        return;
    m_bPaused = false;
    m_mutex.unlock();
}

void VideoPlayerThread::SeekVideo(int nSeconds)
{
    if (!m_pInput || m_nStreamIndex < 0)
        return;
    const AVStream* pStream = m_pInput->streams[m_nStreamIndex];
    const int64_t nTarget =
        av_rescale_q(nSeconds * kMicrosecondsPerSecond, AVRational{1, int(kMicrosecondsPerSecond)}, pStream->time_base);
    // While the loop runs freely it owns the decoder and the file: it seeks itself at its next packet.
    if (isRunning() && !m_bPaused) {
        m_nPendingSeek = nTarget;
        return;
    }
    Seek(nTarget);
}

void VideoPlayerThread::Seek(int64_t nTarget)
{
    if (m_pDecoder)
        avcodec_flush_buffers(m_pDecoder.get());
    if (avformat_seek_file(m_pInput.get(), m_nStreamIndex, INT64_MIN, nTarget, INT64_MAX, 0) < 0) {
        qDebug() << "Seek failed!";
        return;
    }
    m_bSeeked = true;
}

void VideoPlayerThread::ApplyPendingSeek()
{
    const int64_t nTarget = m_nPendingSeek.exchange(kNoSeek);
    if (nTarget != kNoSeek)
        Seek(nTarget);
}

void VideoPlayerThread::StopVideo()
{
    if (m_bPaused) {
        m_bPaused = false;
        m_mutex.unlock();
    }
    if (m_bStopped)
        return;
    m_bStopped = true;
    if (isRunning()) {
        QEventLoop loop;
        connect(this, &QThread::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(kStopWaitMs, &loop, &QEventLoop::quit);
        if (isRunning())
            loop.exec();
        // The loop may still be inside a packet after the local wait: the decoder goes only after its end.
        wait();
    }
    FreeDecoder();
    m_pInput.reset();
}

void VideoPlayerThread::run()
{
    if (!m_pInput || !m_pDecoder || !m_pScaler) {
        emit signal_sendPlayFinish();
        return;
    }
    Ffmpeg::Packet packet(av_packet_alloc());
    Ffmpeg::Frame frame(av_frame_alloc());
    if (!packet || !frame) {
        emit signal_sendPlayFinish();
        return;
    }
    bool bIsEnd = false;
    for (;;) {
        while (m_bPauseAsked && !m_bStopped)
            QThread::msleep(1);
        m_mutex.lock();
        if (m_bStopped)
            break;
        ApplyPendingSeek();
        if (av_read_frame(m_pInput.get(), packet.get()) < 0) {
            bIsEnd = true;
            break;
        }
        if (packet->stream_index == m_nStreamIndex) {
            // One picture per packet, timed by the packet; a packet that yields none is passed over.
            if (avcodec_send_packet(m_pDecoder.get(), packet.get()) >= 0 &&
                ShowDecodedFrame(frame.get(), packet->pts))
                Pace();
        }
        av_packet_unref(packet.get());
        m_mutex.unlock();
    }
    if (bIsEnd)
        DrainDecoder(frame.get());
    m_mutex.unlock();
    emit signal_sendPlayFinish();
}

bool VideoPlayerThread::ShowDecodedFrame(AVFrame* pFrame, std::optional<int64_t> packetStamp)
{
    if (avcodec_receive_frame(m_pDecoder.get(), pFrame) < 0)
        return false;
    const int64_t nStamp = packetStamp.value_or(pFrame->best_effort_timestamp);
    const bool bHasStamp = nStamp != AV_NOPTS_VALUE;
    // A picture the scaler was not made for would be read past its end: it is skipped.
    if (pFrame->width != m_nScaleWidth || pFrame->height != m_nScaleHeight || pFrame->format != m_nScaleFormat) {
        av_frame_unref(pFrame);
        return false;
    }
    QImage image(m_nScaleWidth, m_nScaleHeight, QImage::Format_RGB888);
    uint8_t* target[1] = {image.bits()};
    const int targetStride[1] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(m_pScaler.get(), pFrame->data, pFrame->linesize, 0, m_nScaleHeight, target, targetStride);
    av_frame_unref(pFrame);

    const AVRational timeBase = m_pInput->streams[m_nStreamIndex]->time_base;
    const int nStampSeconds = bHasStamp ? VideoTiming::StampSeconds(nStamp, timeBase.num, timeBase.den) : 0;
    const bool bIsAfterSeek = m_bSeeked && bHasStamp;
    m_nCurrentTime = VideoTiming::FrameSeconds(bHasStamp, nStampSeconds, m_nCurrentTime, bIsAfterSeek);
    if (bIsAfterSeek)
        m_bSeeked = false;
    qDebug() << "nCurrentTime:" << m_nCurrentTime;
    emit signal_sendVideoFrameData(QPixmap::fromImage(std::move(image)), m_nCurrentTime);
    return true;
}

void VideoPlayerThread::Pace() const
{
    const int nWaitMs = VideoTiming::PacingMs(m_nSpeed);
    QElapsedTimer timer;
    timer.start();
    for (qint64 nLeft = nWaitMs; nLeft > 0 && !m_bStopped; nLeft = nWaitMs - timer.elapsed())
        QThread::msleep(static_cast<unsigned long>(nLeft));
}

void VideoPlayerThread::DrainDecoder(AVFrame* pFrame)
{
    if (avcodec_send_packet(m_pDecoder.get(), nullptr) < 0)
        return;
    while (!m_bStopped && ShowDecodedFrame(pFrame, std::nullopt))
        Pace();
}
