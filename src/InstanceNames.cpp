#include "InstanceNames.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The name the program has always listened on; a form of it per user.
const QLatin1String kBaseName("Mirelo2.0");

// A runtime folder as the system makes it: an absolute path to a folder of the user's own that no one else may
// write to.
bool IsPrivateFolder(const QString& sDir, uint nUserId)
{
    const QFileInfo info(sDir);
    constexpr QFile::Permissions kOthersWrite = QFile::WriteGroup | QFile::WriteOther;
    return !sDir.isEmpty() && info.isAbsolute() && info.isDir() && !info.isSymLink() && info.ownerId() == nUserId
           && !(info.permissions() & kOthersWrite);
}

} // namespace

InstanceNames InstanceNames::For(const QString& sRuntimeDir, const QString& sTempDir, uint nUserId)
{
    if (IsPrivateFolder(sRuntimeDir, nUserId)) {
        const QString sBase = QDir(sRuntimeDir).filePath(kBaseName);
        return {sBase, sBase + QLatin1String(".lock"), false};
    }
    const QString sBase = QDir(sTempDir).filePath(QString("%1-%2").arg(kBaseName).arg(nUserId));
    return {sBase, sBase + QLatin1String(".lock"), true};
}

InstanceNames InstanceNames::Current()
{
    return For(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), uint(::geteuid()));
}
