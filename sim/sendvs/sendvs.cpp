// libsendvs stand-in: the simulated dual-light camera (VX310Max) on USB.
//
// Its raw frame (1,771,520 bytes, a stream of 1024 x 865 YUYV words): the thermal picture, 256 x 192 YUYV in the
// camera's palette, then the 256 x 192 plane of kelvin x 64 (together 196,608 bytes), one information line of
// 2,048 bytes (the frame number first), then the visible picture, 1024 x 768 YUYV, of the same scene seen from the
// visible lens (SimDualLight.h).
//
// A USB handle lives until both its USB side and its camera binding are deleted, in whichever order; a handle
// that is gone is refused, never used.
#include "sendvs.h"

#include "SencamStandIn.h"
#include "SimCommands.h"
#include "SimDualLight.h"
#include "SimHardware.h"
#include "SimScene.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <vector>

namespace {

using sim::SimCamera;

constexpr uint32_t kThermalBytes = sim::kSensorPixels * 2;
constexpr uint32_t kImagePartBytes = 2 * kThermalBytes;
constexpr uint32_t kInfoLineBytes = 2048;
constexpr uint32_t kFrameBytes = kImagePartBytes + kInfoLineBytes + sim::kVisibleYuyvBytes;
constexpr int kStreamWidth = sim::kVisibleWidth;
constexpr int kStreamHeight = static_cast<int>(kFrameBytes / (kStreamWidth * 2));
constexpr int kStreamType = 1; // the layout of a picture of 384 rows: thermal picture over its plane
constexpr const char* kStreamFormat = "YUYV";

void Record(const char* pszCall, std::vector<long long> args, const SimCamera* pCamera)
{
    sim::Hardware::Instance().Record(pszCall, std::move(args), pCamera);
}

} // namespace

struct sendvs_usb {
    std::mutex mutex;
    std::shared_ptr<SimCamera> device; // opened through the control handle
    std::unique_ptr<sim::VisibleView> view;
    bool bInitialised = false;
    bool bStarted = false;
    int nTimeoutMs = 0;
    bool bUsbSide = true;       // until sendvs_usb_handle_delete
    bool bCameraBound = false;  // from sendvs_camera_handle_create_with_exist_instance to sendvs_camera_handle_delete
};

