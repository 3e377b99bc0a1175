/*
 * Tests the engine's public calls from the state before any set-up to frames fused while another
 * thread changes settings. Most tests follow one pattern: Init() with a fixture calibration,
 * record a frame or range, make a call, and compare the new output with the record. Expected
 * distances come from FB(), which repeats the rectification outside the engine, and expected
 * remaps from OpenCV. Because the engine keeps its state between tests, each one after the first
 * sets it up anew before relying on it.
 */
#include "tst_engine.h"

#include <QtTest>

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "FusionDistanceTable.h"
#include "FusionEngine.h"
#include "FusionFixtures.h"
#include "FusionStress.h"
#include "Fusion.h"
#include "Map.h"
#include "MeanFusion.h"
#include "StereoRectification.h"

using namespace dual_align_fusion;
using namespace fusion_fixtures;

// Lets Baseline travel through QTest::addColumn and QFETCH; the macro has to stand outside any
// namespace and take the full name.
Q_DECLARE_METATYPE(fusion_fixtures::Baseline)

namespace {
// One set of source pictures, with the number of output pixels that a fused buffer for the same
// sizes needs. The sizes must be those of the current set-up, because fusion_process is given no
// dimensions.
struct Frame {
    explicit Frame(const Sizes& sizes)
        : visible(VisiblePicture(sizes)), thermal(ThermalPicture(sizes)), temperature(TemperaturePlane(sizes)),
          pixels(size_t(sizes.outRows) * sizes.outCols)
    {
    }

    std::vector<uint32_t> Fuse()
    {
        // Starts from zeros, so words that fusion_process leaves alone are equal in any two
        // results and a comparison shows just what was written.
        std::vector<uint32_t> fused(pixels, 0);
        fusion_process(visible.data(), nullptr, thermal.data(), nullptr, temperature.data(), nullptr, fused.data());
        return fused;
    }

    std::vector<uint8_t> visible, thermal;
    std::vector<uint16_t> temperature;
    size_t pixels;
};

// The set-up's fB: the crop, and so the rectified focal length, depends on the minimum distance.
double FB(const Sizes& sizes, Baseline eBaseline = Baseline::PositiveX, float minDistance = kMinDistance)
{
    const std::array<double, 24> values = Calibration(eBaseline);
    // Takes kMaxDistance even for set-ups that end at 3 m, since fB follows from the minimum
    // distance. The result is dereferenced at once, so callers pass only arguments that rectify
    // accepts.
    return rectify(FusionCalibration(values.data()), sizes.vlRows, sizes.vlCols, sizes.irRows, sizes.irCols,
                   sizes.outRows, sizes.outCols, minDistance, kMaxDistance, kTableCapacity)
        ->disparity.fB;
}

// Undistorted normalized coordinates of a source pixel.
cv::Vec2d Ray(double u, double v, double f, double k, double cx, double cy)
{
    return Undistort(k, (u - cx) / f, (v - cy) / f);
}

// Where the level between dark and bright is crossed along a line of samples, searching the middle half.
double Crossing(const std::vector<double>& samples)
{
    // Midway between the dark 30 and the bright 220 of the edge pictures, so the crossing falls on
    // the edge itself.
    const double dLevel = 125;
    const size_t nFirst = samples.size() / 4, nLast = samples.size() * 3 / 4;
    // Takes the first fall from bright to dark and interpolates linearly: 150 followed by 100
    // gives n + 25 / 50, half a sample past n. The condition puts the two samples on different
    // sides of the level, so the divisor is positive. Ending at three quarters keeps n + 1 inside
    // the line.
    for (size_t n = nFirst; n < nLast; ++n)
        if (samples[n] >= dLevel && samples[n + 1] < dLevel)
            return n + (samples[n] - dLevel) / (samples[n] - samples[n + 1]);
    // No crossing found; the caller demands a position above 0, so this fails its check.
    return -1;
}
} // namespace

