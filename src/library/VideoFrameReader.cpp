/*
 * Turns the start of a video file into one RGBA picture: open, probe, choose the first video
 * stream, decode until a picture comes out, then convert it to the wanted size. A failure at any
 * step returns false and leaves the caller's image as it was, since it is assigned only after a
 * successful conversion. FFmpeg's objects sit in owning pointers, so the early returns release
 * them.
 */
#include "VideoFrameReader.h"

#include <QDebug>
#include <QtGlobal>

extern "C" {
#include <libavutil/dict.h>
}

#include "FfmpegPointers.h"
#include "FileInput.h"

namespace VideoFrameReader {

namespace {

constexpr int kSizeStep = 16;

using Ffmpeg::Input;
using Decoder = Ffmpeg::Codec;

// The file, read through a descriptor of the program's own (only a plain file, never waiting on a pipe); whatever
// else a demuxer would open goes through the file protocol alone, so a name can never make FFmpeg reach out.
Input OpenInput(const QString& sPath)
{
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "protocol_whitelist", "file", 0);
    int nResult = 0;
    Input input = Ffmpeg::OpenFileInput(sPath, nullptr, &pOptions, &nResult);
    // Options not used up stay in the dictionary, so it is freed whether or not the file opened.
    av_dict_free(&pOptions);
    if (!input)
        qDebug() << "avformat_open_input fail" << nResult;
    return input;
}

// Gives -1 for a file without video, such as one with sound alone.
int FirstVideoStream(const AVFormatContext* pContext)
{
    for (unsigned int i = 0; i < pContext->nb_streams; ++i) {
        if (pContext->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            return static_cast<int>(i);
    }
    return -1;
}

Decoder OpenDecoder(const AVStream* pStream)
{
    const AVCodec* pCodec = avcodec_find_decoder(pStream->codecpar->codec_id);
    // Null when the FFmpeg in use has no decoder for this codec.
    if (!pCodec)
        return nullptr;
    Decoder decoder(avcodec_alloc_context3(pCodec));
    // The stream's parameters have to be in the context before it is opened, as many decoders need
    // the header data they carry.
    if (!decoder || avcodec_parameters_to_context(decoder.get(), pStream->codecpar) < 0 ||
        avcodec_open2(decoder.get(), pCodec, nullptr) < 0)
        return nullptr;
    return decoder;
}

// One answer of the decoder: a picture, none yet, or an error (written to the debug stream).
bool ReceivePicture(AVCodecContext* pDecoder, AVFrame* pFrame)
{
    const int nResult = avcodec_receive_frame(pDecoder, pFrame);
    if (nResult >= 0)
        return true;
    // Both are normal answers: EAGAIN asks for more packets, and EOF says that a drained decoder
    // has nothing left.
    if (nResult != AVERROR(EAGAIN) && nResult != AVERROR_EOF)
        qDebug() << "Failed to receive packet from decoder." << nResult;
    return false;
}

// Reads packets in file order until the stream's first picture is decoded, the file ends or kMaxPackets have
// been read; then drains what the decoder still holds.
bool DecodeFirstPicture(AVFormatContext* pInput, int nStream, AVCodecContext* pDecoder, AVFrame* pFrame)
{
    Ffmpeg::Packet packet(av_packet_alloc());
    if (!packet)
        return false;
    bool bPicture = false;
    // bPicture is tested first, so nothing is read past the picture. Packets of other streams
    // count towards kMaxPackets too, which bounds the work on a file whose video starts late.
    for (int nRead = 0; !bPicture && nRead < kMaxPackets && av_read_frame(pInput, packet.get()) >= 0; ++nRead) {
        if (packet->stream_index == nStream) {
            const int nSent = avcodec_send_packet(pDecoder, packet.get());
            // A refused packet does not end the search; the next one may still give a picture.
            if (nSent < 0)
                qCritical() << "Failed to send packet to decoder." << nSent;
            else
                bPicture = ReceivePicture(pDecoder, pFrame);
        }
        // Each read hands over a new reference, so it is released on every round, also for packets
        // of other streams.
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended. Decoders that hold pictures back
    // to reorder them may give the first one only now, as with a very short video.
    if (!bPicture && avcodec_send_packet(pDecoder, nullptr) >= 0)
        bPicture = ReceivePicture(pDecoder, pFrame);
    return bPicture;
}

bool IsUsableSize(QSize size)
{
    // Bounds both sides before the sizes reach the scaler and the image's memory.
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxFrameSide && size.height() <= kMaxFrameSide;
}

bool ConvertPicture(const AVFrame* pFrame, QSize target, QImage& image)
{
    // AV_PIX_FMT_RGBA and Format_RGBA8888 both store the bytes as R, G, B, A, so the scaler can
    // write straight into the QImage.
    Ffmpeg::Scaler scaler(
        sws_getContext(pFrame->width, pFrame->height, static_cast<AVPixelFormat>(pFrame->format), target.width(),
                       target.height(), AV_PIX_FMT_RGBA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return false;
    QImage picture(target, QImage::Format_RGBA8888);
    // A QImage is null when its memory could not be had.
    if (picture.isNull())
        return false;
    // RGBA is packed into one plane, so the other three stay empty.
    uint8_t* destination[4] = {picture.bits(), nullptr, nullptr, nullptr};
    int destinationStride[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler.get(), pFrame->data, pFrame->linesize, 0, pFrame->height, destination, destinationStride) <= 0)
        return false;
    image = picture;
    return true;
}

} // namespace

bool CanOpen(const QString& sPath)
{
    // Tells only that the container opens; streams and decoder are not looked at.
    return OpenInput(sPath) != nullptr;
}

bool ReadFirstFrame(const QString& sPath, QImage& image, const TargetSize& fnTargetSize)
{
    Input input = OpenInput(sPath);
    if (!input)
        return false;
    // Reads ahead for formats whose headers say too little about their streams. The packets read
    // are buffered and come again from av_read_frame.
    const int nFound = avformat_find_stream_info(input.get(), nullptr);
    if (nFound < 0) {
        qDebug() << "avformat_find_stream_info fail" << nFound;
        return false;
    }
    av_dump_format(input.get(), 0, sPath.toUtf8().constData(), 0);

    const int nStream = FirstVideoStream(input.get());
    if (nStream < 0)
        return false;
    Decoder decoder = OpenDecoder(input->streams[nStream]);
    Ffmpeg::Frame frame(av_frame_alloc());
    if (!decoder || !frame || !DecodeFirstPicture(input.get(), nStream, decoder.get(), frame.get()))
        return false;

    const QSize frameSize(frame->width, frame->height);
    // Without a function the frame keeps its own size. The function is called before the frame
    // size is checked, so it has to cope with zero or negative sides.
    const QSize target = fnTargetSize ? fnTargetSize(frameSize) : frameSize;
    if (!IsUsableSize(frameSize) || !IsUsableSize(target))
        return false;
    return ConvertPicture(frame.get(), target, image);
}

QSize CellFrameSize(QSize frameSize, QSize boxSize)
{
    // The invalid QSize returned here is refused by IsUsableSize in ReadFirstFrame.
    if (frameSize.width() <= 0 || frameSize.height() <= 0)
        return QSize();
    int nWidth = 0;
    int nHeight = 0;
    // The longer side takes the box's length and the other follows the ratio; then both drop to a
    // multiple of 16. In a box of 160 x 212, a 1920 x 1080 frame gives 160 x 90 and so 160 x 80,
    // while 1080 x 1920 gives 119 x 212 and so 112 x 208.
    if (frameSize.width() >= frameSize.height()) {
        nWidth = boxSize.width();
        nHeight = qRound(static_cast<float>(frameSize.height()) / static_cast<float>(frameSize.width()) *
                         static_cast<float>(nWidth));
    } else {
        nHeight = boxSize.height();
        nWidth = qRound(static_cast<float>(frameSize.width()) / static_cast<float>(frameSize.height()) *
                        static_cast<float>(nHeight));
    }
    // A very long and thin frame would round to nothing: keep one step.
    const auto toStep = [](int n) { return qMax(kSizeStep, n & ~(kSizeStep - 1)); };
    return QSize(toStep(nWidth), toStep(nHeight));
}

} // namespace VideoFrameReader
