/*
 * Creates, opens, resets and links the live cameras, driven by two tables: kModels says how a
 * model is initialised and retried, kSignalLinks which signals the page receives. FindModel gives
 * the row of a device type; its stored type then selects the class, the links and the meaning of
 * result codes. OpenCamera initialises the camera, passes its identity, opens it with up to two
 * reopenings and sends settings. FailureOf turns a result code into a cause, and MayOpenAgain says
 * whether that cause permits another open. An abandoned camera is not retried. The only state kept
 * here is g_bIsVX340SEInit.
 */
#include "LiveCamera.h"

#include "AppLog.h"
#include "PublicDefsData.h"
#include "DeviceBase.h"
#include "DriverLibrary.h"
#include "QCameraUvc.h"
#include "QCameraVQ72.h"
#include "QCameraVR310.h"
#include "QCameraVX310Max.h"
#include "QCameraVX320CDuo.h"
#include "QCameraVX310.h"
#include "QCameraVX310Plus.h"
#include "QCameraVX340.h"
#include "QCameraVX340SE.h"
#include "QCameraVX350.h"

#include <QDebug>
#include <QMetaObject>

#include <array>

// Set once InitDevice has returned 0 for a model with InitStep::OnceInProcess; a failed init
// leaves it false, so the next open tries the init again.
bool g_bIsVX340SEInit = false;

