#include "InstanceNames.h"

#include "AppSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

// The name the program has always listened on; a form of it per user and application folder.
const QLatin1String kBaseName("Mirelo2.0");

// Hex digits of the folder's hash in the names: short enough for a socket's path, long enough to tell folders apart.
constexpr int kHashDigits = 16;

// The application folder as every path to it leads: links resolved, or cleaned where it cannot be resolved.
QString RealPath(const QString& sDir)
{
    const QString sCanonical = QFileInfo(sDir).canonicalFilePath();
    return sCanonical.isEmpty() ? QDir::cleanPath(QDir(sDir).absolutePath()) : sCanonical;
}

} // namespace

InstanceNames InstanceNames::For(const QString& sAppDir, uint nUserId, const QString& sRoot)
{
    const QString sFolder = QDir(sRoot).filePath(QString("%1-%2").arg(kBaseName).arg(nUserId));
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(RealPath(sAppDir)), QCryptographicHash::Sha256).toHex();
    const QString sBase = QDir(sFolder).filePath(kBaseName + QLatin1Char('-') + hash.left(kHashDigits));
    return {sFolder, sBase, sBase + QLatin1String(".lock")};
}

InstanceNames InstanceNames::Current()
{
    return For(AppSettings::ApplicationDirectory(), uint(::geteuid()));
}
