// libimgtune beside OpenCV: rotations and flips, LUT colouring, blur filters. Single-threaded.
#include "sidebyside.h"

#include "imgtune.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

using sidebyside::add;
using sidebyside::Size;
using Call = std::function<void()>;

namespace {

std::shared_ptr<cv::Mat> frame(Size s, int type, double lo, double hi)
{
    auto m = std::make_shared<cv::Mat>(s.h, s.w, type);
    cv::randu(*m, lo, hi);
    return m;
}

using Geometry = int (*)(const void*, uint32_t, int, void*);

// format 0: 16-bit grey; 3: packed colour.
void addGeometry(const std::string& op, Geometry fn, int format, const std::function<void(const cv::Mat&, cv::Mat&)>& peer,
                 const std::string& peerName)
{
    const int type = format == 0 ? CV_16UC1 : CV_8UC3;
    const std::string name = op + (format == 0 ? " y16" : " rgb");
    add(name, sidebyside::kOurs, [=](Size s) -> Call {
        auto src = frame(s, type, 0, 16383), dst = std::make_shared<cv::Mat>(src->size(), type);
        return [=] { fn(src->data, IMGTUNE_RESOLUTION(s.w, s.h), format, dst->data); };
    });
    add(name, peerName, [=](Size s) -> Call {
        auto src = frame(s, type, 0, 16383), dst = std::make_shared<cv::Mat>();
        peer(*src, *dst);
        return [=] { peer(*src, *dst); };
    });
}

void registerGeometry()
{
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
    add("pseudocolor", sidebyside::kOurs, [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 0, 16383), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_8UC2);
        return [=] { y14_map_to_yuyv_pseudocolor(src->ptr<uint16_t>(), uint32_t(s.w * s.h), 9, dst->data); };
    });
    // The nearest OpenCV operation: an 8-bit index image through a 3-channel LUT.
    add("pseudocolor", "cv::LUT 8-bit to 3 channels", [](Size s) -> Call {
        auto src = frame(s, CV_8UC3, 0, 256), lut = frame({ 256, 1 }, CV_8UC3, 0, 256), dst = std::make_shared<cv::Mat>();
        cv::LUT(*src, *lut, *dst);
        return [=] { cv::LUT(*src, *lut, *dst); };
    });
    add("pseudocolor", "cv shift+LUT", [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 0, 16383), idx = std::make_shared<cv::Mat>(), lut = frame({ 256, 1 }, CV_8UC1, 0, 256),
             dst = std::make_shared<cv::Mat>();
        return [=] {
            src->convertTo(*idx, CV_8U, 1.0 / 64);
            cv::LUT(*idx, *lut, *dst);
        };
    });
}

y14_enhance_param enhanceParam()
{
    y14_enhance_param p {};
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
    add("noise_reduction", sidebyside::kOurs, [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 4000, 4030), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_16UC1);
        return [=] { y14_image_spatial_noise_reduction(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), dst->ptr<uint16_t>()); };
    });
    add("noise_reduction", "cv::bilateralFilter d5 32F", [](Size s) -> Call {
        auto src = frame(s, CV_32FC1, 4000, 4030), dst = std::make_shared<cv::Mat>();
        return [=] { cv::bilateralFilter(*src, *dst, 5, 10.0, 2.0); };
    });
    add("noise_reduction", "cv::blur 5x5 16U", [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 4000, 4030), dst = std::make_shared<cv::Mat>();
        return [=] { cv::blur(*src, *dst, { 5, 5 }); };
    });

    add("enhance", sidebyside::kOurs, [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 3000, 9000), dst = std::make_shared<cv::Mat>(s.h, s.w, CV_16UC1);
        const y14_enhance_param p = enhanceParam();
        return [=] { y14_image_enhance(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), &p, dst->ptr<uint16_t>()); };
    });
    add("enhance", "cv::GaussianBlur 3x3 16U", [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 3000, 9000), dst = std::make_shared<cv::Mat>();
        return [=] { cv::GaussianBlur(*src, *dst, { 3, 3 }, 0); };
    });
    add("enhance", "cv blur+equalizeHist 8U", [](Size s) -> Call {
        auto src = frame(s, CV_8UC1, 0, 256), blurred = std::make_shared<cv::Mat>(), dst = std::make_shared<cv::Mat>();
        return [=] {
            cv::GaussianBlur(*src, *blurred, { 3, 3 }, 0);
            cv::equalizeHist(*blurred, *dst);
        };
    });
}

void registerDetection()
{
    add("overexposure_detect", sidebyside::kOurs, [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 0, 16383);
        return [=] {
            uint8_t result = 0;
            overexposure_detect(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), 12000, 0.1f, &result);
            benchmark::DoNotOptimize(result);
        };
    });
    add("overexposure_detect", "cv compare+countNonZero", [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 0, 16383), mask = std::make_shared<cv::Mat>();
        return [=] {
            cv::compare(*src, 12000, *mask, cv::CMP_GE);
            benchmark::DoNotOptimize(cv::countNonZero(*mask));
        };
    });
    add("gain_switch_detect", sidebyside::kOurs, [](Size s) -> Call {
        auto src = frame(s, CV_16UC1, 0, 16383);
        const gain_switch_param p { 0.1f, 12000, 0.5f, 2000 };
        return [=] {
            uint8_t result = 0;
            gain_switch_detect(src->ptr<uint16_t>(), IMGTUNE_RESOLUTION(s.w, s.h), &p, &result);
            benchmark::DoNotOptimize(result);
        };
    });
}

} // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(1);
    registerGeometry();
    registerColouring();
    registerFilters();
    registerDetection();
    return sidebyside::run(argc, argv);
}