namespace LiveCamera {

namespace {

using namespace PublicDefsData;

constexpr int kAllModels = -1;

// The VX320C Duo's OpenDevice codes of a login the camera refused, by the cause it names.
constexpr int kDuoNotActivated = -4;
constexpr int kDuoWrongPassword = -5;
constexpr int kDuoUserLocked = -6;

// The device type and the stored type differ only in the last row: CreateCamera has no case for
// VX310Unknown, so such a camera is handled under the stored type VX310.
const std::array<Model, 10> kModels = {{
    {VX340SE, VX340SE, "VX340SE Camera", false, false, true, InitStep::OnceInProcess, RetryStep::None, false},
    {VQ72, VQ72, "VQ72 Camera", true, true, true, InitStep::WithPaletteAndRange, RetryStep::None, false},
    {VR310, VR310, "VR310 Camera", true, true, true, InitStep::WithPaletteAndRange,
     RetryStep::ReopenWithPaletteAndRange, false},
    {VX310, VX310, "VX310 Camera", true, true, true, InitStep::WithPaletteAndRange,
     RetryStep::ReopenWithPaletteAndRange, false},
    {VX310Plus, VX310Plus, "VX310Plus Camera", true, true, true, InitStep::WithPaletteAndRange,
     RetryStep::ReopenWithPaletteAndRange, false},
    {VX340, VX340, "VX340 Camera", false, false, false, InitStep::InitOnly, RetryStep::None, false},
    {VX350, VX350, "VX350 Camera", false, false, false, InitStep::InitOnly, RetryStep::None, false},
    {VX320CDuo, VX320CDuo, "VX320C Duo Camera", true, true, true, InitStep::InitOnly, RetryStep::Reopen, true},
    {VX310Max, VX310Max, "VX310MAX Camera", true, true, true, InitStep::WithPaletteAndRange, RetryStep::None,
     false},
    {VX310Unknown, VX310, "Thermal Camera", true, true, true, InitStep::WithPaletteAndRange,
     RetryStep::ReopenWithPaletteAndRange, false},
}};

// In the order the page connects them: the frame signal first. What a camera reports about itself (its stream
// failed, it asks to be reset) goes to its owner instead (CameraReports).
const std::array<SignalLink, 7> kSignalLinks = {{
    {kAllModels, SIGNAL(signal_cameraFrameReceived(QImage, QImage, uint8_t*)),
     SLOT(slot_showCameraStream(QImage, QImage, uint8_t*)), Qt::QueuedConnection},
    {VX340SE, SIGNAL(signal_setColorizeType(PublicDefsData::ColorizeType)),
     SLOT(slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType)), Qt::AutoConnection},
    {VX340SE, SIGNAL(signal_setTempRange(int)), SLOT(slot_setTempRange(int)), Qt::AutoConnection},
    {VX340SE, SIGNAL(signal_setDistance(float)), SLOT(slot_setDistance(float)), Qt::AutoConnection},
    {VX340SE, SIGNAL(signal_setAtmosphericTemp(float)), SLOT(slot_setAtmosphericTemp(float)), Qt::AutoConnection},
    {VX340SE, SIGNAL(signal_setEmissivity(float)), SLOT(slot_setEmissivity(float)), Qt::AutoConnection},
    {VX340SE, SIGNAL(signal_colorizeTypeNotSent(PublicDefsData::ColorizeType)),
     SLOT(slot_colorizeTypeNotSent(PublicDefsData::ColorizeType)), Qt::AutoConnection},
}};

bool AppliesTo(const SignalLink& link, int eStoredType)
{
    return link.eStoredType == kAllModels || link.eStoredType == eStoredType;
}

// Whether the object declares the signal of a SIGNAL() text (which starts with its kind code).
bool HasSignal(const QObject* pObject, const char* pszSignal)
{
    // The code digit that SIGNAL() puts in front is skipped, and normalizing removes the spaces
    // after the commas, because indexOfSignal matches only the normalized form: "(QImage, QImage,
    // uint8_t*)" becomes "(QImage,QImage,uint8_t*)".
    const QByteArray signature = QMetaObject::normalizedSignature(pszSignal + 1);
    return pObject->metaObject()->indexOfSignal(signature.constData()) >= 0;
}

// Without callbacks palette 0 and range 1 are sent; Fixed uses the same defaults and must be kept
// in step. bPaletteDeferred is true from the callers that run before OpenDevice and false once the
// camera is open.
void SendPaletteAndRange(DeviceBase& camera, const OpenParams& params, bool bPaletteDeferred)
{
    camera.SetColorizeType(params.fnColorizeType ? params.fnColorizeType() : 0, bPaletteDeferred);
    camera.SwitchTempRange(params.fnTempRange ? params.fnTempRange() : 1, true);
}

// Takes the camera down fully before initialising it again. Palette, range and identity are passed
// again only for ReopenWithPaletteAndRange; with RetryStep::Reopen the camera object has to go by
// what it was given before.
int Reopen(DeviceBase& camera, const Model& model, const OpenParams& params)
{
    camera.CloseDevice();
    camera.UninitDevice();
    camera.InitDevice();
    if (model.eRetry == RetryStep::ReopenWithPaletteAndRange) {
        SendPaletteAndRange(camera, params, true);
        camera.SetDeviceName(params.sCameraName);
        camera.SetDevicePath(params.sDevicePath);
        camera.SetSerialNumber(params.sSerialNumber);
    }
    return camera.OpenDevice();
}

// Whether another open may mend a failed one: not for a failure no retry changes, nor for a camera that goes.
bool IsWorthRetrying(const DeviceBase& camera, int eStoredType, int nOpenResult)
{
    // For models other than the VX320CDuo any code but kDriverNotLoaded counts as NoCamera, so
    // callers rule out success before they ask.
    return !camera.IsAbandoned() && FailureOf(eStoredType, nOpenResult) == OpenFailure::NoCamera;
}

// Codes not named here fall to NoCamera, the one cause that IsWorthRetrying lets through; giving a
// code its own case therefore also ends the immediate retries for it.
OpenFailure DuoFailureOf(int nOpenResult)
{
    switch (nOpenResult) {
    case QCameraVX320CDuo::kLoginNotConfigured:
        return OpenFailure::LoginNotConfigured;
    case QCameraVX320CDuo::kFolderPathTooLong:
        return OpenFailure::FolderPathTooLong;
    case QCameraVX320CDuo::kLoginUnanswered:
        return OpenFailure::LoginUnanswered;
    case kDuoNotActivated:
        return OpenFailure::NotActivated;
    case kDuoWrongPassword:
        return OpenFailure::WrongPassword;
    case kDuoUserLocked:
        return OpenFailure::LoginLocked;
    case QCameraVX320CDuo::kOpenLoginRefused:
        return OpenFailure::LoginRefused;
    default:
        return OpenFailure::NoCamera;
    }
}

void SendSettingsAfterOpen(DeviceBase& camera, const OpenParams& params)
{
    SendPaletteAndRange(camera, params, false);
    ApplyMeasureParams(&camera, params.fDistance, params.fEmissivity, params.fAtmosphericTemp);
}

} // namespace

