// The cameras' two measuring ranges in Celsius, the same for every model the program knows: what the camera toolbar
// names, and the top of which no reading of a photo can lie above.
#pragma once

namespace MeasuringRange {
inline constexpr float kLow[2] = {-20.0f, 150.0f};
inline constexpr float kHigh[2] = {150.0f, 550.0f};
} // namespace MeasuringRange
