#include "FreeFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

#include "NewFileMode.h"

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

bool CreateNew(QFile& file, const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    for (int nSuffix = 0; nSuffix <= kMaxSuffix; ++nSuffix) {
        file.setFileName(PathFor(sFolder, sStem, sEnding, nSuffix));
        if (IsHeld(file.fileName()))
            continue;
        // NewOnly: a file or link made by someone else since the test above is never opened, let alone emptied.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!IsHeld(file.fileName()))
            return false;
    }
    return false;
}

QString MoveToNew(const QString& sWritten, const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    for (int nSuffix = 0; nSuffix <= kMaxSuffix; ++nSuffix) {
        const QString sPath = PathFor(sFolder, sStem, sEnding, nSuffix);
        if (IsHeld(sPath))
            continue;
        switch (MoveWithoutReplacing(sWritten, sPath)) {
        case Move::Moved:
            return sPath;
        case Move::NameHeld:
            continue;
        case Move::Failed:
            return QString();
        }
    }
    return QString();
}

WriteResult WriteNew(const QString& sFolder, const QString& sStem, const QString& sEnding, const QByteArray& bytes,
                     QString* psPath)
{
    // A kill or a full disk in mid-write leaves no half file under a name of the row.
    QTemporaryFile file(QDir(sFolder).filePath(QStringLiteral(".%1-XXXXXX.part").arg(sStem)));
    if (!file.open())
        return WriteResult::OpenFailed;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return WriteResult::WriteFailed;
    file.close();
    if (!NewFileMode::Give(file.fileName()))
        return WriteResult::WriteFailed;
    const QString sPath = MoveToNew(file.fileName(), sFolder, sStem, sEnding);
    if (sPath.isEmpty())
        return WriteResult::WriteFailed;
    file.setAutoRemove(false);
    if (psPath)
        *psPath = sPath;
    return WriteResult::Written;
}

} // namespace FreeFileName
