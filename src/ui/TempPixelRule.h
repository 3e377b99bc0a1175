// The raw temperature plane of a frame and the rule that turns one of its values into a temperature.
#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

class CorrectTempSnapshot;

namespace TempPlane {
// 49,152 little-endian 16-bit values: 192 rows of 256, or 256 rows of 192 for the portrait models.
inline constexpr int kLongSide = 256;
inline constexpr int kShortSide = 192;
inline constexpr int kPixelCount = kLongSide * kShortSide;
inline constexpr int kBytes = kPixelCount * 2;

// Device types 5 and 6 deliver their plane upright.
bool IsPortrait(int nDeviceType);
inline int Columns(int nDeviceType) { return IsPortrait(nDeviceType) ? kShortSide : kLongSide; }
inline int Rows(int nDeviceType) { return IsPortrait(nDeviceType) ? kLongSide : kShortSide; }

inline uint16_t RawAt(const uint8_t* pTempData, int nIndex)
{
    return static_cast<uint16_t>(pTempData[2 * nIndex] | (pTempData[2 * nIndex + 1] << 8));
}

// Index of a pixel with the coordinates clamped to the plane.
int ClampedIndex(int nDeviceType, QPoint ptFrame);
} // namespace TempPlane

// Unit ids 0 Celsius, 1 kelvin, 2 Fahrenheit; any other id gives 0.0.
float CelsiusToUnit(float fCelsius, int nTempUnit);
// The inverse, with the same rule for unknown ids.
float UnitToCelsius(float fValue, int nTempUnit);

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

    // Celsius before correction and unit, by device type (0.0 for an unknown type).
    [[nodiscard]] static float RawToCelsius(int nDeviceType, uint16_t nRaw);
    // Device types whose readings go through the correction.
    [[nodiscard]] static bool NeedsCorrection(int nDeviceType);

private:
    int m_nDeviceType;
    const CorrectTempSnapshot* m_pCorrect;
    int m_nTempUnit;
    WithoutCorrection m_eWithout;
};

// The same rule remembered per raw value for one calculation: a plane holds far fewer distinct values than
// pixels, and the correction is the expensive part. Results are bit-identical to TempPixelRule::FromRaw.
class TempPixelCache {
public:
    explicit TempPixelCache(const TempPixelRule& rule);
    // Forgets every remembered value (the rule, unit or correction changed).
    void Reset(const TempPixelRule& rule);

    [[nodiscard]] float FromRaw(uint16_t nRaw)
    {
        const uint32_t nWord = nRaw >> 6;
        const uint64_t nBit = uint64_t(1) << (nRaw & 63);
        if (!(m_known[nWord] & nBit)) {
            m_values[nRaw] = m_rule.FromRaw(nRaw);
            m_known[nWord] |= nBit;
        }
        return m_values[nRaw];
    }
    [[nodiscard]] float At(const uint8_t* pTempData, int nIndex) { return FromRaw(TempPlane::RawAt(pTempData, nIndex)); }
    [[nodiscard]] const TempPixelRule& Rule() const { return m_rule; }

private:
    TempPixelRule m_rule;
    std::vector<float> m_values;    // 65,536 entries
    std::vector<uint64_t> m_known; // one bit per entry
};
