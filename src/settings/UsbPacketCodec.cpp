/*
 * Turns commands into wire packets and the received byte stream back into packets, without
 * touching a port. Encode builds what goes out; Receiver gathers what comes in, finds a header,
 * waits for its payload and checks it, and the reply parsers then read the payload's fields. Both
 * directions share the little-endian helpers and HeaderCrc, while the field offsets stand in
 * Encode and ParseHeader alike and must change together.
 */
#include "UsbPacketCodec.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace UsbPacketCodec {

const QByteArray kCommandPayload = QByteArrayLiteral("SCMD");
const QByteArray kAckPayload = QByteArrayLiteral("OKAY");

namespace {

constexpr int kHeaderCrcOffset = 16;
// The last field read starts at 16 and takes 4 bytes.
constexpr size_t kStateReplyBytes = 20;
constexpr size_t kEraseReplyBytes = 4;

uint32_t Le32(const uint8_t* p)
{
    // Built byte by byte, so neither the host's byte order nor the alignment of p matters. The
    // casts come before the shifts because a byte promoted to int could be shifted into the sign
    // bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
           | (static_cast<uint32_t>(p[3]) << 24);
}

void PutLe32(uint8_t* p, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(n >> (8 * i));
}

} // namespace

int ReplyTo(int nCommand)
{
    switch (nCommand) {
    case kQueryState:
        return kStateReply;
    case kQueryErase:
        return kEraseReply;
    default:
        return kAnyReply;
    }
}

bool IsAnswer(int nCommand, int nExpected)
{
    if (nExpected == kAnyAcknowledgement)
        return nCommand != kStateReply && nCommand != kEraseReply;
    return nExpected == kAnyReply || nCommand == nExpected;
}

uint32_t Crc32(const uint8_t* pData, size_t nBytes)
{
    uLong nCrc = crc32(0L, Z_NULL, 0);
    while (nBytes > 0) {
        // zlib takes the length as a uInt, which can be narrower than size_t, so long data goes in
        // pieces of at most 1 GiB, each continuing the CRC of the one before.
        const uInt nPart = static_cast<uInt>(std::min<size_t>(nBytes, 1u << 30));
        nCrc = crc32(nCrc, pData, nPart);
        pData += nPart;
        nBytes -= nPart;
    }
    return static_cast<uint32_t>(nCrc);
}

Header ParseHeader(const uint8_t* pBytes)
{
    return {static_cast<int32_t>(Le32(pBytes)), Le32(pBytes + 4), Le32(pBytes + 8), Le32(pBytes + 12),
            Le32(pBytes + 16), static_cast<int32_t>(Le32(pBytes + 20))};
}

uint32_t HeaderCrc(const uint8_t* pBytes)
{
    uint8_t header[kHeaderBytes];
    std::memcpy(header, pBytes, kHeaderBytes);
    // Zeroed in a copy, so the caller's bytes keep the CRC they are compared with.
    PutLe32(header + kHeaderCrcOffset, 0);
    return Crc32(header, kHeaderBytes);
}

bool IsHeader(const uint8_t* pBytes)
{
    const Header header = ParseHeader(pBytes);
    // The CRC comes last: Take tries this at one offset after another, and the cheap tests rule
    // out nearly all of them first.
    return header.nMagic == kMagic && header.nCommand != 0 && header.nSequence != -1
           && header.nHeaderCrc == HeaderCrc(pBytes);
}

QByteArray Encode(int nSequence, int nCommand, const QByteArray& payload)
{
    QByteArray packet(kHeaderBytes, '\0');
    auto* pHeader = reinterpret_cast<uint8_t*>(packet.data());
    PutLe32(pHeader, static_cast<uint32_t>(nSequence));
    PutLe32(pHeader + 4, kMagic);
    PutLe32(pHeader + 8, static_cast<uint32_t>(payload.size()));
    PutLe32(pHeader + 12, Crc32(payload));
    PutLe32(pHeader + 20, static_cast<uint32_t>(nCommand));
    // Written last, since this CRC covers the other fields, the command behind it included.
    PutLe32(pHeader + kHeaderCrcOffset, HeaderCrc(pHeader));
    return packet + payload;
}

int Sequence::Next()
{
    // From -1 the first number is 0, and after 15 comes 16 % 16 = 0. The result never is -1, which
    // IsHeader refuses.
    m_nLast = (m_nLast + 1) % kSequenceModulus;
    return m_nLast;
}

Sequence& Sequence::Process()
{
    static Sequence sequence;
    return sequence;
}

std::optional<PartitionState> ParseStateReply(const uint8_t* pPayload, size_t nLength)
{
    if (nLength < kStateReplyBytes)
        return std::nullopt;
    uint64_t nReady = 0;
    std::memcpy(&nReady, pPayload + 8, sizeof(nReady)); // any byte set means ready, whatever the order
    return PartitionState{Le32(pPayload), nReady != 0, Le32(pPayload + 16)};
}

std::optional<uint32_t> ParseEraseReply(const uint8_t* pPayload, size_t nLength)
{
    if (nLength < kEraseReplyBytes)
        return std::nullopt;
    return Le32(pPayload);
}

void Receiver::Append(const QByteArray& bytes)
{
    QWriteLocker lock(&m_lock);
    m_buffer.append(bytes);
}

int Receiver::Buffered() const
{
    QReadLocker lock(&m_lock);
    return m_buffer.size();
}

int Receiver::Take(UsbPktPacket* pOut, unsigned char* pWindow)
{
    QWriteLocker lock(&m_lock);
    int nSkip = 0;
    const auto* pBytes = reinterpret_cast<const uint8_t*>(m_buffer.constData());
    // Stops with 23 bytes left, as they may be the start of a header. Of 30 bytes of garbage 7 are
    // skipped, and the rest waits for more data.
    while (m_buffer.size() - nSkip >= kHeaderBytes && !IsHeader(pBytes + nSkip))
        ++nSkip;
    m_buffer.remove(0, nSkip);
    if (m_buffer.size() < kHeaderBytes)
        return kNoData;
    // Fetched afresh, because the removal above may have moved the bytes pBytes pointed to.
    const Header header = ParseHeader(reinterpret_cast<const uint8_t*>(m_buffer.constData()));
    // Checked before the length is used: it keeps the copy below within a window of 24 + 4096
    // bytes. Only the header is dropped, so the next call searches the bytes behind it for a
    // header.
    if (header.nLength > kMaxPayload) {
        m_buffer.remove(0, kHeaderBytes);
        return kBadPacket;
    }
    const int nPacket = kHeaderBytes + static_cast<int>(header.nLength);
    if (m_buffer.size() < nPacket)
        return kNoData;
    // The payload handed out points into pWindow, not into m_buffer, so later appends leave it
    // alone; the next packet taken into the same window overwrites it.
    std::memcpy(pWindow, m_buffer.constData(), static_cast<size_t>(nPacket));
    m_buffer.remove(0, nPacket);
    // The packet has left the buffer by now, so a damaged one is reported once and the next call
    // goes on behind it. pOut stays unchanged.
    if (Crc32(pWindow + kHeaderBytes, header.nLength) != header.nPayloadCrc)
        return kBadPacket;
    pOut->nCommand = header.nCommand;
    pOut->pPayload = pWindow + kHeaderBytes;
    pOut->nLength = header.nLength;
    pOut->nSequence = header.nSequence;
    return 0;
}

} // namespace UsbPacketCodec
