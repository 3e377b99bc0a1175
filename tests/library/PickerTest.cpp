#include "PickerTest.h"

#include <QDir>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>

#include "LibraryFiles.h"
#include "LibraryGrid.h"
#include "LibraryTestSupport.h"
#include "PhotoFixtures.h"
#include "PublicDefsData.h"
#include "QFilelistDialog.h"
#include "QPhotoFileItemByER.h"
#include "TestAppDir.h"
#include "ToastTip.h"

using namespace LibraryTest;

namespace {

// What another program does to the chosen photo.
enum Change { Removed, Replaced, WrittenOver };

// Only a hang takes this long.
constexpr int kHangMs = 30000;

QListWidget* Folders(QFilelistDialog& dialog)
{
    return dialog.findChild<QListWidget*>("listWidgetDirByFilelistDialog");
}

QListWidget* Grid(QFilelistDialog& dialog) { return dialog.findChild<QListWidget*>("listWidgetFileByFilelistDialog"); }

QPushButton* Yes(QFilelistDialog& dialog) { return dialog.findChild<QPushButton*>("btnYesByFilelistDialog"); }

// The record indexes of the grid's rows (the tiles' places), in row order.
QVector<int> RowIndexes(QFilelistDialog& dialog)
{
    QVector<int> indexes;
    QListWidget* pGrid = Grid(dialog);
    for (int i = 0; i < pGrid->count(); ++i)
        indexes << LibraryGrid::RecordOf(pGrid->item(i));
    return indexes;
}

QList<QPhotoFileItemByER*> ShownTiles(QFilelistDialog& dialog)
{
    QList<QPhotoFileItemByER*> tiles = Grid(dialog)->viewport()->findChildren<QPhotoFileItemByER*>();
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), [](const QWidget* pTile) { return pTile->isHidden(); }),
                tiles.end());
    return tiles;
}

// The tile showing the record; null when the record's row is not in or near the view.
QPhotoFileItemByER* Tile(QFilelistDialog& dialog, int nIndex)
{
    for (QPhotoFileItemByER* pTile : ShownTiles(dialog)) {
        if (pTile->GetIndex() == nIndex)
            return pTile;
    }
    return nullptr;
}

bool HasPicture(const QPhotoFileItemByER* pTile)
{
    return pTile && !pTile->findChild<QLabel*>("labelDocumentImageByER")->pixmap(Qt::ReturnByValue).isNull();
}

// Waits until the listing has taken every scanned entry (no batch is being checked any more).
bool WaitForListing(QFilelistDialog& dialog)
{
    return QTest::qWaitFor([&dialog] { return !WorkRuns(dialog); }, 30000);
}

QVector<int> Range(int nFirst, int nEnd)
{
    QVector<int> range;
    for (int i = nFirst; i < nEnd; ++i)
        range << i;
    return range;
}

QString PhotoFolder() { return LibraryFiles::PhotoFolder(); }

// Scrolls the grid to its end, which makes the next tiles.
// While the listing runs the step is refused, so callers repeat it until the tiles come.
void ScrollToEnd(QFilelistDialog& dialog)
{
    QScrollBar* pBar = Grid(dialog)->verticalScrollBar();
    if (pBar->value() != pBar->maximum())
        pBar->setValue(pBar->maximum());
    else
        emit pBar->valueChanged(pBar->maximum());
}

// Scrolls to the end until the grid holds nCount rows (each step is evaluated once).
bool ScrollUntilRows(QFilelistDialog& dialog, int nCount)
{
    return QTest::qWaitFor([&dialog, nCount] {
        ScrollToEnd(dialog);
        return Grid(dialog)->count() >= nCount;
    }, 30000) && Grid(dialog)->count() == nCount;
}

} // namespace

void PickerTest::init()
{
    m_appDir = std::make_unique<TestAppDir>();
    QVERIFY(m_appDir->IsValid());
    g_nFileSortType = 0;
    g_nFileSortOrder = 0;
}

void PickerTest::cleanup() { m_appDir.reset(); }

void PickerTest::OpenFolder(QFilelistDialog& dialog, int nRow, bool bWholeListing)
{
    QListWidget* pFolders = Folders(dialog);
    emit pFolders->itemClicked(pFolders->item(nRow));
    QFutureWatcherBase* pWatcher = ScanWatcher(dialog);
    // The dialog's own slot is connected first: when the spy sees the end of the scan, the listing has begun.
    QSignalSpy spyFinished(pWatcher, &QFutureWatcherBase::finished);
    if (!pWatcher->isFinished())
        QVERIFY(spyFinished.wait(30000));
    if (bWholeListing)
        QVERIFY(WaitForListing(dialog));
}

