// The records and functions of the UVC camera driver libsenuvc, as the program calls it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstring>

// One entry of the device list (16 bytes).
struct UvcDeviceEntry {
    int32_t nProductId;
    int32_t nVendorId;
    const char* pszName; // owned by the driver
};
static_assert(sizeof(UvcDeviceEntry) == 16);

// The device information record. The driver writes up to the larger of the sizes its callers have used;
// every caller passes this one size.
struct UvcDeviceInfo {
    static constexpr size_t kSize = 4864;
    static constexpr size_t kModeListOffset = 8;
    static constexpr size_t kModeStride = 152;
    static constexpr size_t kFormatOffset = 152;
    static constexpr size_t kFormatBytes = 8;
    static constexpr size_t kStreamWidthOffset = 160;
    static constexpr size_t kStreamHeightOffset = 164;
    static constexpr size_t kFrameRateOffset = 172;

    alignas(8) uint8_t bytes[kSize];

    [[nodiscard]] int32_t IntAt(size_t nOffset) const
    {
        int32_t nValue = 0;
        if (nOffset + sizeof(nValue) <= kSize)
            std::memcpy(&nValue, bytes + nOffset, sizeof(nValue));
        return nValue;
    }
};

// Stream parameters, passed by value to the driver (48 bytes).
struct UvcStreamParam {
    UvcDeviceEntry device;
    uint8_t format[UvcDeviceInfo::kFormatBytes];
    int32_t nWidth;
    int32_t nHeight;
    int32_t nFrameBytes;
    int32_t nFrameRate;
    int64_t nTimeout;
};
static_assert(sizeof(UvcStreamParam) == 48);
static_assert(offsetof(UvcStreamParam, format) == 16 && offsetof(UvcStreamParam, nWidth) == 24
              && offsetof(UvcStreamParam, nFrameRate) == 36 && offsetof(UvcStreamParam, nTimeout) == 40);

namespace UvcDriver {

constexpr int kVendorId = 0x0BDA;
constexpr int kProductId = 0x5830;
constexpr int kMaxDevices = 64;
constexpr int kPollingWaitMs = 10000;
constexpr int64_t kStreamTimeout = 1000;
constexpr int kGreyColour = 1;       // the camera's grey output, coloured by the program
constexpr int kTempRangeProperty = 5;
// The raw frame: a 256 x 192 YUYV picture, then the 256 x 192 temperature plane.
constexpr int kRawFrameBytes = 196608;
constexpr size_t kMaxNameLength = 256;

using InitFn = int();
using SetIntFn = int(int);
using ListFn = int(UvcDeviceEntry*);
using InfoGetFn = int(UvcDeviceEntry, UvcDeviceInfo*);
using OpenFn = int(UvcDeviceEntry);
using StreamStartFn = int(UvcStreamParam, int);
using FrameBufCreateFn = void*(UvcStreamParam);
using FrameBufReleaseFn = void(void*);
using FrameGetFn = int(void*);
using PseudoColorSetFn = int(int, int);
using SetPropFn = int(int, uint16_t);
using PointTempFn = int(int, int, float*);
using OemReadFn = int(int, int, char*);
using DeviceInfoGetFn = int(int, char*);

// The bytes of a stream frame of nWidth x nHeight YUYV pixels (two bytes each), as the stream record holds them;
// -1 when a side is not positive, the size does not fit the record's int, or the frame is smaller than the raw
// frame the program reads from the driver's buffer.
[[nodiscard]] constexpr int StreamFrameBytes(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return -1;
    const int64_t nBytes = int64_t(nWidth) * nHeight * 2;
    return nBytes < kRawFrameBytes || nBytes > INT32_MAX ? -1 : static_cast<int>(nBytes);
}

// The name of a device entry, read up to kMaxNameLength bytes.
[[nodiscard]] inline QString DeviceName(const UvcDeviceEntry& entry)
{
    if (!entry.pszName)
        return QString();
    return QString::fromLocal8Bit(entry.pszName, static_cast<int>(strnlen(entry.pszName, kMaxNameLength)));
}

// The product information: OEM area 5, the text at byte 256 of what oem_read gives.
constexpr int kOemProductArea = 5;
constexpr int kOemReadLength = 512;
constexpr size_t kOemProductTextOffset = 256;

// The NUL-terminated text at the start of a buffer of nBytes, never read past its end.
[[nodiscard]] inline QString BoundedLatin1(const char* pBuffer, size_t nBytes)
{
    return QString::fromLatin1(pBuffer, static_cast<int>(strnlen(pBuffer, nBytes)));
}

// The serial number in a product information text ("PN:VX310;SN:...;HW:..."): the value of its first "SN" entry,
// trimmed; "" when it has none.
[[nodiscard]] inline QString SerialNumberOf(const QString& sProductInfo)
{
    for (const QString& sEntry : sProductInfo.split(';', Qt::SkipEmptyParts)) {
        const QStringList pieces = sEntry.split(':', Qt::SkipEmptyParts);
        if (pieces.size() >= 2 && pieces[0].trimmed().compare("SN", Qt::CaseInsensitive) == 0)
            return pieces[1].trimmed();
    }
    return QString();
}

// The product information text of the device open now, read through oem_read.
[[nodiscard]] inline QString ReadProductInfo(OemReadFn* oem_read)
{
    char oem[kOemReadLength + 1] = {};
    oem_read(kOemProductArea, kOemReadLength, oem);
    return BoundedLatin1(oem + kOemProductTextOffset, sizeof(oem) - kOemProductTextOffset);
}

} // namespace UvcDriver
