/*
 * Checks four ways of turning a visible image, a thermal image and their masks into one colour
 * word per pixel. The tests build a Fixture, adjust single pixels or mask entries, set a palette
 * or parameter on a strategy, let it fuse into the fixture's output and compare words. The earlier
 * tests use chosen pixels with results worked out by hand. The last one fills a larger fixture
 * with noise and derives each expected word again in plain scalar code, so a changed fusion rule
 * must be changed there as well as in the table rows.
 */
#include "tst_strategies.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <memory>
#include <numeric>
#include <random>

#include "BuiltinPalettes.h"
#include "FusionEngine.h"
#include "IROnly.h"
#include "LPYFusion.h"
#include "MeanFusion.h"
#include "VLOnly.h"

using namespace dual_align_fusion;

namespace {
struct Rgb {
    int r, g, b;
};

// rows x cols pixels of one visible colour and one thermal grey, both masks set; single pixels can be changed.
struct Fixture {
    // The images hold pointers into the mask vectors of this object, so those vectors must not be
    // resized afterwards. Thermal image and temperature share one mask: clearing an entry of
    // thermalMask removes the pixel from both. No temperature values are filled in here.
    Fixture(int nRows, int nCols, Rgb colour, int nGrey)
        : visible(nRows, nCols), thermal(nRows, nCols), temperature(nRows, nCols),
          visibleMask(size_t(nRows) * nCols, 1), thermalMask(size_t(nRows) * nCols, 1),
          out(size_t(nRows) * nCols, 0)
    {
        visible.mask = visibleMask.data();
        thermal.mask = temperature.mask = thermalMask.data();
        for (int n = 0; n < nRows * nCols; ++n)
            SetPixel(n, colour, nGrey);
    }

    // n counts pixels row by row: in a fixture 15 columns wide, row 7 and column 7 is n = 112, and
    // its colour starts at byte 336. The masks stay as they are.
    void SetPixel(int n, Rgb colour, int nGrey)
    {
        visible.data[3 * n] = uint8_t(colour.r);
        visible.data[3 * n + 1] = uint8_t(colour.g);
        visible.data[3 * n + 2] = uint8_t(colour.b);
        thermal.data[n] = uint8_t(nGrey);
    }

    uint32_t Fuse(Fusion& strategy)
    {
        strategy.fuse(visible, thermal, temperature, out.data());
        return out[0];
    }

    Image<3> visible;
    Image<1> thermal;
    Temperature temperature;
    std::vector<uint8_t> visibleMask, thermalMask;
    std::vector<uint32_t> out;
};

uint32_t Word(Rgb c) { return Fusion::Word(uint32_t(c.r), uint32_t(c.g), uint32_t(c.b)); }
uint32_t Grey(int g) { return Word({g, g, g}); }
// The weights add up to 256, so a grey keeps its value and the result stays within 0 to 255. The
// shift drops the fraction: kOrange gives 36290 / 256 = 141.8, which becomes 141.
int Luma(Rgb c) { return (77 * c.r + 150 * c.g + 29 * c.b) >> 8; }

const Rgb kOrange{230, 120, 20};
} // namespace

void TestFusionStrategies::wordLayout()
{
    // Red lands in the lowest byte, then green and blue, with 0xFF on top. Black carries the same
    // top byte, so a black pixel is not a zero word.
    QCOMPARE(Fusion::Word(0x11, 0x22, 0x33), 0xFF332211u);
    QCOMPARE(Fusion::kBlack, 0xFF000000u);
}

void TestFusionStrategies::visibleOnly()
{
    Fixture fixture(1, 2, kOrange, 90);
    // The two pixels have opposite masks, so a strategy that read the thermal mask would fail on
    // both: pixel 0 would turn black and pixel 1 orange.
    fixture.visibleMask[1] = 0;
    fixture.thermalMask[0] = 0;
    VLOnly strategy;
    strategy.fuse(fixture.visible, fixture.thermal, fixture.temperature, fixture.out.data());
    QCOMPARE(fixture.out[0], Word(kOrange));
    QCOMPARE(fixture.out[1], Fusion::kBlack);
}

