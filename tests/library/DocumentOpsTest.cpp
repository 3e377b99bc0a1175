#include "DocumentOpsTest.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include "LibraryFiles.h"
#include "LibraryTestSupport.h"
#include "MaskLayerDialog.h"
#include "PageHost.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "TipMessageBox.h"
#include "VideoFixtures.h"

using namespace LibraryTest;

namespace {

QPushButton* Button(PageHost& host, const char* pName) { return host.Page().findChild<QPushButton*>(pName); }

QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FilesOnDisk(const QString& sFolder)
{
    return QDir(sFolder).entryList(QDir::Files, QDir::Name);
}

// A folder of the given files (thermal photos, or a small video for names ending in ".mp4"), opened and
// listed; the cells are selected by the caller.
bool OpenWithFiles(PageHost& host, const QStringList& names)
{
    const QDir dir(host.PhotoFolder());
    for (const QString& sName : names) {
        if (sName.endsWith(".mp4")) {
            const QImage frame = VideoFixtures::QuarterFrame(32, 32, Qt::red, Qt::green, Qt::blue, Qt::yellow);
            if (!VideoFixtures::WriteMp4(dir.filePath(sName), {frame}))
                return false;
        } else if (!WriteFile(dir.filePath(sName), ThermalPhoto())) {
            return false;
        }
    }
    return host.OpenFolder(0) && host.WaitForCount(names.size());
}

int IndexOf(PageHost& host, const QString& sName)
{
    for (QDocumentItemWidget* pCell : host.ShownCells()) {
        if (pCell->findChild<QLabel*>("labelDocumentName1Part")->toolTip() == sName)
            return pCell->GetIndex();
    }
    return -1;
}

void Select(PageHost& host, const QString& sName) { host.Cell(IndexOf(host, sName))->SetSelected(true); }

// The files confirmed are removed on a worker thread: its end is told by the notice.
bool WaitForDeletion(PageHost& host)
{
    return QTest::qWaitFor([&host] { return !host.ToastText().isEmpty(); }, 60000);
}

// Moves a file in one step, as "mv -f" does: whatever held the new name is replaced.
bool MoveOver(const QString& sFrom, const QString& sTo)
{
    return std::rename(QFile::encodeName(sFrom).constData(), QFile::encodeName(sTo).constData()) == 0;
}

QByteArray PlainPicture()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(&buffer, "PNG");
    return bytes;
}

struct RecordingGuard {
    explicit RecordingGuard(const QString& sPath)
    {
        g_bIsRecording = true;
        g_sRecordFilePath = sPath;
    }
    ~RecordingGuard()
    {
        g_bIsRecording = false;
        g_sRecordFilePath.clear();
    }
};

} // namespace

void DocumentOpsTest::init()
{
    // By name, ascending, whatever an earlier test chose.
    g_nFileSortType = 0;
    g_nFileSortOrder = 0;
    g_bIsRecording = false;
}

// ---- Selection --------------------------------------------------------------------------------------------

// None selected: rename, delete and import off; one: all on; two or more: rename off again.
void DocumentOpsTest::buttonRule()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.png"}));
    const auto enabled = [&host] {
        return QList<bool>{Button(host, "btnReName")->isEnabled(), Button(host, "btnDeleteFile")->isEnabled(),
                           Button(host, "btnDocumentImportAnalysis")->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    Select(host, "b.png");
    QCOMPARE(enabled(), (QList<bool>{true, true, true}));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中1个项目"));
    Select(host, "a.png");
    QCOMPARE(enabled(), (QList<bool>{false, true, true}));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中2个项目"));
    host.Cell(IndexOf(host, "a.png"))->SetSelected(false);
    host.Cell(IndexOf(host, "b.png"))->SetSelected(false);
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目"));
}

// The import button sends the selection in index order; a double click ticks a cell and sends that file alone.
void DocumentOpsTest::importAndDoubleClick()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.mp4"}));
    QSignalSpy spyImport(&host.Page(), &QDocumentWidget::signal_documentImportAnalysis);
    Select(host, "c.mp4");
    Select(host, "a.png");
    Button(host, "btnDocumentImportAnalysis")->click();
    QCOMPARE(spyImport.count(), 1);
    const QString sFolder = QDir::toNativeSeparators(host.PhotoFolder());
    QCOMPARE(spyImport.at(0).at(0).toStringList(),
             (QStringList{sFolder + QDir::separator() + "a.png", sFolder + QDir::separator() + "c.mp4"}));
    QCOMPARE(spyImport.at(0).at(1).toStringList(), (QStringList{"a.png", "c.mp4"}));

    QDocumentItemWidget* pCell = host.Cell(IndexOf(host, "b.png"));
    QTest::mouseDClick(pCell, Qt::LeftButton, {}, QPoint(80, 100));
    QVERIFY(pCell->IsSelected());
    QCOMPARE(spyImport.count(), 2);
    QCOMPARE(spyImport.at(1).at(1).toStringList(), QStringList{"b.png"});
    QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中3个项目"));

    // A selected file gone from disk stops the import with a notice.
    QVERIFY(QFile::remove(QDir(host.PhotoFolder()).filePath("c.mp4")));
    Button(host, "btnDocumentImportAnalysis")->click();
    QCOMPARE(spyImport.count(), 2);
    QCOMPARE(host.ToastText(), QString("文件路径不存在，请刷新列表"));
}