// The built-in folder first, then the library's folders in their stored order, each by its last component.
void PickerTest::foldersListed()
{
    QTemporaryDir other;
    LibraryFiles::WriteDocumentPaths({other.path(), "/no/such/folder"});
    QFilelistDialog dialog;
    QListWidget* pFolders = Folders(dialog);
    QCOMPARE(pFolders->count(), 3);
    QCOMPARE(pFolders->item(0)->text(), QString("Photo"));
    QCOMPARE(pFolders->item(1)->text(), QDir(other.path()).dirName());
    QCOMPARE(pFolders->item(2)->text(), QString("folder"));
    QVERIFY(QDir(m_appDir->Path() + "/Photo").exists());
    QCOMPARE(pFolders->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Grid(dialog)->count(), 0);
    QVERIFY(!Yes(dialog)->isEnabled());
    QCOMPARE(dialog.windowFlags() & (Qt::Window | Qt::FramelessWindowHint), Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(dialog.size(), QSize(1032, 753));
}

// 50 records in the first batch, 40 of them with tiles; the rest come 15 at a time when scrolled to the end.
void PickerTest::sixtyPhotos()
{
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 60));
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QCOMPARE(RowIndexes(dialog), Range(0, 40));

    const DebugCapture capture;
    QVERIFY(ScrollUntilRows(dialog, 55));
    QCOMPARE(RowIndexes(dialog), Range(0, 55));
    QVERIFY(capture.Has("load count: 55"));
    QVERIFY(ScrollUntilRows(dialog, 60));
    QCOMPARE(RowIndexes(dialog), Range(0, 60));
    QVERIFY(capture.Has("load count: 60"));
}

// 300 photos scrolled through to the end and back: the tiles are only those of the rows in or near the view, each
// showing its own name and picture; a tile clicked after the scroll chooses its own photo.
void PickerTest::tilesOnlyNearTheView()
{
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 300));
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QVERIFY(ScrollUntilRows(dialog, 300));
    QListWidget* pGrid = Grid(dialog);
    const int nMost = MostCells(pGrid);
    QVERIFY(nMost < 100);
    QVERIFY(pGrid->viewport()->findChildren<QPhotoFileItemByER*>().size() <= nMost);
    QVERIFY(!Tile(dialog, 0));
    pGrid->verticalScrollBar()->setValue(pGrid->verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(HasPicture(Tile(dialog, 299)), kHangMs);

    pGrid->verticalScrollBar()->setValue(0);
    QVERIFY(pGrid->viewport()->findChildren<QPhotoFileItemByER*>().size() <= nMost);
    QVERIFY(!Tile(dialog, 299));
    QTRY_VERIFY_WITH_TIMEOUT(HasPicture(Tile(dialog, 0)), kHangMs);
    QCOMPARE(Tile(dialog, 0)->findChild<QLabel*>("labelDocumentName1PartByER")->text(), QString("photo00.png"));
    QCOMPARE(RowIndexes(dialog), Range(0, 300));

    // The click lands on the tile and reaches the grid as a click on its row.
    QTRY_VERIFY_WITH_TIMEOUT(Tile(dialog, 2), kHangMs);
    QPhotoFileItemByER* pTile = Tile(dialog, 2);
    QTest::mouseClick(pTile, Qt::LeftButton, {}, QPoint(80, 100));
    QVERIFY(Yes(dialog)->isEnabled());
    QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(PhotoFolder() + "/photo02.png"));
}

// A tile sits where the grid would put an item widget of its row.
void PickerTest::tilesSitWhereTheGridPutsItemWidgets()
{
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 8));
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QListWidget* pGrid = Grid(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(Tile(dialog, 7), kHangMs);
    auto* pProbe = new QPhotoFileItemByER;
    pGrid->setItemWidget(pGrid->item(7), pProbe);
    QTRY_COMPARE(pProbe->geometry(), Tile(dialog, 7)->geometry());
    pGrid->removeItemWidget(pGrid->item(7));
}

