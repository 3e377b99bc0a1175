/*
 * Corrects a temperature plane in place and encodes it as 16-bit values. The correction works on
 * fourth powers of kelvin, which add up like radiance, and solves the mixture of object, reflected
 * ambient and air for the object. Running it twice on one plane would correct it twice.
 */
#include "SimRadiometry.h"

#include "SimScene.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Share of the radiance that one metre of air lets through.
constexpr float kAirTransmissionPerMetre = 0.992f;
constexpr float kLowestEmissivity = 0.01f;
constexpr float kCelsiusOffset = 50.0f;
constexpr float kRawPerDegree = 64.0f;

float Radiance(float fKelvin) { return fKelvin * fKelvin * fKelvin * fKelvin; }

} // namespace

void ApplyThermalParams(float* pKelvin, const ThermalParams& params, int nRange)
{
    // The lower bound keeps the division by the emissivity below away from zero.
    const float fEmissivity = std::clamp(params.fEmissivity, kLowestEmissivity, 1.0f);
    const float fAir = std::pow(kAirTransmissionPerMetre, std::max(params.fDistance, 0.0f));
    const float fAmbient = Radiance(params.fAmbientCelsius + kZeroCelsius);
    const float fLowest = kRangeLowestCelsius + kZeroCelsius;
    const float fHighest = RangeHighestCelsius(nRange) + kZeroCelsius;
    const float fFloor = Radiance(fLowest);
    for (int i = 0; i < kSensorPixels; ++i) {
        const float fApparent = Radiance(pKelvin[i]);
        const float fObject = (fApparent - (1.0f - fAir) * fAmbient - fAir * (1.0f - fEmissivity) * fAmbient)
                              / (fAir * fEmissivity);
        // A surrounding warmer than the scene can make fObject negative; raising it to the floor
        // first keeps the square roots from giving NaN.
        pKelvin[i] = std::clamp(std::sqrt(std::sqrt(std::max(fObject, fFloor))), fLowest, fHighest);
    }
}

void EncodeCelsius50x64(const float* pKelvin, uint8_t* pDst)
{
    for (int i = 0; i < kSensorPixels; ++i) {
        // 25 °C gives (25 + 50) x 64 = 4800, stored as the bytes C0 12.
        const float fRaw = (pKelvin[i] - kZeroCelsius + kCelsiusOffset) * kRawPerDegree;
        const long nRaw = std::clamp(std::lround(fRaw), 0L, 65535L);
        pDst[2 * i] = static_cast<uint8_t>(nRaw & 0xFF);
        pDst[2 * i + 1] = static_cast<uint8_t>(nRaw >> 8);
    }
}

} // namespace sim
