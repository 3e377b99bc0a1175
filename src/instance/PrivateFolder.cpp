#include "PrivateFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace PrivateFolder {

namespace {

constexpr mode_t kOwnerOnly = 0700;

QString SystemError(int nError) { return QString::fromLocal8Bit(std::strerror(nError)); }

} // namespace

QString Open(const QString& sPath, uint nUserId, int* pFd)
{
    *pFd = -1;
    const QByteArray path = QFile::encodeName(sPath);
    if (::mkdir(path.constData(), kOwnerOnly) != 0 && errno != EEXIST)
        return SystemError(errno);
    // The folder as it is now, not what a link there names; from here on it is looked at through this descriptor.
    const int nFd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nFd < 0) {
        const int nError = errno;
        return nError == ELOOP || nError == ENOTDIR ? QStringLiteral("it is a link or no folder")
                                                    : SystemError(nError);
    }
    QString sError;
    struct stat status {};
    if (::fstat(nFd, &status) != 0)
        sError = SystemError(errno);
    else if (!S_ISDIR(status.st_mode))
        sError = QStringLiteral("it is a link or no folder");
    else if (status.st_uid != nUserId)
        sError = QStringLiteral("it belongs to another user");
    // Made with the umask taken off, or opened to others since: the user's own, so closed again.
    else if ((status.st_mode & 07777) != kOwnerOnly && ::fchmod(nFd, kOwnerOnly) != 0)
        sError = SystemError(errno);
    if (sError.isEmpty())
        *pFd = nFd;
    else
        ::close(nFd);
    return sError;
}

QString Prepare(const QString& sPath, uint nUserId)
{
    int nFd = -1;
    const QString sError = Open(sPath, nUserId, &nFd);
    if (nFd >= 0)
        ::close(nFd);
    return sError;
}

QString EntryPath(int nFd, const QString& sName) { return QString("/proc/self/fd/%1/%2").arg(nFd).arg(sName); }

} // namespace PrivateFolder