// Select all takes records without cells too; the import then sends all of them; pressing again clears all.
void DocumentOpsTest::selectAll()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 50));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(50));
    QCOMPARE(host.Grid()->count(), 42);
    QPushButton* pAll = Button(host, "btnSeleteAll");
    pAll->click();
    QCOMPARE(host.CountLabel()->text(), QString("50个项目 选中50个项目"));
    QVERIFY(!pAll->isEnabled());
    QSignalSpy spyImport(&host.Page(), &QDocumentWidget::signal_documentImportAnalysis);
    Button(host, "btnDocumentImportAnalysis")->click();
    QCOMPARE(spyImport.at(0).at(1).toStringList().size(), 50);
    // Cells shown later show the records' selection.
    QVERIFY(host.ScrollUntilRows(50));
    host.Grid()->scrollToItem(host.Grid()->item(45));
    QTRY_VERIFY(host.Cell(45));
    QVERIFY(host.Cell(45)->IsSelected());

    QTRY_VERIFY_WITH_TIMEOUT(pAll->isEnabled(), 10000);
    pAll->click();
    QCOMPARE(host.CountLabel()->text(), QString("50个项目"));
    QVERIFY(!host.Cell(45)->IsSelected());
}

// Select all, one file unticked, the others deleted: the next press of select all selects what is left.
void DocumentOpsTest::selectAllAfterDelete()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.png"}));
    QPushButton* pAll = Button(host, "btnSeleteAll");
    pAll->click();
    host.Cell(IndexOf(host, "b.png"))->SetSelected(false);
    host.AnswerNextBox(true);
    Button(host, "btnDeleteFile")->click();
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"b.png"});
    QTRY_VERIFY_WITH_TIMEOUT(pAll->isEnabled(), 10000);
    pAll->click();
    QCOMPARE(host.CountLabel()->text(), QString("1个项目 选中1个项目"));
    QVERIFY(host.Cell(IndexOf(host, "b.png"))->IsSelected());
}

// What the page shows of its selection agrees: the cells ticked on screen (every file of these tests is on
// screen), the files Analyse sends, and the count line.
void VerifySelectionAgrees(PageHost& host)
{
    QStringList ticked;
    for (const QDocumentItemWidget* pCell : host.ShownCells()) {
        if (pCell->IsSelected())
            ticked << pCell->findChild<QLabel*>("labelDocumentName1Part")->toolTip();
    }
    ticked.sort();
    const int nRows = host.Grid()->count();
    QCOMPARE(host.CountLabel()->text(), ticked.isEmpty() ? QString("%1个项目").arg(nRows)
                                                         : QString("%1个项目 选中%2个项目").arg(nRows).arg(ticked.size()));
    QSignalSpy spyImport(&host.Page(), &QDocumentWidget::signal_documentImportAnalysis);
    QPushButton* pImport = Button(host, "btnDocumentImportAnalysis");
    QCOMPARE(pImport->isEnabled(), !ticked.isEmpty());
    pImport->click();
    QStringList sent = spyImport.isEmpty() ? QStringList() : spyImport.first().at(1).toStringList();
    sent.sort();
    QCOMPARE(sent, ticked);
}

// Select all, once its guard lets it be pressed again.
bool PressSelectAll(PageHost& host)
{
    QPushButton* pAll = Button(host, "btnSeleteAll");
    if (!QTest::qWaitFor([pAll] { return pAll->isEnabled(); }, 10000))
        return false;
    pAll->click();
    return true;
}

void DocumentOpsTest::selectionAgreesAfterChangesFromOutside_data()
{
    QTest::addColumn<bool>("bReplacedDuringTheQuestion");
    QTest::newRow("a selected photo replaced while the delete question is open") << true;
    QTest::newRow("every selected photo removed, then new ones copied in") << false;
}

