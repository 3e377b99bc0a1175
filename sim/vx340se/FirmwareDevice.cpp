/*
 * Simulates the receiving end of a firmware update. TakePackets finds intact packets in the byte
 * stream, OnPacket checks the numbering and acknowledges, and Answer acts on the command, handing
 * partition contents to PartitionData. Everything sent goes through Send, which builds the header
 * and applies the configured faults, and then through WriteLater, which keeps the byte order when
 * a packet is delayed. An update runs as start, then name, size and data for each partition, and a
 * reset at the end.
 */
#include "FirmwareDevice.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace vx340se {

namespace {

constexpr size_t kHeaderBytes = 24;
constexpr uint32_t kMagic = 0x73746172;
constexpr uint32_t kMaxPayload = 4096;
// Above kMaxPayload, the largest length this device itself accepts.
constexpr uint32_t kOversizeLength = 5000;
constexpr int kSequenceModulus = 16;

enum Command : uint32_t {
    kAck = 1,
    kStart = 256,
    kQueryState = 257,
    kQueryErase = 258,
    kReset = 259,
    kErase = 262,
    kName = 512,
    kSize = 513,
    kData = 514,
    kStateReply = 1024,
    kEraseReply = 1025,
};

const std::vector<uint8_t> kOkay{'O', 'K', 'A', 'Y'};

// Each byte is widened before its shift: as a plain int, a top byte of 80 hex or more would not
// fit when shifted by 24.
uint32_t Le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16)
           | (static_cast<uint32_t>(p[3]) << 24);
}

void PutLe32(uint8_t* p, uint32_t n)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(n >> (8 * i));
}

uint32_t Crc(const uint8_t* p, size_t n) { return static_cast<uint32_t>(crc32(0L, p, static_cast<uInt>(n))); }

// The header's CRC: over its 24 bytes with the CRC field counted as zero.
uint32_t HeaderCrc(const uint8_t* pHeader)
{
    // Works on a copy, so the received header keeps its CRC field for the comparison.
    uint8_t header[kHeaderBytes];
    std::copy(pHeader, pHeader + kHeaderBytes, header);
    PutLe32(header + 16, 0);
    return Crc(header, kHeaderBytes);
}

std::string Hex32(uint32_t n)
{
    char text[9];
    std::snprintf(text, sizeof(text), "%08X", n);
    return text;
}

} // namespace

FirmwareDevice::FirmwareDevice(SimLoop& loop, const FirmwareOptions& options, std::function<void()> fnReset)
    : PtyDevice(loop), m_options(options), m_fnReset(std::move(fnReset))
{
}

void FirmwareDevice::OnBytes(const std::vector<uint8_t>& bytes)
{
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    TakePackets();
}

void FirmwareDevice::TakePackets()
{
    size_t nSkipped = 0;
    while (m_buffer.size() >= kHeaderBytes) {
        const uint8_t* p = m_buffer.data();
        // Magic and header CRC must both match before the length is believed. Otherwise the search
        // moves on by one byte, so three stray bytes before a packet end as "error skipped 3".
        if (Le32(p + 4) != kMagic || Le32(p + 16) != HeaderCrc(p)) {
            m_buffer.erase(m_buffer.begin());
            ++nSkipped;
            continue;
        }
        const uint32_t nLength = Le32(p + 8);
        if (nLength > kMaxPayload) {
            Report("error length " + std::to_string(nLength));
            // The payload is not waited for; if its bytes do come, they are skipped like any
            // others that form no header.
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + kHeaderBytes);
            continue;
        }
        if (m_buffer.size() < kHeaderBytes + nLength)
            break; // the payload is still on its way
        Packet packet;
        packet.nSequence = static_cast<int32_t>(Le32(p));
        packet.nCommand = Le32(p + 20);
        packet.payload.assign(p + kHeaderBytes, p + kHeaderBytes + nLength);
        const bool bPayloadIntact = Le32(p + 12) == Crc(packet.payload.data(), packet.payload.size());
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(kHeaderBytes + nLength));
        // A damaged payload gets no acknowledgement and leaves the expected number alone, so the
        // same packet can be sent again under its old number.
        if (!bPayloadIntact) {
            Report("error payload-crc");
            continue;
        }
        OnPacket(packet);
    }
    if (nSkipped > 0)
        Report("error skipped " + std::to_string(nSkipped));
}

