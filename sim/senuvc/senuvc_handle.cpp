// libsenuvc's handle calls: the simulated stream-configured cameras (VQ72) on USB video, reached through the
// video and control handles of libsencam.
//
// The camera's raw frame: its 256 x 192 picture in YUYV, coloured by its palette index, two information lines
// (1,024 bytes: the frame number, little-endian, then zeros) and the 256 x 192 plane of little-endian kelvin x 64
// values. A camera of "pixel_order" "uyvy" sends every byte pair swapped.
#include "senuvc_handle.h"

#include "SencamStandIn.h"
#include "SimCommands.h"
#include "SimHardware.h"
#include "SimScene.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace {

using sim::SimCamera;

constexpr int kPictureBytes = sim::kSensorPixels * 2;
constexpr int kInfoLineBytes = 1024;
// With a 256 x 192 sensor this is 98,304 + 1,024 + 98,304 = 197,632 bytes.
constexpr int kFrameBytes = kPictureBytes + kInfoLineBytes + kPictureBytes;
constexpr int kStreamWidth = sim::kSensorWidth;
// 197,632 / 512 bytes a row = 386 rows: 192 of picture, 2 of information lines and 192 of plane.
// The division must stay exact, because Start compares both the height and the byte count.
constexpr int kStreamHeight = kFrameBytes / (kStreamWidth * 2); // picture, information lines, plane
constexpr const char* kStreamFormat = "YUYV";

// The mutex guards the fields below it. It is taken before the camera's own mutex, never after it,
// and ReadFrame and ControlTransfer hold it just long enough to copy the device pointer.
struct CameraState {
    std::mutex mutex;
    std::shared_ptr<SimCamera> device; // the opened camera
    bool bInitialised = false;
    bool bStarted = false;
    int nTimeoutMs = 0;
};

// A control handle's binding to the camera's command channel; the camera may be deleted first.
struct ControlBinding {
    // Weak, so a control handle does not keep the state alive once the camera handle is deleted;
    // ControlTransfer then fails to lock it and reports SENCAM_E_STATE.
    std::weak_ptr<CameraState> camera;
    bool bI2c = false; // over the camera's I2C bridge
};

} // namespace

// The camera handle: the video handle's operations take it as their device, and it owns the state that they
// and the control bindings share.
struct senuvc_camera {
    std::shared_ptr<CameraState> state = std::make_shared<CameraState>();
};

