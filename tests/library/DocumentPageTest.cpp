#include "DocumentPageTest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

#include <unistd.h>

#include "AppSettings.h"
#include "LibraryFiles.h"
#include "LibraryTestSupport.h"
#include "PageHost.h"
#include "PhotoFixtures.h"
#include "PublicDefsData.h"
#include "QDocumentImportTip.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QFileSortDialog.h"
#include "QFileSortItemWidget.h"
#include "RecordingFile.h"
#include "VideoFixtures.h"

using namespace LibraryTest;

namespace {

QVector<int> Range(int nFirst, int nEnd)
{
    QVector<int> range;
    for (int i = nFirst; i < nEnd; ++i)
        range << i;
    return range;
}

// Files "pNNN.png" nFirst to nEnd - 1 (three digits, so that names sort as numbers): thermal photos, or pictures
// without thermal data.
bool WriteNumbered(const QDir& dir, int nFirst, int nEnd, bool bThermal = true)
{
    const QByteArray bytes = bThermal ? ThermalPhoto() : PhotoFixtures::Png();
    for (int i = nFirst; i < nEnd; ++i) {
        if (!WriteFile(dir.filePath(QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0'))), bytes))
            return false;
    }
    return true;
}

// Moves the files "pNNN.png" nFirst to nEnd - 1 into another folder, as another program would.
bool MoveNumbered(const QDir& dir, int nFirst, int nEnd, const QDir& to)
{
    for (int i = nFirst; i < nEnd; ++i) {
        const QString sName = QString("p%1.png").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFile::rename(dir.filePath(sName), to.filePath(sName)))
            return false;
    }
    return true;
}

bool ScrollAsTheUserUntilRows(PageHost& host, int nRows)
{
    return LibraryTest::ScrollAsTheUserUntilRows(host.Grid(), nRows);
}

QFutureWatcherBase* ScanWatcher(PageHost& host) { return LibraryTest::ScanWatcher(host.Page()); }

bool ShowsList(PageHost& host)
{
    return host.Page().findChild<QStackedWidget*>("stackedWidgetDocument")->currentWidget() ==
           host.Page().findChild<QWidget*>("pageDocumentList");
}

// Right-clicks a folder row; returns whether the folder menu opened, and triggers its action when bTrigger.
bool RightClickFolder(PageHost& host, int nRow, bool bTrigger)
{
    QListWidget* pFolders = host.Folders();
    const QRect rect = pFolders->visualItemRect(pFolders->item(nRow));
    bool bOpened = false;
    QTimer::singleShot(0, [&bOpened, bTrigger] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            bOpened = true;
            if (bTrigger)
                pMenu->actions().first()->trigger();
            pMenu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, rect.center(), pFolders->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(pFolders->viewport(), &event);
    QCoreApplication::processEvents();
    return bOpened;
}

// Answers the folder dialog with a folder.
void ChooseFolderInDialog(const QString& sFolder)
{
    QTimer::singleShot(0, [sFolder] {
        QFileDialog* pDialog = nullptr;
        const bool bOpened = QTest::qWaitFor([&pDialog] {
            pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return pDialog != nullptr;
        }, 10000);
        if (!bOpened)
            return;
        pDialog->setDirectory(sFolder);
        pDialog->selectFile(sFolder);
        static_cast<QDialog*>(pDialog)->accept();
    });
}

QDocumentItemWidget* NewCell(QWidget* pParent, int nIndex)
{
    auto* pCell = new QDocumentItemWidget(pParent);
    pCell->SetIndex(nIndex);
    pCell->show();
    return pCell;
}

QLabel* Tick(QDocumentItemWidget* pCell) { return pCell->findChild<QLabel*>("labelDocumentIsSelected"); }

// The thumbnail a cell shows; null when it has none or has given its form back.
QPixmap Thumbnail(QDocumentItemWidget* pCell)
{
    const auto* pLabel = pCell->findChild<QLabel*>("labelDocumentImage");
    return pLabel ? pLabel->pixmap(Qt::ReturnByValue) : QPixmap();
}

QList<bool> Ticks(QFileSortDialog& dialog, const char* pList)
{
    QList<bool> ticks;
    auto* pWidget = dialog.findChild<QListWidget*>(pList);
    for (int i = 0; i < pWidget->count(); ++i)
        ticks << qobject_cast<QFileSortItemWidget*>(pWidget->itemWidget(pWidget->item(i)))->IsTicked();
    return ticks;
}

} // namespace

void DocumentPageTest::init()
{
    g_nFileSortType = 0;
    g_nFileSortOrder = 0;
    g_bIsRecording = false;
}

// ---- Folders ----------------------------------------------------------------------------------------------

void DocumentPageTest::startsEmpty()
{
    PageHost host;
    QVERIFY(host.IsValid());
    QVERIFY(!ShowsList(host));
    QCOMPARE(host.Folders()->count(), 1);
    QCOMPARE(host.Folders()->item(0)->text(), QString("Photo"));
    QVERIFY(QDir(host.PhotoFolder()).exists());
    for (const char* pButton : {"btnReName", "btnDeleteFile", "btnDocumentImportAnalysis"})
        QVERIFY(!host.Page().findChild<QPushButton*>(pButton)->isEnabled());
}

void DocumentPageTest::foldersFromSettings()
{
    PageHost host({"/media/card/DCIM", "/home/user/photos"});
    QListWidget* pFolders = host.Folders();
    QCOMPARE(pFolders->count(), 3);
    QCOMPARE(pFolders->item(0)->text(), QString("Photo"));
    QCOMPARE(pFolders->item(1)->text(), QString("DCIM"));
    QCOMPARE(pFolders->item(2)->text(), QString("photos"));
}

// A folder chosen in the folder dialog is added at the end and stored; the same folder again only says so.
void DocumentPageTest::addFolder()
{
    PageHost host;
    QTemporaryDir folder;
    ChooseFolderInDialog(folder.path());
    host.Page().findChild<QPushButton*>("btnImportFile")->click();
    QCOMPARE(host.Folders()->count(), 2);
    QCOMPARE(host.Folders()->item(1)->text(), QDir(folder.path()).dirName());
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList{folder.path()});
    QVERIFY(!ShowsList(host)); // adding does not open it

    ChooseFolderInDialog(folder.path());
    host.Page().findChild<QPushButton*>("btnImportFile")->click();
    QCOMPARE(host.Folders()->count(), 2);
    QCOMPARE(host.ToastText(), QString("文件夹已存在"));
}

// Removing every added folder leaves an empty array; the built-in folder is never stored.
void DocumentPageTest::removeFolders()
{
    QTemporaryDir folder1, folder2;
    PageHost host({folder1.path(), folder2.path()});
    QVERIFY(RightClickFolder(host, 1, true));
    QCOMPARE(host.Folders()->count(), 2);
    QCOMPARE(LibraryFiles::ReadDocumentPaths(), QStringList{folder2.path()});
    QVERIFY(RightClickFolder(host, 1, true));
    QCOMPARE(host.Folders()->count(), 1);
    QCOMPARE(AppSettings::ReadInt("documentpath/size"), 0);
}

void DocumentPageTest::noMenuOnBuiltInFolder()
{
    PageHost host;
    QVERIFY(!RightClickFolder(host, 0, true));
    QCOMPARE(host.Folders()->count(), 1);
}

// ---- Listing --------------------------------------------------------------------------------------------

// Case-sensitive name tests; the thermal check among the first cells; videos only when FFmpeg opens them.
void DocumentPageTest::listedNames()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    const QByteArray photo = ThermalPhoto();
    for (const char* pName : {"a.png", "X.PNG", "x-ir.jpg", "b-IR.jpg", "notes.txt", "X.MP4"})
        QVERIFY(WriteFile(dir.filePath(pName), photo));
    QVERIFY(WriteFile(dir.filePath("c.png.bak"), photo));     // passes the name test, fails the check
    QVERIFY(WriteFile(dir.filePath("clip.rmx"), "no video")); // a video candidate FFmpeg cannot open
    QVERIFY(WriteFile(dir.filePath("old.png"), PhotoFixtures::OldLayoutB(PhotoFixtures::Png(),
                                                                          PhotoFixtures::OldDataJson(),
                                                                          PhotoFixtures::Plane())));
    const QImage frame = VideoFixtures::QuarterFrame(64, 48, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    QVERIFY(VideoFixtures::WriteMp4(dir.filePath("movie.mp4"), {frame, frame}));
    QVERIFY(WriteFile(dir.filePath("plain.png"), PhotoFixtures::Png()));

    QVERIFY(host.OpenFolder(0));
    QVERIFY(ShowsList(host));
    QVERIFY(host.WaitForCount(4));
    QStringList names;
    for (int nIndex : host.RowIndexes()) {
        QDocumentItemWidget* pCell = host.Cell(nIndex);
        names << pCell->findChild<QLabel*>("labelDocumentName1Part")->text();
        // Photos show the thermal badge, the video does not.
        QCOMPARE(pCell->findChild<QLabel*>("labelTempIcon")->isHidden(), names.last().endsWith(".mp4"));
    }
    QCOMPARE(names, (QStringList{"a.png", "b-IR.jpg", "movie.mp4", "old.png"}));
}

// 100 photos: 42 rows while listing, the rest counted and given rows 21 at a time at the scroll bar's end. A cell
// ticked while the listing runs shows the selection the listing's end empties; on a busy machine the folder may be
// listed whole before the first cell shows, and a tick then stays until it is taken back.
void DocumentPageTest::hundredPhotos()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 100));
    QVERIFY(host.OpenFolder(0));
    QTRY_VERIFY(host.Cell(0));
    // The listing's end is the page's own doing, on this thread: running now, it ends after the tick.
    const bool bTickedWhileListing = host.ListingRuns();
    QTest::mousePress(host.Cell(0), Qt::LeftButton, {}, QPoint(80, 100));
    QVERIFY(host.Cell(0)->IsSelected());
    if (!bTickedWhileListing) {
        QCOMPARE(host.CountLabel()->text(), QString("100个项目 选中1个项目"));
        QTest::mousePress(host.Cell(0), Qt::LeftButton, {}, QPoint(80, 100));
    }
    QVERIFY(host.WaitForCount(100));
    QVERIFY(!host.Cell(0)->IsSelected());
    QVERIFY(Tick(host.Cell(0))->isHidden());
    QCOMPARE(host.RowIndexes(), Range(0, 42));
    for (int i = 0; i < host.Grid()->count(); ++i)
        QCOMPARE(host.Grid()->item(i)->sizeHint(), QSize(160, 252));
    const DebugCapture capture;
    QVERIFY(host.ScrollUntilRows(63));
    QVERIFY(capture.Has("load count: 63"));
    QVERIFY(host.ScrollUntilRows(84));
    QVERIFY(host.ScrollUntilRows(100));
    QCOMPARE(host.RowIndexes(), Range(0, 100));
    QCOMPARE(host.CountLabel()->text(), QString("100个项目"));
}

