#include "LibraryGrid.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

namespace {
constexpr int kBatchGapMs = 10;
} // namespace

LibraryGrid::LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing,
                         QObject* pOwner, std::function<void()> fnScanFinished, std::function<void()> fnNextBatch,
                         CellKind cellKind)
    : m_pGrid(pGrid), m_listing(rules), m_cellSize(cellSize), m_nSpacing(nSpacing), m_pOwner(pOwner),
      m_fnScanFinished(std::move(fnScanFinished)), m_pBatchTimer(new QTimer(pOwner)), m_pStepTimer(new QTimer(pOwner)),
      m_pCells(std::make_unique<GridCellPool>(pGrid, PoolHooks(std::move(cellKind)), nullptr))
{
    m_pBatchTimer->setSingleShot(true);
    m_pBatchTimer->setInterval(kBatchGapMs);
    QObject::connect(m_pBatchTimer, &QTimer::timeout, pOwner, std::move(fnNextBatch));
    // The next step once the event loop is back, so that the window answers between two steps.
    m_pStepTimer->setSingleShot(true);
    m_pStepTimer->setInterval(0);
    QObject::connect(m_pStepTimer, &QTimer::timeout, pOwner,
                     [this] { ScrollStep(m_pGrid->verticalScrollBar()->value()); });
}

GridCellPool::Hooks LibraryGrid::PoolHooks(CellKind cellKind)
{
    // The records keep the cell that shows them, null while they have none.
    auto fnShow = [this, fnShowRecord = std::move(cellKind.fnShow)](QWidget* pCell, int nRecord) {
        const auto it = m_listing.Records().find(nRecord);
        if (it == m_listing.Records().end())
            return ThumbnailLoader::Make();
        it->pCell = pCell;
        return fnShowRecord(pCell, *it);
    };
    // A cell put aside holds no picture.
    auto fnPutAside = [this, fnShowThumbnail = cellKind.fnShowThumbnail](QWidget* pCell, int nRecord) {
        const auto it = m_listing.Records().find(nRecord);
        if (it != m_listing.Records().end())
            it->pCell = nullptr;
        fnShowThumbnail(pCell, QImage());
    };
    return {std::move(cellKind.fnMake), std::move(fnShow), std::move(fnPutAside),
            std::move(cellKind.fnShowThumbnail)};
}

LibraryGrid::~LibraryGrid()
{
    // The scan uses only its own arguments, but its result is for this view.
    if (m_pScanWatcher)
        m_pScanWatcher->waitForFinished();
}

void LibraryGrid::Clear()
{
    m_pBatchTimer->stop();
    m_pStepTimer->stop();
    m_bIsBusy = false;
    m_listing.Clear();
    m_pGrid->clear();
}

void LibraryGrid::StartScan(const QString& sPath, QDir::SortFlags sortFlags)
{
    Clear();
    m_bIsBusy = true;
    const QFuture<FileScanResult> future =
        QtConcurrent::run(&LibraryFiles::ScanDirectoryFiles, QDir::fromNativeSeparators(sPath),
                          LibraryFiles::ScanFilters(), sortFlags);
    if (!m_pScanWatcher) {
        m_pScanWatcher = new QFutureWatcher<FileScanResult>(m_pOwner);
        QObject::connect(m_pScanWatcher, &QFutureWatcher<FileScanResult>::finished, m_pOwner, m_fnScanFinished);
    }
    m_pScanWatcher->setFuture(future);
}

bool LibraryGrid::TakeScanResult(FileScanResult& result) const
{
    if (!m_pScanWatcher || !m_pScanWatcher->isFinished() || m_pScanWatcher->future().resultCount() < 1)
        return false;
    result = m_pScanWatcher->resultAt(0);
    return true;
}

void LibraryGrid::StartListing(const FileScanResult& result)
{
    m_listing.Start(result);
    m_pGrid->setViewMode(QListView::IconMode);
    m_pGrid->setIconSize(m_cellSize);
    m_pGrid->setSpacing(m_nSpacing);
    m_pGrid->setResizeMode(QListView::Adjust);
    m_pGrid->setMovement(QListView::Static);
    m_pGrid->setFlow(QListView::LeftToRight);
    m_pGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every row has the cell size: the view lays its rows out without asking each one.
    m_pGrid->setUniformItemSizes(true);
}

bool LibraryGrid::ListNextBatch()
{
    if (!m_bIsBusy && !m_listing.HasScannedEntries())
        return false;
    if (!m_listing.ListNextBatch([this](DocumentFileRecord& record) { AppendRow(record); })) {
        m_pBatchTimer->start();
        return false;
    }
    m_bIsBusy = false;
    return true;
}

void LibraryGrid::ScrollStep(int nValue)
{
    if (m_bIsBusy || nValue != m_pGrid->verticalScrollBar()->maximum() || !m_scrollMutex.tryLock())
        return;
    m_bIsBusy = true;
    const int nRecords = m_listing.Records().size();
    const int nMade = m_listing.MakeNextCells([this](DocumentFileRecord& record) { AppendRow(record); });
    m_bIsBusy = false;
    m_scrollMutex.unlock();
    if (m_listing.Records().size() != nRecords && m_fnRecordsDropped)
        m_fnRecordsDropped();
    if (nMade == 0 && m_listing.HasRecordsWithoutChance())
        m_pStepTimer->start();
}

bool LibraryGrid::AppendFile(const LibraryListing::AddedFile& added)
{
    return m_listing.AppendFile(added, [this](DocumentFileRecord& record) { AppendRow(record); });
}

bool LibraryGrid::RenewFile(const LibraryListing::AddedFile& added)
{
    if (!m_listing.Renew(added))
        return false;
    m_pCells->Reshow(m_listing.IndexOf(added.fileInfo.fileName()));
    return true;
}

int LibraryGrid::DropFiles(const QSet<QString>& setFileNames)
{
    const QVector<DocumentFileRecord> vTaken = m_listing.TakeRecords(setFileNames);
    // A row's cell is put aside with the row.
    for (const DocumentFileRecord& record : vTaken)
        delete record.pItem;
    if (!vTaken.isEmpty() && m_fnRecordsDropped)
        m_fnRecordsDropped();
    return vTaken.size();
}

void LibraryGrid::AppendRow(DocumentFileRecord& record)
{
    auto* pItem = new QListWidgetItem(m_pGrid);
    pItem->setSizeHint(m_cellSize);
    pItem->setData(GridCellPool::kRecordRole, record.nIndex);
    record.pItem = pItem;
    record.bCellMade = true;
}

void LibraryGrid::FillFolders(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords)
{
    vRecords.clear();
    AppendFolder(pFolders, vRecords, LibraryFiles::PhotoFolder());
    for (const QString& sPath : LibraryFiles::ReadDocumentPaths())
        AppendFolder(pFolders, vRecords, sPath);
}

void LibraryGrid::AppendFolder(QListWidget* pFolders, QVector<DocumentDirRecord>& vRecords, const QString& sPath)
{
    auto* pItem = new QListWidgetItem(QDir(sPath).dirName(), pFolders);
    vRecords.append({pItem, sPath});
}
