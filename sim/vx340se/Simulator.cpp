/*
 * Moves the simulated device between camera, firmware-update mode and absence, and applies control
 * lines to it. Enter queues a task on the loop that clears the present mode with Leave, builds the
 * new one and reports it. The channel, the firmware device and the path watch are given callbacks
 * that lead back to Enter, which closes the cycle. m_state is made once and kept across these
 * switches.
 */
#include "Simulator.h"

#include <cstdlib>
#include <sstream>

namespace vx340se {

namespace {

DeviceParameters InitialParameters(const SerialOptions& options)
{
    return {options.nPalette, options.nRange, options.fDistance, options.fEmissivity, options.fAmbient};
}

} // namespace

// m_sPipePath is built from the member, not from the parameter, which has been moved from by then.
// This needs m_sWorkDir to stay declared before it.
Simulator::Simulator(SimLoop& loop, const SerialOptions& serial, const FirmwareOptions& firmware, int nFps,
                     std::string sWorkDir)
    : m_loop(loop),
      m_serial(serial),
      m_firmware(firmware),
      m_nFps(nFps),
      m_sWorkDir(std::move(sWorkDir)),
      m_sPipePath(m_sWorkDir + "/capture.yuyv"),
      m_state(InitialParameters(serial)),
      m_outside(loop)
{
}

Simulator::~Simulator() { Leave(); }

// Also clears a half-built mode after a failure, since resetting an empty pointer does nothing.
void Simulator::Leave()
{
    m_outside.Stop();
    m_pChannel.reset();
    m_pWriter.reset();
    m_pFirmware.reset();
    m_eMode = Mode::Gone;
}

void Simulator::Enter(Mode eMode)
{
    // Deferred: the caller may be a handler of the channel or device that is about to go.
    m_loop.After(0, [this, eMode] {
        // The old objects go first because a mode entered again uses the same paths in the working
        // folder.
        Leave();
        std::string sError;
        const bool bEntered = (eMode == Mode::Camera && EnterCamera(sError))
                              || (eMode == Mode::Firmware && EnterFirmware(sError));
        // Mode::Gone matches neither side above, so it continues with an empty sError and reports
        // only "gone"; a failed entry reports its error first.
        if (bEntered)
            return;
        if (!sError.empty())
            Report("error " + sError);
        Leave();
        Report("gone");
    });
}

bool Simulator::EnterCamera(std::string& sError)
{
    std::string sPort = m_serial.sPort;
    // Without an outside port the simulator opens its own channel, whose events request the next
    // mode.
    if (sPort.empty()) {
        m_pChannel = std::make_unique<CommandChannel>(
            m_loop, m_state, m_serial,
            CommandChannel::Events{[this] { Enter(Mode::Firmware); }, [this] { Enter(Mode::Gone); }});
        if (!m_pChannel->Open(m_sWorkDir + "/ttyCamera", sError))
            return false;
        sPort = m_pChannel->PortPath();
    }
    m_pWriter = std::make_unique<CaptureWriter>(m_state, m_nFps, m_serial.nCaptureFrames);
    if (!m_pWriter->Start(m_sPipePath, sError))
        return false;
    m_eMode = Mode::Camera;
    Report("camera serial=" + sPort + " capture=" + m_sPipePath);
    // Only an outside channel needs this watch; our own reports the upgrade through its event.
    if (!m_serial.sPort.empty() && !m_firmware.sPort.empty())
        m_outside.When(m_firmware.sPort, true, [this] { Enter(Mode::Firmware); });
    return true;
}

bool Simulator::EnterFirmware(std::string& sError)
{
    if (m_firmware.sPort.empty()) {
        m_pFirmware = std::make_unique<FirmwareDevice>(m_loop, m_firmware, [this] { Enter(Mode::Camera); });
        if (!m_pFirmware->Open(m_sWorkDir + "/ttyFirmware", sError))
            return false;
        m_eMode = Mode::Firmware;
        Report("firmware serial=" + m_pFirmware->PortPath());
        return true;
    }
    if (!PathWatch::Exists(m_firmware.sPort)) { // nothing is present until the outside device appears
        m_outside.When(m_firmware.sPort, true, [this] { Enter(Mode::Firmware); });
        m_eMode = Mode::Gone;
        Report("gone");
        return true;
    }
    m_eMode = Mode::Firmware;
    Report("firmware serial=" + m_firmware.sPort);
    // false waits for the path to go away, where true waits for it to appear.
    m_outside.When(m_firmware.sPort, false, [this] { Enter(Mode::Camera); });
    return true;
}

bool Simulator::SetParameter(DeviceParameters& parameters, const std::string& sName, const std::string& sValue)
{
    char* pEnd = nullptr;
    // Integer settings pass through a double too, so "2.9" sets palette 2. Text after the number,
    // as in "25C", refuses the pair.
    const double dValue = std::strtod(sValue.c_str(), &pEnd);
    if (sValue.empty() || *pEnd)
        return false;
    if (sName == "palette")
        parameters.nPalette = static_cast<int>(dValue);
    else if (sName == "range")
        parameters.nRange = static_cast<int>(dValue);
    else if (sName == "distance")
        parameters.fDistance = static_cast<float>(dValue);
    else if (sName == "emissivity")
        parameters.fEmissivity = static_cast<float>(dValue);
    else if (sName == "ambient")
        parameters.fAmbient = static_cast<float>(dValue);
    else
        return false;
    return true;
}

bool Simulator::Control(const std::string& sLine)
{
    std::istringstream words(sLine);
    std::string sVerb, sKey, sValue;
    words >> sVerb;
    if (sVerb == "set") { // several pairs change in one frame
        // The pairs change a copy that is stored only once all of them were understood, so a bad
        // pair leaves the camera unchanged.
        DeviceParameters parameters = m_state.Parameters();
        while (words >> sKey >> sValue)
            if (!SetParameter(parameters, sKey, sValue))
                return false;
        m_state.SetParameters(parameters);
        return true;
    }
    words >> sKey;
    // Takes the rest of the line, so a path with spaces stays whole.
    std::getline(words >> std::ws, sValue);
    if (sVerb == "serial")
        return SetSerialOption(m_serial, sKey, sValue);
    if (sVerb == "firmware")
        return SetFirmwareOption(m_firmware, sKey, sValue);
    if (sVerb == "unplug") {
        Enter(Mode::Gone);
        return true;
    }
    if (sVerb == "plug") {
        // With a device present, the command is accepted and changes nothing.
        if (m_eMode == Mode::Gone)
            Enter(Mode::Camera);
        return true;
    }
    if (sVerb == "end-capture") {
        if (m_pWriter)
            m_pWriter->End();
        return true;
    }
    return false;
}

} // namespace vx340se
