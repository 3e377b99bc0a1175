// The grid side of a library view, shared by the media library page and the photo picker: the folder scan on a
// worker thread, the batched listing into the grid with a gap between batches, and the cells made when the
// grid is scrolled to its end; a busy flag refuses new work while a listing or a scroll step runs. The view
// keeps its own slots and says how a cell is made; the folder rows are kept here too. A view may also let the
// cells far from its view give back what they hold (KeepContentNearView).
#pragma once

#include <QDir>
#include <QFutureWatcher>
#include <QMutex>
#include <QPointer>
#include <QSize>
#include <QVector>
#include <QWidget>

#include <functional>

#include "LibraryFiles.h"
#include "LibraryListing.h"

class QListWidget;
class QListWidgetItem;
class QObject;
class QTimer;

class LibraryGrid
{
public:
    // fnScanFinished runs when a scan has delivered its result, fnNextBatch when the gap after a batch is over;
    // both run in the GUI thread on behalf of pOwner.
    LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing, QObject* pOwner,
                std::function<void()> fnScanFinished, std::function<void()> fnNextBatch);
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
    bool ListNextBatch(const LibraryListing::MakeCell& fnMakeCell);
    // A scroll step: cells for the next records when nValue is the scroll bar's end and no step runs.
    void ScrollStep(int nValue, const LibraryListing::MakeCell& fnMakeCell);
    // A new row of the grid at the cell size, holding the cell.
    QListWidgetItem* AppendCell(QWidget* pCell);

    // What the cells hold beside their row (their form, their thumbnail): fnRelease gives it back, fnRestore
    // builds it again and says whether it had to.
    struct CellContent {
        std::function<void(QWidget*)> fnRelease;
        std::function<bool(QWidget*)> fnRestore;

        // For cells of a class with ReleaseContent() and RestoreContent() (which says whether it had to).
        template <class Cell>
        static CellContent Of()
        {
            return {[](QWidget* pWidget) {
                        if (auto* pCell = qobject_cast<Cell*>(pWidget))
                            pCell->ReleaseContent();
                    },
                    [](QWidget* pWidget) {
                        auto* pCell = qobject_cast<Cell*>(pWidget);
                        return pCell && pCell->RestoreContent();
                    }};
        }
    };
    // From now on the cells more than two view heights away from the view give back their content, and those
    // within one view height get it again (the ones in view first) as the grid scrolls, changes or is resized.
    void KeepContentNearView(const CellContent& content);

    LibraryListing& Listing() { return m_listing; }
    [[nodiscard]] const LibraryListing& Listing() const { return m_listing; }

    // ---- The folder rows ----
    // The built-in photo folder, then the folders of the settings file.
    static void FillFolders(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords);
    static void AppendFolder(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords, const QString& sPath);

private:
    void CheckContent();
    // The rows whose cells meet the band of viewport rows [nTop, nBottom], as [first, end).
    std::pair<int, int> RowsWithin(int nTop, int nBottom) const;

    QListWidget* m_pGrid;
    LibraryListing m_listing;
    QSize m_cellSize;
    int m_nSpacing;
    QObject* m_pOwner;
    std::function<void()> m_fnScanFinished;
    bool m_bIsBusy = false;
    QFutureWatcher<FileScanResult>* m_pScanWatcher = nullptr;
    QTimer* m_pBatchTimer;
    QMutex m_scrollMutex;
    CellContent m_content;
    // Runs CheckContent once the event loop is back, however many changes asked for it meanwhile.
    QTimer* m_pContentTimer = nullptr;
    // The cells that hold their content.
    QVector<QPointer<QWidget>> m_vFullCells;
};
