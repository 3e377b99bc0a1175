// The listing of a scanned folder, shared by the media library page and the photo picker: the scanned entries
// become records in batches, the first records get their cells at once (photos only after the thermal check),
// the others get them a step at a time when the grid is scrolled to its end. The grid says what a cell is.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfoList>
#include <QMap>
#include <QSet>
#include <QVector>
#include <QString>

#include <functional>

#include "LibraryFiles.h"

class LibraryListing
{
public:
    // Records made by one batch at most.
    static constexpr int kBatchSize = 50;

    struct Rules {
        int nFirstCells = 0;     // records that get a cell while listing
        int nCellsPerStep = 0;   // cells made by one scroll step
        bool bWithVideos = false; // list videos too (the page), or photos only (the picker)
        // A batch also ends once it has run this long (0: only the batch size ends it), so that a slow disk
        // or large pictures never hold the GUI thread for long.
        int nBatchBudgetMs = 0;
    };

    // Gives the record its cell, as the listing counts them (its grid row): sets pItem and bCellMade. bIsThermal and
    // nOldLayout are already known.
    using MakeCell = std::function<void(DocumentFileRecord& record)>;

    // A file added to the folder after it was scanned, as a worker thread found it.
    struct AddedFile {
        QFileInfo fileInfo;
        bool bListed = false; // its kind is listed (a plain file with a photo's name, or a video that opens)
        bool bIsVideo = false;
        bool bChecked = false; // a photo's thermal check was made
        bool bIsThermal = false;
        int nOldLayout = 0;
    };

    explicit LibraryListing(const Rules& rules);

    // Runs on a worker thread: uses nothing but its arguments. What a listing would learn of the file: its kind,
    // and for a photo, when bCheckPhoto, the thermal check (which a listing makes only while it gives cells).
    [[nodiscard]] static AddedFile CheckAddedFile(const QString& sPath, bool bWithVideos, bool bCheckPhoto);
    // A file added now would have its chance of a cell at once (every record before it has had its chance), and so
    // needs a photo's thermal check.
    [[nodiscard]] bool GivesAddedFileItsChance() const { return m_nCellCursor == m_nNextIndex; }

    // A new listing of a scan result; every counter back to 0 and no records.
    void Start(const FileScanResult& result);
    // Forgets the scan and the records (the grid is the widget's to clear).
    void Clear();

    // One batch; true when every scanned entry has been taken.
    bool ListNextBatch(const MakeCell& fnMakeCell);
    // Cells for the next nCellsPerStep records that have had no chance of one; the number made. A record whose photo
    // fails the check, or whose file has gone meanwhile (moved or removed from outside), leaves the listing, as it
    // would have among the first records: the count is of the files the user can reach.
    int MakeNextCells(const MakeCell& fnMakeCell);
    // Records are left that have had no chance of a cell (a step that made none may be followed by another).
    [[nodiscard]] bool HasRecordsWithoutChance() const { return m_nCellCursor < m_nNextIndex; }

    // Whether the file has a record of this listing already (by name).
    [[nodiscard]] bool IsListed(const QString& sFileName) const;
    // The index of the file's record (by name); -1 when it has none.
    [[nodiscard]] int IndexOf(const QString& sFileName) const;
    // Takes the records of these files (by name) out of the listing and returns them (their rows are the grid's).
    QVector<DocumentFileRecord> TakeRecords(const QSet<QString>& setFileNames);
    // A listed file written anew (saved again in place): the record takes what the look found of it now; false
    // when it has no record. Its cell, when it has one, is the grid's to show anew.
    bool Renew(const AddedFile& added);
    // Whether a listing of the folder now would put the file after every entry it scanned.
    [[nodiscard]] bool SortsLast(const QFileInfo& fileInfo) const;
    // Takes a file added to the folder once the listing has ended, as the listing would have taken it as its last
    // entry: its record, and, when every earlier record has had its chance of a cell and the file was checked,
    // that chance too (a photo that failed the check is then not listed; one not checked waits for the next scroll
    // step). True when it is listed.
    bool AppendFile(const AddedFile& added, const MakeCell& fnMakeCell);

    [[nodiscard]] bool HasScannedEntries() const { return !m_listFileInfo.isEmpty(); }
    [[nodiscard]] bool IsComplete() const { return m_nScanCursor >= m_listFileInfo.size(); }
    [[nodiscard]] QString DirPath() const { return m_sDirPath; }
    [[nodiscard]] int CellCursor() const { return m_nCellCursor; }
    [[nodiscard]] int NextIndex() const { return m_nNextIndex; }

    QMap<int, DocumentFileRecord>& Records() { return m_mapRecord; }
    [[nodiscard]] const QMap<int, DocumentFileRecord>& Records() const { return m_mapRecord; }

private:
    // The photo check of a record about to get a cell; videos need none.
    static bool PassesCheck(DocumentFileRecord& record);
    // Whether the entry is listed at all, and as a video.
    bool IsListed(const QFileInfo& fileInfo, bool* pbIsVideo) const;

    Rules m_rules;
    QFileInfoList m_listFileInfo;
    QString m_sDirPath;
    QDir::SortFlags m_sortFlags;
    QCollator m_collator;
    QMap<int, DocumentFileRecord> m_mapRecord;
    int m_nCellCursor = 0;
    int m_nNextIndex = 0;
    int m_nScanCursor = 0;
};