// 300 photos scrolled through to the end and back: the cells are only those of the rows in or near the view,
// each showing its own file, name and selection, with its thumbnail.
void DocumentPageTest::cellsOnlyNearTheView()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 300));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(300));
    QTest::mousePress(host.Cell(1), Qt::LeftButton, {}, QPoint(80, 100));
    QVERIFY(host.ScrollUntilRows(300));
    const int nMost = MostCells(host.Grid());
    QVERIFY(nMost < 100);
    QVERIFY(host.Grid()->viewport()->findChildren<QDocumentItemWidget*>().size() <= nMost);
    QVERIFY(!host.Cell(1));
    QScrollBar* pBar = host.Grid()->verticalScrollBar();
    pBar->setValue(pBar->maximum());
    QTRY_VERIFY(host.Cell(299) && !Thumbnail(host.Cell(299)).isNull());
    QVERIFY(!host.Cell(299)->IsSelected());

    pBar->setValue(0);
    QVERIFY(host.Grid()->viewport()->findChildren<QDocumentItemWidget*>().size() <= nMost);
    QVERIFY(!host.Cell(299));
    for (int nIndex : {0, 1}) {
        QTRY_VERIFY(host.Cell(nIndex));
        QDocumentItemWidget* pCell = host.Cell(nIndex);
        QCOMPARE(pCell->findChild<QLabel*>("labelDocumentName1Part")->text(),
                 QStringLiteral("photo%1.png").arg(nIndex, 2, 10, QLatin1Char('0')));
        QCOMPARE(pCell->IsSelected(), nIndex == 1);
        QCOMPARE(Tick(pCell)->isHidden(), nIndex != 1);
        QTRY_VERIFY(!Thumbnail(pCell).isNull());
    }
    QCOMPARE(host.CountLabel()->text(), QString("300个项目 选中1个项目"));
    // A press on a cell that shows another row now reaches the page for that row.
    QTest::mousePress(host.Cell(0), Qt::LeftButton, {}, QPoint(80, 100));
    QCOMPARE(host.CountLabel()->text(), QString("300个项目 选中2个项目"));
}

