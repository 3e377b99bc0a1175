/*
 * Keeps a small set of cell widgets over the grid rows in and around the view and lends them from
 * row to row. Scrolling calls PlaceCells directly, while changes of rows, size or visibility go
 * through Schedule and a zero timer. PlaceCells first puts aside the cells that left the band,
 * then gives cells to rows that lack one and moves all the band's cells to their rows. A cell is
 * either in m_shown under its record index or in m_vAside, and its thumbnail request is cancelled
 * on the way from the first to the second.
 */
#include "GridCellPool.h"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTimer>

int GridCellPool::RecordOf(const QListWidgetItem* pRow)
{
    if (!pRow)
        return -1;
    // A row without a record index in its data fails the conversion and counts as none, rather
    // than as record 0.
    bool bOk = false;
    const int nRecord = pRow->data(kRecordRole).toInt(&bOk);
    return bOk ? nRecord : -1;
}

GridCellPool::GridCellPool(QListWidget* pGrid, Hooks hooks, QObject* pParent)
    : QObject(pParent), m_pGrid(pGrid), m_hooks(std::move(hooks)),
      m_pLoader(new ThumbnailLoader(
          [this](QWidget* pCell, const QImage& image) { m_hooks.fnShowThumbnail(pCell, image); }, this)),
      m_pUpdateTimer(new QTimer(this))
{
    // A burst of calls to Schedule restarts one pending shot, so many inserted rows cost a single
    // placement.
    m_pUpdateTimer->setSingleShot(true);
    m_pUpdateTimer->setInterval(0);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &GridCellPool::PlaceCells);
    QScrollBar* pBar = m_pGrid->verticalScrollBar();
    // At once: the rows scrolled into view have their cells before the view is painted.
    connect(pBar, &QScrollBar::valueChanged, this, &GridCellPool::PlaceCells);
    connect(pBar, &QScrollBar::rangeChanged, this, &GridCellPool::Schedule);
    const QAbstractItemModel* pModel = m_pGrid->model();
    // Taken before the removal, while the rows can still be asked for the record indexes their
    // cells are filed under.
    connect(pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int nFirst, int nLast) { PutAsideRows(nFirst, nLast); });
    connect(pModel, &QAbstractItemModel::modelAboutToBeReset, this, &GridCellPool::PutAllAside);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, &GridCellPool::Schedule);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &GridCellPool::Schedule);
    connect(pModel, &QAbstractItemModel::modelReset, this, &GridCellPool::Schedule);
    m_pGrid->viewport()->installEventFilter(this);
}

GridCellPool::~GridCellPool() { m_pGrid->viewport()->removeEventFilter(this); }

bool GridCellPool::IsSettled() const { return !m_pUpdateTimer->isActive() && m_pLoader->IsIdle(); }

void GridCellPool::Schedule() { m_pUpdateTimer->start(); }

void GridCellPool::Reshow(int nRecord)
{
    // A record without a cell needs nothing here: fnShow runs for it when it is next given one.
    QWidget* pCell = m_shown.value(nRecord);
    if (!pCell)
        return;
    if (const ThumbnailLoader::Make fnMake = m_hooks.fnShow(pCell, nRecord))
        m_pLoader->Request(pCell, fnMake);
}

bool GridCellPool::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pGrid->viewport() && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Resize))
        Schedule();
    return QObject::eventFilter(pWatched, pEvent);
}

std::pair<int, int> GridCellPool::RowsWithin(const QListWidget* pGrid, int nTop, int nBottom)
{
    // Rows flow left to right and then down, so their tops never decrease.
    int nFirst = 0;
    // Halving finds the first row whose bottom reaches nTop, then a walk finds the end. With 12
    // rows, four to a line and 100 high, the band 120 to 180 tries rows 6, 3, 5 and 4 and settles
    // on 4; the walk stops at row 8, whose top is 200, giving {4, 8}.
    int nEnd = pGrid->count();
    while (nFirst < nEnd) {
        const int nMiddle = (nFirst + nEnd) / 2;
        if (pGrid->visualItemRect(pGrid->item(nMiddle)).bottom() < nTop)
            nFirst = nMiddle + 1;
        else
            nEnd = nMiddle;
    }
    nEnd = nFirst;
    while (nEnd < pGrid->count() && pGrid->visualItemRect(pGrid->item(nEnd)).top() <= nBottom)
        ++nEnd;
    return {nFirst, nEnd};
}

