// Whether a local socket is one user's: the name in the file system is a socket of that user (not a link to
// somewhere else, nor another user's), and the process that answers on it runs as that user, as the system says
// (its peer credentials), whoever made the name. Widget-free.
#pragma once

#include <QString>

namespace UserSocket {

[[nodiscard]] bool IsUsersName(const QString& sPath, uint nUserId);
// nDescriptor: a connected local socket.
[[nodiscard]] bool IsUsersPeer(qintptr nDescriptor, uint nUserId);

} // namespace UserSocket
