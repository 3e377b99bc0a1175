#include "tst_uvcframepainter.h"

#include "ColorizeTable.h"
#include "FrameContract.h"
#include "UvcFramePainter.h"
#include "UvcPicture.h"

#include <SimScene.h>

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using FrameContract::kSensorHeight;
using FrameContract::kSensorWidth;
using Kernels = UvcFramePainter::Kernels;

// A frame of the simulated camera: its picture in the camera colour, then the plane.
std::vector<uint8_t> SimulatedFrame(long long nFrame, int nCameraColour)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::RenderScene(nFrame, sim::SceneState{}, kelvin.data());
    std::vector<uint8_t> raw(2 * FrameContract::kTempDataBytes);
    sim::EncodeYuyv(kelvin.data(), nCameraColour, raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + FrameContract::kTempDataBytes);
    return raw;
}

// The pictures the rule makes, in the format the painter gives them.
UvcFramePainter::Pictures RulePictures(const uint8_t* pFrame, int nWidth, int nHeight,
                                       const ColorizeTable::Table* pTable, const UvcFramePainter::IsothermBand* pBand,
                                       int nDegrees)
{
    QImage colour, isotherm;
    if (pBand)
        isotherm = UvcPicture::CreateImageFromYuyvByRuler(pFrame, nWidth, nHeight, pBand->fLower, pBand->fUpper,
                                                          colour, pTable);
    else
        colour = UvcPicture::CreateImageFromYuyv(pFrame, nWidth, nHeight, pTable);
    const QImage src = FrameContract::TurnPicture(colour, nDegrees).convertToFormat(QImage::Format_RGB32);
    const QImage dest = pBand ? FrameContract::TurnPicture(isotherm, nDegrees).convertToFormat(QImage::Format_RGB32)
                              : src;
    return {src, dest};
}

enum Band { NoBand, WarmBand, EmptyBand, NotANumberBand };

UvcFramePainter::IsothermBand BandOf(Band eBand)
{
    switch (eBand) {
    case EmptyBand:
        return {FrameContract::RulerLimitToRaw(40.0f, 0), FrameContract::RulerLimitToRaw(20.0f, 0)};
    case NotANumberBand:
        return {std::numeric_limits<float>::quiet_NaN(), FrameContract::RulerLimitToRaw(30.0f, 0)};
    default:
        return {FrameContract::RulerLimitToRaw(24.0f, 0), FrameContract::RulerLimitToRaw(31.5f, 0)};
    }
}

} // namespace

void TestUvcFramePainter::matchesPictureRule_data()
{
    QTest::addColumn<int>("cameraColour");
    QTest::addColumn<int>("palette"); // a ColorizeTable id; 0 and -1: the formula
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("band");
    const char* bandNames[] = {"no isotherm", "isotherm band", "empty band", "band from NaN"};
    for (const int nDegrees : {90, 270, 0, 180})
        for (const int eBand : {NoBand, WarmBand, EmptyBand, NotANumberBand}) {
            // The grey output coloured by every program palette (palette 0 by the formula) ...
            for (int nPalette = 0; nPalette < ColorizeTable::kPaletteCount; ++nPalette)
                QTest::addRow("grey output, palette %d, %d degrees, %s", nPalette, nDegrees, bandNames[eBand])
                    << sim::kCameraColourGrey << nPalette << nDegrees << eBand;
            // ... and every colour the camera draws itself, converted by the formula.
            for (int nColour = sim::kCameraColourGrey + 1; nColour <= sim::kCameraColourCount; ++nColour)
                QTest::addRow("camera colour %d, %d degrees, %s", nColour, nDegrees, bandNames[eBand])
                    << nColour << -1 << nDegrees << eBand;
        }
}

void TestUvcFramePainter::matchesPictureRule()
{
    QFETCH(int, cameraColour);
    QFETCH(int, palette);
    QFETCH(int, degrees);
    QFETCH(int, band);
    const std::vector<uint8_t> frame = SimulatedFrame(200 + cameraColour, cameraColour);
    const ColorizeTable::Table* pTable = palette > 0 ? &ColorizeTable::Shared()[palette] : nullptr;
    const UvcFramePainter::IsothermBand isotherm = BandOf(static_cast<Band>(band));
    const UvcFramePainter::IsothermBand* pBand = band == NoBand ? nullptr : &isotherm;
    const UvcFramePainter::Pictures want = RulePictures(frame.data(), kSensorWidth, kSensorHeight, pTable, pBand, degrees);
    for (const Kernels eKernels : {Kernels::Best, Kernels::Avx2, Kernels::Portable}) {
        UvcFramePainter painter(eKernels);
        const UvcFramePainter::Pictures got = painter.Paint(frame.data(), kSensorWidth, kSensorHeight, pTable, pBand, degrees);
        QCOMPARE(got.imageSrc.format(), QImage::Format_RGB32);
        QVERIFY(got.imageSrc == want.imageSrc);
        QVERIFY(got.imageDest == want.imageDest);
        if (!pBand)
            QCOMPARE(got.imageDest.constBits(), got.imageSrc.constBits()); // one picture serves as both
    }
}

