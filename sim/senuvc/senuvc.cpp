// libsenuvc stand-in: the driver calls of the UVC cameras on top of the simulated hardware.
#include "senuvc.h"

#include "SimHardware.h"
#include "SimScene.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// These checks pin the binary layout of the structures shared with the caller, so adding, resizing
// or moving a member stops the build. In senuvc_device_info the modes start at byte 8 and take 152
// bytes each: modes[1].width is at 8 + 152 = 160, its fps 12 bytes further at 172, and
// modes[0].format_guid fills the last 8 bytes of its mode, from 8 + 144 = 152.
static_assert(sizeof(senuvc_device_entry) == 16);
static_assert(sizeof(senuvc_resolution) == 152);
static_assert(sizeof(senuvc_device_info) == 4864);
static_assert(offsetof(senuvc_device_info, modes[1].width) == 160);
static_assert(offsetof(senuvc_device_info, modes[1].fps) == 172);
static_assert(offsetof(senuvc_device_info, modes[0].format_guid) == 152);
static_assert(sizeof(senuvc_stream_param) == 48);
static_assert(offsetof(senuvc_stream_param, width) == 24 && offsetof(senuvc_stream_param, timeout_ms) == 40);

namespace {

using sim::SimCamera;

// Two bytes per pixel, 256 x 192 x 2 = 98,304. The temperature plane has the same size, so this is
// also its offset in the frame.
constexpr int kPictureBytes = sim::kSensorPixels * 2;
constexpr int kUvcVendor = 0x0BDA;
constexpr int kUvcProduct = 0x5830;
constexpr int kStreamWidth = sim::kSensorWidth;
constexpr int kStreamHeight = sim::kSensorHeight * 2; // picture and temperature plane, one above the other
constexpr int kFormatYuyv = 0x56595559;
constexpr uint8_t kFormatGuid[8] = {'Y', 'U', 'Y', '2', 0x00, 0x00, 0x10, 0x00};
constexpr int kDefaultPollingWaitMs = 1000;

// The state of the whole driver, shared by all the calls below and guarded by the mutex. The usual
// order is init, list, open, stream start, frame reads, stream close, close, release.
struct Driver {
    std::mutex mutex;
    bool bInitialised = false;
    std::vector<std::shared_ptr<SimCamera>> listed; // keeps the listed names alive
    // While this is set, the camera is claimed with the driver's address; whoever clears or
    // replaces it must also call Unclaim.
    std::shared_ptr<SimCamera> open;
    bool bStreaming = false;
    int nPollingWaitMs = kDefaultPollingWaitMs;
    // The frame buffers handed out and not yet released, so an unknown or already released pointer
    // is recognised.
    std::set<void*> buffers;
    // The temperatures of the last frame delivered, for tpd_get_point_temp_info; all 0 K until the
    // first one.
    std::vector<float> lastKelvin = std::vector<float>(sim::kSensorPixels, 0.0f);
};

Driver& TheDriver()
{
    static Driver driver;
    return driver;
}

void Record(const char* pszCall, std::vector<long long> args, const SimCamera* pCamera)
{
    sim::Hardware::Instance().Record(pszCall, std::move(args), pCamera);
}

// The name is compared by address, not by text, so an entry must carry the very pointer that
// uvc_camera_list gave out; an equal string from elsewhere finds nothing. The caller holds the
// driver's mutex.
std::shared_ptr<SimCamera> FindListed(const Driver& driver, const senuvc_device_entry& entry)
{
    for (const auto& camera : driver.listed)
        if (camera->Spec().nVendorId == entry.vendor_id && camera->Spec().nProductId == entry.product_id
            && camera->Spec().sName.c_str() == entry.name && camera->Plugged())
            return camera;
    return nullptr;
}

// Size, byte count and format must match exactly; the frame rate and the timeout are not looked
// at.
bool IsOurStream(const senuvc_stream_param& param)
{
    return param.width == kStreamWidth && param.height == kStreamHeight
           && param.frame_bytes == SENUVC_FRAME_BYTES
           && std::memcmp(param.format_guid, kFormatGuid, sizeof(kFormatGuid)) == 0;
}

// Copies a text into a buffer of nCapacity bytes, always NUL-terminated.
void CopyText(const std::string& sText, char* pDst, int nCapacity)
{
    if (nCapacity <= 0)
        return;
    // One byte is kept for the terminator: with a capacity of 8, a text of 10 characters is cut to
    // 7.
    const size_t n = std::min(sText.size(), static_cast<size_t>(nCapacity - 1));
    std::memcpy(pDst, sText.data(), n);
    pDst[n] = '\0';
}

} // namespace

