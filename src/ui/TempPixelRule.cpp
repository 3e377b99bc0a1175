/*
 * Turns the 16-bit values of a frame's temperature plane into temperatures. FromRaw scales a raw
 * value to Celsius by device type, passes it through the correction where the type needs one, and
 * converts the unit last, so the correction is handed Celsius whatever unit is wanted. The cache
 * holds one slot per possible raw value and a bit that tells whether the slot is filled.
 */
#include "TempPixelRule.h"

#include <QtGlobal>

#include "CorrectTemp.h"
#include "PublicDefsData.h"

using namespace PublicDefsData;

namespace {
constexpr double kKelvinOffset = 273.15;
constexpr float kKelvinOffsetF = 273.15f;
constexpr float kRawPerKelvin64 = 0.015625f; // raw scale K x 64
// A divisor, unlike the constant above: raw 3000 gives 300 K.
constexpr float kRawPerKelvin10 = 10.0f;     // raw scale K x 10
constexpr float kDuoOffset = 50.0f;          // raw scale (C + 50) x 64
constexpr int kRawValueCount = 65536;
} // namespace

bool TempPlane::IsPortrait(int nDeviceType) { return nDeviceType == VX340 || nDeviceType == VX350; }

int TempPlane::ClampedIndex(int nDeviceType, QPoint ptFrame)
{
    const int nColumns = Columns(nDeviceType);
    // On a plane 256 wide, the point (300, -5) becomes column 255 of row 0, index 255.
    const int nCol = qBound(0, ptFrame.x(), nColumns - 1);
    const int nRow = qBound(0, ptFrame.y(), Rows(nDeviceType) - 1);
    return nRow * nColumns + nCol;
}

float CelsiusToUnit(float fCelsius, int nTempUnit)
{
    switch (nTempUnit) {
    case 0:
        return fCelsius;
    case 1:
        return fCelsius + kKelvinOffsetF;
    case 2:
        return fCelsius * 1.8f + 32.0f;
    default:
        return 0.0f;
    }
}

float UnitToCelsius(float fValue, int nTempUnit)
{
    switch (nTempUnit) {
    case 0:
        return fValue;
    case 1:
        return fValue - kKelvinOffsetF;
    case 2:
        return (fValue - 32.0f) / 1.8f;
    default:
        return 0.0f;
    }
}

TempPixelRule::TempPixelRule(int nDeviceType, const CorrectTempSnapshot* pCorrect, int nTempUnit,
                             WithoutCorrection eWithout)
    : m_nDeviceType(nDeviceType), m_pCorrect(pCorrect), m_nTempUnit(nTempUnit), m_eWithout(eWithout)
{
}

bool TempPixelRule::NeedsCorrection(int nDeviceType)
{
    // The range test depends on the order of the enum: a type inserted between the two ends is
    // corrected too.
    return (nDeviceType >= VX340SE && nDeviceType <= VX310Plus) || nDeviceType == VX310Max;
}

float TempPixelRule::RawToCelsius(int nDeviceType, uint16_t nRaw)
{
    // The scale is applied in single precision, the offset subtracted in double precision.
    if (NeedsCorrection(nDeviceType))
        return static_cast<float>(static_cast<double>(nRaw * kRawPerKelvin64) - kKelvinOffset);
    if (TempPlane::IsPortrait(nDeviceType))
        return static_cast<float>(static_cast<double>(nRaw / kRawPerKelvin10) - kKelvinOffset);
    // Raw 4800 gives 75 - 50 = 25 Celsius.
    if (nDeviceType == VX320CDuo)
        return nRaw * kRawPerKelvin64 - kDuoOffset;
    return 0.0f;
}

float TempPixelRule::FromRaw(uint16_t nRaw) const
{
    float fCelsius = RawToCelsius(m_nDeviceType, nRaw);
    if (NeedsCorrection(m_nDeviceType)) {
        if (m_pCorrect) {
            float fCorrected = 0.0f;
            m_pCorrect->CorrectTempValue(fCelsius, &fCorrected);
            fCelsius = fCorrected;
        } else if (m_eWithout == WithoutCorrection::Zero) {
            // The zero is in Celsius and still goes through the unit step, so it reads 273.15 in
            // kelvin and 32 in Fahrenheit.
            fCelsius = 0.0f;
        }
    }
    return CelsiusToUnit(fCelsius, m_nTempUnit);
}

TempPixelCache::TempPixelCache(const TempPixelRule& rule)
    : m_rule(rule), m_values(kRawValueCount), m_known(kRawValueCount / 64, 0)
{
}

void TempPixelCache::Reset(const TempPixelRule& rule)
{
    m_rule = rule;
    // Clearing the bits is enough: an old value is overwritten before it can be read again.
    std::fill(m_known.begin(), m_known.end(), 0);
}
