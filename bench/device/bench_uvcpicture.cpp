// One UVC camera frame (256 x 192 YUYV picture and its temperature plane) made into the pictures of the
// frame contract, as the camera's worker makes them (UvcFramePainter): coloured by a palette table or by the
// YUV formula, the isotherm picture, the quarter turn. Beside the same work done with OpenCV (LUT, cvtColor,
// inRange, rotate) and libyuv.
#include "sidebyside.h"

#include "ColorizeTable.h"
#include "FrameContract.h"
#include "UvcFramePainter.h"

#include <SimScene.h>

#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/rotate_argb.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

using FrameContract::kSensorHeight;
using FrameContract::kSensorWidth;
constexpr int kPalette = 7;
constexpr float kLowerCelsius = 22.0f, kUpperCelsius = 33.0f;

// A frame of the simulated camera in the given camera colour.
std::vector<uint8_t> MakeFrame(int nCameraColour)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::RenderScene(120, sim::SceneState{}, kelvin.data());
    std::vector<uint8_t> raw(2 * FrameContract::kTempDataBytes);
    sim::EncodeYuyv(kelvin.data(), nCameraColour, raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + FrameContract::kTempDataBytes);
    return raw;
}

// The grey output that the tables colour.
const uint8_t* Picture()
{
    static const std::vector<uint8_t> frame = MakeFrame(sim::kCameraColourGrey);
    return frame.data();
}
const uint8_t* Plane() { return Picture() + FrameContract::kTempDataBytes; }
// A frame the camera coloured itself, which the formula converts.
const uint8_t* ColouredPicture()
{
    static const std::vector<uint8_t> frame = MakeFrame(5);
    return frame.data();
}

float LowerRaw() { return FrameContract::RulerLimitToRaw(kLowerCelsius, 0); }
float UpperRaw() { return FrameContract::RulerLimitToRaw(kUpperCelsius, 0); }

void Register(const std::string& sOperation, const std::string& sImplementation,
              const std::function<void(benchmark::State&)>& run)
{
    const std::string sName = sOperation + "/" + sImplementation + "/" + std::to_string(kSensorWidth) + "x"
                              + std::to_string(kSensorHeight);
    benchmark::RegisterBenchmark(sName.c_str(), [run](benchmark::State& state) {
        run(state);
        state.counters["Mpix/s"] = benchmark::Counter(double(kSensorWidth) * kSensorHeight / 1e6,
                                                      benchmark::Counter::kIsIterationInvariantRate);
    });
}

// ---- Ours ----

// The painter keeps the pictures it hands out until their holders let them go, as the view does with the
// previous frame: each iteration drops them before the next.
void OursPaint(benchmark::State& state, const uint8_t* pFrame, const ColorizeTable::Table* pTable, bool bIsotherm)
{
    UvcFramePainter painter;
    const UvcFramePainter::IsothermBand band{LowerRaw(), UpperRaw()};
    for (auto _ : state) {
        const UvcFramePainter::Pictures pictures =
            painter.Paint(pFrame, kSensorWidth, kSensorHeight, pTable, bIsotherm ? &band : nullptr, 90);
        benchmark::DoNotOptimize(pictures.imageSrc.constBits());
        benchmark::DoNotOptimize(pictures.imageDest.constBits());
    }
}

void OursTable(benchmark::State& state) { OursPaint(state, Picture(), &ColorizeTable::Shared()[kPalette], false); }
void OursFormula(benchmark::State& state) { OursPaint(state, ColouredPicture(), nullptr, false); }
void OursIsotherm(benchmark::State& state) { OursPaint(state, Picture(), &ColorizeTable::Shared()[kPalette], true); }

// ---- OpenCV ----

cv::Mat OpenCvLut()
{
    cv::Mat lut(1, 256, CV_8UC4);
    const ColorizeTable::Table& table = ColorizeTable::Shared()[kPalette];
    for (int i = 0; i < 256; ++i)
        lut.at<cv::Vec4b>(i) = cv::Vec4b(qBlue(table[i]), qGreen(table[i]), qRed(table[i]), 255);
    return lut;
}

void OpenCvColour(const cv::Mat& lut, cv::Mat& grey, cv::Mat& bgra, cv::Mat& coloured)
{
    const cv::Mat yuyv(kSensorHeight, kSensorWidth, CV_8UC2, const_cast<uint8_t*>(Picture()));
    cv::extractChannel(yuyv, grey, 0);
    cv::cvtColor(grey, bgra, cv::COLOR_GRAY2BGRA);
    cv::LUT(bgra, lut, coloured);
}

