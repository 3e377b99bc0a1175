// libimgtune beside OpenCV: rotations and flips, LUT colouring, filters, detection. Single-threaded.
// Every implementation gets the same input; a peer gets a ratio only where its output equals ours. OpenCV
// has nothing that does what the palette colouring, the enhancement or the noise reduction do, so those
// peers are plain timings with the reason.
#include "sidebyside.h"

#include "imgtune.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <memory>

using sidebyside::add;
using sidebyside::Job;
using sidebyside::Size;

namespace {

// The same pixels for every implementation: a generator of its own, seeded alike.
std::shared_ptr<cv::Mat> frame(Size s, int type, double lo, double hi)
{
    auto m = std::make_shared<cv::Mat>(s.h, s.w, type);
    // The generator is local and restarts from 42 on each call, so two calls with equal size, type
    // and range give identical pixels. A shared generator would give ours and the peer different
    // frames.
    cv::RNG rng(42);
    rng.fill(*m, cv::RNG::UNIFORM, lo, hi);
    return m;
}

// Copies the pixels as one run of total() * elemSize() bytes, which holds only for a continuous
// Mat. The Mats passed here own their whole allocation, without row padding; a region cut out of a
// larger Mat would need a copy row by row.
std::string bytesOf(const cv::Mat& m)
{
    return std::string(reinterpret_cast<const char*>(m.data), m.total() * m.elemSize());
}

// A call whose output is not compared (a plain timing).
Job timed(std::function<void()> call)
{
    return { std::move(call), [] { return std::string(); } };
}

using Geometry = int (*)(const void*, uint32_t, int, void*);

// format 0: 16-bit grey (14-bit values); 3: packed colour. Every channel value of its range occurs, so that a pixel
// in the wrong place changes the output.
void addGeometry(const std::string& op, Geometry fn, int format, const std::function<void(const cv::Mat&, cv::Mat&)>& peer,
                 const std::string& peerName)
{
    // The same format number picks the Mat type, the value range and the name's suffix, and goes
    // on to the library call, so these must change together.
    const int type = format == 0 ? CV_16UC1 : CV_8UC3;
    const double top = format == 0 ? 16384 : 256; // the fill's upper bound is not taken
    const std::string name = op + (format == 0 ? " y16" : " rgb");
    add(name, sidebyside::kOurs, [=](Size s) -> Job {
        auto src = frame(s, type, 0, top);
        // Only the quarter turns carry "90" in their names; rotate_180 does not match. For them
        // rows and columns swap: a frame 640 wide and 512 high needs 640 rows of 512 pixels. A new
        // quarter turn whose name lacks "90" would get the unturned shape.
        const bool turned = op.find("90") != std::string::npos;
        auto dst = std::make_shared<cv::Mat>(turned ? s.w : s.h, turned ? s.h : s.w, type);
        return { [=] { fn(src->data, IMGTUNE_RESOLUTION(s.w, s.h), format, dst->data); }, [dst] { return bytesOf(*dst); } };
    });
    add(name, peerName, [=](Size s) -> Job {
        auto src = frame(s, type, 0, top), dst = std::make_shared<cv::Mat>();
        // This first call lets OpenCV allocate dst. The repeated calls find a Mat of the right
        // size and type and reuse it, so the allocation stays out of the timing.
        peer(*src, *dst);
        return { [=] { peer(*src, *dst); }, [dst] { return bytesOf(*dst); } };
    });
}

void registerGeometry()
{
    // Each operation is registered once per format, under names such as "flip y16" and "flip rgb".
    // In cv::flip, code 0 reverses the order of the rows and code 1 the pixels within each row.
    for (const int format : { 0, 3 }) {
        addGeometry("flip", flip, format, [](const cv::Mat& a, cv::Mat& b) { cv::flip(a, b, 0); }, "cv::flip 0");
        addGeometry("mirror", mirror, format, [](const cv::Mat& a, cv::Mat& b) { cv::flip(a, b, 1); }, "cv::flip 1");
        addGeometry("rotate_180", rotate_180, format, [](const cv::Mat& a, cv::Mat& b) { cv::rotate(a, b, cv::ROTATE_180); }, "cv::rotate 180");
        addGeometry("rotate_left_90", rotate_left_90, format,
                    [](const cv::Mat& a, cv::Mat& b) { cv::rotate(a, b, cv::ROTATE_90_COUNTERCLOCKWISE); }, "cv::rotate ccw");
        addGeometry("rotate_right_90", rotate_right_90, format,
                    [](const cv::Mat& a, cv::Mat& b) { cv::rotate(a, b, cv::ROTATE_90_CLOCKWISE); }, "cv::rotate cw");
    }
}

void registerColouring()
{
    add("pseudocolor", sidebyside::kOurs, [](Size s) -> Job {
        // The destination is allocated here because the library writes through a bare pointer; two
        // 8-bit channels give the two bytes per pixel of YUYV.
        auto src = frame(s, CV_16UC1, 0, 16383), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_8UC2);
        return timed([=] { y14_map_to_yuyv_pseudocolor(src->ptr<uint16_t>(), uint32_t(s.w * s.h), 9, dst->data); });
    });
    add("pseudocolor", "cv::LUT 8-bit to 3 channels", [](Size s) -> Job {
        // A table for 8-bit pixels must have 256 entries. As it has three channels like the
        // source, each channel is looked up in its own column of the table.
        auto src = frame(s, CV_8UC3, 0, 256), lut = frame({ 256, 1 }, CV_8UC3, 0, 256), dst = std::make_shared<cv::Mat>();
        cv::LUT(*src, *lut, *dst);
        return timed([=] { cv::LUT(*src, *lut, *dst); });
    }, "looks up 8-bit pixels into RGB, not Y14 pairs into YUYV");
    add("pseudocolor", "cv shift+LUT", [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 0, 16383), idx = std::make_shared<cv::Mat>(), lut = frame({ 256, 1 }, CV_8UC1, 0, 256),
             dst = std::make_shared<cv::Mat>();
        return timed([=] {
            // Brings 14-bit values to a table index. convertTo rounds and saturates: 100 / 64 =
            // 1.56 becomes 2, and the largest input, 16382 / 64 = 255.97, rounds to 256 and is
            // clamped to 255.
            src->convertTo(*idx, CV_8U, 1.0 / 64);
            cv::LUT(*idx, *lut, *dst);
        });
    }, "writes one grey byte per pixel, not YUYV");
}

