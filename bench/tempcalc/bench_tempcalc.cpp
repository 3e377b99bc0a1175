// Shape statistics (maximum and minimum with their positions, average) and the whole-plane scan, beside the
// same statistics computed with OpenCV on the same plane: the plane converted to temperatures, then
// cv::minMaxLoc and cv::mean with a mask of the shape's pixels. Single-threaded. Both sides' maximum, minimum and
// average are compared once, to 0.01 degrees (the average is summed in another order). With the correction
// (VX310) OpenCV corrects every pixel where ours corrects each distinct raw value once: a plain timing.
#include "sidebyside.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <opencv2/core.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "AppSettings.h"
#include "CorrectTemp.h"
#include "SensorMapping.h"
#include "ShapePixelSets.h"
#include "ShapeTempCalculator.h"
#include "TempValueThread.h"

namespace {
constexpr int kCols = TempPlane::kLongSide, kRows = TempPlane::kShortSide;
// A landscape camera standing upright (frame code 1), not turned, shown at sensor size.
constexpr int kFrameRotate = 1;
const QSizeF kSceneSize(TempPlane::kShortSide, TempPlane::kLongSide);

struct Case {
    const char* pName;
    int nDeviceType;
    bool bCorrected;
};
// The dual-light model's plane needs no correction; the VX310's goes through the correction library.
const Case kCases[] = {{"plain", 7, false}, {"corrected", 3, true}};

// An ambient gradient with a warm moving object and a few degrees of noise, in the model's raw scale.
std::vector<uint8_t> MakePlane(int nDeviceType)
{
    std::vector<uint8_t> bytes(TempPlane::kBytes);
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0.0, 0.4);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const double dBlob = std::exp(-(std::pow(c - 150.0, 2) + std::pow(r - 80.0, 2)) / 600.0);
            const double dCelsius = 18.0 + 6.0 * r / kRows + 17.0 * dBlob + noise(random);
            const double dRaw = nDeviceType == 7 ? (dCelsius + 50.0) * 64.0 : (dCelsius + 273.15) * 64.0;
            const auto nRaw = static_cast<uint16_t>(std::lround(dRaw));
            bytes[2 * (r * kCols + c)] = static_cast<uint8_t>(nRaw & 0xFF);
            bytes[2 * (r * kCols + c) + 1] = static_cast<uint8_t>(nRaw >> 8);
        }
    }
    return bytes;
}

struct Shape {
    const char* pName;
    std::function<ShapeTempStats(ShapeTempCalculator&)> ours;
    std::function<void(const std::function<void(int, int)>&)> pixels; // sensor-grid pixels of the shape
};

QPolygonF TenVertexStar()
{
    QPolygonF star;
    for (int n = 0; n < 10; ++n) {
        const double dAngle = n * M_PI / 5, dRadius = n % 2 ? 40.0 : 95.0;
        star << QPointF(96 + dRadius * std::cos(dAngle), 128 + dRadius * std::sin(dAngle));
    }
    return star;
}

std::vector<Shape> Shapes()
{
    const QRectF frame(QPointF(0, 0), QPointF(kSceneSize.width() - 1, kSceneSize.height() - 1));
    const QPoint centre(96, 128);
    const int nRadius = 96;
    const QPolygonF star = TenVertexStar();
    const QPoint lineStart(0, 0), lineEnd(191, 255);
    using Visit = const std::function<void(int, int)>&;
    return {
        {"rectangle full frame", [=](ShapeTempCalculator& c) { return c.Rect(frame); },
         [=](Visit v) { ShapePixelSets::ForEachRectPoint(frame, v); }},
        {"largest circle", [=](ShapeTempCalculator& c) { return c.Ellipse(centre, nRadius); },
         [=](Visit v) { ShapePixelSets::ForEachEllipsePoint(centre, nRadius, v); }},
        {"polygon 10 vertices", [=](ShapeTempCalculator& c) { return c.Polygon(star); },
         [=](Visit v) { ShapePixelSets::ForEachPolygonPoint(star, v); }},
        {"diagonal line", [=](ShapeTempCalculator& c) { return c.Line(lineStart, lineEnd); },
         [=](Visit v) { ShapePixelSets::ForEachLinePoint(lineStart, lineEnd, v); }},
    };
}

// What a user of OpenCV would do: the plane to temperatures, pixel by pixel through the correction when the
// model needs it, then the masked statistics.
void ToTemperatures(const cv::Mat& raw, int nDeviceType, const CorrectTempSnapshot* pCorrect, cv::Mat& temps)
{
    if (!pCorrect) {
        raw.convertTo(temps, CV_32F, 0.015625, nDeviceType == 7 ? -50.0 : -273.15);
        return;
    }
    temps.create(raw.size(), CV_32F);
    for (int r = 0; r < raw.rows; ++r) {
        const uint16_t* pRaw = raw.ptr<uint16_t>(r);
        float* pTemp = temps.ptr<float>(r);
        for (int c = 0; c < raw.cols; ++c) {
            const auto fMeasured = static_cast<float>(pRaw[c] * 0.015625f - 273.15);
            float fCorrected = 0.0f;
            pCorrect->CorrectTempValue(fMeasured, &fCorrected);
            pTemp[c] = fCorrected;
        }
    }
}

struct Context {
    std::vector<uint8_t> plane;
    cv::Mat raw;
    CorrectTemp correct;
    std::optional<CorrectTempSnapshot> snapshot;
    SensorMapping mapping;
};

