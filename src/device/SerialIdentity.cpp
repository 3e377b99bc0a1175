/*
 * Turns received bytes into upper-case hexadecimal text and finds either identity pattern in it.
 */
#include "SerialIdentity.h"

namespace SerialIdentity {

QByteArray HexOf(const QByteArray& bytes) { return bytes.toHex().toUpper(); }

bool IsIdentityReply(const QByteArray& hexReply)
{
    return hexReply.contains(kIdentityText) || hexReply.contains(kIdentityFrame);
}

} // namespace SerialIdentity
