/*
 * Drives a real library page the way a user would, reaching its widgets by object name and its
 * background work through the watcher helpers in LibraryTest. A test opens a folder, waits for the
 * count line, and then reads rows and cells, because the rows fill in after the scan has ended.
 * Modal boxes go the other way round: the answer is queued first, and the action that opens the
 * box follows.
 */
#include "PageHost.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include "LibraryFiles.h"
#include "LibraryGrid.h"
#include "LibraryTestSupport.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "TipMessageBox.h"
#include "ToastTip.h"

PageHost::PageHost(const QStringList& listFolders)
{
    // An empty list writes nothing, so the stored folder list stays as it was.
    if (!listFolders.isEmpty())
        LibraryFiles::WriteDocumentPaths(listFolders);
    m_pPage = std::make_unique<QDocumentWidget>();
    m_pPage->resize(1540, 953);
    m_pPage->show();
}

// Defined here because the header merely forward-declares QDocumentWidget, and unique_ptr needs
// the full type to delete it. The page is declared after m_appDir, so it is destroyed before it.
PageHost::~PageHost() = default;

QString PageHost::PhotoFolder() const { return m_appDir.Path() + QStringLiteral("/Photo"); }

QListWidget* PageHost::Folders() { return m_pPage->findChild<QListWidget*>("listWidgetDirectory"); }

QListWidget* PageHost::Grid() { return m_pPage->findChild<QListWidget*>("listWidgetDocument"); }

QLabel* PageHost::CountLabel() { return m_pPage->findChild<QLabel*>("labelDocumentCount"); }

QLabel* PageHost::PathLabel() { return m_pPage->findChild<QLabel*>("labelDocumentPath"); }

QString PageHost::ToastText()
{
    auto* pToast = m_pPage->findChild<ToastTip*>();
    return pToast && pToast->isVisible() ? pToast->findChild<QLabel*>("labelToastMessage")->text() : QString();
}

bool PageHost::OpenFolder(int nRow)
{
    QListWidget* pFolders = Folders();
    emit pFolders->itemClicked(pFolders->item(nRow));
    QFutureWatcherBase* pWatcher = LibraryTest::ScanWatcher(*m_pPage);
    // The spy is made after the click, so a scan that has already ended is caught by isFinished
    // instead of a signal.
    QSignalSpy spyFinished(pWatcher, &QFutureWatcherBase::finished);
    return pWatcher->isFinished() || spyFinished.wait(30000);
}

bool PageHost::ListingRuns() { return LibraryTest::WorkRuns(*m_pPage); }

bool PageHost::WaitForCount(int nCount)
{
    // The count line keeps its text while the folder is scanned and listed again, so the listing's end is
    // waited for as well as the text.
    const QString sExpected = QStringLiteral("%1个项目").arg(nCount);
    return QTest::qWaitFor([this, &sExpected] {
        return !ListingRuns() && CountLabel()->text() == sExpected &&
               (!Grid()->isVisible() || LibraryTest::CellsCoverView<QDocumentItemWidget>(Grid()));
    }, 60000);
}

QVector<int> PageHost::RowIndexes()
{
    QVector<int> indexes;
    QListWidget* pGrid = Grid();
    for (int i = 0; i < pGrid->count(); ++i)
        indexes << LibraryGrid::RecordOf(pGrid->item(i));
    return indexes;
}

QList<QDocumentItemWidget*> PageHost::ShownCells()
{
    QList<QDocumentItemWidget*> cells = Grid()->viewport()->findChildren<QDocumentItemWidget*>();
    // Hidden cells remain children of the viewport; left in, Cell could return one that shows
    // nothing. The result is in child order, not row order.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const QWidget* pCell) { return pCell->isHidden(); }),
                cells.end());
    return cells;
}

QDocumentItemWidget* PageHost::Cell(int nIndex)
{
    for (QDocumentItemWidget* pCell : ShownCells()) {
        if (pCell->GetIndex() == nIndex)
            return pCell;
    }
    return nullptr;
}

QString PageHost::NameAtRow(int nRow) { return LibraryTest::NameAtRow(Grid(), nRow); }

bool PageHost::ScrollUntilRows(int nRows)
{
    QScrollBar* pBar = Grid()->verticalScrollBar();
    return QTest::qWaitFor([&] {
        // Setting a scroll bar to the value it already has emits nothing, so at the end the signal
        // is sent by hand to ask for more rows.
        if (pBar->value() != pBar->maximum())
            pBar->setValue(pBar->maximum());
        else
            emit pBar->valueChanged(pBar->maximum());
        // Reaching the number ends the wait, but overshooting fails: with nRows 55, a grid that
        // jumps to 60 gives false.
        return Grid()->count() >= nRows;
    }, 30000) && Grid()->count() == nRows;
}

TipMessageBox* PageHost::OpenedBox()
{
    TipMessageBox* pBox = nullptr;
    const bool bOpened = QTest::qWaitFor([&pBox] {
        pBox = qobject_cast<TipMessageBox*>(QApplication::activeModalWidget());
        return pBox != nullptr;
    }, 10000);
    return bOpened ? pBox : nullptr;
}

void PageHost::AnswerNextBox(bool bConfirm, const QString& sRenameText, std::function<void()> inside)
{
    // The timer fires once an event loop runs, normally the box's own, after this method has
    // returned; hence the captures by copy.
    QTimer::singleShot(0, [=] {
        TipMessageBox* pBox = OpenedBox();
        if (!pBox)
            return;
        if (inside)
            inside();
        // Null and empty differ here: a null text leaves the field alone, an empty one clears it.
        if (!sRenameText.isNull())
            pBox->findChild<QLineEdit*>("lineEditRename")->setText(sRenameText);
        // The visible button tells which kind of box opened: bConfirm false on a rename box clicks
        // btnCancelRename.
        const bool bRename = pBox->findChild<QPushButton*>("btnYesRename")->isVisible();
        const char* pButton = bConfirm ? (bRename ? "btnYesRename" : "btnYesDeleteFile")
                                       : (bRename ? "btnCancelRename" : "btnCancelDelete");
        pBox->findChild<QPushButton*>(pButton)->click();
    });
}