std::shared_ptr<Context> MakeContext(const Case& c)
{
    auto ctx = std::make_shared<Context>();
    ctx->plane = MakePlane(c.nDeviceType);
    ctx->raw = cv::Mat(kRows, kCols, CV_16U, ctx->plane.data());
    if (c.bCorrected) {
        if (!ctx->correct.GetTempCorrectTable(c.nDeviceType))
            std::fprintf(stderr, "correction tables not found below %s\n", CORVALE_APP_DIR);
        ctx->correct.SetEmissivity(0.92f);
        ctx->correct.SetDistance(2.0f);
        ctx->snapshot = ctx->correct.Snapshot();
    }
    ctx->mapping = SensorMapping(kSceneSize, c.nDeviceType, kFrameRotate, 0, 0, 1);
    return ctx;
}

constexpr const char* kPerPixelCorrection = "corrects every pixel; ours corrects each distinct raw value once";

// The statistics as compared: to 0.01 degrees.
std::string Rounded(double dMax, double dMin, double dAverage)
{
    char szText[96];
    std::snprintf(szText, sizeof szText, "%.2f %.2f %.2f", dMax, dMin, dAverage);
    return szText;
}

void Register(const std::string& sName, std::function<void()> call)
{
    benchmark::RegisterBenchmark(sName.c_str(), [call](benchmark::State& state) {
        for (auto _ : state) {
            call();
            benchmark::ClobberMemory();
        }
    });
}

void RegisterShapes(const Case& c)
{
    for (const Shape& shape : Shapes()) {
        const std::string sOp = std::string(shape.pName) + " " + c.pName;
        auto ctx = MakeContext(c);
        auto calculator = std::make_shared<ShapeTempCalculator>();
        // Ours: a fresh calculation per iteration, so nothing is remembered from the previous one.
        Register(sOp + "/ours/256x192", [ctx, calculator, c, shape] {
            const TempPixelRule rule(c.nDeviceType, ctx->snapshot ? &*ctx->snapshot : nullptr, 0);
            calculator->Begin(ctx->mapping, rule, ctx->plane.data());
            benchmark::DoNotOptimize(shape.ours(*calculator));
        });
        // OpenCV with the mask of the same pixels made beforehand.
        auto mask = std::make_shared<cv::Mat>(cv::Mat::zeros(kRows, kCols, CV_8U));
        shape.pixels([&](int x, int y) {
            const QPoint ptFrame = ctx->mapping.MapToFramePoint(QPoint(x, y));
            mask->at<uint8_t>(qBound(0, ptFrame.y(), kRows - 1), qBound(0, ptFrame.x(), kCols - 1)) = 255;
        });
        auto temps = std::make_shared<cv::Mat>();
        const auto openCv = [ctx, mask, temps, c] {
            ToTemperatures(ctx->raw, c.nDeviceType, ctx->snapshot ? &*ctx->snapshot : nullptr, *temps);
            double dMin = 0, dMax = 0;
            cv::Point minLoc, maxLoc;
            cv::minMaxLoc(*temps, &dMin, &dMax, &minLoc, &maxLoc, *mask);
            const double dAverage = cv::mean(*temps, *mask)[0];
            return Rounded(dMax, dMin, dAverage);
        };
        Register(sOp + "/OpenCV/256x192", [openCv] { benchmark::DoNotOptimize(openCv()); });
        if (c.bCorrected) {
            sidebyside::plain(sOp, "OpenCV", kPerPixelCorrection);
        } else {
            const TempPixelRule rule(c.nDeviceType, nullptr, 0);
            calculator->Begin(ctx->mapping, rule, ctx->plane.data());
            const ShapeTempStats stats = shape.ours(*calculator);
            sidebyside::compare(sOp, "OpenCV", "256x192", Rounded(stats.fMax, stats.fMin, stats.fAverage), openCv());
        }
    }
}

void RegisterWholePlane(const Case& c)
{
    const std::string sOp = std::string("whole plane ") + c.pName;
    auto ctx = MakeContext(c);
    Register(sOp + "/ours/256x192", [ctx, c] {
        float fMax = 0, fMin = 0;
        TempValueThread::ScanPlane(ctx->plane.data(), c.nDeviceType, ctx->snapshot ? &*ctx->snapshot : nullptr, 0,
                                   &fMax, &fMin);
        benchmark::DoNotOptimize(fMax);
        benchmark::DoNotOptimize(fMin);
    });
    auto temps = std::make_shared<cv::Mat>();
    const auto openCv = [ctx, temps, c] {
        ToTemperatures(ctx->raw, c.nDeviceType, ctx->snapshot ? &*ctx->snapshot : nullptr, *temps);
        double dMin = 0, dMax = 0;
        cv::minMaxLoc(*temps, &dMin, &dMax);
        return Rounded(dMax, dMin, 0.0);
    };
    Register(sOp + "/OpenCV/256x192", [openCv] { benchmark::DoNotOptimize(openCv()); });
    if (c.bCorrected) {
        sidebyside::plain(sOp, "OpenCV", kPerPixelCorrection);
        return;
    }
    float fMax = 0, fMin = 0;
    TempValueThread::ScanPlane(ctx->plane.data(), c.nDeviceType, nullptr, 0, &fMax, &fMin);
    sidebyside::compare(sOp, "OpenCV", "256x192", Rounded(fMax, fMin, 0.0), openCv());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    cv::setNumThreads(1);
    for (const Case& c : kCases) {
        RegisterShapes(c);
        RegisterWholePlane(c);
    }
    return sidebyside::run(argc, argv);
}
