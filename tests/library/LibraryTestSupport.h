// What the media library tests share: folders of photos and other files written on the spot.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFutureWatcher>
#include <QString>
#include <QListWidget>
#include <QSet>
#include <QStringList>

#include "DebugCapture.h"
#include "LibraryGrid.h"
#include "LogCapture.h"

namespace LibraryTest {

bool WriteFile(const QString& sPath, const QByteArray& bytes);
// A thermal photo of the current layout (small pictures, a plane and three shapes).
QByteArray ThermalPhoto();
// Writes nCount thermal photos "photoNN.png" (NN from nFirst, two digits) into the folder.
bool WritePhotos(const QDir& dir, int nCount, int nFirst = 0);

// The watcher of a library view's folder scan.
QFutureWatcherBase* ScanWatcher(const QObject& view);
// A scan, a check of the listing or a look into changed files of the view is under way (its result not yet
// taken).
bool WorkRuns(const QObject& view);

// Scrolls a library grid as the user does, to the end whenever it is not there (at the end, the wheel and the
// scroll bar move nothing), until it holds nRows rows; false when it holds another number once a hang would be
// caught. The user acts on the rows as they show: laid out, with the scroll bar's range of the rows there are.
bool ScrollAsTheUserUntilRows(QListWidget* pGrid, int nRows);
// The name of the file a row of the library page's grid shows, once the grid is scrolled to it and its cell shows
// it; empty when none does.
QString NameAtRow(QListWidget* pGrid, int nRow);

// The most cells a library grid may hold: those for the rows of two view heights, as a band of whole grid lines
// can meet them.
int MostCells(const QListWidget* pGrid);

// Every row the grid's view shows has a shown cell of the kind over it, showing that row's record.
template <class Cell>
bool CellsCoverView(const QListWidget* pGrid)
{
    QSet<int> shown;
    for (const Cell* pCell : pGrid->viewport()->findChildren<Cell*>()) {
        if (!pCell->isHidden())
            shown.insert(pCell->GetIndex());
    }
    const QRect view = pGrid->viewport()->rect();
    for (int i = 0; i < pGrid->count(); ++i) {
        if (pGrid->visualItemRect(pGrid->item(i)).intersects(view) &&
            !shown.contains(LibraryGrid::RecordOf(pGrid->item(i))))
            return false;
    }
    return true;
}

// The process log's records (shared with other modules' tests).
using ::LogCapture;

} // namespace LibraryTest
