// libfrmconv's conversions beside libyuv, OpenCV, FFmpeg sws_scale and swab. Every implementation
// converts the same input; a peer gets a ratio only where its output equals ours, the others (another
// YUV matrix, other layouts) are plain timings with the reason. All run single-threaded, as libfrmconv.
#include "sidebyside.h"

#include "frmconv.h"

#include <libyuv.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <unistd.h>

using sidebyside::add;
using sidebyside::Job;
using sidebyside::Size;

namespace {

// Every buffer starts on a page. Heap blocks start at any 16-byte boundary, and a copy's speed depends on
// where source and destination lie against each other (by up to half on this machine; on cache lines still
// by a tenth, as loads and stores meet within a page), so each repetition, with buffers of its own, would
// otherwise draw its case by chance, apart for each side. On pages every side meets the same case.
template <typename T>
struct PageAligned {
    using value_type = T;
    PageAligned() = default;
    template <typename U>
    PageAligned(const PageAligned<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(4096))); }
    void deallocate(T* p, size_t) { ::operator delete(p, std::align_val_t(4096)); }
    bool operator==(const PageAligned&) const { return true; }
    bool operator!=(const PageAligned&) const { return false; }
};
using Bytes = std::vector<uint8_t, PageAligned<uint8_t>>;
using Buffer = std::shared_ptr<Bytes>;

size_t px(Size s)
{
    return size_t(s.w) * size_t(s.h);
}

Buffer randomBuffer(size_t bytes, unsigned seed = 42)
{
    auto b = std::make_shared<Bytes>(bytes);
    std::mt19937 gen(seed);
    for (auto& x : *b)
        x = uint8_t(gen());
    return b;
}

// The input of an operation, the same for every implementation: plausible camera frames (14-bit values)
// for the Y14 conversions, random bytes for the rest.
Buffer input(const std::string& op, Size s, double inBpp)
{
    const size_t bytes = size_t(px(s) * inBpp);
    if (op.rfind("y14", 0) != 0)
        return randomBuffer(bytes + 64);
    auto b = std::make_shared<Bytes>(bytes + 64);
    std::mt19937 gen(7);
    auto* w = reinterpret_cast<uint16_t*>(b->data());
    for (size_t i = 0; i < px(s); ++i)
        w[i] = uint16_t(gen() & 0x3FFF);
    return b;
}

// The output compared between implementations: the bytes of the format (outBpp per pixel).
std::string bytesOf(const uint8_t* p, size_t bytes)
{
    return std::string(reinterpret_cast<const char*>(p), bytes);
}

// One converting sws context with the operation's input copied into its source image.
struct SwsJob {
    SwsContext* ctx = nullptr;
    uint8_t* src[4] = {};
    int srcStride[4] = {};
    uint8_t* dst[4] = {};
    int dstStride[4] = {};
    int h = 0;
    int dstBytes = 0;
    ~SwsJob()
    {
        sws_freeContext(ctx);
        av_freep(&src[0]);
        av_freep(&dst[0]);
    }
};

// The planes of both images lie one after another without padding at these widths, as ours do.
Job sws(const std::string& op, double inBpp, AVPixelFormat from, AVPixelFormat to, Size s)
{
    auto job = std::make_shared<SwsJob>();
    job->h = s.h;
    job->ctx = sws_getContext(s.w, s.h, from, s.w, s.h, to, SWS_POINT, nullptr, nullptr, nullptr);
    const int srcBytes = av_image_alloc(job->src, job->srcStride, s.w, s.h, from, 32);
    job->dstBytes = av_image_alloc(job->dst, job->dstStride, s.w, s.h, to, 32);
    const Buffer in = input(op, s, inBpp);
    std::memcpy(job->src[0], in->data(), std::min<size_t>(size_t(srcBytes), in->size()));
    return { [job] { sws_scale(job->ctx, job->src, job->srcStride, 0, job->h, job->dst, job->dstStride); },
             [job] { return bytesOf(job->dst[0], size_t(job->dstBytes)); } };
}

void addSws(const std::string& op, double inBpp, AVPixelFormat from, AVPixelFormat to,
            const std::string& reason = {})
{
    if (!sws_isSupportedInput(from) || !sws_isSupportedOutput(to))
        return; // this FFmpeg cannot convert between them
    add(op, std::string("sws_scale ") + av_get_pix_fmt_name(from) + "->" + av_get_pix_fmt_name(to),
        [=](Size s) { return sws(op, inBpp, from, to, s); }, reason);
}