namespace {

void Record(const char* pszCall, std::vector<long long> args, const SimCamera* pCamera)
{
    sim::Hardware::Instance().Record(pszCall, std::move(args), pCamera);
}

// The cast is unchecked: pDevice must be the senuvc_camera that senuvc_camera_handle_create put
// into the video handle's binding.
CameraState& State(void* pDevice) { return *static_cast<senuvc_camera*>(pDevice)->state; }

// Looks the camera up by its open parameters and keeps it in the shared state. A failed open
// leaves state.device as it was, so the journal entry then names the earlier camera, or none.
int Open(void* pDevice, const ir_open_param* pParam)
{
    sim::Hardware::Instance().Refresh();
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    int nResult = SENCAM_E_ARGUMENT;
    if (pParam) {
        const auto camera = sim::PluggedCamera(*pParam);
        // TakeOpenFailure uses up one scripted failure, so it is asked only after a plugged camera
        // has been found.
        nResult = !camera ? SENCAM_E_NO_DEVICE : camera->TakeOpenFailure() ? SENCAM_E_OPEN : SENCAM_OK;
        if (nResult == SENCAM_OK)
            state.device = camera;
    }
    Record("senuvc_video_open",
           {pParam ? pParam->pid : -1, pParam ? pParam->vid : -1, pParam ? pParam->same_id : -1, nResult},
           state.device.get());
    return nResult;
}

int Init(void* pDevice, const ir_open_param*)
{
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    int nResult = SENCAM_E_STATE;
    if (state.device)
        nResult = state.device->TakeInitFailure() ? SENCAM_E_INIT : SENCAM_OK;
    // A failed init also clears an earlier success, so Start answers SENCAM_E_STATE until an init
    // succeeds.
    state.bInitialised = nResult == SENCAM_OK;
    Record("senuvc_video_init", {nResult}, state.device.get());
    return nResult;
}

// Everything but fps must match exactly. The null test on format has to come before strcmp.
bool IsOurStream(const ir_start_param& param)
{
    return param.format && std::strcmp(param.format, kStreamFormat) == 0 && param.width == kStreamWidth
           && param.height == kStreamHeight && param.frame_size == kFrameBytes && param.timeout_ms > 0;
}

// The checks run from the cheapest to the one with a side effect: TakeStreamStartFailure uses up a
// scripted failure or marks the camera as started once, so a call refused for its arguments or
// state must not reach it.
int Start(void* pDevice, const ir_start_param* pParam)
{
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    int nResult = SENCAM_OK;
    if (!pParam)
        nResult = SENCAM_E_ARGUMENT;
    else if (!state.device || !state.bInitialised)
        nResult = SENCAM_E_STATE;
    else if (!IsOurStream(*pParam))
        nResult = SENCAM_E_STREAM_PARAM;
    else if (state.device->TakeStreamStartFailure())
        nResult = SENCAM_E_STREAM_START;
    if (nResult == SENCAM_OK) {
        // ReadFrame takes its wait from here, so a stream keeps the timeout it was started with.
        state.nTimeoutMs = pParam->timeout_ms;
        state.bStarted = true;
        state.device->StartStream();
    }
    Record("senuvc_video_start",
           {pParam ? pParam->width : 0, pParam ? pParam->height : 0, pParam ? pParam->frame_size : 0,
            pParam ? pParam->fps : 0, pParam ? pParam->timeout_ms : 0, nResult},
           state.device.get());
    return nResult;
}

// Turns the bytes Y U Y V into U Y V Y and each little-endian plane value into a big-endian one.
// An odd last byte would stay where it is.
void SwapBytePairs(uint8_t* pFrame, size_t nBytes)
{
    for (size_t i = 0; i + 1 < nBytes; i += 2)
        std::swap(pFrame[i], pFrame[i + 1]);
}

// Encodes frame nFrame and remembers its plane with the camera.
void EncodeFrame(SimCamera& camera, const std::vector<float>& kelvin, long long nFrame, int nPalette,
                 uint8_t* pFrame)
{
    sim::EncodeYuyv(kelvin.data(), sim::CommandPaletteColour(nPalette), pFrame);
    // The information lines start at byte 98,304 and the plane at byte 99,328.
    uint8_t* pInfo = pFrame + kPictureBytes;
    std::memset(pInfo, 0, kInfoLineBytes);
    sim::WriteFrameNumber(nFrame, pInfo);
    uint8_t* pPlane = pInfo + kInfoLineBytes;
    sim::EncodeKelvin64(kelvin.data(), pPlane);
    // The hash is taken before the swap below, so it describes the little-endian plane whatever
    // the camera's pixel order.
    camera.RecordPlane(nFrame, sim::PlaneHash(pPlane, kPictureBytes));
    if (camera.Spec().bUyvy)
        SwapBytePairs(pFrame, kFrameBytes);
}

// Copies what it needs under the lock, checks the call, then waits and encodes straight into
// pBuffer. A larger buffer is accepted, and its bytes past kFrameBytes are left alone.
int ReadFrame(void* pDevice, int nChannel, uint8_t* pBuffer, uint32_t nBytes)
{
    CameraState& state = State(pDevice);
    std::shared_ptr<SimCamera> camera;
    int nTimeoutMs = 0;
    {
        std::lock_guard lock(state.mutex);
        // The copied shared_ptr keeps the camera alive during the wait, even if Close drops the
        // handle's reference meanwhile. It is null before Start and after Stop, which gives
        // SENCAM_E_NOT_STREAMING below.
        camera = state.bStarted ? state.device : nullptr;
        nTimeoutMs = state.nTimeoutMs;
    }
    int nResult = SENCAM_OK;
    if (!pBuffer || nChannel != 0 || nBytes < static_cast<uint32_t>(kFrameBytes))
        nResult = SENCAM_E_BUFFER;
    else if (!camera)
        nResult = SENCAM_E_NOT_STREAMING;
    if (nResult != SENCAM_OK) {
        Record("senuvc_video_read", {nChannel, nBytes, nResult}, camera.get());
        return nResult;
    }

    // The read waits for the camera without holding the handle, so commands and the stop go on.
    nResult = sim::ReadCameraFrame(*camera, nTimeoutMs, [&](const std::vector<float>& kelvin, long long nFrame,
                                                             int nPalette) {
        EncodeFrame(*camera, kelvin, nFrame, nPalette, pBuffer);
    });
    Record("senuvc_video_read", {nChannel, nBytes, nResult}, camera.get());
    return nResult;
}

// StopStream wakes a read that waits for its frame. It is called for an open camera even when no
// start went through; the result still tells the caller that nothing was streaming.
int Stop(void* pDevice, const uint8_t*)
{
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    const int nResult = state.bStarted ? SENCAM_OK : SENCAM_E_NOT_STREAMING;
    if (state.device)
        state.device->StopStream();
    state.bStarted = false;
    Record("senuvc_video_stop", {nResult}, state.device.get());
    return nResult;
}

// The caller must hold state.mutex. The stream is stopped before the reference is dropped, because
// a reader may hold its own reference and would otherwise go on waiting.
void CloseLocked(CameraState& state)
{
    if (state.device)
        state.device->StopStream();
    state.device.reset();
    state.bStarted = false;
    state.bInitialised = false;
}

int Close(void* pDevice, const ir_open_param*)
{
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    const int nResult = state.device ? SENCAM_OK : SENCAM_E_STATE;
    // Recorded before CloseLocked, which resets the device pointer the journal entry needs.
    Record("senuvc_video_close", {nResult}, state.device.get());
    CloseLocked(state);
    return nResult;
}

// Unlike Close, this succeeds without an open camera, so it can follow a Close.
int Release(void* pDevice)
{
    CameraState& state = State(pDevice);
    std::lock_guard lock(state.mutex);
    Record("senuvc_video_release", {SENCAM_OK}, state.device.get());
    CloseLocked(state);
    return SENCAM_OK;
}

int ControlOpen(void*, const void*) { return SENCAM_OK; }
int ControlConfigure(void*, int) { return SENCAM_OK; }
int ControlClose(void*) { return SENCAM_OK; }

// pExchange must point to a sim::CommandExchange. The return value tells only whether a camera was
// reached; a command the camera refuses shows in nStatus.
int ControlTransfer(void* pUser, void* pExchange)
{
    // Holding this shared_ptr for the whole call keeps the mutex locked below alive if the handle
    // is deleted at the same time.
    const auto state = static_cast<ControlBinding*>(pUser)->camera.lock();
    std::shared_ptr<SimCamera> camera;
    if (state) {
        std::lock_guard lock(state->mutex);
        camera = state->device;
    }
    if (!camera)
        return SENCAM_E_STATE; // the camera is closed or its handle deleted
    // Runs after the state mutex is released; the camera's setters take the camera's own lock.
    sim::ExecuteCommand(*camera, *static_cast<sim::CommandExchange*>(pExchange));
    return SENCAM_OK;
}

void ControlRelease(void* pUser) { delete static_cast<ControlBinding*>(pUser); }

// Both control handle calls end here; they differ in the journal name and in bI2c. The camera need
// not be open yet, since each transfer looks up the current device.
int BindControl(const char* pszCall, ir_control_handle* control, senuvc_camera* camera, bool bI2c)
{
    int nResult = SENCAM_E_ARGUMENT;
    if (control && camera) {
        // Binding a handle again frees its earlier binding first, through the release operation
        // that came with it.
        if (control->user_data && control->ops.release)
            control->ops.release(control->user_data);
        control->user_data = new (std::nothrow) ControlBinding{camera->state, bI2c};
        control->ops = {nullptr, ControlOpen, ControlConfigure, ControlClose, ControlTransfer, ControlRelease};
        nResult = control->user_data ? SENCAM_OK : SENCAM_E_MEMORY;
    }
    Record(pszCall, {nResult}, nullptr);
    return nResult;
}

} // namespace

