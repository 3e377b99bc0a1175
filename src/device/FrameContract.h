// What every camera's frames have in common: the raw temperature plane (TempData), the isotherm rule on
// the kelvin x 64 scale and the turning of the pictures.
#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace FrameContract {

// The sensor's own picture size; the plane is never turned.
constexpr int kSensorWidth = 256;
constexpr int kSensorHeight = 192;
// TempData: 49,152 little-endian uint16 values, allocated with new[] and freed with delete[] by its last holder.
constexpr int kTempDataBytes = 0x18000;
constexpr float kRawPerKelvin = 64.0f;
constexpr float kZeroCelsiusInKelvin = 273.15f;

// Registers the frame signal's argument types for queued connections.
void RegisterFrameTypes();

// An isotherm limit of unit nUnitId (0 ℃, 1 K, 2 ℉) on the kelvin x 64 scale, in float arithmetic.
[[nodiscard]] float RulerLimitToRaw(float fValue, int nUnitId);

// A raw value on a limit is inside the band.
[[nodiscard]] inline bool InIsothermBand(float fRaw, float fLower, float fUpper)
{
    return !(fLower > fRaw || fRaw > fUpper);
}

// The grey that a pixel outside the isotherm band shows instead of its colour.
[[nodiscard]] inline QRgb IsothermGrey(int r, int g, int b)
{
    const int nGrey = (11 * r + 16 * g + 5 * b) >> 5;
    return qRgb(nGrey, nGrey, nGrey);
}

// The little-endian raw value at pixel index nIndex of a plane.
[[nodiscard]] inline uint16_t RawAt(const uint8_t* pPlane, int nIndex)
{
    return static_cast<uint16_t>(pPlane[2 * nIndex] | (pPlane[2 * nIndex + 1] << 8));
}

// A copy of the picture (as wide and high as the plane) in which each pixel whose raw value at the same row and
// column of pPlane lies outside [fLower, fUpper] is grey; opaque, RGB32.
[[nodiscard]] QImage IsothermPicture(const QImage& picture, const uint8_t* pPlane, float fLower, float fUpper);

// The picture turned clockwise on screen by nDegrees (a multiple of 90), smooth.
[[nodiscard]] QImage TurnPicture(const QImage& image, int nDegrees);

} // namespace FrameContract
