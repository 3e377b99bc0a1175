/*
 * Makes four-coloured test pictures, encodes them into an H.264 MP4 and measures how far two
 * pictures differ. WriteMp4 converts each picture to YUV 4:2:0, sends it to the encoder, and lets
 * Writer::Drain move the finished packets into the file. The header must precede the first packet,
 * and the encoder must be flushed before the trailer. QuarterDifference suits such pictures
 * because it samples the middle of each quarter, away from the colour borders that lossy coding
 * blurs.
 */
#include "VideoFixtures.h"

#include <QDebug>
#include <QPainter>

#include <cstdlib>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace VideoFixtures {

QImage QuarterFrame(int nWidth, int nHeight, const QColor& topLeft, const QColor& topRight,
                    const QColor& bottomLeft, const QColor& bottomRight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGBA8888);
    QPainter painter(&image);
    // Odd sizes give the extra pixel to the right and bottom: a width of 5 splits into 2 and 3.
    // The four rectangles cover the whole image, which QImage leaves uninitialised.
    const int nHalfW = nWidth / 2, nHalfH = nHeight / 2;
    painter.fillRect(0, 0, nHalfW, nHalfH, topLeft);
    painter.fillRect(nHalfW, 0, nWidth - nHalfW, nHalfH, topRight);
    painter.fillRect(0, nHalfH, nHalfW, nHeight - nHalfH, bottomLeft);
    painter.fillRect(nHalfW, nHalfH, nWidth - nHalfW, nHeight - nHalfH, bottomRight);
    return image;
}

namespace {

// Owns the FFmpeg objects, so WriteMp4 can return at any step: pointers not yet set are null,
// which the free functions accept. pStream belongs to pFormat and is not freed separately.
struct Writer {
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pCodec = nullptr;
    AVFrame* pFrame = nullptr;
    AVPacket* pPacket = nullptr;
    SwsContext* pScaler = nullptr;
    AVStream* pStream = nullptr;

    ~Writer()
    {
        sws_freeContext(pScaler);
        av_packet_free(&pPacket);
        av_frame_free(&pFrame);
        avcodec_free_context(&pCodec);
        // Freeing the format context does not close its file, and pb is reached through that
        // context, so the file is closed first.
        if (pFormat && pFormat->pb)
            avio_closep(&pFormat->pb);
        avformat_free_context(pFormat);
    }

    // One frame may yield no packet or several. EAGAIN (more input wanted) and EOF (fully flushed)
    // both end the loop as success.
    bool Drain()
    {
        for (;;) {
            const int nResult = avcodec_receive_packet(pCodec, pPacket);
            if (nResult == AVERROR(EAGAIN) || nResult == AVERROR_EOF)
                return true;
            if (nResult < 0)
                return false;
            // Writing the header may change the stream's time base. With 1/12800, for example, pts
            // 3 in units of 1/25 becomes 1536.
            av_packet_rescale_ts(pPacket, pCodec->time_base, pStream->time_base);
            pPacket->stream_index = pStream->index;
            // This call takes over the packet's reference and leaves it blank, so pPacket can be
            // reused without an unref.
            if (av_interleaved_write_frame(pFormat, pPacket) < 0)
                return false;
        }
    }
};

} // namespace

