// The VX340SE's capture frame: 256 x 386 YUYV pixels that carry the picture (rows 0-191), the device's
// parameter block (at byte 0x18000) and the raw temperature plane (at byte 0x18400, kelvin x 64).
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace vx340se {

constexpr int kFrameWidth = 256;
constexpr int kFrameRows = 386;
constexpr size_t kFrameBytes = static_cast<size_t>(kFrameWidth) * kFrameRows * 2;
constexpr size_t kParameterOffset = 0x18000;
constexpr size_t kPlaneOffset = 0x18400;
constexpr int kPaletteCount = 10;

// What the camera's parameter block reports.
struct DeviceParameters {
    int nPalette = 0;
    int nRange = 1;
    float fDistance = 0.3f;
    float fEmissivity = 0.98f;
    float fAmbient = 25.0f;
};

// The camera's settings, changed by commands on the main thread and read by the capture writer.
class CameraState
{
public:
    explicit CameraState(const DeviceParameters& initial) : m_parameters(initial) {}

    DeviceParameters Parameters() const;
    void SetParameters(const DeviceParameters& parameters);
    // The shutter closes for the next few frames.
    void CloseShutter();
    // Takes one frame's shutter state: true while the shutter is closed.
    bool TakeShutterFrame();

    static constexpr int kShutterFrames = 4;

private:
    mutable std::mutex m_mutex;
    DeviceParameters m_parameters;
    int m_nShutterFramesLeft = 0;
};

// Renders frame nFrame of the simulated scene with these parameters into kFrameBytes bytes.
void RenderFrame(long long nFrame, const DeviceParameters& parameters, bool bShutterClosed, uint8_t* pFrame);

} // namespace vx340se
