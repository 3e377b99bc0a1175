// Tests of libimgtune through its C interface: geometry, detection, pseudocolour, enhancement
// (against a plain statement of its steps) and the noise filter.
#include "imgtune.h"
#include "stdoutcapture.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Words = std::vector<uint16_t>;
using Bytes = std::vector<uint8_t>;

// Draws n values from lo to hi, both ends included. The fixed seed makes a failing frame
// repeatable, though the standard leaves the distribution's algorithm to the library, so frames
// may differ between toolchains. The draw is in int so that hi can be 65535; a bound outside
// 0..65535 would wrap in the cast.
Words randomWords(size_t n, int lo, int hi, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(lo, hi);
    Words w(n);
    for (auto& x : w)
        x = uint16_t(dist(gen));
    return w;
}

// Baseline settings that the tests adjust field by field. The empty braces zero what isn't set
// here, so the stretch starts disabled. The thresholds must not decrease: with these, a detail of
// 6 lies halfway up the first ramp and gets ((10 - 6) * 1.0 + (6 - 2) * 2.0) / 8 = 1.5.
y14_enhance_param defaultEnhance()
{
    y14_enhance_param p {};
    p.agc_param.high_cut_prop = 0.01f;
    p.agc_param.low_cut_prop = 0.01f;
    p.agc_param.bin_max_prop = 0.02f;
    p.agc_param.bin_min_prop = 0.0f;
    p.agc_param.range_gain = 4;
    p.agc_param.brightness_prop = 0.5f;
    p.detail_gain0 = 1.0f;
    p.detail_gain1 = 2.0f;
    p.detail_gain2 = 1.5f;
    p.detail_thres0 = 2;
    p.detail_thres1 = 10;
    p.detail_thres2 = 40;
    p.detail_thres3 = 100;
    return p;
}

// Gain control written out step by step, for frames whose used range is not empty.
Words referenceGainControl(const Words& src, const agc_param& p, uint32_t* mapLower, uint32_t* mapUpper)
{
    // The pixel count includes values of 16383 although the histogram below leaves them out, so
    // the cuts are shares of the whole frame and not of the counted pixels.
    const uint32_t count = uint32_t(src.size());
    const float n = float(count);
    // One entry for each 14-bit value. The final lookup reads map[src[k]] without a check, so the
    // caller must pass values no larger than 16383.
    std::vector<uint32_t> hist(16384, 0), cum(16384, 0), map(16384, 0);
    for (uint16_t v : src)
        if (v < 16383)
            ++hist[v];
    // Both cuts truncate to whole pixels. For 256 x 192 = 49152 pixels and shares of 0.01, 491.52
    // becomes 491, so the lower cut is 491 and the upper limit 48661.
    const uint32_t lowCut = uint32_t(int(n * p.low_cut_prop));
    const uint32_t highLimit = count - uint32_t(int(n * p.high_cut_prop));
    int low = 0, high = 0;
    bool lowFound = false;
    uint32_t s = 0;
    // low becomes the first bin where the running sum exceeds the lower cut, but bin 0 is never
    // chosen; high is one below the bin where the sum passes the upper limit. If the sum never
    // passes it, as with an upper cut of 0 pixels, high stays 0 and the used range is empty.
    for (int j = 0; j < 16384; ++j) {
        s += hist[size_t(j)];
        if (!lowFound && s > lowCut && j > 0) {
            low = j;
            lowFound = true;
        }
        if (s > highLimit) {
            high = j - 1;
            break;
        }
    }
    // Bounds on what one bin may contribute, so that a very common value cannot take most of the
    // output span. With 49152 pixels and bin_max_prop 0.02, a bin counts for at most 983 pixels.
    const uint32_t clipMax = uint32_t(int(n * p.bin_max_prop)), clipMin = uint32_t(int(n * p.bin_min_prop));
    uint32_t total = 0;
    // Running sum of the clipped bins from low to high - 1. Bins below low keep 0 and therefore
    // map to the bottom of the output span.
    for (int k = low; k < high; ++k) {
        total += std::max(std::min(hist[size_t(k)], clipMax), clipMin);
        cum[size_t(k)] = total;
    }
    // Carries the total on to the last bin. This gives values at or above high the top of the
    // span, and makes cum[16383] the divisor used for the map; it must not be 0, which is why the
    // used range may not be empty.
    for (int k = high; k < 16384; ++k)
        cum[size_t(k)] = total;
    // The output span grows with the used range and is capped at 16383. Low 8000 and high 8300
    // with a gain of 4 give 301 * 4 = 1204; a negative span, from high lying below low, also
    // becomes 16383.
    int d = (high - low + 1) * p.range_gain;
    if (d > 16383 || d < 0)
        d = 16383;
    // Places a span narrower than the full range: 0 puts it at the bottom, 1 at the top. For a
    // span of 1204 and 0.5, the offset is 15179 / 2 cut to 7589, and the output runs from 7589 to
    // 8793.
    const int offset = int(float(16383 - d) * p.brightness_prop);
    // The product is taken in 64 bits because a total above about 262,000 pixels times 16383 no
    // longer fits in 32. The sums never decrease from bin to bin, so neither does the map.
    for (int k = 0; k < 16384; ++k)
        map[size_t(k)] = uint32_t(uint64_t(cum[size_t(k)]) * uint64_t(d) / cum[16383]) + uint32_t(offset);
    // Moves stretch limits that lie wholly outside the used range to its nearest end: both above
    // it become high - 1 and high, both below it become low and low + 1. Limits that overlap the
    // range stay as given.
    int i = p.stretch_param.lower_limit, u = p.stretch_param.upper_limit;
    if (i >= high) {
        i = high - 1;
        u = high;
    } else if (u <= low) {
        i = low;
        u = low + 1;
    }
    // The limits are given as source values but applied to mapped ones, so they go through the map
    // first. They are handed back even when the stretch is off, which enhanceStretch relies on.
    const uint32_t lo = map[size_t(i)], hi = map[size_t(u)];
    *mapLower = lo;
    *mapUpper = hi;
    // The stretch takes effect only for an enable of exactly 1. Equal mapped limits are allowed:
    // each value is then either <= lo or >= hi, so the division by hi - lo below is not reached.
    const bool on = p.stretch_param.enable == 1 && lo <= hi;
    Words out(src.size());
    for (size_t k = 0; k < src.size(); ++k) {
        const uint32_t t = map[src[k]];
        // Between the limits the value is scaled linearly to 0..16383 and truncated. With limits
        // 4000 and 12000, 8000 becomes 4000 * 16383 / 8000 = 8191. The product stays below 2^28,
        // so 32 bits are enough.
        out[k] = !on ? uint16_t(t) : t <= lo ? 0 : t >= hi ? 16383 : uint16_t((t - lo) * 16383 / (hi - lo));
    }
    return out;
}