// Files change from outside while photos are selected: the ticks, Select all and the count keep agreeing with what
// the selection holds, and the next click or Select all does what it shows.
void DocumentOpsTest::selectionAgreesAfterChangesFromOutside()
{
    QFETCH(bool, bReplacedDuringTheQuestion);
    PageHost host;
    const QDir folder(host.PhotoFolder());
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.png"}));
    if (bReplacedDuringTheQuestion) {
        QTest::mouseClick(host.Cell(IndexOf(host, "a.png")), Qt::LeftButton, {}, QPoint(80, 100));
        VerifySelectionAgrees(host);
        bool bChanged = false;
        auto* pLook = host.Page().findChild<QFutureWatcherBase*>("folderLook");
        QVERIFY(pLook);
        QSignalSpy spyLooked(pLook, &QFutureWatcherBase::finished);
        QTemporaryDir elsewhere;
        host.AnswerNextBox(true, QString(), [&] {
            // "mv -f other.png a.png" from another folder, taken by the library before the answer (one change, so
            // that the one look it brings is the look waited for).
            bChanged = WriteFile(QDir(elsewhere.path()).filePath("a.png"), ThermalPhoto() + "another") &&
                       MoveOver(QDir(elsewhere.path()).filePath("a.png"), folder.filePath("a.png")) &&
                       QTest::qWaitFor([&] {
                           // Its row moved to its place by the new file, and its cell is over it again.
                           return !spyLooked.isEmpty() && !host.ListingRuns() && host.Cell(IndexOf(host, "a.png"));
                       }, 60000);
        });
        Button(host, "btnDeleteFile")->click();
        QVERIFY(bChanged);
        QVERIFY(WaitForDeletion(host));
        QCOMPARE(host.ToastText(), QString("删除失败，文件在确认删除前已被更改，未删除"));
        QCOMPARE(FilesOnDisk(host.PhotoFolder()), (QStringList{"a.png", "b.png", "c.png"}));
        QCOMPARE(host.CountLabel()->text(), QString("3个项目"));
        VerifySelectionAgrees(host);
        // The first click on the photo kept selects it.
        QDocumentItemWidget* pCell = host.Cell(IndexOf(host, "a.png"));
        QVERIFY(pCell);
        QTest::mouseClick(pCell, Qt::LeftButton, {}, QPoint(80, 100));
        QVERIFY(pCell->IsSelected());
        QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中1个项目"));
        VerifySelectionAgrees(host);
        return;
    }
    QVERIFY(PressSelectAll(host));
    VerifySelectionAgrees(host);
    for (const char* pName : {"a.png", "b.png", "c.png"})
        QVERIFY(QFile::remove(folder.filePath(pName)));
    QVERIFY(QTest::qWaitFor([&] { return host.Grid()->count() == 0 && !host.ListingRuns(); }, 60000));
    QVERIFY(WriteFile(folder.filePath("d.png"), ThermalPhoto()));
    QVERIFY(WriteFile(folder.filePath("e.png"), ThermalPhoto()));
    QVERIFY(host.WaitForCount(2));
    VerifySelectionAgrees(host);
    // Nothing is selected: Select all selects both.
    QVERIFY(PressSelectAll(host));
    QCOMPARE(host.CountLabel()->text(), QString("2个项目 选中2个项目"));
    VerifySelectionAgrees(host);
    // A photo copied in beside them is not selected: Select all takes it too, and then clears all.
    QVERIFY(WriteFile(folder.filePath("f.png"), ThermalPhoto()));
    QVERIFY(QTest::qWaitFor([&] { return host.Grid()->count() == 3 && !host.ListingRuns(); }, 60000));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中2个项目"));
    VerifySelectionAgrees(host);
    QVERIFY(PressSelectAll(host));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目 选中3个项目"));
    QVERIFY(PressSelectAll(host));
    QCOMPARE(host.CountLabel()->text(), QString("3个项目"));
    VerifySelectionAgrees(host);
}

// Photos copied in while the folder is open take their places by name among the others; Analyse sends the
// selection in the order the grid shows it.
void DocumentOpsTest::analyseKeepsTheOrderShown()
{
    PageHost host;
    const QDir folder(host.PhotoFolder());
    QVERIFY(OpenWithFiles(host, {"p02.png", "p04.png", "p06.png"}));
    for (const char* pName : {"p05.png", "p01.png", "p03.png"})
        QVERIFY(WriteFile(folder.filePath(pName), ThermalPhoto()));
    QVERIFY(host.WaitForCount(6));
    QVERIFY(PressSelectAll(host));
    QSignalSpy spyImport(&host.Page(), &QDocumentWidget::signal_documentImportAnalysis);
    Button(host, "btnDocumentImportAnalysis")->click();
    QCOMPARE(spyImport.count(), 1);
    const QStringList shown{"p01.png", "p02.png", "p03.png", "p04.png", "p05.png", "p06.png"};
    for (int nRow = 0; nRow < shown.size(); ++nRow)
        QCOMPARE(host.NameAtRow(nRow), shown.at(nRow));
    QCOMPARE(spyImport.first().at(1).toStringList(), shown);
}

