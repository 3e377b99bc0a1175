/*
 * Turns a folder scan into list items and, later, tiles. The caller gives the scan with SetFiles,
 * prepares the list with Reset and calls LoadBatch until it returns false. That last call starts
 * the timer whose steps make the first tiles, while MakeVisibleTiles serves scrolling. Both ways
 * end in MakeTile, and bTileMade in the shared record map keeps them from making a tile twice.
 */
#include "ReportFileListFiller.h"

#include "QExportFileItemWidget.h"
#include "ReportCoverReading.h"
#include "ReportFiles.h"

#include <QFutureWatcher>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace {
// The first visible tile lies under this point of the list's viewport.
const QPoint kFirstVisiblePoint(30, 30);
} // namespace

ReportFileListFiller::ReportFileListFiller(QObject* parent)
    : QObject(parent)
    , m_pFirstTilesTimer(new QTimer(this))
{
    m_pFirstTilesTimer->setSingleShot(true);
    // An interval of 0 fires once pending events are handled. Being single-shot, the timer must be
    // started again by each step that leaves rows to do.
    m_pFirstTilesTimer->setInterval(0);
    connect(m_pFirstTilesTimer, &QTimer::timeout, this, &ReportFileListFiller::MakeFirstTilesStep);
}

void ReportFileListFiller::SetFiles(const QFileInfoList& files)
{
    m_files = files;
}

const QFileInfoList& ReportFileListFiller::Files() const
{
    return m_files;
}

