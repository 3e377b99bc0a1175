// The USB camera SDK of the VX320CDuo, stand-in: logins, configuration commands and the frame stream of the
// simulated cameras. The state of each camera (its account, records, colour and range) lives in the simulated
// hardware; what lives here is the SDK's own: its set-up, the logins and the running streams.
#include "usbsdk.h"

#include "SimHardware.h"
#include "SimRadiometry.h"
#include "SimScene.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// These sizes and offsets are the layout that callers of the C interface are built against.
// Changing a struct stops the build here instead of shifting fields under a caller at run time.
static_assert(sizeof(usb_local_cfg) == 260);
static_assert(sizeof(usb_device_info) == 648 && offsetof(usb_device_info, serial) == 80);
static_assert(sizeof(usb_login_info) == 372 && offsetof(usb_login_info, user) == 20
              && offsetof(usb_login_info, password) == 52 && offsetof(usb_login_info, serial) == 68);
static_assert(sizeof(usb_login_result) == 356 && offsetof(usb_login_result, attempts_left) == 92
              && offsetof(usb_login_result, lock_seconds) == 96);
static_assert(sizeof(usb_config_input) == 80 && offsetof(usb_config_input, input) == 16
              && offsetof(usb_config_input, input_size) == 24);
static_assert(sizeof(usb_config_output) == 72);
static_assert(sizeof(usb_channel_condition) == 12);
static_assert(sizeof(usb_command_state) == 8);
static_assert(sizeof(usb_frame_info) == 48 && offsetof(usb_frame_info, data) == 32
              && offsetof(usb_frame_info, length) == 40);
static_assert(sizeof(usb_stream_callback_param) == 152 && offsetof(usb_stream_callback_param, user) == 16);
// A frame is a header, a temperature plane of two bytes per sensor pixel and a YUYV picture of two
// bytes per pixel, with no gaps. Stream::Run places both in one buffer by these offsets.
static_assert(USB_FRAME_HEADER_BYTES + 2 * sim::kSensorPixels == USB_FRAME_PICTURE_OFFSET);
static_assert(USB_FRAME_PICTURE_OFFSET + 2 * sim::kSensorPixels == USB_FRAME_BYTES);

namespace {

using sim::SimCamera;
using CameraPtr = std::shared_ptr<SimCamera>;

constexpr const char* kModel = "VX320CDuo";
constexpr uint32_t kVersion = 0x00010200;
// The longest wait for one frame, in milliseconds. After it Stream::Run tests its stop flag and
// waits again.
constexpr int kStreamPollWaitMs = 1000;
constexpr uint8_t kChannel = 1;
constexpr uint8_t kCoreInitialised = 2;
constexpr uint8_t kCoreInitialising = 1;
constexpr int kDefaultColour = SimCamera::kInitialColour;

// Sizes and fields of the records the commands carry.
constexpr uint32_t kStreamTypeBytes = 20;
constexpr uint32_t kHardwareInfoBytes = 36;
// Offsets are in bytes from the start of a record. Those ending in Byte address a single byte,
// those ending in Field a 32-bit value read with GetI32.
constexpr size_t kCoreStateByte = 5;
constexpr uint32_t kVideoParamsBytes = 156;
constexpr uint32_t kPaletteBytes = 68;
constexpr size_t kPaletteColourByte = 20;
constexpr uint32_t kThermalBytes = 260;
constexpr size_t kRangeByte = 10;
constexpr uint8_t kRangeHighCode = 3;
constexpr uint8_t kRangeLowCode = 2;
constexpr size_t kEmissivityField = 20;
constexpr size_t kDistanceModeByte = 24;
constexpr size_t kDistanceField = 28;
constexpr size_t kAmbientModeByte = 78;
constexpr size_t kAmbientField = 80;
// The ambient field holds (Celsius + 100) * 100, which keeps temperatures down to -100 °C from
// going negative: -10 °C is stored as 9000.
constexpr int kAmbientOffset = 100;
constexpr float kHundredths = 100.0f;

// The camera's thermal record as it leaves the factory: emissivity 0.95, 1 m, 25 °C, low range.
constexpr int kFactoryEmissivity = 95;
constexpr int kFactoryDistance = 100;
// This comes to 12500, which ThermalParamsOf turns back into 12500 / 100 - 100 = 25.
constexpr int kFactoryAmbient = (25 + kAmbientOffset) * 100;

struct ErrorText {
    uint32_t nCode;
    const char* pszText;
};
constexpr ErrorText kErrorTexts[] = {
    {USB_E_NONE, "No error"},
    {USB_E_NOT_INITIALISED, "The SDK is not initialised"},
    {USB_E_INIT, "The SDK could not start"},
    {USB_E_PARAMETER, "Invalid parameter"},
    {USB_E_NO_DEVICE, "The device is not connected"},
    {USB_E_ENUM, "The devices could not be listed"},
    {USB_E_USER_ID, "Invalid user id"},
    {USB_E_COMMAND_STATE, "The command state could not be read"},
    {USB_E_REFUSED, "The device refused the command"},
    {USB_E_STREAM, "The stream could not start"},
    {USB_E_CHANNEL, "Invalid stream handle"},
    {USB_E_LOG_FILE, "The log file could not be written"},
    {USB_E_NOT_ACTIVATED, "The device is not activated"},
    {USB_E_PASSWORD, "Wrong user name or password"},
    {USB_E_LOCKED, "The user is locked"},
};

// One value per thread, so a failure in one thread does not replace the error another thread is
// about to read.
thread_local uint32_t t_nLastError = USB_E_NONE;

// One frame stream: a thread that reads the camera at its frame rate and hands every frame to the callback.
class Stream
{
public:
    // The thread starts in the body, when the camera, handle, callback and stop flag it uses are
    // already set. The callback may therefore run before the constructor has returned.
    Stream(CameraPtr camera, int nHandle, usb_stream_callback pCallback, void* pUser)
        : m_camera(std::move(camera)), m_nHandle(nHandle), m_pCallback(pCallback), m_pUser(pUser)
    {
        m_camera->StartStream();
        m_thread = std::thread([this] { Run(); });
    }
    ~Stream() { Stop(); }