// A cell sits where the grid would put an item widget of its row.
void DocumentPageTest::cellsSitWhereTheGridPutsItemWidgets()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 8));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(8));
    QListWidget* pGrid = host.Grid();
    auto* pProbe = new QDocumentItemWidget;
    pGrid->setItemWidget(pGrid->item(7), pProbe);
    QTRY_COMPARE(pProbe->geometry(), host.Cell(7)->geometry());
    pGrid->removeItemWidget(pGrid->item(7));
}

// A library opened once and then hidden (another page shown) takes a new photo into its listing, but makes no
// cell and shows nothing new until it is shown.
void DocumentPageTest::hiddenLibraryMakesNoCells()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 60));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(60));
    const auto fnCells = [&host] {
        QMap<QDocumentItemWidget*, int> cells;
        for (QDocumentItemWidget* pCell : host.Grid()->viewport()->findChildren<QDocumentItemWidget*>())
            cells.insert(pCell, pCell->isHidden() ? -1 : pCell->GetIndex());
        return cells;
    };
    const QMap<QDocumentItemWidget*, int> made = fnCells();
    QVERIFY(!made.isEmpty());
    host.Page().hide();

    // The photo is taken into the listing; no cell is made or shows another row.
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 1, 60));
    host.Page().slot_refreshDocument(QDir(host.PhotoFolder()).filePath("photo60.png"));
    QVERIFY(host.WaitForCount(61));
    QCOMPARE(fnCells(), made);

    host.Page().show();
    QTRY_VERIFY(host.Cell(0) && !Thumbnail(host.Cell(0)).isNull());
    QCOMPARE(host.Cell(0)->findChild<QLabel*>("labelDocumentName1Part")->text(), QString("photo00.png"));
    QVERIFY(host.Grid()->viewport()->findChildren<QDocumentItemWidget*>().size() <= MostCells(host.Grid()));
}

// A run of more files without thermal data than a scroll step takes, then photos: the photos after it are reached
// by scrolling alone, and the files without thermal data are never counted: the count is of the entries the user
// can reach.
void DocumentPageTest::photosAfterARunOfFilesWithoutThermalData()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 60) && WriteNumbered(dir, 60, 85, false) && WriteNumbered(dir, 85, 285));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(260));
    QVERIFY(ScrollAsTheUserUntilRows(host, 260));
    QCOMPARE(host.CountLabel()->text(), QString("260个项目"));
    QCOMPARE(host.RowIndexes(), Range(0, 260));
    QCOMPARE(host.NameAtRow(59), QString("p059.png"));
    QCOMPARE(host.NameAtRow(60), QString("p085.png"));
}

// Files whose cells were made, moved away from outside: their cells leave and the count follows, without a
// refresh or a scroll.
void DocumentPageTest::cellsOfFilesMovedAwayLeave()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 50));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(50));
    QTRY_VERIFY(host.Cell(15));
    QTemporaryDir elsewhere;
    QVERIFY(MoveNumbered(dir, 10, 20, QDir(elsewhere.path())));
    QVERIFY(host.WaitForCount(40));
    QCOMPARE(host.RowIndexes(), Range(0, 10) + Range(20, 42));
    QTRY_VERIFY(host.Cell(20) && !host.Cell(15));
    for (QDocumentItemWidget* pCell : host.ShownCells())
        QVERIFY(pCell->GetIndex() < 10 || pCell->GetIndex() >= 20);
}

// A tall page: deleting most of the first cells with the page's Delete leaves rows that do not fill the view, and
// the grid makes rows for the records after them until it is full, with nothing scrolled.
void DocumentPageTest::deletedCellsMakeRoomForTheNext()
{
    PageHost host;
    host.Page().resize(1540, 1700);
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 100));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(100));
    QCOMPARE(host.Grid()->count(), 42);
    for (int nIndex = 0; nIndex < 36; ++nIndex) {
        QTRY_VERIFY(host.Cell(nIndex));
        QTest::mousePress(host.Cell(nIndex), Qt::LeftButton, {}, QPoint(80, 100));
    }
    host.AnswerNextBox(true);
    host.Page().findChild<QPushButton*>("btnDeleteFile")->click();
    QTRY_COMPARE_WITH_TIMEOUT(host.CountLabel()->text(), QString("64个项目"), 60000);
    QTRY_VERIFY(host.Grid()->count() >= 42 && LibraryTest::CellsCoverView<QDocumentItemWidget>(host.Grid()));
    QCOMPARE(host.RowIndexes().mid(0, 42), Range(36, 78));
    QVERIFY(ScrollAsTheUserUntilRows(host, 64));
}

// Listed files moved away from outside: scrolling goes on past them, and they leave the count.
void DocumentPageTest::filesMovedAwayLeaveTheListing()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 150));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(150));
    QTemporaryDir elsewhere;
    QVERIFY(MoveNumbered(dir, 42, 140, QDir(elsewhere.path())));
    QVERIFY(host.WaitForCount(52));
    QVERIFY(ScrollAsTheUserUntilRows(host, 52));
    QCOMPARE(host.RowIndexes().mid(41), Range(41, 42) + Range(140, 150));
}

void DocumentPageTest::photosSavedWhileListing_data()
{
    QTest::addColumn<bool>("bHidden");
    QTest::newRow("the library shown") << false;
    QTest::newRow("the library hidden") << true;
}

