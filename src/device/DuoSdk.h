// The USB SDK of the VX320CDuo as the program calls it: its library, its 18 functions, the records that carry
// pointers, and the frame layout of stream type 8. The records the program fills byte by byte are in
// DuoRecords.h.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QLibrary;

namespace DuoSdk {

// Library folder under the application directory, the SDK and its two companions inside it.
constexpr const char* kFolder = "/dll/dll_x320cduo";
constexpr const char* kLibraryName = "HCUSBSDK.dll";
constexpr const char* kPlayerLibrary = "PlayCtrl/PlayCtrl.dll";
constexpr const char* kUsbLibrary = "libusb-1.0.dll";

constexpr uint32_t kVendorId = 0x2BDF;
constexpr uint32_t kProductId = 0x0102;
constexpr uint32_t kMaxDevices = 64;
constexpr int kRefusedUserId = -1;

// Local configuration kinds and the command numbers.
constexpr uint32_t kCfgUsbLibrary = 4;
constexpr uint32_t kCfgPlayerLibrary = 5;
enum Command : uint32_t {
    kCmdHardwareInfo = 2014,
    kCmdShutter = 2025,
    kCmdPaletteGet = 2026,
    kCmdPaletteSet = 2027,
    kCmdThermalGet = 2030,
    kCmdThermalSet = 2031,
    kCmdStreamType = 2038,
    kCmdVideoParams = 3004,
};

// Login errors the open tells apart.
constexpr uint32_t kErrorNotActivated = 70;
constexpr uint32_t kErrorPassword = 266;
constexpr uint32_t kErrorLocked = 267;

// The frame of stream type 8: header, temperatures ((°C + 50) x 64, 256 x 192) and the YUYV picture.
constexpr int kStreamTypeThermal = 8;
constexpr size_t kFrameTempOffset = 4640;
constexpr size_t kFramePictureOffset = 0x19220;
constexpr size_t kFrameBytes = 201248;

// Input information of a configuration command (80 bytes).
struct InputInfo {
    void* pCondition = nullptr;
    uint32_t nConditionSize = 0;
    uint32_t nReserved0 = 0;
    void* pInput = nullptr;
    uint32_t nInputSize = 0;
    uint8_t reserved[52] = {};
};
static_assert(sizeof(InputInfo) == 80 && offsetof(InputInfo, nConditionSize) == 8
              && offsetof(InputInfo, pInput) == 16 && offsetof(InputInfo, nInputSize) == 24);

// Output information of a configuration command (72 bytes).
struct OutputInfo {
    void* pOutput = nullptr;
    uint32_t nOutputSize = 0;
    uint8_t reserved[60] = {};
};
static_assert(sizeof(OutputInfo) == 72 && offsetof(OutputInfo, nOutputSize) == 8);

// The SDK calls the stream callback with an unused first argument, the frame record and the user pointer.
using StreamCallback = void(int, void*, void*);

// The stream callback record (152 bytes).
struct StreamCallbackRecord {
    uint32_t nSize = sizeof(StreamCallbackRecord);
    uint32_t nKind = 103;
    StreamCallback* pCallback = nullptr;
    void* pUser = nullptr;
    uint8_t reserved[128] = {};
};
static_assert(sizeof(StreamCallbackRecord) == 152 && offsetof(StreamCallbackRecord, pCallback) == 8
              && offsetof(StreamCallbackRecord, pUser) == 16);

// Where the frame record keeps the frame data and its length.
constexpr size_t kFrameRecordDataOffset = 32;
constexpr size_t kFrameRecordLengthOffset = 40;

using InitFn = int();
using VersionFn = uint32_t();
using CountFn = int();
using EnumFn = int(uint32_t, void*);
using LastErrorFn = uint32_t();
using ErrorMsgFn = const char*(uint32_t);
using CommandStateFn = int(int, void*);
using LogToFileFn = int(int, const char*, int);
using LoginFn = int(void*, void*);
using LogoutFn = int(int);
using ConfigFn = int(int, uint32_t, InputInfo*, OutputInfo*);
using ControlFn = int(int, uint32_t, InputInfo*);
using StartStreamFn = int(int, StreamCallbackRecord*);
using StopChannelFn = int(int, int);
using LocalCfgFn = int(int, void*);

// The 18 functions, in the order they are resolved.
struct Calls {
    InitFn* USB_Init = nullptr;
    InitFn* USB_Cleanup = nullptr;
    VersionFn* USB_GetSDKVersion = nullptr;
    CountFn* USB_GetDeviceCount = nullptr;
    CountFn* USB_GetDeviceCountEx = nullptr;
    EnumFn* USB_EnumDevices = nullptr;
    LastErrorFn* USB_GetLastError = nullptr;
    ErrorMsgFn* USB_GetErrorMsg = nullptr;
    CommandStateFn* USB_GetCommandState = nullptr;
    LogToFileFn* USB_SetLogToFile = nullptr;
    LoginFn* USB_Login = nullptr;
    LogoutFn* USB_Logout = nullptr;
    ConfigFn* USB_GetDeviceConfig = nullptr;
    ConfigFn* USB_SetDeviceConfig = nullptr;
    ControlFn* USB_Control = nullptr;
    StartStreamFn* USB_StartStreamCallback = nullptr;
    StopChannelFn* USB_StopChannel = nullptr;
    LocalCfgFn* USB_SetSDKLocalCfg = nullptr;
};

// Resolves the functions in order and stops at the first missing one, which is reported on the debug stream.
// True when all 18 were found.
bool Resolve(QLibrary& library, Calls& calls);

// This platform's path of the SDK library and of a companion, under the application directory.
[[nodiscard]] QString LibraryPath();
[[nodiscard]] QString CompanionPath(const char* pszCompanion);
// The longest application directory path, in UTF-8 bytes, with which both companions' paths fit the SDK's local
// configuration.
[[nodiscard]] int LongestFolderPathBytes();

} // namespace DuoSdk
