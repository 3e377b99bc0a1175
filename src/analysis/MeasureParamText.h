// The measurement parameters as text: what the menu rows and the entry dialog show, the ambient temperature's
// range in the display unit, the way an ambient entry comes back to Celsius, and the settings file's forms.
#pragma once

#include <QString>

namespace MeasureParamText {

// A distance in general notation with six significant digits: 25 shows as "25", 0.3 as "0.3".
[[nodiscard]] QString DistanceText(float fDistance);
// The menu row's distance text: "25m", "0.3m".
[[nodiscard]] QString DistanceRowText(float fDistance);
// Celsius in the display unit (kelvin + 273.15, Fahrenheit x 1.8 + 32, single precision); a unit id that has no
// unit string is not converted.
[[nodiscard]] float AmbientInUnit(float fCelsius, int nTempUnit);
// The whole number shown for it: truncated toward zero once the value is taken to one decimal, so that a whole
// number typed in a unit, kept in Celsius, reads back as the number typed (70 F is 21.11 C, which is 69.998 F).
[[nodiscard]] int AmbientWholeInUnit(float fCelsius, int nTempUnit);
// The menu row's ambient text: the whole number followed by the unit string ("25℃", "298K", "77℉").
[[nodiscard]] QString AmbientRowText(float fCelsius, int nTempUnit);

// The ambient temperatures the entry dialog takes, as whole numbers in the display unit: the ends of the
// program's Celsius range shown as whole numbers (263 K to 323 K), so that the hint, the validator and the
// confirm button agree.
struct AmbientLimits {
    int nMin = 0;
    int nMax = 0;
    bool bAllowNegative = false;
};
[[nodiscard]] AmbientLimits AmbientLimitsInUnit(int nTempUnit);
// An accepted ambient entry in Celsius, kept to two decimals (323 K is 49.85 C); an entry at a whole-number end
// of the range that lies just past the Celsius range (263 K, -10.15 C) is that end of it.
[[nodiscard]] float AmbientEntryToCelsius(float fEntry, int nTempUnit);

// Settings file texts: the value with the decimals given ("5.0", "0.98"), or more where those would not read
// back as the value in force ("1.25" for a distance a camera reported), so that what the file holds is what was
// set.
[[nodiscard]] QString DistanceSetting(float fDistance);           // at least one decimal
[[nodiscard]] QString AtmosphericTempSetting(float fCelsius);     // at least one decimal
[[nodiscard]] QString EmissivitySetting(float fEmissivity);       // at least two decimals
// The emissivity as the preset list and the entry dialog show it: "%.2f".
[[nodiscard]] QString EmissivityText(float fEmissivity);

} // namespace MeasureParamText
