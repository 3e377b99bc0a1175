#include "FreeFileName.h"

#include "FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif


namespace FreeFileName {

bool IsHeld(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() || info.isSymLink();
}

namespace {

// What a file system answers to a rename flag or a second link it does not offer (shared folders of virtual
// machines, some FUSE file systems).
bool IsFlagUnsupported(int nError) { return nError == EINVAL || nError == ENOSYS || nError == EOPNOTSUPP; }
bool IsLinkUnsupported(int nError) { return nError == EPERM || nError == ENOSYS || nError == EOPNOTSUPP; }

#ifdef Q_OS_UNIX
bool IsSameFile(const struct stat& first, const struct stat& second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Without either: an empty file made new at the name holds it (nothing that holds the name is opened or
// replaced), and a plain rename puts the file over it once the name is seen still to hold that file. Another user
// cannot take it away in a folder where only owners remove files (a sticky one); anyone who may remove files of the
// folder can, and what they put there between that look and the rename is replaced (never written through).
Move MoveOverPlaceholder(const QString& sFrom, const QString& sTo, const QByteArray& from, const QByteArray& to)
{
    const int nHolder = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (nHolder < 0)
        return errno == EEXIST ? Move::NameHeld : Move::Failed;
    struct stat held {};
    const bool bHeld = ::fstat(nHolder, &held) == 0;
    FileWriter::RunStepHook(FileWriter::Step::Placeholder, sTo, sFrom);
    struct stat named {};
    const auto isStillHeld = [&] { return bHeld && ::lstat(to.constData(), &named) == 0 && IsSameFile(named, held); };
    Move eMove = Move::Moved;
    if (!isStillHeld()) {
        eMove = Move::NameHeld;
    } else if (::rename(from.constData(), to.constData()) != 0) {
        const int nError = errno;
        // The placeholder goes again; whatever took its place meanwhile stays.
        if (isStillHeld())
            ::unlink(to.constData());
        errno = nError;
        eMove = Move::Failed;
    }
    const int nError = errno;
    ::close(nHolder);
    errno = nError;
    return eMove;
}
#endif

} // namespace

// The rename that refuses a name in use; where the file system does not offer it, a second link under the new
// name (refused as well when the name is in use) and the old one taken away; where it offers neither, the rename
// over a placeholder that holds the new name.
Move MoveWithoutReplacing(const QString& sFrom, const QString& sTo)
{
#ifdef Q_OS_UNIX
    const QByteArray from = QFile::encodeName(sFrom);
    const QByteArray to = QFile::encodeName(sTo);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Move::Moved;
    if (errno == EEXIST)
        return Move::NameHeld;
    if (!IsFlagUnsupported(errno))
        return Move::Failed;
#endif
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno == EEXIST)
            return Move::NameHeld;
        if (!IsLinkUnsupported(errno))
            return Move::Failed;
        return MoveOverPlaceholder(sFrom, sTo, from, to);
    }
    if (::unlink(from.constData()) != 0) {
        // Two names for one file would leave the written file behind: the new one goes again.
        ::unlink(to.constData());
        return Move::Failed;
    }
    return Move::Moved;
#else
    if (IsHeld(sTo))
        return Move::NameHeld;
    return QFile::rename(sFrom, sTo) ? Move::Moved : Move::Failed;
#endif
}

bool IsRenameFlagUnsupported(int nError) { return IsFlagUnsupported(nError); }

QString PathFor(const QString& sFolder, const QString& sStem, const QString& sEnding, int nSuffix)
{
    const QString sName = nSuffix <= 0 ? sStem + sEnding : QStringLiteral("%1_%2%3").arg(sStem).arg(nSuffix).arg(sEnding);
    return QDir(sFolder).filePath(sName);
}

QString FirstFree(const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    for (int nSuffix = 0; nSuffix <= kMaxSuffix; ++nSuffix) {
        const QString sPath = PathFor(sFolder, sStem, sEnding, nSuffix);
        if (!IsHeld(sPath))
            return sPath;
    }
    return QString();
}

std::function<QString(int nSuffix)> Row(const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    return [sFolder, sStem, sEnding](int nSuffix) {
        return nSuffix > kMaxSuffix ? QString() : PathFor(sFolder, sStem, sEnding, nSuffix);
    };
}

} // namespace FreeFileName