// cv::cvtColor on the operation's input, as a Mat of the given type and rows factor (1.5 for NV12).
void addCvt(const std::string& op, const std::string& label, int code, int srcType, double inBpp,
            const std::string& reason, double rowsFactor = 1.0)
{
    add(op, "cv::cvtColor " + label, [=](Size s) -> Job {
        const Buffer in = input(op, s, inBpp);
        auto src = std::make_shared<cv::Mat>(int(s.h * rowsFactor), s.w, srcType, in->data());
        auto dst = std::make_shared<cv::Mat>();
        cv::cvtColor(*src, *dst, code);
        return { [src, dst, in, code] { cv::cvtColor(*src, *dst, code); },
                 [dst] { return bytesOf(dst->data, dst->total() * dst->elemSize()); } };
    }, reason);
}

// Source bytes per pixel in, destination bytes per pixel out; fn(src, dst, size). reason: why the
// implementation is a plain timing (empty: its output is compared with ours).
template <typename Fn>
void addImpl(const std::string& op, const std::string& impl, double inBpp, double outBpp, Fn fn,
             const std::string& reason = {})
{
    add(op, impl, [=](Size s) -> Job {
        const Buffer in = input(op, s, inBpp);
        const Buffer out = randomBuffer(size_t(px(s) * outBpp) + 64, 5);
        const size_t outBytes = size_t(px(s) * outBpp);
        return { [=] { fn(in->data(), out->data(), s); }, [=] { return bytesOf(out->data(), outBytes); } };
    }, reason);
}

template <typename Fn>
void addOurs(const std::string& op, double inBpp, double outBpp, Fn fn)
{
    addImpl(op, sidebyside::kOurs, inBpp, outBpp, fn);
}

const uint16_t* w16(const uint8_t* p)
{
    return reinterpret_cast<const uint16_t*>(p);
}

// The conversions to RGB follow the camera's own YUV rule; every library uses a BT.601 matrix.
const std::string kOtherMatrix = "another YUV matrix (BT.601), so other colours";

void addSwab(const std::string& op, const std::string& reason = {})
{
    addImpl(op, "swab", 2, 2, [](uint8_t* in, uint8_t* out, Size s) { swab(in, out, ssize_t(px(s) * 2)); }, reason);
}

// A 4-byte shuffle in libyuv: the 4:2:2 byte reorders.
void addShuffle(const std::string& op, std::array<uint8_t, 16> mask)
{
    addImpl(op, "libyuv ARGBShuffle", 2, 2, [mask](uint8_t* in, uint8_t* out, Size s) {
        libyuv::ARGBShuffle(in, s.w * 2, out, s.w * 2, mask.data(), s.w / 2, s.h);
    });
}