void TestFusionStrategies::thermalOnly()
{
    Fixture fixture(1, 2, kOrange, 90);
    fixture.thermalMask[1] = 0;
    fixture.visibleMask[0] = 0;
    IROnly strategy;
    strategy.fuse(fixture.visible, fixture.thermal, fixture.temperature, fixture.out.data());
    QCOMPARE(fixture.out[0], Grey(90));
    QCOMPARE(fixture.out[1], Fusion::kBlack);
}

void TestFusionStrategies::meanBlend_data()
{
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<int>("nWeight");
    QTest::addColumn<bool>("bVisible");
    QTest::addColumn<bool>("bThermal");
    QTest::addColumn<uint>("nExpected");
    const int g = 90, y = Luma(kOrange);
    // Grey ramp: entry g is g, g, g; inverted ramp: 255 - g.
    const auto blend = [](int v, int p, int w) { return (v * w + p * (256 - w)) >> 8; };
    // The weight is the visible share out of 256. At 128, kOrange over grey 90 becomes 160, 105,
    // 55. At 100 on the inverted ramp, where 90 turns into 165, red is (230 * 100 + 165 * 156) >>
    // 8 = 190.
    QTest::newRow("weight 0: palette") << "XK0100" << 0 << true << true << Grey(g);
    QTest::newRow("weight 256: visible colour") << "XK0100" << 256 << true << true << Word(kOrange);
    QTest::newRow("weight 256, inverted ramp: visible colour") << "XK0200" << 256 << true << true << Word(kOrange);
    QTest::newRow("weight 256, colour palette: luma") << "XK0300" << 256 << true << true << Grey(y);
    QTest::newRow("weight 128")
        << "XK0100" << 128 << true << true
        << Word({blend(kOrange.r, g, 128), blend(kOrange.g, g, 128), blend(kOrange.b, g, 128)});
    QTest::newRow("weight 100, inverted ramp")
        << "XK0200" << 100 << true << true
        << Word({blend(kOrange.r, 255 - g, 100), blend(kOrange.g, 255 - g, 100), blend(kOrange.b, 255 - g, 100)});
    QTest::newRow("camera palette code: luma") << "XK9911" << 256 << true << true << Grey(y);
    // The code must match as a whole: comparing only its first six characters would keep the
    // orange instead of luma 141.
    QTest::newRow("longer code starting like the ramp: luma") << "XK0100A" << 256 << true << true << Grey(y);
    // With one sensor missing the weight does not count: weight 0 still shows the full visible
    // colour, and 256 still shows the palette.
    QTest::newRow("visible only: colour") << "XK0100" << 0 << true << false << Word(kOrange);
    QTest::newRow("visible only, colour palette: luma") << "XK0300" << 0 << true << false << Grey(y);
    QTest::newRow("thermal only: palette") << "XK0100" << 256 << false << true << Grey(g);
    QTest::newRow("neither: black") << "XK0100" << 128 << false << false << Fusion::kBlack;
}

void TestFusionStrategies::meanBlend()
{
    QFETCH(QString, sCode);
    QFETCH(int, nWeight);
    QFETCH(bool, bVisible);
    QFETCH(bool, bThermal);
    QFETCH(uint, nExpected);
    // Codes that are not built in stand for the camera's own tables: grey ramps, so only the luma rule shows.
    std::vector<uint8_t> ramp(kPaletteBytes);
    for (int n = 0; n < kPaletteBytes; ++n)
        ramp[n] = uint8_t(n / 3);
    fusion_add_palette("XK9911", ramp.data());
    fusion_add_palette("XK0100A", ramp.data());

    Fixture fixture(1, 1, kOrange, 90);
    fixture.visibleMask[0] = bVisible;
    fixture.thermalMask[0] = bThermal;
    MeanFusion strategy;
    QCOMPARE(strategy.weight(), MeanFusion::kDefaultWeight);
    QCOMPARE(strategy.set_palette(sCode.toStdString()), 0);
    strategy.set_parameter(Fusion::kMeanWeight, nWeight);
    QCOMPARE(fixture.Fuse(strategy), nExpected);
}