void FirmwareDevice::OnPacket(const Packet& packet)
{
    Report("packet " + std::to_string(packet.nCommand) + " " + std::to_string(packet.nSequence) + " "
           + std::to_string(packet.payload.size()));
    // Acknowledgements are not acknowledged in turn and take no part in the program's numbering.
    if (packet.nCommand == kAck) {
        if (packet.nSequence != m_nReplySequence)
            Report("error ack-sequence expected " + std::to_string(m_nReplySequence) + " got "
                   + std::to_string(packet.nSequence));
        return;
    }
    // The first packet is accepted with any number, as nothing is expected yet. A mismatch is only
    // reported, and counting goes on from the number received, so one gap gives one error; 15 is
    // followed by 0.
    if (m_nExpectedSequence >= 0 && packet.nSequence != m_nExpectedSequence)
        Report("error sequence expected " + std::to_string(m_nExpectedSequence) + " got "
               + std::to_string(packet.nSequence));
    m_nExpectedSequence = (packet.nSequence + 1) % kSequenceModulus;

    // The acknowledgement goes out before the answer. It is not marked as a reply, so
    // m_nReplySequence stays as it was.
    if (packet.nCommand != kReset || !m_options.bNoResetAck)
        Send(kAck, packet.nSequence, kOkay, false);
    Answer(packet);
}

void FirmwareDevice::Answer(const Packet& request)
{
    const size_t nShort = 8;
    switch (request.nCommand) {
    case kStart:
        m_sPartition.clear();
        m_bHaveSize = false;
        m_nPartitionSize = 0;
        m_data.clear();
        m_nStatePolls = 0;
        m_bErasing = false;
        m_nEraseProgress = 0;
        break;
    case kName: {
        const auto end = std::find(request.payload.begin(), request.payload.end(), 0);
        if (end == request.payload.end())
            Report("error name without its NUL");
        m_sPartition.assign(request.payload.begin(), end);
        break;
    }
    case kQueryState: {
        ++m_nStatePolls;
        std::vector<uint8_t> state(24, 0);
        PutLe32(state.data(), static_cast<uint32_t>(m_options.nChunkSize));
        // With nReadyAfterPolls at 3, the first two polls after a start answer 0 and the third
        // answers 1.
        state[8] = !m_options.bNeverReady && m_nStatePolls >= m_options.nReadyAfterPolls ? 1 : 0;
        PutLe32(state.data() + 16, static_cast<uint32_t>(m_options.nEraseTotal));
        if (m_options.bShortReply)
            state.resize(nShort);
        Send(kStateReply, request.nSequence, state, true);
        break;
    }
    case kErase:
        m_bErasing = true;
        m_nEraseProgress = 0;
        break;
    case kQueryErase: {
        const uint32_t nTotal = static_cast<uint32_t>(m_options.nEraseTotal);
        // Progress grows by nEraseStep for each query: a total of 100 and a step of 30 give 30,
        // 60, 90, 100. An endless erase stays at 99, and a swaying one alternates between 99 and
        // 98. The tests against zero keep the unsigned subtractions from wrapping.
        const bool bStopsShort = (m_options.bEndlessErase || m_options.bSwayingErase) && nTotal > 0;
        const uint32_t nLimit = bStopsShort ? nTotal - 1 : nTotal;
        if (m_bErasing && m_options.bSwayingErase && nLimit > 0 && m_nEraseProgress == nLimit)
            m_nEraseProgress = nLimit - 1;
        else if (m_bErasing)
            m_nEraseProgress = std::min(nLimit, m_nEraseProgress + static_cast<uint32_t>(m_options.nEraseStep));
        std::vector<uint8_t> progress(m_options.bShortReply ? nShort : 4, 0);
        PutLe32(progress.data(), m_nEraseProgress);
        Send(kEraseReply, request.nSequence, progress, true);
        break;
    }
    case kSize:
        if (request.payload.size() != 4) {
            Report("error size payload of " + std::to_string(request.payload.size()) + " bytes");
            break;
        }
        m_nPartitionSize = Le32(request.payload.data());
        m_bHaveSize = true;
        m_data.clear();
        // An empty partition needs no data packet to complete it, so it is finished here.
        if (m_nPartitionSize == 0)
            PartitionData({});
        break;
    case kData:
        PartitionData(request.payload);
        break;
    case kReset:
        Report("reset");
        // The acknowledgement has been handled by now; the reset follows after the delay, unless
        // the port closes first.
        Later(m_options.nResetRebootMs, [this] { m_fnReset(); });
        break;
    default:
        Report("error command " + std::to_string(request.nCommand));
        break;
    }
}