// The whole enhancement as written: float blur with the centre standing in at the border.
Words referenceEnhance(const Words& src, int w, int h, const y14_enhance_param& p)
{
    // The weights add up to 256 (4 * 13 + 4 * 36 + 60), so after the division a flat area blurs to
    // its own value. For 14-bit input each partial sum is exact in float, so the order of the
    // additions cannot change the result.
    static const float kernel[3][3] = { { 13, 36, 13 }, { 36, 60, 36 }, { 13, 36, 13 } };
    uint32_t lo = 0, hi = 0;
    const Words agc = referenceGainControl(src, p.agc_param, &lo, &hi);
    Words out(src.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const float centre = src[size_t(r * w + c)];
            float sum = 0.0f;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    // A neighbour outside the frame counts as the centre value and so contributes
                    // no detail of its own. The noise filter below treats the border differently:
                    // it leaves such neighbours out.
                    const float v = (rr >= 0 && rr < h && cc >= 0 && cc < w) ? float(src[size_t(rr * w + cc)]) : centre;
                    sum += kernel[dr + 1][dc + 1] / 256.0f * v;
                }
            // The blur is truncated before the subtraction: a centre of 100 with a blur of 97.9
            // gives a detail of 3, not 2. The detail comes from the source frame, not from the
            // gain-controlled one.
            const int m = int16_t(int(centre) - int(sum));
            const int a = std::abs(m);
            // Thresholds are converted before they are subtracted: with -2^30 and 2^30, as
            // enhanceFrameShapes uses, t1 - t0 is 2^31 and would overflow a 32-bit int.
            const float t0 = float(p.detail_thres0), t1 = float(p.detail_thres1), t2 = float(p.detail_thres2), t3 = float(p.detail_thres3);
            float gain;
            // The order of these tests keeps the ramps free of a division by zero: if t0 equals
            // t1, a detail up to t1 has already been taken by the first test. With the default
            // settings a detail of 70 gets ((100 - 70) * 2.0 + (70 - 40) * 1.5) / 60 = 1.75.
            if (float(a) <= t0)
                gain = p.detail_gain0;
            else if (float(a) <= t1)
                gain = ((t1 - float(a)) * p.detail_gain0 + (float(a) - t0) * p.detail_gain1) / (t1 - t0);
            else if (float(a) <= t2)
                gain = p.detail_gain1;
            else if (float(a) <= t3)
                gain = ((t3 - float(a)) * p.detail_gain1 + (float(a) - t2) * p.detail_gain2) / (t3 - t2);
            else
                gain = p.detail_gain2;
            // The signed detail is added, so a pixel brighter than its surroundings gets brighter
            // and a darker one darker. The sum is truncated and then limited to 14 bits.
            const float v = float(agc[size_t(r * w + c)]) + float(m) * gain;
            out[size_t(r * w + c)] = uint16_t(std::clamp(int(v), 0, 16383));
        }
    return out;
}

// The noise filter as written.
Words referenceSnr(const Words& src, int w, int h)
{
    // Rows are distance classes from cls, columns the absolute difference from the centre, 0 to
    // 15. The first row needs one entry because the centre differs from itself by 0. In the other
    // rows the weight falls with the difference and is 0 from 12 on.
    static const int weights[6][16] = {
        { 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 7, 7, 6, 6, 5, 4, 4, 3, 3, 2, 1, 1, 0, 0, 0, 0 },
        { 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0 },
        { 5, 5, 4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 0, 0, 0, 0 },
        { 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0 },
        { 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0 },
    };
    // Classes of the 5 x 5 window: centre, side neighbour, diagonal, two steps straight, two steps
    // and one across, outer corner. The diagonal must be tested before a + b == 2, since (1, 1)
    // also adds up to 2.
    auto cls = [](int k, int m) {
        const int a = std::abs(k), b = std::abs(m);
        if (a + b == 0) return 0;
        if (a + b == 1) return 1;
        if (a == 1 && b == 1) return 2;
        if (a + b == 2) return 3;
        if (a + b == 3) return 4;
        return 5;
    };
    Words out(src.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const int v = src[size_t(r * w + c)];
            int sum = 0, total = 0;
            for (int k = -2; k <= 2; ++k)
                for (int m = -2; m <= 2; ++m) {
                    // Neighbours outside the frame are skipped, so they add neither to the sum nor
                    // to the total weight.
                    if (r + k < 0 || r + k >= h || c + m < 0 || c + m >= w)
                        continue;
                    const int diff = v - src[size_t((r + k) * w + c + m)];
                    // The test for more than 15 comes first because it also keeps the difference
                    // inside the 16 columns of the table.
                    const int wgt = std::abs(diff) > 15 ? 0 : weights[cls(k, m)][std::abs(diff)];
                    sum += diff * wgt;
                    total += wgt;
                }
            // The centre always adds 12 to the total, so the division is defined even in a 1 x 1
            // frame. The quotient is cut towards zero: a sum of 140 over a weight of 26 lowers the
            // pixel by 5.
            out[size_t(r * w + c)] = uint16_t(std::clamp(v - sum / total, 0, 65535));
        }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with the suffix _data supplies the rows for the
// slot of the same name, which reads them by column name with QFETCH. Some tests compare with
// answers worked out by hand, others with the reference functions above, which must agree to the
// last bit.
class TestImgtune : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the log setting holds for the whole run.
    // The rejection tests still expect the library's error lines on standard output with it.
    void initTestCase() { imgtune_log_register(0); }
    // The string is compared in full, so a change of the library's version has to be made here as
    // well.
    void version() { QCOMPARE(QByteArray(imgtune_version()), QByteArray("libimgtune 0.8.3")); }

    void geometry_data();
    void geometry();
    void rotateLeftSmall();
    void geometryChecks_data();
    void geometryChecks();
    void geometryFrameShapes_data();
    void geometryFrameShapes();

    void gainSwitch_data();
    void gainSwitch();
    void gainSwitchChecks();
    void gainSwitchCountsEveryPixel_data();
    void gainSwitchCountsEveryPixel();
    void overexposure_data();
    void overexposure();

    void pseudocolorGreyRamp();
    void pseudocolorAnchors_data();
    void pseudocolorAnchors();
    void pseudocolorPairs();
    void pseudocolorModes_data();
    void pseudocolorModes();
    void pseudocolorFrame_data();
    void pseudocolorFrame();

    void enhanceMatchesSteps_data();
    void enhanceMatchesSteps();
    void enhanceStretch();
    void enhanceZeroDetailIsGainControl();
    void enhanceRejects_data();
    void enhanceRejects();
    void enhanceOneValueFrame_data();
    void enhanceOneValueFrame();
    void enhanceEqualThresholds();
    void enhanceFrameShapes_data();
    void enhanceFrameShapes();

    void snrNeighbourCounts_data();
    void snrNeighbourCounts();
    void snrFarNeighbourIgnored();
    void snrFlatFrameUnchanged();
    void snrMatchesRule();
    void snrFrameShapes_data();
    void snrFrameShapes();
};