// The pointer leads into the constant table: it stays valid for the whole run and must not be
// deleted.
const Model* FindModel(int eDeviceType)
{
    for (const Model& model : kModels)
        if (model.eDeviceType == eDeviceType)
            return &model;
    return nullptr;
}

// Expects the stored type of a model row, not the device type. The object is created without a
// parent, so the caller owns it; a type without a case gives null.
DeviceBase* CreateCamera(int eStoredType)
{
    switch (eStoredType) {
    case VR310:
        return new QCameraVR310;
    case VX310:
        return new QCameraVX310;
    case VX310Plus:
        return new QCameraVX310Plus;
    case VX320CDuo:
        return new QCameraVX320CDuo;
    case VQ72:
        return new QCameraVQ72;
    case VX310Max:
        return new QCameraVX310Max;
    case VX340SE:
        return new QCameraVX340SE;
    case VX340:
        return new QCameraVX340;
    case VX350:
        return new QCameraVX350;
    default:
        return nullptr;
    }
}

void ApplyMeasureParams(DeviceBase* pCamera, float fDistance, float fEmissivity, float fAtmosphericTemp)
{
    // The cast gives null for another class and for a null pointer, so the call does nothing then.
    if (auto* pDuo = qobject_cast<QCameraVX320CDuo*>(pCamera))
        pDuo->SetMeasureParams(fDistance, fEmissivity, fAtmosphericTemp);
}

// Two cameras may be open together only when their driver sets differ. VR310 beside VX310 gives
// true and two VX310 give false; VX340 beside VQ72 also gives false, as both fall into the shared
// set -1.
bool MayOpenBeside(int eStoredTypeInUse, int eStoredTypeNext)
{
    // Where each model's drivers come from; the libraries beside the program and the capture devices are one set.
    const auto driverSet = [](int eStoredType) {
        switch (eStoredType) {
        case VR310:
        case VX310:
        case VX310Plus:
        case VX310Max:
        case VX320CDuo:
            return eStoredType;
        default:
            return -1;
        }
    };
    return driverSet(eStoredTypeInUse) != driverSet(eStoredTypeNext);
}

bool ReopensAfterFailure(const DeviceBase* pCamera)
{
    // Not the VX340SE: its capture ends when the camera leaves for its firmware-update mode, where it must not be
    // commanded; nor the VX320C Duo, which asks for a reset instead.
    return qobject_cast<const QCameraUvc*>(pCamera) || qobject_cast<const QCameraVQ72*>(pCamera)
           || qobject_cast<const QCameraVX310Max*>(pCamera);
}

std::optional<FusionParams> ReadFusionParams(const DeviceBase* pCamera)
{
    // Anything but a VX310Max, a null pointer included, has no fusion parameters and gives
    // nullopt.
    const auto* pDualLight = qobject_cast<const QCameraVX310Max*>(pCamera);
    if (!pDualLight)
        return std::nullopt;
    FusionParams params;
    pDualLight->GetFusionParams(&params.nPhotoMode, &params.nMinDisparity, &params.nMaxDisparity,
                                &params.nFusionDistance);
    // Has to follow GetFusionParams, because without fused modes the photo mode just read is
    // replaced below; the disparities and the distance stay as read.
    params.bFusedModesOffered = pDualLight->FusedModesAvailable();
    // Without the calibration only the thermal picture has a plane under it.
    if (!params.bFusedModesOffered)
        params.nPhotoMode = ThermalOnly;
    return params;
}

// Returns the number of links made: at most seven for a VX340SE and one for other models. Calling
// it twice without DisconnectSignals in between doubles the connections, and each signal then
// reaches the page twice.
int ConnectSignals(DeviceBase* pCamera, int eStoredType, QObject* pPage)
{
    int nMade = 0;
    for (const SignalLink& link : kSignalLinks) {
        // The declaration is checked first, so a camera class without one of the signals is passed
        // over instead of causing a failed connect.
        if (AppliesTo(link, eStoredType) && HasSignal(pCamera, link.pszSignal)
            && QObject::connect(pCamera, link.pszSignal, pPage, link.pszSlot, link.eConnection))
            ++nMade;
    }
    return nMade;
}

