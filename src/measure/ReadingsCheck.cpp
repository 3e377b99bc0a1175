#include "ReadingsCheck.h"

#include "MeasuringRange.h"
#include "TempPixelRule.h"

namespace ReadingsCheck {

namespace {
constexpr float kAbsoluteZeroCelsius = -273.15f;
constexpr int kCelsiusUnit = 0; // unit id of TempUnit.h
} // namespace

float MaxMeasurableCelsius(int /*nDeviceType*/)
{
    // Every model's high range ends at the same temperature.
    return MeasuringRange::kHigh[1];
}

Faults Check(const uint8_t* pTempData, int nDeviceType, const CorrectTempSnapshot* pCorrect)
{
    Faults faults;
    // The rule before correction rises with the raw value: the largest one tells.
    uint16_t nMin = 0, nMax = 0;
    TempPlane::RawRange(pTempData, &nMin, &nMax);
    if (TempPixelRule::RawToCelsius(nDeviceType, nMax) > MaxMeasurableCelsius(nDeviceType))
        faults |= AboveModelRange;
    // The correction need not keep the order of the values: each one that occurs is read.
    const TempPixelRule rule(nDeviceType, pCorrect, kCelsiusUnit);
    for (const uint16_t nRaw : TempPlane::DistinctValues(pTempData)) {
        if (rule.FromRaw(nRaw) < kAbsoluteZeroCelsius) {
            faults |= BelowAbsoluteZero;
            break;
        }
    }
    return faults;
}

} // namespace ReadingsCheck
