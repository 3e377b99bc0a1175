// libFuzzer target for the firmware package reader: any bytes as the zip the user chose. Nothing is written
// anywhere but in the package's own folder beside the zip, which holds only partition images at its top level
// and goes with the package; a refused package leaves nothing behind.
#include "FirmwarePackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kMaxImageBytes = 1 << 20;

QDir g_root; // the user's folder around the package's folder
QString g_sZip;

void Require(bool bCondition)
{
    if (!bCondition)
        std::abort();
}

// Every entry under the root (links not followed) with its size.
QMap<QString, qint64> Listing()
{
    QMap<QString, qint64> entries;
    QDirIterator it(g_root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.insert(it.filePath(), it.fileInfo().isDir() ? -1 : it.fileInfo().size());
    }
    return entries;
}

QSet<QString> PartitionFiles()
{
    QSet<QString> files;
    for (const FirmwarePackage::Partition& partition : FirmwarePackage::kPartitions)
        files.insert(QString::fromLatin1(partition.pszFile));
    return files;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString sRoot = QDir::temp().filePath(
        QStringLiteral("corvale-firmwarepackage-fuzz-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(sRoot + "/user/pkg");
    g_root = QDir(sRoot);
    // The user's own things beside the package, and a folder of the package's name.
    QFile note(g_root.filePath("user/pkg/ota"));
    Require(note.open(QIODevice::WriteOnly) && note.write("the user's own") > 0);
    g_sZip = g_root.filePath("user/pkg.zip");
    std::atexit([] { QDir(g_root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 1024 * 1024)
        return 0;
    {
        QFile zip(g_sZip);
        Require(zip.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && zip.write(reinterpret_cast<const char*>(pData), static_cast<qint64>(nSize)) == qint64(nSize));
    }
    const QMap<QString, qint64> before = Listing();
    FirmwarePackage package;
    const bool bUnpacked = package.Unpack(g_sZip, kMaxImageBytes);
    const QString sFolder = package.Folder();
    Require(bUnpacked == !sFolder.isEmpty());
    QMap<QString, qint64> after = Listing();
    if (bUnpacked) {
        // The package's folder is new, beside the zip, and holds partition images only.
        Require(QFileInfo(sFolder).absolutePath() == QFileInfo(g_sZip).absolutePath());
        Require(!before.contains(sFolder) && after.value(sFolder) == -1);
        const QSet<QString> partitions = PartitionFiles();
        for (auto it = after.begin(); it != after.end();) {
            if (it.key() == sFolder || !it.key().startsWith(sFolder + "/")) {
                ++it;
                continue;
            }
            const QFileInfo info(it.key());
            Require(info.absolutePath() == sFolder && info.isFile() && !info.isSymLink());
            Require(partitions.contains(info.fileName()) && it.value() <= kMaxImageBytes);
            it = after.erase(it);
        }
        after.remove(sFolder);
    }
    // Everything else is as it was.
    Require(after == before);
    package.Remove();
    Require(Listing() == before);
    return 0;
}