    // Ends the thread; no callback runs afterwards.
    void Stop()
    {
        // The flag is raised before StopStream, so a thread that comes back from ReadFrame finds
        // it set at the loop's test. The join is what guarantees that the last callback has
        // returned. The destructor may call this again: the thread is then no longer joinable.
        m_bStop = true;
        m_camera->StopStream();
        if (m_thread.joinable())
            m_thread.join();
    }

    const CameraPtr& Camera() const { return m_camera; }

private:
    void Run();

    CameraPtr m_camera;
    const int m_nHandle;
    const usb_stream_callback m_pCallback;
    void* const m_pUser;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

// What one user id stands for. The video parameters belong to the login and not to the camera, so
// each new login has to send them before it can start a stream.
struct Login {
    CameraPtr camera;
    bool bVideoParams = false; // the stream of type 8 is configured
};

// The mutex guards the other members. Exported functions that use them take it first, and it is
// let go only while stream threads are being joined.
struct Sdk {
    std::mutex mutex;
    bool bInitialised = false;
    std::string sLogFolder; // empty: no log file
    std::map<int, Login> logins;
    std::map<int, std::unique_ptr<Stream>> streams;
    // Weak, so remembering the camera does not keep it alive. USB_GetCommandState falls back on
    // it.
    std::weak_ptr<SimCamera> lastCommandCamera;
    // Ids count up from 0 and are not handed out again, even after USB_Cleanup, so an id kept past
    // its logout finds no login. -1 is left free for failures.
    int nNextUserId = 0;
    int nNextHandle = 0;
};

// Built at first use, which C++ makes once even when several threads arrive together.
Sdk& TheSdk()
{
    static Sdk sdk;
    return sdk;
}

// Sets this thread's error and hands nResult back, so a caller can fail in one return statement.
// Functions for which 0 is a valid count, id or handle pass -1.
int Fail(uint32_t nError, int nResult = 0)
{
    t_nLastError = nError;
    return nResult;
}

// The last error stays that of the last failed call.
int Succeed(int nResult = 1) { return nResult; }

// Appends a line to the SDK's own log file when it writes one. Passwords never reach it.
void LogLine(const Sdk& sdk, const std::string& sLine)
{
    if (sdk.sLogFolder.empty())
        return;
    // Opened and closed for each line, so the text has left the stream's buffer when the call
    // ends. Append mode keeps the lines already there.
    std::ofstream file(sdk.sLogFolder + "/USBSDK.log", std::ios::app);
    const std::time_t now = std::time(nullptr);
    char szTime[32] = {};
    std::strftime(szTime, sizeof(szTime), "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    file << '[' << szTime << "] " << sLine << '\n';
}

// A call as the simulated hardware's journal and the SDK's log see it.
void Note(const Sdk& sdk, const char* pszCall, std::vector<long long> args, const SimCamera* pCamera,
          const std::string& sText = std::string())
{
    std::string sLine = pszCall;
    for (long long nArg : args)
        sLine += ' ' + std::to_string(nArg);
    if (!sText.empty())
        sLine += " \"" + sText + '"';
    LogLine(sdk, sLine);
    // args is moved away here, so the log line has to be built from it before this.
    sim::Hardware::Instance().Record(pszCall, std::move(args), pCamera, sText);
}

// The plugged cameras this SDK reaches, in scenario order.
std::vector<CameraPtr> SdkCameras()
{
    sim::Hardware& hardware = sim::Hardware::Instance();
    hardware.Refresh();
    std::vector<CameraPtr> cameras;
    // The position in the filtered list decides a camera's bus address, so the filter and order
    // used here must be the same for USB_EnumDevices and USB_Login.
    for (const CameraPtr& camera : hardware.PluggedCameras())
        if (camera->Spec().sModel == kModel)
            cameras.push_back(camera);
    return cameras;
}

// Index 0 becomes address 1. Addresses follow the current list: when the first of two cameras is
// unplugged, the second moves from address 2 to 1.
uint32_t BusAddress(size_t nIndex) { return static_cast<uint32_t>(nIndex + 1); }

// The serial number of the camera's product text ("SN:...").
std::string SerialNumber(const SimCamera& camera) { return sim::SerialNumber(camera.Spec()); }

// Cuts the text to N - 1 characters so that the terminator fits. Bytes behind the terminator keep
// their old contents.
template <size_t N>
void CopyText(const std::string& sText, char (&field)[N])
{
    const size_t n = std::min(sText.size(), N - 1);
    std::memcpy(field, sText.data(), n);
    field[n] = '\0';
}

// Stops at the first zero byte or at the end of the field, so a field filled to its last byte
// without a terminator is read whole and no further.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Copies bytes in the host's order, which needs no alignment of the record. The caller must see
// that nOffset + 4 lies within it.
void PutU32(std::vector<uint8_t>& record, size_t nOffset, uint32_t nValue)
{
    std::memcpy(record.data() + nOffset, &nValue, sizeof(nValue));
}

int32_t GetI32(const std::vector<uint8_t>& record, size_t nOffset)
{
    int32_t nValue = 0;
    std::memcpy(&nValue, record.data() + nOffset, sizeof(nValue));
    return nValue;
}

// The first word holds the record's own size, as ChannelRecord demands, so a caller can read this
// record, change the colour byte and send it back.
std::vector<uint8_t> FactoryPalette()
{
    std::vector<uint8_t> record(kPaletteBytes, 0);
    PutU32(record, 0, kPaletteBytes);
    record[kPaletteColourByte] = kDefaultColour;
    return record;
}

std::vector<uint8_t> FactoryThermal()
{
    std::vector<uint8_t> record(kThermalBytes, 0);
    PutU32(record, 0, kThermalBytes);
    record[kRangeByte] = kRangeLowCode;
    PutU32(record, kEmissivityField, kFactoryEmissivity);
    record[kDistanceModeByte] = 2;
    PutU32(record, kDistanceField, kFactoryDistance);
    record[kAmbientModeByte] = 2;
    PutU32(record, kAmbientField, kFactoryAmbient);
    return record;
}

// Records are kept under the number of their set command, so the get commands and the stream pass
// that number too. An empty record means none was set; the factory one is then returned but not
// stored.
std::vector<uint8_t> StoredRecord(SimCamera& camera, int nCommand, std::vector<uint8_t> (*fnFactory)())
{
    std::vector<uint8_t> record = camera.Sdk().Record(nCommand);
    return record.empty() ? fnFactory() : record;
}

// Fields of 95, 250 and 12000 give an emissivity of 0.95, a distance of 2.5 m and an ambient
// temperature of 20 °C.
sim::ThermalParams ThermalParamsOf(const std::vector<uint8_t>& record)
{
    sim::ThermalParams params;
    params.fEmissivity = GetI32(record, kEmissivityField) / kHundredths;
    params.fDistance = GetI32(record, kDistanceField) / kHundredths;
    params.fAmbientCelsius = GetI32(record, kAmbientField) / kHundredths - kAmbientOffset;
    return params;
}

// The null and size tests must come before the cast, which reads a whole usb_channel_condition. A
// larger condition is accepted.
bool HasChannelCondition(const usb_config_input* pInput)
{
    if (!pInput || !pInput->condition || pInput->condition_size < sizeof(usb_channel_condition))
        return false;
    return static_cast<const usb_channel_condition*>(pInput->condition)->channel == kChannel;
}

// The record a command carries in, of exactly nBytes.
bool InputRecord(const usb_config_input* pInput, uint32_t nBytes, std::vector<uint8_t>& record)
{
    // The size must match exactly, so a caller with a different struct layout is refused instead
    // of being read in part.
    if (!pInput || !pInput->input || pInput->input_size != nBytes)
        return false;
    const auto* p = static_cast<const uint8_t*>(pInput->input);
    record.assign(p, p + nBytes);
    return true;
}

// The record of a channel command, of exactly nBytes and with its size in its first word.
bool ChannelRecord(const usb_config_input* pInput, uint32_t nBytes, std::vector<uint8_t>& record)
{
    // The order matters: GetI32 may read the record only after InputRecord has filled it. For a
    // palette both the input size and the first word must be 68.
    return HasChannelCondition(pInput) && InputRecord(pInput, nBytes, record)
           && GetI32(record, 0) == static_cast<int32_t>(nBytes);
}

// Copies a record out, when the caller gave room for it.
bool OutputRecord(usb_config_output* pOutput, const std::vector<uint8_t>& record)
{
    // Nothing is written when the room is too small. The get commands turn false into an error;
    // the set commands ignore it, which makes their output optional.
    if (!pOutput || !pOutput->output || pOutput->output_size < record.size())
        return false;
    std::memcpy(pOutput->output, record.data(), record.size());
    return true;
}

// The login of a user id and its camera, which must still be plugged in. Sets the error otherwise.
Login* FindLogin(Sdk& sdk, int nUserId)
{
    const auto it = sdk.logins.find(nUserId);
    if (it == sdk.logins.end()) {
        Fail(USB_E_USER_ID);
        return nullptr;
    }
    // The login of an unplugged camera stays in the map; only the call fails. The pointer returned
    // below points into the map, so it holds only while the caller keeps the lock and the login is
    // not erased.
    if (!it->second.camera->Plugged()) {
        Fail(USB_E_NO_DEVICE);
        return nullptr;
    }
    return &it->second;
}

// Stops and forgets the streams of one camera (all when null), outside the SDK's lock.
void StopStreams(std::unique_lock<std::mutex>& lock, Sdk& sdk, const SimCamera* pCamera)
{
    // The streams leave the map under the lock but are destroyed without it. Their destructors
    // wait for the threads, and a thread may be in a callback that is itself waiting for this lock
    // inside an SDK call; joining with the lock held would then never end.
    std::vector<std::unique_ptr<Stream>> stopping;
    for (auto it = sdk.streams.begin(); it != sdk.streams.end();) {
        if (!pCamera || it->second->Camera().get() == pCamera) {
            stopping.push_back(std::move(it->second));
            it = sdk.streams.erase(it);
        } else {
            ++it;
        }
    }
    lock.unlock();
    stopping.clear();
    // The caller gets the lock back, but other calls may have run in between. Iterators and Login
    // pointers from before the call must not be used after it.
    lock.lock();
}

// Each command only fills the record; the copy at the end checks the caller's room for all of them
// alike.
int GetConfig(Login& login, uint32_t nCommand, const usb_config_input* pInput, usb_config_output* pOutput)
{
    SimCamera& camera = *login.camera;
    std::vector<uint8_t> record;
    switch (nCommand) {
    case USB_CMD_STREAM_TYPE:
        if (!HasChannelCondition(pInput))
            return Fail(USB_E_PARAMETER);
        record.assign(kStreamTypeBytes, 0);
        // Byte 4 is where IsVideoParams also expects the stream type. This record carries no size
        // in its first word.
        record[4] = USB_STREAM_TYPE_THERMAL;
        break;
    case USB_CMD_HARDWARE_INFO:
        record.assign(kHardwareInfoBytes, 0);
        PutU32(record, 0, kHardwareInfoBytes);
        // Asked anew on each query, so a caller that waits for the core repeats the command until
        // this byte reads 2.
        record[kCoreStateByte] = camera.Sdk().PollCoreReady() ? kCoreInitialised : kCoreInitialising;
        break;
    case USB_CMD_PALETTE_GET:
        if (!HasChannelCondition(pInput))
            return Fail(USB_E_PARAMETER);
        record = StoredRecord(camera, USB_CMD_PALETTE_SET, FactoryPalette);
        break;
    case USB_CMD_THERMAL_GET:
        if (!HasChannelCondition(pInput))
            return Fail(USB_E_PARAMETER);
        record = StoredRecord(camera, USB_CMD_THERMAL_SET, FactoryThermal);
        break;
    default:
        return Fail(USB_E_PARAMETER);
    }
    return OutputRecord(pOutput, record) ? Succeed() : Fail(USB_E_PARAMETER);
}

// Reads the words at 0, 4, 8 and 12, so the record must already have its full length, which
// InputRecord ensures. The bytes from 16 on are not looked at.
bool IsVideoParams(const std::vector<uint8_t>& record)
{
    return GetI32(record, 0) == USB_STREAM_CALLBACK_KIND && GetI32(record, 4) == USB_STREAM_TYPE_THERMAL
           && GetI32(record, 8) == USB_FORMAT_YUYV_WITH_TEMPS && GetI32(record, 12) == USB_FRAME_RATE;
}

int SetPalette(SimCamera& camera, const usb_config_input* pInput, usb_config_output* pOutput,
               std::vector<long long>& noted)
{
    std::vector<uint8_t> record;
    if (!ChannelRecord(pInput, kPaletteBytes, record))
        return Fail(USB_E_PARAMETER);
    // Colours count from 1, so the 0 of a record that was merely zeroed is refused. The test comes
    // before SetColour, so a refused call changes nothing.
    const int nColour = record[kPaletteColourByte];
    if (nColour < 1 || nColour > sim::kCameraColourCount)
        return Fail(USB_E_PARAMETER);
    camera.SetColour(nColour);
    camera.Sdk().SetRecord(USB_CMD_PALETTE_SET, record);
    noted.push_back(nColour);
    OutputRecord(pOutput, record);
    return Succeed();
}

int SetThermal(SimCamera& camera, const usb_config_input* pInput, usb_config_output* pOutput,
               std::vector<long long>& noted)
{
    std::vector<uint8_t> record;
    if (!ChannelRecord(pInput, kThermalBytes, record))
        return Fail(USB_E_PARAMETER);
    const uint8_t nRange = record[kRangeByte];
    const int32_t nEmissivity = GetI32(record, kEmissivityField);
    const int32_t nDistance = GetI32(record, kDistanceField);
    // All checks come before the first change, so a refused record leaves the camera as it was.
    // Emissivity is in hundredths: 1 to 100 means 0.01 to 1.00. A distance of 0 is accepted.
    if ((nRange != kRangeHighCode && nRange != kRangeLowCode) || nEmissivity < 1 || nEmissivity > 100
        || nDistance < 0)
        return Fail(USB_E_PARAMETER);
    // The range lives in two places: the camera, which Stream::Run asks for it, and the record,
    // which USB_CMD_THERMAL_GET returns. They have to change together.
    camera.SetRange(nRange == kRangeHighCode ? sim::kRangeHigh : sim::kRangeLow);
    camera.Sdk().SetRecord(USB_CMD_THERMAL_SET, record);
    // For the factory values this adds 2, 2, 100, 95, 2, 12500. The order is what a reader of the
    // journal sees.
    noted.insert(noted.end(), {nRange, record[kDistanceModeByte], nDistance, nEmissivity, record[kAmbientModeByte],
                               GetI32(record, kAmbientField)});
    OutputRecord(pOutput, record);
    return Succeed();
}

int SetConfig(Login& login, uint32_t nCommand, const usb_config_input* pInput, usb_config_output* pOutput,
              std::vector<long long>& noted)
{
    SimCamera& camera = *login.camera;
    std::vector<uint8_t> record;
    switch (nCommand) {
    case USB_CMD_VIDEO_PARAMS:
        if (!InputRecord(pInput, kVideoParamsBytes, record) || !IsVideoParams(record))
            return Fail(USB_E_PARAMETER);
        // The record itself is not kept, only the fact that a fitting one arrived.
        // USB_StartStreamCallback asks for this flag.
        login.bVideoParams = true;
        return Succeed();
    case USB_CMD_PALETTE_SET:
        return SetPalette(camera, pInput, pOutput, noted);
    case USB_CMD_THERMAL_SET:
        return SetThermal(camera, pInput, pOutput, noted);
    default:
        return Fail(USB_E_PARAMETER);
    }
}

// Get (bSet false) or set a configuration record of a logged-in camera.
int DeviceConfig(bool bSet, int nUserId, uint32_t nCommand, usb_config_input* pInput, usb_config_output* pOutput)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED);
    std::vector<long long> noted{nUserId, nCommand};
    Login* pLogin = FindLogin(sdk, nUserId);
    SimCamera* pCamera = pLogin ? pLogin->camera.get() : nullptr;
    // Stays 0 when FindLogin failed, which has set the error already. The call is still noted,
    // without a camera.
    int nResult = 0;
    if (pLogin && pCamera->Sdk().IsRefused(static_cast<int>(nCommand))) {
        nResult = Fail(USB_E_REFUSED);
    } else if (pLogin) {
        // Done before the record is checked, so a command with a bad record counts as begun too. A
        // command the device refuses does not get this far.
        pCamera->Sdk().BeginCommand(static_cast<int>(nCommand));
        sdk.lastCommandCamera = pLogin->camera;
        nResult = bSet ? SetConfig(*pLogin, nCommand, pInput, pOutput, noted)
                       : GetConfig(*pLogin, nCommand, pInput, pOutput);
    }
    // The result goes behind the user id and the command and before the values a setter added:
    // user 0 setting palette 3 notes 0, the command, 1, 3.
    noted.insert(noted.begin() + 2, nResult);
    Note(sdk, bSet ? "USB_SetDeviceConfig" : "USB_GetDeviceConfig", std::move(noted), pCamera);
    return nResult;
}