void DocumentOpsTest::copyPath()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png"}));
    QTest::mousePress(host.PathLabel(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QDir::toNativeSeparators(host.PhotoFolder()));
    QCOMPARE(host.ToastText(), QString("复制成功"));
}

// ---- Renaming ---------------------------------------------------------------------------------------------

void DocumentOpsTest::renameResults()
{
    QTemporaryDir dir;
    const QString sSource = dir.filePath("a.png");
    QVERIFY(WriteFile(sSource, "x"));
    QVERIFY(WriteFile(dir.filePath("taken.png"), "y"));
    QCOMPARE(QDocumentWidget::RenameFile(dir.filePath("none.png"), dir.filePath("b.png")), 2);
    QCOMPARE(QDocumentWidget::RenameFile(sSource, dir.filePath("taken.png")), 1);
    QCOMPARE(QDocumentWidget::RenameFile(sSource, dir.filePath("b.png")), 0);
    QCOMPARE(FilesOnDisk(dir.path()), (QStringList{"b.png", "taken.png"}));

    // A link under the new name, even one that leads nowhere, holds it: nothing is written where it leads.
    QTemporaryDir elsewhere;
    const QString sTarget = elsewhere.filePath("someone's.png");
    QVERIFY(QFile::link(sTarget, dir.filePath("dangling.png")));
    QCOMPARE(QDocumentWidget::RenameFile(dir.filePath("b.png"), dir.filePath("dangling.png")), 1);
    QVERIFY(!QFileInfo::exists(sTarget));
    QVERIFY(QFileInfo(dir.filePath("dangling.png")).isSymLink());
    QCOMPARE(ReadFile(dir.filePath("b.png")), QByteArray("x"));
}

// The page refuses a name a link holds, one that leads nowhere too, and writes nothing where it leads.
void DocumentOpsTest::renameOntoALink()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"A.png"}));
    QTemporaryDir elsewhere;
    const QString sTarget = elsewhere.filePath("B.png");
    QVERIFY(QFile::link(sTarget, QDir(host.PhotoFolder()).filePath("B.png")));
    Select(host, "A.png");
    QSignalSpy spyRenamed(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByReName);
    host.AnswerNextBox(true, "B");
    Button(host, "btnReName")->click();
    QCOMPARE(host.ToastText(), QString("这个名称已被使用"));
    QVERIFY(!QFileInfo::exists(sTarget));
    QVERIFY(QFileInfo(QDir(host.PhotoFolder()).filePath("B.png")).isSymLink());
    QCOMPARE(ReadFile(QDir(host.PhotoFolder()).filePath("A.png")), ThermalPhoto());
    QCOMPARE(spyRenamed.count(), 0);
}

void DocumentOpsTest::rename_data()
{
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<QString>("sTyped");
    QTest::addColumn<QString>("sResult");
    QTest::newRow("a photo keeps -IR") << "A-IR.jpg" << "B" << "B-IR.jpg";
    QTest::newRow("-IR typed is not doubled") << "A-IR.jpg" << "B-IR" << "B-IR.jpg";
    QTest::newRow("png") << "A.png" << "B" << "B.png";
    QTest::newRow("video keeps its suffix") << "A.mp4" << "B" << "B.mp4";
    QTest::newRow("spaces and other scripts") << "A.png" << "热像 2" << "热像 2.png";
}

// The file gets its new name, the cell shows it, and the analysis pages hear of it.
void DocumentOpsTest::rename()
{
    QFETCH(QString, sFile);
    QFETCH(QString, sTyped);
    QFETCH(QString, sResult);
    PageHost host;
    QVERIFY(OpenWithFiles(host, {sFile, "other.png"}));
    const int nIndex = IndexOf(host, sFile);
    Select(host, sFile);
    QSignalSpy spyRenamed(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByReName);
    host.AnswerNextBox(true, sTyped);
    Button(host, "btnReName")->click();
    QStringList expected{"other.png", sResult};
    expected.sort();
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), expected);
    QCOMPARE(spyRenamed.count(), 1);
    const QString sFolder = QDir::toNativeSeparators(host.PhotoFolder()) + QDir::separator();
    QCOMPARE(spyRenamed.at(0), (QList<QVariant>{sFolder + sResult, sResult, sFolder + sFile, sFile}));
    // Its row takes its place by the new name, and its cell follows it there.
    QTRY_VERIFY(host.Cell(nIndex));
    QCOMPARE(host.Cell(nIndex)->findChild<QLabel*>("labelDocumentName1Part")->toolTip(), sResult);
    QCOMPARE(host.ToastText(), QString());
}