void TestFusionStrategies::meanWeightIsClamped_data()
{
    QTest::addColumn<int>("nKind");
    QTest::addColumn<int>("nValue");
    QTest::addColumn<int>("nWeight");
    QTest::newRow("above 256") << Fusion::kMeanWeight << 300 << 256;
    QTest::newRow("negative") << Fusion::kMeanWeight << -4 << 0;
    QTest::newRow("in range") << Fusion::kMeanWeight << 100 << 100;
    QTest::newRow("gain kind ignored") << Fusion::kLpyGain << 20 << MeanFusion::kDefaultWeight;
}

void TestFusionStrategies::meanWeightIsClamped()
{
    QFETCH(int, nKind);
    QFETCH(int, nValue);
    QFETCH(int, nWeight);
    MeanFusion strategy;
    strategy.set_parameter(nKind, nValue);
    QCOMPARE(strategy.weight(), nWeight);
}

void TestFusionStrategies::detailTransfer_data()
{
    QTest::addColumn<int>("nGain");
    QTest::addColumn<int>("nCentreGrey");  // visible grey of the centre pixel in a field of grey 0 (or 200)
    QTest::addColumn<int>("nFieldGrey");
    QTest::addColumn<bool>("bVisible");
    QTest::addColumn<bool>("bThermal");
    QTest::addColumn<int>("nPixel");       // 0: the centre, 1: a corner of the flat field
    QTest::addColumn<uint>("nExpected");
    const int g = 100; // palette entry of the thermal grey, XK0100
    // A single pixel 30 brighter than its field: its 9 x 9 mean is 30 / 81, which rounds to the field.
    QTest::newRow("default gain 4: +120") << LPYFusion::kDefaultGain << 30 << 0 << true << true << 0 << Grey(g + 120);
    // The centre differs from its rounded mean by 30, so gain 10 adds 300 to the palette's 100,
    // and the sum must stop at 255 instead of wrapping.
    QTest::newRow("gain 10, step +30: saturates") << 10 << 30 << 0 << true << true << 0 << Grey(255);
    // The window around the corner covers rows and columns 0 to 4, while the bright centre sits at
    // row 7, column 7. The difference is therefore 0, whatever the gain.
    QTest::newRow("flat field: palette unchanged") << 10 << 30 << 0 << true << true << 1 << Grey(g);
    // The mean, 200 - 30 / 81, rounds back to 200, so the difference is -30 and gain 10 gives 100
    // - 300, which must stop at 0.
    QTest::newRow("dark spot darkens to 0") << 10 << 170 << 200 << true << true << 0 << Grey(0);
    QTest::newRow("no visible pixel: palette") << 10 << 30 << 0 << false << true << 0 << Grey(g);
    QTest::newRow("no thermal pixel: black") << 10 << 30 << 0 << true << false << 0 << Fusion::kBlack;
}

void TestFusionStrategies::detailTransfer()
{
    QFETCH(int, nGain);
    QFETCH(int, nCentreGrey);
    QFETCH(int, nFieldGrey);
    QFETCH(bool, bVisible);
    QFETCH(bool, bThermal);
    QFETCH(int, nPixel);
    QFETCH(uint, nExpected);
    constexpr int kSide = 15, kCentre = kSide * kSide / 2;
    Fixture fixture(kSide, kSide, {nFieldGrey, nFieldGrey, nFieldGrey}, 100);
    fixture.SetPixel(kCentre, {nCentreGrey, nCentreGrey, nCentreGrey}, 100);
    fixture.visibleMask[kCentre] = bVisible;
    fixture.thermalMask[kCentre] = bThermal;
    LPYFusion strategy;
    strategy.set_parameter(Fusion::kLpyGain, nGain);
    strategy.fuse(fixture.visible, fixture.thermal, fixture.temperature, fixture.out.data());
    QCOMPARE(fixture.out[nPixel == 0 ? kCentre : 0], nExpected);
}