// Other names never appear; a photo that fails the check has no record, among the first 40 or after them.
void PickerTest::onlyThermalPhotosListed()
{
    const QDir dir(PhotoFolder());
    QVERIFY(WritePhotos(dir, 45));
    for (const char* pName : {"X.PNG", "x-ir.jpg", "clip.mp4", "notes.txt"})
        QVERIFY(WriteFile(dir.filePath(pName), ThermalPhoto()));
    QVERIFY(WriteFile(dir.filePath("photo05.png"), "not thermal")); // among the first 40
    QVERIFY(WriteFile(dir.filePath("photo42.png"), "not thermal")); // beyond them
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QCOMPARE(RowIndexes(dialog), Range(0, 40));
    QVERIFY(ScrollUntilRows(dialog, 43));
    // Neither photo05 nor photo42 has a record: photo06 is 5 and photo43 is 41.
    QCOMPARE(RowIndexes(dialog), Range(0, 43));
    QListWidget* pGrid = Grid(dialog);
    for (int i = 0; i < pGrid->count(); ++i)
        QCOMPARE(pGrid->item(i)->sizeHint(), QSize(162, 254));
    QVERIFY(QTest::qWaitFor([pGrid] { return CellsCoverView<QPhotoFileItemByER>(pGrid); }, kHangMs));
    QVERIFY(!ShownTiles(dialog).isEmpty());
    for (const QPhotoFileItemByER* pTile : ShownTiles(dialog))
        QCOMPARE(pTile->findChild<QLabel*>("labelTempIconByER")->isHidden(), false);
}

// 50 photos, 70 pictures without thermal data, 30 photos: scrolling as the user does (the wheel moves nothing at
// the end) reaches all 80 photos, and the pictures never get a tile.
void PickerTest::photosAfterARunWithoutThermalData()
{
    const QDir dir(PhotoFolder());
    for (int i = 0; i < 150; ++i) {
        QVERIFY(WriteFile(dir.filePath(QString("q%1.png").arg(i, 3, 10, QLatin1Char('0'))),
                          i < 50 || i >= 120 ? ThermalPhoto() : PhotoFixtures::Png()));
    }
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QVERIFY(ScrollAsTheUserUntilRows(Grid(dialog), 80));
    QCOMPARE(RowIndexes(dialog), Range(0, 80));
    QTRY_VERIFY_WITH_TIMEOUT(Tile(dialog, 79), kHangMs);
    QCOMPARE(Tile(dialog, 79)->findChild<QLabel*>("labelDocumentName1PartByER")->toolTip(), QString("q149.png"));
}

void PickerTest::folderClickRefusedWhileListing()
{
    QTemporaryDir other;
    LibraryFiles::WriteDocumentPaths({other.path()});
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 120));
    QFilelistDialog dialog;
    OpenFolder(dialog, 0, false);
    // The batches are still to be checked.
    QListWidget* pFolders = Folders(dialog);
    emit pFolders->itemClicked(pFolders->item(1));
    QCOMPARE(pFolders->currentRow(), 0);
    QVERIFY(WaitForListing(dialog));
    QCOMPARE(Grid(dialog)->count(), 40);
}

// "确定" stays disabled until a tile is clicked, and a new folder disables it again; the chosen path is native.
void PickerTest::yesEnabledByTileOnly()
{
    QTemporaryDir other;
    QVERIFY(WritePhotos(QDir(other.path()), 3, 20));
    LibraryFiles::WriteDocumentPaths({other.path()});
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 2));
    QFilelistDialog dialog;
    QCOMPARE(dialog.GetSelectFilePath(), QString());
    OpenFolder(dialog, 0);
    QVERIFY(!Yes(dialog)->isEnabled());
    QListWidget* pGrid = Grid(dialog);
    emit pGrid->itemClicked(pGrid->item(1));
    QVERIFY(Yes(dialog)->isEnabled());
    QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(PhotoFolder() + "/photo01.png"));

    OpenFolder(dialog, 1);
    QVERIFY(!Yes(dialog)->isEnabled());
    // The choice stays until another tile is clicked.
    QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(PhotoFolder() + "/photo01.png"));
    emit pGrid->itemClicked(pGrid->item(2));
    QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(other.path() + "/photo22.png"));
    Yes(dialog)->click();
    // The photo is looked at once more before it is taken.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
}

void PickerTest::pickerFollowsItsFolder_data()
{
    QTest::addColumn<int>("eChange");
    QTest::addColumn<QString>("sNotice");
    QTest::newRow("the chosen photo removed") << int(Removed) << "文件路径不存在，请刷新列表";
    QTest::newRow("the chosen photo replaced by another") << int(Replaced) << "文件已被更改，请重新选择";
    QTest::newRow("another photo written over the chosen one")
        << int(WrittenOver) << "文件已被更改，请重新选择";
}