void DocumentOpsTest::renameByTheWholeName_data()
{
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<QString>("sTyped");
    QTest::addColumn<QString>("sResult");
    QTest::newRow("a dotted name to its first part") << "Site 15.12.png" << "Site 15" << "Site 15.png";
    QTest::newRow("a dotted photo keeps -IR") << "v1.2-IR.jpg" << "v1.3" << "v1.3-IR.jpg";
}

// A name holding a dot is offered whole, and its part before the dot is a name of its own.
void DocumentOpsTest::renameByTheWholeName()
{
    QFETCH(QString, sFile);
    QFETCH(QString, sTyped);
    QFETCH(QString, sResult);
    PageHost host;
    QVERIFY(OpenWithFiles(host, {sFile, "other.png"}));
    Select(host, sFile);
    QString sPreset;
    host.AnswerNextBox(true, sTyped, [&sPreset] {
        sPreset = qobject_cast<TipMessageBox*>(QApplication::activeModalWidget())->getRenameText();
    });
    Button(host, "btnReName")->click();
    QCOMPARE(sPreset, QFileInfo(sFile).completeBaseName());
    QCOMPARE(host.ToastText(), QString());
    QStringList expected{"other.png", sResult};
    expected.sort();
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), expected);
}

void DocumentOpsTest::boxesAnswerTheKeyboard_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("notice");

    const int nReturn = Qt::Key_Return;
    QTest::newRow("rename: a name and Return") << "a.png" << "btnReName" << "north wall" << nReturn
                                               << "lineEditRename" << QStringList{"north wall.png", "other.png"}
                                               << "";
    QTest::newRow("rename: Escape") << "a.png" << "btnReName" << "" << int(Qt::Key_Escape) << "lineEditRename"
                                    << QStringList{"a.png", "other.png"} << "";
    QTest::newRow("delete: Return") << "a.png" << "btnDeleteFile" << "" << nReturn << "btnYesDeleteFile"
                                    << QStringList{"other.png"} << "删除成功";
    // Names as long as the file system keeps them (255 bytes of UTF-8 with ".png", two bytes for each "é").
    const QString sLong = QString(125, QChar(0xE9)) + "a";
    QTest::newRow("rename: a long name unchanged and Return")
        << sLong + ".png" << "btnReName" << "" << nReturn << "lineEditRename"
        << QStringList{"other.png", sLong + ".png"} << "这个名称已被使用";
    QTest::newRow("rename: a long name and Return") << "a.png" << "btnReName" << sLong << nReturn << "lineEditRename"
                                                    << QStringList{"other.png", sLong + ".png"} << "";
}

// The page's own rename and delete boxes, answered by the keyboard where each box put the focus: the rename box
// opens in the name, which what is typed replaces, and Return confirms.
void DocumentOpsTest::boxesAnswerTheKeyboard()
{
    QFETCH(QString, selected);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(QStringList, files);
    QFETCH(QString, notice);
    PageHost host;
    QVERIFY(OpenWithFiles(host, {selected, "other.png"}));
    Select(host, selected);
    QString sFocus;
    QTimer::singleShot(0, &host.Page(), [&] {
        TipMessageBox* pBox = PageHost::OpenedBox();
        if (!pBox)
            return;
        // The window manager gives the box the focus as it maps it.
        pBox->activateWindow();
        if (!QTest::qWaitFor([pBox] { return QApplication::activeWindow() == pBox; }, 10000))
            qWarning("the box never became the active window");
        QWidget* pFocus = QApplication::focusWidget();
        if (pFocus && pFocus->window() == pBox) {
            sFocus = pFocus->objectName();
            // Each character as a keyboard gives it, beyond ASCII too.
            for (const QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, pFocus, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::keyClick(pFocus, Qt::Key(key));
        }
        if (pBox->isVisible())
            pBox->reject();
    });
    Button(host, button.toLatin1().constData())->click();
    QCOMPARE(sFocus, focus);
    QVERIFY(notice.isEmpty() || WaitForDeletion(host));
    QCOMPARE(host.ToastText(), notice);
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), files);
}

void DocumentOpsTest::renameRefused_data()
{
    QTest::addColumn<QString>("sTyped");
    QTest::addColumn<QString>("sNotice");
    QTest::newRow("its own name") << "A" << "这个名称已被使用";
    QTest::newRow("a video's name") << "clip" << "这个名称已被使用";
    QTest::newRow("a file made after the listing") << "late" << "这个名称已被使用";
    QTest::newRow("a path up") << "../x" << "文件名无效";
    QTest::newRow("a subfolder") << "a/b" << "文件名无效";
    QTest::newRow("a backslash") << "a\\b" << "文件名无效";
    QTest::newRow("dot dot") << ".." << "文件名无效";
    QTest::newRow("a hidden name") << "..Name" << "文件名无效";
    QTest::newRow("a control character") << QString("a\x01b") << "文件名无效";
}