// Two photos saved while the folder is listed (the scan has read the folder already): both are listed once the
// listing ends.
void DocumentPageTest::photosSavedWhileListing()
{
    QFETCH(bool, bHidden);
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 200));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.ListingRuns());
    if (bHidden)
        host.Page().hide();
    for (int i : {200, 201}) {
        QVERIFY(WriteNumbered(dir, i, i + 1));
        host.Page().slot_refreshDocument(dir.filePath(QString("p%1.png").arg(i)));
    }
    QVERIFY(host.WaitForCount(202));
    QCOMPARE(host.Page().findChild<QLabel*>("labelDocumentCount")->text(), QString("202个项目"));
}

void DocumentPageTest::recordingListedOnceFinished_data()
{
    QTest::addColumn<bool>("bTold");
    QTest::addColumn<bool>("bVisitedWhileWritten");
    QTest::addColumn<bool>("bHidden");
    QTest::newRow("seen in the folder") << false << false << false;
    QTest::newRow("folder visited while written") << false << true << false;
    QTest::newRow("told, the library hidden") << true << false << true;
}

// A recording the library looks at while it is written (its header not yet whole, so no video opens) is listed once
// it is finished, as the recorder finishes it: written through its own descriptor and closed, then rewritten beside
// its name and put in its place; by what the folder tells, whether the library looked at it by its changes or by a
// listing, and by the live page telling the file saved while the library is hidden.
void DocumentPageTest::recordingListedOnceFinished()
{
    QFETCH(bool, bTold);
    QFETCH(bool, bVisitedWhileWritten);
    QFETCH(bool, bHidden);
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 1));
    if (!bVisitedWhileWritten) {
        QVERIFY(host.OpenFolder(0));
        QVERIFY(host.WaitForCount(1));
    }
    QTemporaryDir elsewhere;
    const QString sWhole = QDir(elsewhere.path()).filePath("whole.mp4");
    const QImage frame = VideoFixtures::QuarterFrame(64, 48, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    QVERIFY(VideoFixtures::WriteMp4(sWhole, {frame, frame, frame}));
    QFile whole(sWhole);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();

    auto* pLook = host.Page().findChild<QFutureWatcherBase*>("folderLook");
    QVERIFY(pLook);
    QSignalSpy looked(pLook, &QFutureWatcherBase::finished);
    int nFile = -1;
    const QString sPath = RecordingFile::CreateNew(dir.path(), QDateTime(QDate(2026, 5, 1), QTime(10, 0)), &nFile);
    QVERIFY(!sPath.isEmpty());
    QCOMPARE(::write(nFile, bytes.constData(), 16), ssize_t(16));
    if (bVisitedWhileWritten) {
        QVERIFY(host.OpenFolder(0));
        QVERIFY(host.WaitForCount(1));
    } else {
        QVERIFY(looked.wait(60000));
        QCOMPARE(host.CountLabel()->text(), QString("1个项目"));
    }
    if (bHidden)
        host.Page().hide();

    QCOMPARE(::write(nFile, bytes.constData() + 16, size_t(bytes.size() - 16)), ssize_t(bytes.size() - 16));
    QCOMPARE(::close(nFile), 0);
    if (bTold)
        host.Page().slot_refreshDocument(sPath);
    QVERIFY(RecordingFile::MakeStandard(sPath));
    QVERIFY(host.WaitForCount(2));
}

// A photo saved beside a hidden library costs one entry: the folder is not listed again, neither for a photo that a
// listing puts last nor for one it puts before the others, which shows first once the page is shown.
void DocumentPageTest::photoBesideAHiddenLibraryIsOneEntry()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteNumbered(dir, 0, 100));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(100));
    host.Page().hide();
    QSignalSpy spyScans(ScanWatcher(host), &QFutureWatcherBase::started);
    QVERIFY(WriteNumbered(dir, 100, 101));
    host.Page().slot_refreshDocument(dir.filePath("p100.png"));
    QVERIFY(host.WaitForCount(101));
    QCOMPARE(spyScans.count(), 0);
    QCOMPARE(host.Grid()->count(), 42);

    QVERIFY(WriteFile(dir.filePath("a.png"), ThermalPhoto()));
    host.Page().slot_refreshDocument(dir.filePath("a.png"));
    QVERIFY(host.WaitForCount(102));
    QCOMPARE(host.Grid()->count(), 43);
    host.Page().show();
    QVERIFY(host.WaitForCount(102));
    QCOMPARE(host.NameAtRow(0), QString("a.png"));
    QCOMPARE(host.NameAtRow(1), QString("p000.png"));
    QCOMPARE(spyScans.count(), 0);
}

// A photo saved into the photo folder while the page, hidden, has no folder opened: shown, the page lists that folder
// with the photo instead of saying that there are no files.
void DocumentPageTest::photoSavedBeforeAnyFolderIsOpened()
{
    PageHost host;
    host.Page().hide();
    const QDir dir(host.PhotoFolder());
    QVERIFY(WriteFile(dir.filePath("first.png"), ThermalPhoto()));
    host.Page().slot_refreshDocument(QDir::toNativeSeparators(dir.filePath("first.png")));
    host.Page().show();
    QVERIFY(ShowsList(host));
    QVERIFY(host.WaitForCount(1));
    QCOMPARE(host.Folders()->currentRow(), 0);
    QCOMPARE(host.NameAtRow(0), QString("first.png"));
}

// An empty folder shows the list page with an empty grid; the count line keeps its text.
void DocumentPageTest::emptyFolder()
{
    QTemporaryDir empty;
    PageHost host({empty.path()});
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 2));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(2));
    QVERIFY(host.OpenFolder(1));
    QTRY_COMPARE(host.Grid()->count(), 0);
    QVERIFY(ShowsList(host));
    QCOMPARE(host.CountLabel()->text(), QString("2个项目"));
    // The listing ended: the next click is taken.
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(2));
}