// Holds only while nothing in the process has set the engine up, so it must run before the other
// tests.
void TestFusionEngine::callsBeforeSetUpDoNothing()
{
    QCOMPARE(fusion_get_min_disparity(), 0);
    QCOMPARE(fusion_get_max_disparity(), 0);
    QCOMPARE(fusion_set_disparity(10), 0.0);
    fusion_set_mode(kIROnly);
    fusion_set_palette("XK0300");
    fusion_set_lpy_gain(10);
    fusion_set_mean_weight(10);
    Frame frame(kTiny);
    // A pattern the engine would hardly write by itself; with a buffer of zeros, a frame of zero
    // words would go unnoticed.
    std::vector<uint32_t> fused(frame.pixels, 0x12345678);
    fusion_process(frame.visible.data(), nullptr, frame.thermal.data(), nullptr, frame.temperature.data(), nullptr,
                   fused.data());
    QVERIFY(std::all_of(fused.begin(), fused.end(), [](uint32_t w) { return w == 0x12345678; }));
    float copy[kTableCapacity];
    QCOMPARE(fusion_copy_distance_table(FusionDistanceTable::Data(), copy, kTableCapacity), 0);
    QCOMPARE(FusionDistanceTable::Read().Count(), 0);
}

void TestFusionEngine::setUpReportsRangeAndTable()
{
    float table[kTableCapacity];
    std::fill(std::begin(table), std::end(table), -1.0f);
    const int nCount = Init(kSmall, Calibration(), table);
    const int nMin = fusion_get_min_disparity(), nMax = fusion_get_max_disparity();
    QVERIFY(nMin >= 1 && nMax > nMin);
    // Both ends count. If fB were 12, the range would run from 12 / 4 = 3 to 12 / 0.2 = 60, which
    // makes 58 entries.
    QCOMPARE(nCount, nMax - nMin + 1);
    const double fB = FB(kSmall);
    QCOMPARE(nMin, int(std::round(fB / kMaxDistance)));
    QCOMPARE(nMax, int(std::round(fB / kMinDistance)));
    // Entry 0 is the maximum distance itself, not fB / nMin, which the rounding of nMin would move
    // slightly. From entry 1 on, index i stands for disparity nMin + i.
    QCOMPARE(table[0], kMaxDistance);
    for (int i = 1; i < nCount; ++i)
        QCOMPARE(table[i], float(fB / (nMin + i)));
    // Reading this entry needs a count below the capacity; the test of wide ranges, which can fill
    // the table, adds a spare entry for it.
    QCOMPARE(table[nCount], -1.0f); // entries from the count on are left alone

    // A second set-up reports its own range.
    const int nSecond = Init(kSmall, Calibration(), table, 0.5f, 3.0f);
    // The minimum distance has changed, so fB must be worked out again; the first value would give
    // a wrong range.
    const double fB2 = FB(kSmall, Baseline::PositiveX, 0.5f);
    QCOMPARE(fusion_get_max_disparity(), int(std::round(fB2 / 0.5)));
    QCOMPARE(fusion_get_min_disparity(), int(std::round(fB2 / 3.0)));
    QCOMPARE(nSecond, fusion_get_max_disparity() - fusion_get_min_disparity() + 1);
    QCOMPARE(table[0], 3.0f);
}

void TestFusionEngine::refusedSetUpChangesNothing_data()
{
    QTest::addColumn<QString>("sWhat");
    const char* const kCases[] = {
        "not a number in the calibration", "zero focal length", "zero baseline", "stretched rotation",
        "mirror instead of rotation", "half turn", "shift tables beyond the budget", "no crop left",
        "zero minimum distance", "negative minimum distance", "maximum equal to minimum",
        "maximum below minimum", "infinite maximum", "zero output width", "negative thermal height",
        "zero capacity", "null table", "null calibration", "null affine", "affine not finite"};
    // The test finds its case by this exact text. A name without a branch there would leave the
    // arguments valid, and the set-up would succeed instead of returning -1.
    for (const char* pCase : kCases)
        QTest::newRow(pCase) << pCase;
}