void TestFusionStrategies::detailGainIsClamped_data()
{
    QTest::addColumn<int>("nKind");
    QTest::addColumn<int>("nValue");
    QTest::addColumn<int>("nGain");
    QTest::addColumn<uint>("nCentre");
    // +30 times 1000 would wrap in 16 bits and darken the pixel; clamped to 128 it saturates.
    QTest::newRow("far above the range") << Fusion::kLpyGain << 1000 << LPYFusion::kMaxGain << Grey(255);
    // Taken as it is, -3 would darken the centre to 100 - 90 = 10; clamped to 0 it leaves the
    // palette's 100.
    QTest::newRow("negative") << Fusion::kLpyGain << -3 << 0 << Grey(100);
    QTest::newRow("weight kind ignored") << Fusion::kMeanWeight << 0 << LPYFusion::kDefaultGain << Grey(220);
}

void TestFusionStrategies::detailGainIsClamped()
{
    QFETCH(int, nKind);
    QFETCH(int, nValue);
    QFETCH(int, nGain);
    QFETCH(uint, nCentre);
    constexpr int kSide = 15, kCentre = kSide * kSide / 2;
    Fixture fixture(kSide, kSide, {0, 0, 0}, 100);
    fixture.SetPixel(kCentre, {30, 30, 30}, 100);
    LPYFusion strategy;
    strategy.set_parameter(nKind, nValue);
    QCOMPARE(strategy.gain(), nGain);
    strategy.fuse(fixture.visible, fixture.thermal, fixture.temperature, fixture.out.data());
    QCOMPARE(fixture.out[kCentre], nCentre);
}

void TestFusionStrategies::rulesHoldOnEveryPixel_data()
{
    QTest::addColumn<int>("nMode");
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<int>("nParameter"); // weight or gain
    // The mode is cast to int because Qt Test wants each cell to have the type of its column.
    QTest::newRow("visible only") << int(kVLOnly) << "XK0100" << 0;
    QTest::newRow("thermal only") << int(kIROnly) << "XK0500" << 0;
    QTest::newRow("mean, colour") << int(kMeanFusion) << "XK0100" << 100;
    QTest::newRow("mean, inverted ramp") << int(kMeanFusion) << "XK0200" << 200;
    QTest::newRow("mean, luma") << int(kMeanFusion) << "XK0300" << 77;
    QTest::newRow("mean, palette alone") << int(kMeanFusion) << "XK0300" << 0;
    QTest::newRow("mean, visible alone") << int(kMeanFusion) << "XK0300" << 256;
    QTest::newRow("detail, gain 10") << int(kLPYFusion) << "XK0500" << 10;
    QTest::newRow("detail, largest gain") << int(kLPYFusion) << "XK1100" << 128;
    QTest::newRow("detail, gain 0") << int(kLPYFusion) << "XK0100" << 0;
}