// Five operations in three formats give 15 rows. The op column indexes both this name list and the
// function list in geometry(), so the two must keep the same order. Formats 1 and 2 are absent
// because the library refuses them, as geometryChecks shows.
void TestImgtune::geometry_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("format");
    const char* names[] = { "flip", "mirror", "rotate_180", "rotate_left_90", "rotate_right_90" };
    for (int op = 0; op < 5; ++op)
        for (const int format : { 0, 3, 4 })
            QTest::addRow("%s format %d", names[op], format) << op << format;
}

// A 37 x 45 frame (not a whole number of tiles) against the index formulas.
void TestImgtune::geometry()
{
    QFETCH(int, op);
    QFETCH(int, format);
    using Fn = int (*)(const void*, uint32_t, int, void*);
    const Fn fns[] = { flip, mirror, rotate_180, rotate_left_90, rotate_right_90 };
    // Format 0 has 2 bytes per pixel, formats 3 and 4 have 3. Width and height differ so that
    // swapping them by mistake changes the result.
    const int w = 37, h = 45, bpp = format == 0 ? 2 : 3;
    Bytes src(size_t(w * h * bpp));
    // Each row gets its own seed, so the contents differ between rows but repeat from run to run.
    std::mt19937 gen(unsigned(op * 7 + format));
    for (auto& b : src)
        b = uint8_t(gen());
    Bytes got(src.size()), want(src.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            size_t to = 0; // destination pixel of source (r, c)
            // In the two quarter turns the destination has rows of h pixels, so the row number is
            // multiplied by h and not by w. Turning left, the source pixel (0, 0) goes to 36 * 45
            // = 1620, the first pixel of the last of 37 rows.
            switch (op) {
            case 0: to = size_t((h - 1 - r) * w + c); break;
            case 1: to = size_t(r * w + (w - 1 - c)); break;
            case 2: to = size_t(w * h - 1 - (r * w + c)); break;
            case 3: to = size_t((w - 1 - c) * h + r); break; // dst(w-1-c, r) = src(r, c)
            case 4: to = size_t(c * h + (h - 1 - r)); break; // dst(c, h-1-r) = src(r, c)
            }
            // Moves the whole pixel at once, so the order of the bytes inside it has to survive
            // the operation.
            std::copy_n(&src[size_t(r * w + c) * size_t(bpp)], bpp, &want[to * size_t(bpp)]);
        }
    QCOMPARE(fns[op](src.data(), IMGTUNE_RESOLUTION(w, h), format, got.data()), 0);
    QCOMPARE(got, want);
}

// An answer written out by hand, independent of the index formulas in geometry(). The 3 at row 0,
// column 2 goes to (3 - 1 - 2) * 2 + 0 = 0 and so comes first.
void TestImgtune::rotateLeftSmall()
{
    // 3 wide, 2 high: 1 2 3 / 4 5 6 -> 2 wide, 3 high: 3 6 / 2 5 / 1 4.
    const Words src = { 1, 2, 3, 4, 5, 6 };
    Words dst(6);
    QCOMPARE(rotate_left_90(src.data(), IMGTUNE_RESOLUTION(3, 2), 0, dst.data()), 0);
    QCOMPARE(dst, (Words { 3, 6, 2, 5, 1, 4 }));
}

// Covers the refusals and their order. The row with height 0 and format 1 has two faults and must
// return -1 for the empty size, not -2 for the format.
void TestImgtune::geometryChecks_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("nullDst");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("format 1") << 1 << 2 << 2 << false << -2 << QByteArray("input format not supported yet");
    QTest::newRow("format 2") << 2 << 2 << 2 << false << -2 << QByteArray("input format not supported yet");
    QTest::newRow("height 0 before format") << 1 << 2 << 0 << false << -1 << QByteArray("data is NULL");
    QTest::newRow("width 0") << 0 << 0 << 2 << false << -1 << QByteArray("data is NULL");
    QTest::newRow("null destination") << 0 << 2 << 2 << true << -1 << QByteArray("data is NULL");
}

void TestImgtune::geometryChecks()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, nullDst);
    QFETCH(int, result);
    QFETCH(QByteArray, message);
    // Four words hold the 2 x 2 frame. The destination starts at 9, which the source doesn't
    // contain, so a refused call that still copied something would show in the last comparison.
    Words src(4, 7), dst(4, 9);
    int rc = 0;
    const QByteArray out = captureStdout([&] {
        rc = flip(src.data(), IMGTUNE_RESOLUTION(width, height), format, nullDst ? nullptr : dst.data());
    });
    QCOMPARE(rc, result);
    // The start and the end of the output are fixed, while the text between them is left open.
    // Because the end must match, nothing may be printed after the message; on failure the
    // captured text is shown.
    QVERIFY2(out.startsWith("libimgtune error [") && out.endsWith("/flip] " + message + "\n"), out.constData());
    QCOMPARE(dst, Words(4, 9));
}

// Both shares in the test are 0.5 and must be exceeded, so exactly 50 of 100 pixels changes
// nothing. The results are 2 for too many cold pixels, 1 for too many hot ones and 0 to keep the
// gain.
void TestImgtune::gainSwitch_data()
{
    QTest::addColumn<int>("hotPercent");
    QTest::addColumn<int>("coldPercent");
    QTest::addColumn<int>("result");
    QTest::newRow("30% hot, 60% cold: cold wins") << 30 << 60 << 2;
    QTest::newRow("60% hot, 30% cold") << 60 << 30 << 1;
    QTest::newRow("both at 50%: keep") << 50 << 50 << 0;
    QTest::newRow("20% hot, 20% cold") << 20 << 20 << 0;
}

// 100 pixels: hot at 9000 (>= above_thres), cold at 1000 (<= below_thres), the rest at 5000.
void TestImgtune::gainSwitch()
{
    QFETCH(int, hotPercent);
    QFETCH(int, coldPercent);
    Words src(100, 5000);
    // The frame has 100 pixels, so a percentage is a pixel count. The cold pixels start where the
    // hot ones end; the two numbers together must not exceed 100, or the second fill would run
    // past the frame.
    std::fill_n(src.begin(), hotPercent, 9000);
    std::fill_n(src.begin() + hotPercent, coldPercent, 1000);
    const gain_switch_param p { 0.5f, 9000, 0.5f, 1000 };
    // The function returns only 0, 1 or 2 here, so a result left at 99 means that nothing was
    // written.
    uint8_t result = 99;
    QCOMPARE(gain_switch_detect(src.data(), IMGTUNE_RESOLUTION(10, 10), &p, &result), 0);
    QTEST(int(result), "result");
}

