// What the media library page and the photo picker share about folders and files: the records of listed
// folders and files, the folder scan that runs on a worker thread, the name tests, the thermal photo check,
// the folder list in the settings file and the handling of path separators.
#pragma once

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QListWidgetItem;
class QWidget;
struct stat;

// Which file a name held when it was looked at, and what the file held then: its device and inode, and the stamp
// of its contents (its size and the time its contents last changed), read without following a link (all zero when
// nothing was there). A file written over in place keeps its device and inode but not its stamp: it is not the
// file that was looked at.
struct FileIdentity {
    quint64 nDevice = 0;
    quint64 nInode = 0;
    qint64 nSize = 0;
    qint64 nModifiedNs = 0; // nanoseconds since the epoch
    [[nodiscard]] bool IsKnown() const { return nInode != 0; }
    // The time of the last change to the millisecond, as the listing sorts by it.
    [[nodiscard]] qint64 ModifiedMs() const;
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.nDevice == b.nDevice && a.nInode == b.nInode && a.nSize == b.nSize &&
               a.nModifiedNs == b.nModifiedNs;
    }
    friend bool operator!=(const FileIdentity& a, const FileIdentity& b) { return !(a == b); }
};

// One row of a folder list.
struct DocumentDirRecord {
    QListWidgetItem* pItem = nullptr;
    QString sPath;
};

// One listed file.
struct DocumentFileRecord {
    int nIndex = 0;                  // running number in the listing; also the cell's index
    QListWidgetItem* pItem = nullptr; // the grid row; null while the record has none yet
    QWidget* pCell = nullptr;         // the library cell or the picker's tile showing the row; null while its row
                                      // is not in or near the grid's view
    QString sPath;                    // folder path, separator, file name, in native separators
    QString sFileName;
    QString sBaseName; // up to the last dot (FileBaseName)
    QString sSuffix;   // after the last dot
    bool bIsVideo = false;
    bool bIsSelected = false;
    bool bIsThermal = false;
    int nOldLayout = 0; // 1: a photo without shapes section
    bool bCellMade = false; // the record has its grid row
    // The file the name held when it was listed or last looked at, and its contents' stamp then: what the user saw,
    // and what a listing sorts the file by besides its names.
    FileIdentity identity;
};

// The result of one background scan of a folder.
struct FileScanResult {
    QFileInfoList listFileInfo;
    QString sDirPath;
    QDir::SortFlags sortFlags;
};
// The picker's scan result: the same content.
using FileScanResultByImage = FileScanResult;

namespace LibraryFiles {

// ---- Scanning --------------------------------------------------------------------------------------------

// Plain files, hidden ones included, without symbolic links.
[[nodiscard]] QDir::Filters ScanFilters();
// The sort key of a PublicDefsData::FileSortType: 0 name, 1 type, 2 size, 3 time; another value gives
// fallback.
[[nodiscard]] QDir::SortFlag SortKey(int nFileSortType, QDir::SortFlag fallback);
// Ascending always means A to Z, smallest first, oldest first.
[[nodiscard]] QDir::SortFlags SortFlags(QDir::SortFlag key, bool bAscending);
// What a listing sorts an entry by. Plain numbers: comparing them converts no dates.
struct SortFacts {
    QString sFileName;
    QString sSuffix;
    qint64 nSize = 0;
    qint64 nModifiedMs = 0; // milliseconds since the epoch
};
// The entry's facts as they are on disk now (read without following a link).
[[nodiscard]] SortFacts SortFactsOf(const QFileInfo& fileInfo);
[[nodiscard]] SortFacts SortFactsOf(const DocumentFileRecord& record);
// Whether a listing of the folder with these flags puts entry a before entry b: names and types by the locale's
// collation when LocaleAware, sizes largest and times newest first, Reversed turning the whole order round. Ties go
// by name so that the ascending order is A to Z within a key, smallest first or oldest first, and the descending
// order its exact reverse. collator is the locale's, set up by Collator (made once: making one costs more than
// comparing).
[[nodiscard]] bool SortsBefore(const SortFacts& a, const SortFacts& b, QDir::SortFlags sortFlags,
                               const QCollator& collator);
[[nodiscard]] QCollator Collator(QDir::SortFlags sortFlags);
// Runs on a worker thread: uses nothing but its arguments. The entries come in the order SortsBefore gives, each
// entry's facts read once.
[[nodiscard]] FileScanResult ScanDirectoryFiles(const QString& sPath, QDir::Filters filters, QDir::SortFlags sortFlags);

// ---- Names -----------------------------------------------------------------------------------------------

// Which names are photos and which are videos, wherever the program takes files by their names (the library, the
// photo picker, the analysis pages and their notices). Case-sensitive, anywhere in the name: a photo's holds
// ".png" or "-IR.jpg" (as the program names its photos); a video's holds one of the video suffixes (".mp4",
// ".avi", ".rm", ...) and no photo's mark. A name in capitals ("X.PNG") is neither.
[[nodiscard]] bool IsPhotoName(const QString& sFileName);
[[nodiscard]] bool IsVideoName(const QString& sFileName);
// A record for an entry of a scanned folder: index, path and name parts; no cell, flags false, identity unknown.
[[nodiscard]] DocumentFileRecord MakeRecord(int nIndex, const QString& sDirPath, const QFileInfo& fileInfo);

// The thermal photo check of the library and the picker (the file opened read-only). psWhyNot, when given,
// receives why a file is no thermal photo ("it cannot be opened", ...); it is left alone for one that is.
void IsThermalPhoto(const QString& sPath, bool* pbIsThermal, int* pnOldLayout, QString* psWhyNot = nullptr);

// The picture at the start of a photo file, decoded straight at its size within box (aspect ratio by
// eMode) through PlainFilePicture: a picture the door does not take is not decoded. Null when the file holds no
// picture it takes.
[[nodiscard]] QImage LoadPicture(const QString& sPath, QSize box, Qt::AspectRatioMode eMode);

// ---- Folders ---------------------------------------------------------------------------------------------

// The program's own photo folder (application directory + "/Photo"), made on disk when missing.
[[nodiscard]] QString PhotoFolder();
// The folders the user added ("documentpath" array, key "dir"), in order; an element without a folder is left out.
[[nodiscard]] QStringList ReadDocumentPaths();
// Rewrites the whole array.
void WriteDocumentPaths(const QStringList& listPath);

// What the name holds now (a link itself, not what it leads to); unknown when nothing is there. Any thread.
[[nodiscard]] FileIdentity IdentityOf(const QString& sPath);
// The same from what lstat or fstatat told of it.
[[nodiscard]] FileIdentity IdentityOf(const struct stat& info);

// ---- Paths -----------------------------------------------------------------------------------------------

// A path in this platform's separators.
[[nodiscard]] QString NativePath(const QString& sPath);
// A path as it is kept and compared: Qt's own form, the platform's separators as "/", cleaned. Where "\" separates
// no folders (as on Linux) it is a letter of a name and stays one: "c\d.png" is a file beside a folder "c".
[[nodiscard]] QString ComparablePath(const QString& sPath);
[[nodiscard]] bool IsSamePath(const QString& sPath1, const QString& sPath2);

} // namespace LibraryFiles
