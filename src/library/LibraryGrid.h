// The grid side of a library view, shared by the media library page and the photo picker: the folder scan and the
// check of its entries on worker threads, the checked files taken into the listing batch by batch, and the grid's
// rows. A listed file's row is bare: the cells of the view's kind are put over the rows in or near the view only
// (GridCellPool). The grid keeps making rows, a step at a time, whenever its rows end within the view (they do
// not fill it, or it is scrolled to their end) while records are left without one, whatever moved the view or
// changed the records; a hidden grid makes none until it shows. A busy flag refuses new scans while a scan or a
// listing runs. The view keeps its own slots and says how its cells are made and shown; the folder rows are kept
// here too.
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

    // fnScanFinished runs when a scan has delivered its result, fnNextBatch when a batch of the listing has been
    // checked; both run in the GUI thread on behalf of pOwner.
    LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing, QObject* pOwner,
                std::function<void()> fnScanFinished, std::function<void()> fnNextBatch, CellKind cellKind);
    ~LibraryGrid();
    LibraryGrid(const LibraryGrid&) = delete;
    LibraryGrid& operator=(const LibraryGrid&) = delete;

    [[nodiscard]] bool IsBusy() const { return m_bIsBusy; }
    // Stops the listing (a batch being checked is not taken), forgets the records and empties the grid.
    void Clear();
    // Sets busy, empties the listing and scans the folder on the global thread pool.
    void StartScan(const QString& sPath, QDir::SortFlags sortFlags);
    // The result of the scan that has just finished; false when none is there.
    bool TakeScanResult(FileScanResult& result) const;
    // Starts the listing of a scan result in the grid.
    void StartListing(const FileScanResult& result);
    // Takes the batch checked meanwhile, if any, and has the next one checked on the global thread pool; true when
    // the listing has ended (busy is then cleared). Once a batch has been checked, fnNextBatch asks again.
    bool ListNextBatch();
    // The view moved: rows for the next records when the grid's rows end within it.
    void ScrollStep(int nValue);
    // Files of the folder looked at once the listing ended (LibraryListing::CheckFile): each listed one renewed,
    // or placed where a listing would put it, and each one no longer listed taken out with its row. True when
    // records came or went.
    bool TakeChanges(const QVector<LibraryListing::CheckedFile>& vFiles);
    // Listed files that are no longer there (deleted by the page) leave the listing with their rows; the number
    // that left.
    int DropFiles(const QSet<QString>& setFileNames);
    // A record renamed by the view (its file renamed in place): it takes the new name and its place by it.
    void Rename(int nIndex, const QString& sNewPath);
    // The cells shown over rows, by record index.
    [[nodiscard]] const QHash<int, QWidget*>& ShownCells() const { return m_pCells->Shown(); }
    // The record index of a grid row; -1 for none.
    [[nodiscard]] static int RecordOf(const QListWidgetItem* pRow) { return GridCellPool::RecordOf(pRow); }

    LibraryListing& Listing() { return m_listing; }
    [[nodiscard]] const LibraryListing& Listing() const { return m_listing; }

    // ---- The folder rows ----
    // The built-in photo folder, then the folders of the settings file.
    static void FillFolders(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords);
    static void AppendFolder(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords, const QString& sPath);

private:
    struct Checked {
        quint64 nListing = 0;
        LibraryListing::CheckedBatch batch;
    };
    // The record's row: a bare row of the grid at the cell size, at this row.
    void MakeRow(DocumentFileRecord& record, int nRow);
    // The record's row moved, made (nFrom -1) or removed (nTo -1) (LibraryListing::MoveRow).
    void MoveRow(DocumentFileRecord& record, int nFrom, int nTo);
    // Rows for the next records while the rows end within the shown view; again once the event loop is back.
    void FillView();
    GridCellPool::Hooks PoolHooks(CellKind cellKind);

    QListWidget* m_pGrid;
    LibraryListing m_listing;
    QSize m_cellSize;
    int m_nSpacing;
    bool m_bIsBusy = false;
    quint64 m_nListing = 0;
    QFutureWatcher<FileScanResult>* m_pScanWatcher;
    QFutureWatcher<Checked>* m_pCheckWatcher;
    QTimer* m_pFillTimer;
    QMutex m_fillMutex;
    // Made after the grid's own connections and gone before the grid is.
    std::unique_ptr<GridCellPool> m_pCells;
};
