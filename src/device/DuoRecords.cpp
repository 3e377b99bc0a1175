/*
 * Builds and reads the SDK's fixed-size records by writing words, bytes and text at set offsets.
 * The Make functions start from a zeroed record, while the Set functions change single fields of a
 * record the caller already holds and leave its other bytes alone. Numbers pass through one
 * checked conversion, so a value that cannot be stored is refused before the record is touched.
 */
#include "DuoRecords.h"

#include "FrameContract.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace DuoRecords {

namespace {

// Device record fields copied into the login record.
constexpr size_t kDeviceWordsOffset = 8;
constexpr size_t kDeviceSerialOffset = 80;
constexpr size_t kDeviceSerialBytes = 48;

// Login record fields.
constexpr uint32_t kLoginTimeout = 5000;
constexpr size_t kLoginProductOffset = 8;
constexpr size_t kLoginWordsOffset = 12;
constexpr size_t kLoginUserOffset = 20;
constexpr size_t kLoginUserBytes = 32;
constexpr size_t kLoginPasswordOffset = 52;
constexpr size_t kLoginPasswordBytes = 16;
constexpr size_t kLoginSerialOffset = 68;

constexpr uint8_t kChannel = 1;
constexpr size_t kPaletteColourByte = 20;
constexpr uint8_t kCameraFirstColour = 1;

constexpr uint32_t kVideoParams[] = {103, 8, 0x3122, 25};

// Thermal record fields.
constexpr size_t kRangeByte = 10;
constexpr uint8_t kRangeHighCode = 3;
constexpr uint8_t kRangeLowCode = 2;
constexpr size_t kEmissivityOffset = 20;
constexpr size_t kDistanceModeByte = 24;
constexpr size_t kDistanceOffset = 28;
constexpr size_t kAmbientModeByte = 78;
constexpr size_t kAmbientOffset = 80;
constexpr uint8_t kFieldMode = 2;
constexpr float kHundred = 100.0f;
constexpr float kAmbientBase = 100.0f;

constexpr float kCelsiusBase = 50.0f;

// Writes value x 100 (or any product the caller made) truncated toward zero, when it fits an int32.
bool PutTruncated(ThermalRecord& record, size_t nOffset, float fProduct)
{
    // Converting a float outside the int32 range is undefined behaviour, so the range is tested
    // before the cast. The upper bound is 2^31 because a float cannot hold 2^31 - 1 exactly; both
    // bounds are exclusive.
    if (!std::isfinite(fProduct) || !(fProduct > -2147483648.0f && fProduct < 2147483648.0f))
        return false;
    // The cast drops the fraction: 12.5 is stored as 12 and -12.5 as -12. Going through int32_t
    // first keeps a negative value's bit pattern, which I32 reads back.
    record.PutU32(nOffset, static_cast<uint32_t>(static_cast<int32_t>(fProduct)));
    return true;
}

// Copies a text's UTF-8 into a zero-padded field, cut to fit.
void PutText(uint8_t* pField, size_t nBytes, const QString& sText)
{
    // The length is counted in UTF-8 bytes, not characters. The padding is whatever zeros the
    // field already holds, so the record must be fresh, and a text that fills the field has no
    // terminator.
    const QByteArray utf8 = sText.toUtf8();
    std::memcpy(pField, utf8.constData(), std::min(nBytes, static_cast<size_t>(utf8.size())));
}

struct StateText {
    int nState;
    const char* pszText;
};
constexpr StateText kStateTexts[] = {
    {0, "USB_GetCommandState:  No error: The request succeeded"},
    {1, "USB_GetCommandState:  Not Ready: Previous request has not completed"},
    {2, "USB_GetCommandState:  Wrong State: In a state that disallows the specific request"},
    {3, "USB_GetCommandState:  Power: Current power mode is not sufficient to complete the request"},
    {4, "USB_GetCommandState:  Out of Range: SET_CUR over limits"},
    {5, "USB_GetCommandState:  Invalid Unit: Unit ID not supported"},
    {6, "USB_GetCommandState:  Invalid Control: CS ID not supported"},
    {7, "USB_GetCommandState:  Invalid Request: request type not supported"},
    {8, "USB_GetCommandState:  Invalid value with range: SET_CUR invalid value with range"},
    {9, "USB_GetCommandState:  Custom: Sub-function not supported"},
    {10, "USB_GetCommandState:  Custom: Device inner executing exceptions"},
    {11, "USB_GetCommandState:  Custom: Device inner processing protocol exceptions"},
    {12, "USB_GetCommandState:  Custom: Bulk data transfer process exceptions"},
    {13, "USB_GetCommandState:  Custom: Invalid request length"},
    {14, "USB_GetCommandState:  Custom: The number of connections exceeds the limit"},
    {15, "USB_GetCommandState:  Custom: Device frame rate configuration not enabled"},
    {255, "USB_GetCommandState:  Unknown: Unknown"},
};

} // namespace

