// Owning pointers for the FFmpeg objects of the video player and the recorder: each frees its object with the
// call FFmpeg gives for it, so no path through the code can forget one.
#pragma once

#include <QString>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Ffmpeg {

void FreeFileInput(AVIOContext* pContext);
// An input with its reading context, when the program gave it one (OpenFileInput).
struct InputCloser {
    void operator()(AVFormatContext* pContext) const
    {
        AVIOContext* pOwnReading = (pContext->flags & AVFMT_FLAG_CUSTOM_IO) ? pContext->pb : nullptr;
        avformat_close_input(&pContext);
        FreeFileInput(pOwnReading);
    }
};
// An output context with its file, if one was opened.
struct OutputCloser {
    void operator()(AVFormatContext* pContext) const
    {
        if (pContext->pb)
            avio_closep(&pContext->pb);
        avformat_free_context(pContext);
    }
};
struct CodecFreer {
    void operator()(AVCodecContext* pContext) const { avcodec_free_context(&pContext); }
};
struct FrameFreer {
    void operator()(AVFrame* pFrame) const { av_frame_free(&pFrame); }
};
struct PacketFreer {
    void operator()(AVPacket* pPacket) const { av_packet_free(&pPacket); }
};
struct ScalerFreer {
    void operator()(SwsContext* pContext) const { sws_freeContext(pContext); }
};

using Input = std::unique_ptr<AVFormatContext, InputCloser>;
using Output = std::unique_ptr<AVFormatContext, OutputCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Scaler = std::unique_ptr<SwsContext, ScalerFreer>;

// The library's words for one of its error codes.
QString ErrorText(int nError);

// FFmpeg's own messages from here on only for errors (the encoder's statistics would fill standard error);
// a level set lower or higher by someone else stays.
void QuietLibraryLog();

// Makes a scaler read (bFullRangeSource) or write (bFullRangeTarget) YUV in the full 0-255 range instead of
// the video range 16-235, keeping its other colour settings.
void SetScalerRanges(SwsContext* pScaler, bool bFullRangeSource, bool bFullRangeTarget);

} // namespace Ffmpeg
