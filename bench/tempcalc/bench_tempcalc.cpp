// Shape statistics (maximum and minimum with their positions, average, pixel count) and the whole-plane extremes,
// beside OpenCV doing the same work on the same raw 16-bit plane: the pixels of the same set, read where the
// view's mapping puts them, their extremes and mean taken on the raw values and turned into temperatures at the
// end (the dual-light model's rule is a straight line). Every kind of shape at three sizes:
// - rectangle: the region of interest, cv::minMaxLoc and cv::mean on it;
// - circle: the disc's mask drawn by cv::circle (the same pixels as ours) into the bounding region, inside the
//   timing, then the masked cv::minMaxLoc and cv::mean;
// - polygon: OpenCV draws polygons by another rule than the odd-even test at the pixel, so its mask is filled
//   from the same odd-even rows that ours walks, inside the timing, then the masked statistics;
// - line: the pixels walked by cv::LineIterator, where they are the same as ours (checked once);
// - whole plane: cv::minMaxIdx.
// Ours runs one whole calculation per iteration (a fresh start on the plane, then the shape), so nothing is
// remembered from the iteration before. Single-threaded. Both sides' outputs are compared once, to 0.005 degrees
// and the pixel count. With the correction (VX310) every pixel's temperature needs the correction, which OpenCV
// can only apply pixel by pixel where ours corrects each distinct raw value once: plain timings.
#include "sidebyside.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "AppSettings.h"
#include "CorrectTemp.h"
#include "SensorMapping.h"
#include "ShapePixelSets.h"
#include "ShapeTempCalculator.h"
#include "TempValueThread.h"

namespace {
constexpr int kCols = TempPlane::kLongSide, kRows = TempPlane::kShortSide;
// A landscape camera standing upright (frame code 1), not turned, shown at sensor size: sensor x runs down the
// plane's rows, sensor y backwards along its columns.
constexpr int kFrameRotate = 1;
const QSizeF kSceneSize(TempPlane::kShortSide, TempPlane::kLongSide);

struct Case {
    const char* pName;
    int nDeviceType;
    bool bCorrected;
};
// The dual-light model's plane needs no correction; the VX310's goes through the correction library.
const Case kCases[] = {{"plain", 7, false}, {"corrected", 3, true}};

// The dual-light model's rule: (C + 50) x 64.
double PlainCelsius(double dRaw) { return dRaw * 0.015625 - 50.0; }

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

struct Context {
    std::vector<uint8_t> plane;
    cv::Mat raw;
    CorrectTemp correct;
    std::optional<CorrectTempSnapshot> snapshot;
    SensorMapping mapping;
    cv::Mat mask = cv::Mat::zeros(kRows, kCols, CV_8U);