// A folder deleted on disk keeps its row; a click shows the notice and the empty page.
void DocumentPageTest::missingFolder()
{
    QTemporaryDir gone;
    const QString sGone = gone.path();
    gone.remove();
    PageHost host({sGone});
    emit host.Folders()->itemClicked(host.Folders()->item(1));
    QCOMPARE(host.ToastText(), QString("该路径不存在"));
    QVERIFY(!ShowsList(host));
    QCOMPARE(host.Folders()->count(), 2);
}

void DocumentPageTest::openedFolderRemovedOrReplaced_data()
{
    QTest::addColumn<QString>("sHow");
    QTest::addColumn<int>("nListed"); // -1: the folder is gone, the page says so
    QTest::newRow("removed") << "removed" << -1;
    QTest::newRow("moved away") << "moved" << -1;
    QTest::newRow("replaced by an empty folder") << "empty" << 0;
    QTest::newRow("replaced by a folder of photos") << "photos" << 2;
    // A folder of the list reached through a link is listed as a click lists it.
    QTest::newRow("replaced by a link to a folder of photos") << "link" << 2;
}

// The opened folder, three of its five photos selected, removed or replaced from outside: the page follows it. A
// folder that went leaves the page empty, nothing to analyse or delete, and says so; one put in its place is listed,
// nothing selected.
void DocumentPageTest::openedFolderRemovedOrReplaced()
{
    QFETCH(QString, sHow);
    QFETCH(int, nListed);
    QTemporaryDir parent;
    const QString sFolder = parent.path() + "/site";
    QVERIFY(QDir().mkpath(sFolder));
    QVERIFY(WritePhotos(QDir(sFolder), 5));
    PageHost host({sFolder});
    QVERIFY(host.OpenFolder(1));
    QVERIFY(host.WaitForCount(5));
    for (QDocumentItemWidget* pCell : host.ShownCells().mid(0, 3))
        pCell->SetSelected(true);
    QCOMPARE(host.CountLabel()->text(), QString("5个项目 选中3个项目"));
    if (sHow == "removed") {
        QVERIFY(QDir(sFolder).removeRecursively());
    } else {
        QVERIFY(QDir().rename(sFolder, parent.path() + "/old"));
        if (sHow == "empty" || sHow == "photos") {
            QVERIFY(QDir().mkpath(sFolder));
            QVERIFY(sHow == "empty" || WritePhotos(QDir(sFolder), 2));
        } else if (sHow == "link") {
            QVERIFY(QDir().mkpath(parent.path() + "/other"));
            QVERIFY(WritePhotos(QDir(parent.path() + "/other"), 2));
            QVERIFY(QFile::link(parent.path() + "/other", sFolder));
        }
    }
    QPushButton* pDelete = host.Page().findChild<QPushButton*>("btnDeleteFile");
    QPushButton* pAnalyse = host.Page().findChild<QPushButton*>("btnDocumentImportAnalysis");
    if (nListed < 0) {
        QTRY_VERIFY_WITH_TIMEOUT(!ShowsList(host), 30000);
        QCOMPARE(host.ToastText(), QString("该路径不存在"));
        QCOMPARE(host.CountLabel()->text(), QString());
    } else {
        QVERIFY(host.WaitForCount(nListed));
        QVERIFY(ShowsList(host));
    }
    QVERIFY(!pDelete->isEnabled());
    QVERIFY(!pAnalyse->isEnabled());
    if (sHow == "link") {
        // Followed through the link: a photo added there is listed.
        QVERIFY(WritePhotos(QDir(parent.path() + "/other"), 3));
        QVERIFY(host.WaitForCount(3));
    }
}

// Opened to pick a photo, the page lists the current folder at once: the photo folder when none was chosen, and
// a folder already listed stays as it is.
void DocumentPageTest::pickerOpensOnCurrentFolder()
{
    QTemporaryDir other;
    QVERIFY(WritePhotos(QDir(other.path()), 2));
    PageHost host({other.path()});
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 3));
    QVERIFY(!ShowsList(host));

    host.Page().OpenCurrentFolder();
    QVERIFY(ShowsList(host));
    QVERIFY(host.WaitForCount(3));
    QCOMPARE(host.Folders()->currentRow(), 0);
    QVERIFY(host.PathLabel()->text().endsWith("Photo"));

    QVERIFY(host.OpenFolder(1));
    QVERIFY(host.WaitForCount(2));
    const DebugCapture capture;
    host.Page().OpenCurrentFolder();
    QVERIFY(host.WaitForCount(2));
    QVERIFY(host.PathLabel()->text().endsWith(QDir(other.path()).dirName()));
    QVERIFY(!capture.Has("选择的文件夹路径:"));
}

void DocumentPageTest::folderClickRefusedWhileListing()
{
    QTemporaryDir other;
    QVERIFY(WritePhotos(QDir(other.path()), 3));
    PageHost host({other.path()});
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 160));
    QVERIFY(host.OpenFolder(0));
    // Later batches are still to come.
    emit host.Folders()->itemClicked(host.Folders()->item(1));
    QCOMPARE(host.Folders()->currentRow(), 0);
    QVERIFY(host.WaitForCount(160));
    QVERIFY(host.PathLabel()->text().endsWith("Photo"));
}

// Removing the folder being listed stops its batches: no records land in the removed listing.
void DocumentPageTest::removingOpenedFolderStopsListing()
{
    QTemporaryDir other;
    QVERIFY(WritePhotos(QDir(other.path()), 160));
    PageHost host({other.path()});
    QVERIFY(host.OpenFolder(1));
    QVERIFY(RightClickFolder(host, 1, true));
    QVERIFY(!ShowsList(host));
    // A batch still being checked is not taken.
    QVERIFY(QTest::qWaitFor([&host] { return !host.ListingRuns(); }, 60000));
    QCOMPARE(host.Grid()->count(), 0);
    QCOMPARE(host.CountLabel()->text(), QString());
    // The page takes the next folder at once.
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 1));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(1));
}

void DocumentPageTest::pathLabel_data()
{
    QTest::addColumn<int>("nLength");
    QTest::addColumn<bool>("bWhole");
    // "路径：" costs 36 of the 600: 70 narrow characters fit, 71 do not.
    QTest::newRow("70 characters") << 70 << true;
    QTest::newRow("71 characters") << 71 << false;
}