void OpenCvTable(benchmark::State& state)
{
    const cv::Mat lut = OpenCvLut();
    cv::Mat grey, bgra, coloured, turned;
    for (auto _ : state) {
        OpenCvColour(lut, grey, bgra, coloured);
        cv::rotate(coloured, turned, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
    }
}

void OpenCvFormula(benchmark::State& state)
{
    const cv::Mat yuyv(kSensorHeight, kSensorWidth, CV_8UC2, const_cast<uint8_t*>(ColouredPicture()));
    cv::Mat bgra, turned;
    for (auto _ : state) {
        cv::cvtColor(yuyv, bgra, cv::COLOR_YUV2BGRA_YUY2);
        cv::rotate(bgra, turned, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
    }
}

void OpenCvIsotherm(benchmark::State& state)
{
    const cv::Mat lut = OpenCvLut();
    const cv::Mat plane(kSensorHeight, kSensorWidth, CV_16UC1, const_cast<uint8_t*>(Plane()));
    // The grey of the isotherm rule as a channel mix (B, G, R weights over 32), alpha kept.
    const cv::Matx44f mix(5 / 32.f, 16 / 32.f, 11 / 32.f, 0, 5 / 32.f, 16 / 32.f, 11 / 32.f, 0, 5 / 32.f, 16 / 32.f,
                          11 / 32.f, 0, 0, 0, 0, 1);
    cv::Mat grey, bgra, coloured, inBand, greyed, isotherm, src, dest;
    for (auto _ : state) {
        OpenCvColour(lut, grey, bgra, coloured);
        cv::inRange(plane, std::ceil(LowerRaw()), std::floor(UpperRaw()), inBand);
        cv::transform(coloured, greyed, mix);
        coloured.copyTo(greyed, inBand);
        cv::rotate(coloured, src, cv::ROTATE_90_CLOCKWISE);
        cv::rotate(greyed, dest, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(dest.data);
    }
}

// ---- libyuv ----

std::vector<uint8_t> LibyuvColorTable()
{
    // ARGBColorTable maps each channel through its own column: B, G, R and A of entry i.
    std::vector<uint8_t> table(256 * 4);
    const ColorizeTable::Table& palette = ColorizeTable::Shared()[kPalette];
    for (int i = 0; i < 256; ++i) {
        table[4 * i] = static_cast<uint8_t>(qBlue(palette[i]));
        table[4 * i + 1] = static_cast<uint8_t>(qGreen(palette[i]));
        table[4 * i + 2] = static_cast<uint8_t>(qRed(palette[i]));
        table[4 * i + 3] = 255;
    }
    return table;
}

void LibyuvTable(benchmark::State& state)
{
    const std::vector<uint8_t> table = LibyuvColorTable();
    std::vector<uint8_t> grey(kSensorWidth * kSensorHeight), argb(kSensorWidth * kSensorHeight * 4),
        turned(argb.size());
    for (auto _ : state) {
        libyuv::YUY2ToY(Picture(), kSensorWidth * 2, grey.data(), kSensorWidth, kSensorWidth, kSensorHeight);
        libyuv::J400ToARGB(grey.data(), kSensorWidth, argb.data(), kSensorWidth * 4, kSensorWidth, kSensorHeight);
        libyuv::ARGBColorTable(argb.data(), kSensorWidth * 4, table.data(), 0, 0, kSensorWidth, kSensorHeight);
        libyuv::ARGBRotate(argb.data(), kSensorWidth * 4, turned.data(), kSensorHeight * 4, kSensorWidth,
                           kSensorHeight, libyuv::kRotate90);
        benchmark::DoNotOptimize(turned.data());
    }
}

void LibyuvFormula(benchmark::State& state)
{
    std::vector<uint8_t> argb(kSensorWidth * kSensorHeight * 4), turned(argb.size());
    for (auto _ : state) {
        libyuv::YUY2ToARGB(ColouredPicture(), kSensorWidth * 2, argb.data(), kSensorWidth * 4, kSensorWidth, kSensorHeight);
        libyuv::ARGBRotate(argb.data(), kSensorWidth * 4, turned.data(), kSensorHeight * 4, kSensorWidth,
                           kSensorHeight, libyuv::kRotate90);
        benchmark::DoNotOptimize(turned.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    Register("palette+turn", sidebyside::kOurs, OursTable);
    Register("palette+turn", "OpenCV LUT+rotate", OpenCvTable);
    Register("palette+turn", "libyuv ColorTable+Rotate", LibyuvTable);
    Register("formula+turn", sidebyside::kOurs, OursFormula);
    Register("formula+turn", "OpenCV cvtColor+rotate", OpenCvFormula);
    Register("formula+turn", "libyuv YUY2ToARGB+Rotate", LibyuvFormula);
    Register("isotherm+turn", sidebyside::kOurs, OursIsotherm);
    Register("isotherm+turn", "OpenCV LUT+inRange+rotate", OpenCvIsotherm);
    return sidebyside::run(argc, argv);
}