y14_enhance_param enhanceParam()
{
    y14_enhance_param p {};
    // The values are matched to the fields by position, so this line depends on the order in which
    // the struct declares them. Fields of p that are not set here stay zero from the empty braces
    // above.
    p.agc_param = { 0.01f, 0.01f, 0.02f, 0.0f, 4, 0, 0.5f, { 0, 0, 16383 } };
    p.detail_gain0 = 1.0f;
    p.detail_gain1 = 2.0f;
    p.detail_gain2 = 1.5f;
    p.detail_thres0 = 2;
    p.detail_thres1 = 10;
    p.detail_thres2 = 40;
    p.detail_thres3 = 100;
    return p;
}

void registerFilters()
{
    add("noise_reduction", sidebyside::kOurs, [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 4000, 4030), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_16UC1);
        return timed([=] { y14_image_spatial_noise_reduction(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), dst->ptr<uint16_t>()); });
    });
    add("noise_reduction", "cv::bilateralFilter d5 32F", [](Size s) -> Job {
        // cv::bilateralFilter takes 8-bit or 32-bit float images but no 16-bit ones, hence the
        // float frame over the same range of values.
        auto src = frame(s, CV_32FC1, 4000, 4030), dst = std::make_shared<cv::Mat>();
        // With a colour sigma of 10, the frame's spread of 30 still matters: a neighbour 29 away
        // weighs exp(-29² / 200), about 0.015 of an equal one.
        return timed([=] { cv::bilateralFilter(*src, *dst, 5, 10.0, 2.0); });
    }, "another edge-preserving filter, on floats");
    add("noise_reduction", "cv::blur 5x5 16U", [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 4000, 4030), dst = std::make_shared<cv::Mat>();
        return timed([=] { cv::blur(*src, *dst, { 5, 5 }); });
    }, "a box blur: keeps no edges");

    add("enhance", sidebyside::kOurs, [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 3000, 9000), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_16UC1);
        const y14_enhance_param p = enhanceParam();
        // The closure holds its own copy of p, so the address passed stays valid after the
        // enclosing function has returned.
        return timed([=] { y14_image_enhance(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), &p, dst->ptr<uint16_t>()); });
    });
    add("enhance", "cv::GaussianBlur 3x3 16U", [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 3000, 9000), dst = std::make_shared<cv::Mat>();
        // Sigma 0 makes OpenCV derive it from the kernel size.
        return timed([=] { cv::GaussianBlur(*src, *dst, { 3, 3 }, 0); });
    }, "a blur alone: no histogram of 16,384 levels, no detail gain");
    add("enhance", "cv blur+equalizeHist 8U", [](Size s) -> Job {
        // cv::equalizeHist accepts only 8-bit single-channel images, so this peer starts from
        // 8-bit data.
        auto src = frame(s, CV_8UC1, 0, 256), blurred = std::make_shared<cv::Mat>(), dst = std::make_shared<cv::Mat>();
        return timed([=] {
            cv::GaussianBlur(*src, *blurred, { 3, 3 }, 0);
            cv::equalizeHist(*blurred, *dst);
        });
    }, "a histogram of 256 levels on 8-bit data, no detail gain");
}

