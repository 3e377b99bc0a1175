#include "FreeFileName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "NewFileMode.h"

namespace FreeFileName {

QString PathFor(const QString& sFolder, const QString& sStem, const QString& sEnding, int nSuffix)
{
    const QString sName = nSuffix <= 0 ? sStem + sEnding : QStringLiteral("%1_%2%3").arg(sStem).arg(nSuffix).arg(sEnding);
    return QDir(sFolder).filePath(sName);
}

bool CreateNew(QFile& file, const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    for (int nSuffix = 0; nSuffix <= kMaxSuffix; ++nSuffix) {
        file.setFileName(PathFor(sFolder, sStem, sEnding, nSuffix));
        if (file.exists())
            continue;
        // NewOnly: a file made by someone else since the test above is never opened, let alone emptied.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

QString MoveToNew(const QString& sWritten, const QString& sFolder, const QString& sStem, const QString& sEnding)
{
    for (int nSuffix = 0; nSuffix <= kMaxSuffix; ++nSuffix) {
        const QString sPath = PathFor(sFolder, sStem, sEnding, nSuffix);
        if (QFile::exists(sPath))
            continue;
        // QFile::rename never replaces a file: where the system can, the check and the move are one step.
        if (QFile::rename(sWritten, sPath))
            return sPath;
        if (!QFile::exists(sPath))
            return QString();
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
