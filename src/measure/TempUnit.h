// Temperatures between Celsius and the display units.
#pragma once

// Unit ids 0 Celsius, 1 kelvin, 2 Fahrenheit; any other id gives 0.0.
float CelsiusToUnit(float fCelsius, int nTempUnit);
// The inverse, with the same rule for unknown ids.
float UnitToCelsius(float fValue, int nTempUnit);
