/*
 * Maps a device type to its plane's rotation code by a fixed table without state; any type not
 * listed gets the landscape code.
 */
#include "FrameRotation.h"

#include "PublicDefsData.h"

namespace FrameRotation {

int OfDeviceType(int eDeviceType)
{
    constexpr int kPortrait = 1;
    constexpr int kLandscape = 3;
    constexpr int kUnrotated = 0;
    switch (eDeviceType) {
    case PublicDefsData::VX340SE:
    case PublicDefsData::VQ72:
        return kPortrait;
    case PublicDefsData::VX340:
    case PublicDefsData::VX350:
        return kUnrotated;
    default:
        return kLandscape;
    }
}

} // namespace FrameRotation