// Sets the engine up properly, records its range and a frame, then repeats the set-up with one
// thing spoiled. The call must return -1, and the range, the frame and the caller's table must be
// as they were.
void TestFusionEngine::refusedSetUpChangesNothing()
{
    QFETCH(QString, sWhat);
    float table[kTableCapacity];
    Init(kSmall, Calibration(), table);
    const int nMin = fusion_get_min_disparity(), nMax = fusion_get_max_disparity();
    Frame frame(kSmall);
    // A set-up starts with another strategy, so a refused one that had reset the strategy would
    // show in the frame compared at the end.
    fusion_set_mode(kMeanFusion);
    const std::vector<uint32_t> before = frame.Fuse();

    std::array<double, 24> calibration = Calibration();
    Sizes sizes = kSmall;
    float affine[6];
    std::copy(std::begin(kIdentityAffine), std::end(kIdentityAffine), affine);
    float minDistance = kMinDistance, maxDistance = kMaxDistance;
    int nCapacity = kTableCapacity;
    // Separate from the table of the good set-up, so that even a single entry written by the
    // refused call is visible.
    float sentinel[kTableCapacity];
    std::fill(std::begin(sentinel), std::end(sentinel), -7.0f);
    float* pTable = sentinel;
    // Points into the local array, so the branches below can change entries after this line and
    // the call still sees them; only the null cases replace the pointers.
    const double* pCalibration = calibration.data();
    const float* pAffine = affine;
    // The three rotation cases fail in different ways. Scaling by 1.01 leaves rows that are no
    // longer of unit length. Negating the first row keeps them orthonormal but turns the
    // determinant to -1. The half turn, diag(1, -1, -1), is a proper rotation with determinant 1,
    // so a check for orthonormal rows and determinant alone would accept it.
    if (sWhat == "not a number in the calibration")
        calibration[10] = std::nan("");
    else if (sWhat == "zero focal length")
        calibration[12] = 0;
    else if (sWhat == "zero baseline")
        calibration[9] = calibration[10] = calibration[11] = 0;
    else if (sWhat == "stretched rotation")
        for (int n = 0; n < 9; ++n)
            calibration[n] *= 1.01;
    else if (sWhat == "mirror instead of rotation")
        for (int n = 0; n < 3; ++n)
            calibration[n] = -calibration[n];
    else if (sWhat == "half turn")
        std::copy_n(std::begin({1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, -1.0}), 9, calibration.begin());
    else if (sWhat == "shift tables beyond the budget")
        sizes = kCamera, minDistance = 0.02f; // a largest disparity of about 6200: refused before any table is made
    else if (sWhat == "no crop left")
        minDistance = 0.01f;
    else if (sWhat == "zero minimum distance")
        minDistance = 0;
    else if (sWhat == "negative minimum distance")
        minDistance = -0.2f;
    else if (sWhat == "maximum equal to minimum")
        maxDistance = minDistance;
    else if (sWhat == "maximum below minimum")
        maxDistance = 0.1f;
    else if (sWhat == "infinite maximum")
        maxDistance = HUGE_VALF;
    else if (sWhat == "zero output width")
        sizes.outCols = 0;
    else if (sWhat == "negative thermal height")
        sizes.irRows = -48;
    else if (sWhat == "zero capacity")
        nCapacity = 0;
    else if (sWhat == "null table")
        pTable = nullptr;
    else if (sWhat == "null calibration")
        pCalibration = nullptr;
    else if (sWhat == "null affine")
        pAffine = nullptr;
    else if (sWhat == "affine not finite")
        affine[2] = HUGE_VALF;

    QCOMPARE(fusion_init(sizes.vlRows, sizes.vlCols, sizes.irRows, sizes.irCols, sizes.outRows, sizes.outCols,
                         pCalibration, pAffine, minDistance, maxDistance, pTable, nCapacity),
             -1);
    QVERIFY(std::all_of(std::begin(sentinel), std::end(sentinel), [](float f) { return f == -7.0f; }));
    QCOMPARE(fusion_get_min_disparity(), nMin);
    QCOMPARE(fusion_get_max_disparity(), nMax);
    QCOMPARE(frame.Fuse(), before);
}

void TestFusionEngine::wideDisparityRangeFuses_data()
{
    QTest::addColumn<float>("minDistance");
    // A largest disparity of 201, and one of more than 300, both in more steps than the table holds.
    QTest::newRow("largest disparity just over 200") << 0.039f;
    QTest::newRow("largest disparity over 300") << 0.03f;
}