// The first frame's size sets up the encoder and the scaler, so all frames must share it.
bool WriteMp4(const QString& sPath, const QVector<QImage>& frames)
{
    if (frames.isEmpty())
        return false;
    // The encoder's statistics would fill the test output.
    av_log_set_level(AV_LOG_ERROR);
    const int nWidth = frames.first().width(), nHeight = frames.first().height();
    Writer writer;
    const QByteArray path = sPath.toUtf8();
    if (avformat_alloc_output_context2(&writer.pFormat, nullptr, "mp4", path.constData()) < 0)
        return false;
    const AVCodec* pEncoder = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!pEncoder) {
        qDebug() << "no H.264 encoder";
        return false;
    }
    writer.pStream = avformat_new_stream(writer.pFormat, nullptr);
    writer.pCodec = avcodec_alloc_context3(pEncoder);
    if (!writer.pStream || !writer.pCodec)
        return false;
    AVCodecContext* pCodec = writer.pCodec;
    pCodec->width = nWidth;
    pCodec->height = nHeight;
    pCodec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the frame's index serves as its pts: 50 frames last 2 seconds.
    pCodec->time_base = AVRational{1, 25};
    pCodec->framerate = AVRational{25, 1};
    pCodec->gop_size = 25;
    // Formats with this flag keep the codec headers in the file header instead of the packets; the
    // encoder must know before it is opened.
    if (writer.pFormat->oformat->flags & AVFMT_GLOBALHEADER)
        pCodec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "preset", "veryfast", 0);
    av_dict_set(&pOptions, "crf", "18", 0);
    const int nOpened = avcodec_open2(pCodec, pEncoder, &pOptions);
    // avcodec_open2 leaves options it did not recognise in the dictionary, so it is freed whether
    // or not opening worked.
    av_dict_free(&pOptions);
    if (nOpened < 0 || avcodec_parameters_from_context(writer.pStream->codecpar, pCodec) < 0)
        return false;
    writer.pStream->time_base = pCodec->time_base;
    if (avio_open(&writer.pFormat->pb, path.constData(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(writer.pFormat, nullptr) < 0)
        return false;

    writer.pFrame = av_frame_alloc();
    writer.pPacket = av_packet_alloc();
    writer.pFrame->format = pCodec->pix_fmt;
    writer.pFrame->width = nWidth;
    writer.pFrame->height = nHeight;
    if (av_frame_get_buffer(writer.pFrame, 0) < 0)
        return false;
    writer.pScaler = sws_getContext(nWidth, nHeight, AV_PIX_FMT_RGBA, nWidth, nHeight, AV_PIX_FMT_YUV420P,
                                    SWS_BICUBIC, nullptr, nullptr, nullptr);
    for (int i = 0; i < frames.size(); ++i) {
        const QImage rgba = frames.at(i).convertToFormat(QImage::Format_RGBA8888);
        // The encoder may still hold the previous frame's buffer; this gives the frame a new one
        // in that case, so a queued picture is not overwritten.
        if (av_frame_make_writable(writer.pFrame) < 0)
            return false;
        const uint8_t* source[1] = {rgba.constBits()};
        const int sourceStride[1] = {static_cast<int>(rgba.bytesPerLine())};
        sws_scale(writer.pScaler, source, sourceStride, 0, nHeight, writer.pFrame->data, writer.pFrame->linesize);
        writer.pFrame->pts = i;
        if (avcodec_send_frame(pCodec, writer.pFrame) < 0 || !writer.Drain())
            return false;
    }
    // A null frame starts the flush, which brings out the frames the encoder was holding back;
    // without it the end of the video would be missing.
    if (avcodec_send_frame(pCodec, nullptr) < 0 || !writer.Drain())
        return false;
    return av_write_trailer(writer.pFormat) >= 0;
}

// Positions are fractions of each picture's own size, so the sizes may differ. The result is the
// largest gap in a single channel, not a sum: (200, 10, 10) against (190, 13, 10) gives 10.
int QuarterDifference(const QImage& image1, const QImage& image2)
{
    int nWorst = 0;
    for (const QPointF& point : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QColor c1 = image1.pixelColor(int(point.x() * image1.width()), int(point.y() * image1.height()));
        const QColor c2 = image2.pixelColor(int(point.x() * image2.width()), int(point.y() * image2.height()));
        nWorst = qMax(nWorst, qMax(std::abs(c1.red() - c2.red()),
                                   qMax(std::abs(c1.green() - c2.green()), std::abs(c1.blue() - c2.blue()))));
    }
    return nWorst;
}

} // namespace VideoFixtures
