/*
 * Turns measurement parameters into text and converts ambient temperatures between Celsius and the
 * display unit. The menu row and the dialog's limits both go through AmbientWholeInUnit, so they
 * show the same whole numbers. AmbientEntryToCelsius goes the other way and uses those limits to
 * recognise an entry at an end of the range.
 */
#include "MeasureParamText.h"

#include "MeasureParamLimits.h"
#include "PublicDefsData.h"
#include "TempUnit.h"

#include <cmath>
#include <limits>

namespace MeasureParamText {

namespace {

constexpr int kKelvin = 1;
constexpr int kFahrenheit = 2;

bool IsConvertedUnit(int nTempUnit)
{
    return nTempUnit == kKelvin || nTempUnit == kFahrenheit;
}

// The value with nDecimals decimals when that text reads back as the value, else with as many as it takes.
QString SettingText(float fValue, int nDecimals)
{
    // For 1.25 and one decimal, the first text does not read back as 1.25, so the second pass
    // returns "1.25".
    for (int nPlaces = nDecimals; nPlaces <= std::numeric_limits<float>::max_digits10; ++nPlaces) {
        const QString sText = QString::number(double(fValue), 'f', nPlaces);
        if (sText.toFloat() == fValue)
            return sText;
    }
    // Reached by values too small for nine decimals; nine significant digits are enough to restore
    // a finite float.
    return QString::number(double(fValue), 'g', std::numeric_limits<float>::max_digits10);
}

} // namespace

QString DistanceText(float fDistance)
{
    return QStringLiteral("%1").arg(double(fDistance));
}

QString DistanceRowText(float fDistance)
{
    return QStringLiteral("%1m").arg(double(fDistance));
}

float AmbientInUnit(float fCelsius, int nTempUnit)
{
    return IsConvertedUnit(nTempUnit) ? CelsiusToUnit(fCelsius, nTempUnit) : fCelsius;
}

int AmbientWholeInUnit(float fCelsius, int nTempUnit)
{
    // Rounding to tenths comes first: 69.998 becomes 700 tenths and then 70, where a plain cast
    // would give 69. A value of -10.6 still becomes -10.
    const double fTenths = std::round(double(AmbientInUnit(fCelsius, nTempUnit)) * 10.0);
    return static_cast<int>(fTenths / 10.0);
}

QString AmbientRowText(float fCelsius, int nTempUnit)
{
    return QStringLiteral("%1%2").arg(AmbientWholeInUnit(fCelsius, nTempUnit)).arg(TemperatureUnitText(nTempUnit));
}

AmbientLimits AmbientLimitsInUnit(int nTempUnit)
{
    using namespace MeasureParamLimits;
    AmbientLimits limits;
    limits.nMin = AmbientWholeInUnit(kMinAtmosphericTemp, nTempUnit);
    limits.nMax = AmbientWholeInUnit(kMaxAtmosphericTemp, nTempUnit);
    // The converted ranges stay above zero: the low end of 263 K is about 14 F.
    limits.bAllowNegative = nTempUnit == 0;
    return limits;
}

float AmbientEntryToCelsius(float fEntry, int nTempUnit)
{
    using namespace MeasureParamLimits;
    const float fCelsius = IsConvertedUnit(nTempUnit) ? UnitToCelsius(fEntry, nTempUnit) : fEntry;
    const float fHundredths = static_cast<float>(std::round(double(fCelsius) * 100.0) / 100.0);
    const AmbientLimits limits = AmbientLimitsInUnit(nTempUnit);
    // Only an entry equal to the whole-number end is pulled in; 262 K comes back as -11.15,
    // outside the range.
    if (fEntry == float(limits.nMin) && fHundredths < kMinAtmosphericTemp)
        return kMinAtmosphericTemp;
    if (fEntry == float(limits.nMax) && fHundredths > kMaxAtmosphericTemp)
        return kMaxAtmosphericTemp;
    return fHundredths;
}

QString DistanceSetting(float fDistance)
{
    return SettingText(fDistance, 1);
}

QString AtmosphericTempSetting(float fCelsius)
{
    return SettingText(fCelsius, 1);
}

QString EmissivitySetting(float fEmissivity)
{
    return SettingText(fEmissivity, 2);
}

QString EmissivityText(float fEmissivity)
{
    return QString::asprintf("%.2f", double(fEmissivity));
}

} // namespace MeasureParamText