    const CorrectTempSnapshot* Snapshot() const { return snapshot ? &*snapshot : nullptr; }
    cv::Point Frame(QPoint ptSensor) const
    {
        const QPoint pt = mapping.MapToFramePoint(ptSensor);
        return {pt.x(), pt.y()};
    }
    // The plane's rectangle that holds the sensor rectangle with these two corners, both included.
    cv::Rect FrameRect(QPoint a, QPoint b) const
    {
        const cv::Point fa = Frame(a), fb = Frame(b);
        return {cv::Point(std::min(fa.x, fb.x), std::min(fa.y, fb.y)),
                cv::Point(std::max(fa.x, fb.x) + 1, std::max(fa.y, fb.y) + 1)};
    }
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

// What both sides report: maximum, minimum, average and the number of pixels.
struct Outcome {
    double dMax = 0, dMin = 0, dAverage = 0;
    int nCount = 0;
};

// The raw statistics of the dual-light model as temperatures.
Outcome PlainOutcome(double dMaxRaw, double dMinRaw, double dMeanRaw, int nCount)
{
    return {PlainCelsius(dMaxRaw), PlainCelsius(dMinRaw), PlainCelsius(dMeanRaw), nCount};
}

// The masked statistics of a region of the raw plane.
Outcome MaskedOutcome(const cv::Mat& region, const cv::Mat& mask, int nCount)
{
    double dMin = 0, dMax = 0;
    cv::Point minLoc, maxLoc;
    cv::minMaxLoc(region, &dMin, &dMax, &minLoc, &maxLoc, mask);
    return PlainOutcome(dMax, dMin, cv::mean(region, mask)[0], nCount);
}

void Compare(const std::string& sOp, const std::string& sPeer, const std::string& sSize, const Outcome& ours,
             const Outcome& theirs)
{
    const auto text = [](const Outcome& o) {
        char szText[96];
        std::snprintf(szText, sizeof szText, "%.3f %.3f %.3f %d", o.dMax, o.dMin, o.dAverage, o.nCount);
        return std::string(szText);
    };
    const bool bEqual = std::abs(ours.dMax - theirs.dMax) <= 0.005 && std::abs(ours.dMin - theirs.dMin) <= 0.005
                        && std::abs(ours.dAverage - theirs.dAverage) <= 0.005 && ours.nCount == theirs.nCount;
    // Equal outputs compare as the same text; others as their own, so that the difference is named.
    if (!bEqual)
        std::fprintf(stderr, "%s/%s/%s: ours %s, peer %s\n", sOp.c_str(), sPeer.c_str(), sSize.c_str(),
                     text(ours).c_str(), text(theirs).c_str());
    sidebyside::compare(sOp, sPeer, sSize, text(ours), bEqual ? text(ours) : text(theirs));
}

// One shape of one kind and size: ours, the OpenCV peer on the plain plane, the corners of its bounding box in
// the sensor grid, and whether the peer reads the same pixels as ours (a reason when it does not).
struct Shape {
    std::string sKind;
    std::string sSize;
    std::function<ShapeTempStats(ShapeTempCalculator&)> ours;
    std::function<Outcome(Context&)> peer;
    QPoint boundsFirst, boundsLast;
    std::function<std::string(const Context&)> otherPixels = [](const Context&) { return std::string(); };
};

QPolygonF Star(QPoint centre, double dRadius)
{
    QPolygonF star;
    for (int n = 0; n < 10; ++n) {
        const double dAngle = n * M_PI / 5, dR = n % 2 ? 0.42 * dRadius : dRadius;
        // The worker hands the pixel sets whole sensor points.
        star << QPointF(std::lround(centre.x() + dR * std::cos(dAngle)), std::lround(centre.y() + dR * std::sin(dAngle)));
    }
    return star;
}

std::string SizeOf(int nWidth, int nHeight) { return std::to_string(nWidth) + "x" + std::to_string(nHeight); }

Shape Rectangle(QPoint topLeft, QPoint bottomRight)
{
    const QRectF rect{QPointF(topLeft), QPointF(bottomRight)};
    return {"rectangle", SizeOf(bottomRight.x() - topLeft.x() + 1, bottomRight.y() - topLeft.y() + 1),
            [rect](ShapeTempCalculator& c) { return c.Rect(rect); },
            [topLeft, bottomRight](Context& ctx) {
                const cv::Mat region = ctx.raw(ctx.FrameRect(topLeft, bottomRight));
                double dMin = 0, dMax = 0;
                cv::Point minLoc, maxLoc;
                cv::minMaxLoc(region, &dMin, &dMax, &minLoc, &maxLoc);
                return PlainOutcome(dMax, dMin, cv::mean(region)[0], static_cast<int>(region.total()));
            },
            topLeft, bottomRight};
}

Shape Circle(QPoint centre, int nRadius)
{
    return {"circle", SizeOf(2 * nRadius + 1, 2 * nRadius + 1),
            [centre, nRadius](ShapeTempCalculator& c) { return c.Ellipse(centre, nRadius); },
            [centre, nRadius](Context& ctx) {
                const QPoint corner(nRadius, nRadius);
                const cv::Rect bounds = ctx.FrameRect(centre - corner, centre + corner);
                cv::Mat mask = ctx.mask(bounds);
                mask.setTo(0);
                cv::circle(mask, ctx.Frame(centre) - bounds.tl(), nRadius, 255, cv::FILLED, cv::LINE_8);
                // Every pixel of a disc inside the plane: the count is known without counting.
                int nCount = 0;
                ShapePixelSets::ForEachEllipseRun(centre, nRadius,
                                                  [&nCount](int, int nFirst, int nLast) { nCount += nLast - nFirst + 1; });
                return MaskedOutcome(ctx.raw(bounds), mask, nCount);
            },
            centre - QPoint(nRadius, nRadius), centre + QPoint(nRadius, nRadius)};
}

Shape Polygon(QPoint centre, double dRadius)
{
    const QPolygonF star = Star(centre, dRadius);
    const QRect box = star.boundingRect().toRect();
    return {"polygon", SizeOf(box.width() + 1, box.height() + 1),
            [star](ShapeTempCalculator& c) { return c.Polygon(star); },
            [star](Context& ctx) {
                const ShapePixelSets::PolygonRows rows(star);
                const cv::Rect bounds = ctx.FrameRect(rows.Extent().topLeft(), rows.Extent().bottomRight());
                cv::Mat mask = ctx.mask(bounds);
                mask.setTo(0);
                int nCount = 0;
                // A run along a sensor row is a straight run of the plane: its two ends give its bytes.
                rows.ForEachRowRun([&](int y, int nFirst, int nLast) {
                    const cv::Point first = ctx.Frame(QPoint(nFirst, y)) - bounds.tl();
                    const cv::Point last = ctx.Frame(QPoint(nLast, y)) - bounds.tl();
                    const int nLength = nLast - nFirst + 1;
                    const int nStepX = (last.x > first.x) - (last.x < first.x);
                    const int nStepY = (last.y > first.y) - (last.y < first.y);
                    uint8_t* pMask = mask.ptr<uint8_t>(first.y, first.x);
                    const ptrdiff_t nStep = nStepY * static_cast<ptrdiff_t>(mask.step) + nStepX;
                    for (int k = 0; k < nLength; ++k)
                        pMask[k * nStep] = 255;
                    nCount += nLength;
                });
                return MaskedOutcome(ctx.raw(bounds), mask, nCount);
            },
            box.topLeft(), box.bottomRight()};
}

bool SameLinePixels(const Context& ctx, QPoint start, QPoint end);

Shape Line(QPoint start, QPoint end)
{
    return {"line", SizeOf(std::abs(end.x() - start.x()) + 1, std::abs(end.y() - start.y()) + 1),
            [start, end](ShapeTempCalculator& c) { return c.Line(start, end); },
            [start, end](Context& ctx) {
                cv::LineIterator it(ctx.raw, ctx.Frame(start), ctx.Frame(end), 8);
                int nMax = -1, nMin = 1 << 16;
                int64_t nSum = 0;
                for (int i = 0; i < it.count; ++i, ++it) {
                    const int nRaw = *reinterpret_cast<const uint16_t*>(*it);
                    nMax = std::max(nMax, nRaw);
                    nMin = std::min(nMin, nRaw);
                    nSum += nRaw;
                }
                return PlainOutcome(nMax, nMin, double(nSum) / it.count, it.count);
            },
            QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
            QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())),
            [start, end](const Context& ctx) {
                return SameLinePixels(ctx, start, end) ? std::string()
                                                       : std::string("cv::LineIterator settles exact halves the "
                                                                     "other way: other pixels");
            }};
}

