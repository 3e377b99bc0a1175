/*
 * Turns folders on disk into sorted listings and answers the questions asked about single files:
 * what kind a name is, whether a photo is thermal, and which file a path holds. A scan reads each
 * entry's size and time through IdentityOf, packs them with the name parts into SortFacts and
 * orders the entries with SortsBefore. The same facts can be built from a stored record, so a file
 * can be placed into an existing listing by the same rule. Nothing here keeps state between calls;
 * the folder list lives in the settings.
 */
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

#include <algorithm>
#include <numeric>
#include <vector>

qint64 FileIdentity::ModifiedMs() const
{
    // Division cuts toward zero, which would move times before the epoch forward, so a negative
    // remainder takes one off: 1500000 ns gives 1, -1500000 ns gives -1 - 1 = -2.
    constexpr qint64 kNsPerMs = 1000000;
    // Down to the millisecond before it, for times before the epoch too.
    return nModifiedNs / kNsPerMs - (nModifiedNs % kNsPerMs < 0 ? 1 : 0);
}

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
    // Reversed is set just when the wanted direction differs from the key's own: size ascending
    // needs it (false against true), and so does name descending (true against false), while name
    // ascending does not.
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
    // An entry that vanished since it was listed gives an unknown identity, so it sorts with size
    // 0 and time 0.
    const FileIdentity identity = IdentityOf(fileInfo.filePath());
    return {fileInfo.fileName(), fileInfo.suffix(), identity.nSize, identity.ModifiedMs()};
}

SortFacts SortFactsOf(const DocumentFileRecord& record)
{
    return {record.sFileName, record.sSuffix, record.identity.nSize, record.identity.ModifiedMs()};
}

bool SortsBefore(const SortFacts& a, const SortFacts& b, QDir::SortFlags sortFlags, const QCollator& collator)
{
    const auto compareTexts = [&](const QString& sA, const QString& sB) {
        if (sortFlags & QDir::LocaleAware)
            return collator.compare(sA, sB);
        return sortFlags & QDir::IgnoreCase ? sA.compare(sB, Qt::CaseInsensitive) : sA.compare(sB);
    };
    const auto compareNumbers = [](qint64 nA, qint64 nB) { return nA < nB ? -1 : nA > nB ? 1 : 0; };
    // Sizes and times come largest and newest first before Reversed: their ties go by name backwards then, so that
    // the ascending order (Reversed) has them A to Z.
    int nOrder = 0;
    // Take two files of equal size, "a" and "b", in ascending order: the name comparison gives -1,
    // the direction turns it into 1, and Reversed asks for more than 0, so "a" comes first.
    // Without the factor "b" would.
    int nTieDirection = 1;
    // Type is a bit of its own outside SortByMask, where such a key would look like Name, so it
    // has to be tested before the masked comparisons.
    if (sortFlags & QDir::Type) {
        nOrder = compareTexts(a.sSuffix, b.sSuffix);
    } else if ((sortFlags & QDir::SortByMask) == QDir::Time) {
        nOrder = compareNumbers(b.nModifiedMs, a.nModifiedMs);
        nTieDirection = -1;
    } else if ((sortFlags & QDir::SortByMask) == QDir::Size) {
        nOrder = compareNumbers(b.nSize, a.nSize);
        nTieDirection = -1;
    } else {
        nOrder = compareTexts(a.sFileName, b.sFileName);
    }
    if (nOrder == 0)
        nOrder = nTieDirection * compareTexts(a.sFileName, b.sFileName);
    // Both forms are strict, so entries that compare equal are before each other in neither
    // direction, as std::stable_sort requires.
    return sortFlags & QDir::Reversed ? nOrder > 0 : nOrder < 0;
}

