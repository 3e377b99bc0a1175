#include "PickerTest.h"

#include <QDir>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "LibraryFiles.h"
#include "LibraryTestSupport.h"
#include "PublicDefsData.h"
#include "QFilelistDialog.h"
#include "QPhotoFileItemByER.h"
#include "TestAppDir.h"
#include "ToastTip.h"

using namespace LibraryTest;

namespace {

// Only a hang takes this long.
constexpr int kHangMs = 30000;

QListWidget* Folders(QFilelistDialog& dialog)
{
    return dialog.findChild<QListWidget*>("listWidgetDirByFilelistDialog");
}

QListWidget* Grid(QFilelistDialog& dialog) { return dialog.findChild<QListWidget*>("listWidgetFileByFilelistDialog"); }

QPushButton* Yes(QFilelistDialog& dialog) { return dialog.findChild<QPushButton*>("btnYesByFilelistDialog"); }

QVector<int> TileIndexes(QFilelistDialog& dialog)
{
    QVector<int> indexes;
    QListWidget* pGrid = Grid(dialog);
    for (int i = 0; i < pGrid->count(); ++i)
        indexes << qobject_cast<QPhotoFileItemByER*>(pGrid->itemWidget(pGrid->item(i)))->GetIndex();
    return indexes;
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

// Scrolls to the end until the grid holds nCount tiles (each step is evaluated once).
bool ScrollUntilTiles(QFilelistDialog& dialog, int nCount)
{
    return QTest::qWaitFor([&dialog, nCount] {
        ScrollToEnd(dialog);
        return TileIndexes(dialog).size() >= nCount;
    }, 30000) && TileIndexes(dialog).size() == nCount;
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

void PickerTest::OpenFolder(QFilelistDialog& dialog, int nRow)
{
    QListWidget* pFolders = Folders(dialog);
    emit pFolders->itemClicked(pFolders->item(nRow));
    auto* pWatcher = dialog.findChild<QFutureWatcherBase*>();
    QVERIFY(pWatcher);
    // The dialog's own slot is connected first: when the spy sees the end of the scan, the first batch has run.
    QSignalSpy spyFinished(pWatcher, &QFutureWatcherBase::finished);
    if (!pWatcher->isFinished())
        QVERIFY(spyFinished.wait(30000));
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
    QCOMPARE(TileIndexes(dialog), Range(0, 40));

    const DebugCapture capture;
    QVERIFY(ScrollUntilTiles(dialog, 55));
    QCOMPARE(TileIndexes(dialog), Range(0, 55));
    QVERIFY(capture.Has("load count: 55"));
    QVERIFY(ScrollUntilTiles(dialog, 60));
    QCOMPARE(TileIndexes(dialog), Range(0, 60));
    QVERIFY(capture.Has("load count: 60"));
}

// A folder of any size: tiles far from the view give back their pictures and read them again when they come near.
void PickerTest::farTilesGiveBackTheirPictures()
{
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 100));
    QFilelistDialog dialog;
    dialog.show();
    OpenFolder(dialog, 0);
    QVERIFY(ScrollUntilTiles(dialog, 100));
    const auto Tile = [&dialog](int nRow) {
        return qobject_cast<QPhotoFileItemByER*>(Grid(dialog)->itemWidget(Grid(dialog)->item(nRow)));
    };
    const auto HasPicture = [&Tile](int nRow) {
        return !Tile(nRow)->findChild<QLabel*>("labelDocumentImageByER")->pixmap(Qt::ReturnByValue).isNull();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!Tile(0)->HoldsContent(), kHangMs);
    QVERIFY(!HasPicture(0));
    QVERIFY(HasPicture(99));

    Grid(dialog)->verticalScrollBar()->setValue(0);
    QTRY_VERIFY_WITH_TIMEOUT(HasPicture(0), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(!HasPicture(99), kHangMs);
    QCOMPARE(Tile(0)->findChild<QLabel*>("labelDocumentName1PartByER")->text(), QString("photo00.png"));
    QCOMPARE(TileIndexes(dialog), Range(0, 100));
}

// Other names never appear; a photo that fails the check among the first 40 has no record, later it keeps
// its record and index but gets no tile.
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
    QCOMPARE(TileIndexes(dialog), Range(0, 40));
    QVERIFY(ScrollUntilTiles(dialog, 43));
    // photo05 has no record, so photo06 is 5 and photo42 is 41: it keeps its index but gets no tile.
    QCOMPARE(TileIndexes(dialog), Range(0, 41) + Range(42, 44));
    QListWidget* pGrid = Grid(dialog);
    for (int i = 0; i < pGrid->count(); ++i) {
        QCOMPARE(pGrid->itemWidget(pGrid->item(i))->findChild<QLabel*>("labelTempIconByER")->isHidden(), false);
        QCOMPARE(pGrid->item(i)->sizeHint(), QSize(162, 254));
    }
}

void PickerTest::folderClickRefusedWhileListing()
{
    QTemporaryDir other;
    LibraryFiles::WriteDocumentPaths({other.path()});
    QVERIFY(WritePhotos(QDir(PhotoFolder()), 120));
    QFilelistDialog dialog;
    OpenFolder(dialog, 0);
    // The second and third batches are still to come.
    QListWidget* pFolders = Folders(dialog);
    emit pFolders->itemClicked(pFolders->item(1));
    QCOMPARE(pFolders->currentRow(), 0);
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
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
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