void DisconnectSignals(DeviceBase* pCamera, int eStoredType, QObject* pPage)
{
    // Applies the same filter as ConnectSignals, so it needs the same stored type; with another
    // one the VX340SE links would stay connected.
    for (const SignalLink& link : kSignalLinks) {
        if (AppliesTo(link, eStoredType) && HasSignal(pCamera, link.pszSignal))
            QObject::disconnect(pCamera, link.pszSignal, pPage, link.pszSlot);
    }
}

int ConnectTakingOver(DeviceBase* pCamera, int eStoredType, QObject* pPage)
{
    // Comes before the linking, so nothing the camera emits during this call reaches the page
    // through the links made below.
    if (auto* pVX340SE = qobject_cast<QCameraVX340SE*>(pCamera))
        pVX340SE->ReportAgainstProgramValues();
    return ConnectSignals(pCamera, eStoredType, pPage);
}

bool ConnectFrames(DeviceBase* pCamera, QObject* pReceiver, const char* pszSlot)
{
    // Relies on the frame signal being the first entry of kSignalLinks. Only the signal is taken
    // from it; the slot is the receiver's own and must accept the same arguments.
    const SignalLink& frames = kSignalLinks.front();
    return HasSignal(pCamera, frames.pszSignal)
           && QObject::connect(pCamera, frames.pszSignal, pReceiver, pszSlot, Qt::QueuedConnection);
}

void DisconnectFrames(DeviceBase* pCamera, QObject* pReceiver, const char* pszSlot)
{
    const SignalLink& frames = kSignalLinks.front();
    if (HasSignal(pCamera, frames.pszSignal))
        QObject::disconnect(pCamera, frames.pszSignal, pReceiver, pszSlot);
}

OpenFailure FailureOf(int eStoredType, int nOpenResult)
{
    // This code is shared by all models, so it is tested before the model's own codes are looked
    // at.
    if (nOpenResult == DeviceBase::kDriverNotLoaded)
        return DriverLibrary::LastNotLoadedIsPresent() ? OpenFailure::DriverNotLoadable : OpenFailure::DriverNotLoaded;
    // The other models' codes come from their drivers and name no lasting cause.
    return eStoredType == VX320CDuo ? DuoFailureOf(nOpenResult) : OpenFailure::NoCamera;
}

// Wider than IsWorthRetrying, which governs the immediate retries inside OpenCamera: a missing
// driver is not retried there, yet it permits a later open here. Only a login the camera refused
// rules that out.
bool MayOpenAgain(OpenFailure eFailure)
{
    switch (eFailure) {
    case OpenFailure::NotActivated:
    case OpenFailure::WrongPassword:
    case OpenFailure::LoginLocked:
    case OpenFailure::LoginRefused:
        return false;
    case OpenFailure::NoCamera:
    case OpenFailure::LoginNotConfigured:
    case OpenFailure::DriverNotLoaded:
    case OpenFailure::DriverNotLoadable:
    case OpenFailure::FolderPathTooLong:
    case OpenFailure::LoginUnanswered:
        break;
    }
    return true;
}