// Photos removed, replaced, written over and copied in by another program while the picker shows their folder: its
// tiles follow. A photo chosen and gone, replaced or written over when "确定" is pressed (the same file with other
// contents is not the photo the user saw) is not taken, and the picker says so; one taken by the picker's following
// before is chosen no more, and the picker says so too.
void PickerTest::pickerFollowsItsFolder()
{
    QFETCH(int, eChange);
    QFETCH(QString, sNotice);
    const bool bReplaced = eChange != Removed;
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 3));
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QListWidget* pGrid = Grid(dialog);
    QCOMPARE(pGrid->count(), 3);
    const QString sChosen = PhotoFolder() + "/photo01.png";
    const auto pressYesOnChosen = [&](const QString& sPath) {
        emit pGrid->itemClicked(pGrid->item(1));
        QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(sPath));
        // Changed from outside before the picker takes it.
        if (eChange == Replaced) {
            QVERIFY(WriteFile(PhotoFolder() + "/.x", PhotoFixtures::FullPhoto()));
            QVERIFY(std::rename(QFile::encodeName(PhotoFolder() + "/.x").constData(),
                                QFile::encodeName(sPath).constData()) == 0);
        } else if (eChange == WrittenOver) {
            // "cp other.png p01.png": the same file, holding another photo.
            QVERIFY(WriteFile(sPath, PhotoFixtures::FullPhoto() + "another"));
        } else {
            QVERIFY(QFile::remove(sPath));
        }
        Yes(dialog)->click();
        auto* pToast = dialog.findChild<ToastTip*>();
        QTRY_VERIFY(pToast->isVisible());
        QCOMPARE(pToast->findChild<QLabel*>("labelToastMessage")->text(), sNotice);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!Yes(dialog)->isEnabled());
        QCOMPARE(dialog.GetSelectFilePath(), QString());
    };
    pressYesOnChosen(sChosen);
    // The tiles follow: a photo removed goes, one replaced stays.
    QTRY_COMPARE(pGrid->count(), bReplaced ? 3 : 2);
    // A photo copied in is listed.
    QVERIFY(WriteFile(PhotoFolder() + "/photo00a.png", PhotoFixtures::FullPhoto()));
    QTRY_COMPARE(pGrid->count(), bReplaced ? 4 : 3);
    // Chosen, then removed and taken by the picker: chosen no more.
    emit pGrid->itemClicked(pGrid->item(2));
    QVERIFY(Yes(dialog)->isEnabled());
    const QString sSecond = dialog.GetSelectFilePath();
    auto* pToast = dialog.findChild<ToastTip*>();
    pToast->slot_dialogHide();
    QVERIFY(QFile::remove(sSecond));
    QTRY_VERIFY(!Yes(dialog)->isEnabled());
    QCOMPARE(dialog.GetSelectFilePath(), QString());
    QCOMPARE(pToast->findChild<QLabel*>("labelToastMessage")->text(), QString("文件路径不存在，请刷新列表"));
}

void PickerTest::missingFolderShowsToast()
{
    QTemporaryDir gone;
    const QString sGone = gone.path();
    LibraryFiles::WriteDocumentPaths({sGone});
    gone.remove();
    QFilelistDialog dialog;
    QListWidget* pFolders = Folders(dialog);
    QCOMPARE(pFolders->count(), 2);
    emit pFolders->itemClicked(pFolders->item(1));
    auto* pToast = dialog.findChild<ToastTip*>();
    QVERIFY(pToast->isVisible());
    QCOMPARE(pToast->findChild<QLabel*>("labelToastMessage")->text(), QString("该路径不存在"));
    QCOMPARE(pToast->pos(), QPoint(dialog.x() + dialog.width() / 2 - pToast->width() / 2, dialog.y() + 40));
}

// An empty folder ends its listing at once: the next click is taken.
void PickerTest::emptyFolder()
{
    QTemporaryDir other;
    QVERIFY(WritePhotos(QDir(other.path()), 1));
    LibraryFiles::WriteDocumentPaths({other.path()});
    QFilelistDialog dialog;
    OpenFolder(dialog, 0);
    QCOMPARE(Grid(dialog)->count(), 0);
    OpenFolder(dialog, 1);
    QCOMPARE(Grid(dialog)->count(), 1);
}

// The sort in force when the picker opens orders its grid.
void PickerTest::sortTakenAtConstruction()
{
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 3));
    g_nFileSortType = PublicDefsData::SortByName;
    g_nFileSortOrder = PublicDefsData::SortDescending;
    QFilelistDialog dialog;
    g_nFileSortOrder = PublicDefsData::SortAscending;
    OpenFolder(dialog, 0);
    QListWidget* pGrid = Grid(dialog);
    emit pGrid->itemClicked(pGrid->item(0));
    QCOMPARE(dialog.GetSelectFilePath(), QDir::toNativeSeparators(PhotoFolder() + "/photo02.png"));
}
