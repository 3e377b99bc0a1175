// The measurement parameters as text: what the menu rows and the entry dialog show, the ambient temperature's
// range in the display unit, the way an ambient entry comes back to Celsius, and the settings file's forms.
#pragma once

#include <QString>

namespace MeasureParamText {

// A distance in general notation with six significant digits: 25 shows as "25", 0.3 as "0.3".
[[nodiscard]] QString DistanceText(float fDistance);
// The menu row's distance text: "25m", "0.3m".
[[nodiscard]] QString DistanceRowText(float fDistance);
// Celsius in the display unit (kelvin + 273.15, Fahrenheit x 1.8 + 32, single precision), truncated toward
// zero; a unit id that has no unit string is not converted.
[[nodiscard]] float AmbientInUnit(float fCelsius, int nTempUnit);
[[nodiscard]] int AmbientWholeInUnit(float fCelsius, int nTempUnit);
// The menu row's ambient text: the whole number followed by the unit string ("25℃", "298K", "77℉").
[[nodiscard]] QString AmbientRowText(float fCelsius, int nTempUnit);

// The ambient temperatures the entry dialog takes, as whole numbers in the display unit: the whole numbers
// that lie within the program's Celsius range, so that the hint, the validator and the confirm button agree.
struct AmbientLimits {
    int nMin = 0;
    int nMax = 0;
    bool bAllowNegative = false;
};
[[nodiscard]] AmbientLimits AmbientLimitsInUnit(int nTempUnit);
// An accepted ambient entry in Celsius, kept to one decimal.
[[nodiscard]] float AmbientEntryToCelsius(float fEntry, int nTempUnit);

// Settings file texts.
[[nodiscard]] QString DistanceSetting(float fDistance);           // "%.1f"
[[nodiscard]] QString AtmosphericTempSetting(float fCelsius);     // "%.1f"
[[nodiscard]] QString EmissivitySetting(float fEmissivity);       // "%.2f"

} // namespace MeasureParamText