void registerYuvToRgb()
{
    addOurs("nv12_to_rgb", 1.5, 3, [](uint8_t* i, uint8_t* o, Size s) { nv12_to_rgb(i, s.w, s.h, o); });
    addImpl("nv12_to_rgb", "libyuv NV12ToRAW", 1.5, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::NV12ToRAW(i, s.w, i + px(s), s.w, o, s.w * 3, s.w, s.h);
    }, kOtherMatrix);
    addCvt("nv12_to_rgb", "YUV2RGB_NV12", cv::COLOR_YUV2RGB_NV12, CV_8UC1, 1.5, kOtherMatrix, 1.5);
    addSws("nv12_to_rgb", 1.5, AV_PIX_FMT_NV12, AV_PIX_FMT_RGB24, kOtherMatrix);

    addOurs("nv16_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { nv16_to_rgb(i, s.w, s.h, o); });
    addImpl("nv16_to_rgb", "libyuv I422ToRAW (planar 4:2:2)", 2, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I422ToRAW(i, s.w, i + px(s), s.w / 2, i + px(s) * 3 / 2, s.w / 2, o, s.w * 3, s.w, s.h);
    }, kOtherMatrix + ", from three planes");
    addSws("nv16_to_rgb", 2, AV_PIX_FMT_NV16, AV_PIX_FMT_RGB24, kOtherMatrix);

    addOurs("uyvy_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { uyvy_to_rgb(i, s.w, s.h, o); });
    addImpl("uyvy_to_rgb", "libyuv UYVYToARGB", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::UYVYToARGB(i, s.w * 2, o, s.w * 4, s.w, s.h);
    }, kOtherMatrix + ", 4 bytes per pixel");
    addCvt("uyvy_to_rgb", "YUV2RGB_UYVY", cv::COLOR_YUV2RGB_UYVY, CV_8UC2, 2, kOtherMatrix);
    addSws("uyvy_to_rgb", 2, AV_PIX_FMT_UYVY422, AV_PIX_FMT_RGB24, kOtherMatrix);

    addOurs("yuv422_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { yuv422_to_rgb(i, int(px(s)), o); });
    addImpl("yuv422_to_rgb", "libyuv YUY2ToARGB", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::YUY2ToARGB(i, s.w * 2, o, s.w * 4, s.w, s.h);
    }, kOtherMatrix + ", 4 bytes per pixel");
    addCvt("yuv422_to_rgb", "YUV2RGB_YUYV", cv::COLOR_YUV2RGB_YUYV, CV_8UC2, 2, kOtherMatrix);
    addSws("yuv422_to_rgb", 2, AV_PIX_FMT_YUYV422, AV_PIX_FMT_RGB24, kOtherMatrix);

    addOurs("yuv444_to_rgb", 3, 3, [](uint8_t* i, uint8_t* o, Size s) { yuv444_to_rgb(i, int(px(s)), o); });
    addImpl("yuv444_to_rgb", "libyuv I444ToRAW (planar)", 3, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I444ToRAW(i, s.w, i + px(s), s.w, i + 2 * px(s), s.w, o, s.w * 3, s.w, s.h);
    }, kOtherMatrix + ", from three planes");
    addCvt("yuv444_to_rgb", "YUV2RGB", cv::COLOR_YUV2RGB, CV_8UC3, 3, kOtherMatrix);
    addSws("yuv444_to_rgb", 3, AV_PIX_FMT_YUV444P, AV_PIX_FMT_RGB24, kOtherMatrix + ", from three planes");

    // Ours follows the camera's integer rule; the libraries round their own fixed-point BT.601.
    const std::string bgraRule = "another integer YUV rule, so other colours";
    addOurs("yuyv_to_bgra32", 2, 4, [](uint8_t* i, uint8_t* o, Size s) { yuyv_to_bgra32(i, s.w, s.h, o); });
    addImpl("yuyv_to_bgra32", "libyuv YUY2ToARGB bottom-up", 2, 4, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::YUY2ToARGB(i, s.w * 2, o, s.w * 4, s.w, -s.h);
    }, bgraRule);
    addCvt("yuyv_to_bgra32", "YUV2BGRA_YUYV", cv::COLOR_YUV2BGRA_YUYV, CV_8UC2, 2, bgraRule + ", top row first");
    addSws("yuyv_to_bgra32", 2, AV_PIX_FMT_YUYV422, AV_PIX_FMT_BGRA, bgraRule + ", top row first");
}

