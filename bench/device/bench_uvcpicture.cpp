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

// Each implementation is a piece of work with a step (one frame) and the turned pictures the step leaves:
// the colour picture, then the isotherm picture where there is one. The tables compare those bytes once.
std::string Bytes(const void* pData, size_t nBytes)
{
    return std::string(static_cast<const char*>(pData), nBytes);
}
std::string Bytes(const cv::Mat& m)
{
    return Bytes(m.data, m.total() * m.elemSize());
}

// ---- Ours ----

// The painter keeps the pictures it hands out until their holders let them go, as the view does with the
// previous frame: each step drops them before the next.
struct OursWork {
    OursWork(const uint8_t* pFrameIn, const ColorizeTable::Table* pTableIn, bool bIsothermIn)
        : pFrame(pFrameIn), pTable(pTableIn), bIsotherm(bIsothermIn)
    {
    }
    const uint8_t* pFrame;
    const ColorizeTable::Table* pTable;
    bool bIsotherm;
    UvcFramePainter painter;
    UvcFramePainter::Pictures pictures;

    void Step()
    {
        static const UvcFramePainter::IsothermBand band{LowerRaw(), UpperRaw()};
        pictures = {};
        pictures = painter.Paint(pFrame, kSensorWidth, kSensorHeight, pTable, bIsotherm ? &band : nullptr, 90);
    }
    std::string Output() const
    {
        const QImage& src = pictures.imageSrc;
        const std::string sColour = Bytes(src.constBits(), size_t(src.sizeInBytes()));
        if (!bIsotherm)
            return sColour;
        return sColour + Bytes(pictures.imageDest.constBits(), size_t(pictures.imageDest.sizeInBytes()));
    }
};

struct OursTable : OursWork {
    OursTable() : OursWork(Picture(), &ColorizeTable::Shared()[kPalette], false) {}
};
struct OursFormula : OursWork {
    OursFormula() : OursWork(ColouredPicture(), nullptr, false) {}
};
struct OursIsotherm : OursWork {
    OursIsotherm() : OursWork(Picture(), &ColorizeTable::Shared()[kPalette], true) {}
};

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

struct OpenCvTable {
    cv::Mat lut = OpenCvLut();
    cv::Mat grey, bgra, coloured, turned;
    void Step()
    {
        OpenCvColour(lut, grey, bgra, coloured);
        cv::rotate(coloured, turned, cv::ROTATE_90_CLOCKWISE);
    }
    std::string Output() const { return Bytes(turned); }
};

struct OpenCvFormula {
    cv::Mat bgra, turned;
    void Step()
    {
        const cv::Mat yuyv(kSensorHeight, kSensorWidth, CV_8UC2, const_cast<uint8_t*>(ColouredPicture()));
        cv::cvtColor(yuyv, bgra, cv::COLOR_YUV2BGRA_YUY2);
        cv::rotate(bgra, turned, cv::ROTATE_90_CLOCKWISE);
    }
    std::string Output() const { return Bytes(turned); }
};

struct OpenCvIsotherm {
    cv::Mat lut = OpenCvLut();
    const cv::Mat plane{kSensorHeight, kSensorWidth, CV_16UC1, const_cast<uint8_t*>(Plane())};
    // The grey of the isotherm rule as a channel mix (B, G, R weights over 32), alpha kept. The rule rounds down,
    // cv::transform to the nearest: less 15.5/32, every sum of 32nds lies within half a step of its whole part,
    // exact in single precision and never on a half.
    static constexpr float kDown = -15.5f / 32;
    const cv::Matx<float, 4, 5> mix{5 / 32.f, 16 / 32.f, 11 / 32.f, 0, kDown, 5 / 32.f, 16 / 32.f, 11 / 32.f, 0, kDown,
                                    5 / 32.f, 16 / 32.f, 11 / 32.f, 0, kDown, 0, 0, 0, 1, 0};
    cv::Mat grey, bgra, coloured, inBand, greyed, src, dest;
    void Step()
    {
        OpenCvColour(lut, grey, bgra, coloured);
        cv::inRange(plane, std::ceil(LowerRaw()), std::floor(UpperRaw()), inBand);
        cv::transform(coloured, greyed, mix);
        coloured.copyTo(greyed, inBand);
        cv::rotate(coloured, src, cv::ROTATE_90_CLOCKWISE);
        cv::rotate(greyed, dest, cv::ROTATE_90_CLOCKWISE);
    }
    std::string Output() const { return Bytes(src) + Bytes(dest); }
};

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