// Returns 0, kAbandoned or the code of the step that failed. OpenDevice is called at most three
// times. A failing return does not close the camera here, unlike in ResetCamera.
int OpenCamera(DeviceBase& camera, const Model& model, const OpenParams& params)
{
    switch (model.eInit) {
    case InitStep::OnceInProcess:
        if (!g_bIsVX340SEInit) {
            const int nRet = camera.InitDevice();
            if (nRet != 0) {
                qDebug() << "Init camera failed!";
                LOG_INFO(QString("Init camera failed! ret = %1").arg(nRet));
                // Returns before the flag is set and before any command is sent to the camera.
                return nRet;
            }
            g_bIsVX340SEInit = true;
        }
        // The camera keeps the palette and range it powered up with until it is told the program's.
        SendPaletteAndRange(camera, params, true);
        break;
    case InitStep::WithPaletteAndRange:
        camera.InitDevice();
        // Follows InitDevice and precedes OpenDevice; Reopen keeps the same order for the models
        // that need it.
        SendPaletteAndRange(camera, params, true);
        break;
    case InitStep::InitOnly:
        camera.InitDevice();
        break;
    }

    camera.SetDeviceName(params.sCameraName);
    camera.SetDevicePath(params.sDevicePath);
    camera.SetSerialNumber(params.sSerialNumber);
    camera.SetSerialNumbersTaken(params.takenSerialNumbers);
    int nRet = camera.OpenDevice();
    // Given up for a camera that goes: no failure of the camera's.
    if (camera.IsAbandoned())
        return DeviceBase::kAbandoned;
    // A driver library that did not load will not be there for a retry either, nor a login that is not configured;
    // a camera that is being taken away is not tried again.
    if (nRet != 0 && (model.eRetry == RetryStep::None || !IsWorthRetrying(camera, model.eStoredType, nRet))) {
        qDebug() << "Open camera failed!";
        LOG_INFO(QString("Open camera failed 2! ret = %1").arg(nRet));
        return nRet;
    }
    if (nRet != 0) {
        // Second attempt. If it fails with a cause worth retrying, a third follows: with the
        // results 1, 1, 0 on a VX310, nRet ends at 0 and the code goes on to the settings.
        nRet = Reopen(camera, model, params);
        if (nRet != 0) {
            LOG_INFO(QString("Open camera failed 3! ret = %1").arg(nRet));
            if (IsWorthRetrying(camera, model.eStoredType, nRet))
                nRet = Reopen(camera, model, params);
            if (nRet != 0) {
                qDebug() << "Open camera failed!";
                LOG_INFO(QString("Open camera failed 1! ret = %1").arg(nRet));
                return nRet;
            }
        }
    }

    // Asked again because the camera may have been given up during the reopenings; no settings are
    // sent to it then.
    if (camera.IsAbandoned())
        return DeviceBase::kAbandoned;
    if (model.bSettingsAfterOpen)
        SendSettingsAfterOpen(camera, params);
    return 0;
}

// Brings a camera up again without passing its name, path or serial number, so those set on the
// object before must still hold. It opens at most twice.
int ResetCamera(DeviceBase& camera, const OpenParams& params)
{
    camera.InitDevice();
    int nRet = camera.OpenDevice();
    // The stored type is fixed here, so result codes are read as those of a VX320CDuo; a refused
    // login, for example, is not tried a second time.
    if (nRet != 0 && IsWorthRetrying(camera, VX320CDuo, nRet)) {
        LOG_INFO(QString("reset camera failed 1! ret = %1").arg(nRet));
        camera.CloseDevice();
        camera.UninitDevice();
        camera.InitDevice();
        nRet = camera.OpenDevice();
    }
    if (nRet != 0) {
        LOG_INFO(QString("reset camera failed 2! ret = %1").arg(nRet));
        // After a final failure the camera is closed and uninitialised before the code is
        // returned.
        camera.CloseDevice();
        camera.UninitDevice();
        return nRet;
    }
    // Asked after a successful open: a camera given up meanwhile gets no settings, and the caller
    // sees kAbandoned instead of 0.
    if (camera.IsAbandoned())
        return DeviceBase::kAbandoned;
    SendSettingsAfterOpen(camera, params);
    return 0;
}

// Asks the callbacks once, now, and replaces them with ones that return the captured numbers. If
// the palette is 3 at this moment, the copy keeps giving 3 after the user picks another, and it no
// longer touches whatever the original callbacks refer to.
OpenParams Fixed(const OpenParams& params)
{
    OpenParams fixed = params;
    const int nPalette = params.fnColorizeType ? params.fnColorizeType() : 0;
    const int nRange = params.fnTempRange ? params.fnTempRange() : 1;
    fixed.fnColorizeType = [nPalette] { return nPalette; };
    fixed.fnTempRange = [nRange] { return nRange; };
    return fixed;
}

} // namespace LiveCamera