// Every value from 0 to 65535 and a tail shorter than any vector, against the rule read pixel by pixel: hot
// first, cold only when not hot, at thresholds at and beyond the ends of the range and overlapping.
void TestImgtune::gainSwitchCountsEveryPixel_data()
{
    // The thresholds are ints while pixels have 16 bits: 65536 lies above every pixel and -1 below
    // every one, and narrowing either to 16 bits would change the counts. In the overlapping row a
    // pixel of 30000 meets both conditions and counts as hot only.
    QTest::addColumn<int>("aboveThres");
    QTest::addColumn<int>("belowThres");
    QTest::newRow("apart") << 40000 << 20000;
    QTest::newRow("overlapping: hot wins") << 20000 << 40000;
    QTest::newRow("touching") << 30000 << 30000;
    QTest::newRow("everything hot") << 0 << 65535;
    QTest::newRow("nothing hot, everything cold") << 65536 << 65535;
    QTest::newRow("nothing cold") << 100 << -1;
    QTest::newRow("extreme thresholds") << INT32_MIN << INT32_MAX;
    QTest::newRow("extreme thresholds, other way") << INT32_MAX << INT32_MIN;
}

void TestImgtune::gainSwitchCountsEveryPixel()
{
    QFETCH(int, aboveThres);
    QFETCH(int, belowThres);
    constexpr int kWidth = 65536 / 128 + 1, kHeight = 128; // 65,664 pixels: every value, then 128 more
    Words src(kWidth * kHeight);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(i * 40503u); // an odd factor: every value once in the first 65,536
    size_t hot = 0, cold = 0;
    // The plain count the library is measured against. A pixel that is already hot is not counted
    // as cold, so the two counts never add up to more than the frame.
    for (const uint16_t v : src) {
        const bool isHot = int64_t(v) >= aboveThres;
        hot += isHot;
        cold += !isHot && int64_t(v) <= belowThres;
    }
    // The shares that lie just below each count and just above it decide the result.
    const float pixels = float(src.size());
    for (const float share : {float(cold) / pixels, float(hot) / pixels}) {
        // The next float on either side of a share puts the limit right at the count, so a count
        // that is off by one changes the result. Stepping towards 0 and 1 keeps the share in the
        // range the function accepts.
        for (const float prop : {std::nextafter(share, 0.0f), std::nextafter(share, 1.0f)}) {
            const gain_switch_param p { std::min(prop, 1.0f), aboveThres, std::min(prop, 1.0f), belowThres };
            // Cold is tested before hot, so a frame in which both shares exceed their limits gives
            // 2. The limit is computed in float because the shares lie only one rounding step from
            // it.
            const int expected = float(cold) > pixels * p.below_prop ? 2 : float(hot) > pixels * p.above_prop ? 1 : 0;
            uint8_t result = 99;
            QCOMPARE(gain_switch_detect(src.data(), IMGTUNE_RESOLUTION(kWidth, kHeight), &p, &result), 0);
            QCOMPARE(int(result), expected);
        }
    }
}

// Three refused calls: a share above 1, missing parameters and a missing source. Each returns -1,
// and the last check shows that none of them touched the result.
void TestImgtune::gainSwitchChecks()
{
    Words src(4, 0);
    uint8_t result = 99;
    const gain_switch_param tooHigh { 1.01f, 10, 0.5f, 5 };
    // A failing QCOMPARE inside the lambda returns from the lambda only. The test is marked as
    // failed, but the lines after the capture still run.
    QByteArray out = captureStdout([&] { QCOMPARE(gain_switch_detect(src.data(), IMGTUNE_RESOLUTION(2, 2), &tooHigh, &result), -1); });
    QVERIFY(out.endsWith("/gain_switch_detect] pixel_prop is out of range\n"));
    out = captureStdout([&] { QCOMPARE(gain_switch_detect(src.data(), IMGTUNE_RESOLUTION(2, 2), nullptr, &result), -1); });
    QVERIFY(out.endsWith("param is NULL\n"));
    QCOMPARE(gain_switch_detect(nullptr, IMGTUNE_RESOLUTION(2, 2), &tooHigh, &result), -1);
    QCOMPARE(int(result), 99);
}

// The count must be greater than the share of 64 pixels: for 0.5 the limit is 32, so 33 pixels
// report overexposure and 32 don't. It follows that 1.0 can never be exceeded and 0.0 is exceeded
// by a single pixel.
void TestImgtune::overexposure_data()
{
    QTest::addColumn<float>("prop");
    QTest::addColumn<int>("reaching"); // pixels at the threshold, of 64
    QTest::addColumn<int>("result");
    QTest::newRow("1.0 never, even all") << 1.0f << 64 << 0;
    QTest::newRow("0.0 with one pixel") << 0.0f << 1 << 1;
    QTest::newRow("0.0 with none") << 0.0f << 0 << 0;
    QTest::newRow("half, just over") << 0.5f << 33 << 1;
    QTest::newRow("half, exactly") << 0.5f << 32 << 0;
}

void TestImgtune::overexposure()
{
    QFETCH(float, prop);
    QFETCH(int, reaching);
    Words src(64, 100);
    // These pixels equal the threshold passed below, so the rows also fix that reaching the
    // threshold is enough to be counted.
    std::fill_n(src.begin(), reaching, 12000);
    uint8_t result = 99;
    QCOMPARE(overexposure_detect(src.data(), IMGTUNE_RESOLUTION(8, 8), 12000, prop, &result), 0);
    QTEST(int(result), "result");
    // The same frame with a share above 1 must be refused with a message, whatever the row's own
    // share is.
    const QByteArray out = captureStdout([&] { QCOMPARE(overexposure_detect(src.data(), IMGTUNE_RESOLUTION(8, 8), 12000, 1.5f, &result), -1); });
    QVERIFY(out.endsWith("/overexposure_detect] pixel_above_prop is out of range\n"));
}

// Mode 1 gives the plain grey ramp. Brightness is the value divided by 64, kept to 8 bits: 64
// gives 1, 16383 gives 255, and 16384 gives 256, which wraps to 0. In the output, bytes 0 and 2 of
// each group of four are the two brightnesses, and bytes 1 and 3 the U and V they share, 128 for
// grey.
void TestImgtune::pseudocolorGreyRamp()
{
    const Words src = { 0, 64, 16383, 16384 };
    Bytes dst(8);
    QCOMPARE(y14_map_to_yuyv_pseudocolor(src.data(), 4, 1, dst.data()), 0);
    QCOMPARE(int(dst[0]), 0);
    QCOMPARE(int(dst[2]), 1);
    QCOMPARE(int(dst[4]), 255);
    QCOMPARE(int(dst[6]), 0); // 16384 wraps around
    QCOMPARE(int(dst[1]), 128);
    QCOMPARE(int(dst[3]), 128);
}

