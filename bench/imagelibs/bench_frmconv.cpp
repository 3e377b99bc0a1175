// libfrmconv's conversions beside the nearest operation of libyuv, OpenCV cvtColor, FFmpeg
// sws_scale and swab. All peers run single-threaded, as libfrmconv does.
#include "sidebyside.h"

#include "frmconv.h"

#include <libyuv.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
extern "C" {
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>

using sidebyside::add;
using sidebyside::Size;
using Call = std::function<void()>;

namespace {

using Buffer = std::shared_ptr<std::vector<uint8_t>>;

Buffer randomBuffer(size_t bytes)
{
    auto b = std::make_shared<std::vector<uint8_t>>(bytes);
    std::mt19937 gen(42);
    for (auto& x : *b)
        x = uint8_t(gen());
    return b;
}

// Plausible camera frames: 14-bit values.
Buffer y14Buffer(size_t pixels)
{
    auto b = std::make_shared<std::vector<uint8_t>>(pixels * 2);
    std::mt19937 gen(7);
    auto* w = reinterpret_cast<uint16_t*>(b->data());
    for (size_t i = 0; i < pixels; ++i)
        w[i] = uint16_t(gen() & 0x3FFF);
    return b;
}

size_t px(Size s)
{
    return size_t(s.w) * size_t(s.h);
}

// One converting sws context with its own source and destination images.
struct SwsJob {
    SwsContext* ctx = nullptr;
    uint8_t* src[4] = {};
    int srcStride[4] = {};
    uint8_t* dst[4] = {};
    int dstStride[4] = {};
    int h = 0;
    ~SwsJob()
    {
        sws_freeContext(ctx);
        av_freep(&src[0]);
        av_freep(&dst[0]);
    }
};

Call sws(AVPixelFormat from, AVPixelFormat to, Size s)
{
    auto job = std::make_shared<SwsJob>();
    job->h = s.h;
    job->ctx = sws_getContext(s.w, s.h, from, s.w, s.h, to, SWS_POINT, nullptr, nullptr, nullptr);
    const int srcBytes = av_image_alloc(job->src, job->srcStride, s.w, s.h, from, 32);
    av_image_alloc(job->dst, job->dstStride, s.w, s.h, to, 32);
    std::mt19937 gen(3);
    for (int i = 0; i < srcBytes; ++i)
        job->src[0][i] = uint8_t(gen() & (from == AV_PIX_FMT_GRAY14LE && i % 2 ? 0x3F : 0xFF));
    return [job] { sws_scale(job->ctx, job->src, job->srcStride, 0, job->h, job->dst, job->dstStride); };
}

void addSws(const std::string& op, AVPixelFormat from, AVPixelFormat to)
{
    if (!sws_isSupportedInput(from) || !sws_isSupportedOutput(to))
        return; // this FFmpeg cannot convert between them
    add(op, std::string("sws_scale ") + av_get_pix_fmt_name(from) + "->" + av_get_pix_fmt_name(to),
        [=](Size s) { return sws(from, to, s); });
}

// cv::cvtColor with its source of the given type and rows factor (1.5 for NV12 planes).
void addCvt(const std::string& op, const std::string& label, int code, int srcType, double rowsFactor = 1.0)
{
    add(op, "cv::cvtColor " + label, [=](Size s) -> Call {
        auto src = std::make_shared<cv::Mat>(int(s.h * rowsFactor), s.w, srcType);
        cv::randu(*src, 0, 256);
        auto dst = std::make_shared<cv::Mat>();
        cv::cvtColor(*src, *dst, code);
        return [=] { cv::cvtColor(*src, *dst, code); };
    });
}

// Source bytes per pixel in, destination bytes per pixel out; call(src, dst, size).
template <typename Fn>
void addOurs(const std::string& op, double inBpp, double outBpp, Fn fn)
{
    add(op, sidebyside::kOurs, [=](Size s) -> Call {
        Buffer in = inBpp == 2 && op.rfind("y1", 0) == 0 ? y14Buffer(px(s)) : randomBuffer(size_t(px(s) * inBpp));
        Buffer out = randomBuffer(size_t(px(s) * outBpp) + 64);
        return [=] { fn(in->data(), out->data(), s); };
    });
}

template <typename Fn>
void addPeer(const std::string& op, const std::string& impl, double inBpp, double outBpp, Fn fn)
{
    add(op, impl, [=](Size s) -> Call {
        Buffer in = randomBuffer(size_t(px(s) * inBpp) + 64);
        Buffer out = randomBuffer(size_t(px(s) * outBpp) + 64);
        return [=] { fn(in->data(), out->data(), s); };
    });
}

const uint16_t* w16(const uint8_t* p)
{
    return reinterpret_cast<const uint16_t*>(p);
}

void addSwab(const std::string& op)
{
    addPeer(op, "swab", 2, 2, [](uint8_t* in, uint8_t* out, Size s) { swab(in, out, ssize_t(px(s) * 2)); });
}

// A 4-byte shuffle in libyuv: the nearest of the 4:2:2 byte reorders.
void addShuffle(const std::string& op, std::array<uint8_t, 16> mask)
{
    addPeer(op, "libyuv ARGBShuffle", 2, 2, [mask](uint8_t* in, uint8_t* out, Size s) {
        libyuv::ARGBShuffle(in, s.w * 2, out, s.w * 2, mask.data(), s.w / 2, s.h);
    });
}

void registerYuvToRgb()
{
    addOurs("nv12_to_rgb", 1.5, 3, [](uint8_t* i, uint8_t* o, Size s) { nv12_to_rgb(i, s.w, s.h, o); });
    addPeer("nv12_to_rgb", "libyuv NV12ToRAW", 1.5, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::NV12ToRAW(i, s.w, i + px(s), s.w, o, s.w * 3, s.w, s.h);
    });
    addCvt("nv12_to_rgb", "YUV2RGB_NV12", cv::COLOR_YUV2RGB_NV12, CV_8UC1, 1.5);
    addSws("nv12_to_rgb", AV_PIX_FMT_NV12, AV_PIX_FMT_RGB24);

    addOurs("nv16_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { nv16_to_rgb(i, s.w, s.h, o); });
    addPeer("nv16_to_rgb", "libyuv I422ToRAW (planar 4:2:2)", 2, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I422ToRAW(i, s.w, i + px(s), s.w / 2, i + px(s) * 3 / 2, s.w / 2, o, s.w * 3, s.w, s.h);
    });
    addSws("nv16_to_rgb", AV_PIX_FMT_NV16, AV_PIX_FMT_RGB24);

    addOurs("uyvy_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { uyvy_to_rgb(i, s.w, s.h, o); });
    addPeer("uyvy_to_rgb", "libyuv UYVYToARGB", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::UYVYToARGB(i, s.w * 2, o, s.w * 4, s.w, s.h);
    });
    addCvt("uyvy_to_rgb", "YUV2RGB_UYVY", cv::COLOR_YUV2RGB_UYVY, CV_8UC2);
    addSws("uyvy_to_rgb", AV_PIX_FMT_UYVY422, AV_PIX_FMT_RGB24);

    addOurs("yuv422_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { yuv422_to_rgb(i, int(px(s)), o); });
    addPeer("yuv422_to_rgb", "libyuv YUY2ToARGB", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::YUY2ToARGB(i, s.w * 2, o, s.w * 4, s.w, s.h);
    });
    addCvt("yuv422_to_rgb", "YUV2RGB_YUYV", cv::COLOR_YUV2RGB_YUYV, CV_8UC2);
    addSws("yuv422_to_rgb", AV_PIX_FMT_YUYV422, AV_PIX_FMT_RGB24);

    addOurs("yuv444_to_rgb", 3, 3, [](uint8_t* i, uint8_t* o, Size s) { yuv444_to_rgb(i, int(px(s)), o); });
    addPeer("yuv444_to_rgb", "libyuv I444ToRAW (planar)", 3, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I444ToRAW(i, s.w, i + px(s), s.w, i + 2 * px(s), s.w, o, s.w * 3, s.w, s.h);
    });
    addCvt("yuv444_to_rgb", "YUV2RGB", cv::COLOR_YUV2RGB, CV_8UC3);
    addSws("yuv444_to_rgb", AV_PIX_FMT_YUV444P, AV_PIX_FMT_RGB24);

    addOurs("yuyv_to_bgra32", 2, 4, [](uint8_t* i, uint8_t* o, Size s) { yuyv_to_bgra32(i, s.w, s.h, o); });
    addPeer("yuyv_to_bgra32", "libyuv YUY2ToARGB bottom-up", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::YUY2ToARGB(i, s.w * 2, o, s.w * 4, s.w, -s.h);
    });
    addCvt("yuyv_to_bgra32", "YUV2BGRA_YUYV", cv::COLOR_YUV2BGRA_YUYV, CV_8UC2);
    addSws("yuyv_to_bgra32", AV_PIX_FMT_YUYV422, AV_PIX_FMT_BGRA);
}