// A refused name leaves every file where it was.
void DocumentOpsTest::renameRefused()
{
    QFETCH(QString, sTyped);
    QFETCH(QString, sNotice);
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"A.png", "clip.mp4"}));
    QVERIFY(WriteFile(QDir(host.PhotoFolder()).filePath("late.png"), ThermalPhoto()));
    QVERIFY(QDir(host.PhotoFolder()).mkdir("a"));
    const QStringList before = FilesOnDisk(host.PhotoFolder());
    Select(host, "A.png");
    QSignalSpy spyRenamed(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByReName);
    host.AnswerNextBox(true, sTyped);
    Button(host, "btnReName")->click();
    QCOMPARE(host.ToastText(), sNotice);
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), before);
    QCOMPARE(QDir(host.PhotoFolder() + "/a").entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(host.PhotoFolder() + "/..").entryList({"x*"}, QDir::Files), QStringList());
    QCOMPARE(spyRenamed.count(), 0);
}

void DocumentOpsTest::renameCancelledOrRecorded()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"A.png"}));
    Select(host, "A.png");
    host.AnswerNextBox(false, "B");
    Button(host, "btnReName")->click();
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"A.png"});

    // The file being recorded keeps its name, however its path is spelled.
    const RecordingGuard recording(QDir(host.PhotoFolder()).path() + "//./A.png");
    Button(host, "btnReName")->click();
    QCOMPARE(host.ToastText(), QString("重命名失败，正在录像中，文件被占用，请停止录像后再重命名"));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"A.png"});
}

// A record without a cell (selected by select all) is renamed too.
void DocumentOpsTest::renameRecordWithoutCell()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 45));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(45));
    QVERIFY(!host.Cell(44));
    host.Page().slot_documentItemSelected(44, true);
    host.AnswerNextBox(true, "renamed");
    Button(host, "btnReName")->click();
    QVERIFY(FilesOnDisk(host.PhotoFolder()).contains("renamed.png"));
    QVERIFY(!FilesOnDisk(host.PhotoFolder()).contains("photo44.png"));
}

// A file renamed while its row is out of view takes its place by its new name, and shows it, still ticked, once it
// is back in view.
void DocumentOpsTest::renameOfAFileOutOfView()
{
    PageHost host;
    QVERIFY(WritePhotos(QDir(host.PhotoFolder()), 200));
    QVERIFY(host.OpenFolder(0));
    QVERIFY(host.WaitForCount(200));
    Select(host, "photo03.png");
    QVERIFY(host.ScrollUntilRows(200));
    QVERIFY(!host.Cell(3));
    host.AnswerNextBox(true, "archive");
    Button(host, "btnReName")->click();
    QVERIFY(FilesOnDisk(host.PhotoFolder()).contains("archive.png"));
    // First by its new name.
    QCOMPARE(host.RowIndexes().first(), 3);
    host.Grid()->verticalScrollBar()->setValue(0);
    QTRY_VERIFY(host.Cell(3));
    QDocumentItemWidget* pCell = host.Cell(3);
    QCOMPARE(pCell->findChild<QLabel*>("labelDocumentName1Part")->toolTip(), QString("archive.png"));
    QVERIFY(pCell->IsSelected());
}

// The box is centred on the page's screen and the mask covers the window around the page while it runs.
void DocumentOpsTest::boxPlacement()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"A.png"}));
    Select(host, "A.png");
    QRect boxGeometry;
    QRect maskGeometry;
    bool bMaskShown = false;
    host.AnswerNextBox(false, QString(), [&] {
        auto* pBox = qobject_cast<TipMessageBox*>(QApplication::activeModalWidget());
        boxGeometry = pBox->geometry();
        auto* pMask = host.Page().findChild<MaskLayerDialog*>();
        bMaskShown = pMask->isVisible();
        maskGeometry = pMask->geometry();
    });
    Button(host, "btnDeleteFile")->click();
    QScreen* pScreen = host.Page().screen();
    const QRect screen = pScreen->geometry();
    QCOMPARE(boxGeometry.topLeft(),
             QPoint(screen.left() + (screen.width() - boxGeometry.width()) / 2,
                    screen.top() + (pScreen->availableGeometry().height() - boxGeometry.height()) / 2));
    QVERIFY(bMaskShown);
    const QPoint pageTopLeft = host.Page().mapToGlobal(QPoint(0, 0));
    QCOMPARE(maskGeometry, QRect(pageTopLeft - QPoint(80, 72), host.Page().size() + QSize(80, 72)));
    QVERIFY(!host.Page().findChild<MaskLayerDialog*>()->isVisible());
}

