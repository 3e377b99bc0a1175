// What a camera that computes its temperatures itself makes of the scene: the object temperatures behind the
// apparent ones for its emissivity, distance and ambient temperature, and its plane of (°C + 50) x 64 values.
#pragma once

#include <cstdint>

namespace sim {

struct ThermalParams {
    float fEmissivity = 1.0f;
    float fDistance = 0.0f; // metres
    float fAmbientCelsius = 25.0f;
};

// Turns the apparent temperatures of the scene (kSensorPixels kelvin values) into object temperatures: the
// radiance reaching the sensor is the object's (times the emissivity) plus the reflected ambient (times one
// less the emissivity), both dimmed by the air over the distance, plus the air's own. The results are limited
// to the measuring range nRange.
void ApplyThermalParams(float* pKelvin, const ThermalParams& params, int nRange);

// Little-endian uint16 (°C + 50) x 64, rounded and limited to 16 bits (2 x kSensorPixels bytes).
void EncodeCelsius50x64(const float* pKelvin, uint8_t* pDst);

} // namespace sim
