// corvale_vx340se_sim --device N [--mode camera|firmware]
//
// Simulates device N of the scenario named by CORVALE_SIM, a VX340SE, with the "serial" and "firmware"
// options of that device. Status lines go to standard output (Simulator.h, plus "frame <hex>" and
// "junk <hex>" for what arrived on the command channel, "packet <command> <sequence> <length>",
// "partition <name> <size> <crc32>", "reset" and "error ..." in the firmware-update mode). Control lines
// on standard input:
//   set palette|range|distance|emissivity|ambient <value> ...  the user changes them on the camera itself
//   serial <option> <value>, firmware <option> <value>      changes an option of SimOptions.h
//   unplug, plug                                            the cable
//   end-capture                                             the capture stream ends
// The simulator ends when standard input closes or on SIGTERM.
#include "SimLoop.h"
#include "SimOptions.h"
#include "Simulator.h"

#include <SimScenario.h>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int s_signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = write(s_signalPipe[1], &c, 1);
}

int Fail(const std::string& sText)
{
    std::fprintf(stderr, "corvale_vx340se_sim: %s\n", sText.c_str());
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    int nDevice = -1;
    vx340se::Simulator::Mode eMode = vx340se::Simulator::Mode::Camera;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string sArg = argv[i];
        if (sArg == "--device")
            nDevice = std::atoi(argv[i + 1]);
        else if (sArg == "--mode" && std::string(argv[i + 1]) == "firmware")
            eMode = vx340se::Simulator::Mode::Firmware;
        else if (sArg != "--mode")
            return Fail("unknown argument " + sArg);
    }
    const char* pszScenario = std::getenv("CORVALE_SIM");
    if (!pszScenario || !*pszScenario)
        return Fail("CORVALE_SIM names no scenario");
    const sim::Scenario scenario = sim::LoadScenario(pszScenario);
    if (!scenario.sError.empty())
        return Fail(scenario.sError);
    if (nDevice < 0 || static_cast<size_t>(nDevice) >= scenario.devices.size())
        return Fail("--device names no device of the scenario");
    const sim::DeviceSpec& device = scenario.devices[static_cast<size_t>(nDevice)];
    vx340se::SerialOptions serial;
    vx340se::FirmwareOptions firmware;
    std::string sError;
    if (!vx340se::ParseSerialOptions(device.sSerialJson, serial, sError)
        || !vx340se::ParseFirmwareOptions(device.sFirmwareJson, firmware, sError))
        return Fail(sError);
    if (firmware.bStart)
        eMode = vx340se::Simulator::Mode::Firmware;

    // Ends with the program that started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    signal(SIGPIPE, SIG_IGN);
    if (pipe(s_signalPipe) != 0)
        return Fail(std::strerror(errno));
    signal(SIGTERM, OnSignal);
    signal(SIGINT, OnSignal);

    std::string sWorkDir = (std::filesystem::temp_directory_path() / "corvale-vx340se-XXXXXX").string();
    if (!mkdtemp(sWorkDir.data()))
        return Fail("no working folder: " + std::string(std::strerror(errno)));

    vx340se::SimLoop loop;
    {
        vx340se::Simulator simulator(loop, serial, firmware, device.nFps, sWorkDir);
        std::string sInput;
        loop.Watch(STDIN_FILENO, [&] {
            char buffer[512];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof(buffer));
            if (n <= 0) {
                loop.Quit();
                return;
            }
            sInput.append(buffer, static_cast<size_t>(n));
            for (size_t nEnd; (nEnd = sInput.find('\n')) != std::string::npos;) {
                const std::string sLine = sInput.substr(0, nEnd);
                sInput.erase(0, nEnd + 1);
                if (!sLine.empty() && !simulator.Control(sLine))
                    vx340se::Report("error control " + sLine);
            }
        });
        loop.Watch(s_signalPipe[0], [&] { loop.Quit(); });
        simulator.Enter(eMode);
        loop.Run();
    }
    std::error_code error;
    std::filesystem::remove_all(sWorkDir, error);
    return 0;
}
