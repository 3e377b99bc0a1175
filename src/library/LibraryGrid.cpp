#include "LibraryGrid.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

#include "PlainText.h"

LibraryGrid::LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing,
                         QObject* pOwner, std::function<void()> fnScanFinished, std::function<void()> fnNextBatch,
                         CellKind cellKind)
    : m_pGrid(pGrid), m_listing(rules), m_cellSize(cellSize), m_nSpacing(nSpacing),
      m_pScanWatcher(new QFutureWatcher<FileScanResult>(pOwner)), m_pCheckWatcher(new QFutureWatcher<Checked>(pOwner)),
      m_pFillTimer(new QTimer(pOwner)),
      m_pCells(std::make_unique<GridCellPool>(pGrid, PoolHooks(std::move(cellKind)), nullptr))
{
    m_pScanWatcher->setObjectName(QStringLiteral("folderScan"));
    m_pCheckWatcher->setObjectName(QStringLiteral("listingCheck"));
    QObject::connect(m_pScanWatcher, &QFutureWatcherBase::finished, pOwner, std::move(fnScanFinished));
    QObject::connect(m_pCheckWatcher, &QFutureWatcherBase::finished, pOwner, std::move(fnNextBatch));
    // Once the event loop is back, so that the window answers between two steps and the view has laid out the
    // rows of the last one.
    m_pFillTimer->setSingleShot(true);
    m_pFillTimer->setInterval(0);
    QObject::connect(m_pFillTimer, &QTimer::timeout, pOwner, [this] { FillView(); });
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
    // The cells follow every move and change of the shown view, and so does the filling.
    auto fnPlaced = [this] { FillView(); };
    return {std::move(cellKind.fnMake), std::move(fnShow), std::move(fnPutAside),
            std::move(cellKind.fnShowThumbnail), std::move(fnPlaced)};
}

LibraryGrid::~LibraryGrid()
{
    // The scan uses only its own arguments, but its result is for this view. A batch being checked is simply not
    // taken.
    m_pScanWatcher->waitForFinished();
}

void LibraryGrid::Clear()
{
    ++m_nListing;
    m_pFillTimer->stop();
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
    m_pScanWatcher->setFuture(future);
}

bool LibraryGrid::TakeScanResult(FileScanResult& result) const
{
    if (!m_pScanWatcher->isFinished() || m_pScanWatcher->future().resultCount() < 1)
        return false;
    result = m_pScanWatcher->resultAt(0);
    return true;
}

void LibraryGrid::StartListing(const FileScanResult& result)
{
    ++m_nListing;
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
    // The batch being checked asks again once it has been.
    if (m_pCheckWatcher->isRunning())
        return false;
    bool bComplete = m_listing.IsComplete();
    // The last batch checked; one taken already, or checked for an earlier listing, is not taken again.
    if (m_pCheckWatcher->future().resultCount() > 0) {
        const Checked checked = m_pCheckWatcher->result();
        if (checked.nListing == m_nListing) {
            bComplete = m_listing.TakeBatch(checked.batch,
                                            [this](DocumentFileRecord& record, int nRow) { MakeRow(record, nRow); });
            m_pFillTimer->start();
        }
    }
    if (bComplete) {
        m_bIsBusy = false;
        return true;
    }
    m_pCheckWatcher->setFuture(QtConcurrent::run(
        [listEntries = m_listing.ScannedEntries(), nFrom = m_listing.ScanCursor(), nListing = m_nListing,
         bWithVideos = m_listing.WithVideos()] {
            return Checked{nListing, LibraryListing::CheckBatch(listEntries, nFrom, bWithVideos)};
        }));
    return false;
}

void LibraryGrid::ScrollStep(int) { FillView(); }

void LibraryGrid::FillView()
{
    m_pFillTimer->stop();
    if (!m_pGrid->isVisible() || !m_listing.HasRecordsWithoutRow() || !m_fillMutex.tryLock())
        return;
    // The rows laid out now, so that the scroll bar's range is that of the rows there are.
    if (m_pGrid->count() > 0)
        m_pGrid->visualItemRect(m_pGrid->item(m_pGrid->count() - 1));
    const QScrollBar* pBar = m_pGrid->verticalScrollBar();
    if (pBar->value() >= pBar->maximum()) {
        m_listing.MakeNextCells([this](DocumentFileRecord& record, int nRow) { MakeRow(record, nRow); });
        // The new rows may still end within the view.
        m_pFillTimer->start();
    }
    m_fillMutex.unlock();
}

bool LibraryGrid::TakeChanges(const QVector<LibraryListing::CheckedFile>& vFiles)
{
    QSet<QString> setGone;
    bool bChanged = false;
    for (const LibraryListing::CheckedFile& file : vFiles) {
        const QString sFileName = file.fileInfo.fileName();
        if (!file.bListed) {
            setGone.insert(sFileName);
        } else if (m_listing.IsListed(sFileName)) {
            // Written again, or another file put in its place: it takes its place by what it is now, and the cell
            // that shows it, if any, shows it anew.
            if (m_listing.Renew(file, [this](DocumentFileRecord& record, int nFrom, int nTo) {
                    MoveRow(record, nFrom, nTo);
                }))
                m_pCells->Reshow(m_listing.IndexOf(sFileName));
        } else {
            m_listing.Place(file, [this](DocumentFileRecord& record, int nRow) { MakeRow(record, nRow); });
            bChanged = true;
        }
    }
    bChanged = DropFiles(setGone) > 0 || bChanged;
    m_pFillTimer->start();
    return bChanged;
}

int LibraryGrid::DropFiles(const QSet<QString>& setFileNames)
{
    const int nRows = m_pGrid->count();
    QVector<QListWidgetItem*> vRows;
    const int nTaken = m_listing.TakeRecords(setFileNames, &vRows);
    // A row's cell is put aside with the row; when every row goes, the grid is emptied at once.
    if (nRows > 0 && m_listing.RowCount() == 0)
        m_pGrid->clear();
    else
        qDeleteAll(vRows);
    if (nTaken > 0)
        m_pFillTimer->start();
    return nTaken;
}

void LibraryGrid::MakeRow(DocumentFileRecord& record, int nRow)
{
    auto* pItem = new QListWidgetItem;
    pItem->setSizeHint(m_cellSize);
    pItem->setData(GridCellPool::kRecordRole, record.nIndex);
    m_pGrid->insertItem(nRow, pItem);
    record.pItem = pItem;
    record.bCellMade = true;
}

void LibraryGrid::MoveRow(DocumentFileRecord& record, int nFrom, int nTo)
{
    QListWidgetItem* pItem = nFrom >= 0 ? m_pGrid->takeItem(nFrom) : nullptr;
    if (nTo < 0) {
        delete pItem;
        record.pItem = nullptr;
        record.bCellMade = false;
    } else if (pItem) {
        m_pGrid->insertItem(nTo, pItem);
    } else {
        MakeRow(record, nTo);
    }
    m_pFillTimer->start();
}

void LibraryGrid::Rename(int nIndex, const QString& sNewPath)
{
    m_listing.Rename(nIndex, sNewPath,
                     [this](DocumentFileRecord& record, int nFrom, int nTo) { MoveRow(record, nFrom, nTo); });
    m_pCells->Reshow(nIndex);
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
    auto* pItem = new QListWidgetItem(PlainText::AsWritten(QDir(sPath).dirName()), pFolders);
    vRecords.append({pItem, sPath});
}