void GridCellPool::Place(QWidget* pCell, int nRow) const
{
    // Where the view puts an item widget: the delegate's editor geometry within the row's rectangle, with the
    // options the view gives its items.
    QStyleOptionViewItem option;
    option.initFrom(m_pGrid);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!m_pGrid->hasFocus())
        option.state &= ~QStyle::State_Active;
    option.font = m_pGrid->font();
    option.decorationSize = m_pGrid->iconSize();
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignCenter;
    option.textElideMode = m_pGrid->textElideMode();
    option.widget = m_pGrid;
    const QModelIndex index = m_pGrid->model()->index(nRow, 0);
    option.rect = m_pGrid->visualRect(index);
    m_pGrid->itemDelegate()->updateEditorGeometry(pCell, option, index);
}

void GridCellPool::PlaceCells()
{
    // A scroll may come while a scheduled pass is pending; this pass does its work, so the pending
    // one is dropped.
    m_pUpdateTimer->stop();
    QWidget* pViewport = m_pGrid->viewport();
    if (!m_pGrid->isVisible() || pViewport->height() <= 0)
        return;
    const QRect view = pViewport->rect();
    // For a view 600 high the band runs from -300 to 899 in viewport coordinates.
    const int nMargin = view.height() / 2;
    const auto [nFirst, nEnd] = RowsWithin(m_pGrid, view.top() - nMargin, view.bottom() + nMargin);
    // The cells of rows that left the band go aside first, for the rows that entered it.
    QSet<int> nearView;
    nearView.reserve(nEnd - nFirst);
    // Rows without a record add -1, which matches no cell, since m_shown takes no negative index.
    for (int nRow = nFirst; nRow < nEnd; ++nRow)
        nearView.insert(RecordOf(m_pGrid->item(nRow)));
    // A copy of the keys, because PutAside removes entries from m_shown during the loop.
    const QList<int> shown = m_shown.keys();
    for (int nRecord : shown) {
        if (!nearView.contains(nRecord))
            PutAside(nRecord);
    }

    const auto [nViewFirst, nViewEnd] = RowsWithin(m_pGrid, view.top(), view.bottom());
    QElapsedTimer elapsed;
    elapsed.start();
    bool bOutOfTime = false;
    // The rows in view first, then those below and above it.
    for (const auto& [nRangeFirst, nRangeEnd] :
         {std::pair{nViewFirst, nViewEnd}, std::pair{nViewEnd, nEnd}, std::pair{nFirst, nViewFirst}}) {
        for (int nRow = nRangeFirst; nRow < nRangeEnd; ++nRow) {
            const int nRecord = RecordOf(m_pGrid->item(nRow));
            QWidget* pCell = m_shown.value(nRecord);
            if (!pCell) {
                // The budget limits only the handing out of cells to rows that lack one; rows that
                // have a cell are still moved below, so none stays at an old position.
                bOutOfTime = bOutOfTime || elapsed.hasExpired(kPlaceBudgetMs);
                if (bOutOfTime || nRecord < 0)
                    continue;
                pCell = m_vAside.isEmpty() ? m_hooks.fnMake(pViewport) : m_vAside.takeLast();
                m_shown.insert(nRecord, pCell);
                if (const ThumbnailLoader::Make fnMake = m_hooks.fnShow(pCell, nRecord))
                    m_pLoader->Request(pCell, fnMake);
            }
            Place(pCell, nRow);
            pCell->show();
        }
    }
    if (bOutOfTime)
        Schedule();
    if (m_hooks.fnPlaced)
        m_hooks.fnPlaced();
}

void GridCellPool::PutAside(int nRecord)
{
    // Taking the entry out also makes a second call for the same record, or one with -1, do
    // nothing.
    QWidget* pCell = m_shown.take(nRecord);
    if (!pCell)
        return;
    // Cancelled before the cell can be lent to another row, so the old record's request does not
    // stay tied to it.
    m_pLoader->Cancel(pCell);
    pCell->hide();
    m_hooks.fnPutAside(pCell, nRecord);
    m_vAside.append(pCell);
}

void GridCellPool::PutAllAside()
{
    const QList<int> shown = m_shown.keys();
    for (int nRecord : shown)
        PutAside(nRecord);
}

void GridCellPool::PutAsideRows(int nFirst, int nLast)
{
    for (int nRow = nFirst; nRow <= nLast; ++nRow)
        PutAside(RecordOf(m_pGrid->item(nRow)));
}
