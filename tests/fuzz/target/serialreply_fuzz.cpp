// libFuzzer target for what the VX340SE's ports answer: any bytes after the identity probe, delivered in pieces
// of a size the input chooses, and any payload of the firmware device's two replies. The camera is known
// whatever the pieces, wherever its identity stands among other bytes, and an answer known stays known with
// more chatter around it; a reply's fields come from its first bytes alone, and a reply too short has none.
#include "SerialIdentity.h"
#include "UsbPacketCodec.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const QByteArray kIdentityText = QByteArrayLiteral("VX340 New");
const QByteArray kIdentityFrame = QByteArrayLiteral("\x55\xAA\x16\x08VX34");

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

// The reply as the channel collects it from pieces of nPiece bytes.
QByteArray Collect(const QByteArray& bytes, int nPiece)
{
    QByteArray hexReply;
    for (int nAt = 0; nAt < bytes.size(); nAt += nPiece)
        hexReply += SerialIdentity::HexOf(bytes.mid(nAt, nPiece));
    return hexReply;
}

void CheckIdentity(const QByteArray& bytes, int nPiece)
{
    const bool bKnown = SerialIdentity::IsIdentityReply(Collect(bytes, qMax(bytes.size(), 1)));
    Require(SerialIdentity::IsIdentityReply(Collect(bytes, nPiece)) == bKnown);
    if (bytes.contains(kIdentityText) || bytes.contains(kIdentityFrame))
        Require(bKnown);
    if (bKnown) {
        const int nHalf = bytes.size() / 2;
        Require(SerialIdentity::IsIdentityReply(Collect(bytes.left(nHalf) + bytes + bytes.mid(nHalf), nPiece)));
    }
}

// The reply's payload in a buffer of exactly its length, so a read past it is caught.
void CheckReplies(const uint8_t* pData, size_t nLength)
{
    const std::unique_ptr<uint8_t[]> payload(new uint8_t[nLength > 0 ? nLength : 1]);
    if (nLength > 0)
        std::memcpy(payload.get(), pData, nLength);
    const auto state = UsbPacketCodec::ParseStateReply(payload.get(), nLength);
    const auto progress = UsbPacketCodec::ParseEraseReply(payload.get(), nLength);
    Require(state.has_value() == (nLength >= 20));
    Require(progress.has_value() == (nLength >= 4));
    if (state) {
        Require(state->nChunkSize == *progress);
        // Bytes after the fields change nothing.
        const auto shortest = UsbPacketCodec::ParseStateReply(payload.get(), 20);
        Require(shortest && shortest->nChunkSize == state->nChunkSize && shortest->bReady == state->bReady
                && shortest->nEraseTotal == state->nEraseTotal);
        bool bAnyReadyByte = false;
        for (size_t i = 8; i < 16; ++i)
            bAnyReadyByte = bAnyReadyByte || payload[i] != 0;
        Require(state->bReady == bAnyReadyByte);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1 || nSize > 64 * 1024)
        return 0;
    const int nPiece = 1 + pData[0] % 32;
    const QByteArray bytes(reinterpret_cast<const char*>(pData + 1), static_cast<int>(nSize - 1));
    CheckIdentity(bytes, nPiece);
    CheckReplies(pData + 1, nSize - 1);
    return 0;
}
