/*
 * Builds a synthetic thermal frame as a plane of kelvin values and turns it into the byte formats
 * a camera sends. RenderScene places the moving object with LayoutOf, asks SceneCelsius for each
 * pixel and adds noise; EncodeKelvin64 then stores the temperatures, and EncodeYuyv stretches and
 * colours the same plane as a picture. No clock or random source is used, so the arguments alone
 * fix the output. The only shared state is the colour table, built on first use and read-only
 * afterwards.
 */
#include "SimScene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

constexpr float kPi = 3.14159265f;

// Scene content, in degrees Celsius and sensor pixels.
constexpr float kAmbientTop = 20.0f;
constexpr float kAmbientBottom = 24.0f;
constexpr float kAmbientLeftToRight = 1.5f;
constexpr float kObjectCentre = 36.5f;
constexpr float kObjectEdge = 31.0f;
constexpr float kObjectRadius = 22.0f;
constexpr float kHotSpot = 180.0f;
constexpr int kHotSpotX = 206, kHotSpotY = 34, kHotSpotSize = 5;
constexpr float kShutterTemp = 23.0f;
constexpr float kNoise = 0.15f;
// The hot spot at 180 lies above the low range's 150 and is cut off there, while the high range
// shows it in full.
constexpr float kRangeHighest[] = {550.0f, 150.0f}; // by TempRange

// Noise in [-kNoise, kNoise] from a hash of frame and pixel, so frames are reproducible.
float Noise(long long nFrame, int nPixel)
{
    uint32_t h = static_cast<uint32_t>(nFrame) * 0x9E3779B1u ^ static_cast<uint32_t>(nPixel) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (static_cast<float>(h & 0xFFFF) / 65535.0f * 2.0f - 1.0f) * kNoise;
}

struct Rgb {
    uint8_t r, g, b;
};

struct Stop {
    float fPos;
    uint32_t nRgb;
};

// The camera's own colourings, by colour index 1 to 11 (index 0 unused).
const std::array<std::array<Stop, 5>, kCameraColourCount + 1> kCameraStops = {{
    {{{0.0f, 0x000000}, {1.0f, 0x000000}, {1.0f, 0x000000}, {1.0f, 0x000000}, {1.0f, 0x000000}}},
    {{{0.0f, 0x000000}, {1.0f, 0xFFFFFF}, {1.0f, 0xFFFFFF}, {1.0f, 0xFFFFFF}, {1.0f, 0xFFFFFF}}},
    {{{0.0f, 0x001030}, {0.5f, 0x3C8CDC}, {1.0f, 0xF0FAFF}, {1.0f, 0xF0FAFF}, {1.0f, 0xF0FAFF}}},
    {{{0.0f, 0x100800}, {0.4f, 0x8C8C8C}, {0.7f, 0xFAD23C}, {1.0f, 0xFF2800}, {1.0f, 0xFF2800}}},
    {{{0.0f, 0x000010}, {0.3f, 0x5A0A8C}, {0.6f, 0xD2321E}, {0.85f, 0xFFB400}, {1.0f, 0xFFFFDC}}},
    {{{0.0f, 0x140050}, {0.25f, 0x0050FF}, {0.5f, 0x00DC78}, {0.75f, 0xF0F000}, {1.0f, 0xFF1E00}}},
    {{{0.0f, 0x000000}, {0.4f, 0x1E5A00}, {0.8f, 0x78C83C}, {1.0f, 0xDCFFDC}, {1.0f, 0xDCFFDC}}},
    {{{0.0f, 0x000000}, {0.3f, 0x28006E}, {0.55f, 0x0078FF}, {0.8f, 0xFF5000}, {1.0f, 0xFFF0C8}}},
    {{{0.0f, 0x000000}, {0.5f, 0xB4B4B4}, {1.0f, 0xFF2814}, {1.0f, 0xFF2814}, {1.0f, 0xFF2814}}},
    {{{0.0f, 0x001400}, {0.3f, 0x005A6E}, {0.6f, 0x50E66E}, {1.0f, 0xFF1400}, {1.0f, 0xFF1400}}},
    {{{0.0f, 0x102010}, {0.25f, 0xA03CD2}, {0.5f, 0x0050E0}, {0.75f, 0xF0F010}, {1.0f, 0xFF2050}}},
    {{{0.0f, 0xFFFFFF}, {1.0f, 0x000000}, {1.0f, 0x000000}, {1.0f, 0x000000}, {1.0f, 0x000000}}},
}};

struct Yuv {
    uint8_t y, u, v;
};

uint8_t Clamp8(float f) { return static_cast<uint8_t>(std::clamp(std::lround(f), 0L, 255L)); }