void Stream::Run()
{
    // Both buffers are made once and used for each frame. The callback gets a pointer into frame,
    // so it must copy what it wants to keep: the next frame overwrites it.
    std::vector<float> kelvin(sim::kSensorPixels);
    std::vector<uint8_t> frame(USB_FRAME_BYTES, 0);
    uint8_t* pPlane = frame.data() + USB_FRAME_HEADER_BYTES;
    uint8_t* pPicture = frame.data() + USB_FRAME_PICTURE_OFFSET;
    sim::SimSdkDevice& device = m_camera->Sdk();
    while (!m_bStop) {
        long long nFrame = 0;
        int nColour = kDefaultColour;
        // Stopped ends the thread. Any other status without a frame goes round again, past the
        // test of m_bStop.
        const sim::ReadStatus status = m_camera->ReadFrame(kStreamPollWaitMs, kelvin.data(), nFrame, nColour);
        if (status == sim::ReadStatus::Stopped)
            break;
        if (status != sim::ReadStatus::Frame)
            continue;
        // Fetched for each frame, so a record set while the stream runs takes effect on a
        // following frame without a restart.
        const std::vector<uint8_t> thermal = StoredRecord(*m_camera, USB_CMD_THERMAL_SET, FactoryThermal);
        // Changes kelvin in place. It must come before both encoders, so that the temperature
        // plane and the picture are made from the same corrected values.
        sim::ApplyThermalParams(kelvin.data(), ThermalParamsOf(thermal), m_camera->Range());
        sim::EncodeCelsius50x64(kelvin.data(), pPlane);
        sim::EncodeYuyv(kelvin.data(), nColour, pPicture);
        // The full frame number fills the first bytes of the header, and the rest of the header
        // stays zero. info.frame_number carries only its low 32 bits.
        std::memcpy(frame.data(), &nFrame, sizeof(nFrame));
        // Recorded before the callback, so the hash is already there when the receiver holds the
        // frame.
        m_camera->RecordPlane(nFrame, sim::PlaneHash(pPlane, 2 * sim::kSensorPixels));

        usb_frame_info info{};
        info.stream_type = USB_STREAM_TYPE_THERMAL;
        info.width = sim::kSensorWidth;
        info.height = sim::kSensorHeight;
        info.frame_number = static_cast<uint32_t>(nFrame);
        // The steady clock does not jump when the wall clock is set, but its start is arbitrary:
        // only differences between timestamps mean something.
        info.timestamp_us = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                      std::chrono::steady_clock::now().time_since_epoch())
                                                      .count());
        // The two cases are asked for separately, so one frame can have both. A short frame ends
        // where the picture would begin: its length still covers the whole temperature plane.
        info.data = device.TakeNullFrame() ? nullptr : frame.data();
        info.length = device.TakeShortFrame() ? USB_FRAME_PICTURE_OFFSET : USB_FRAME_BYTES;
        m_pCallback(m_nHandle, &info, m_pUser);
    }
}

} // namespace