void TestImgtune::pseudocolorAnchors_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("yuv");
    // Y, U and V at the first, middle and last entry of each palette. Modes 2 and 12 to 15 are not
    // listed because they have no palette; pseudocolorModes covers three of them.
    const struct { int mode; int e0[3]; int e128[3]; int e255[3]; } rows[] = {
        { 1, { 0, 128, 128 }, { 128, 128, 128 }, { 255, 128, 128 } },
        { 3, { 0, 128, 128 }, { 112, 78, 213 }, { 254, 123, 129 } },
        { 4, { 0, 128, 128 }, { 120, 79, 42 }, { 76, 85, 255 } },
        { 5, { 60, 166, 180 }, { 173, 146, 5 }, { 71, 98, 242 } },
        { 6, { 0, 128, 128 }, { 187, 22, 84 }, { 251, 127, 131 } },
        { 7, { 1, 128, 128 }, { 169, 128, 128 }, { 78, 85, 255 } },
        { 8, { 0, 128, 128 }, { 173, 68, 122 }, { 76, 85, 255 } },
        { 9, { 0, 128, 128 }, { 193, 38, 84 }, { 255, 128, 128 } },
        { 10, { 1, 132, 127 }, { 136, 195, 137 }, { 255, 128, 128 } },
        { 11, { 255, 128, 128 }, { 127, 128, 128 }, { 0, 128, 128 } },
    };
    // Makes three rows per mode, 30 in all, so that a failure names the mode and the entry.
    for (const auto& r : rows) {
        QTest::addRow("mode %d entry 0", r.mode) << r.mode << 0 << QList<int> { r.e0[0], r.e0[1], r.e0[2] };
        QTest::addRow("mode %d entry 128", r.mode) << r.mode << 128 << QList<int> { r.e128[0], r.e128[1], r.e128[2] };
        QTest::addRow("mode %d entry 255", r.mode) << r.mode << 255 << QList<int> { r.e255[0], r.e255[1], r.e255[2] };
    }
}

// Two equal values make a pair whose U and V are the entry's own.
void TestImgtune::pseudocolorAnchors()
{
    QFETCH(int, mode);
    QFETCH(int, index);
    QFETCH(QList<int>, yuv);
    // Adds 63 to take the highest value that still belongs to the entry: for entry 128 this is
    // 8255, and 8255 / 64 is cut to 128. A lookup that rounded instead would land on the next
    // entry.
    const Words src(2, uint16_t(index * 64 + 63));
    Bytes dst(4);
    QCOMPARE(y14_map_to_yuyv_pseudocolor(src.data(), 2, mode, dst.data()), 0);
    QCOMPARE((QList<int> { dst[0], dst[1], dst[3] }), yuv);
    QCOMPARE(int(dst[2]), yuv[0]);
}

void TestImgtune::pseudocolorPairs()
{
    // Mode 4: entry 0 (0, 128, 128) and entry 255 (76, 85, 255) share their means.
    const Words src = { 0, 255 * 64 };
    Bytes dst(4);
    QCOMPARE(y14_map_to_yuyv_pseudocolor(src.data(), 2, 4, dst.data()), 0);
    // Each pixel keeps its own Y, while U and V are means rounded down: (128 + 85) / 2 gives 106
    // and (128 + 255) / 2 gives 191.
    QCOMPARE(dst, (Bytes { 0, (128 + 85) >> 1, 76, (128 + 255) >> 1 }));
}

// Modes 1 to 15 are accepted, including those without a palette; 0 and 16 are refused. An odd
// count is refused because two pixels share one U and V, and an empty frame is refused as well.
void TestImgtune::pseudocolorModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::newRow("mode 0") << 0 << 4 << -1;
    QTest::newRow("mode 16") << 16 << 4 << -1;
    QTest::newRow("mode 2, no palette") << 2 << 4 << 0;
    QTest::newRow("mode 12, no palette") << 12 << 4 << 0;
    QTest::newRow("mode 15, no palette") << 15 << 4 << 0;
    QTest::newRow("odd count") << 1 << 3 << -1;
    QTest::newRow("no pixels") << 1 << 0 << -1;
}

void TestImgtune::pseudocolorModes()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, result);
    const Words src = { 100, 5000, 9000, 16000 };
    // The filler 0xEE tells bytes that were never written from bytes written as 0, which is what
    // the modes without a palette produce.
    Bytes dst(8, 0xEE);
    QCOMPARE(y14_map_to_yuyv_pseudocolor(src.data(), uint32_t(count), mode, dst.data()), result);
    // Palette-less modes colour everything 0; failures write nothing.
    QCOMPARE(dst, result == 0 ? Bytes(8, 0) : Bytes(8, 0xEE));
}

// The rows differ in how much of the output range is used. Values 8000 to 8300 allow a span of at
// most 301 * 4 = 1204, so the brightness offset matters, while 3000 to 7000 allow up to 4001 * 4 =
// 16004, nearly the full range.
void TestImgtune::enhanceMatchesSteps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("enable");
    QTest::newRow("256x192 mid range") << 256 << 192 << 3000 << 7000 << 0;
    QTest::newRow("31x17 narrow range") << 31 << 17 << 8000 << 8300 << 0;
    QTest::newRow("64x48 stretched") << 64 << 48 << 500 << 9000 << 1;
}

void TestImgtune::enhanceMatchesSteps()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(int, enable);
    Words src = randomWords(size_t(width * height), lo, hi, unsigned(width));
    // A smooth ramp under the noise gives the detail layer weak and strong parts.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            src[size_t(r * width + c)] = uint16_t((src[size_t(r * width + c)] + lo + c * (hi - lo) / width) / 2);
    y14_enhance_param p = defaultEnhance();
    // The limits lie a quarter of the range in from each end: for 500 to 9000 they are 2625 and
    // 6875. They are also set in the rows where the stretch is off, and must then have no effect.
    p.agc_param.stretch_param = { uint8_t(enable), uint16_t(lo + (hi - lo) / 4), uint16_t(hi - (hi - lo) / 4) };
    // The output is limited to 16383, so a pixel still at 0xFFFF was never written.
    Words got(src.size(), 0xFFFF);
    QCOMPARE(y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(width, height), &p, got.data()), 0);
    // The comparison is exact, so the library has to truncate at the same points as the reference;
    // a change of rounding in one needs the same change in the other.
    QCOMPARE(got, referenceEnhance(src, width, height, p));
}

// Limits 1000 and 3000 inside the used range: at or below mapping(1000) -> 0, at or above
// mapping(3000) -> 16383. Detail gains 0 leave the gain-control output alone.
void TestImgtune::enhanceStretch()
{
    const int w = 64, h = 64;
    const Words src = randomWords(size_t(w * h), 200, 4000, 3);
    y14_enhance_param p = defaultEnhance();
    // With all three gains at 0 the detail step adds nothing, and what comes out is the gain
    // control and stretch alone.
    p.detail_gain0 = p.detail_gain1 = p.detail_gain2 = 0.0f;
    p.agc_param.stretch_param = { 1, 1000, 3000 };
    uint32_t lower = 0, upper = 0;
    Words plainAgc;
    {
        // Runs the reference without the stretch to get each pixel's mapped value. The mapped
        // limits are still returned, and they tell which pixels the library should set to 0 or to
        // 16383.
        agc_param off = p.agc_param;
        off.stretch_param.enable = 0;
        plainAgc = referenceGainControl(src, off, &lower, &upper);
    }
    Words got(src.size());
    QCOMPARE(y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(w, h), &p, got.data()), 0);
    int zeros = 0, tops = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        if (plainAgc[i] <= lower) {
            QCOMPARE(got[i], uint16_t(0));
            ++zeros;
        } else if (plainAgc[i] >= upper) {
            QCOMPARE(got[i], uint16_t(16383));
            ++tops;
        }
    }
    // Without this the loop could pass on a frame in which no pixel reaches either limit.
    QVERIFY(zeros > 0 && tops > 0);
}

