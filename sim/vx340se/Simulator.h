// The simulated VX340SE as the host's USB bus sees it: a camera (serial command channel and capture stream),
// the same camera restarted in its firmware-update mode, or nothing (unplugged). Each change is reported on
// standard output as one line that names everything now present:
//   camera serial=<port> capture=<pipe>
//   firmware serial=<port>
//   gone
// A scenario may name outside devices in place of its own pseudo-terminals: "serial.port" is the camera's command
// channel and "firmware.port" its firmware-update device, each reported by that path. An outside command
// channel takes the upgrade command itself, so the outside firmware-update device appearing tells of the
// switch; that device going away again is the camera booting.
// Control lines on standard input change the device (see main.cpp).
#pragma once

#include "CameraFrame.h"
#include "CaptureWriter.h"
#include "CommandChannel.h"
#include "FirmwareDevice.h"
#include "PathWatch.h"
#include "SimLoop.h"
#include "SimOptions.h"

#include <memory>
#include <string>

namespace vx340se {

class Simulator
{
public:
    enum class Mode { Gone, Camera, Firmware };

    Simulator(SimLoop& loop, const SerialOptions& serial, const FirmwareOptions& firmware, int nFps,
              std::string sWorkDir);
    ~Simulator();

    void Enter(Mode eMode);
    // One control line; false when it is not understood.
    bool Control(const std::string& sLine);

private:
    void Leave();
    // Makes the camera or the firmware-update device present; false with sError when it cannot.
    bool EnterCamera(std::string& sError);
    bool EnterFirmware(std::string& sError);
    static bool SetParameter(DeviceParameters& parameters, const std::string& sName, const std::string& sValue);

    SimLoop& m_loop;
    SerialOptions m_serial;
    FirmwareOptions m_firmware;
    const int m_nFps;
    const std::string m_sWorkDir;
    const std::string m_sPipePath;
    CameraState m_state;
    Mode m_eMode = Mode::Gone;
    std::unique_ptr<CommandChannel> m_pChannel;
    std::unique_ptr<CaptureWriter> m_pWriter;
    std::unique_ptr<FirmwareDevice> m_pFirmware;
    PathWatch m_outside;
};

} // namespace vx340se
