#include "FreeFileName.h"

#include <QDir>
#include <QFile>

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

} // namespace FreeFileName