void TestFusionStrategies::rulesHoldOnEveryPixel()
{
    QFETCH(int, nMode);
    QFETCH(QString, sCode);
    QFETCH(int, nParameter);
    // Noise of every value and masks with gaps, on a size that is no multiple of any vector width.
    constexpr int kRows = 13, kCols = 17, kPixels = kRows * kCols;
    Fixture fixture(kRows, kCols, {0, 0, 0}, 0);
    std::mt19937 random(nMode * 1000 + nParameter);
    std::uniform_int_distribution<int> byte(0, 255), chance(0, 9);
    for (int n = 0; n < kPixels; ++n) {
        // The order in which the colour and the thermal byte are drawn is up to the compiler. The
        // expected words are derived from the stored pixels, so they follow whatever was drawn.
        fixture.SetPixel(n, {byte(random), byte(random), byte(random)}, byte(random));
        // Draws of 0 and 1 clear the entry, so each mask loses about a fifth of its pixels and
        // roughly 4 in 100 pixels lack both sensors.
        fixture.visibleMask[n] = chance(random) > 1;
        fixture.thermalMask[n] = chance(random) > 1;
    }
    std::unique_ptr<Fusion> strategy;
    switch (nMode) {
    case kVLOnly: strategy = std::make_unique<VLOnly>(); break;
    case kIROnly: strategy = std::make_unique<IROnly>(); break;
    case kMeanFusion: strategy = std::make_unique<MeanFusion>(); break;
    default: strategy = std::make_unique<LPYFusion>(); break;
    }
    QCOMPARE(strategy->set_palette(sCode.toStdString()), 0);
    strategy->set_parameter(nMode == kMeanFusion ? Fusion::kMeanWeight : Fusion::kLpyGain, nParameter);
    strategy->fuse(fixture.visible, fixture.thermal, fixture.temperature, fixture.out.data());

    // Asking for the entries in order from 0 yields the whole table, three bytes each, so thermal
    // grey t is found at byte 3 * t.
    std::array<uint8_t, kPaletteEntries> identity;
    std::iota(identity.begin(), identity.end(), 0);
    PaletteTable palette;
    lookup_builtin_palette(sCode.toStdString(), kPaletteEntries, identity.data(), palette.data());
    cv::Mat grey, blurred;
    // The Mat wraps the fixture's pixels without copying and takes the rows as unpadded. OpenCV's
    // grey can differ from Luma by rounding: pure blue 255 gives 29 here and 28 there, so the two
    // must not be swapped.
    cv::cvtColor(cv::Mat(kRows, kCols, CV_8UC3, fixture.visible.data), grey, cv::COLOR_RGB2GRAY);
    // The window is centred and mirrors at the border without repeating the edge, so row -1 reads
    // row 1. Pixels with a cleared mask still count in the mean.
    cv::blur(grey, blurred, cv::Size(9, 9), cv::Point(-1, -1), cv::BORDER_REFLECT_101);
    const bool bColour = sCode == "XK0100" || sCode == "XK0200";
    for (int n = 0; n < kPixels; ++n) {
        const uint8_t* v = fixture.visible.data + 3 * n;
        const uint8_t* p = palette.data() + 3 * fixture.thermal.data[n];
        const bool vm = fixture.visibleMask[n], tm = fixture.thermalMask[n];
        const int y = Luma({v[0], v[1], v[2]});
        const Rgb shown = bColour ? Rgb{v[0], v[1], v[2]} : Rgb{y, y, y};
        const uint32_t paletteWord = Word({p[0], p[1], p[2]});
        uint32_t expected = Fusion::kBlack;
        if (nMode == kVLOnly) {
            expected = vm ? Word({v[0], v[1], v[2]}) : Fusion::kBlack;
        } else if (nMode == kIROnly) {
            expected = tm ? paletteWord : Fusion::kBlack;
        } else if (nMode == kMeanFusion) {
            const int w = nParameter;
            const auto blend = [w](int a, int b) { return (a * w + b * (256 - w)) >> 8; };
            if (vm && tm)
                expected = Word({blend(shown.r, p[0]), blend(shown.g, p[1]), blend(shown.b, p[2])});
            else if (vm)
                expected = Word(shown);
            else if (tm)
                expected = paletteWord;
        } else if (tm) {
            // A missing visible pixel means no detail, not black. The largest product in the
            // table, 255 * 128 = 32640, still fits in 16 signed bits, so the cast does not alter
            // it.
            const int d = vm ? int16_t(int16_t(grey.data[n] - blurred.data[n]) * nParameter) : 0;
            const auto add = [d](int c) { return std::clamp(c + d, 0, 255); };
            expected = Word({add(p[0]), add(p[1]), add(p[2])});
        }
        QVERIFY2(fixture.out[n] == expected, qPrintable(QString("pixel %1: %2, expected %3")
                                                             .arg(n)
                                                             .arg(fixture.out[n], 8, 16)
                                                             .arg(expected, 8, 16)));
    }
}