extern "C" {

// Succeeds only once a camera is open, so it belongs after uvc_camera_open.
int vdcmd_init(void)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("vdcmd_init", {}, driver.open.get());
    return driver.open ? SENUVC_OK : SENUVC_E_NOT_OPEN;
}

int vdcmd_set_polling_wait_time(int wait_ms)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("vdcmd_set_polling_wait_time", {wait_ms}, driver.open.get());
    if (wait_ms <= 0)
        return SENUVC_E_ARGUMENT;
    // Takes effect at the next uvc_frame_get; a read already waiting goes on with the value it
    // copied.
    driver.nPollingWaitMs = wait_ms;
    return SENUVC_OK;
}

int uvc_camera_init(void)
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_init", {}, nullptr);
    // One camera with a failure to report fails the whole init, and the driver's state stays as it
    // was.
    for (const auto& camera : hardware.PluggedCameras())
        if (camera->TakeInitFailure())
            return SENUVC_E_INIT;
    driver.bInitialised = true;
    driver.listed = hardware.PluggedCameras();
    return SENUVC_OK;
}

// The count of entries is not passed in, so the caller's array must have room for
// SENUVC_MAX_DEVICES.
int uvc_camera_list(senuvc_device_entry* list)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_list", {}, nullptr);
    if (!driver.bInitialised)
        return SENUVC_E_NOT_INIT;
    if (!list)
        return SENUVC_E_ARGUMENT;
    // A camera unplugged since the init is no longer listed.
    int nCount = 0;
    for (const auto& camera : driver.listed) {
        if (nCount == SENUVC_MAX_DEVICES)
            break;
        if (!camera->Plugged())
            continue;
        const sim::DeviceSpec& desc = camera->Spec();
        // The name is borrowed from the camera's spec, which driver.listed keeps alive until the
        // next init or the release.
        list[nCount++] = {desc.nProductId, desc.nVendorId, desc.sName.c_str()};
    }
    return nCount;
}

int uvc_camera_info_get(senuvc_device_entry device, senuvc_device_info* info)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_info_get", {device.vendor_id, device.product_id}, nullptr);
    if (!driver.bInitialised)
        return SENUVC_E_NOT_INIT;
    const auto camera = FindListed(driver, device);
    if (!camera || !info)
        return camera ? SENUVC_E_ARGUMENT : SENUVC_E_NO_DEVICE;
    // Only the first two modes are filled in; the rest stay zero.
    std::memset(info, 0, sizeof(*info));
    // Mode 0: the picture alone; mode 1: picture and temperature plane, the one the program streams.
    const int nHeights[] = {sim::kSensorHeight, kStreamHeight};
    for (int i = 0; i < 2; ++i) {
        senuvc_resolution& mode = info->modes[i];
        mode.width = kStreamWidth;
        mode.height = nHeights[i];
        mode.format = kFormatYuyv;
        mode.fps = camera->Spec().nFps;
        std::memcpy(mode.format_guid, kFormatGuid, sizeof(kFormatGuid));
    }
    // A scenario may make the driver report another stream size.
    const sim::DeviceSpec& devSpec = camera->Spec();
    // kNever means that the scenario sets no value. An override changes only what is reported:
    // IsOurStream still expects the built-in size, so a stream asked for with a different reported
    // size is refused.
    if (devSpec.nStreamWidth != sim::kNever)
        info->modes[1].width = devSpec.nStreamWidth;
    if (devSpec.nStreamHeight != sim::kNever)
        info->modes[1].height = devSpec.nStreamHeight;
    return SENUVC_OK;
}

// Opening another camera replaces the open one, but only after the new one was claimed and opened,
// so a failed attempt leaves the earlier camera open. Opening the same camera again needs no
// second claim.
int uvc_camera_open(senuvc_device_entry device)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_open", {device.vendor_id, device.product_id}, nullptr);
    if (!driver.bInitialised)
        return SENUVC_E_NOT_INIT;
    const auto camera = FindListed(driver, device);
    if (!camera)
        return SENUVC_E_NO_DEVICE;
    // A camera open through another copy of the driver is not this one's to open.
    if (driver.open != camera && !camera->Claim(&driver))
        return SENUVC_E_OPEN;
    // The claim is already held here. It is given back only if this call took it; the claim of a
    // camera that was open before must stay.
    if (camera->TakeOpenFailure()) {
        if (driver.open != camera)
            camera->Unclaim(&driver);
        return SENUVC_E_OPEN;
    }
    if (driver.open && driver.open != camera)
        driver.open->Unclaim(&driver);
    driver.open = camera;
    return SENUVC_OK;
}

