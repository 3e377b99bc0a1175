/*
 * Checks a local socket's owner twice over: by its name in the file system, and by the connected
 * peer's credentials.
 */
#include "UserSocket.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>

namespace UserSocket {

bool IsUsersName(const QString& sPath, uint nUserId)
{
    struct stat status {};
    // lstat does not follow a link, so a link fails S_ISSOCK.
    return ::lstat(QFile::encodeName(sPath).constData(), &status) == 0 && S_ISSOCK(status.st_mode)
           && status.st_uid == nUserId;
}

bool IsUsersPeer(qintptr nDescriptor, uint nUserId)
{
    struct ucred peer {};
    socklen_t nSize = sizeof(peer);
    return nDescriptor >= 0 && ::getsockopt(int(nDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &nSize) == 0
           && nSize == sizeof(peer) && peer.uid == nUserId;
}

} // namespace UserSocket