void TestFusionEngine::wideDisparityRangeFuses()
{
    QFETCH(float, minDistance);
    // One entry more than the capacity passed to the engine, so that a write just past a full
    // table is caught.
    float table[kTableCapacity + 1];
    std::fill(std::begin(table), std::end(table), -1.0f);
    const int nCount = Init(kSmall, Calibration(), table, minDistance);
    const int nMin = fusion_get_min_disparity(), nMax = fusion_get_max_disparity();
    const double fB = FB(kSmall, Baseline::PositiveX, minDistance);
    QVERIFY2(nMax > 200, qPrintable(QString::number(nMax)));
    QCOMPARE(nMin, int(std::round(fB / kMaxDistance)));
    QCOMPARE(nMax, int(std::round(fB / minDistance)));
    // The table starts at the far end, so when it is too short the nearest distances are the ones
    // left out. They can still be chosen as disparities, as the end of this test shows.
    QCOMPARE(nCount, std::min(kTableCapacity, nMax - nMin + 1));
    QCOMPARE(table[0], kMaxDistance);
    for (int i = 1; i < nCount; ++i)
        QCOMPARE(table[i], float(fB / (nMin + i)));
    QCOMPARE(table[nCount], -1.0f);

    // The whole range can be chosen: the near end shifts the visible picture by the largest disparity, which it
    // still covers.
    QCOMPARE(fusion_set_disparity(nMax), fB / nMax);
    // With the visible picture alone, words other than black measure how much of the output it
    // covers.
    fusion_set_mode(kVLOnly);
    Frame frame(kSmall);
    const std::vector<uint32_t> fused = frame.Fuse();
    const auto nShown = std::count_if(fused.begin(), fused.end(), [](uint32_t w) { return w != Fusion::kBlack; });
    QVERIFY(nShown > std::ptrdiff_t(fused.size() / 2));
}

void TestFusionEngine::setUpStartsWithDetailTransfer()
{
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    fusion_set_mode(kLPYFusion);
    const std::vector<uint32_t> detail = frame.Fuse();
    fusion_set_mode(kIROnly);
    fusion_set_palette("XK0300");
    // Shows that the changed strategy and palette are visible in a frame; without this, the
    // comparison after the new set-up would prove nothing.
    QVERIFY(frame.Fuse() != detail);
    // A new set-up replaces the strategy and its palette.
    Init(kSmall, Calibration(), table);
    QCOMPARE(frame.Fuse(), detail);
}

