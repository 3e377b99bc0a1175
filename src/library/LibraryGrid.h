// The grid side of a library view, shared by the media library page and the photo picker: the folder scan on a
// worker thread, the batched listing into the grid with a gap between batches, and the rows added when the grid is
// scrolled to its end; a busy flag refuses new work while a listing or a scroll step runs. A listed file's row is
// bare: the cells of the view's kind are put over the rows in or near the view only (GridCellPool). The view
// keeps its own slots and says how its cells are made and shown; the folder rows are kept here too.
#pragma once

#include <QDir>
#include <QFutureWatcher>
#include <QMutex>
#include <QSet>
#include <QSize>
#include <QVector>

#include <functional>
#include <memory>

#include "GridCellPool.h"
#include "LibraryFiles.h"
#include "LibraryListing.h"

class QListWidget;
class QListWidgetItem;
class QObject;
class QTimer;

class LibraryGrid
{
public:
    // How the view's cells are made and show a file.
    struct CellKind {
        // A new cell, child of pParent (the grid's viewport), its signals connected to the view.
        std::function<QWidget*(QWidget* pParent)> fnMake;
        // The cell shows the record's file, all but the thumbnail; returns how the thumbnail is made.
        std::function<ThumbnailLoader::Make(QWidget* pCell, const DocumentFileRecord& record)> fnShow;
        std::function<void(QWidget* pCell, const QImage& thumbnail)> fnShowThumbnail;
    };

    // fnScanFinished runs when a scan has delivered its result, fnNextBatch when the gap after a batch is over;
    // both run in the GUI thread on behalf of pOwner.
    LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing, QObject* pOwner,
                std::function<void()> fnScanFinished, std::function<void()> fnNextBatch, CellKind cellKind);
    ~LibraryGrid();
    LibraryGrid(const LibraryGrid&) = delete;
    LibraryGrid& operator=(const LibraryGrid&) = delete;

    [[nodiscard]] bool IsBusy() const { return m_bIsBusy; }
    // Stops the listing (no batch is planned any more), forgets the records and empties the grid.
    void Clear();
    // Sets busy, empties the listing and scans the folder on the global thread pool.
    void StartScan(const QString& sPath, QDir::SortFlags sortFlags);
    // The result of the scan that has just finished; false when none is there.
    bool TakeScanResult(FileScanResult& result) const;
    // Starts the listing of a scan result in the grid.
    void StartListing(const FileScanResult& result);
    // One batch; true when the listing has ended with it (busy is then cleared), else the next one is planned.
    bool ListNextBatch();
    // A scroll step: rows for the next records when nValue is the scroll bar's end and no step runs. A step that
    // gives no row (every file of it failed the check) leaves the scroll bar as it was, so the next step follows
    // by itself while the grid stays at its end.
    void ScrollStep(int nValue);
    // fnChanged runs in the GUI thread when a step took records out of the listing (their files are gone).
    void OnRecordsDropped(std::function<void()> fnChanged) { m_fnRecordsDropped = std::move(fnChanged); }
    // A file added to the folder once the listing ended, taken as its last entry (LibraryListing::AppendFile).
    bool AppendFile(const LibraryListing::AddedFile& added);
    // A listed file written anew: its record takes what was found of it, and its cell, when one shows it, shows
    // it anew (its thumbnail read again). False when the file has no record.
    bool RenewFile(const LibraryListing::AddedFile& added);
    // Listed files that are no longer in the folder (moved or removed from outside) leave the listing with their
    // rows; the number that left.
    int DropFiles(const QSet<QString>& setFileNames);
    // The record index of a grid row; -1 for none.
    [[nodiscard]] static int RecordOf(const QListWidgetItem* pRow) { return GridCellPool::RecordOf(pRow); }

    LibraryListing& Listing() { return m_listing; }
    [[nodiscard]] const LibraryListing& Listing() const { return m_listing; }

    // ---- The folder rows ----
    // The built-in photo folder, then the folders of the settings file.
    static void FillFolders(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords);
    static void AppendFolder(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords, const QString& sPath);

private:
    // The record's row: a bare row of the grid at the cell size (its "cell" as the listing counts them).
    void AppendRow(DocumentFileRecord& record);
    GridCellPool::Hooks PoolHooks(CellKind cellKind);

    QListWidget* m_pGrid;
    LibraryListing m_listing;
    QSize m_cellSize;
    int m_nSpacing;
    QObject* m_pOwner;
    std::function<void()> m_fnScanFinished;
    bool m_bIsBusy = false;
    QFutureWatcher<FileScanResult>* m_pScanWatcher = nullptr;
    QTimer* m_pBatchTimer;
    QTimer* m_pStepTimer;
    std::function<void()> m_fnRecordsDropped;
    QMutex m_scrollMutex;
    // Made after the grid's own connections and gone before the grid is.
    std::unique_ptr<GridCellPool> m_pCells;
};
