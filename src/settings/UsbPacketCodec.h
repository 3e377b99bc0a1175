// The firmware link's packets, apart from any port: a 24-byte little-endian header (sequence number, magic
// "rats", payload length, payload CRC-32, header CRC-32, command) followed by the payload; the process-wide
// sequence numbers; and the fields of the device's two replies.
#pragma once

#include <QByteArray>
#include <QReadWriteLock>

#include <cstddef>
#include <cstdint>
#include <optional>

// One packet as callers pass it: to send, command, payload and its length; a packet received fills all four,
// its payload pointing into the receiver's window (24 + 4096 bytes).
struct UsbPktPacket {
    int nCommand = 0;
    unsigned char* pPayload = nullptr;
    unsigned int nLength = 0;
    int nSequence = 0;
};

namespace UsbPacketCodec {

// Results of taking a packet: a packet with a bad length or payload CRC; not enough bytes.
constexpr int kBadPacket = -1;
constexpr int kNoData = -138;

constexpr int kHeaderBytes = 24;
constexpr uint32_t kMagic = 0x73746172;
constexpr uint32_t kMaxPayload = 4096;
constexpr int kSequenceModulus = 16;

enum Command : int {
    kAck = 1,
    kStartPartition = 256,
    kQueryState = 257,
    kQueryErase = 258,
    kReset = 259,
    kStartErase = 262,
    kPartitionName = 512,
    kPartitionSize = 513,
    kPartitionData = 514,
    kStateReply = 1024,
    kEraseReply = 1025,
};

// What an exchange waits for after its packet went out: the device's acknowledgement, whatever its command
// and number, unless it is a reply (which is then left from an exchange that gave up); then the reply to a
// query (ReplyTo), whatever its number. A command whose reply is not known takes the next packet as its reply.
constexpr int kAnyAcknowledgement = 0;
constexpr int kAnyReply = -1;
[[nodiscard]] int ReplyTo(int nCommand);
[[nodiscard]] bool IsAnswer(int nCommand, int nExpected);

// The 4 bytes "SCMD" that the commands without data carry, and "OKAY" of an acknowledgement.
extern const QByteArray kCommandPayload;
extern const QByteArray kAckPayload;

// The standard CRC-32 (zlib's).
[[nodiscard]] uint32_t Crc32(const uint8_t* pData, size_t nBytes);
[[nodiscard]] inline uint32_t Crc32(const QByteArray& data)
{
    return Crc32(reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()));
}

struct Header {
    int32_t nSequence = 0;
    uint32_t nMagic = 0;
    uint32_t nLength = 0;
    uint32_t nPayloadCrc = 0;
    uint32_t nHeaderCrc = 0;
    int32_t nCommand = 0;
};

// Reads the 24 header bytes at pBytes.
[[nodiscard]] Header ParseHeader(const uint8_t* pBytes);
// The CRC-32 of 24 header bytes counted with their header-CRC field (bytes 16 to 19) as zero.
[[nodiscard]] uint32_t HeaderCrc(const uint8_t* pBytes);
// Whether 24 bytes are a header: the magic, a command, a sequence number other than -1 and a matching CRC.
[[nodiscard]] bool IsHeader(const uint8_t* pBytes);

// One packet on the wire: header and payload.
[[nodiscard]] QByteArray Encode(int nSequence, int nCommand, const QByteArray& payload);

// The sequence numbers of the packets the host starts: 0 first, then each the next modulo 16.
class Sequence
{
public:
    [[nodiscard]] int Next();
    // The one counter of the process; never reset.
    static Sequence& Process();

private:
    int m_nLast = -1;
};

// The partition state the device reports (command 1024): chunk size at 0, ready flag (64 bits) at 8, erase
// total at 16. None when the payload is too short for these fields.
struct PartitionState {
    uint32_t nChunkSize = 0;
    bool bReady = false;
    uint32_t nEraseTotal = 0;
};
[[nodiscard]] std::optional<PartitionState> ParseStateReply(const uint8_t* pPayload, size_t nLength);
// The erase progress the device reports (command 1025) at 0; none when the payload is too short.
[[nodiscard]] std::optional<uint32_t> ParseEraseReply(const uint8_t* pPayload, size_t nLength);

// What arrived from the device, and the packets taken out of it in order. A stream that starts with garbage
// is resynchronised byte by byte on the bytes as received; a header whose payload is still on its way stays in
// place until it is complete. Safe to fill from another thread.
class Receiver
{
public:
    void Append(const QByteArray& bytes);
    // Takes the first packet, copying header and payload into pWindow: 0, kBadPacket or kNoData.
    int Take(UsbPktPacket* pOut, unsigned char* pWindow);
    [[nodiscard]] int Buffered() const;

private:
    QByteArray m_buffer;
    mutable QReadWriteLock m_lock;
};

} // namespace UsbPacketCodec