void TestFusionEngine::unknownModeIgnored_data()
{
    QTest::addColumn<int>("nMode");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void TestFusionEngine::unknownModeIgnored()
{
    QFETCH(int, nMode);
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    // Strategy and palette both differ from what a set-up starts with, so an unknown mode that
    // fell back to the defaults would change the frame.
    fusion_set_mode(kIROnly);
    fusion_set_palette("XK0500");
    const std::vector<uint32_t> thermal = frame.Fuse();
    fusion_set_mode(nMode);
    QCOMPARE(frame.Fuse(), thermal);
    // Neither does a missing palette code change anything.
    fusion_set_palette(nullptr);
    QCOMPARE(frame.Fuse(), thermal);
}

void TestFusionEngine::disparityIsClamped()
{
    float table[kTableCapacity];
    Init(kCamera, Calibration(), table);
    const int nMin = fusion_get_min_disparity(), nMax = fusion_get_max_disparity();
    const double fB = FB(kCamera);
    // Guards the divisions by nMin below.
    QVERIFY(nMin > 0);
    // The distance of the smallest disparity is about the largest distance, that of the largest the smallest.
    QVERIFY(std::abs(fB / nMin - kMaxDistance) < 0.2);
    QVERIFY(std::abs(fB / nMax - kMinDistance) < 0.01);
    // Pairs of disparity asked for and disparity used: below the range gives nMin, above it nMax,
    // and inside it the number itself. The call returns the distance of the one used, fB / nUsed,
    // which is how the clamping is observed.
    const struct {
        int nAsked, nUsed;
    } cases[] = {{-50, nMin}, {0, nMin}, {nMin - 1, nMin}, {nMin + 3, nMin + 3}, {nMax + 1, nMax}, {1000, nMax}};
    for (const auto& c : cases)
        QCOMPARE(fusion_set_disparity(c.nAsked), fB / c.nUsed);
}

void TestFusionEngine::disparitySurvivesModeChange()
{
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    fusion_set_mode(kVLOnly);
    const std::vector<uint32_t> near = [&] {
        fusion_set_disparity(fusion_get_max_disparity());
        return frame.Fuse();
    }();
    fusion_set_disparity(fusion_get_min_disparity());
    // The two ends of the range must give different frames, or the final comparison could not tell
    // whether the disparity was kept.
    QVERIFY(frame.Fuse() != near);
    fusion_set_disparity(fusion_get_max_disparity());
    // Going to another mode and back replaces the strategy, so the new one has to be given the
    // disparity chosen earlier; no set-up or disparity call follows.
    fusion_set_mode(kIROnly);
    fusion_set_mode(kVLOnly);
    QCOMPARE(frame.Fuse(), near);
}

void TestFusionEngine::meanDefaultsAndForeignParameter()
{
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    fusion_set_mode(kMeanFusion);
    const std::vector<uint32_t> blend = frame.Fuse();
    fusion_set_lpy_gain(50); // MeanFusion has no gain
    QCOMPARE(frame.Fuse(), blend);
    // Setting the default explicitly must match the frame made before any weight was set, which
    // ties the starting weight to this constant.
    fusion_set_mean_weight(MeanFusion::kDefaultWeight);
    QCOMPARE(frame.Fuse(), blend);
    fusion_set_mean_weight(0);
    const std::vector<uint32_t> paletteOnly = frame.Fuse();
    QVERIFY(paletteOnly != blend);
    // A new strategy of the same mode starts with weight 128 again.
    fusion_set_mode(kMeanFusion);
    QCOMPARE(frame.Fuse(), blend);
}

void TestFusionEngine::optionalOutputs()
{
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    const std::vector<uint32_t> fusedOnly = frame.Fuse();
    // All three are sized by output pixels, not source pixels, because the remapped pictures have
    // the size of the fused one.
    std::vector<uint8_t> vlOut(frame.pixels * 3, 0), irOut(frame.pixels, 0);
    std::vector<uint16_t> tempOut(frame.pixels, 0);
    std::vector<uint32_t> fused(frame.pixels, 0);
    fusion_process(frame.visible.data(), vlOut.data(), frame.thermal.data(), irOut.data(), frame.temperature.data(),
                   tempOut.data(), fused.data());
    // Asking for the remapped pictures must not alter the fused words.
    QCOMPARE(fused, fusedOnly);
    // Remapped pictures were written; interpolated temperatures stay within the plane's range.
    QVERIFY(std::any_of(vlOut.begin(), vlOut.end(), [](uint8_t b) { return b != 0; }));
    QVERIFY(std::any_of(irOut.begin(), irOut.end(), [](uint8_t b) { return b != 0; }));
    const auto [lowest, highest] = std::minmax_element(tempOut.begin(), tempOut.end());
    // Interpolation is a weighted mean of neighbouring samples, so it cannot leave the plane's
    // 18750 to 19230. A zero would mean a pixel that was never written, since the buffer starts
    // with zeros.
    QVERIFY(*lowest >= 18750 && *highest <= 18750 + 96 * 5);
    // Without the required buffers nothing happens.
    std::vector<uint32_t> untouched(frame.pixels, 7);
    fusion_process(nullptr, nullptr, frame.thermal.data(), nullptr, frame.temperature.data(), nullptr,
                   untouched.data());
    QCOMPARE(untouched, std::vector<uint32_t>(frame.pixels, 7));
    // There is no output to inspect here; the check is that the call returns.
    fusion_process(frame.visible.data(), nullptr, frame.thermal.data(), nullptr, frame.temperature.data(), nullptr,
                   nullptr);
}

void TestFusionEngine::temperatureRemapIsOpenCvs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<double>("scale");  // output pixels per source pixel
    QTest::addColumn<double>("offset"); // source position of output pixel 0, in source pixels
    // Each picture type meets the same three geometries. With the 61 x 83 output and the shear
    // used by the test, the first stays inside its source: x ends near 26.4 of 31 and y near 17.6
    // of 23. The second starts at -3.6 and ends near 57.7 of 39 and 37.0 of 19, so it crosses all
    // four borders. In the third, border replication makes each sample the single source pixel.
    for (const auto& [type, name] : {std::pair{CV_16UC1, "temperatures"}, std::pair{CV_8UC1, "thermal grey"},
                                     std::pair{CV_8UC3, "visible colour"}}) {
        QTest::addRow("%s, inside, camera scale", name) << type << 24 << 32 << 4.0 << 0.3;
        QTest::addRow("%s, over every border", name) << type << 20 << 40 << 1.7 << -3.6;
        QTest::addRow("%s, one source row and column", name) << type << 1 << 1 << 3.0 << -0.7;
    }
}