void registerReorders()
{
    const std::string pairSwap = "swaps the bytes of each pair: another order";
    addOurs("uyvy_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { uyvy_to_yuyv(i, s.w, s.h, o); });
    addSwab("uyvy_to_yuyv");
    addShuffle("uyvy_to_yuyv", { 1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14 });
    addSws("uyvy_to_yuyv", 2, AV_PIX_FMT_UYVY422, AV_PIX_FMT_YUYV422);

    addOurs("vyuy_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { vyuy_to_yuyv(i, s.w, s.h, o); });
    addSwab("vyuy_to_yuyv", pairSwap);
    addShuffle("vyuy_to_yuyv", { 1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12 });

    addOurs("yvyu_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { yvyu_to_yuyv(i, s.w, s.h, o); });
    addSwab("yvyu_to_yuyv", pairSwap);
    addShuffle("yvyu_to_yuyv", { 0, 3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12, 15, 14, 13 });
    addSws("yvyu_to_yuyv", 2, AV_PIX_FMT_YVYU422, AV_PIX_FMT_YUYV422);

    // NV16's U, V plane has as many bytes as its Y plane: YUYV is the two planes' bytes in turn.
    addOurs("nv16_to_yuyv", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { nv16_to_yuyv(i, s.w, s.h, o); });
    addImpl("nv16_to_yuyv", "libyuv MergeUVPlane (Y and UV planes)", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::MergeUVPlane(i, s.w, i + px(s), s.w, o, s.w * 2, s.w, s.h);
    });
    addImpl("nv16_to_yuyv", "libyuv I422ToYUY2 (planar)", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I422ToYUY2(i, s.w, i + px(s), s.w / 2, i + px(s) * 3 / 2, s.w / 2, o, s.w * 2, s.w, s.h);
    }, "reads three planes, not NV16");
    addSws("nv16_to_yuyv", 2, AV_PIX_FMT_NV16, AV_PIX_FMT_YUYV422);

    // No library reads packed 4:4:4 (3 bytes per pixel) and writes YUYV.
    addOurs("yuv444_to_yuv422", 3, 2, [](uint8_t* i, uint8_t* o, Size s) { yuv444_to_yuv422(i, int(px(s)), o); });
    addImpl("yuv444_to_yuv422", "libyuv I444ToI420 (planar)", 3, 1.5, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::I444ToI420(i, s.w, i + px(s), s.w, i + 2 * px(s), s.w, o, s.w, o + px(s), s.w / 2,
                           o + px(s) * 5 / 4, s.w / 2, s.w, s.h);
    }, "reads three planes and writes planar 4:2:0");
    addSws("yuv444_to_yuv422", 3, AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUYV422, "reads three planes, not packed 4:4:4");

    addOurs("rgb_to_bgr", 3, 3, [](uint8_t* i, uint8_t* o, Size s) { rgb_to_bgr(i, int(px(s)), o); });
    addImpl("rgb_to_bgr", "libyuv RAWToRGB24", 3, 3, [](uint8_t* i, uint8_t* o, Size s) {
        libyuv::RAWToRGB24(i, s.w * 3, o, s.w * 3, s.w, s.h);
    });
    addCvt("rgb_to_bgr", "RGB2BGR", cv::COLOR_RGB2BGR, CV_8UC3, 3, {});
    addSws("rgb_to_bgr", 3, AV_PIX_FMT_RGB24, AV_PIX_FMT_BGR24);

    // In place on both sides: ours leaves the U and V bytes of its output alone, so only then do the
    // outputs agree.
    addImpl("yuv422_add_y", sidebyside::kOurs, 2, 2, [](uint8_t* i, uint8_t*, Size s) {
        yuv422_add_y(i, int(px(s)), 20, i);
    });
    addImpl("yuv422_add_y", "cv::add on the YUYV frame", 2, 2, [](uint8_t* i, uint8_t*, Size s) {
        cv::Mat frame(s.h, s.w, CV_8UC2, i);
        cv::add(frame, cv::Scalar(20, 0), frame);
    });
    addImpl("yuv422_add_y", "cv::add on a Y plane (8-bit)", 1, 1, [](uint8_t* i, uint8_t* o, Size s) {
        cv::Mat in(s.h, s.w, CV_8UC1, i), out(s.h, s.w, CV_8UC1, o);
        cv::add(in, cv::Scalar(20), out);
    }, "a Y plane alone: half the bytes");
}

