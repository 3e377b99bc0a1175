#include "InstanceNames.h"

#include "AppSettings.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The application folder as every path to it leads: links resolved, or cleaned where it cannot be resolved.
QString RealPath(const QString& sDir)
{
    const QString sCanonical = QFileInfo(sDir).canonicalFilePath();
    return sCanonical.isEmpty() ? QDir::cleanPath(QDir(sDir).absolutePath()) : sCanonical;
}

} // namespace

InstanceNames InstanceNames::For(const QString& sAppDir, uint nUserId)
{
    const QDir folder(QDir(RealPath(sAppDir)).filePath(QString(".instance-%1").arg(nUserId)));
    return {folder.path(), folder.filePath(QLatin1String(kServerName)), folder.filePath(QLatin1String(kLockName))};
}

InstanceNames InstanceNames::Current()
{
    return For(AppSettings::ApplicationDirectory(), uint(::geteuid()));
}