namespace {

// The handles that exist, so a handle that was deleted is recognised.
struct Registry {
    std::mutex mutex;
    std::set<sendvs_usb*> handles;
};

Registry& Handles()
{
    static Registry registry;
    return registry;
}

bool Exists(sendvs_usb* pUsb)
{
    Registry& registry = Handles();
    std::lock_guard lock(registry.mutex);
    return pUsb && registry.handles.count(pUsb) > 0;
}

// The handle's lock, taken while the handle cannot go away; not owning any lock for a handle that does not exist.
std::unique_lock<std::mutex> Lock(sendvs_usb* pUsb)
{
    Registry& registry = Handles();
    std::lock_guard lock(registry.mutex);
    if (!pUsb || !registry.handles.count(pUsb))
        return {};
    return std::unique_lock(pUsb->mutex);
}

// Ends one side of a handle; the handle goes when neither side holds it. False for a handle that does not exist.
bool Release(sendvs_usb* pUsb, bool sendvs_usb::*pSide)
{
    Registry& registry = Handles();
    std::unique_lock lock(registry.mutex);
    if (!pUsb || !registry.handles.count(pUsb))
        return false;
    std::unique_lock usbLock(pUsb->mutex);
    pUsb->*pSide = false;
    if (pUsb->bUsbSide || pUsb->bCameraBound)
        return true;
    // Only a stream this handle started ends with it: a handle that only asked the device something leaves the
    // stream of another handle of that device alone.
    if (pUsb->device && pUsb->bStarted)
        pUsb->device->StopStream();
    registry.handles.erase(pUsb);
    usbLock.unlock();
    delete pUsb;
    return true;
}

int ControlOpen(void* pUser, const void* pTarget)
{
    auto* pUsb = static_cast<sendvs_usb*>(pUser);
    const auto* pParam = static_cast<const ir_open_param*>(pTarget);
    sim::Hardware::Instance().Refresh();
    int nResult = SENCAM_E_ARGUMENT;
    std::shared_ptr<SimCamera> camera;
    if (Exists(pUsb) && pParam) {
        camera = sim::PluggedCamera(*pParam);
        nResult = !camera ? SENCAM_E_NO_DEVICE : camera->TakeOpenFailure() ? SENCAM_E_OPEN : SENCAM_OK;
    }
    if (nResult == SENCAM_OK) {
        const sim::DeviceSpec& devSpec = camera->Spec();
        sim::Calibration calibration = sim::DefaultCalibration();
        if (devSpec.calibration.size() == calibration.size())
            std::copy(devSpec.calibration.begin(), devSpec.calibration.end(), calibration.begin());
        auto view = std::make_unique<sim::VisibleView>(calibration, devSpec.nSceneDistanceMm / 1000.0);
        if (const auto lock = Lock(pUsb); lock) {
            pUsb->device = camera;
            pUsb->view = std::move(view);
        }
    }
    Record("sendvs_control_open", {pParam ? pParam->pid : -1, pParam ? pParam->vid : -1, nResult}, camera.get());
    return nResult;
}

int ControlConfigure(void*, int) { return SENCAM_OK; }
int ControlClose(void*) { return SENCAM_OK; }

int ControlTransfer(void* pUser, void* pExchange)
{
    auto* pUsb = static_cast<sendvs_usb*>(pUser);
    std::shared_ptr<SimCamera> camera;
    {
        const auto lock = Lock(pUsb);
        if (!lock)
            return SENCAM_E_ARGUMENT;
        camera = pUsb->device;
    }
    if (!camera)
        return SENCAM_E_STATE;
    sim::ExecuteCommand(*camera, *static_cast<sim::CommandExchange*>(pExchange));
    return SENCAM_OK;
}

// The USB handle belongs to sendvs_usb_handle_delete, not to the control handle.
void ControlRelease(void*) {}

// Runs a video operation on an existing handle under its lock; the journal gets the call and its result.
template <typename Operation>
int VideoOp(const char* pszCall, void* pDevice, Operation operation)
{
    auto* pUsb = static_cast<sendvs_usb*>(pDevice);
    const auto lock = Lock(pUsb);
    if (!lock) {
        Record(pszCall, {SENCAM_E_ARGUMENT}, nullptr);
        return SENCAM_E_ARGUMENT;
    }
    const int nResult = operation(*pUsb);
    Record(pszCall, {nResult}, pUsb->device.get());
    return nResult;
}

int VideoOpen(void*, const ir_open_param*) { return SENCAM_E_STATE; } // the control handle opens this camera

int VideoInit(void* pDevice, const ir_open_param*)
{
    return VideoOp("sendvs_video_init", pDevice, [](sendvs_usb& usb) {
        int nResult = SENCAM_E_STATE;
        if (usb.device)
            nResult = usb.device->TakeInitFailure() ? SENCAM_E_INIT : SENCAM_OK;
        usb.bInitialised = nResult == SENCAM_OK;
        return nResult;
    });
}

bool IsOurStream(const ir_start_param& param)
{
    return param.format && std::strcmp(param.format, kStreamFormat) == 0 && param.width == kStreamWidth
           && param.height == kStreamHeight && param.frame_size == static_cast<int32_t>(kFrameBytes)
           && param.type == kStreamType && param.timeout_ms > 0;
}

int VideoStart(void* pDevice, const ir_start_param* pParam)
{
    return VideoOp("sendvs_video_start", pDevice, [pParam](sendvs_usb& usb) {
        int nResult = SENCAM_OK;
        if (!pParam)
            nResult = SENCAM_E_ARGUMENT;
        else if (!usb.device || !usb.bInitialised)
            nResult = SENCAM_E_STATE;
        else if (!IsOurStream(*pParam))
            nResult = SENCAM_E_STREAM_PARAM;
        else if (usb.device->TakeStreamStartFailure())
            nResult = SENCAM_E_STREAM_START;
        if (nResult == SENCAM_OK) {
            usb.nTimeoutMs = pParam->timeout_ms;
            usb.bStarted = true;
            usb.device->StartStream();
        }
        return nResult;
    });
}

void EncodeFrame(SimCamera& camera, const sim::VisibleView& view, const std::vector<float>& kelvin, long long nFrame,
                 int nPalette, uint8_t* pFrame)
{
    sim::EncodeYuyv(kelvin.data(), sim::CommandPaletteColour(nPalette), pFrame);
    uint8_t* pPlane = pFrame + kThermalBytes;
    sim::EncodeKelvin64(kelvin.data(), pPlane);
    camera.RecordPlane(nFrame, sim::PlaneHash(pPlane, kThermalBytes));
    uint8_t* pInfo = pFrame + kImagePartBytes;
    std::memset(pInfo, 0, kInfoLineBytes);
    sim::WriteFrameNumber(nFrame, pInfo);
    view.Render(nFrame, pInfo + kInfoLineBytes);
}

int VideoRead(void* pDevice, int nChannel, uint8_t* pBuffer, uint32_t nBytes)
{
    auto* pUsb = static_cast<sendvs_usb*>(pDevice);
    std::shared_ptr<SimCamera> camera;
    const sim::VisibleView* pView = nullptr;
    int nTimeoutMs = 0;
    int nResult = SENCAM_OK;
    if (const auto lock = Lock(pUsb); !lock) {
        nResult = SENCAM_E_ARGUMENT;
    } else {
        camera = pUsb->bStarted ? pUsb->device : nullptr;
        pView = pUsb->view.get();
        nTimeoutMs = pUsb->nTimeoutMs;
        if (!pBuffer || nChannel != 0 || nBytes < kFrameBytes)
            nResult = SENCAM_E_BUFFER;
        else if (!camera || !pView)
            nResult = SENCAM_E_NOT_STREAMING;
    }
    if (nResult == SENCAM_OK) {
        // The read waits for the camera without holding the handle, so commands and the stop go on. The view
        // stays with the handle until the handle is deleted, which the program does only after its reads.
        nResult = sim::ReadCameraFrame(*camera, nTimeoutMs, [&](const std::vector<float>& kelvin, long long nFrame,
                                                                int nPalette) {
            EncodeFrame(*camera, *pView, kelvin, nFrame, nPalette, pBuffer);
        });
    }
    Record("sendvs_video_read", {nChannel, nBytes, nResult}, camera.get());
    return nResult;
}

int VideoStop(void* pDevice, const uint8_t*)
{
    return VideoOp("sendvs_video_stop", pDevice, [](sendvs_usb& usb) {
        const int nResult = usb.bStarted ? SENCAM_OK : SENCAM_E_NOT_STREAMING;
        if (usb.device)
            usb.device->StopStream();
        usb.bStarted = false;
        return nResult;
    });
}

int VideoClose(void* pDevice, const ir_open_param*)
{
    return VideoOp("sendvs_video_close", pDevice, [](sendvs_usb& usb) {
        const int nResult = usb.bInitialised ? SENCAM_OK : SENCAM_E_STATE;
        if (usb.device)
            usb.device->StopStream();
        usb.bStarted = false;
        usb.bInitialised = false;
        return nResult;
    });
}

int VideoRelease(void* pDevice)
{
    return VideoOp("sendvs_video_release", pDevice, [](sendvs_usb& usb) {
        if (usb.device)
            usb.device->StopStream();
        usb.bStarted = false;
        usb.bInitialised = false;
        return SENCAM_OK;
    });
}

} // namespace