FileScanResult ScanDirectoryFiles(const QString& sPath, QDir::Filters filters, QDir::SortFlags sortFlags)
{
    FileScanResult result;
    result.sDirPath = sPath;
    result.sortFlags = sortFlags;
    // Read unsorted, since the order is made below and sorting by QDir would be wasted work.
    const QFileInfoList listEntries = QDir(sPath, QString(), QDir::Unsorted, filters).entryInfoList();
    // Each entry's facts are read once, and the order is the one a file added later is placed by.
    std::vector<SortFacts> vFacts;
    vFacts.reserve(size_t(listEntries.size()));
    for (const QFileInfo& entry : listEntries)
        vFacts.push_back(SortFactsOf(entry));
    // Positions are sorted instead of the entries, so facts and entries keep matching by index;
    // entries that compare equal stay in the order they were read.
    std::vector<int> vOrder(vFacts.size());
    std::iota(vOrder.begin(), vOrder.end(), 0);
    const QCollator collator = Collator(sortFlags);
    std::stable_sort(vOrder.begin(), vOrder.end(), [&](int nA, int nB) {
        return SortsBefore(vFacts[size_t(nA)], vFacts[size_t(nB)], sortFlags, collator);
    });
    result.listFileInfo.reserve(listEntries.size());
    for (int n : vOrder)
        result.listFileInfo.append(listEntries.at(n));
    return result;
}

bool IsPhotoName(const QString& sFileName)
{
    return sFileName.contains(QLatin1String(".png")) || sFileName.contains(QLatin1String("-IR.jpg"));
}

bool IsVideoName(const QString& sFileName)
{
    static const char* const suffixes[] = {".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm", ".rmvb"};
    // The photo test wins: "a.png.mp4" holds marks of both kinds and is a photo, so no name is
    // ever both.
    if (IsPhotoName(sFileName))
        return false;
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
    // Built from the folder path as the caller gave it, not from the path in fileInfo, so the
    // records of one listing share its spelling of the folder.
    record.sPath = NativePath(sDirPath + QLatin1Char('/') + record.sFileName);
    return record;
}

void IsThermalPhoto(const QString& sPath, bool* pbIsThermal, int* pnOldLayout, QString* psWhyNot)
{
    // The file is checked once for all the answers, and a caller passes null for those it does not
    // want.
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
    // Takes in the remaining read errors as well as a file that was read but holds no thermal
    // photo.
    default:
        *psWhyNot = QStringLiteral("it is no thermal photo");
        break;
    }
}

QImage LoadPicture(const QString& sPath, QSize box, Qt::AspectRatioMode eMode)
{
    // A box with a width or height of zero or less leaves nothing to scale to, so the file is not
    // opened.
    if (box.isEmpty())
        return QImage();
    // A pipe or device in the folder gives no picture, and never holds the loader; nor does a picture of a format
    // the library does not take, however it is named.
    QImage image;
    // A very long picture can scale down to no height at all: 4000 x 10 kept in proportion within
    // 100 x 100 gives 100 x 0, which is raised to 100 x 1.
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
    // The path is returned even when the folder could not be made, so having it is no proof that
    // the folder exists.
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
    // Any failure gives the unknown identity, a folder that may not be searched as well as a
    // missing file; IsKnown tells it from a real one.
    if (::lstat(QFile::encodeName(QDir::fromNativeSeparators(sPath)).constData(), &info) != 0)
        return {};
    return IdentityOf(info);
}

FileIdentity IdentityOf(const struct stat& info)
{
    constexpr qint64 kNsPerSecond = 1000000000;
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. The seconds are
    // widened to 64 bits before the multiplication.
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * kNsPerSecond + qint64(info.st_mtim.tv_nsec)};
}

QString NativePath(const QString& sPath) { return QDir::toNativeSeparators(sPath); }

// Works on the text alone: "/a/b/../c/" becomes "/a/c", and the disk is not asked, so two paths
// that reach one folder through a link stay different.
QString ComparablePath(const QString& sPath) { return QDir::cleanPath(QDir::fromNativeSeparators(sPath)); }

bool IsSamePath(const QString& sPath1, const QString& sPath2)
{
    return ComparablePath(sPath1) == ComparablePath(sPath2);
}

} // namespace LibraryFiles