Rgb StopColour(uint32_t nRgb) { return {uint8_t(nRgb >> 16), uint8_t(nRgb >> 8), uint8_t(nRgb)}; }

// 256 YUV entries per camera colour, built once.
const std::array<std::array<Yuv, 256>, kCameraColourCount + 1>& CameraColourTables()
{
    // A function-local static is initialised once even when several threads arrive together. Entry
    // 0 stays zero, and EncodeYuyv does not pick it.
    static const auto tables = [] {
        std::array<std::array<Yuv, 256>, kCameraColourCount + 1> result{};
        for (int c = 1; c <= kCameraColourCount; ++c) {
            const auto& stops = kCameraStops[c];
            for (int i = 0; i < 256; ++i) {
                const float t = i / 255.0f;
                // k ends at the first stop at or beyond t, so the repeated stops at 1.0 that pad
                // the shorter rows are not reached. Colour 4 at i = 128 has t = 0.502, which gives
                // k = 2 (0.3 to 0.6) and f = 0.67.
                size_t k = 1;
                while (k + 1 < stops.size() && stops[k].fPos < t)
                    ++k;
                const Rgb c0 = StopColour(stops[k - 1].nRgb), c1 = StopColour(stops[k].nRgb);
                const float fSpan = stops[k].fPos - stops[k - 1].fPos;
                const float f = fSpan > 0 ? std::clamp((t - stops[k - 1].fPos) / fSpan, 0.0f, 1.0f) : 1.0f;
                const float r = c0.r + (c1.r - c0.r) * f, g = c0.g + (c1.g - c0.g) * f,
                            b = c0.b + (c1.b - c0.b) * f;
                uint8_t yuv[3];
                RgbToYuv(r, g, b, yuv);
                result[c][i] = {yuv[0], yuv[1], yuv[2]};
            }
        }
        return result;
    }();
    return tables;
}

} // namespace

// Any number other than kRangeHigh counts as the low range, so an unknown one cannot index outside
// the table.
float RangeHighestCelsius(int nRange) { return kRangeHighest[nRange == kRangeHigh ? kRangeHigh : kRangeLow]; }

void RgbToYuv(float r, float g, float b, uint8_t* pYuv)
{
    // The inverse of the usual analogue YUV rule, so a receiver's formula gives the colour back.
    const float y = 0.299f * r + 0.587f * g + 0.114f * b;
    pYuv[0] = Clamp8(y);
    // Greys give 128 for U and V. Strong colours can leave the byte range: pure red has V = (255 -
    // 76.2) * 0.877 + 128 = 284.8, stored as 255.
    pYuv[1] = Clamp8((b - y) * 0.492f + 128.0f);
    pYuv[2] = Clamp8((r - y) * 0.877f + 128.0f);
}

SceneLayout LayoutOf(long long nFrame)
{
    // The object wanders over the picture on a slow closed path.
    const float t = static_cast<float>(nFrame % 100000) / 25.0f;
    // Time runs at 25 frames a second. The wrap at 100000 frames is 4000 s, or 280 whole turns in
    // x and 440 in y, so the path does not jump there. The centre stays within 48 to 208 across
    // and 46 to 146 down, which keeps the whole object inside the picture.
    return {kSensorWidth / 2.0f + 80.0f * std::sin(2.0f * kPi * 0.07f * t),
            kSensorHeight / 2.0f + 50.0f * std::sin(2.0f * kPi * 0.11f * t + 0.6f), kObjectRadius};
}

bool InHotSpot(float x, float y)
{
    // A sensor pixel covers its position +- 0.5.
    return x >= kHotSpotX - 0.5f && x < kHotSpotX + kHotSpotSize - 0.5f && y >= kHotSpotY - 0.5f
           && y < kHotSpotY + kHotSpotSize - 0.5f;
}

float SceneCelsius(const SceneLayout& layout, float x, float y)
{
    // Tested first, so the hot spot wins where the object overlaps it.
    if (InHotSpot(x, y))
        return kHotSpot;
    const float fDistance = std::hypot(x - layout.fObjectX, y - layout.fObjectY) / layout.fObjectRadius;
    // The square keeps the middle flat and the rim steep: halfway out gives 36.5 - 5.5 * 0.25 =
    // 35.125.
    if (fDistance < 1.0f)
        return kObjectCentre + (kObjectEdge - kObjectCentre) * fDistance * fDistance;
    const float fRowAmbient = kAmbientTop + (kAmbientBottom - kAmbientTop) * y / (kSensorHeight - 1);
    return fRowAmbient + kAmbientLeftToRight * x / (kSensorWidth - 1);
}