extern "C" {

sendvs_usb* sendvs_usb_handle_create(ir_control_handle* control)
{
    sendvs_usb* pUsb = control ? new (std::nothrow) sendvs_usb : nullptr;
    if (pUsb) {
        {
            Registry& registry = Handles();
            std::lock_guard lock(registry.mutex);
            registry.handles.insert(pUsb);
        }
        if (control->user_data && control->ops.release)
            control->ops.release(control->user_data);
        control->user_data = pUsb;
        control->ops = {nullptr, ControlOpen, ControlConfigure, ControlClose, ControlTransfer, ControlRelease};
    }
    Record("sendvs_usb_handle_create", {pUsb ? 0 : -1}, nullptr);
    return pUsb;
}

int sendvs_usb_handle_delete(sendvs_usb* usb)
{
    const int nResult = Release(usb, &sendvs_usb::bUsbSide) ? SENCAM_OK : SENCAM_E_ARGUMENT;
    Record("sendvs_usb_handle_delete", {nResult}, nullptr);
    return nResult;
}

int sendvs_camera_handle_create_with_exist_instance(ir_video_handle* video, sendvs_usb* usb)
{
    int nResult = SENCAM_E_ARGUMENT;
    if (const auto lock = video ? Lock(usb) : std::unique_lock<std::mutex>(); lock) {
        usb->bCameraBound = true;
        video->ops = {nullptr, VideoOpen, VideoInit, VideoStart, VideoRead, VideoStop, VideoClose, VideoRelease};
        video->binding = usb;
        nResult = SENCAM_OK;
    }
    Record("sendvs_camera_handle_create_with_exist_instance", {nResult}, nullptr);
    return nResult;
}

int sendvs_camera_handle_delete(sendvs_usb* usb)
{
    const int nResult = Release(usb, &sendvs_usb::bCameraBound) ? SENCAM_OK : SENCAM_E_ARGUMENT;
    Record("sendvs_camera_handle_delete", {nResult}, nullptr);
    return nResult;
}

} // extern "C"