void registerReorders()
{
    addOurs("uyvy_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { uyvy_to_yuyv(i, s.w, s.h, o); });
    addSwab("uyvy_to_yuyv");
    addShuffle("uyvy_to_yuyv", { 1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14 });
    addSws("uyvy_to_yuyv", AV_PIX_FMT_UYVY422, AV_PIX_FMT_YUYV422);

    addOurs("vyuy_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { vyuy_to_yuyv(i, s.w, s.h, o); });
    addSwab("vyuy_to_yuyv");
    addShuffle("vyuy_to_yuyv", { 1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12 });

    addOurs("yvyu_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { yvyu_to_yuyv(i, s.w, s.h, o); });
    addSwab("yvyu_to_yuyv");
    addShuffle("yvyu_to_yuyv", { 0, 3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12, 15, 14, 13 });
    addSws("yvyu_to_yuyv", AV_PIX_FMT_YVYU422, AV_PIX_FMT_YUYV422);

    addOurs("nv16_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { nv16_to_yuyv(i, s.w, s.h, o); });
    addPeer("nv16_to_yuyv", "libyuv I422ToYUY2 (planar)", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I422ToYUY2(i, s.w, i + px(s), s.w / 2, i + px(s) * 3 / 2, s.w / 2, o, s.w * 2, s.w, s.h);
    });
    addSws("nv16_to_yuyv", AV_PIX_FMT_NV16, AV_PIX_FMT_YUYV422);

    addOurs("yuv444_to_yuv422", 3, 2, [](uint8_t* i, uint8_t* o, Size s) { yuv444_to_yuv422(i, int(px(s)), o); });
    addPeer("yuv444_to_yuv422", "libyuv I444ToI420 (planar)", 3, 2, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I444ToI420(i, s.w, i + px(s), s.w, i + 2 * px(s), s.w, o, s.w, o + px(s), s.w / 2,
                           o + px(s) * 5 / 4, s.w / 2, s.w, s.h);
    });
    addSws("yuv444_to_yuv422", AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUYV422);

    addOurs("rgb_to_bgr", 3, 3, [](uint8_t* i, uint8_t* o, Size s) { rgb_to_bgr(i, int(px(s)), o); });
    addPeer("rgb_to_bgr", "libyuv RAWToRGB24", 3, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::RAWToRGB24(i, s.w * 3, o, s.w * 3, s.w, s.h);
    });
    addCvt("rgb_to_bgr", "RGB2BGR", cv::COLOR_RGB2BGR, CV_8UC3);
    addSws("rgb_to_bgr", AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24);

    addOurs("yuv422_add_y", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { yuv422_add_y(i, int(px(s)), 20, o); });
    addPeer("yuv422_add_y", "cv::add on a Y plane (8-bit)", 1, 1, [](uint8_t* i, uint8_t* o, Size s) {
        cv::Mat in(s.h, s.w, CV_8UC1, i), out(s.h, s.w, CV_8UC1, o);
        cv::add(in, cv::Scalar(20), out);
    });
    // The same bytes as ours: the YUYV frame as two channels, Y + 20 and U, V + 0.
    addPeer("yuv422_add_y", "cv::add on the YUYV frame", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        cv::Mat in(s.h, s.w, CV_8UC2, i), out(s.h, s.w, CV_8UC2, o);
        cv::add(in, cv::Scalar(20, 0), out);
    });
}