// The plane pixels of a line, ours and cv::LineIterator's: Bresenham lines may settle exact halves either way.
bool SameLinePixels(const Context& ctx, QPoint start, QPoint end)
{
    std::set<std::pair<int, int>> ours, theirs;
    ShapePixelSets::ForEachLinePoint(start, end, [&](int x, int y) {
        const cv::Point pt = ctx.Frame(QPoint(x, y));
        ours.insert({pt.x, pt.y});
    });
    cv::LineIterator it(ctx.raw, ctx.Frame(start), ctx.Frame(end), 8);
    for (int i = 0; i < it.count; ++i, ++it)
        theirs.insert({it.pos().x, it.pos().y});
    return ours == theirs;
}

// The sensor grid is 192 x 256.
std::vector<Shape> Shapes()
{
    const QPoint centre(96, 128);
    return {
        Rectangle({40, 60}, {55, 75}),
        Rectangle({20, 30}, {83, 93}),
        Rectangle({0, 0}, {191, 255}),
        Circle(centre, 8),
        Circle(centre, 32),
        Circle(centre, 95),
        Polygon(centre, 8),
        Polygon(centre, 32),
        Polygon(centre, 95),
        Line({10, 20}, {25, 31}),
        Line({30, 40}, {93, 90}),
        Line({0, 0}, {191, 255}),
    };
}

