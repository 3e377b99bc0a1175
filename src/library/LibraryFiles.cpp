#include "LibraryFiles.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include "AppSettings.h"
#include "FileBaseName.h"
#include "PlainFilePicture.h"
#include "PlainFileReader.h"
#include "ThermalPhotoFile.h"

#include <sys/stat.h>

namespace LibraryFiles {

QDir::Filters ScanFilters() { return QDir::Files | QDir::NoSymLinks | QDir::Hidden; }

QDir::SortFlag SortKey(int nFileSortType, QDir::SortFlag fallback)
{
    switch (nFileSortType) {
    case 0: return QDir::Name;
    case 1: return QDir::Type;
    case 2: return QDir::Size;
    case 3: return QDir::Time;
    default: return fallback;
    }
}

QDir::SortFlags SortFlags(QDir::SortFlag key, bool bAscending)
{
    // QDir sorts names and types A to Z but sizes largest first and times newest first.
    const bool bNaturalIsAscending = key == QDir::Name || key == QDir::Type;
    QDir::SortFlags flags = QDir::SortFlags(key) | QDir::LocaleAware;
    if (bNaturalIsAscending != bAscending)
        flags |= QDir::Reversed;
    return flags;
}

QCollator Collator(QDir::SortFlags sortFlags)
{
    QCollator collator;
    collator.setCaseSensitivity(sortFlags & QDir::IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return collator;
}

SortFacts SortFactsOf(const QFileInfo& fileInfo)
{
    return {fileInfo.fileName(), fileInfo.suffix(), fileInfo.size(), fileInfo.lastModified()};
}

SortFacts SortFactsOf(const DocumentFileRecord& record)
{
    return {record.sFileName, record.sSuffix, record.nSize, record.lastModified};
}

bool SortsBefore(const SortFacts& a, const SortFacts& b, QDir::SortFlags sortFlags, const QCollator& collator)
{
    const auto compareTexts = [&](const QString& sA, const QString& sB) {
        if (sortFlags & QDir::LocaleAware)
            return collator.compare(sA, sB);
        return sortFlags & QDir::IgnoreCase ? sA.compare(sB, Qt::CaseInsensitive) : sA.compare(sB);
    };
    qint64 nOrder = 0;
    if (sortFlags & QDir::Type)
        nOrder = compareTexts(a.sSuffix, b.sSuffix);
    else if ((sortFlags & QDir::SortByMask) == QDir::Time)
        nOrder = b.lastModified.msecsTo(a.lastModified) > 0 ? -1 : a.lastModified == b.lastModified ? 0 : 1;
    else if ((sortFlags & QDir::SortByMask) == QDir::Size)
        nOrder = b.nSize - a.nSize;
    else
        nOrder = compareTexts(a.sFileName, b.sFileName);
    if (nOrder == 0)
        nOrder = compareTexts(a.sFileName, b.sFileName);
    return sortFlags & QDir::Reversed ? nOrder > 0 : nOrder < 0;
}

FileScanResult ScanDirectoryFiles(const QString& sPath, QDir::Filters filters, QDir::SortFlags sortFlags)
{
    FileScanResult result;
    const QDir dir(sPath, QString(), sortFlags, filters);
    result.listFileInfo = dir.entryInfoList(QDir::NoFilter, sortFlags);
    result.sDirPath = sPath;
    result.sortFlags = sortFlags;
    return result;
}

bool IsPhotoName(const QString& sFileName)
{
    return sFileName.contains(QLatin1String(".png")) || sFileName.contains(QLatin1String("-IR.jpg"));
}

bool IsVideoName(const QString& sFileName)
{
    static const char* const suffixes[] = {".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm", ".rmvb"};
    for (const char* pSuffix : suffixes) {
        if (sFileName.contains(QLatin1String(pSuffix)))
            return true;
    }
    return false;
}

DocumentFileRecord MakeRecord(int nIndex, const QString& sDirPath, const QFileInfo& fileInfo)
{
    DocumentFileRecord record;
    record.nIndex = nIndex;
    record.sFileName = fileInfo.fileName();
    record.sBaseName = FileBaseName::Of(record.sFileName);
    record.sSuffix = fileInfo.suffix();
    record.sPath = NativePath(sDirPath + QLatin1Char('/') + record.sFileName);
    record.nSize = fileInfo.size();
    record.lastModified = fileInfo.lastModified();
    return record;
}

void IsThermalPhoto(const QString& sPath, bool* pbIsThermal, int* pnOldLayout, QString* psWhyNot)
{
    const ThermalPhotoFile::LibraryPhotoCheck check = ThermalPhotoFile::CheckLibraryPhotoFile(sPath);
    if (pbIsThermal)
        *pbIsThermal = check.bIsThermal;
    if (pnOldLayout)
        *pnOldLayout = check.nOldLayout;
    if (!psWhyNot || check.bIsThermal)
        return;
    using ThermalPhotoFile::ReadError;
    switch (check.eReadError) {
    case ReadError::OpenFailed:
        *psWhyNot = QStringLiteral("it cannot be opened");
        break;
    case ReadError::NotPlainFile:
        *psWhyNot = QStringLiteral("it is no plain file");
        break;
    case ReadError::TooLarge:
        *psWhyNot = QStringLiteral("it is larger than %1 bytes").arg(ThermalPhotoFile::kMaxFileSize);
        break;
    default:
        *psWhyNot = QStringLiteral("it is no thermal photo");
        break;
    }
}

QImage LoadPicture(const QString& sPath, QSize box, Qt::AspectRatioMode eMode)
{
    if (box.isEmpty())
        return QImage();
    // A pipe or device in the folder gives no picture, and never holds the loader; nor does a picture of a format
    // the library does not take, however it is named.
    QImage image;
    const PlainFilePicture::Outcome outcome = PlainFilePicture::Read(
        sPath, image, [box, eMode](const QSize& size) { return size.scaled(box, eMode).expandedTo(QSize(1, 1)); });
    if (!outcome.IsTaken())
        qDebug().noquote() << "No picture of" << sPath << "read:" << outcome.Reason();
    return image;
}

QString PhotoFolder()
{
    const QString sPath = AppSettings::ApplicationDirectory() + QStringLiteral("/Photo");
    if (!QDir(sPath).exists())
        QDir().mkpath(sPath);
    return sPath;
}

QStringList ReadDocumentPaths()
{
    QStringList listPath;
    const QLatin1String array(AppSettings::kDocumentPathArray);
    for (const QString& sPath : AppSettings::ReadArray(array, QLatin1String(AppSettings::kDocumentPathKey))) {
        qDebug() << "documentpath:" << sPath;
        // An element without a folder names none: no row for it.
        if (!sPath.isEmpty())
            listPath.append(sPath);
    }
    return listPath;
}

void WriteDocumentPaths(const QStringList& listPath)
{
    AppSettings::WriteArray(QLatin1String(AppSettings::kDocumentPathArray),
                            QLatin1String(AppSettings::kDocumentPathKey), listPath);
}

FileIdentity IdentityOf(const QString& sPath)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(QDir::fromNativeSeparators(sPath)).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

QString NativePath(const QString& sPath) { return QDir::toNativeSeparators(sPath); }

QString ComparablePath(const QString& sPath) { return QDir::cleanPath(QDir::fromNativeSeparators(sPath)); }

bool IsSamePath(const QString& sPath1, const QString& sPath2)
{
    return ComparablePath(sPath1) == ComparablePath(sPath2);
}

} // namespace LibraryFiles
