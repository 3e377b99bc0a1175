// The records of the VX320CDuo's SDK that the program fills or reads byte by byte (little-endian; every byte not
// named is zero), the arithmetic of the values it writes into them, the isotherm limits in the camera's
// (°C + 50) x 64 scale and the texts of the command states.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace DuoRecords {

template <size_t N>
struct ByteRecord {
    static constexpr size_t kSize = N;
    alignas(8) std::array<uint8_t, N> bytes{};

    uint8_t* Data() { return bytes.data(); }
    [[nodiscard]] uint32_t U32(size_t nOffset) const
    {
        uint32_t nValue = 0;
        std::memcpy(&nValue, bytes.data() + nOffset, sizeof(nValue));
        return nValue;
    }
    [[nodiscard]] int32_t I32(size_t nOffset) const { return static_cast<int32_t>(U32(nOffset)); }
    void PutU32(size_t nOffset, uint32_t nValue) { std::memcpy(bytes.data() + nOffset, &nValue, sizeof(nValue)); }
};

using LocalConfig = ByteRecord<260>;
using DeviceRecord = ByteRecord<648>;
using LoginRecord = ByteRecord<372>;
using LoginResult = ByteRecord<356>;
using ChannelCondition = ByteRecord<12>;
using CommandState = ByteRecord<16>; // the SDK reads and writes the first 8 bytes
using StreamTypeRecord = ByteRecord<20>;
using HardwareInfo = ByteRecord<36>;
using VideoParams = ByteRecord<156>;
using PaletteRecord = ByteRecord<68>;
using ThermalRecord = ByteRecord<260>;

// A record whose first word holds its size.
template <typename Record>
[[nodiscard]] Record WithSize(uint32_t nSize = Record::kSize)
{
    Record record;
    record.PutU32(0, nSize);
    return record;
}

// Local configuration: the kind, then the path as NUL-terminated UTF-8 in 256 bytes.
constexpr size_t kPathBytes = 256;
// False, and the record left as it was, when the path does not fit its field with the terminator.
[[nodiscard]] bool MakeLocalConfig(uint32_t nKind, const QString& sPath, LocalConfig& record);

// Device record: vendor id at 0, product id at 4; the words at 8 and 12 and the 48 bytes at 80 go into the login.
[[nodiscard]] inline uint32_t VendorId(const DeviceRecord& record) { return record.U32(0); }
[[nodiscard]] inline uint32_t ProductId(const DeviceRecord& record) { return record.U32(4); }

// The serial number a listed camera gives (the 48 bytes at 80, NUL-terminated text).
[[nodiscard]] QString SerialNumber(const DeviceRecord& record);

// The login record of a listed camera: user name in 32 bytes, password in 16, both zero-padded and cut to fit.
[[nodiscard]] LoginRecord MakeLoginRecord(const DeviceRecord& device, const QString& sUser, const QString& sPassword);
// The login result, with its size set; attempts left at byte 92, seconds locked at 96.
[[nodiscard]] inline LoginResult MakeLoginResult() { return WithSize<LoginResult>(); }
[[nodiscard]] inline int AttemptsLeft(const LoginResult& result) { return result.bytes[92]; }
[[nodiscard]] inline uint32_t LockSeconds(const LoginResult& result) { return result.U32(96); }

// The condition of the commands that address the thermal channel: byte 4 = 1.
[[nodiscard]] ChannelCondition MakeChannelCondition();
// The command state record, with its size 8 set; the state at byte 4.
[[nodiscard]] inline CommandState MakeCommandState() { return WithSize<CommandState>(8); }
[[nodiscard]] inline int State(const CommandState& record) { return record.bytes[4]; }
[[nodiscard]] inline int StreamType(const StreamTypeRecord& record) { return record.bytes[4]; }
// The hardware information, with its size 36 set; the core module's state at byte 5, 2 = initialised.
[[nodiscard]] inline HardwareInfo MakeHardwareInfo() { return WithSize<HardwareInfo>(); }
[[nodiscard]] inline bool IsCoreInitialised(const HardwareInfo& record) { return record.bytes[5] == 2; }
// The video parameters: 103, the stream type 8, the format 0x3122 and 25 frames per second.
[[nodiscard]] VideoParams MakeVideoParams();
// The palette record of the camera's own colour set to its first colour (byte 20 = 1).
void SetCameraPaletteFirst(PaletteRecord& record);

// Thermal record fields, in single-precision arithmetic truncated toward zero. A setter that returns false
// (a value that is not finite or does not fit the field) leaves the record as it was.
void SetRange(ThermalRecord& record, int nRange); // byte 10: 3 for range 0, 2 otherwise
[[nodiscard]] bool SetEmissivity(ThermalRecord& record, float fEmissivity);
[[nodiscard]] bool SetDistance(ThermalRecord& record, float fDistance);
[[nodiscard]] bool SetAtmosphericTemp(ThermalRecord& record, float fAtmosphericTemp);
[[nodiscard]] inline int Range(const ThermalRecord& record) { return record.bytes[10]; }
[[nodiscard]] inline int32_t Emissivity(const ThermalRecord& record) { return record.I32(20); }
[[nodiscard]] inline int32_t Distance(const ThermalRecord& record) { return record.I32(28); }
[[nodiscard]] inline int32_t AtmosphericTemp(const ThermalRecord& record) { return record.I32(80); }

// An isotherm limit of unit nUnitId (0 °C, 1 K, 2 °F) in the camera's (°C + 50) x 64 scale, in float arithmetic.
[[nodiscard]] float RulerLimitToRaw(float fValue, int nUnitId);

// The log text of a command state; a state without a text keeps sPrevious.
[[nodiscard]] QString CommandStateText(int nState, const QString& sPrevious);

} // namespace DuoRecords
