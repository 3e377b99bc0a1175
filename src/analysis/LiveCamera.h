// What the live page knows about each camera model, apart from any widget: the titles and flags by device
// type, the one place where camera objects are made, the model's signals the page connects, and the call
// sequences that initialise, open, retry and reset a camera.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <optional>

class DeviceBase;
class QObject;

// True once a VX340SE camera's InitDevice has succeeded in this process; never cleared.
extern bool g_bIsVX340SEInit;

namespace LiveCamera {

// How a model is prepared before the common open.
enum class InitStep {
    OnceInProcess,        // InitDevice until it has succeeded once (g_bIsVX340SEInit), a failure ending the open;
                          // then palette and range, which the camera takes at once
    WithPaletteAndRange,  // InitDevice, deferred palette and range
    InitOnly,             // InitDevice
};

// What follows a failed OpenDevice.
enum class RetryStep {
    None,
    ReopenWithPaletteAndRange, // close, uninit, init, palette, range, name, open; at most twice
    Reopen,                    // close, uninit, init, open; at most twice
};

struct Model {
    int eDeviceType;          // the type as reported by detection
    int eStoredType;          // the type the page keeps (an unlisted VX310 kind is kept as a VX310)
    const char* pszTitle;     // device row and pane title
    bool bEmissivityOnInsert; // the saved emissivity choice is put in force on insertion
    bool bShowMeasureParam;   // the settings menu offers the measurement parameters
    bool bPaneCorrection;     // the view pane corrects the plane (false: raw K x 10 models)
    InitStep eInit;
    RetryStep eRetry;
    bool bSettingsAfterOpen;  // palette, range and thermal parameters are sent once the camera is open
};

// The model of a reported device type; null for a type that names no camera.
const Model* FindModel(int eDeviceType);

// The camera object of a stored device type (constructor without arguments, no parent); null for a type
// without a camera class. The caller owns it.
DeviceBase* CreateCamera(int eStoredType);

// Writes the three thermal parameters to a camera that keeps them itself (the VX320C Duo); other cameras
// take nothing. The VX320C Duo waits for its camera between the steps of a command: outside an open or a reset
// the page gives such calls to the camera's owner, which runs them on its command thread.
void ApplyMeasureParams(DeviceBase* pCamera, float fDistance, float fEmissivity, float fAtmosphericTemp);

// What the pane's photo mode popup offers for a dual-light camera once its stream runs.
struct FusionParams {
    bool bFusedModesOffered = true;
    int nPhotoMode = 0; // the mode whose picture is shown
    int nMinDisparity = 0;
    int nMaxDisparity = 0;
    int nFusionDistance = 0;
};

// Whether a camera of eStoredTypeNext may be opened while one of eStoredTypeInUse is still open: their drivers share
// nothing. The VX310 family, the VX310Max and the VX320C Duo each load their own from their model folders; the other
// models share the libraries beside the program and the capture devices.
bool MayOpenBeside(int eStoredTypeInUse, int eStoredTypeNext);

// Whether a camera whose stream failed (it did not start, or it stopped) is opened again rather than given up:
// every camera whose stream a new camera object starts afresh (the UVC cameras, the VQ72 and the VX310Max).
bool ReopensAfterFailure(const DeviceBase* pCamera);

// The dual-light camera's fusion parameters; empty for any other camera. Where its calibration cannot be used,
// the fused modes are not offered and the photo mode is the thermal one that they show meanwhile.
std::optional<FusionParams> ReadFusionParams(const DeviceBase* pCamera);

// One link between a camera signal and a page slot, as SIGNAL()/SLOT() texts.
struct SignalLink {
    int eStoredType; // -1: every model
    const char* pszSignal;
    const char* pszSlot;
    Qt::ConnectionType eConnection;
};

// Connects, in table order, every link of the model that the camera object actually declares; returns the
// number made. DisconnectSignals undoes the same links.
int ConnectSignals(DeviceBase* pCamera, int eStoredType, QObject* pPage);
void DisconnectSignals(DeviceBase* pCamera, int eStoredType, QObject* pPage);
// ConnectSignals for a camera that takes over from the camera in use beside which it was opened: what it reports of
// its own settings is told from its next frame on, as the differences from the program's values as they stand then
// (before, they were the camera in use's).
int ConnectTakingOver(DeviceBase* pCamera, int eStoredType, QObject* pPage);
// The camera's frame signal alone, queued, to pReceiver's pszSlot (a SLOT() text with the frame's arguments);
// false for a camera that declares none. DisconnectFrames undoes it.
bool ConnectFrames(DeviceBase* pCamera, QObject* pReceiver, const char* pszSlot);
void DisconnectFrames(DeviceBase* pCamera, QObject* pReceiver, const char* pszSlot);

// What the owner tells of a camera opened beside the one in use that sent no picture: it is open only once it does,
// so it counts as a camera that could not be opened (OpenFailure::NoCamera).
constexpr int kNoPicture = -1002;

// Values an open or a reset reads at the moment it needs them.
struct OpenParams {
    QString sCameraName;
    // The device path detection announced the camera under.
    QString sDevicePath;
    // The serial number of the camera plugged in as the device opened, once known (the VX310 family's).
    QString sSerialNumber;
    // The serial numbers of the other cameras the page holds (the camera in use, one opening beside it), whose
    // devices this one does not open.
    QStringList takenSerialNumbers;
    // The program's palette, read at each call: one chosen while the camera is waited for is the one it is given.
    std::function<int()> fnColorizeType;
    std::function<int()> fnTempRange; // the main pane's range, read at each call
    float fDistance = 0.3f;
    float fEmissivity = 0.98f;
    float fAtmosphericTemp = 25.0f;
};

// What an open of a camera of eStoredType that failed with nOpenResult leaves the page with: no camera, or a
// camera that no further try can open: its login is not configured (the VX320C Duo without its password setting),
// its driver library did not load, the program's folder path is too long for its SDK (the VX320C Duo), it did not
// answer its login (the VX320C Duo: each further try would wait as long again), or it refused the login (the
// VX320C Duo: not activated, a wrong password, its user locked, or another reason).
// DriverNotLoaded: the driver library is missing; DriverNotLoadable: it is there, but the loader refused it.
enum class OpenFailure {
    NoCamera,
    LoginNotConfigured,
    DriverNotLoaded,
    DriverNotLoadable,
    FolderPathTooLong,
    LoginUnanswered,
    NotActivated,
    WrongPassword,
    LoginLocked,
    LoginRefused
};
OpenFailure FailureOf(int eStoredType, int nOpenResult);
// Whether the program may open the camera again while it stays plugged in: not after a refused login, since every
// further login with the same password uses up one more of the camera's attempts or meets its lock again. Only a
// new plug-in tries it again.
bool MayOpenAgain(OpenFailure eFailure);

// Initialises and opens a camera of a stored device type (with the model's retries, none for a driver library
// that did not load) and, for the models that take them after opening, sends palette, range and thermal
// parameters. 0 opened; otherwise the failing InitDevice or last OpenDevice code. The failure lines go to the
// log and the debug stream. A failure that no retry can mend (any but OpenFailure::NoCamera: a login that is not
// configured or was refused, for example) ends the open at once.
int OpenCamera(DeviceBase& camera, const Model& model, const OpenParams& params);

// Initialises and opens a freshly made VX320C Duo (one retry unless no retry can mend the failure), then palette,
// range and parameters. 0 opened;
// otherwise the last OpenDevice code, the camera closed and uninitialised.
int ResetCamera(DeviceBase& camera, const OpenParams& params);

// params with the palette and range read now and kept: for an open that runs off the window's thread, where the
// page's state is not read.
OpenParams Fixed(const OpenParams& params);

} // namespace LiveCamera