struct LibyuvTable {
    const std::vector<uint8_t> table = LibyuvColorTable();
    std::vector<uint8_t> grey = std::vector<uint8_t>(kSensorWidth * kSensorHeight);
    std::vector<uint8_t> argb = std::vector<uint8_t>(kSensorWidth * kSensorHeight * 4), turned = argb;
    void Step()
    {
        libyuv::YUY2ToY(Picture(), kSensorWidth * 2, grey.data(), kSensorWidth, kSensorWidth, kSensorHeight);
        libyuv::J400ToARGB(grey.data(), kSensorWidth, argb.data(), kSensorWidth * 4, kSensorWidth, kSensorHeight);
        libyuv::ARGBColorTable(argb.data(), kSensorWidth * 4, table.data(), 0, 0, kSensorWidth, kSensorHeight);
        libyuv::ARGBRotate(argb.data(), kSensorWidth * 4, turned.data(), kSensorHeight * 4, kSensorWidth,
                           kSensorHeight, libyuv::kRotate90);
    }
    std::string Output() const { return Bytes(turned.data(), turned.size()); }
};

struct LibyuvFormula {
    std::vector<uint8_t> argb = std::vector<uint8_t>(kSensorWidth * kSensorHeight * 4), turned = argb;
    void Step()
    {
        libyuv::YUY2ToARGB(ColouredPicture(), kSensorWidth * 2, argb.data(), kSensorWidth * 4, kSensorWidth,
                           kSensorHeight);
        libyuv::ARGBRotate(argb.data(), kSensorWidth * 4, turned.data(), kSensorHeight * 4, kSensorWidth,
                           kSensorHeight, libyuv::kRotate90);
    }
    std::string Output() const { return Bytes(turned.data(), turned.size()); }
};

template <typename Work>
void Run(benchmark::State& state)
{
    Work work;
    for (auto _ : state) {
        work.Step();
        benchmark::ClobberMemory();
    }
}

template <typename Work>
std::string OutputOf()
{
    Work work;
    work.Step();
    return work.Output();
}

// Registers ours and the peers of one operation and compares each peer's pictures with ours once.
template <typename Ours, typename... Peers>
void RegisterOperation(const std::string& sOperation, const std::array<const char*, sizeof...(Peers)>& names)
{
    Register(sOperation, sidebyside::kOurs, Run<Ours>);
    const std::string sOurs = OutputOf<Ours>(), sSize = std::to_string(kSensorWidth) + "x" + std::to_string(kSensorHeight);
    size_t n = 0;
    ((Register(sOperation, names[n], Run<Peers>),
      sidebyside::compare(sOperation, names[n], sSize, sOurs, OutputOf<Peers>()), ++n),
     ...);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterOperation<OursTable, OpenCvTable, LibyuvTable>("palette+turn",
                                                           {"OpenCV LUT+rotate", "libyuv ColorTable+Rotate"});
    RegisterOperation<OursFormula, OpenCvFormula, LibyuvFormula>(
        "formula+turn", {"OpenCV cvtColor+rotate", "libyuv YUY2ToARGB+Rotate"});
    for (const char* pszPeer : {"OpenCV cvtColor+rotate", "libyuv YUY2ToARGB+Rotate"})
        sidebyside::plain("formula+turn", pszPeer, "another YUV matrix (BT.601), so other colours");
    RegisterOperation<OursIsotherm, OpenCvIsotherm>("isotherm+turn", {"OpenCV LUT+inRange+rotate"});
    return sidebyside::run(argc, argv);
}
