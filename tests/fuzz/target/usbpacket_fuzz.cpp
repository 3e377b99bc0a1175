// libFuzzer target for the firmware link's packet receiver: any bytes from the device, handed over in pieces of
// a size the input chooses. Every packet taken re-encodes byte for byte to what it was taken from, and stands
// in the input as it arrived; the packets and refusals are the same whatever the pieces; and a packet after
// bytes in which no header begins is the one packet taken.
#include "UsbPacketCodec.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

using namespace UsbPacketCodec;

namespace {

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

// Feeds the stream in pieces of nPiece bytes (0: at once), taking every packet after each piece: one line per
// packet ("command/sequence/length/crc") or refusal.
QStringList TakeAll(const QByteArray& stream, int nPiece)
{
    QStringList taken;
    Receiver receiver;
    QByteArray window(kHeaderBytes + kMaxPayload, '\0');
    auto* pWindow = reinterpret_cast<unsigned char*>(window.data());
    const int nStep = nPiece > 0 ? nPiece : qMax(stream.size(), 1);
    for (int nAt = 0; nAt < stream.size(); nAt += nStep) {
        receiver.Append(stream.mid(nAt, nStep));
        for (;;) {
            UsbPktPacket packet;
            const int nResult = receiver.Take(&packet, pWindow);
            if (nResult == kNoData)
                break;
            if (nResult != 0) {
                Require(nResult == kBadPacket);
                taken << QString::number(nResult);
                continue;
            }
            Require(packet.pPayload == pWindow + kHeaderBytes);
            Require(packet.nLength <= kMaxPayload && packet.nCommand != 0 && packet.nSequence != -1);
            const QByteArray payload(reinterpret_cast<const char*>(packet.pPayload), static_cast<int>(packet.nLength));
            const QByteArray encoded = Encode(packet.nSequence, packet.nCommand, payload);
            Require(encoded == QByteArray(window.constData(), kHeaderBytes + static_cast<int>(packet.nLength)));
            Require(stream.contains(encoded));
            taken << QString("%1/%2/%3/%4").arg(packet.nCommand).arg(packet.nSequence).arg(packet.nLength).arg(Crc32(payload));
        }
    }
    Require(receiver.Buffered() <= stream.size());
    return taken;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1 || nSize > 64 * 1024)
        return 0;
    const int nPiece = pData[0] % 64;
    const QByteArray stream(reinterpret_cast<const char*>(pData + 1), static_cast<int>(nSize - 1));
    const QStringList whole = TakeAll(stream, 0);
    Require(TakeAll(stream, nPiece) == whole);

    const QByteArray packet = Encode(7, kStateReply, stream.left(32));
    const QByteArray afterGarbage = stream + packet;
    bool bHeaderInGarbage = false;
    for (int i = 0; i < stream.size() && i + kHeaderBytes <= afterGarbage.size() && !bHeaderInGarbage; ++i)
        bHeaderInGarbage = IsHeader(reinterpret_cast<const uint8_t*>(afterGarbage.constData()) + i);
    if (!bHeaderInGarbage) {
        const QStringList expected{
            QString("%1/7/%2/%3").arg(int(kStateReply)).arg(packet.size() - kHeaderBytes).arg(Crc32(stream.left(32)))};
        Require(TakeAll(afterGarbage, nPiece) == expected);
    }
    return 0;
}