// ---- Deleting ---------------------------------------------------------------------------------------------

// Three files, the second being recorded: the first and third go, the second stays listed and selected.
void DocumentOpsTest::deleteWithRecordedFile()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.png", "d.png"}));
    for (const char* pName : {"a.png", "b.png", "c.png"})
        Select(host, pName);
    const RecordingGuard recording(QDir(host.PhotoFolder()).filePath("b.png"));
    QSignalSpy spyDeleted(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByDelete);
    host.AnswerNextBox(true);
    Button(host, "btnDeleteFile")->click();
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), (QStringList{"b.png", "d.png"}));
    QCOMPARE(host.ToastText(), QString("删除失败，正在录像中，文件被占用，请停止录像后再删除"));
    const QString sFolder = QDir::fromNativeSeparators(host.PhotoFolder());
    QCOMPARE(spyDeleted.count(), 1);
    QCOMPARE(spyDeleted.at(0).at(0).toStringList(), (QStringList{sFolder + "/a.png", sFolder + "/c.png"}));
    QCOMPARE(host.Grid()->count(), 2);
    QVERIFY(host.Cell(IndexOf(host, "b.png"))->IsSelected());
    QVERIFY(Button(host, "btnReName")->isEnabled());
    QCOMPARE(host.CountLabel()->text(), QString("2个项目 选中1个项目"));
}

// "\" separates no folders here: "c\d.png" is a file of its own, and a recording in a folder "c" named "d.png" is
// another. The photo goes, and the notice names it as it is.
void DocumentOpsTest::deleteOfABackslashName()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"c\\d.png", "e.png"}));
    const QDir folder(host.PhotoFolder());
    QVERIFY(folder.mkdir("c"));
    QVERIFY(WriteFile(folder.filePath("c/d.png"), ThermalPhoto()));
    Select(host, "c\\d.png");
    const RecordingGuard recording(folder.filePath("c/d.png"));
    QSignalSpy spyDeleted(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByDelete);
    host.AnswerNextBox(true);
    Button(host, "btnDeleteFile")->click();
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(host.ToastText(), QString("删除成功"));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"e.png"});
    QVERIFY(QFile::exists(folder.filePath("c/d.png")));
    QCOMPARE(spyDeleted.count(), 1);
    QCOMPARE(spyDeleted.at(0).at(0).toStringList(),
             QStringList{QDir::fromNativeSeparators(host.PhotoFolder()) + "/c\\d.png"});
}

void DocumentOpsTest::deleteErrors_data()
{
    QTest::addColumn<QString>("sBroken");
    QTest::addColumn<QString>("sNotice");
    // Gone before the answer: nothing left to delete, and no failure.
    QTest::newRow("gone from disk") << "gone" << "删除成功";
    // Not the file listed: it stays, and the user is told.
    QTest::newRow("a folder in its place") << "folder" << "删除失败，文件在确认删除前已被更改，未删除";
    QTest::newRow("all removed") << "" << "删除成功";
}

void DocumentOpsTest::deleteErrors()
{
    QFETCH(QString, sBroken);
    QFETCH(QString, sNotice);
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png"}));
    Select(host, "a.png");
    Select(host, "b.png");
    const QString sA = QDir(host.PhotoFolder()).filePath("a.png");
    QVERIFY(sBroken.isEmpty() || QFile::remove(sA));
    if (sBroken == "folder")
        QVERIFY(QDir().mkdir(sA));
    QSignalSpy spyDeleted(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByDelete);
    host.AnswerNextBox(true);
    Button(host, "btnDeleteFile")->click();
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(host.ToastText(), sNotice);
    QVERIFY(!QFile::exists(QDir(host.PhotoFolder()).filePath("b.png")));
    QCOMPARE(QFileInfo(sA).isDir(), sBroken == "folder");
    QCOMPARE(spyDeleted.at(0).at(0).toStringList().size(), 1 + (sBroken.isEmpty() ? 1 : 0));
}

void DocumentOpsTest::deleteCancelled()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png"}));
    Select(host, "a.png");
    QSignalSpy spyDeleted(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByDelete);
    host.AnswerNextBox(false);
    Button(host, "btnDeleteFile")->click();
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"a.png"});
    QCOMPARE(spyDeleted.count(), 0);
}