bool MakeLocalConfig(uint32_t nKind, const QString& sPath, LocalConfig& record)
{
    const QByteArray utf8 = sPath.toUtf8();
    // One byte stays free for the terminator: 255 bytes fit, 256 are refused. The test comes
    // before the reset below, so a refused path leaves the caller's record unchanged.
    if (static_cast<size_t>(utf8.size()) >= kPathBytes)
        return false;
    // Clearing the whole record also supplies the NUL after the path and removes the rest of a
    // longer path from an earlier use.
    record = LocalConfig();
    record.PutU32(0, nKind);
    std::memcpy(record.Data() + sizeof(uint32_t), utf8.constData(), static_cast<size_t>(utf8.size()));
    return true;
}

QString SerialNumber(const DeviceRecord& record)
{
    // The length is bounded by the field, so a serial number that fills all 48 bytes without a NUL
    // is still read correctly and nothing after it is touched.
    const char* pszSerial = reinterpret_cast<const char*>(record.bytes.data() + kDeviceSerialOffset);
    return QString::fromLatin1(pszSerial, static_cast<int>(strnlen(pszSerial, kDeviceSerialBytes)));
}

LoginRecord MakeLoginRecord(const DeviceRecord& device, const QString& sUser, const QString& sPassword)
{
    // The first word takes the record's size, 372. The fields filled below then follow one another
    // without gaps: timeout at 4, product at 8, two device words at 12 and 16, user at 20,
    // password at 52 and serial number at 68, ending at byte 116.
    LoginRecord record = WithSize<LoginRecord>();
    record.PutU32(4, kLoginTimeout);
    record.PutU32(kLoginProductOffset, ProductId(device));
    record.PutU32(kLoginWordsOffset, device.U32(kDeviceWordsOffset));
    record.PutU32(kLoginWordsOffset + 4, device.U32(kDeviceWordsOffset + 4));
    PutText(record.Data() + kLoginUserOffset, kLoginUserBytes, sUser);
    PutText(record.Data() + kLoginPasswordOffset, kLoginPasswordBytes, sPassword);
    // All 48 bytes are copied as they stand, not as text, so the login carries exactly what the
    // camera listed.
    std::memcpy(record.Data() + kLoginSerialOffset, device.bytes.data() + kDeviceSerialOffset, kDeviceSerialBytes);
    return record;
}

ChannelCondition MakeChannelCondition()
{
    ChannelCondition condition;
    condition.bytes[4] = kChannel;
    return condition;
}

VideoParams MakeVideoParams()
{
    // The four words fill the first 16 of the 156 bytes; the rest stay zero.
    VideoParams record;
    for (size_t i = 0; i < std::size(kVideoParams); ++i)
        record.PutU32(i * sizeof(uint32_t), kVideoParams[i]);
    return record;
}

void SetCameraPaletteFirst(PaletteRecord& record) { record.bytes[kPaletteColourByte] = kCameraFirstColour; }

// Any range other than 0 selects the low code.
void SetRange(ThermalRecord& record, int nRange) { record.bytes[kRangeByte] = nRange == 0 ? kRangeHighCode : kRangeLowCode; }

bool SetEmissivity(ThermalRecord& record, float fEmissivity)
{
    // Stored in hundredths: 0.5 becomes 50.
    return PutTruncated(record, kEmissivityOffset, fEmissivity * kHundred);
}

bool SetDistance(ThermalRecord& record, float fDistance)
{
    // The value goes in first and the mode byte only after it was accepted, so a refused distance
    // leaves both as they were. A distance of 1.5 is stored as 150.
    if (!PutTruncated(record, kDistanceOffset, fDistance * kHundred))
        return false;
    record.bytes[kDistanceModeByte] = kFieldMode;
    return true;
}

bool SetAtmosphericTemp(ThermalRecord& record, float fAtmosphericTemp)
{
    // The offset of 100 is added before scaling, so temperatures down to -100 give no negative
    // number: 25 is stored as 12500 and -20 as 8000. As with the distance, the mode byte follows
    // only an accepted value.
    if (!PutTruncated(record, kAmbientOffset, (fAtmosphericTemp + kAmbientBase) * kHundred))
        return false;
    record.bytes[kAmbientModeByte] = kFieldMode;
    return true;
}

// Converts to Celsius first, then to the camera's scale: 25 °C gives (25 + 50) x 64 = 4800, and 77
// °F comes to the same. This scale starts at -50 °C, unlike the kelvin scale of
// FrameContract::RulerLimitToRaw, so limits from the two must not be mixed. An unknown unit counts
// as Celsius.
float RulerLimitToRaw(float fValue, int nUnitId)
{
    float fCelsius;
    switch (nUnitId) {
    case 2: // ℉
        fCelsius = (fValue - 32.0f) / 1.8f;
        break;
    case 1: // K
        fCelsius = fValue - FrameContract::kZeroCelsiusInKelvin;
        break;
    default: // ℃
        fCelsius = fValue;
        break;
    }
    return (fCelsius + kCelsiusBase) * FrameContract::kRawPerKelvin;
}

QString CommandStateText(int nState, const QString& sPrevious)
{
    // The table is searched by value, not indexed, because its codes jump from 15 to 255.
    for (const StateText& text : kStateTexts)
        if (text.nState == nState)
            return QString::fromLatin1(text.pszText);
    return sPrevious;
}

} // namespace DuoRecords
