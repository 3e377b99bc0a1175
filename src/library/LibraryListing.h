// The listing of a scanned folder, shared by the media library page and the photo picker: the scanned entries
// become records in batches, the first records get their cells at once (photos only after the thermal check),
// the others get them a step at a time when the grid is scrolled to its end. The grid says what a cell is.
#pragma once

#include <QElapsedTimer>
#include <QFileInfoList>
#include <QMap>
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

    explicit LibraryListing(const Rules& rules);

    // A new listing of a scan result; every counter back to 0 and no records.
    void Start(const FileScanResult& result);
    // Forgets the scan and the records (the grid is the widget's to clear).
    void Clear();

    // One batch; true when every scanned entry has been taken.
    bool ListNextBatch(const MakeCell& fnMakeCell);
    // Cells for the next nCellsPerStep records that have none.
    void MakeNextCells(const MakeCell& fnMakeCell);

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
    QMap<int, DocumentFileRecord> m_mapRecord;
    int m_nCellCursor = 0;
    int m_nNextIndex = 0;
    int m_nScanCursor = 0;
};
