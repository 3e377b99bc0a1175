// What the stand-ins behind libsencam's handles (libsenuvc's handle calls, libsendvs) share: the plugged-in camera
// a USB identity names, the read of its next frame as a SENCAM_* result, and the frame number in an information
// line.
#pragma once

#include "sencam.h"

#include "SimHardware.h"
#include "SimScene.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sim {

// The same_id-th plugged-in camera of the identity, or null.
inline std::shared_ptr<SimCamera> PluggedCamera(const ir_open_param& param)
{
    int nSame = 0;
    for (const auto& camera : Hardware::Instance().PluggedCameras()) {
        const DeviceSpec& devSpec = camera->Spec();
        if (devSpec.nVendorId == param.vid && devSpec.nProductId == param.pid && nSame++ == param.same_id)
            return camera;
    }
    return nullptr;
}

// Waits for the camera's next frame and, when one came, lets encode(kelvin, nFrame, nPalette) write it.
template <typename Encode>
int ReadCameraFrame(SimCamera& camera, int nTimeoutMs, Encode encode)
{
    std::vector<float> kelvin(kSensorPixels);
    long long nFrame = 0;
    int nPalette = 0;
    switch (camera.ReadFrame(nTimeoutMs, kelvin.data(), nFrame, nPalette)) {
    case ReadStatus::Frame:
        encode(kelvin, nFrame, nPalette);
        return SENCAM_OK;
    case ReadStatus::Failed:
        return SENCAM_E_READ;
    case ReadStatus::Stalled:
        return SENCAM_E_TIMEOUT;
    case ReadStatus::Stopped:
        break;
    }
    return SENCAM_E_NOT_STREAMING;
}

// The frame number, little-endian, at the start of an information line.
inline void WriteFrameNumber(long long nFrame, uint8_t* pInfo)
{
    for (size_t i = 0; i < sizeof(nFrame); ++i)
        pInfo[i] = static_cast<uint8_t>(static_cast<unsigned long long>(nFrame) >> (8 * i));
}

} // namespace sim