void registerGrey()
{
    // libyuv scales 16-bit samples by (v * scale) >> 16: 1024 for 14 bits, 256 for 16 bits.
    auto to8 = [](int scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) { libyuv::Convert16To8Plane(w16(i), s.w, o, s.w, scale, s.w, s.h); };
    };
    auto cvTo8 = [](double scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) {
            cv::Mat in(s.h, s.w, CV_16UC1, i), out(s.h, s.w, CV_8UC1, o);
            in.convertTo(out, CV_8U, scale);
        };
    };
    auto cvToRgb = [](double scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) {
            cv::Mat in(s.h, s.w, CV_16UC1, i), grey(s.h, s.w, CV_8UC1, o + px(s) * 3), out(s.h, s.w, CV_8UC3, o);
            in.convertTo(grey, CV_8U, scale);
            cv::cvtColor(grey, out, cv::COLOR_GRAY2RGB);
        };
    };

    addOurs("y14_to_y8", 2, 1, [](uint8_t* i, uint8_t* o, Size s) { y14_to_y8(w16(i), int(px(s)), o); });
    addPeer("y14_to_y8", "libyuv Convert16To8Plane", 2, 1, to8(1024));
    addPeer("y14_to_y8", "cv::Mat::convertTo", 2, 1, cvTo8(255.0 / 16383));
    addSws("y14_to_y8", AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_GRAY8);

    addOurs("y14_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y14_to_rgb(w16(i), int(px(s)), o); });
    addPeer("y14_to_rgb", "cv convertTo+cvtColor", 2, 4, cvToRgb(255.0 / 16383));
    addSws("y14_to_rgb", AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_RGB24);

    addOurs("y14_to_yuv444", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y14_to_yuv444(w16(i), int(px(s)), o); });
    addSws("y14_to_yuv444", AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_YUV444P);

    auto libyuvNv12 = [](int scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) {
            libyuv::Convert16To8Plane(w16(i), s.w, o, s.w, scale, s.w, s.h);
            std::memset(o + px(s), 128, (px(s) + 1) / 2);
        };
    };
    addOurs("y14_to_nv12", 2, 1.5, [](uint8_t* i, uint8_t* o, Size s) { y14_to_nv12(w16(i), int(px(s)), o); });
    addPeer("y14_to_nv12", "libyuv Convert16To8Plane+memset", 2, 1.5, libyuvNv12(1024));
    addSws("y14_to_nv12", AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_NV12);

    addOurs("y16_to_nv12", 2, 1.5, [](uint8_t* i, uint8_t* o, Size s) { y16_to_nv12(w16(i), int(px(s)), o); });
    addPeer("y16_to_nv12", "libyuv Convert16To8Plane+memset", 2, 1.5, libyuvNv12(256));
    addSws("y16_to_nv12", AV_PIX_FMT_GRAY16LE, AV_PIX_FMT_NV12);

    addOurs("y16_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y16_to_rgb(w16(i), s.w, s.h, o); });
    addPeer("y16_to_rgb", "cv convertTo+cvtColor", 2, 4, cvToRgb(1.0 / 257));
    addSws("y16_to_rgb", AV_PIX_FMT_GRAY16LE, AV_PIX_FMT_RGB24);

    addOurs("y16_to_y14", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { y16_to_y14(w16(i), int(px(s)), reinterpret_cast<uint16_t*>(o)); });
    addPeer("y16_to_y14", "cv::Mat::convertTo x0.25", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        cv::Mat in(s.h, s.w, CV_16UC1, i), out(s.h, s.w, CV_16UC1, o);
        in.convertTo(out, CV_16U, 0.25);
    });
}

void registerCuts()
{
    addOurs("raw_data_cut", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        const int half = int(px(s));
        raw_data_cut(i, half, half, o, o + half);
    });
    addPeer("raw_data_cut", "memcpy", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { std::memcpy(o, i, px(s) * 2); });
    addOurs("mz070_frame_data_cut", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        const int q = int(px(s) / 2);
        frame_segment a { q, o }, b { q, o + q }, c { q, o + 2 * q }, d { q, o + 3 * q };
        mz070_frame_data_cut(i, &a, &b, &c, &d);
    });
    addPeer("mz070_frame_data_cut", "memcpy", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { std::memcpy(o, i, px(s) * 2); });
}

} // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(1);
    registerYuvToRgb();
    registerReorders();
    registerGrey();
    registerCuts();
    return sidebyside::run(argc, argv);
}