// The remaps of the temperature plane, the thermal grey picture and the visible colour one give exactly what
// cv::remap gives with the same tables, inside the source, over its borders and at every fraction, the highest
// values included.
void TestFusionEngine::temperatureRemapIsOpenCvs()
{
    QFETCH(int, type);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(double, scale);
    QFETCH(double, offset);
    const int nOutRows = 61, nOutCols = 83;
    Map map(nOutRows, nOutCols, rows, cols);
    for (int r = 0; r < nOutRows; ++r)
        for (int c = 0; c < nOutCols; ++c) {
            // A slight shear so that the fractions of x and y both run through all their steps.
            map.Row(r)[2 * c] = float(offset + (c + 0.37 * r) / scale);
            map.Row(r)[2 * c + 1] = float(offset + (r + 0.11 * c) / scale);
        }
    // Has to follow the filling of the rows, since it converts the coordinates that are there. The
    // comparison further down reads map.data as floats, so the conversion must leave those in
    // place.
    map.to_fixed_point();
    cv::Mat source(rows, cols, type);
    // The upper bound is exclusive, hence 65536 and 256 for full-range values; the fixed seed
    // repeats the same picture on each run. The largest value is then forced into the corner,
    // since random filling does not guarantee it.
    cv::RNG(7).fill(source, cv::RNG::UNIFORM, 0, type == CV_16UC1 ? 65536 : 256);
    if (type != CV_16UC1)
        source.at<uint8_t>(0, 0) = 255;
    else
        source.at<uint16_t>(0, 0) = 65535;
    cv::Mat ours, theirs, xy, fractions;
    map.remap(source, ours);
    // Gives whole pixel positions plus a fraction index in steps of 1/32 pixel: 0.3 becomes 10/32.
    // An exact match therefore requires the engine's map to round coordinates in the same way.
    cv::convertMaps(cv::Mat(nOutRows, nOutCols, CV_32FC2, map.data), cv::noArray(), xy, fractions, CV_16SC2, false);
    cv::remap(source, theirs, xy, fractions, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    QCOMPARE(ours.size(), theirs.size());
    // countNonZero accepts a single channel only, so the colour pictures are compared as wider
    // one-channel ones.
    QCOMPARE(cv::countNonZero(ours.reshape(1) != theirs.reshape(1)), 0);
}

void TestFusionEngine::outputWords()
{
    float table[kTableCapacity];
    Frame frame(kSmall);
    Init(kSmall, Calibration(), table);
    std::vector<uint8_t> vlOut(frame.pixels * 3), irOut(frame.pixels);
    std::vector<uint32_t> fused(frame.pixels);
    const auto process = [&] {
        fusion_process(frame.visible.data(), vlOut.data(), frame.thermal.data(), irOut.data(),
                       frame.temperature.data(), nullptr, fused.data());
    };

    fusion_set_mode(kVLOnly);
    fusion_set_disparity(fusion_get_max_disparity());
    process();
    // A fused word is either the packed remapped pixel or black where the picture does not reach;
    // the remapped buffer of the same call serves as the reference.
    for (size_t n = 0; n < frame.pixels; ++n)
        QVERIFY(fused[n] == Fusion::Word(vlOut[3 * n], vlOut[3 * n + 1], vlOut[3 * n + 2]) ||
                fused[n] == Fusion::kBlack);

    fusion_set_mode(kIROnly);
    process();
    // No palette has been chosen since the set-up, so a thermal value of 90 must appear as 90 in
    // all three channels.
    for (size_t n = 0; n < frame.pixels; ++n)
        QVERIFY(fused[n] == Fusion::Word(irOut[n], irOut[n], irOut[n]) || fused[n] == Fusion::kBlack);
}

void TestFusionEngine::distanceTableReader()
{
    // Writes into the table that FusionDistanceTable reads from, in place of a local array as in
    // the other tests.
    const int nCount = Init(kSmall, Calibration(), FusionDistanceTable::Data());
    const FusionDistanceTable table = FusionDistanceTable::Read();
    QCOMPARE(table.Count(), nCount);
    QCOMPARE(table.Distance(0), kMaxDistance);
    // Indexes outside the table are clamped: below 0 to the first entry, past the end to the last.
    QCOMPARE(table.Distance(-3), kMaxDistance);
    QCOMPARE(table.Distance(nCount - 1), FusionDistanceTable::Data()[nCount - 1]);
    QCOMPARE(table.Distance(nCount + 50), FusionDistanceTable::Data()[nCount - 1]);
    // A set-up with fewer steps: the entries it did not write are not read.
    const int nFewer = Init(kSmall, Calibration(), FusionDistanceTable::Data(), 0.5f, 3.0f);
    // The next checks need a shorter second table, so that index nCount - 1 lies past its end.
    QVERIFY(nFewer < nCount);
    QCOMPARE(FusionDistanceTable::Read().Count(), nFewer);
    // That position may still hold the first set-up's distance in memory; the reader must return
    // the last entry of the new table instead.
    QCOMPARE(FusionDistanceTable::Read().Distance(nCount - 1), FusionDistanceTable::Data()[nFewer - 1]);
}

void TestFusionEngine::edgeLinesUpAtItsDistance_data()
{
    QTest::addColumn<Baseline>("eBaseline");
    QTest::addColumn<double>("dDistance");
    QTest::newRow("T.x > 0, 0.5 m") << Baseline::PositiveX << 0.5;
    QTest::newRow("T.x < 0, 2 m") << Baseline::NegativeX << 2.0;
    QTest::newRow("T.y < 0, 0.4 m") << Baseline::NegativeY << 0.4;
}

// Draws one straight edge on a plane as each lens would see it, chooses the disparity for the
// plane's distance, and checks that the edge lands at the same place in both remapped pictures. A
// wrong sign, axis or scale anywhere in the rectification would pull the two edges apart.
void TestFusionEngine::edgeLinesUpAtItsDistance()
{
    QFETCH(Baseline, eBaseline);
    QFETCH(double, dDistance);
    const Sizes sizes = kCamera;
    const std::array<double, 24> c = Calibration(eBaseline);
    const bool bHorizontal = eBaseline == Baseline::PositiveX || eBaseline == Baseline::NegativeX;
    const cv::Matx33d R(c.data());
    const cv::Vec3d T(c[9], c[10], c[11]);
    // A plane at dDistance in front of the visible lens, bright before the line x = 0.05 (y = 0.05 for a vertical
    // baseline) in the visible lens's normalized coordinates, dark after it; edges drawn with pixel coverage.
    constexpr double kEdge = 0.05, kDark = 30, kBright = 220;
    // Blends dark and bright by how much of a pixel lies before the edge. Exactly on the edge the
    // coverage is 0.5 and the value 125; half a pixel or more before it the value is 220, and as
    // far after it 30. The scale is the focal length, which turns normalized units into pixels of
    // that lens.
    const auto shade = [&](double dAcross, double dPixelsPerUnit) {
        const double dCoverage = std::clamp(0.5 + (kEdge - dAcross) * dPixelsPerUnit, 0.0, 1.0);
        return static_cast<uint8_t>(std::lround(kDark + (kBright - kDark) * dCoverage));
    };
    std::vector<uint8_t> visible(size_t(sizes.vlRows) * sizes.vlCols * 3);
    for (int v = 0; v < sizes.vlRows; ++v)
        for (int u = 0; u < sizes.vlCols; ++u) {
            const cv::Vec2d ray = Ray(u, v, c[12], c[14], c[16], c[17]);
            const uint8_t value = shade(bHorizontal ? ray[0] : ray[1], c[12]);
            std::fill_n(visible.begin() + 3 * (size_t(v) * sizes.vlCols + u), 3, value);
        }
    std::vector<uint8_t> thermal(size_t(sizes.irRows) * sizes.irCols);
    for (int v = 0; v < sizes.irRows; ++v)
        for (int u = 0; u < sizes.irCols; ++u) {
            // The thermal lens sees X2 = R X1 + T; follow its ray to the plane Z1 = dDistance.
            const cv::Vec2d ray = Ray(u, v, c[13], c[15], c[18], c[19]);
            // Inverts X2 = R X1 + T along the ray: X1 = mu * d1 - t1, with mu chosen so that Z1
            // equals the distance. With no rotation, T = (0.02, 0, 0) and 0.5 m, mu is 0.5 and X1
            // / Z1 is the thermal ray less 0.04, the parallax the engine has to undo.
            const cv::Vec3d d1 = R.t() * cv::Vec3d(ray[0], ray[1], 1), t1 = R.t() * T;
            const double mu = (dDistance + t1[2]) / d1[2];
            const cv::Vec3d X1 = mu * d1 - t1;
            thermal[size_t(v) * sizes.irCols + u] = shade((bHorizontal ? X1[0] : X1[1]) / X1[2], c[13]);
        }
    const std::vector<uint16_t> temperature(thermal.size(), 18750);

    float table[kTableCapacity];
    QVERIFY(Init(sizes, c, table) > 0);
    // Disparities are whole numbers, so rounding can leave the pictures up to half a step apart;
    // the tolerance of one pixel below allows for it.
    const int nDisparity = int(std::lround(FB(sizes, eBaseline) / dDistance));
    fusion_set_disparity(nDisparity);
    const size_t nPixels = size_t(sizes.outRows) * sizes.outCols;
    std::vector<uint8_t> vlOut(nPixels * 3), irOut(nPixels);
    std::vector<uint32_t> fused(nPixels);
    fusion_process(visible.data(), vlOut.data(), thermal.data(), irOut.data(), temperature.data(), nullptr,
                   fused.data());

    // Along several lines across the edge, it crosses at the same place in both pictures.
    const int nLines = bHorizontal ? sizes.outRows : sizes.outCols, nAlong = bHorizontal ? sizes.outCols : sizes.outRows;
    // Lines at a quarter, half and three quarters of the picture, so that a tilt or distortion
    // left in one picture shows as well as a plain shift.
    for (const int nLine : {nLines / 4, nLines / 2, 3 * nLines / 4}) {
        std::vector<double> visibleLine(nAlong), thermalLine(nAlong);
        for (int n = 0; n < nAlong; ++n) {
            // A line is an output row for a horizontal baseline and an output column for a
            // vertical one, so it always runs across the edge.
            const size_t nPixel = bHorizontal ? size_t(nLine) * sizes.outCols + n : size_t(n) * sizes.outCols + nLine;
            // The first of three equal channels, since the source was drawn in grey.
            visibleLine[n] = vlOut[3 * nPixel];
            thermalLine[n] = irOut[nPixel];
        }
        const double dVisible = Crossing(visibleLine), dThermal = Crossing(thermalLine);
        QVERIFY2(dVisible > 0 && dThermal > 0, qPrintable(QString("line %1").arg(nLine)));
        QVERIFY2(std::abs(dVisible - dThermal) <= 1.0,
                 qPrintable(QString("line %1: visible %2, thermal %3").arg(nLine).arg(dVisible).arg(dThermal)));
    }
}

void TestFusionEngine::changesFromAnotherThreadNeverTearFrames()
{
    // Four passes or more, continuing until 50 frames are checked. A torn frame is one that
    // matches no state reached by single calls, such as a new palette applied to part of a
    // picture.
    const StressResult result = FuseWhileChanging(4, 50);
    QVERIFY(result.frames > 0);
    QCOMPARE(result.torn, 0);
}

void TestFusionEngine::tableCopiesAreWhole()
{
    const StressResult result = ReadTableWhileSettingUp(6, 50);
    // Without at least one copy, a torn count of 0 would say nothing.
    QVERIFY(result.frames > 0);
    QCOMPARE(result.torn, 0);
}