// With the correction: every pixel of a region corrected.
void CorrectEveryPixel(const Context& ctx, const cv::Mat& region, cv::Mat& temps)
{
    temps.create(region.size(), CV_32F);
    for (int r = 0; r < region.rows; ++r) {
        const uint16_t* pRaw = region.ptr<uint16_t>(r);
        float* pTemp = temps.ptr<float>(r);
        for (int c = 0; c < region.cols; ++c) {
            const auto fMeasured = static_cast<float>(pRaw[c] * 0.015625f - 273.15);
            float fCorrected = 0.0f;
            ctx.snapshot->CorrectTempValue(fMeasured, &fCorrected);
            pTemp[c] = fCorrected;
        }
    }
}

constexpr const char* kPerPixelCorrection = "corrects every pixel; ours corrects each distinct raw value once";

template <typename Call>
void Register(const std::string& sName, Call call)
{
    benchmark::RegisterBenchmark(sName.c_str(), [call](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(call());
            benchmark::ClobberMemory();
        }
    });
}

void RegisterShapes(const Case& c)
{
    for (const Shape& shape : Shapes()) {
        const std::string sOp = shape.sKind + " " + c.pName;
        auto ctx = MakeContext(c);
        auto calculator = std::make_shared<ShapeTempCalculator>();
        const auto ours = [ctx, calculator, c, shape] {
            const TempPixelRule rule(c.nDeviceType, ctx->Snapshot(), 0);
            calculator->Begin(ctx->mapping, rule, ctx->plane.data());
            return shape.ours(*calculator);
        };
        Register(sOp + "/ours/" + shape.sSize, ours);
        if (c.bCorrected) {
            auto temps = std::make_shared<cv::Mat>();
            Register(sOp + "/OpenCV/" + shape.sSize, [ctx, temps, shape] {
                CorrectEveryPixel(*ctx, ctx->raw(ctx->FrameRect(shape.boundsFirst, shape.boundsLast)), *temps);
                double dMin = 0, dMax = 0;
                cv::minMaxLoc(*temps, &dMin, &dMax);
                return dMax + cv::mean(*temps)[0];
            });
            sidebyside::plain(sOp, "OpenCV", std::string(kPerPixelCorrection) + " (the shape's bounds corrected)");
            continue;
        }
        Register(sOp + "/OpenCV/" + shape.sSize, [ctx, shape] { return shape.peer(*ctx).dMax; });
        const std::string sOtherPixels = shape.otherPixels(*ctx);
        if (!sOtherPixels.empty()) {
            sidebyside::plain(sOp, "OpenCV", sOtherPixels, shape.sSize);
            continue;
        }
        const ShapeTempStats stats = ours();
        Compare(sOp, "OpenCV", shape.sSize, {stats.fMax, stats.fMin, stats.fAverage, stats.nCount}, shape.peer(*ctx));
    }
}

void RegisterWholePlane(const Case& c)
{
    const std::string sOp = std::string("whole plane ") + c.pName, sSize = SizeOf(kCols, kRows);
    auto ctx = MakeContext(c);
    const auto ours = [ctx, c] {
        float fMax = 0, fMin = 0;
        TempValueThread::ScanPlane(ctx->plane.data(), c.nDeviceType, ctx->Snapshot(), 0, &fMax, &fMin);
        return std::make_pair(fMax, fMin);
    };
    Register(sOp + "/ours/" + sSize, ours);
    if (c.bCorrected) {
        auto temps = std::make_shared<cv::Mat>();
        Register(sOp + "/OpenCV/" + sSize, [ctx, temps] {
            CorrectEveryPixel(*ctx, ctx->raw, *temps);
            double dMin = 0, dMax = 0;
            cv::minMaxIdx(*temps, &dMin, &dMax);
            return dMax - dMin;
        });
        sidebyside::plain(sOp, "OpenCV", kPerPixelCorrection);
        return;
    }
    // The extremes alone: no average on either side.
    const auto peer = [ctx] {
        double dMin = 0, dMax = 0;
        cv::minMaxIdx(ctx->raw, &dMin, &dMax);
        Outcome outcome = PlainOutcome(dMax, dMin, 0.0, kCols * kRows);
        outcome.dAverage = 0.0;
        return outcome;
    };
    Register(sOp + "/OpenCV/" + sSize, [peer] { return peer().dMax; });
    const auto [fMax, fMin] = ours();
    Compare(sOp, "OpenCV", sSize, {fMax, fMin, 0.0, kCols * kRows}, peer());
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