extern "C" {

int USB_Init(void)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    bool bFails = false;
    // TakeInitFailure stands on the left so that it is called for each camera. The other way
    // round, || would skip it after the first failure.
    for (const CameraPtr& camera : SdkCameras())
        bFails = camera->TakeInitFailure() || bFails;
    Note(sdk, "USB_Init", {bFails ? 0 : 1}, nullptr);
    if (bFails)
        return Fail(USB_E_INIT);
    // A failed call returns before this and leaves bInitialised as it was.
    sdk.bInitialised = true;
    return Succeed();
}

int USB_Cleanup(void)
{
    Sdk& sdk = TheSdk();
    std::unique_lock lock(sdk.mutex);
    StopStreams(lock, sdk, nullptr);
    sdk.logins.clear();
    sdk.bInitialised = false;
    // Noted while sLogFolder is still set; with the folder cleared first, this line would not
    // reach the log file.
    Note(sdk, "USB_Cleanup", {}, nullptr);
    sdk.sLogFolder.clear();
    return Succeed();
}

uint32_t USB_GetSDKVersion(void) { return kVersion; }

int USB_GetDeviceCount(void)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    // 0 is a valid count, so the failure has to be -1.
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED, -1);
    const int nCount = static_cast<int>(SdkCameras().size());
    Note(sdk, "USB_GetDeviceCount", {nCount}, nullptr);
    return Succeed(nCount);
}

