// The listing of a scanned folder, shared by the media library page and the photo picker. Its records are the
// files the user can reach: an entry of the scan becomes a record only once a worker thread has checked it as the
// view lists it (a photo's thermal check, a video that opens), batch by batch in the scan's order, so the count, a
// selection or a deletion never takes a file the view does not show. The records keep the scan's order; the first
// ones get their grid rows as they are listed, the others a step at a time as the view needs them (LibraryGrid).
// Files that change in the folder afterwards are taken one by one where a listing would put them.
#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QHash>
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
        int nFirstCells = 0;     // records that get a row while listing
        int nCellsPerStep = 0;   // rows made by one step
        bool bWithVideos = false; // list videos too (the page), or photos only (the picker)
    };

    // Gives the record its grid row at this row of the grid (its "cell" as the listing counts them): sets pItem
    // and bCellMade.
    using MakeCell = std::function<void(DocumentFileRecord& record, int nRow)>;

    // A file as a listing takes it, found out on a worker thread.
    struct CheckedFile {
        QFileInfo fileInfo;
        bool bListed = false; // its kind is listed and it passed: a thermal photo, or a video that opens
        bool bIsVideo = false;
        bool bIsThermal = false;
        int nOldLayout = 0;
        // Read before the check, with the facts a listing sorts by: a file put in its place or written over meanwhile
        // is not taken for it.
        FileIdentity identity;
    };
    // Entries of a scan checked by one batch, in the scan's order.
    struct CheckedBatch {
        int nFrom = 0;    // the first entry checked
        int nEntries = 0; // entries checked, listed or not
        QVector<CheckedFile> vListed;
    };

    explicit LibraryListing(const Rules& rules);

    // ---- Worker thread: these use nothing but their arguments ----
    // What a listing learns of an entry of a scan (a plain file, no link); the file's facts are read anew.
    [[nodiscard]] static CheckedFile CheckEntry(const QFileInfo& entry, bool bWithVideos);
    // The same for the file at a path, whatever is there now (nothing, a link and a folder are not listed).
    [[nodiscard]] static CheckedFile CheckFile(const QString& sPath, bool bWithVideos);
    // The entries of the scan from nFrom on, until kBatchSize are listed or the entries end.
    [[nodiscard]] static CheckedBatch CheckBatch(const QFileInfoList& listEntries, int nFrom, bool bWithVideos);

    // A new listing of a scan result; no records.
    void Start(const FileScanResult& result);
    // Forgets the scan and the records (the grid is the widget's to clear).
    void Clear();

    // The scanned entries, for CheckBatch from ScanCursor on.
    [[nodiscard]] const QFileInfoList& ScannedEntries() const { return m_listFileInfo; }
    [[nodiscard]] int ScanCursor() const { return m_nScanCursor; }
    // Takes a checked batch of this listing: each listed file becomes the last record, with its row while the first
    // records get theirs. True when every scanned entry has been taken (the scan is then let go).
    bool TakeBatch(const CheckedBatch& batch, const MakeCell& fnMakeCell);
    [[nodiscard]] bool IsComplete() const { return m_nScanCursor >= m_listFileInfo.size(); }
    [[nodiscard]] bool HasScannedEntries() const { return !m_listFileInfo.isEmpty(); }

    // Rows for the next nCellsPerStep records that have none; the number made.
    int MakeNextCells(const MakeCell& fnMakeCell);
    // Records are left that have no row.
    [[nodiscard]] bool HasRecordsWithoutRow() const { return m_nRowed < m_vOrder.size(); }
    // The records with a row (they lead the order).
    [[nodiscard]] int RowCount() const { return m_nRowed; }

    // Whether the file has a record of this listing (by name).
    [[nodiscard]] bool IsListed(const QString& sFileName) const { return m_nameIndex.contains(sFileName); }
    // The index of the file's record (by name); -1 when it has none.
    [[nodiscard]] int IndexOf(const QString& sFileName) const { return m_nameIndex.value(sFileName, -1); }
    // The record indexes in the order the view shows them.
    [[nodiscard]] const QVector<int>& Order() const { return m_vOrder; }
    // Takes the records of these files (by name) out of the listing; the number taken. The rows of those that had
    // one are added to *pvRows (they are the grid's to remove).
    int TakeRecords(const QSet<QString>& setFileNames, QVector<QListWidgetItem*>* pvRows);
    // A listed file looked at again: its record takes what was found of it and moves to where a listing would put it
    // now (its row with it, by fnMoveRow, when it has one). False when it has no record, or when nothing of it
    // changed.
    // Moves the record's row from grid row nFrom to nTo: -1 for nFrom makes it a row, -1 for nTo removes its row.
    using MoveRow = std::function<void(DocumentFileRecord& record, int nFrom, int nTo)>;
    bool Renew(const CheckedFile& file, const MoveRow& fnMoveRow);
    // A listed file without a record, found once the listing ended (come into the folder from outside, or saved
    // there): its record goes where a listing of the folder would put it; it gets a row there when it lies among
    // the records that have theirs, or after them when every record has one. Its index.
    int Place(const CheckedFile& file, const MakeCell& fnMakeCell);
    // A record renamed in place (its file renamed by the page): the record takes the new path and names, and moves
    // to where a listing would put it now.
    void Rename(int nIndex, const QString& sNewPath, const MoveRow& fnMoveRow);

    [[nodiscard]] QString DirPath() const { return m_sDirPath; }
    [[nodiscard]] bool WithVideos() const { return m_rules.bWithVideos; }

    QMap<int, DocumentFileRecord>& Records() { return m_mapRecord; }
    [[nodiscard]] const QMap<int, DocumentFileRecord>& Records() const { return m_mapRecord; }

private:
    // A new record (not yet stored) for a file checked as listed.
    DocumentFileRecord MakeRecord(const CheckedFile& file);
    void Store(const DocumentFileRecord& record, int nAt);
    // Where a listing puts a file with these facts among the records in the order (the file's own left out).
    int PlaceOf(const LibraryFiles::SortFacts& facts) const;
    // The record moves from its place in the order to where a listing would put it now, its row following.
    void Reorder(DocumentFileRecord& record, const MoveRow& fnMoveRow);

    Rules m_rules;
    QFileInfoList m_listFileInfo;
    QString m_sDirPath;
    QDir::SortFlags m_sortFlags;
    QCollator m_collator;
    QMap<int, DocumentFileRecord> m_mapRecord;
    QHash<QString, int> m_nameIndex;
    QVector<int> m_vOrder;
    int m_nRowed = 0;
    int m_nNextIndex = 0;
    int m_nScanCursor = 0;
};
