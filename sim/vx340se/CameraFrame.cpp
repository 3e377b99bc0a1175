/*
 * Composes the capture frame from one rendered temperature plane, which feeds both the picture and
 * the raw plane, with the parameter block between them. CameraState guards the settings and the
 * shutter countdown with one mutex; RenderFrame takes both as arguments and so needs no lock.
 */
#include "CameraFrame.h"

#include <SimScene.h>

#include <cstring>
#include <vector>

namespace vx340se {

DeviceParameters CameraState::Parameters() const
{
    std::lock_guard lock(m_mutex);
    return m_parameters;
}

void CameraState::SetParameters(const DeviceParameters& parameters)
{
    std::lock_guard lock(m_mutex);
    m_parameters = parameters;
}

void CameraState::CloseShutter()
{
    std::lock_guard lock(m_mutex);
    // Sets the count rather than adding to it, so closing again while closed restarts the four
    // frames.
    m_nShutterFramesLeft = kShutterFrames;
}

// Call it once per frame, since each call uses up one closed frame.
bool CameraState::TakeShutterFrame()
{
    std::lock_guard lock(m_mutex);
    if (m_nShutterFramesLeft <= 0)
        return false;
    --m_nShutterFramesLeft;
    return true;
}

namespace {

// The scene's colouring nearest to each of the camera's palettes (white hot, rainbow, jungle, black hot, red hot,
// arctic, golden red, iron red, shimmer, medical).
int SceneColour(int nPalette)
{
    static constexpr int kColours[kPaletteCount] = {1, 5, 6, 11, 8, 2, 3, 4, 10, 9};
    return nPalette >= 0 && nPalette < kPaletteCount ? kColours[nPalette] : sim::kCameraColourGrey;
}

void PutLe32(uint8_t* p, uint32_t n)
{
    p[0] = static_cast<uint8_t>(n);
    p[1] = static_cast<uint8_t>(n >> 8);
    p[2] = static_cast<uint8_t>(n >> 16);
    p[3] = static_cast<uint8_t>(n >> 24);
}

void PutFloat(uint8_t* p, float f)
{
    uint32_t n;
    // Copies the bit pattern: 25.0 is 0x41C80000 and is stored as 00 00 C8 41.
    std::memcpy(&n, &f, sizeof(n));
    PutLe32(p, n);
}

} // namespace

void RenderFrame(long long nFrame, const DeviceParameters& parameters, bool bShutterClosed, uint8_t* pFrame)
{
    static_assert(kPlaneOffset + 2 * sim::kSensorPixels == kFrameBytes);
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState scene;
    // Only 0 selects the high range; the parameter block still reports the number as given.
    scene.nRange = parameters.nRange == 0 ? sim::kRangeHigh : sim::kRangeLow;
    scene.bShutterClosed = bShutterClosed;
    sim::RenderScene(nFrame, scene, kelvin.data());
    sim::EncodeYuyv(kelvin.data(), SceneColour(parameters.nPalette), pFrame);

    uint8_t* pParameters = pFrame + kParameterOffset;
    // Clears all 1024 bytes, of which the five fields fill the first 20.
    std::memset(pParameters, 0, kPlaneOffset - kParameterOffset);
    PutLe32(pParameters, static_cast<uint32_t>(parameters.nPalette));
    PutLe32(pParameters + 4, static_cast<uint32_t>(parameters.nRange));
    PutFloat(pParameters + 8, parameters.fDistance);
    PutFloat(pParameters + 12, parameters.fEmissivity);
    PutFloat(pParameters + 16, parameters.fAmbient);

    sim::EncodeKelvin64(kelvin.data(), pFrame + kPlaneOffset);
}

} // namespace vx340se
