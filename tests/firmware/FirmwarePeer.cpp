/*
 * Plays the device side of a packet protocol: bytes are cut into packets, checked by CRC and
 * passed to Take, which acknowledges commands, replies through Send and gathers partitions. A
 * partition builds up over several commands: 512 names it, 513 gives its size and 514 brings its
 * data. Both directions share one 24-byte little-endian header layout, and what breaks the
 * protocol is noted in errors.
 */
#include "FirmwarePeer.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int kHeader = 24;
constexpr quint32 kMagic = 0x73746172;
constexpr quint32 kChunk = 4096;
constexpr quint32 kEraseTotal = 48;
constexpr quint32 kEraseStep = 16;

quint32 Crc(const QByteArray& bytes)
{
    return static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

quint32 Field(const QByteArray& bytes, int nOffset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + nOffset);
}

QByteArray Le32(quint32 n)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(n, bytes.data());
    return bytes;
}

} // namespace

// Header fields by offset: sequence 0, magic 4, payload length 8, payload CRC 12, header CRC 16,
// command 20.
void FirmwarePeer::OnBytes(const QByteArray& bytes)
{
    m_pending += bytes;
    while (m_pending.size() >= kHeader) {
        QByteArray header = m_pending.left(kHeader);
        const quint32 nHeaderCrc = Field(header, 16);
        // The header CRC is computed with its own field zeroed, as Send does, so the received
        // value must be read out first.
        header.replace(16, 4, Le32(0));
        if (Field(header, 4) != kMagic || Crc(header) != nHeaderCrc) {
            errors << "a byte outside a packet";
            // Dropping a single byte lets the search find a header at the very next position; each
            // dropped byte adds an entry to errors.
            m_pending.remove(0, 1);
            continue;
        }
        const quint32 nLength = Field(header, 8);
        // Tested before the length is cast to int and before waiting for the payload, so an
        // oversized length can't stall the buffer.
        if (nLength > kChunk) {
            errors << QString("a payload of %1 bytes").arg(nLength);
            m_pending.remove(0, kHeader);
            continue;
        }
        if (m_pending.size() < kHeader + static_cast<int>(nLength))
            return;
        const QByteArray payload = m_pending.mid(kHeader, static_cast<int>(nLength));
        m_pending.remove(0, kHeader + static_cast<int>(nLength));
        if (Crc(payload) != Field(header, 12)) {
            errors << "a payload that does not match its CRC";
            continue;
        }
        Take(static_cast<qint32>(Field(header, 0)), Field(header, 20), payload);
    }
}

void FirmwarePeer::Take(qint32 nSequence, quint32 nCommand, const QByteArray& payload)
{
    ++nPackets;
    if (nCommand == 1) { // the host's acknowledgement of a reply
        // Only the latest 1024 or 1025 reply is tracked here; an OKAY never sets the expected
        // number.
        if (nSequence != m_nReplySequence)
            errors << QString("acknowledgement %1 of reply %2").arg(nSequence).arg(m_nReplySequence);
        return;
    }
    // The last piece of a partition is acknowledged once whoever follows the partitions was told of it.
    if (nCommand != 514)
        Send(1, "OKAY");
    switch (nCommand) {
    case 256:
        m_sName.clear();
        m_data.clear();
        m_nStatePolls = 0;
        break;
    case 512:
        m_sName = QString::fromUtf8(payload.left(payload.indexOf('\0')));
        break;
    case 257: {
        QByteArray state(24, '\0');
        state.replace(0, 4, Le32(kChunk));
        // The first poll after command 256 reports 0 and later ones 1, so the host has to ask at
        // least twice.
        state[8] = ++m_nStatePolls > 1 ? 1 : 0;
        state.replace(16, 4, Le32(kEraseTotal));
        // Noted before Send advances the counter. If the OKAY above took number 3, this reply goes
        // out as 4 and its acknowledgement must carry 4.
        m_nReplySequence = m_nNextSequence;
        Send(1024, state);
        break;
    }
    case 262:
        m_nErased = 0;
        break;
    case 258:
        // Successive polls report 16, 32, 48 and then stay at 48 until command 262 starts over.
        m_nErased = qMin(m_nErased + kEraseStep, kEraseTotal);
        m_nReplySequence = m_nNextSequence;
        Send(1025, Le32(m_nErased));
        break;
    case 513:
        // Padding with zeros lets Field read four bytes even from a shorter payload.
        m_nSize = Field(payload.leftJustified(4, '\0'), 0);
        m_data.clear();
        break;
    case 514:
        m_data += payload;
        // A size of 5000 sent as 4096 and 904 bytes is complete at the second piece. The partition
        // is stored before the signal, so a directly connected slot already finds it.
        if (static_cast<quint32>(m_data.size()) >= m_nSize) {
            partitions.insert(m_sName, m_data);
            emit signal_partitionReceived(m_sName);
        }
        Send(1, "OKAY");
        break;
    case 259:
        bReset = true;
        break;
    default:
        errors << QString("command %1").arg(nCommand);
        break;
    }
}

void FirmwarePeer::Send(quint32 nCommand, const QByteArray& payload)
{
    QByteArray header = Le32(static_cast<quint32>(m_nNextSequence)) + Le32(kMagic)
                        + Le32(static_cast<quint32>(payload.size())) + Le32(Crc(payload)) + Le32(0)
                        + Le32(nCommand);
    // The CRC covers the header while this field is still zero, then takes its place.
    header.replace(16, 4, Le32(Crc(header)));
    // Sequence numbers run from 0 to 15 and wrap, and OKAY packets use them up too.
    m_nNextSequence = (m_nNextSequence + 1) % 16;
    Write(header + payload);
}