int USB_GetDeviceCountEx(void) { return USB_GetDeviceCount(); }

int USB_EnumDevices(uint32_t count, usb_device_info* devices)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED);
    if (!devices || count == 0 || count > USB_MAX_DEVICES)
        return Fail(USB_E_PARAMETER);
    const std::vector<CameraPtr> cameras = SdkCameras();
    for (const CameraPtr& camera : cameras) {
        // One failing camera ends the whole call before any entry has been written.
        if (camera->Sdk().TakeEnumFailure()) {
            Note(sdk, "USB_EnumDevices", {count, 0}, camera.get());
            return Fail(USB_E_ENUM);
        }
    }
    // With room for 4 and 2 cameras, entries 0 and 1 are filled and the others stay untouched.
    // With room for 1, the second camera is left out and the call still succeeds.
    const size_t nFilled = std::min<size_t>(count, cameras.size());
    for (size_t i = 0; i < nFilled; ++i) {
        usb_device_info& info = devices[i];
        std::memset(&info, 0, sizeof(info));
        const sim::DeviceSpec& devSpec = cameras[i]->Spec();
        info.vendor_id = static_cast<uint32_t>(devSpec.nVendorId);
        info.product_id = static_cast<uint32_t>(devSpec.nProductId);
        info.bus = 1;
        // USB_Login expects this address back, together with the bus, product id and serial
        // number.
        info.address = BusAddress(i);
        CopyText(devSpec.sName, info.name);
        CopyText(SerialNumber(*cameras[i]), info.serial);
    }
    Note(sdk, "USB_EnumDevices", {count, static_cast<long long>(nFilled)}, nullptr);
    return Succeed();
}