int uvc_camera_stream_start(senuvc_stream_param param, int mode)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_stream_start", {param.width, param.height, param.frame_bytes, param.fps, mode},
           driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    // The ids in the parameter are checked against the fixed vendor and product, not against those
    // of the open camera.
    if (!IsOurStream(param) || param.device.vendor_id != kUvcVendor || param.device.product_id != kUvcProduct)
        return SENUVC_E_STREAM_PARAM;
    if (driver.open->TakeStreamStartFailure())
        return SENUVC_E_STREAM_START;
    driver.open->StartStream();
    driver.bStreaming = true;
    return SENUVC_OK;
}

int uvc_camera_stream_close(int mode)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_stream_close", {mode}, driver.open.get());
    if (!driver.bStreaming || !driver.open)
        return SENUVC_E_NOT_STREAMING;
    driver.open->StopStream();
    driver.bStreaming = false;
    return SENUVC_OK;
}

// Stops the stream too, so a stream close beforehand is not required. The camera stays listed and
// can be opened again without a new init.
int uvc_camera_close(void)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_close", {}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    driver.open->StopStream();
    driver.open->Unclaim(&driver);
    driver.bStreaming = false;
    driver.open.reset();
    return SENUVC_OK;
}

// Succeeds in any state. Clearing the list makes the entries handed out earlier useless, so a new
// init and list must follow. Frame buffers are not freed here; they stay valid until
// uvc_frame_buf_release.
int uvc_camera_release(void)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_camera_release", {}, nullptr);
    if (driver.open) {
        driver.open->StopStream();
        driver.open->Unclaim(&driver);
    }
    driver.open.reset();
    driver.bStreaming = false;
    driver.bInitialised = false;
    driver.listed.clear();
    return SENUVC_OK;
}

void* uvc_frame_buf_create(senuvc_stream_param param)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_frame_buf_create", {param.frame_bytes}, driver.open.get());
    if (!IsOurStream(param))
        return nullptr;
    // The trailing parentheses zero the buffer, and nothrow turns a lack of memory into a null
    // result.
    void* pBuffer = new (std::nothrow) uint8_t[SENUVC_FRAME_BYTES]();
    if (pBuffer)
        driver.buffers.insert(pBuffer);
    return pBuffer;
}

void uvc_frame_buf_release(void* buffer)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("uvc_frame_buf_release", {}, driver.open.get());
    // erase returns 0 for null, for a foreign pointer and for a second release, so memory is freed
    // once and only if it came from uvc_frame_buf_create.
    if (driver.buffers.erase(buffer))
        delete[] static_cast<uint8_t*>(buffer);
}

// Works in three steps: check the state and copy what the read needs under the lock, wait for the
// camera without it, then lock again to write the frame.
int uvc_frame_get(void* buffer)
{
    Driver& driver = TheDriver();
    std::shared_ptr<SimCamera> camera;
    int nPollingWaitMs = 0;
    {
        std::lock_guard lock(driver.mutex);
        if (!driver.buffers.count(buffer))
            return SENUVC_E_BUFFER;
        if (!driver.bStreaming || !driver.open)
            return SENUVC_E_NOT_STREAMING;
        // The copied pointer keeps the camera alive if another thread closes it during the wait.
        camera = driver.open;
        nPollingWaitMs = driver.nPollingWaitMs;
    }

    // The read waits for the camera without holding the driver, so commands from other threads go on.
    std::vector<float> kelvin(sim::kSensorPixels);
    long long nFrame = 0;
    int nColour = 0;
    // Every status but Frame returns here, before the buffer or the last temperatures are touched.
    switch (camera->ReadFrame(nPollingWaitMs, kelvin.data(), nFrame, nColour)) {
    case sim::ReadStatus::Frame:
        break;
    case sim::ReadStatus::Failed:
        return SENUVC_E_READ;
    case sim::ReadStatus::Stalled:
        return SENUVC_E_TIMEOUT;
    case sim::ReadStatus::Stopped:
        return SENUVC_E_NOT_STREAMING;
    }

    // The lock is held until the frame is written, so uvc_frame_buf_release cannot free the buffer
    // halfway through.
    std::lock_guard lock(driver.mutex);
    if (!driver.buffers.count(buffer))
        return SENUVC_E_BUFFER; // released while the frame was on its way
    uint8_t* pFrame = static_cast<uint8_t*>(buffer);
    sim::EncodeYuyv(kelvin.data(), nColour, pFrame);
    sim::EncodeKelvin64(kelvin.data(), pFrame + kPictureBytes);
    // Ties the frame number to a hash of the plane alone, taken from the bytes the caller
    // receives.
    camera->RecordPlane(nFrame, sim::PlaneHash(pFrame + kPictureBytes, kPictureBytes));
    // Swapping avoids a copy; the older temperatures go away with the local vector.
    driver.lastKelvin.swap(kelvin);
    return SENUVC_OK;
}

