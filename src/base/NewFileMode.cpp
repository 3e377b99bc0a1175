#include "NewFileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace NewFileMode {

namespace {
// A name taken meanwhile is passed over; a folder where this many are taken is taken as refusing new files.
constexpr int kProbeTries = 16;
} // namespace

std::optional<QFileDevice::Permissions> PlainIn(const QString& sFolder)
{
    for (int nTry = 0; nTry < kProbeTries; ++nTry) {
        // Hidden, and of no kind the program lists.
        QFile probe(QDir(sFolder).filePath(
            QStringLiteral(".mode-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        // NewOnly: never a file that is there already; made with 0666, which the system narrows as for any file.
        if (probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileDevice::Permissions permissions = probe.permissions();
            probe.close();
            probe.remove();
            return permissions;
        }
        if (!probe.exists())
            return std::nullopt;
    }
    return std::nullopt;
}

bool Give(const QString& sWritten, const QString& sReplaced)
{
    const QFileInfo replaced(sReplaced);
    if (!sReplaced.isEmpty() && replaced.exists())
        return QFile::setPermissions(sWritten, replaced.permissions());
    const std::optional<QFileDevice::Permissions> permissions = PlainIn(QFileInfo(sWritten).absolutePath());
    return permissions && QFile::setPermissions(sWritten, *permissions);
}

} // namespace NewFileMode