void ReportFileListFiller::Reset(QListWidget* pList, ReportFileType eKind, int nSpacing)
{
    m_eKind = eKind;
    m_nAdded = 0;
    m_nItemCount = 0;
    m_nScanPos = 0;
    // A step still due from the fill before must not run on the new one, whose first batches are
    // not loaded yet.
    m_pFirstTilesTimer->stop();
    // A MakeTile call that is still under way compares this number and drops its tile.
    ++m_nFill;
    // The records hold bare item pointers, so they go before clear() deletes the items.
    m_records.clear();
    m_pList = pList;
    pList->clear();
    pList->setViewMode(QListView::IconMode);
    pList->setIconSize(QSize(kTileWidth, kTileHeight));
    pList->setSpacing(nSpacing);
    pList->setResizeMode(QListView::Adjust);
    pList->setMovement(QListView::Static);
    pList->setFlow(QListView::LeftToRight);
    pList->setWrapping(true);
    pList->setSortingEnabled(false);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

bool ReportFileListFiller::LoadBatch()
{
    if (!m_pList)
        return false;
    int nBatch = 0;
    // Names that are not listed move the scan on without using up the batch. With 120 listed files
    // the calls add 50, 50 and 20 items and return true, true and false.
    while (m_files.size() - m_nAdded > 0 && m_nScanPos < m_files.size() && nBatch < kBatchSize) {
        const QFileInfo& info = m_files.at(m_nScanPos);
        const QString sFileName = info.fileName();
        if (!ReportFiles::IsListed(m_eKind, sFileName)) {
            ++m_nScanPos;
            continue;
        }
        auto* pItem = new QListWidgetItem;
        pItem->setSizeHint(QSize(kTileWidth, kTileHeight));
        m_pList->addItem(pItem);

        ReportFileRecord record;
        record.nIndex = m_nItemCount;
        record.pItem = pItem;
        // The path is built from the folder of the kind, not from the entry, so the scan must be
        // of that same folder.
        record.sPath = ReportFiles::ListedPath(m_eKind, sFileName);
        record.sFileName = sFileName;
        record.sBaseName = ReportFiles::DocumentName(sFileName);
        record.sSuffix = info.suffix();
        record.lastModified = info.lastModified();
        record.bDefault = ReportFiles::IsDefaultTemplate(sFileName);
        m_records.insert(m_nItemCount, record);
        ++m_nAdded;
        ++m_nItemCount;
        ++m_nScanPos;
        ++nBatch;
    }
    if (m_files.size() - m_nScanPos > 0)
        return true;
    // An empty scan gets here too; the step then finds no row and does not start the timer again.
    m_nFirstTilesRow = 0;
    m_pFirstTilesTimer->start();
    return false;
}

void ReportFileListFiller::MakeFirstTilesStep()
{
    int nMade = 0;
    // The bounds are read anew for each row because MakeTile may run events that change the list.
    // Rows that have their tile cost nothing of the turn's four: ten bare rows take turns of 4, 4
    // and 2.
    for (; m_nFirstTilesRow < qMin(kFirstTiles, m_nItemCount) && m_pList && nMade < kFirstTilesPerTurn;
         ++m_nFirstTilesRow) {
        const int nKey = KeyOfItem(m_pList->item(m_nFirstTilesRow));
        if (nKey >= 0 && !m_records.value(nKey).bTileMade) {
            MakeTile(nKey);
            ++nMade;
        }
    }
    if (m_pList && m_nFirstTilesRow < qMin(kFirstTiles, m_nItemCount))
        m_pFirstTilesTimer->start();
}

void ReportFileListFiller::MakeVisibleTiles()
{
    if (!m_pList)
        return;
    const QListWidgetItem* pFirst = m_pList->itemAt(kFirstVisiblePoint);
    if (!pFirst)
        return;
    const int nKey = KeyOfItem(pFirst);
    // With the first visible item in row 45, rows 45 to 74 are looked at. An item without a record
    // starts the pass at row 0.
    MakeTiles(nKey < 0 ? 0 : m_pList->row(pFirst), kScrollTiles);
}

void ReportFileListFiller::MakeTiles(int nFirstRow, int nRows)
{
    for (int nRow = nFirstRow; nRow < nFirstRow + nRows && nRow < m_nItemCount && m_pList; ++nRow) {
        const QListWidgetItem* pItem = m_pList->item(nRow);
        const int nKey = KeyOfItem(pItem);
        if (nKey >= 0 && !m_records.value(nKey).bTileMade)
            MakeTile(nKey);
    }
}

void ReportFileListFiller::MakeTile(int nKey)
{
    const auto it = m_records.constFind(nKey);
    if (it == m_records.cend() || !m_pList)
        return;
    // A copy, since events run below may change or empty the map and leave the iterator dangling.
    const ReportFileRecord record = *it;
    const quint64 nFill = m_nFill;
    auto* pTile = new QExportFileItemWidget(m_pList);
    // The cover comes from a worker; it goes to the tile for as long as the tile lives.
    pTile->ShowCoverLoading();
    // As a child of the tile the watcher dies with it, so a late cover never reaches a deleted
    // tile.
    auto* pCover = new QFutureWatcher<ReportCoverReading::Cover>(pTile);
    // Connected before setFuture, so that a cover that is ready at once is not missed.
    connect(pCover, &QFutureWatcherBase::finished, pTile, [pTile, pCover] {
        const ReportCoverReading::Cover cover = pCover->result();
        pTile->ShowCover(cover.image, cover.outcome);
        pCover->deleteLater();
    });
    pCover->setFuture(ReportCoverReading::Start(ReportFiles::CoverPath(record.sPath), pTile->CoverSize()));
    pTile->SetFileInfo(record.sBaseName, record.lastModified, record.bDefault);
    pTile->SetIndex(record.nIndex);
    // The record is looked up again by its key, and the fill number tells a new fill's record
    // under the same key from the one this tile was made for.
    const auto itNow = m_records.find(nKey);
    if (nFill != m_nFill || itNow == m_records.end() || !m_pList) {
        delete pTile;
        return;
    }
    m_pList->setItemWidget(itNow->pItem, pTile);
    itNow->pTile = pTile;
    // Set only once the tile is in the list, so a dropped tile still counts as missing and a later
    // pass can make it.
    itNow->bTileMade = true;
    itNow->bDefault = ReportFiles::IsDefaultTemplate(itNow->sFileName);
}

// A caller that gets true must call EndPass when done; one that gets false must not, or it would
// end the pass that is running. Reset leaves the flag as it is.
bool ReportFileListFiller::TryBeginPass()
{
    if (m_bPassRunning)
        return false;
    m_bPassRunning = true;
    return true;
}

void ReportFileListFiller::EndPass()
{
    m_bPassRunning = false;
}

QListWidget* ReportFileListFiller::List() const
{
    return m_pList;
}

QMap<int, ReportFileRecord>& ReportFileListFiller::Records()
{
    return m_records;
}

const QMap<int, ReportFileRecord>& ReportFileListFiller::Records() const
{
    return m_records;
}

// Searches by pointer instead of taking the row as the key, since the two part once records are
// removed.
int ReportFileListFiller::KeyOfItem(const QListWidgetItem* pItem) const
{
    if (!pItem)
        return -1;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        if (it->pItem == pItem)
            return it.key();
    }
    return -1;
}

int ReportFileListFiller::ItemCount() const
{
    return m_nItemCount;
}

// The count bounds the rows that the tile loops visit, so call this after both the items and their
// records are gone.
void ReportFileListFiller::RecountItems()
{
    m_nItemCount = m_records.size();
}
