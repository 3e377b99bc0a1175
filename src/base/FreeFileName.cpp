#include "FreeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif


namespace FreeFileName {

bool IsHeld(const QString& sPath)
{
    const QFileInfo info(sPath);
    return info.exists() || info.isSymLink();
}

// The rename that refuses a name in use, or, where the file system does not offer it, a second link under the new
// name (refused as well when the name is in use) and the old one taken away.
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
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return Move::Failed;
#endif
    if (::link(from.constData(), to.constData()) != 0)
        return errno == EEXIST ? Move::NameHeld : Move::Failed;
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