void DocumentPageTest::pathLabel()
{
    QFETCH(int, nLength);
    QFETCH(bool, bWhole);
    QTemporaryDir base;
    const QString sFolder = base.path() + '/' + QString(nLength - base.path().size() - 1, QLatin1Char('d'));
    QVERIFY(QDir().mkpath(sFolder));
    QCOMPARE(sFolder.size(), nLength);
    PageHost host({sFolder});
    QVERIFY(host.OpenFolder(1));
    const QString sText = QStringLiteral("路径：") + sFolder;
    if (bWhole) {
        QCOMPARE(host.PathLabel()->text(), sText);
        QCOMPARE(host.PathLabel()->toolTip(), QString());
    } else {
        QCOMPARE(host.PathLabel()->text(), sText.left(3 + 70) + "...");
        QCOMPARE(host.PathLabel()->toolTip(), sText);
    }
}

// A saved photo is taken into the opened folder's listing; one elsewhere does nothing; one saved into a folder of the
// library with no folder opened opens that folder.
void DocumentPageTest::refreshNotices()
{
    PageHost host;
    const QDir dir(host.PhotoFolder());
    QVERIFY(WritePhotos(dir, 2));
    host.Page().slot_refreshDocument("/elsewhere/photo00.png");
    QVERIFY(!ShowsList(host));
    host.Page().slot_refreshDocument(dir.filePath("photo00.png"));
    QVERIFY(ShowsList(host));
    QVERIFY(host.WaitForCount(2));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(2));
    QVERIFY(WritePhotos(dir, 1, 2));
    host.Page().slot_refreshDocument("/elsewhere/photo02.png");
    QVERIFY(!ScanWatcher(host)->isRunning());
    // A path of the analysis pages is compared cleaned.
    host.Page().slot_refreshDocument(dir.path() + "//./photo02.png");
    QVERIFY(host.WaitForCount(3));
}

void DocumentPageTest::refreshButton()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 1));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(1));
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 1, 1));
    auto* pRefresh = host.Page().findChild<QPushButton*>("btnRefresh");
    const DebugCapture capture;
    pRefresh->click();
    QCOMPARE(host.ToastText(), QString("刷新成功"));
    QVERIFY(!pRefresh->isEnabled());
    QVERIFY(capture.Has("refresh count:"));
    QVERIFY(host.WaitForCount(2));
    QTRY_VERIFY_WITH_TIMEOUT(pRefresh->isEnabled(), 10000);
}

// A change of language translates the form again without losing the path and the count line.
void DocumentPageTest::languageChangeKeepsTexts()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 2));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(2));
    host.Cell(1)->SetSelected(true);
    const QString sPath = host.PathLabel()->text();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&host.Page(), &change);
    QCOMPARE(host.PathLabel()->text(), sPath);
    QCOMPARE(host.CountLabel()->text(), QString("2个项目 选中1个项目"));
    QCOMPARE(host.Page().findChild<QLabel*>("labelDocument")->text(), QString("素材库"));
}

// When the window moves, the popups and the notice follow their anchors.
void DocumentPageTest::popupsFollowTheWindow()
{
    PageHost host;
    host.Page().move(120, 80);
    host.Page().slot_moveApp(QPoint(120, 80), true);
    auto* pSort = host.Page().findChild<QFileSortDialog*>();
    auto* pTip = host.Page().findChild<QDocumentImportTip*>();
    QCOMPARE(pSort->pos(), host.Page().findChild<QWidget*>("btnRanking")->mapToGlobal(QPoint(-168, 50)));
    QCOMPARE(pTip->pos(), host.Page().findChild<QWidget*>("labelImportTip")->mapToGlobal(QPoint(-81, 37)));
}

// ---- Cells ------------------------------------------------------------------------------------------------

// Any button toggles; a double click ends selected with one selection and one double-click signal.
void DocumentPageTest::cellPointerRules()
{
    QWidget parent;
    parent.resize(400, 400);
    parent.show();
    QDocumentItemWidget* pCell = NewCell(&parent, 7);
    QSignalSpy spySelected(pCell, &QDocumentItemWidget::singal_documentItemSelected);
    QSignalSpy spyDouble(pCell, &QDocumentItemWidget::singal_documentItemDoubleClicked);
    QTest::mousePress(pCell, Qt::RightButton, {}, QPoint(80, 100));
    QTest::mouseRelease(pCell, Qt::RightButton, {}, QPoint(80, 100));
    QCOMPARE(spySelected.takeFirst(), (QList<QVariant>{7, true}));
    QTest::mousePress(pCell, Qt::LeftButton, {}, QPoint(80, 100));
    QCOMPARE(spySelected.takeFirst(), (QList<QVariant>{7, false}));
    QTest::mouseRelease(pCell, Qt::LeftButton, {}, QPoint(80, 100));

    QTest::mouseDClick(pCell, Qt::LeftButton, {}, QPoint(80, 100));
    QVERIFY(pCell->IsSelected());
    QCOMPARE(spyDouble.count(), 1);
    QCOMPARE(spyDouble.first().first().toInt(), 7);

    QSignalSpy spySet(pCell, &QDocumentItemWidget::singal_documentItemSelected);
    pCell->SetSelected(false);
    QCOMPARE(spySet.takeFirst(), (QList<QVariant>{7, false}));
    QVERIFY(Tick(pCell)->isHidden());
}

// The tick shows while the pointer is over the cell, and stays only when selected.
void DocumentPageTest::cellTickFollowsPointer()
{
    QWidget parent;
    QDocumentItemWidget* pCell = NewCell(&parent, 0);
    parent.show();
    QVERIFY(Tick(pCell)->isHidden());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pCell, &enter);
    QVERIFY(!Tick(pCell)->isHidden());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pCell, &leave);
    QVERIFY(Tick(pCell)->isHidden());
    pCell->SetSelected(true);
    QApplication::sendEvent(pCell, &enter);
    QApplication::sendEvent(pCell, &leave);
    QVERIFY(!Tick(pCell)->isHidden());

    pCell->SetFileName("a-very-long-name-that-needs-two-lines.png", true);
    pCell->ResetFileName("b.png", false);
    QCOMPARE(pCell->findChild<QLabel*>("labelDocumentName1Part")->text(), QString("b.png"));
    QCOMPARE(pCell->findChild<QLabel*>("labelDocumentName2Part")->text(), QString());
    QVERIFY(pCell->findChild<QLabel*>("labelTempIcon")->isHidden());
}

