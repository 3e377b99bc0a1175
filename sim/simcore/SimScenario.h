// The scenario of a simulation run: which devices are plugged in and which faults they show.
// Read from the JSON file named by CORVALE_SIM; the format is described in sim/README.md.
#pragma once

#include <string>
#include <vector>

namespace sim {

// A fault count or frame number that is not set.
constexpr int kNever = -1;

struct DeviceSpec {
    std::string sModel;       // "VX310", "VX310Plus", "VR310", "VX320CDuo", "VQ72", "VX340SE", "VX310Max"
    std::string sName;        // device name the driver reports
    int nVendorId = 0;
    int nProductId = 0;
    std::string sProductInfo; // product information text, holds "SN:<serial number>"
    std::string sDeviceInfo;  // device information text
    int nFps = 25;
    bool bPlugged = true;          // plugged in when the run starts
    std::string sDriver = "libusbK"; // the driver service the host has bound to the device
    bool bCapture = false;         // also shows up as a video capture interface, described by its name
    int nUartPort = kNever;          // the serial port number on which the camera answers commands
    bool bUyvy = false;              // the camera sends its frames with each byte pair swapped (UYVY order)
    // The VX340SE simulator's own settings and faults: its "serial" and "firmware" objects as JSON text
    // (sim/vx340se reads them).
    std::string sSerialJson;
    std::string sFirmwareJson;
    // A dual-light camera (VX310Max): its stereo calibration file (24 doubles; empty: the default one) and the
    // distance of the scene from its lenses.
    std::vector<double> calibration;
    int nSceneDistanceMm = 1500;
    int nInitialColour = 4;         // the colour (palette index) the camera starts in
    bool bCalibrationUnreadable = false; // a named fault: the calibration file cannot be read

    // Named faults.
    int nInitFails = 0;                 // the first N driver inits fail
    int nOpenFails = 0;                 // the first N device opens fail
    int nStreamStartFails = 0;          // the first N stream starts fail
    bool bRestartsFail = false;         // once its stream has started, every later start fails (no way back from a reset)
    int nReadFailsAfter = kNever;       // after this many good frames the reads fail ...
    int nReadFailsCount = kNever;       // ... this many times (kNever: for good)
    int nStallAfterFrames = kNever;     // after this many frames the device stops sending
    int nStallMs = kNever;              // how long a stalled read blocks (kNever: the driver's polling wait)
    bool bStallHolds = false;           // a stalled read blocks its whole time, whatever stops the stream meanwhile
    bool bFaultsOnEveryPlug = false;    // each plug-in starts the fault counts afresh, frames counted from it
    int nStreamWidth = kNever;          // the stream size the driver reports (kNever: the camera's own)
    int nStreamHeight = kNever;

    // A camera driven through the USB SDK (VX320CDuo): its login and its command channel.
    std::string sPassword;          // the login password of user "admin"
    bool bActivated = true;         // false: every login is refused until the camera is activated
    int nLoginAttempts = 5;         // wrong passwords in a row before the user is locked
    int nLockSeconds = 60;          // how long a user locked by wrong passwords stays locked
    int nLockedSeconds = 0;         // the user is locked from the first login on, for this long
    int nEnumFails = 0;             // the first N enumerations fail
    int nLoginError = 0;            // every login is refused with this error code (0: none)
    int nNotReadyPolls = 0;         // after every command its state reads nBusyState this many times
    int nBusyState = 1;             // the state read meanwhile (1: Not Ready)
    int nStuckAfter = 0;            // after this command its state reads nBusyState until the next one (0: none)
    int nCommandStateFails = 0;     // the first N command-state reads fail
    int nCoreNotReadyPolls = 0;     // the core module reads as initialising this many times
    std::vector<int> refusedCommands; // configuration and control commands the camera refuses
    int nShortFrames = 0;           // the first N frames are delivered cut short
    int nNullFrames = 0;            // the first N frames are delivered without their data
};

// Commands of a USB SDK camera that have no configuration number, as "stuck_after" names them.
constexpr int kCommandLogin = -1;  // "login"
constexpr int kCommandStream = -2; // "stream": the start of the frame stream

// A device plugged in or out at a time of the run.
struct PlugEvent {
    int nAtMs = 0;   // milliseconds after the program started watching its devices
    int nDevice = 0; // index into Scenario::devices
    bool bPlug = true;
};

struct Scenario {
    bool bSteppedClock = false; // the cameras' time moves only when a test steps it
    std::vector<DeviceSpec> devices;
    std::vector<PlugEvent> events; // in file order
    std::vector<int> serialPorts;  // serial ports that exist besides the cameras' own, by number
    std::string sError; // why the file could not be used; empty when it was read
};

// Parses a scenario from JSON text. On any error the scenario has no devices and sError says what failed.
Scenario ParseScenario(const std::string& sJson);
// Reads and parses a scenario file.
Scenario LoadScenario(const std::string& sPath);

// The defaults of a model: USB identity, name, product text with a serial number of that model, frame rate.
DeviceSpec DefaultDevice(const std::string& sModel);
// The product text of the scenario's device number nDevice of a model when the scenario gives none: a serial number of
// its own ("" for a model that has no product text).
std::string DefaultProductInfo(const std::string& sModel, size_t nDevice);
// The serial number of a device: the "SN:" entry of its product text ("" when it has none).
std::string SerialNumber(const DeviceSpec& device);

} // namespace sim