void registerGrey()
{
    // libyuv scales 16-bit samples by (v * scale) >> 16 (v >> 6 for 14 bits), ours by 255/16383 or 1/257.
    const std::string otherScale = "scales by a power of two: other values";
    auto to8 = [](int scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) { libyuv::Convert16To8Plane(w16(i), s.w, o, s.w, scale, s.w, s.h); };
    };
    // convertTo rounds to nearest; less a hair under a half it truncates as ours does.
    auto cvTo8 = [](double scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) {
            cv::Mat in(s.h, s.w, CV_16UC1, i), out(s.h, s.w, CV_8UC1, o);
            in.convertTo(out, CV_8U, scale, -0.4999);
        };
    };
    auto cvToRgb = [](double scale) {
        return [scale](uint8_t* i, uint8_t* o, Size s) {
            thread_local std::vector<uint8_t> greyBytes;
            greyBytes.resize(px(s));
            cv::Mat in(s.h, s.w, CV_16UC1, i), grey(s.h, s.w, CV_8UC1, greyBytes.data()), out(s.h, s.w, CV_8UC3, o);
            in.convertTo(grey, CV_8U, scale, -0.4999);
            cv::cvtColor(grey, out, cv::COLOR_GRAY2RGB);
        };
    };
    const double y14Scale = 255.0 / 16383, y16Scale = 1.0 / 257;

    addOurs("y14_to_y8", 2, 1, [](uint8_t* i, uint8_t* o, Size s) { y14_to_y8(w16(i), int(px(s)), o); });
    addImpl("y14_to_y8", "libyuv Convert16To8Plane", 2, 1, to8(1024), otherScale);
    addImpl("y14_to_y8", "cv::Mat::convertTo truncating", 2, 1, cvTo8(y14Scale));
    addSws("y14_to_y8", 2, AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_GRAY8);

    addOurs("y14_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y14_to_rgb(w16(i), int(px(s)), o); });
    addImpl("y14_to_rgb", "cv convertTo+cvtColor", 2, 3, cvToRgb(y14Scale));
    addSws("y14_to_rgb", 2, AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_RGB24);

    addOurs("y14_to_yuv444", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y14_to_yuv444(w16(i), int(px(s)), o); });
    addSws("y14_to_yuv444", 2, AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_YUV444P, "writes three planes, not packed 4:4:4");

    // NV12 from grey: the Y plane, then a neutral chroma plane of half its size.
    auto nv12 = [](std::function<void(uint8_t*, uint8_t*, Size)> toY) {
        return [toY](uint8_t* i, uint8_t* o, Size s) {
            toY(i, o, s);
            std::memset(o + px(s), 128, (px(s) + 1) / 2);
        };
    };
    addOurs("y14_to_nv12", 2, 1.5, [](uint8_t* i, uint8_t* o, Size s) { y14_to_nv12(w16(i), int(px(s)), o); });
    addImpl("y14_to_nv12", "libyuv Convert16To8Plane+memset", 2, 1.5, nv12(to8(1024)), otherScale);
    addImpl("y14_to_nv12", "cv convertTo truncating+memset", 2, 1.5, nv12(cvTo8(y14Scale)));
    addSws("y14_to_nv12", 2, AV_PIX_FMT_GRAY14LE, AV_PIX_FMT_NV12);

    addOurs("y16_to_nv12", 2, 1.5, [](uint8_t* i, uint8_t* o, Size s) { y16_to_nv12(w16(i), int(px(s)), o); });
    addImpl("y16_to_nv12", "libyuv Convert16To8Plane+memset", 2, 1.5, nv12(to8(256)), otherScale);
    addImpl("y16_to_nv12", "cv convertTo truncating+memset", 2, 1.5, nv12(cvTo8(y16Scale)));
    addSws("y16_to_nv12", 2, AV_PIX_FMT_GRAY16LE, AV_PIX_FMT_NV12);

    addOurs("y16_to_rgb", 2, 3, [](uint8_t* i, uint8_t* o, Size s) { y16_to_rgb(w16(i), s.w, s.h, o); });
    addImpl("y16_to_rgb", "cv convertTo+cvtColor", 2, 3, cvToRgb(y16Scale));
    addSws("y16_to_rgb", 2, AV_PIX_FMT_GRAY16LE, AV_PIX_FMT_RGB24);

    addOurs("y16_to_y14", 2, 2, [](uint8_t* i, uint8_t* o, Size s) { y16_to_y14(w16(i), int(px(s)), reinterpret_cast<uint16_t*>(o)); });
    addImpl("y16_to_y14", "cv::Mat::convertTo x0.25 truncating", 2, 2, [](uint8_t* i, uint8_t* o, Size s) {
        cv::Mat in(s.h, s.w, CV_16UC1, i), out(s.h, s.w, CV_16UC1, o);
        in.convertTo(out, CV_16U, 0.25, -0.49);
    });
}

// The parts of a raw frame as the camera code keeps them: each in a buffer of its own, of the part's size.
struct Parts {
    std::vector<Buffer> buffers;
    std::vector<size_t> sizes;
    std::string bytes() const
    {
        std::string out;
        for (size_t i = 0; i < buffers.size(); ++i)
            out += bytesOf(buffers[i]->data(), sizes[i]);
        return out;
    }
};

// A frame of s.h rows of 2 bytes per pixel cut into parts of the given rows each.
void addCut(const std::string& op, const std::string& impl, const std::function<std::vector<int>(Size)>& rows,
            const std::function<void(const uint8_t*, Parts&)>& cut)
{
    add(op, impl, [=](Size s) -> Job {
        const Buffer in = input(op, s, 2);
        auto parts = std::make_shared<Parts>();
        unsigned seed = 5;
        for (const int nRows : rows(s)) {
            const size_t bytes = size_t(nRows) * size_t(s.w) * 2;
            parts->buffers.push_back(randomBuffer(bytes, seed++));
            parts->sizes.push_back(bytes);
        }
        return { [=] { cut(in->data(), *parts); }, [=] { return parts->bytes(); } };
    });
}