void TestImgtune::enhanceZeroDetailIsGainControl()
{
    // A flat 8 x 8 block inside a ramp: its inner pixels have detail 0.
    const int w = 40, h = 40;
    Words src(size_t(w * h));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            src[size_t(r * w + c)] = uint16_t(1000 + 37 * r + 11 * c);
    // The block covers rows and columns 10 to 17. For pixels 11 to 16 all nine blurred values are
    // 2500, the blur is exactly 2500 and the detail is 0, so the checks below stay one pixel
    // inside the block.
    for (int r = 10; r < 18; ++r)
        for (int c = 10; c < 18; ++c)
            src[size_t(r * w + c)] = 2500;
    const y14_enhance_param p = defaultEnhance();
    uint32_t lower = 0, upper = 0;
    const Words agc = referenceGainControl(src, p.agc_param, &lower, &upper);
    Words got(src.size());
    QCOMPARE(y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(w, h), &p, got.data()), 0);
    for (int r = 11; r < 17; ++r)
        for (int c = 11; c < 17; ++c)
            QCOMPARE(got[size_t(r * w + c)], agc[size_t(r * w + c)]);
}

// The kind column selects the fault that enhanceRejects() builds. In these rows a bad argument or
// setting gives -1, and a frame that cannot be equalised gives -4.
void TestImgtune::enhanceRejects_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("one value everywhere") << 0 << -4 << QByteArray("error source image");
    QTest::newRow("limits reversed") << 1 << -1 << QByteArray("lower_limit > upper_limit");
    QTest::newRow("value above 16383") << 2 << -4 << QByteArray("source value above 16383");
    QTest::newRow("only 16383: empty histogram") << 3 << -4 << QByteArray("error source image");
    QTest::newRow("every bin clipped to 0") << 4 << -4 << QByteArray("error source image");
    QTest::newRow("null destination") << 5 << -1 << QByteArray("data is NULL");
    QTest::newRow("null parameters") << 6 << -1 << QByteArray("data is NULL");
    QTest::newRow("no pixels") << 7 << -1 << QByteArray("pixel number is 0");
}

void TestImgtune::enhanceRejects()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(QByteArray, message);
    const int w = 16, h = 16;
    Words src = randomWords(size_t(w * h), 1000, 3000, 1);
    y14_enhance_param p = defaultEnhance();
    // Kinds 0 to 4 spoil the frame or the settings; 5 to 7 leave both intact and change an
    // argument of the call below. Kind 3 works because 16383 is not counted in the histogram, and
    // kind 4 because a clip of 0 leaves a total of 0 to divide by.
    switch (kind) {
    case 0: std::fill(src.begin(), src.end(), 5000); break;
    case 1: p.agc_param.stretch_param = { 1, 3000, 1000 }; break;
    case 2: src[100] = 16384; break;
    case 3: std::fill(src.begin(), src.end(), 16383); break;
    case 4: p.agc_param.bin_max_prop = 0.0f; break;
    }
    Words dst(src.size(), 0xEEEE);
    int rc = 0;
    const QByteArray out = captureStdout([&] {
        rc = y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(kind == 7 ? 0 : w, h),
                               kind == 6 ? nullptr : &p, kind == 5 ? nullptr : dst.data());
    });
    QCOMPARE(rc, result);
    QVERIFY2(out.contains("] " + message + "\n"), out.constData());
    QCOMPARE(dst, Words(src.size(), 0xEEEE)); // no output on failure
}

void TestImgtune::enhanceOneValueFrame_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("lowCut");
    QTest::addColumn<float>("highCut");
    QTest::addColumn<int>("stretch"); // stretch_param.enable
    QTest::addColumn<int>("hot");     // pixels at 9000 beyond the upper cut
    // The values include both ends of the histogram: bin 0, which the search for the lower end
    // passes over, and 16383, which is not counted at all.
    for (int value : { 0, 1, 100, 5000, 16383 })
        for (int stretch : { 0, 1 })
            QTest::addRow("%d, stretch %d", value, stretch) << value << 0.01f << 0.01f << stretch << 0;
    // With an upper cut of 0 pixels the running sum can never exceed the limit, so the search for
    // the upper end finds nothing; this must also be refused.
    QTest::newRow("0, no cuts") << 0 << 0.0f << 0.0f << 0 << 0;
    QTest::newRow("0, cuts of one half") << 0 << 0.5f << 0.5f << 0 << 0;
    QTest::newRow("5000, every pixel below the lower cut") << 5000 << 1.0f << 0.01f << 0 << 0;
    QTest::newRow("5000, every pixel above the upper cut") << 5000 << 0.01f << 1.0f << 0 << 0;
    // What lies between the cuts is one value, the hot pixels being cut off.
    QTest::newRow("0 under a few hot pixels") << 0 << 0.01f << 0.01f << 1 << 100;
    // The upper cut is 491 of 49152 pixels, more than the 100 hot ones. The sum at 5000 is already
    // 49052 and passes the limit of 48661, so the range would start at 5000 and end at 4999.
    QTest::newRow("5000 under a few hot pixels") << 5000 << 0.01f << 0.01f << 1 << 100;
}

// A camera-sized frame of one value leaves nothing to equalise, whatever the value: -4, and the
// destination is not written.
void TestImgtune::enhanceOneValueFrame()
{
    QFETCH(int, value);
    QFETCH(float, lowCut);
    QFETCH(float, highCut);
    QFETCH(int, stretch);
    QFETCH(int, hot);
    const int w = 256, h = 192;
    Words src(size_t(w * h), uint16_t(value));
    for (int i = 0; i < hot; ++i)
        src[size_t(i * 97)] = 9000;
    y14_enhance_param p = defaultEnhance();
    p.agc_param.low_cut_prop = lowCut;
    p.agc_param.high_cut_prop = highCut;
    p.agc_param.stretch_param = { uint8_t(stretch), 1000, 3000 };
    // The filler lies above 16383, so it cannot be mistaken for output.
    Words dst(src.size(), 0xEEEE);
    int rc = 0;
    const QByteArray out = captureStdout(
        [&] { rc = y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(w, h), &p, dst.data()); });
    QCOMPARE(rc, -4);
    QVERIFY2(out.contains("] error source image\n"), out.constData());
    QVERIFY(dst == Words(src.size(), 0xEEEE));
}

