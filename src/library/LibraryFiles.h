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

// Which file a name held when it was looked at: its device and inode, read without following a link (zero when
// nothing was there).
struct FileIdentity {
    quint64 nDevice = 0;
    quint64 nInode = 0;
    [[nodiscard]] bool IsKnown() const { return nInode != 0; }
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.nDevice == b.nDevice && a.nInode == b.nInode;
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
    // What a listing sorts the file by besides its names, as the file was when it was listed or last looked at.
    qint64 nSize = 0;
    QDateTime lastModified;
    // The file the name held when it was listed or last looked at.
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
// What a listing sorts an entry by.
struct SortFacts {
    QString sFileName;
    QString sSuffix;
    qint64 nSize = 0;
    QDateTime lastModified;
};
[[nodiscard]] SortFacts SortFactsOf(const QFileInfo& fileInfo);
[[nodiscard]] SortFacts SortFactsOf(const DocumentFileRecord& record);
// Whether a listing of the folder with these flags puts entry a before entry b (QDir's order: names and types by
// the locale's collation when LocaleAware, sizes largest and times newest first, ties by name, Reversed turning
// it round). collator is the locale's, set up by Collator (made once: making one costs more than comparing).
[[nodiscard]] bool SortsBefore(const SortFacts& a, const SortFacts& b, QDir::SortFlags sortFlags,
                               const QCollator& collator);
[[nodiscard]] QCollator Collator(QDir::SortFlags sortFlags);
// Runs on a worker thread: uses nothing but its arguments.
[[nodiscard]] FileScanResult ScanDirectoryFiles(const QString& sPath, QDir::Filters filters, QDir::SortFlags sortFlags);

// ---- Names -----------------------------------------------------------------------------------------------

// Case-sensitive, anywhere in the name: ".png" or "-IR.jpg".
[[nodiscard]] bool IsPhotoName(const QString& sFileName);
// Case-sensitive, anywhere in the name: one of the video suffixes (".mp4", ".avi", ".rm", ...).
[[nodiscard]] bool IsVideoName(const QString& sFileName);
// A record for an entry of a scanned folder: index, path, name parts, size and time; no cell, flags false.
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

// ---- Paths -----------------------------------------------------------------------------------------------

// A path in this platform's separators.
[[nodiscard]] QString NativePath(const QString& sPath);
// A path as it is kept and compared: Qt's own form, the platform's separators as "/", cleaned. Where "\" separates
// no folders (as on Linux) it is a letter of a name and stays one: "c\d.png" is a file beside a folder "c".
[[nodiscard]] QString ComparablePath(const QString& sPath);
[[nodiscard]] bool IsSamePath(const QString& sPath1, const QString& sPath2);

} // namespace LibraryFiles