// Sizes that fill neither the vector steps nor the turned blocks; odd widths colour the last pixel of a row from
// the pair it starts.
void TestUvcFramePainter::oddSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("degrees");
    for (const QSize size : {QSize(13, 11), QSize(1, 1), QSize(16, 7), QSize(9, 17), QSize(100, 19)})
        for (const int nDegrees : {0, 90, 180, 270})
            QTest::addRow("%dx%d, %d degrees", size.width(), size.height(), nDegrees)
                << size.width() << size.height() << nDegrees;
}

void TestUvcFramePainter::oddSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, degrees);
    // A coloured frame cut to the size, its picture and plane where the rule reads them.
    const std::vector<uint8_t> frame = SimulatedFrame(77, 5);
    const UvcFramePainter::IsothermBand band = BandOf(WarmBand);
    for (const ColorizeTable::Table* pTable : {static_cast<const ColorizeTable::Table*>(nullptr), &ColorizeTable::Shared()[3]}) {
        const UvcFramePainter::Pictures want = RulePictures(frame.data(), width, height, pTable, &band, degrees);
        for (const Kernels eKernels : {Kernels::Best, Kernels::Avx2, Kernels::Portable}) {
            UvcFramePainter painter(eKernels);
            const UvcFramePainter::Pictures got = painter.Paint(frame.data(), width, height, pTable, &band, degrees);
            QVERIFY(got.imageSrc == want.imageSrc);
            QVERIFY(got.imageDest == want.imageDest);
        }
    }
}

// Every Y with every U, V pair, by the formula, against the formula colour itself (the painter takes shortcuts
// wherever they give the same bytes).
void TestUvcFramePainter::formulaForEveryYuv()
{
    constexpr int kPairsPerFrame = kSensorWidth * kSensorHeight / 2;
    std::vector<uint8_t> frame(2 * FrameContract::kTempDataBytes, 0);
    UvcFramePainter painter;
    long long nPair = 0; // over (U, V) pairs, each with 128 pixel pairs that run through every Y
    constexpr long long kAllPairs = 256LL * 256 * 128;
    while (nPair < kAllPairs) {
        for (int k = 0; k < kPairsPerFrame; ++k) {
            const long long n = (nPair + k) % kAllPairs;
            const int nChroma = static_cast<int>(n / 128), nY = static_cast<int>(n % 128) * 2;
            uint8_t* p = frame.data() + 4 * k;
            p[0] = static_cast<uint8_t>(nY);
            p[1] = static_cast<uint8_t>(nChroma >> 8);
            p[2] = static_cast<uint8_t>(nY + 1);
            p[3] = static_cast<uint8_t>(nChroma & 0xFF);
        }
        const QImage got = painter.Paint(frame.data(), kSensorWidth, kSensorHeight, nullptr, nullptr, 0).imageSrc;
        for (int k = 0; k < kPairsPerFrame; ++k) {
            const uint8_t* p = frame.data() + 4 * k;
            const auto* pLine = reinterpret_cast<const QRgb*>(got.constScanLine(2 * k / kSensorWidth));
            const int x = 2 * k % kSensorWidth;
            if (pLine[x] != UvcPicture::FormulaColour(p[0], p[1], p[3])
                || pLine[x + 1] != UvcPicture::FormulaColour(p[2], p[1], p[3]))
                QFAIL(qPrintable(QString("Y %1, U %2, V %3").arg(p[0]).arg(p[1]).arg(p[3])));
        }
        nPair += kPairsPerFrame;
    }
}

// Pictures are reused only once nobody holds them: frames kept by a receiver keep their pixels while the
// painter goes on with new frames.
void TestUvcFramePainter::heldPicturesAreNeverRewritten()
{
    UvcFramePainter painter;
    const UvcFramePainter::IsothermBand band = BandOf(WarmBand);
    std::vector<UvcFramePainter::Pictures> held, copies;
    for (int k = 0; k < 10; ++k) {
        const std::vector<uint8_t> frame = SimulatedFrame(300 + 17 * k, sim::kCameraColourGrey);
        const UvcFramePainter::Pictures pictures =
            painter.Paint(frame.data(), kSensorWidth, kSensorHeight, &ColorizeTable::Shared()[k % 9 + 1], &band, 90);
        if (k % 3 == 0) {
            held.push_back(pictures);
            copies.push_back({pictures.imageSrc.copy(), pictures.imageDest.copy()});
        }
    }
    for (size_t i = 0; i < held.size(); ++i) {
        QVERIFY(held[i].imageSrc == copies[i].imageSrc);
        QVERIFY(held[i].imageDest == copies[i].imageDest);
    }
}