// Collects data until the announced size is reached, then stores and reports the partition.
// Surplus bytes are reported as an error but stay in the file, the size and the CRC.
void FirmwareDevice::PartitionData(const std::vector<uint8_t>& data)
{
    if (!m_bHaveSize) {
        Report("error data before the size");
        return;
    }
    m_data.insert(m_data.end(), data.begin(), data.end());
    if (m_data.size() < m_nPartitionSize)
        return;
    if (m_data.size() > m_nPartitionSize)
        Report("error more data than the size");
    // The stream's block ends before the report, which closes the file and flushes it. With no
    // directory set, the partition is only reported.
    if (!m_options.sReceivedDir.empty()) {
        std::ofstream file(m_options.sReceivedDir + "/" + m_sPartition, std::ios::binary);
        file.write(reinterpret_cast<const char*>(m_data.data()), static_cast<std::streamsize>(m_data.size()));
    }
    // Reported once the partition is on disk.
    Report("partition " + m_sPartition + " " + std::to_string(m_data.size()) + " "
           + Hex32(Crc(m_data.data(), m_data.size())));
    m_bHaveSize = false;
}

void FirmwareDevice::Send(uint32_t nCommand, int32_t nSequence, const std::vector<uint8_t>& payload, bool bReply)
{
    // Counts silenced packets as well: with nSilentAfter at 5, the sixth and all later ones are
    // numbered but not sent.
    const int nPacket = ++m_nSent;
    if (m_options.nSilentAfter != kNever && nPacket > m_options.nSilentAfter)
        return;
    // Must come before the reply number is stored, because the program has to acknowledge the
    // number really sent. Own numbers run 10 to 15 and then from 0.
    if (m_options.sNumbering == "own") {
        nSequence = m_nOwnSequence;
        m_nOwnSequence = (m_nOwnSequence + 1) % kSequenceModulus;
    }
    if (bReply) {
        ++m_nReplies;
        m_nReplySequence = nSequence;
    }
    std::vector<uint8_t> header(kHeaderBytes, 0);
    PutLe32(header.data(), static_cast<uint32_t>(nSequence));
    PutLe32(header.data() + 4, kMagic);
    PutLe32(header.data() + 8, nPacket == m_options.nOversizeAt ? kOversizeLength
                                                                : static_cast<uint32_t>(payload.size()));
    const uint32_t nPayloadCrc = Crc(payload.data(), payload.size());
    // The bad CRC is the inverted true one. The header CRC is computed afterwards over this value,
    // so the header itself still checks out.
    PutLe32(header.data() + 12, nPacket == m_options.nBadCrcAt ? ~nPayloadCrc : nPayloadCrc);
    PutLe32(header.data() + 20, nCommand);
    PutLe32(header.data() + 16, HeaderCrc(header.data()));

    std::vector<uint8_t> bytes;
    // The filler begins with the magic's four bytes as they lie on the line, so a receiver that
    // searches for the magic alone can meet a false one.
    for (int i = 0; i < m_options.nGarbageBytes; ++i)
        bytes.push_back(static_cast<uint8_t>("\x72\x61\x74\x73\x00\x55"[i % 6]));
    bytes.insert(bytes.end(), header.begin(), header.end());

    int nDelayMs = 0;
    if (bReply && m_nReplies == m_options.nLateReplyAt)
        nDelayMs = m_options.nLateReplyMs;
    // The increment sits behind the command test, so m_nAcks counts acknowledgements only.
    if (nCommand == kAck && ++m_nAcks == m_options.nLateAckAt)
        nDelayMs = m_options.nLateAckMs;
    if (bReply && m_options.nSplitPayloadMs != kNever) {
        WriteLater(nDelayMs, bytes);
        WriteLater(nDelayMs + m_options.nSplitPayloadMs, payload);
        return;
    }
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    WriteLater(nDelayMs, bytes);
}

void FirmwareDevice::WriteLater(int nMs, std::vector<uint8_t> bytes)
{
    // Keeps the sending order: if an acknowledgement waits 300 ms and its reply has no delay, the
    // reply is appended to the waiting bytes and both leave in one write.
    if (nMs <= 0 && m_pLate) {
        m_pLate->insert(m_pLate->end(), bytes.begin(), bytes.end());
        return;
    }
    if (nMs <= 0) {
        Port().Write(bytes);
        return;
    }
    // Shared between the task and m_pLate, so bytes appended during the wait are written too.
    auto pBytes = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    m_pLate = pBytes;
    Later(nMs, [this, pBytes] {
        // A newer late packet may have taken this place, and it must stay open for appending.
        if (m_pLate == pBytes)
            m_pLate.reset();
        Port().Write(*pBytes);
        Report("sent late");
    });
}

} // namespace vx340se