uint32_t USB_GetLastError(void) { return t_nLastError; }

const char* USB_GetErrorMsg(uint32_t error)
{
    for (const ErrorText& text : kErrorTexts)
        if (text.nCode == error)
            return text.pszText;
    // An unknown code gives null, which the caller must test for. The texts are constants and must
    // not be freed.
    return nullptr;
}

int USB_GetCommandState(int user_id, usb_command_state* state)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED);
    if (!state || state->size != sizeof(usb_command_state))
        return Fail(USB_E_PARAMETER);
    // An id without a login, such as the -1 of a failed USB_Login, falls back on the camera of the
    // last command. The state of a login attempt can thus be read although it gave no id.
    const auto it = sdk.logins.find(user_id);
    const CameraPtr camera = it != sdk.logins.end() ? it->second.camera : sdk.lastCommandCamera.lock();
    if (!camera)
        return Fail(USB_E_USER_ID);
    int nState = 0;
    const bool bRead = camera->Sdk().PollCommandState(nState);
    Note(sdk, "USB_GetCommandState", {user_id, bRead ? nState : -1}, camera.get());
    // The caller's state field is left untouched here; the journal shows -1 for it.
    if (!bRead)
        return Fail(USB_E_COMMAND_STATE);
    state->state = static_cast<uint8_t>(nState);
    return Succeed();
}