// Equal thresholds leave the ramps empty: no division, gains step from level to level.
void TestImgtune::enhanceEqualThresholds()
{
    const int w = 48, h = 48;
    const Words src = randomWords(size_t(w * h), 2000, 6000, 8);
    y14_enhance_param p = defaultEnhance();
    // With all thresholds at 20, a detail of up to 20 gets detail_gain0 and a larger one
    // detail_gain2; the middle gain is never reached. The frame's wide noise gives details on both
    // sides.
    p.detail_thres0 = p.detail_thres1 = p.detail_thres2 = p.detail_thres3 = 20;
    Words got(src.size());
    QCOMPARE(y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(w, h), &p, got.data()), 0);
    QCOMPARE(got, referenceEnhance(src, w, h, p));
}

void TestImgtune::snrNeighbourCounts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("expected");
    // Centre 110 among 100s: each neighbour adds weight 1 at difference 10, so
    // 110 - 10 n / (12 + n) with n the neighbours other than the centre.
    QTest::newRow("corner: 9 pixels") << 0 << 0 << 110 - 80 / 20;
    // At the edge 14 neighbours remain. The quotient 140 / 26 is cut to 5, so 105 is expected; the
    // corner gives 106.
    QTest::newRow("edge: 15 pixels") << 0 << 4 << 110 - 140 / 26;
    // All 24 neighbours count: 240 / 36 is cut to 6, which gives 104.
    QTest::newRow("interior: 25 pixels") << 4 << 4 << 110 - 240 / 36;
}

void TestImgtune::snrNeighbourCounts()
{
    QFETCH(int, row);
    QFETCH(int, col);
    const int w = 9, h = 9;
    // At 9 x 9 the 5 x 5 window around (4, 4) lies wholly inside the frame, while the windows of
    // the other two rows are cut off by the border.
    Words src(size_t(w * h), 100);
    src[size_t(row * w + col)] = 110;
    Words dst(src.size());
    QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(w, h), dst.data()), 0);
    QTEST(int(dst[size_t(row * w + col)]), "expected");
}

void TestImgtune::snrFarNeighbourIgnored()
{
    const int w = 7, h = 7;
    Words src(size_t(w * h), 1000);
    src[3 * w + 3] = 1005;
    // The same frame is filtered twice, with one side neighbour changed in between. At first the
    // 24 neighbours, each 5 lower, have a weight of 76 together: 380 / 88 is cut to 4 and the
    // centre becomes 1001.
    Words near(src.size()), far(src.size());
    QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(w, h), near.data()), 0);
    // A difference of 16 is beyond the weight table. The neighbour drops out with its weight of 4,
    // leaving 360 / 84, which is again cut to 4, so the centre is 1001 as before.
    src[3 * w + 4] = 1005 + 16; // differs by 16 from the centre
    QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(w, h), far.data()), 0);
    QCOMPARE(far[3 * w + 3], near[3 * w + 3]);
}

// In a flat frame all differences are 0, so pixels at the border must come out unchanged too,
// although fewer neighbours count there. A missing source is refused with -1.
void TestImgtune::snrFlatFrameUnchanged()
{
    const Words src(256 * 192, 7777);
    Words dst(src.size());
    QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(256, 192), dst.data()), 0);
    QCOMPARE(dst, src);
    QCOMPARE(y14_image_spatial_noise_reduction(nullptr, IMGTUNE_RESOLUTION(256, 192), dst.data()), -1);
}

void TestImgtune::snrMatchesRule()
{
    // The small sizes are narrower or lower than the 5 x 5 window, down to a single pixel with no
    // neighbours. Values from 60000 up would turn negative if handled as signed 16-bit numbers.
    for (const auto& size : { std::pair { 256, 192 }, std::pair { 3, 2 }, std::pair { 1, 1 }, std::pair { 5, 1 } }) {
        const Words src = randomWords(size_t(size.first * size.second), 60000, 65535, unsigned(size.first));
        Words dst(src.size());
        QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(size.first, size.second), dst.data()), 0);
        QCOMPARE(dst, referenceSnr(src, size.first, size.second));
    }
    // Small noise, so that most neighbours count.
    const Words quiet = randomWords(64 * 48, 4000, 4020, 2);
    // Values from 4000 to 4020 differ by at most 20, so the sums here mix many weights, unlike the
    // wide noise above.
    Words dst(quiet.size());
    QCOMPARE(y14_image_spatial_noise_reduction(quiet.data(), IMGTUNE_RESOLUTION(64, 48), dst.data()), 0);
    QCOMPARE(dst, referenceSnr(quiet, 64, 48));
}

void TestImgtune::pseudocolorFrame_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 1; mode <= 15; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

// A whole frame (more pixels than the library's vector steps, and a remainder) against the pair
// rule applied to the palette entries, each read back by colouring a pair of equal values.
void TestImgtune::pseudocolorFrame()
{
    QFETCH(int, mode);
    // The palette as the library itself reports it, so this test checks the pair rule and the
    // lookup over a whole frame; the colours themselves are checked by pseudocolorAnchors.
    std::vector<std::array<uint8_t, 3>> entries(256);
    for (int i = 0; i < 256; ++i) {
        const Words pair(2, uint16_t(i * 64));
        Bytes out(4);
        QCOMPARE(y14_map_to_yuyv_pseudocolor(pair.data(), 2, mode, out.data()), 0);
        // Bytes 0, 1 and 3 are Y, U and V. The mean of two equal U or V values is that value, so
        // the pair returns the entry unchanged.
        entries[size_t(i)] = { out[0], out[1], out[3] };
    }
    // 786 pixels, an even number as the function requires. The values use all 16 bits, so the
    // index has to wrap: 65535 / 64 is 1023, of which the low 8 bits give entry 255.
    const Words src = randomWords(256 * 3 + 18, 0, 65535, unsigned(mode));
    Bytes want(src.size() * 2);
    // Pixels are taken in pairs: four output bytes for two values, each with its own Y, and U and
    // V as means rounded down.
    for (size_t i = 0; i < src.size(); i += 2) {
        const auto& a = entries[(src[i] >> 6) & 255];
        const auto& b = entries[(src[i + 1] >> 6) & 255];
        want[2 * i] = a[0];
        want[2 * i + 1] = uint8_t((a[1] + b[1]) >> 1);
        want[2 * i + 2] = b[0];
        want[2 * i + 3] = uint8_t((a[2] + b[2]) >> 1);
    }
    Bytes got(want.size(), 0xEE);
    QCOMPARE(y14_map_to_yuyv_pseudocolor(src.data(), uint32_t(src.size()), mode, got.data()), 0);
    QCOMPARE(got, want);
}