extern "C" {

senuvc_camera* senuvc_camera_handle_create(ir_video_handle* video)
{
    senuvc_camera* pCamera = video ? new (std::nothrow) senuvc_camera : nullptr;
    if (pCamera) {
        // The list is positional, so its order must match the members of ops. On failure the
        // caller's video handle is left unchanged.
        video->ops = {nullptr, Open, Init, Start, ReadFrame, Stop, Close, Release};
        video->binding = pCamera;
    }
    Record("senuvc_camera_handle_create", {pCamera ? 0 : -1}, nullptr);
    return pCamera;
}

int senuvc_camera_handle_delete(senuvc_camera* camera)
{
    Record("senuvc_camera_handle_delete", {camera ? 0 : -1}, nullptr);
    if (!camera)
        return SENCAM_E_ARGUMENT;
    {
        // The inner block releases the lock before the delete, which may destroy the mutex along
        // with the state. Closing first means a transfer that already holds the state finds no
        // device.
        std::lock_guard lock(camera->state->mutex);
        CloseLocked(*camera->state);
    }
    delete camera;
    return SENCAM_OK;
}

int senuvc_usb_handle_create_with_exist_instance(ir_control_handle* control, senuvc_camera* camera)
{
    return BindControl("senuvc_usb_handle_create_with_exist_instance", control, camera, false);
}

int senuvc_i2c_usb_handle_create_with_exist_instance(ir_control_handle* control, senuvc_camera* camera)
{
    return BindControl("senuvc_i2c_usb_handle_create_with_exist_instance", control, camera, true);
}

} // extern "C"

