/*
 * Linear conversions with Celsius as the hub; going from kelvin to Fahrenheit takes UnitToCelsius
 * and then CelsiusToUnit.
 */
#include "TempUnit.h"

namespace {
constexpr float kKelvinOffsetF = 273.15f;
} // namespace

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
        // The offset comes off before the scaling: 212 gives 180 / 1.8 = 100.
        return (fValue - 32.0f) / 1.8f;
    default:
        return 0.0f;
    }
}
