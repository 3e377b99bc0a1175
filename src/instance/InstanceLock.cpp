#include "InstanceLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The whole file, for writing.
struct flock WholeFile()
{
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return range;
}

QString SystemError(int nError) { return QString::fromLocal8Bit(std::strerror(nError)); }

} // namespace

InstanceLock::~InstanceLock()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

InstanceLock::State InstanceLock::TryLock(const QString& sPath)
{
    // Not inherited by the programs this one starts; never through a link that someone else put in a shared
    // folder. The lock is the process's, so nothing else in it may open the file.
    const int nFd = ::open(QFile::encodeName(sPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (nFd < 0) {
        m_sError = SystemError(errno);
        return State::Unavailable;
    }
    struct stat status {};
    if (::fstat(nFd, &status) != 0 || status.st_uid != ::geteuid()) {
        m_sError = QStringLiteral("the file belongs to another user");
        ::close(nFd);
        return State::Unavailable;
    }
    struct flock range = WholeFile();
    if (::fcntl(nFd, F_SETLK, &range) == 0) {
        m_nFd = nFd;
        return State::Taken;
    }
    const int nError = errno;
    if (nError != EACCES && nError != EAGAIN) {
        m_sError = SystemError(nError);
        ::close(nFd);
        return State::Unavailable;
    }
    struct flock holder = WholeFile();
    if (::fcntl(nFd, F_GETLK, &holder) == 0 && holder.l_type != F_UNLCK && holder.l_pid > 0)
        m_nHolder = holder.l_pid;
    ::close(nFd);
    return State::HeldElsewhere;
}
