// Cell widgets for the rows of a library grid that lie in or near its view. A listed file's row is a bare row of
// the grid, holding its record index; the pool puts a cell over each row within half a view height of the view,
// taking the cells of rows that have left that band before it makes new ones, so the number of cells follows the
// size of the view and not the number of rows. Cells are placed where the view would put an item widget and scroll
// with the view. A hidden grid gets no cells. A cell shows its file at once but for the thumbnail, which is read on
// a worker thread and shown when it arrives.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QVector>

#include <functional>
#include <utility>

#include "ThumbnailLoader.h"

class QListWidget;
class QListWidgetItem;
class QTimer;

class GridCellPool : public QObject
{
public:
    struct Hooks {
        // A new cell, child of pParent (the grid's viewport).
        std::function<QWidget*(QWidget* pParent)> fnMake;
        // The cell now shows the row of the record with this index: everything but the thumbnail, of which it
        // returns how it is made (none: no thumbnail).
        std::function<ThumbnailLoader::Make(QWidget* pCell, int nRecord)> fnShow;
        // The cell no longer shows the record (it is put aside for another row).
        std::function<void(QWidget* pCell, int nRecord)> fnPutAside;
        // The thumbnail of the file the cell shows.
        std::function<void(QWidget* pCell, const QImage& thumbnail)> fnShowThumbnail;
        // The cells of the shown view have been placed (after every move and change of it); may be empty.
        std::function<void()> fnPlaced;
    };

    // The item data role of a row that holds its record index.
    static constexpr int kRecordRole = Qt::UserRole;
    // The record index of a row; -1 for none.
    [[nodiscard]] static int RecordOf(const QListWidgetItem* pRow);
    // The rows of the grid whose items meet the band of viewport rows [nTop, nBottom], as [first, end).
    [[nodiscard]] static std::pair<int, int> RowsWithin(const QListWidget* pGrid, int nTop, int nBottom);

    // Cells placed in one turn of the event loop stop after this long and go on at the next turn.
    static constexpr int kPlaceBudgetMs = 10;

    GridCellPool(QListWidget* pGrid, Hooks hooks, QObject* pParent);
    ~GridCellPool() override;

    // The cell showing the record; null when the record's row is not in or near the view.
    [[nodiscard]] QWidget* CellOf(int nRecord) const { return m_shown.value(nRecord); }
    // Record index -> the cell showing it.
    [[nodiscard]] const QHash<int, QWidget*>& Shown() const { return m_shown; }
    // Every cell made, showing a row or put aside.
    [[nodiscard]] int CellCount() const { return m_shown.size() + m_vAside.size(); }
    // Nothing left to place and no thumbnail waiting or being read.
    [[nodiscard]] bool IsSettled() const;
    // The cell showing the record, if any, shows it again, its thumbnail read anew (the file was written again).
    void Reshow(int nRecord);

private:
    // Places the cells for the rows in or near the view, those in view first: at once when the grid scrolls, and
    // once the event loop is back when its rows or its size change.
    void PlaceCells();
    void Schedule();
    void PutAside(int nRecord);
    void PutAllAside();
    void PutAsideRows(int nFirst, int nLast);
    // Puts the cell where the view puts an item widget of the row.
    void Place(QWidget* pCell, int nRow) const;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    QListWidget* m_pGrid;
    Hooks m_hooks;
    ThumbnailLoader* m_pLoader;
    QTimer* m_pUpdateTimer;
    // Record index -> the cell showing it.
    QHash<int, QWidget*> m_shown;
    QVector<QWidget*> m_vAside;
};