// 16-bit planes and colour pictures of sizes around the register and block sizes (8 values, 8 x 8
// blocks, 32 and 64 values; 5, 10 and 21 colour pixels, strips of 32 columns): the destination pixel
// of every source pixel.
void TestImgtune::geometryFrameShapes_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The op numbers differ from those in geometry_data: flip is left out and 0 means mirror. The
    // order must match the function list in geometryFrameShapes().
    const char* names[] = { "mirror", "rotate_180", "rotate_left_90", "rotate_right_90" };
    const std::pair<int, int> sizes[] = { { 1, 1 }, { 8, 8 }, { 16, 8 }, { 7, 9 }, { 9, 7 }, { 33, 17 },
                                          { 64, 3 }, { 3, 64 }, { 65, 16 }, { 24, 40 } };
    const std::pair<int, int> colourSizes[] = { { 10, 1 }, { 11, 2 }, { 21, 1 }, { 22, 3 }, { 43, 9 }, { 72, 17 } };
    // Each operation runs 10 sizes in both formats and 6 more in colour only, 104 rows in all.
    for (int op = 0; op < 4; ++op) {
        for (const auto& [w, h] : sizes) {
            QTest::addRow("%s %dx%d", names[op], w, h) << op << 0 << w << h;
            QTest::addRow("%s colour %dx%d", names[op], w, h) << op << 3 << w << h;
        }
        for (const auto& [w, h] : colourSizes)
            QTest::addRow("%s colour %dx%d", names[op], w, h) << op << 3 << w << h;
    }
}

void TestImgtune::geometryFrameShapes()
{
    QFETCH(int, op);
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    using Fn = int (*)(const void*, uint32_t, int, void*);
    const Fn fns[] = { mirror, rotate_180, rotate_left_90, rotate_right_90 };
    const int w = width, h = height;
    const size_t bpp = format == 0 ? 2 : 3;
    // Pixel i holds i * 7 + 1 (little-endian); the buffers are exactly as large as the picture, so that
    // reading or writing past it shows under the sanitizers.
    Bytes src(size_t(w * h) * bpp);
    // Each pixel gets its own value, so a misplaced one cannot go unnoticed: the largest picture
    // has 1224 pixels and ends at 8562, well within 16 bits. Pixel 40 holds 281 and is stored as
    // the bytes 25 and 1, followed by 0 in colour.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint8_t((i / bpp * 7 + 1) >> (8 * (i % bpp)));
    Bytes got(src.size(), 0), want(src.size(), 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            // The destination index for all four operations, in the order of the function list; op
            // picks one below.
            const int to[] = { r * w + (w - 1 - c), w * h - 1 - (r * w + c), (w - 1 - c) * h + r, c * h + (h - 1 - r) };
            std::copy_n(&src[size_t(r * w + c) * bpp], bpp, &want[size_t(to[op]) * bpp]);
        }
    QCOMPARE(fns[op](src.data(), IMGTUNE_RESOLUTION(w, h), format, got.data()), 0);
    QCOMPARE(got, want);
}

// Widths and heights around the library's vector lengths (the vectors overlap at the right edge
// and skip the border), a frame too large for 16-bit counts, and thresholds beyond 2^29.
void TestImgtune::enhanceFrameShapes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("thresholdPower"); // 0: the default thresholds; n: -2^n, 2^n, 2^n, 2^n
    const std::pair<int, int> sizes[] = { { 1, 40 }, { 2, 2 }, { 9, 3 }, { 10, 4 }, { 11, 5 }, { 17, 3 }, { 18, 5 },
                                          { 19, 4 }, { 33, 2 }, { 34, 7 }, { 35, 1 }, { 50, 6 } };
    for (const auto& [w, h] : sizes)
        QTest::addRow("%dx%d", w, h) << w << h << 0;
    // The 153,600 pixels push the running sums past 65535, although the values are spread over
    // some 600 bins.
    QTest::newRow("512x300: counts above 16 bits") << 512 << 300 << 0;
    QTest::newRow("thresholds at 2^29") << 40 << 9 << 29;
    // The first ramp then runs from -2^30 to 2^30, and its width of 2^31 doesn't fit in a signed
    // 32-bit integer.
    QTest::newRow("thresholds at 2^30") << 40 << 9 << 30;
}

void TestImgtune::enhanceFrameShapes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, thresholdPower);
    const Words src = randomWords(size_t(width * height), 2000, 2600, unsigned(width * 31 + height));
    y14_enhance_param p = defaultEnhance();
    // Shares that leave small frames a used range and unclipped bins.
    p.agc_param.high_cut_prop = 0.3f;
    // With the default shares a 2 x 2 frame would be refused: 4 * 0.02 is cut to 0 and clips every
    // bin away, and an upper cut of 0 pixels leaves no range. Here 4 * 0.3 is cut to 1 pixel, so
    // the upper end is found.
    p.agc_param.bin_max_prop = 1.0f;
    if (thresholdPower > 0) {
        const int32_t t = int32_t(1) << thresholdPower;
        // Puts every detail on the first ramp. As the details are tiny beside the thresholds, the
        // gain is close to halfway between the first two, about 1.5.
        p.detail_thres0 = -t;
        p.detail_thres1 = p.detail_thres2 = p.detail_thres3 = t;
    }
    Words got(src.size(), 0xFFFF);
    QCOMPARE(y14_image_enhance(src.data(), IMGTUNE_RESOLUTION(width, height), &p, got.data()), 0);
    QCOMPARE(got, referenceEnhance(src, width, height, p));
}

// Widths around the vector lengths, and values at both ends of the 16-bit range (the result is
// limited to 0..65535).
void TestImgtune::snrFrameShapes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    const std::pair<int, int> sizes[] = { { 15, 4 }, { 16, 3 }, { 17, 5 }, { 20, 6 }, { 31, 2 }, { 32, 4 },
                                          { 33, 7 }, { 34, 1 }, { 36, 5 }, { 37, 9 }, { 64, 3 }, { 65, 5 } };
    // Noise of at most 20 keeps most differences within the weight table, so the sums depend on
    // many neighbours at each width.
    for (const auto& [w, h] : sizes)
        QTest::addRow("%dx%d", w, h) << w << h << 4000 << 4020;
    QTest::newRow("near 0") << 40 << 8 << 0 << 12;
    QTest::newRow("near 65535") << 40 << 8 << 65523 << 65535;
}

void TestImgtune::snrFrameShapes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lo);
    QFETCH(int, hi);
    // The loop below shifts every 23rd pixel, from index 5 on, by 40: up in the lower half of the
    // range and down in the upper half, so that it cannot wrap. The noise spans at most 20, so a
    // shifted pixel differs from an ordinary one by at least 20 and gets weight 0.
    Words src = randomWords(size_t(width * height), lo, hi, unsigned(width * 7 + height));
    // A few outliers, so that some neighbours weigh nothing.
    for (size_t i = 5; i < src.size(); i += 23)
        src[i] = uint16_t(src[i] < 32768 ? src[i] + 40 : src[i] - 40);
    Words dst(src.size());
    QCOMPARE(y14_image_spatial_noise_reduction(src.data(), IMGTUNE_RESOLUTION(width, height), dst.data()), 0);
    QCOMPARE(dst, referenceSnr(src, width, height));
}

// Supplies a main() that creates no application object, which these tests don't need. The moc
// output has to be included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_APPLESS_MAIN(TestImgtune)
#include "tst_imgtune.moc"