void registerCuts()
{
    // The UVC frame: the picture, then the temperature plane, each copied into its own buffer.
    const auto halves = [](Size s) { return std::vector<int> { s.h / 2, s.h - s.h / 2 }; };
    addCut("raw_data_cut", sidebyside::kOurs, halves, [](const uint8_t* i, Parts& p) {
        raw_data_cut(i, int(p.sizes[0]), int(p.sizes[1]), p.buffers[0]->data(), p.buffers[1]->data());
    });
    // The stream frame of the configured models: picture, information line, temperatures and a dummy part.
    const auto fourParts = [](Size s) {
        const int nLine = 2;
        return std::vector<int> { s.h / 2 - nLine, nLine, s.h / 2 - nLine, s.h - 2 * (s.h / 2) + nLine };
    };
    addCut("mz070_frame_data_cut", sidebyside::kOurs, fourParts, [](const uint8_t* i, Parts& p) {
        frame_segment a { int32_t(p.sizes[0]), p.buffers[0]->data() }, b { int32_t(p.sizes[1]), p.buffers[1]->data() },
            c { int32_t(p.sizes[2]), p.buffers[2]->data() }, d { int32_t(p.sizes[3]), p.buffers[3]->data() };
        mz070_frame_data_cut(i, &a, &b, &c, &d);
    });
    // The same copies by memcpy, part by part.
    const auto memcpyParts = [](const uint8_t* i, Parts& p) {
        for (size_t k = 0; k < p.buffers.size(); ++k) {
            std::memcpy(p.buffers[k]->data(), i, p.sizes[k]);
            i += p.sizes[k];
        }
    };
    addCut("raw_data_cut", "memcpy per part", halves, memcpyParts);
    addCut("mz070_frame_data_cut", "memcpy per part", fourParts, memcpyParts);
}

// FRMCONV_ISA holds libfrmconv to a lower level, as on a machine that has no more: the peers that let themselves
// be held at run time (libyuv, FFmpeg) are held there too, so that each side runs as it would on that machine.
// "scalar" stands for a processor without SSSE3 (SSE2 is the least any 64-bit one has). OpenCV takes its level
// from OPENCV_CPU_DISABLE as it loads, which whoever runs the benchmark sets.
void holdPeersToTheLevel()
{
    const char* pszLevel = std::getenv("FRMCONV_ISA");
    if (pszLevel == nullptr)
        return;
    const std::string level(pszLevel);
    const int yuvAvx512 = libyuv::kCpuHasAVX512BW | libyuv::kCpuHasAVX512VL | libyuv::kCpuHasAVX512VNNI
                          | libyuv::kCpuHasAVX512VBMI | libyuv::kCpuHasAVX512VBMI2 | libyuv::kCpuHasAVX512VBITALG
                          | libyuv::kCpuHasAVX512VPOPCNTDQ;
    const int yuvAvx = libyuv::kCpuHasAVX | libyuv::kCpuHasAVX2 | libyuv::kCpuHasFMA3 | libyuv::kCpuHasF16C
                       | libyuv::kCpuHasGFNI | yuvAvx512;
    const int yuvSsse3 = libyuv::kCpuHasSSSE3 | libyuv::kCpuHasSSE41 | libyuv::kCpuHasSSE42 | yuvAvx;
    const int avAvx512 = AV_CPU_FLAG_AVX512 | AV_CPU_FLAG_AVX512ICL;
    const int avAvx = AV_CPU_FLAG_AVX | AV_CPU_FLAG_AVX2 | AV_CPU_FLAG_FMA3 | AV_CPU_FLAG_FMA4 | AV_CPU_FLAG_XOP
                      | avAvx512;
    const int avSsse3 = AV_CPU_FLAG_SSSE3 | AV_CPU_FLAG_SSE4 | AV_CPU_FLAG_SSE42 | avAvx;
    int yuvOff = 0, avOff = 0;
    if (level == "avx2") {
        yuvOff = yuvAvx512;
        avOff = avAvx512;
    } else if (level == "ssse3") {
        yuvOff = yuvAvx;
        avOff = avAvx;
    } else if (level == "scalar") {
        yuvOff = yuvSsse3;
        avOff = avSsse3;
    }
    const int yuvFlags = libyuv::MaskCpuFlags(~yuvOff);
    av_force_cpu_flags(av_get_cpu_flags() & ~avOff);
    std::printf("FRMCONV_ISA=%s: libyuv held to flags 0x%x, FFmpeg to 0x%x; OpenCV at its own level\n", pszLevel,
                unsigned(yuvFlags), unsigned(av_get_cpu_flags()));
}

} // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(1);
    holdPeersToTheLevel();
    registerYuvToRgb();
    registerReorders();
    registerGrey();
    registerCuts();
    return sidebyside::run(argc, argv);
}
