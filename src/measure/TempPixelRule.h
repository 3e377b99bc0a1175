// The raw temperature plane of a frame and the rule that turns one of its values into a temperature.
#pragma once

#include <QPoint>
#include <QtEndian>

#include <cstdint>
#include <memory>
#include <vector>

#include "TempUnit.h"

class CorrectTempSnapshot;

namespace TempPlane {
// 49,152 little-endian 16-bit values: 192 rows of 256, or 256 rows of 192 for the portrait models.
inline constexpr int kLongSide = 256;
inline constexpr int kShortSide = 192;
inline constexpr int kPixelCount = kLongSide * kShortSide;
inline constexpr int kBytes = kPixelCount * 2;

// Device types 5 (VX340) and 6 (VX350) deliver their plane upright.
inline bool IsPortrait(int nDeviceType) { return nDeviceType == 5 || nDeviceType == 6; }
inline int Columns(int nDeviceType) { return IsPortrait(nDeviceType) ? kShortSide : kLongSide; }
inline int Rows(int nDeviceType) { return IsPortrait(nDeviceType) ? kLongSide : kShortSide; }

inline uint16_t RawAt(const uint8_t* pTempData, int nIndex)
{
    return qFromLittleEndian<quint16>(pTempData + 2 * nIndex);
}

// Index of a pixel with the coordinates clamped to the plane.
int ClampedIndex(int nDeviceType, QPoint ptFrame);

// The smallest and largest raw value of a plane.
void RawRange(const uint8_t* pTempData, uint16_t* pMin, uint16_t* pMax);
// The distinct raw values of a plane, ascending.
std::vector<uint16_t> DistinctValues(const uint8_t* pTempData);
} // namespace TempPlane


// One raw value to a temperature in a unit, for one device type and correction.
class TempPixelRule {
public:
    // What a device type that needs correction reads when there is no correction object: the shape and
    // whole-plane workers give 0 Celsius, the single-point reading gives the uncorrected value.
    enum class WithoutCorrection { Zero, Uncorrected };

    // pCorrect may be null; it must outlive the rule.
    TempPixelRule(int nDeviceType, const CorrectTempSnapshot* pCorrect, int nTempUnit,
                  WithoutCorrection eWithout = WithoutCorrection::Zero);

    [[nodiscard]] float FromRaw(uint16_t nRaw) const;
    [[nodiscard]] float At(const uint8_t* pTempData, QPoint ptFrame) const
    {
        return FromRaw(TempPlane::RawAt(pTempData, TempPlane::ClampedIndex(m_nDeviceType, ptFrame)));
    }
    [[nodiscard]] int DeviceType() const { return m_nDeviceType; }
    // Whether a value goes through the correction, which costs far more than the rest of the rule.
    [[nodiscard]] bool IsCorrected() const { return m_pCorrect && NeedsCorrection(m_nDeviceType); }
    // Whether every temperature is exactly *pScale x raw + *pOffset, with a power-of-two scale: then the sum of
    // any set of temperatures, taken in double precision, is exact in any order and equals the line at the sum
    // of the raw values, and the order of the temperatures is that of the raw values.
    [[nodiscard]] bool IsExactLine(double* pScale, double* pOffset) const;

    // Celsius before correction and unit, by device type (0.0 for an unknown type).
    [[nodiscard]] static float RawToCelsius(int nDeviceType, uint16_t nRaw);
    // Device types whose readings go through the correction: 0-4 and 8 (VX310Max).
    [[nodiscard]] static bool NeedsCorrection(int nDeviceType)
    {
        return (nDeviceType >= 0 && nDeviceType <= 4) || nDeviceType == 8;
    }

private:
    int m_nDeviceType;
    const CorrectTempSnapshot* m_pCorrect;
    int m_nTempUnit;
    WithoutCorrection m_eWithout;
};

// The rule evaluated once for every distinct raw value of one plane: a plane holds far fewer distinct values
// than pixels, and the correction is the expensive part. Results are bit-identical to TempPixelRule::FromRaw.
class TempPlaneTable {
public:
    TempPlaneTable();

    // Learns the temperatures of every value that occurs in the plane (TempPlane::kBytes bytes).
    void Build(const TempPixelRule& rule, const uint8_t* pTempData);

    // Only for pixels of the plane given to Build.
    [[nodiscard]] float At(const uint8_t* pTempData, int nIndex) const
    {
        return m_values[TempPlane::RawAt(pTempData, nIndex)];
    }
    [[nodiscard]] const float* Values() const { return m_values.get(); }

private:
    std::unique_ptr<float[]> m_values; // indexed by raw value; only the plane's values are ever written or read
};