void RenderScene(long long nFrame, const SceneState& state, float* pKelvin)
{
    const float fHighest = RangeHighestCelsius(state.nRange);
    if (state.bShutterClosed) {
        for (int i = 0; i < kSensorPixels; ++i)
            pKelvin[i] = kShutterTemp + Noise(nFrame, i) * 0.2f + kZeroCelsius;
        return;
    }
    const SceneLayout layout = LayoutOf(nFrame);
    for (int y = 0; y < kSensorHeight; ++y) {
        for (int x = 0; x < kSensorWidth; ++x) {
            const int i = y * kSensorWidth + x;
            const float c = SceneCelsius(layout, static_cast<float>(x), static_cast<float>(y)) + Noise(nFrame, i);
            // Noise goes in before the limit, so a clipped pixel sits exactly on it: in the low
            // range the hot spot reads a steady 150.
            pKelvin[i] = std::clamp(c, kRangeLowestCelsius, fHighest) + kZeroCelsius;
        }
    }
}

void EncodeKelvin64(const float* pKelvin, uint8_t* pDst)
{
    for (int i = 0; i < kSensorPixels; ++i) {
        // For example, 296.15 K gives 18953.6, rounds to 18954 (0x4A0A) and is stored as 0A 4A.
        const long nRaw = std::clamp(std::lround(pKelvin[i] * 64.0f), 0L, 65535L);
        pDst[2 * i] = static_cast<uint8_t>(nRaw & 0xFF);
        pDst[2 * i + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
}

// The camera's automatic gain: the picture spans the scene between two percentiles of its histogram, so a
// few very hot or cold pixels do not flatten everything else.
static void AutoGainLimits(const float* pKelvin, float& fLow, float& fSpan)
{
    constexpr int kBins = 1024;
    // Truncates to 245 pixels. The hot spot has 25, so it falls within the tail and does not set
    // the upper limit.
    constexpr int kTailPixels = kSensorPixels / 200; // 0.5 % at each end
    const auto [pMin, pMax] = std::minmax_element(pKelvin, pKelvin + kSensorPixels);
    const float fBinWidth = std::max(*pMax - *pMin, 1e-3f) / kBins;
    std::array<int, kBins> histogram{};
    // The hottest pixel works out at about index 1024, one past the end, and is moved into the
    // last bin.
    for (int i = 0; i < kSensorPixels; ++i)
        ++histogram[std::min(kBins - 1, static_cast<int>((pKelvin[i] - *pMin) / fBinWidth))];
    int nLowBin = 0, nHighBin = kBins - 1;
    // Stops on the bin where the running count first passes the tail. The search from the top also
    // stops at nLowBin, so the limits cannot cross.
    for (int nCount = 0; nLowBin < kBins - 1 && (nCount += histogram[nLowBin]) <= kTailPixels; ++nLowBin) {
    }
    for (int nCount = 0; nHighBin > nLowBin && (nCount += histogram[nHighBin]) <= kTailPixels; --nHighBin) {
    }
    fLow = *pMin + nLowBin * fBinWidth;
    // Measured from the low bin's lower edge to the high bin's upper edge. The 1 K minimum keeps a
    // closed-shutter plane, which varies by 0.06 K at most, within about 15 levels instead of
    // stretching its noise to full contrast.
    fSpan = std::max((nHighBin + 1 - nLowBin) * fBinWidth, 1.0f);
}

void EncodeYuyv(const float* pKelvin, int nColour, uint8_t* pDst)
{
    float fLow = 0.0f, fSpan = 1.0f;
    AutoGainLimits(pKelvin, fLow, fSpan);
    const auto& table = CameraColourTables()[nColour >= 1 && nColour <= kCameraColourCount ? nColour
                                                                                            : kCameraColourGrey];
    // Each pair shares the rounded mean of its two U and V values; the even width keeps pairs
    // within a row. Temperatures outside the gain limits take table entry 0 or 255.
    for (int i = 0; i < kSensorPixels; i += 2) {
        const Yuv& a = table[Clamp8((pKelvin[i] - fLow) / fSpan * 255.0f)];
        const Yuv& b = table[Clamp8((pKelvin[i + 1] - fLow) / fSpan * 255.0f)];
        uint8_t* p = pDst + 2 * i;
        p[0] = a.y;
        p[1] = static_cast<uint8_t>((a.u + b.u + 1) / 2);
        p[2] = b.y;
        p[3] = static_cast<uint8_t>((a.v + b.v + 1) / 2);
    }
}

uint64_t PlaneHash(const uint8_t* pData, size_t nBytes)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < nBytes; ++i) {
        h ^= pData[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace sim