// The decisions both ways: ours sets the flag, the peer counts and compares the same shares.
constexpr int kOverexposed = 12000;
constexpr float kOverexposedShare = 0.1f;
constexpr gain_switch_param kGainSwitch { 0.1f, 12000, 0.5f, 2000 };

void registerDetection()
{
    add("overexposure_detect", sidebyside::kOurs, [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 0, 16383);
        // Both closures share this byte: the first writes it, the second returns it as a
        // one-character string. It reads 0 until the call has run once.
        auto result = std::make_shared<uint8_t>(0);
        return { [=] {
                    overexposure_detect(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), kOverexposed,
                                        kOverexposedShare, result.get());
                    benchmark::DoNotOptimize(*result);
                },
                 [result] { return std::string(1, char(*result)); } };
    });
    add("overexposure_detect", "cv compare+countNonZero", [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 0, 16383), mask = std::make_shared<cv::Mat>();
        auto result = std::make_shared<uint8_t>(0);
        return { [=] {
                    // The mask is 255 where a pixel is at least 12000, so the level itself counts.
                    // The share must be exceeded: of 327,680 pixels, exactly 32,768 give 0 and one
                    // more gives 1. The uniform frame has about 27% such pixels, so the flag is
                    // set.
                    cv::compare(*src, kOverexposed, *mask, cv::CMP_GE);
                    *result = float(cv::countNonZero(*mask)) > float(src->total()) * kOverexposedShare ? 1 : 0;
                    benchmark::DoNotOptimize(*result);
                },
                 [result] { return std::string(1, char(*result)); } };
    });
    add("gain_switch_detect", sidebyside::kOurs, [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 0, 16383);
        auto result = std::make_shared<uint8_t>(0);
        return { [=] {
                    gain_switch_detect(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), &kGainSwitch,
                                       result.get());
                    benchmark::DoNotOptimize(*result);
                },
                 [result] { return std::string(1, char(*result)); } };
    });
    // Hot pixels first; a cold pixel is one that is not hot.
    add("gain_switch_detect", "cv compare+countNonZero", [](Size s) -> Job {
        auto src = frame(s, CV_16UC1, 0, 16383), hot = std::make_shared<cv::Mat>(), cold = std::make_shared<cv::Mat>();
        auto result = std::make_shared<uint8_t>(0);
        return { [=] {
                    const gain_switch_param& p = kGainSwitch;
                    cv::compare(*src, p.above_thres, *hot, cv::CMP_GE);
                    // The cold limit stays below the hot one, so no pixel counts twice: levels of
                    // 2000 and 12000 keep 2000, while a below_thres of 13000 would be cut to
                    // 11999.
                    cv::compare(*src, std::min(p.below_thres, p.above_thres - 1), *cold, cv::CMP_LE);
                    // The cold share is tested first, so a frame that passes both tests yields 2,
                    // not 1; one that passes neither yields 0.
                    const float pixels = float(src->total());
                    *result = float(cv::countNonZero(*cold)) > pixels * p.below_prop ? 2
                              : float(cv::countNonZero(*hot)) > pixels * p.above_prop ? 1
                                                                                       : 0;
                    benchmark::DoNotOptimize(*result);
                },
                 [result] { return std::string(1, char(*result)); } };
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the run, as OpenCV would otherwise spread its work over several threads and
    // the timings would not compare.
    cv::setNumThreads(1);
    registerGeometry();
    registerColouring();
    registerFilters();
    registerDetection();
    return sidebyside::run(argc, argv);
}
