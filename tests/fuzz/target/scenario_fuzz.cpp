// libFuzzer target for the scenario reader of the simulated cameras, with the VX340SE simulator's readers of the
// "serial" and "firmware" objects it passes on. A refused scenario says why and keeps nothing; an accepted one
// holds only known models with a frame rate and scene distance the simulation can run, and plug events that
// name listed devices at a time of 0 or more. A scenario means the same however its JSON is laid out: the text
// printed again from its parsed form gives the same answer and the same devices.
#include "SimOptions.h"
#include "SimScenario.h"

#include <cjson/cJSON.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

namespace {

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

auto Fields(const sim::DeviceSpec& d)
{
    return std::tie(d.sModel, d.sName, d.nVendorId, d.nProductId, d.sProductInfo, d.sDeviceInfo, d.nFps, d.bPlugged,
                    d.sDriver, d.bCapture, d.nUartPort, d.bUyvy, d.sSerialJson, d.sFirmwareJson, d.calibration,
                    d.nSceneDistanceMm, d.nInitialColour, d.bCalibrationUnreadable, d.nInitFails, d.nOpenFails,
                    d.nStreamStartFails, d.nReadFailsAfter, d.nReadFailsCount, d.nStallAfterFrames, d.nStallMs,
                    d.bFaultsOnEveryPlug, d.nStreamWidth, d.nStreamHeight, d.sPassword, d.bActivated,
                    d.nLoginAttempts, d.nLockSeconds, d.nLockedSeconds, d.nEnumFails, d.nLoginError,
                    d.nNotReadyPolls, d.nBusyState, d.nStuckAfter, d.nCommandStateFails, d.nCoreNotReadyPolls,
                    d.refusedCommands, d.nShortFrames, d.nNullFrames);
}

bool SameScenario(const sim::Scenario& a, const sim::Scenario& b)
{
    if (a.bSteppedClock != b.bSteppedClock || a.devices.size() != b.devices.size()
        || a.events.size() != b.events.size() || a.serialPorts != b.serialPorts)
        return false;
    for (size_t i = 0; i < a.devices.size(); ++i) {
        if (Fields(a.devices[i]) != Fields(b.devices[i]))
            return false;
    }
    for (size_t i = 0; i < a.events.size(); ++i) {
        const sim::PlugEvent& x = a.events[i];
        const sim::PlugEvent& y = b.events[i];
        if (x.nAtMs != y.nAtMs || x.nDevice != y.nDevice || x.bPlug != y.bPlug)
            return false;
    }
    return true;
}

void CheckAccepted(const sim::Scenario& scenario)
{
    for (const sim::DeviceSpec& device : scenario.devices) {
        Require(sim::DefaultDevice(device.sModel).sModel == device.sModel && !device.sModel.empty());
        Require(device.nFps >= 1 && device.nFps <= 1000);
        Require(device.nSceneDistanceMm >= 200 && device.nSceneDistanceMm <= 100000);
        Require(device.calibration.empty() || device.calibration.size() == 24);
        // What the VX340SE simulator does with its two objects: read them, or refuse them with a reason.
        vx340se::SerialOptions serial;
        vx340se::FirmwareOptions firmware;
        std::string sError;
        if (!vx340se::ParseSerialOptions(device.sSerialJson, serial, sError))
            Require(!sError.empty());
        sError.clear();
        if (!vx340se::ParseFirmwareOptions(device.sFirmwareJson, firmware, sError))
            Require(!sError.empty());
    }
    for (const sim::PlugEvent& event : scenario.events)
        Require(event.nAtMs >= 0 && event.nDevice >= 0 && size_t(event.nDevice) < scenario.devices.size());
    for (const int nPort : scenario.serialPorts)
        Require(nPort >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 256 * 1024)
        return 0;
    const std::string sJson(reinterpret_cast<const char*>(pData), nSize);
    const sim::Scenario scenario = sim::ParseScenario(sJson);
    if (!scenario.sError.empty()) {
        Require(scenario.devices.empty() && scenario.events.empty() && scenario.serialPorts.empty());
        return 0;
    }
    CheckAccepted(scenario);

    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(sJson.c_str()), &cJSON_Delete);
    Require(root != nullptr);
    char* pszPrinted = cJSON_Print(root.get());
    Require(pszPrinted != nullptr);
    const sim::Scenario printed = sim::ParseScenario(pszPrinted);
    cJSON_free(pszPrinted);
    Require(printed.sError.empty() && SameScenario(scenario, printed));
    return 0;
}