// A refresh that rescans the folder while the box is open: exactly the files confirmed are removed.
void DocumentOpsTest::deleteWhileRescanning()
{
    PageHost host;
    QVERIFY(OpenWithFiles(host, {"a.png", "b.png", "c.png", "d.png"}));
    Select(host, "b.png");
    Select(host, "c.png");
    host.AnswerNextBox(true, QString(), [&host] {
        // A photo saved meanwhile, taken into the listing.
        WriteFile(QDir(host.PhotoFolder()).filePath("e.png"), ThermalPhoto());
        host.Page().slot_refreshDocument(QDir(host.PhotoFolder()).filePath("e.png"));
        // Checked by the count once the box is answered.
        [[maybe_unused]] const bool bTaken =
            QTest::qWaitFor([&host] { return host.CountLabel()->text() == QString("5个项目 选中2个项目"); }, 60000);
    });
    Button(host, "btnDeleteFile")->click();
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), (QStringList{"a.png", "d.png", "e.png"}));
    QCOMPARE(host.ToastText(), QString("删除成功"));
    QCOMPARE(host.Grid()->count(), 3);
    QCOMPARE(host.CountLabel()->text(), QString("3个项目"));
}

void DocumentOpsTest::deleteWhileFilesChange_data()
{
    QTest::addColumn<bool>("bPhoto");
    QTest::addColumn<bool>("bInPlace");
    QTest::addColumn<bool>("bTaken");
    for (const bool bInPlace : {false, true}) {
        for (const bool bPhoto : {false, true}) {
            for (const bool bTaken : {false, true}) {
                QTest::addRow("%s %s, answered %s", bPhoto ? "another photo" : "a picture",
                              bInPlace ? "written over it" : "put in its place",
                              bTaken ? "once the library took it" : "at once")
                    << bPhoto << bInPlace << bTaken;
            }
        }
    }
}

// Five photos, all selected and Delete pressed; while the question is open another file is put in the place of one
// ("cp picture .x && mv -f .x q002.png") or written over it ("cp picture q002.png": the same file, other
// contents), and another photo is moved away. The answer deletes the three photos that are still the ones asked
// about: the file put in the place of one or written over it is kept, whatever it is, and the user is told; the
// photo moved away is no failure.
void DocumentOpsTest::deleteWhileFilesChange()
{
    QFETCH(bool, bPhoto);
    QFETCH(bool, bInPlace);
    QFETCH(bool, bTaken);
    PageHost host;
    const QStringList names{"q001.png", "q002.png", "q003.png", "q004.png", "q005.png"};
    QVERIFY(OpenWithFiles(host, names));
    Button(host, "btnSeleteAll")->click();
    QCOMPARE(host.CountLabel()->text(), QString("5个项目 选中5个项目"));
    const QDir folder(host.PhotoFolder());
    QTemporaryDir elsewhere;
    const QByteArray replacement = bPhoto ? ThermalPhoto() + "another" : PlainPicture();
    bool bChanged = false;
    host.AnswerNextBox(true, QString(), [&] {
        bChanged = (bInPlace ? WriteFile(folder.filePath("q002.png"), replacement)
                             : WriteFile(folder.filePath(".x"), replacement) &&
                                   MoveOver(folder.filePath(".x"), folder.filePath("q002.png"))) &&
                   MoveOver(folder.filePath("q004.png"), QDir(elsewhere.path()).filePath("q004.png"));
        if (bTaken) {
            // The library follows: the photo moved away leaves, and so does a plain picture.
            const QString sCount = bPhoto ? "4个项目 选中4个项目" : "3个项目 选中3个项目";
            bChanged = QTest::qWaitFor([&] { return host.CountLabel()->text() == sCount; }, 60000) && bChanged;
        }
    });
    QSignalSpy spyDeleted(&host.Page(), &QDocumentWidget::signal_resetAnalysisFileByDelete);
    Button(host, "btnDeleteFile")->click();
    QVERIFY(bChanged);
    QVERIFY(WaitForDeletion(host));
    QCOMPARE(host.ToastText(), QString("删除失败，文件在确认删除前已被更改，未删除"));
    QCOMPARE(FilesOnDisk(host.PhotoFolder()), QStringList{"q002.png"});
    QCOMPARE(ReadFile(folder.filePath("q002.png")), replacement);
    QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath("q004.png")));
    const QString sFolder = QDir::fromNativeSeparators(host.PhotoFolder());
    QCOMPARE(spyDeleted.count(), 1);
    QCOMPARE(spyDeleted.at(0).at(0).toStringList(),
             (QStringList{sFolder + "/q001.png", sFolder + "/q003.png", sFolder + "/q005.png"}));
    // The photo put in the place of one is listed, not selected; a picture is not listed.
    QVERIFY(host.WaitForCount(bPhoto ? 1 : 0));
    QCOMPARE(Button(host, "btnDeleteFile")->isEnabled(), false);
    // No cell shows a tick the count does not.
    for (const QDocumentItemWidget* pCell : host.ShownCells())
        QVERIFY(!pCell->IsSelected());
}
