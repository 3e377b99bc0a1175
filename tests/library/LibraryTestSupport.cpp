/*
 * Helpers for the library tests: some write files to list, others drive a grid and wait for what
 * it shows. The waiting ones keep the event loop running, since rows and cells arrive from it, and
 * give up after 60 seconds. Failure comes back as false or an empty string, so the calling test
 * has to check it.
 */
#include "LibraryTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

#include "PhotoFixtures.h"
#include "QDocumentItemWidget.h"

namespace LibraryTest {

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ThermalPhoto() { return PhotoFixtures::FullPhoto(); }

// The number is padded to at least two digits: nFirst 3 and nCount 2 give photo03.png and
// photo04.png. The first failed write ends the run and leaves the earlier files in place.
bool WritePhotos(const QDir& dir, int nCount, int nFirst)
{
    const QByteArray photo = ThermalPhoto();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        if (!WriteFile(dir.filePath(QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0'))), photo))
            return false;
    }
    return true;
}

QFutureWatcherBase* ScanWatcher(const QObject& view)
{
    return view.findChild<QFutureWatcherBase*>(QStringLiteral("folderScan"));
}

bool WorkRuns(const QObject& view)
{
    const QList<QFutureWatcherBase*> watchers = view.findChildren<QFutureWatcherBase*>();
    return std::any_of(watchers.cbegin(), watchers.cend(),
                       [](const QFutureWatcherBase* pWatcher) { return !pWatcher->isFinished(); });
}

bool ScrollAsTheUserUntilRows(QListWidget* pGrid, int nRows)
{
    QScrollBar* pBar = pGrid->verticalScrollBar();
    return QTest::qWaitFor([&] {
        // Asking for the last row's rectangle makes the view carry out a pending layout; without
        // it the bar's maximum could still be that of fewer rows.
        if (pGrid->count() > 0)
            pGrid->visualItemRect(pGrid->item(pGrid->count() - 1));
        if (pBar->value() != pBar->maximum())
            pBar->setValue(pBar->maximum());
        // Too many rows also end the wait, and the exact comparison after it then fails.
        return pGrid->count() >= nRows;
    }, 60000) && pGrid->count() == nRows;
}

QString NameAtRow(QListWidget* pGrid, int nRow)
{
    QListWidgetItem* pRow = pGrid->item(nRow);
    if (!pRow)
        return QString();
    pGrid->scrollToItem(pRow);
    QDocumentItemWidget* pCell = nullptr;
    const bool bShown = QTest::qWaitFor([&] {
        for (QDocumentItemWidget* pShown : pGrid->viewport()->findChildren<QDocumentItemWidget*>()) {
            // Cells are matched by record index, as their order among the children says nothing
            // about rows, and hidden ones are passed over.
            if (!pShown->isHidden() && pShown->GetIndex() == LibraryGrid::RecordOf(pRow))
                pCell = pShown;
        }
        return pCell != nullptr;
    }, 60000);
    return bShown ? pCell->findChild<QLabel*>("labelDocumentName1Part")->toolTip() : QString();
}

// The grid needs at least one row, whose size hint stands for all. With cells of 160 x 252,
// spacing 14 and a viewport of 1200 x 800, 1186 / 174 gives 6 columns and 1600 / 266 + 2 gives 8
// lines, so 48 cells.
int MostCells(const QListWidget* pGrid)
{
    const QSize cell = pGrid->item(0)->sizeHint();
    const int nSpacing = pGrid->spacing();
    const int nColumns = (pGrid->viewport()->width() - nSpacing) / (cell.width() + nSpacing);
    const int nLines = 2 * pGrid->viewport()->height() / (cell.height() + nSpacing) + 2;
    return nColumns * nLines;
}

} // namespace LibraryTest
