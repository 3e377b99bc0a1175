#include "InstanceLock.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InstanceLock::InstanceLock(const QString& sPath) : m_sPath(sPath) {}

InstanceLock::~InstanceLock()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

InstanceLock::State InstanceLock::TryLock()
{
    // Not inherited by the programs this one starts, which would otherwise keep the lock after it ended; never
    // through a link that someone else put in the shared folder.
    m_nFd = ::open(QFile::encodeName(m_sPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_nFd < 0) {
        m_sError = QString::fromLocal8Bit(std::strerror(errno));
        return State::Unavailable;
    }
    if (::flock(m_nFd, LOCK_EX | LOCK_NB) != 0) {
        const int nError = errno;
        ::close(m_nFd);
        m_nFd = -1;
        if (nError == EWOULDBLOCK)
            return State::HeldElsewhere;
        m_sError = QString::fromLocal8Bit(std::strerror(nError));
        return State::Unavailable;
    }
    // The id is only for the message of another start; the lock holds without it.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    const bool bWritten = ::ftruncate(m_nFd, 0) == 0 && ::write(m_nFd, pid.constData(), size_t(pid.size())) == pid.size();
    Q_UNUSED(bWritten);
    return State::Taken;
}

qint64 InstanceLock::HolderProcessId() const
{
    QFile file(m_sPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine(32).trimmed().toLongLong();
}
