#include "LibraryGrid.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

namespace {
constexpr int kBatchGapMs = 10;
// Cells given their content back within one turn of the event loop stop after this long and go on at the next.
constexpr int kRestoreBudgetMs = 25;
} // namespace

LibraryGrid::LibraryGrid(QListWidget* pGrid, const LibraryListing::Rules& rules, QSize cellSize, int nSpacing,
                         QObject* pOwner, std::function<void()> fnScanFinished, std::function<void()> fnNextBatch)
    : m_pGrid(pGrid), m_listing(rules), m_cellSize(cellSize), m_nSpacing(nSpacing), m_pOwner(pOwner),
      m_fnScanFinished(std::move(fnScanFinished)), m_pBatchTimer(new QTimer(pOwner))
{
    m_pBatchTimer->setSingleShot(true);
    m_pBatchTimer->setInterval(kBatchGapMs);
    QObject::connect(m_pBatchTimer, &QTimer::timeout, pOwner, std::move(fnNextBatch));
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
    m_vFullCells.clear();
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
}

bool LibraryGrid::ListNextBatch(const LibraryListing::MakeCell& fnMakeCell)
{
    if (!m_bIsBusy && !m_listing.HasScannedEntries())
        return false;
    if (!m_listing.ListNextBatch(fnMakeCell)) {
        m_pBatchTimer->start();
        return false;
    }
    m_bIsBusy = false;
    return true;
}

void LibraryGrid::ScrollStep(int nValue, const LibraryListing::MakeCell& fnMakeCell)
{
    if (m_bIsBusy || nValue != m_pGrid->verticalScrollBar()->maximum() || !m_scrollMutex.tryLock())
        return;
    m_bIsBusy = true;
    m_listing.MakeNextCells(fnMakeCell);
    m_bIsBusy = false;
    m_scrollMutex.unlock();
}

QListWidgetItem* LibraryGrid::AppendCell(QWidget* pCell)
{
    auto* pItem = new QListWidgetItem(m_pGrid);
    pItem->setSizeHint(m_cellSize);
    m_pGrid->setItemWidget(pItem, pCell);
    if (m_pContentTimer)
        m_vFullCells.append(pCell);
    return pItem;
}

void LibraryGrid::KeepContentNearView(const CellContent& content)
{
    m_content = content;
    if (m_pContentTimer)
        return;
    m_pContentTimer = new QTimer(m_pOwner);
    m_pContentTimer->setSingleShot(true);
    m_pContentTimer->setInterval(0);
    QObject::connect(m_pContentTimer, &QTimer::timeout, m_pOwner, [this] { CheckContent(); });
    QScrollBar* pBar = m_pGrid->verticalScrollBar();
    const auto schedule = [this] { m_pContentTimer->start(); };
    QObject::connect(pBar, &QScrollBar::valueChanged, m_pOwner, schedule);
    QObject::connect(pBar, &QScrollBar::rangeChanged, m_pOwner, schedule);
}

std::pair<int, int> LibraryGrid::RowsWithin(int nTop, int nBottom) const
{
    // Rows flow left to right and then down, so their tops never decrease.
    int nFirst = 0;
    int nEnd = m_pGrid->count();
    while (nFirst < nEnd) {
        const int nMiddle = (nFirst + nEnd) / 2;
        if (m_pGrid->visualItemRect(m_pGrid->item(nMiddle)).bottom() < nTop)
            nFirst = nMiddle + 1;
        else
            nEnd = nMiddle;
    }
    nEnd = nFirst;
    while (nEnd < m_pGrid->count() && m_pGrid->visualItemRect(m_pGrid->item(nEnd)).top() <= nBottom)
        ++nEnd;
    return {nFirst, nEnd};
}

void LibraryGrid::CheckContent()
{
    const QRect view = m_pGrid->viewport()->rect();
    const int nHeight = view.height();
    if (nHeight <= 0)
        return;
    const QRect keep = view.adjusted(0, -2 * nHeight, 0, 2 * nHeight);
    for (auto it = m_vFullCells.begin(); it != m_vFullCells.end();) {
        if (*it && keep.intersects((*it)->geometry())) {
            ++it;
            continue;
        }
        if (*it)
            m_content.fnRelease(*it);
        it = m_vFullCells.erase(it);
    }
    QElapsedTimer elapsed;
    elapsed.start();
    for (const QRect& band : {view, view.adjusted(0, -nHeight, 0, nHeight)}) {
        const auto [nFirst, nEnd] = RowsWithin(band.top(), band.bottom());
        for (int nRow = nFirst; nRow < nEnd; ++nRow) {
            QWidget* pCell = m_pGrid->itemWidget(m_pGrid->item(nRow));
            if (!pCell || !m_content.fnRestore(pCell))
                continue;
            m_vFullCells.append(pCell);
            if (elapsed.hasExpired(kRestoreBudgetMs)) {
                m_pContentTimer->start();
                return;
            }
        }
    }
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