// A recorded video's thumbnail is its first frame at the cell's size, with the video mark.
void DocumentPageTest::videoCell()
{
    QTemporaryDir dir;
    const QImage first = VideoFixtures::QuarterFrame(256, 192, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const QImage later = VideoFixtures::QuarterFrame(256, 192, Qt::black, Qt::white, Qt::white, Qt::black);
    const QString sPath = dir.filePath("clip.mp4");
    QVERIFY(VideoFixtures::WriteMp4(sPath, {first, later, later}));
    QWidget parent;
    QDocumentItemWidget* pCell = NewCell(&parent, 0);
    pCell->SetFileImage(sPath, true);
    QVERIFY(!pCell->findChild<QLabel*>("labelDocumentVideo")->isHidden());
    const QPixmap shown = pCell->findChild<QLabel*>("labelDocumentImage")->pixmap(Qt::ReturnByValue);
    // 160 x 112 scaled to cover 160 x 212, proportions kept.
    QCOMPARE(shown.height(), 212);
    QCOMPARE(shown.width(), 160 * 212 / 112);
    QVERIFY(VideoFixtures::QuarterDifference(shown.toImage(), first) <= 16);
}

void DocumentPageTest::videoCellWithoutPicture()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("clip.mp4");
    QVERIFY(WriteFile(sPath, "no video stream in here"));
    QWidget parent;
    QDocumentItemWidget* pCell = NewCell(&parent, 0);
    pCell->SetFileImage(sPath, true);
    QVERIFY(pCell->findChild<QLabel*>("labelDocumentImage")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!pCell->findChild<QLabel*>("labelDocumentVideo")->isHidden());
}

// A cell given another row shows no picture until its thumbnail comes, made elsewhere the same as at once.
void DocumentPageTest::thumbnailMadeElsewhere_data()
{
    QTest::addColumn<bool>("bIsVideo");
    QTest::newRow("photo") << false;
    QTest::newRow("video") << true;
}

void DocumentPageTest::thumbnailMadeElsewhere()
{
    QFETCH(bool, bIsVideo);
    QTemporaryDir dir;
    const QImage frame = VideoFixtures::QuarterFrame(256, 192, Qt::red, Qt::green, Qt::blue, Qt::yellow);
    const QString sVideo = dir.filePath("clip.mp4");
    const QString sPhoto = dir.filePath("a.png");
    QVERIFY(VideoFixtures::WriteMp4(sVideo, {frame, frame, frame}));
    QVERIFY(WriteFile(sPhoto, PhotoFixtures::Png()));
    const QString sPath = bIsVideo ? sVideo : sPhoto;
    QWidget parent;
    QDocumentItemWidget* pAtOnce = NewCell(&parent, 0);
    pAtOnce->SetFileImage(sPath, bIsVideo);
    // The other cell showed the other file before.
    QDocumentItemWidget* pLater = NewCell(&parent, 1);
    pLater->SetFileImage(bIsVideo ? sPhoto : sVideo, !bIsVideo);
    parent.show();

    pLater->ClearThumbnail(bIsVideo);
    QVERIFY(Thumbnail(pLater).isNull());
    QCOMPARE(pLater->findChild<QLabel*>("labelDocumentVideo")->isVisible(), bIsVideo);
    pLater->SetThumbnail(QtConcurrent::run(&QDocumentItemWidget::MakeThumbnail, sPath, bIsVideo).result());
    QVERIFY(!Thumbnail(pLater).isNull());
    QCOMPARE(Thumbnail(pLater).toImage(), Thumbnail(pAtOnce).toImage());
    QCOMPARE(pLater->findChild<QLabel*>("labelDocumentVideo")->isVisible(), bIsVideo);
}

// ---- Popups -----------------------------------------------------------------------------------------------

