// The palette indices of the cameras that colour their frames themselves through the command library (VQ72,
// VX310Max), by program palette id (PublicDefsData::ColorizeType).
#pragma once

#include <iterator>

constexpr int kDevicePaletteIndices[] = {0, 4, 5, 1, 3, 6, 12, 2, 8, 11};
constexpr int kDevicePaletteCount = static_cast<int>(std::size(kDevicePaletteIndices));

// The camera's index of palette id nColorizeType; 0 for an id without one.
constexpr int DevicePaletteIndex(int nColorizeType)
{
    return nColorizeType >= 0 && nColorizeType < kDevicePaletteCount ? kDevicePaletteIndices[nColorizeType] : 0;
}