int USB_SetLogToFile(int level, const char* folder, int auto_delete)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!folder)
        return Fail(USB_E_PARAMETER);
    const std::string sFolder = folder;
    // Opening for append creates the file where needed and shows that the folder can be written.
    // On failure the previous log folder stays in use.
    if (!std::ofstream(sFolder + "/USBSDK.log", std::ios::app)) {
        Note(sdk, "USB_SetLogToFile", {level, auto_delete, 0}, nullptr, sFolder);
        return Fail(USB_E_LOG_FILE);
    }
    // Set before the note, so this call is itself logged in the new folder.
    sdk.sLogFolder = sFolder;
    Note(sdk, "USB_SetLogToFile", {level, auto_delete, 1}, nullptr, sFolder);
    return Succeed();
}

int USB_Login(usb_login_info* login, usb_login_result* result)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED, -1);
    if (!login || !result || login->size != sizeof(usb_login_info) || result->size != sizeof(usb_login_result))
        return Fail(USB_E_PARAMETER, -1);
    const std::vector<CameraPtr> cameras = SdkCameras();
    CameraPtr camera;
    // The address alone is not enough: it may have passed to another camera since the caller
    // listed them, and the serial number catches that.
    for (size_t i = 0; i < cameras.size() && !camera; ++i) {
        if (static_cast<uint32_t>(cameras[i]->Spec().nProductId) == login->product_id && login->bus == 1
            && login->address == BusAddress(i) && FieldText(login->serial) == SerialNumber(*cameras[i]))
            camera = cameras[i];
    }
    const std::string sUser = FieldText(login->user);
    if (!camera) {
        Note(sdk, "USB_Login", {login->product_id, -1}, nullptr, sUser);
        return Fail(USB_E_NO_DEVICE, -1);
    }
    camera->Sdk().BeginCommand(sim::kCommandLogin);
    sdk.lastCommandCamera = camera;
    // The lock runs out on the hardware's clock, so a stepped clock holds it.
    const sim::LoginOutcome outcome = camera->Sdk().Login(sUser, FieldText(login->password), camera->Now());
    // Filled before the outcome is judged, so the caller also gets the attempts left and the lock
    // time after a wrong password. The count must fit one byte: 300 becomes 255 and -1 becomes 0.
    result->attempts_left = static_cast<uint8_t>(std::clamp(outcome.nAttemptsLeft, 0, 255));
    result->lock_seconds = static_cast<uint32_t>(std::max(outcome.nLockSeconds, 0));
    uint32_t nError = USB_E_NONE;
    switch (outcome.eError) {
    case sim::LoginError::None:
        break;
    case sim::LoginError::NotActivated:
        nError = USB_E_NOT_ACTIVATED;
        break;
    case sim::LoginError::WrongPassword:
        nError = USB_E_PASSWORD;
        break;
    case sim::LoginError::Locked:
        nError = USB_E_LOCKED;
        break;
    case sim::LoginError::Other:
        nError = static_cast<uint32_t>(outcome.nError);
        break;
    }
    // A failed attempt uses up no id.
    const int nUserId = nError == USB_E_NONE ? sdk.nNextUserId++ : -1;
    Note(sdk, "USB_Login", {login->product_id, nUserId, nError}, camera.get(), sUser);
    if (nError != USB_E_NONE)
        return Fail(nError, -1);
    sdk.logins[nUserId] = Login{camera};
    return Succeed(nUserId);
}