int pseudo_color_set(int channel, int colour)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("pseudo_color_set", {channel, colour}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    // Colours count from 1, so 0 is refused.
    if (channel != 0 || colour < 1 || colour > sim::kCameraColourCount)
        return SENUVC_E_ARGUMENT;
    driver.open->SetColour(colour);
    return SENUVC_OK;
}

int shutter_sta_set(int state)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("shutter_sta_set", {state}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    if (state != 0 && state != 1)
        return SENUVC_E_ARGUMENT;
    // State 0 is accepted but does nothing to the camera.
    if (state == 1)
        driver.open->CloseShutter();
    return SENUVC_OK;
}

int ooc_b_update(int mode)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("ooc_b_update", {mode}, driver.open.get());
    return driver.open ? SENUVC_OK : SENUVC_E_NOT_OPEN;
}

int set_prop_tpd_params(int property, uint16_t value)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("set_prop_tpd_params", {property, value}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    // Only the two range values of the simulated camera are accepted.
    if (property != SENUVC_PROP_TPD_RANGE || (value != sim::kRangeHigh && value != sim::kRangeLow))
        return SENUVC_E_ARGUMENT;
    driver.open->SetRange(value);
    return SENUVC_OK;
}

// Reads from the last frame fetched, not from the camera, so it changes only with uvc_frame_get.
// The plane is stored row by row: x = 10, y = 2 is element 2 x 256 + 10 = 522. Unlike most calls
// here, it is not journaled.
int tpd_get_point_temp_info(int x, int y, float* celsius)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    if (!celsius || x < 0 || y < 0 || x >= sim::kSensorWidth || y >= sim::kSensorHeight)
        return SENUVC_E_ARGUMENT;
    *celsius = driver.lastKelvin[static_cast<size_t>(y) * sim::kSensorWidth + x] - sim::kZeroCelsius;
    return SENUVC_OK;
}

int oem_read(int area, int length, char* buffer)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("oem_read", {area, length}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    // The length must exceed the text offset, so at least the terminator fits.
    if (area != SENUVC_OEM_AREA_PRODUCT || !buffer || length <= SENUVC_OEM_PRODUCT_TEXT_OFFSET)
        return SENUVC_E_ARGUMENT;
    std::memset(buffer, 0, static_cast<size_t>(length));
    CopyText(driver.open->Spec().sProductInfo, buffer + SENUVC_OEM_PRODUCT_TEXT_OFFSET,
             length - SENUVC_OEM_PRODUCT_TEXT_OFFSET);
    // The result is the length asked for, not the length of the text; the bytes around the text
    // are zero.
    return length;
}

int get_device_info(int item, char* buffer)
{
    Driver& driver = TheDriver();
    std::lock_guard lock(driver.mutex);
    Record("get_device_info", {item}, driver.open.get());
    if (!driver.open)
        return SENUVC_E_NOT_OPEN;
    if (item != SENUVC_DEVICE_INFO_ITEM || !buffer)
        return SENUVC_E_ARGUMENT;
    // No size is passed in, so the caller's buffer must hold SENUVC_DEVICE_INFO_BYTES; a longer
    // text is cut.
    CopyText(driver.open->Spec().sDeviceInfo, buffer, SENUVC_DEVICE_INFO_BYTES);
    return SENUVC_OK;
}

} // extern "C"
