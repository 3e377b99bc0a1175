// The VX340SE's answer to the identity probe, apart from any port: what the port delivers is collected piece by
// piece as upper-case hexadecimal text, and the camera is known by its identity text or the start of its reply
// frame anywhere in it.
#pragma once

#include <QByteArray>

namespace SerialIdentity {

// The camera's identity as text ("VX340 New") and the start of its reply frame (code 0x16, 8 bytes "VX34...").
constexpr const char* kIdentityText = "5658333430204E6577";
constexpr const char* kIdentityFrame = "55AA160856583334";

// One piece of what the port delivered, as the text it adds to the collected reply.
[[nodiscard]] QByteArray HexOf(const QByteArray& bytes);
// Whether the collected text is the camera's answer.
[[nodiscard]] bool IsIdentityReply(const QByteArray& hexReply);

} // namespace SerialIdentity