void DocumentPageTest::importTip()
{
    PageHost host;
    auto* pTip = host.Page().findChild<QDocumentImportTip*>();
    QVERIFY(pTip);
    QCOMPARE(pTip->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
             Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    QLabel* pIcon = host.Page().findChild<QLabel*>("labelImportTip");
    QTest::mousePress(pIcon, Qt::LeftButton);
    QVERIFY(pTip->isVisible());
    auto* pText = pTip->findChild<QTextBrowser*>("tbDocumentImportTip");
    QCOMPARE(pText->toPlainText(), QString("请连接设备，并选择设备图库文件夹例如“DCIM”"));
    QCOMPARE(pTip->height(), int(pText->document()->size().height() + 20));
    QCOMPARE(pTip->pos(), host.Page().findChild<QWidget*>("widgetDocumentMeun")->mapToGlobal(QPoint(7, 69)));
    auto* pTimer = pTip->findChild<QTimer*>();
    QVERIFY(pTimer->isActive());
    QCOMPARE(pTimer->interval(), QDocumentImportTip::kShowTimeMs);
    // The timer's end hides it, and the next press opens it again.
    QSignalSpy spyHidden(pTip, &QDocumentImportTip::signal_setHidden);
    QVERIFY(QMetaObject::invokeMethod(pTip, "slot_onTimer"));
    QVERIFY(!pTip->isVisible());
    QCOMPARE(spyHidden.count(), 1);
    QTest::mousePress(pIcon, Qt::LeftButton);
    QVERIFY(pTip->isVisible());
    QTest::mousePress(pIcon, Qt::LeftButton);
    QVERIFY(!pTip->isVisible());
}

void DocumentPageTest::sortPopupTicks()
{
    QFileSortDialog dialog;
    dialog.InitSortInfo(PublicDefsData::SortByTime, PublicDefsData::SortDescending);
    QCOMPARE(Ticks(dialog, "listWidgetFileSortType"), (QList<bool>{false, false, false, true}));
    QCOMPARE(Ticks(dialog, "listWidgetFileSortOrder"), (QList<bool>{false, true}));
    dialog.InitSortInfo(7, -1);
    QCOMPARE(Ticks(dialog, "listWidgetFileSortType"), (QList<bool>{false, false, false, false}));
    QCOMPARE(Ticks(dialog, "listWidgetFileSortOrder"), (QList<bool>{false, false}));
    QCOMPARE(dialog.size(), QSize(200, 272));
}

// A click on "按大小" emits the type, then the reset, then the hiding; the ticked row emits its value again.
void DocumentPageTest::sortPopupSignalOrder()
{
    QFileSortDialog dialog;
    QStringList order;
    connect(&dialog, &QFileSortDialog::signal_setFileSortType, &dialog,
            [&order](PublicDefsData::FileSortType e) { order << QStringLiteral("type %1").arg(e); });
    connect(&dialog, &QFileSortDialog::signal_setFileSortOrder, &dialog,
            [&order](PublicDefsData::FileSortOrderType e) { order << QStringLiteral("order %1").arg(e); });
    connect(&dialog, &QFileSortDialog::signal_resetFileSort, &dialog, [&order] { order << "reset"; });
    connect(&dialog, &QFileSortDialog::signal_setHidden, &dialog, [&order] { order << "hidden"; });
    for (int nRound = 0; nRound < 2; ++nRound) {
        dialog.InitSortInfo(nRound == 0 ? 0 : 2, 0);
        dialog.show();
        auto* pTypes = dialog.findChild<QListWidget*>("listWidgetFileSortType");
        emit pTypes->itemClicked(pTypes->item(2));
        QCOMPARE(order, (QStringList{"type 2", "reset", "hidden"}));
        QCOMPARE(Ticks(dialog, "listWidgetFileSortType"), (QList<bool>{false, false, true, false}));
        order.clear();
    }
    dialog.InitSortInfo(0, 0);
    dialog.show();
    auto* pOrders = dialog.findChild<QListWidget*>("listWidgetFileSortOrder");
    emit pOrders->itemClicked(pOrders->item(1));
    QCOMPARE(order, (QStringList{"order 1", "reset", "hidden"}));
}

// A press outside the popup only hides it.
void DocumentPageTest::sortPopupPressOutside()
{
    QWidget window;
    window.resize(600, 400);
    auto* pButton = new QPushButton(&window);
    pButton->setGeometry(500, 300, 80, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QFileSortDialog dialog(&window);
    QSignalSpy spyType(&dialog, &QFileSortDialog::signal_setFileSortType);
    QSignalSpy spyReset(&dialog, &QFileSortDialog::signal_resetFileSort);
    QSignalSpy spyHidden(&dialog, &QFileSortDialog::signal_setHidden);
    QSignalSpy spyClicked(pButton, &QPushButton::clicked);
    dialog.InitSortInfo(0, 0);
    dialog.move(window.mapToGlobal(QPoint(10, 10)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A press on the button under the popup, given to the popup as Qt does while a popup is open.
    QTest::mouseClick(&dialog, Qt::LeftButton, {},
                      pButton->mapToGlobal(pButton->rect().center()) - dialog.mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(spyHidden.count(), 1);
    QCOMPARE(spyType.count(), 0);
    QCOMPARE(spyReset.count(), 0);
    QCOMPARE(spyClicked.count(), 0);
}

// A sort chosen while the folder is still being listed is applied once the listing ends, not dropped.
void DocumentPageTest::sortChosenWhileListingIsApplied()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 3));
    QVERIFY(host.OpenFolder(0));
    auto* pWatcher = ScanWatcher(host);
    QSignalSpy spyScans(pWatcher, &QFutureWatcherBase::finished);
    host.Page().slot_setFileSortOrder(PublicDefsData::SortDescending);
    host.Page().slot_resetFileSort();
    QTRY_VERIFY_WITH_TIMEOUT(spyScans.count() >= 1, 60000);
    QVERIFY(host.WaitForCount(3));
    QTRY_COMPARE_WITH_TIMEOUT(host.Cell(0) ? host.Cell(0)->findChild<QLabel*>("labelDocumentName1Part")->text()
                                           : QString(),
                              QString("photo02.png"), 60000);
}

// The choices are stored; the grid is scanned again only when the pair changed.
void DocumentPageTest::sortChoiceRescansOnlyOnChange()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 3));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(3));
    auto* pSort = host.Page().findChild<QFileSortDialog*>();
    auto* pRanking = host.Page().findChild<QPushButton*>("btnRanking");
    pRanking->click();
    QVERIFY(pSort->isVisible());
    QCOMPARE(pSort->pos(), pRanking->mapToGlobal(QPoint(-168, 50)));
    auto* pWatcher = ScanWatcher(host);
    QSignalSpy spyScans(pWatcher, &QFutureWatcherBase::finished);
    auto* pTypes = pSort->findChild<QListWidget*>("listWidgetFileSortType");
    emit pTypes->itemClicked(pTypes->item(0)); // the sort in force
    QCoreApplication::processEvents();
    QCOMPARE(spyScans.count(), 0);
    QVERIFY(!pSort->isVisible());

    pRanking->click();
    auto* pOrders = pSort->findChild<QListWidget*>("listWidgetFileSortOrder");
    emit pOrders->itemClicked(pOrders->item(1));
    QCOMPARE(g_nFileSortOrder, int(PublicDefsData::SortDescending));
    QCOMPARE(AppSettings::ReadInt("software/filesortorder"), 1);
    // Counted, not awaited: the scan may already have reported before the test starts waiting.
    QTRY_VERIFY_WITH_TIMEOUT(spyScans.count() >= 1, 60000);
    QVERIFY(host.WaitForCount(3));
    QCOMPARE(spyScans.count(), 1);
    QCOMPARE(host.Cell(0)->findChild<QLabel*>("labelDocumentName1Part")->text(), QString("photo02.png"));

    pRanking->click();
    emit pTypes->itemClicked(pTypes->item(2));
    QCOMPARE(g_nFileSortType, int(PublicDefsData::SortBySize));
    QCOMPARE(AppSettings::ReadInt("software/filesorttype"), 2);
    QTRY_VERIFY_WITH_TIMEOUT(spyScans.count() >= 2, 60000);
    QCOMPARE(spyScans.count(), 2);
}
