#include "FirmwarePackage.h"

#include "PlainFileReader.h"
#include "SavedFile.h"
#include "ZipDirectoryCheck.h"

#include <quazip5/quazip.h>
#include <quazip5/quazipfile.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr qint64 kCopyBlock = 64 * 1024;
// The file type bits of a zip entry made on Unix, in the high half of its external attributes.
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixLink = 0120000;

bool IsLink(const QuaZipFileInfo64& info)
{
    return ((info.externalAttr >> 16) & kUnixTypeMask) == kUnixLink;
}

bool IsPartitionFile(const QString& sName)
{
    for (const FirmwarePackage::Partition& partition : FirmwarePackage::kPartitions)
        if (sName == QLatin1String(partition.pszFile))
            return true;
    return false;
}

// Copies the current entry into sPath, at most nLimit bytes; false when it is larger or cannot be copied.
bool CopyEntry(QuaZip& zip, const QString& sPath, qint64 nLimit)
{
    QuaZipFile entry(&zip);
    QFile out(sPath);
    if (!entry.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    qint64 nCopied = 0;
    for (;;) {
        const QByteArray block = entry.read(kCopyBlock);
        if (block.isEmpty())
            break;
        nCopied += block.size();
        if (nCopied > nLimit || out.write(block) != block.size())
            return false;
    }
    entry.close();
    return entry.getZipError() == UNZ_OK && out.flush();
}

// The package's name as far as it fits a folder name with the "-" and six characters that make it unique.
QString FolderStem(const QString& sBaseName)
{
    constexpr int kUniqueSuffixBytes = 7;
    return SavedFile::Shortened(sBaseName, SavedFile::kMaxFileNameBytes - kUniqueSuffixBytes);
}

} // namespace

FirmwarePackage::FirmwarePackage() = default;

FirmwarePackage::~FirmwarePackage() { Remove(); }

QString FirmwarePackage::Folder() const { return m_pFolder ? m_pFolder->path() : QString(); }

void FirmwarePackage::Remove() { m_pFolder.reset(); }

bool FirmwarePackage::IsSafeEntryName(const QString& sName)
{
    static const QRegularExpression kDrive("^[A-Za-z]:");
    if (sName.isEmpty() || sName.startsWith('/') || sName.startsWith('\\') || kDrive.match(sName).hasMatch())
        return false;
    for (const QString& sPart : sName.split(QRegularExpression("[/\\\\]")))
        if (sPart == "..")
            return false;
    return true;
}

bool FirmwarePackage::Unpack(const QString& sZipPath, qint64 nMaxImageBytes)
{
    Remove();
    // Only a plain file is read: a pipe chosen as the package would hold the reading for good.
    QFile zipFile(sZipPath);
    const PlainFileReader::Refusal eRefusal = PlainFileReader::Open(zipFile);
    if (eRefusal != PlainFileReader::Refusal::None) {
        qDebug().noquote() << "the firmware package is not read:" << sZipPath << PlainFileReader::Reason(eRefusal);
        return false;
    }
    // The directory's claims are held against the file before the zip reader, which trusts them, reads a thing.
    switch (ZipDirectoryCheck::Check(zipFile, kMaxEntries)) {
    case ZipDirectoryCheck::Verdict::Holds:
        break;
    case ZipDirectoryCheck::Verdict::NoDirectory:
        qDebug() << "the firmware package is no zip:" << sZipPath;
        return false;
    case ZipDirectoryCheck::Verdict::TooManyEntries:
        qDebug() << "the firmware package has more entries than" << kMaxEntries;
        return false;
    case ZipDirectoryCheck::Verdict::ClaimsBeyondFile:
        qDebug() << "the firmware package's directory claims more than the file holds:" << sZipPath;
        return false;
    }
    QuaZip zip(&zipFile);
    const QFileInfo zipInfo(sZipPath);
    if (!zip.open(QuaZip::mdUnzip)) {
        qDebug() << "the firmware package is no zip:" << sZipPath;
        return false;
    }
    // An empty zip unpacks nothing; one without images unpacks into an empty folder, which the check of the
    // images then refuses.
    if (zip.getEntriesCount() == 0) {
        qDebug() << "the firmware package is empty:" << sZipPath;
        return false;
    }
    // A folder of its own, made fresh beside the package and named after it (as much of the name as fits).
    const QString sTemplate = zipInfo.absolutePath() + "/" + FolderStem(zipInfo.completeBaseName()) + "-XXXXXX";
    auto pFolder = std::make_unique<QTemporaryDir>(sTemplate);
    if (!pFolder->isValid())
        return false;

    for (bool bMore = zip.goToFirstFile(); bMore; bMore = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        if (!IsSafeEntryName(info.name) || IsLink(info)) {
            qDebug() << "the firmware package holds an unsafe entry:" << info.name;
            return false;
        }
        if (!IsPartitionFile(info.name))
            continue; // only the images at the top level
        if (info.uncompressedSize > static_cast<quint64>(nMaxImageBytes)
            || !CopyEntry(zip, pFolder->filePath(info.name), nMaxImageBytes)) {
            qDebug() << "the firmware image cannot be unpacked:" << info.name;
            return false;
        }
    }
    if (zip.getZipError() != UNZ_OK)
        return false;
    m_pFolder = std::move(pFolder);
    return true;
}

QMap<QString, qint64> FirmwarePackage::PartitionSizes(const QString& sFolder, quint64* pTotal)
{
    QMap<QString, qint64> sizes;
    quint64 nTotal = 0;
    for (const Partition& partition : kPartitions) {
        QFile file(QDir(sFolder).filePath(partition.pszFile));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        sizes.insert(partition.pszName, file.size());
        nTotal += static_cast<quint64>(file.size());
    }
    if (pTotal)
        *pTotal = nTotal;
    return sizes;
}

bool FirmwarePackage::HasRequiredImage(const QString& sFolder)
{
    return !sFolder.isEmpty() && QFileInfo(QDir(sFolder).filePath(kRequiredFile)).isFile();
}