int USB_Logout(int user_id)
{
    Sdk& sdk = TheSdk();
    std::unique_lock lock(sdk.mutex);
    const auto it = sdk.logins.find(user_id);
    // Noted before the test, so a logout with an unknown id also shows in the journal, with 0 as
    // its result.
    Note(sdk, "USB_Logout", {user_id, it != sdk.logins.end() ? 1 : 0}, nullptr);
    if (it == sdk.logins.end())
        return Fail(USB_E_USER_ID);
    // Copied before the erase, which destroys the Login; StopStreams still needs the camera to
    // compare with.
    const CameraPtr camera = it->second.camera;
    sdk.logins.erase(it);
    // Streams are matched by camera and not by user id, so a stream that another login started on
    // the same camera ends too.
    StopStreams(lock, sdk, camera.get());
    return Succeed();
}

int USB_GetDeviceConfig(int user_id, uint32_t command, usb_config_input* input, usb_config_output* output)
{
    return DeviceConfig(false, user_id, command, input, output);
}

int USB_SetDeviceConfig(int user_id, uint32_t command, usb_config_input* input, usb_config_output* output)
{
    return DeviceConfig(true, user_id, command, input, output);
}

int USB_Control(int user_id, uint32_t command, usb_config_input* input)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED);
    Login* pLogin = FindLogin(sdk, user_id);
    SimCamera* pCamera = pLogin ? pLogin->camera.get() : nullptr;
    int nResult = 0;
    // A refusal is answered before the command and its condition are checked. Neither failure
    // calls BeginCommand, so the last command's camera stays the same.
    if (pLogin && pCamera->Sdk().IsRefused(static_cast<int>(command))) {
        nResult = Fail(USB_E_REFUSED);
    } else if (pLogin && (command != USB_CMD_SHUTTER || !HasChannelCondition(input))) {
        nResult = Fail(USB_E_PARAMETER);
    } else if (pLogin) {
        pCamera->Sdk().BeginCommand(static_cast<int>(command));
        sdk.lastCommandCamera = pLogin->camera;
        pCamera->CloseShutter();
        nResult = Succeed();
    }
    Note(sdk, "USB_Control", {user_id, command, nResult}, pCamera);
    return nResult;
}

int USB_StartStreamCallback(int user_id, usb_stream_callback_param* param)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    if (!sdk.bInitialised)
        return Fail(USB_E_NOT_INITIALISED, -1);
    Login* pLogin = FindLogin(sdk, user_id);
    if (!pLogin)
        return -1;
    SimCamera* pCamera = pLogin->camera.get();
    int nHandle = -1;
    // The caller's mistakes are tested first. TakeStreamStartFailure is asked only when the
    // parameters are right and the video parameters were sent, so an earlier error does not use it
    // up.
    if (!param || param->size != sizeof(usb_stream_callback_param) || param->kind != USB_STREAM_CALLBACK_KIND
        || !param->callback) {
        Fail(USB_E_PARAMETER);
    } else if (!pLogin->bVideoParams || pCamera->TakeStreamStartFailure()) {
        Fail(USB_E_STREAM);
    } else {
        pCamera->Sdk().BeginCommand(sim::kCommandStream);
        sdk.lastCommandCamera = pLogin->camera;
        nHandle = sdk.nNextHandle++;
        // The thread starts inside make_unique, so the first callback can run before the caller
        // has received the handle. The callback gets the handle as its first argument.
        sdk.streams[nHandle] = std::make_unique<Stream>(pLogin->camera, nHandle, param->callback, param->user);
        Succeed();
    }
    Note(sdk, "USB_StartStreamCallback", {user_id, nHandle}, pCamera);
    return nHandle;
}

int USB_StopChannel(int user_id, int handle)
{
    Sdk& sdk = TheSdk();
    std::unique_lock lock(sdk.mutex);
    const auto it = sdk.streams.find(handle);
    // The handle alone selects the stream; user_id is only noted. The camera is read here because
    // the stream is moved out of the map below.
    Note(sdk, "USB_StopChannel", {user_id, handle}, it != sdk.streams.end() ? it->second->Camera().get() : nullptr);
    if (it == sdk.streams.end())
        return Fail(USB_E_CHANNEL);
    // Taken out under the lock, so a second stop of the same handle finds nothing. The lock is
    // then released because reset waits for the thread, whose callback may be waiting for the
    // lock.
    std::unique_ptr<Stream> stream = std::move(it->second);
    sdk.streams.erase(it);
    lock.unlock();
    stream.reset();
    return Succeed();
}

int USB_SetSDKLocalCfg(int type, usb_local_cfg* cfg)
{
    Sdk& sdk = TheSdk();
    std::lock_guard lock(sdk.mutex);
    // strnlen reaching the full field size means the path has no terminator, and such a path is
    // refused. USB_Init need not have run: bInitialised is not asked. The path is noted and not
    // used further.
    if (type != 0 || !cfg || (cfg->kind != USB_CFG_USB_LIBRARY && cfg->kind != USB_CFG_PLAYER_LIBRARY)
        || strnlen(cfg->path, USB_PATH_BYTES) == USB_PATH_BYTES)
        return Fail(USB_E_PARAMETER);
    Note(sdk, "USB_SetSDKLocalCfg", {type, cfg->kind}, nullptr, FieldText(cfg->path));
    return Succeed();
}

} // extern "C"
