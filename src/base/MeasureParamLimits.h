// The ranges within which the measurement parameters are meaningful to the program: what the parameter
// dialogs accept, and what a camera's own report of a parameter must lie in to be taken over.
#pragma once

#include <cmath>

namespace MeasureParamLimits {

constexpr float kMinDistance = 0.3f; // metres
constexpr float kMaxDistance = 5.0f;
constexpr float kMinEmissivity = 0.0f; // exclusive
constexpr float kMaxEmissivity = 1.0f;
constexpr float kMinAtmosphericTemp = -10.0f; // degrees Celsius
constexpr float kMaxAtmosphericTemp = 50.0f;
constexpr int kColorizeTypeCount = 10;

// The bounds the entry dialog's validators compare typed text with. They are the decimal numbers themselves:
// the float 0.3f lies just above 0.3, so a typed "0.3" would read below a bound widened from it.
constexpr double kMinDistanceEntry = 0.3;
constexpr double kMaxDistanceEntry = 5.0;
constexpr double kMinEmissivityEntry = 0.0;
constexpr double kMaxEmissivityEntry = 1.0;

[[nodiscard]] inline bool IsDistance(float f) { return std::isfinite(f) && f >= kMinDistance && f <= kMaxDistance; }
[[nodiscard]] inline bool IsEmissivity(float f)
{
    return std::isfinite(f) && f > kMinEmissivity && f <= kMaxEmissivity;
}
[[nodiscard]] inline bool IsAtmosphericTemp(float f)
{
    return std::isfinite(f) && f >= kMinAtmosphericTemp && f <= kMaxAtmosphericTemp;
}
[[nodiscard]] inline bool IsColorizeType(int n) { return n >= 0 && n < kColorizeTypeCount; }
[[nodiscard]] inline bool IsTempRange(int n) { return n == 0 || n == 1; }

} // namespace MeasureParamLimits
