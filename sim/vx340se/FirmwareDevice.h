// The camera in its firmware-update mode, on its own pseudo-terminal: it takes the program's packets
// (24-byte header: sequence number, magic "rats", payload length, payload CRC-32, header CRC-32, command),
// checks both CRCs and that each packet the program starts carries the next sequence number modulo 16,
// acknowledges each with "OKAY" (numbered as the packet, or by a counter of its own), answers the state and erase queries, reassembles the partitions and reports
// each one whole with its size and CRC-32. The faults of its options bend what it sends.
#pragma once

#include "PtyDevice.h"
#include "SimOptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx340se {

class FirmwareDevice : public PtyDevice
{
public:
    FirmwareDevice(SimLoop& loop, const FirmwareOptions& options, std::function<void()> fnReset);

protected:
    void OnBytes(const std::vector<uint8_t>& bytes) override;

private:
    static constexpr int kFirstOwnSequence = 10;

    struct Packet {
        int32_t nSequence = 0;
        uint32_t nCommand = 0;
        std::vector<uint8_t> payload;
    };

    void TakePackets();
    void OnPacket(const Packet& packet);
    void Answer(const Packet& request);
    void Send(uint32_t nCommand, int32_t nSequence, const std::vector<uint8_t>& payload, bool bReply);
    void WriteLater(int nMs, std::vector<uint8_t> bytes);
    void PartitionData(const std::vector<uint8_t>& data);

    const FirmwareOptions& m_options;
    std::function<void()> m_fnReset;
    std::vector<uint8_t> m_buffer;

    int m_nSent = 0;          // packets sent, counted from 1
    int m_nReplies = 0;       // replies sent
    int m_nAcks = 0;          // acknowledgements sent
    // The bytes of the last packet sent late, while they wait: what the device sends meanwhile follows them.
    std::shared_ptr<std::vector<uint8_t>> m_pLate;
    int m_nExpectedSequence = -1;
    int m_nReplySequence = -1; // the sequence number the program's acknowledgement must repeat
    int m_nOwnSequence = kFirstOwnSequence; // the next number of a device that numbers its packets itself

    // The partition being received.
    std::string m_sPartition;
    uint32_t m_nPartitionSize = 0;
    bool m_bHaveSize = false;
    std::vector<uint8_t> m_data;
    int m_nStatePolls = 0;
    bool m_bErasing = false;
    uint32_t m_nEraseProgress = 0;
};

} // namespace vx340se
