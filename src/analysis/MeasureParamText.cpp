#include "MeasureParamText.h"

#include "MeasureParamLimits.h"
#include "PublicDefsData.h"
#include "TempUnit.h"

#include <cmath>

namespace MeasureParamText {

namespace {

constexpr int kKelvin = 1;
constexpr int kFahrenheit = 2;

bool IsConvertedUnit(int nTempUnit)
{
    return nTempUnit == kKelvin || nTempUnit == kFahrenheit;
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
    return static_cast<int>(AmbientInUnit(fCelsius, nTempUnit));
}

QString AmbientRowText(float fCelsius, int nTempUnit)
{
    return QStringLiteral("%1%2").arg(AmbientWholeInUnit(fCelsius, nTempUnit)).arg(TemperatureUnitText(nTempUnit));
}

AmbientLimits AmbientLimitsInUnit(int nTempUnit)
{
    using namespace MeasureParamLimits;
    const float fMin = AmbientInUnit(kMinAtmosphericTemp, nTempUnit);
    const float fMax = AmbientInUnit(kMaxAtmosphericTemp, nTempUnit);
    AmbientLimits limits;
    limits.nMin = static_cast<int>(std::ceil(fMin - 1e-3f));
    limits.nMax = static_cast<int>(std::floor(fMax + 1e-3f));
    limits.bAllowNegative = nTempUnit == 0;
    return limits;
}

float AmbientEntryToCelsius(float fEntry, int nTempUnit)
{
    const float fCelsius = IsConvertedUnit(nTempUnit) ? UnitToCelsius(fEntry, nTempUnit) : fEntry;
    return static_cast<float>(std::round(double(fCelsius) * 10.0) / 10.0);
}

QString DistanceSetting(float fDistance)
{
    return QString::asprintf("%.1f", double(fDistance));
}

QString AtmosphericTempSetting(float fCelsius)
{
    return QString::asprintf("%.1f", double(fCelsius));
}

QString EmissivitySetting(float fEmissivity)
{
    return QString::asprintf("%.2f", double(fEmissivity));
}

} // namespace MeasureParamText
