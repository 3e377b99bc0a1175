#include "LibraryTest.h"

#include "DebugCapture.h"
#include "FileWriter.h"
#include "PlainFilePicture.h"
#include "PlantedThing.h"

#include "FileManager.h"
#include "QExportFileItemWidget.h"
#include "QExportReportMenuDialog.h"
#include "QExportReportWidget.h"
#include "QReportEditorDialog.h"
#include "QEditorTextItem.h"
#include "QReportGraphicsView.h"
#include "QTemplateSelectDialog.h"
#include "QTipMessageBoxByER.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFileListFiller.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <cstdio>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ReportTestSupport;

namespace {


void WriteCover(const QString& sFilePath)
{
    QImage cover(60, 85, QImage::Format_RGB32);
    cover.fill(Qt::white);
    QVERIFY(cover.save(ReportFiles::CoverPath(sFilePath), "JPG"));
}

int ShownPage(QWidget& page)
{
    return page.findChild<QStackedWidget*>("stackedWidgetExportReport")->currentIndex();
}

QString TileName(QListWidget* pList, int nRow)
{
    return Tile(pList, nRow)->findChild<QLabel*>("labelExportFileItemName")->toolTip();
}

bool HasBadge(QListWidget* pList, int nRow)
{
    return !Tile(pList, nRow)->findChild<QLabel*>("labelExportFileItemDefaultFlag")->isHidden();
}

// Runs fAnswer on the next template chooser once its modal loop runs.
void AnswerChooser(QObject* pContext, const std::function<void(QTemplateSelectDialog&)>& fAnswer)
{
    QTimer::singleShot(10, pContext, [pContext, fAnswer]() {
        if (auto* pChooser = qobject_cast<QTemplateSelectDialog*>(QApplication::activeModalWidget()))
            fAnswer(*pChooser);
        else
            AnswerChooser(pContext, fAnswer);
    });
}

void ChooseBlank(QTemplateSelectDialog& chooser)
{
    chooser.findChild<QPushButton*>("btnAddNewTemplateBlank")->click();
}

void AnswerRename(QObject* pContext, const QString& sName)
{
    AnswerNextBox(pContext, [sName](QTipMessageBoxByER& box) {
        box.findChild<QLineEdit*>("lineEditRenameByER")->setText(sName);
        ClickButton(box, "btnYesRenameByER");
        if (box.isVisible())
            box.reject();
    });
}

void AnswerDelete(QObject* pContext)
{
    AnswerNextBox(pContext, [](QTipMessageBoxByER& box) { ClickButton(box, "btnYesDeleteByER"); });
}

// Rename (to sNewName) and delete of the current record, both refused with the reasons the page gives.
void RenameAndDeleteRefused(QExportReportWidget& page, QObject* pGuard, const QString& sNewName)
{
    AnswerRename(pGuard, sNewName);
    page.slot_renameFile();
    QCOMPARE(NoticeText(page), QString::fromUtf8("请退出报告编辑器再进行重命名"));
    AnswerDelete(pGuard);
    page.slot_deleteFile();
    QCOMPARE(NoticeText(page),
             QString::fromUtf8("删除失败，%1").arg(QString::fromUtf8("文件正在编辑，请将文件移出报告编辑器后再删除")));
}

// Makes the file at nRow the current record, as a click on its tile does.
void Click(QExportReportWidget& page, ReportFileType eKind, int nRow)
{
    QListWidget* pList = List(page, eKind);
    emit pList->itemClicked(pList->item(nRow));
}

// The files of a folder by name, with their bytes.
QMap<QString, QByteArray> FolderContents(const QString& sFolder)
{
    QMap<QString, QByteArray> contents;
    for (const QString& sName : QDir(sFolder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(sFolder + "/" + sName);
        contents.insert(sName, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

int RowOf(QListWidget* pList, const QString& sName)
{
    for (int i = 0; i < pList->count(); ++i) {
        if (Tile(pList, i) && TileName(pList, i) == sName)
            return i;
    }
    return -1;
}

// HOME and XDG_DATA_HOME point into a folder of the test while it lives, so that the trash is the test's.
class TempHome
{
public:
    TempHome()
        : m_sHome(qgetenv("HOME"))
        , m_sDataHome(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/share").toUtf8());
    }
    ~TempHome()
    {
        qputenv("HOME", m_sHome);
        if (m_sDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_sDataHome);
    }
    QString Trash() const { return m_dir.path() + "/share/Trash"; }

private:
    QTemporaryDir m_dir;
    QByteArray m_sHome;
    QByteArray m_sDataHome;
};

// A desktop without a session bus whose "xdg-open" is a script of the test that notes its arguments and ends with
// the given status (none on the path when nStatus is negative), while it lives.
class FakeOpener
{
public:
    explicit FakeOpener(int nStatus)
        : m_oldPath(qgetenv("PATH"))
        , m_oldBus(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
    {
        if (nStatus >= 0) {
            QFile script(m_dir.filePath("xdg-open"));
            if (script.open(QIODevice::WriteOnly)) {
                script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit %1\n").arg(nStatus).toUtf8());
                script.close();
                script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
        }
        qputenv("PATH", QFile::encodeName(m_dir.path()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(m_dir.filePath("no-bus")));
    }
    ~FakeOpener()
    {
        qputenv("PATH", m_oldPath);
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_oldBus);
    }
    // What the opener was given, one argument a line.
    QString Arguments() const
    {
        QFile file(m_dir.filePath("xdg-open.args"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QByteArray m_oldBus;
};

// Generous: the opener is a process of its own on a machine that may be busy.
constexpr int kOpenerTimeoutMs = 60000;

} // namespace

void LibraryTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void LibraryTest::fileNames_data()
{
    QTest::addColumn<QString>("sPath");
    QTest::addColumn<QString>("sCover");
    QTest::addColumn<QString>("sDocumentName");
    QTest::addColumn<bool>("bListedReport");

    QTest::newRow("plain") << "/r/Site A.tpr" << "/r/Site A.jpg" << "Site A" << true;
    QTest::newRow("dotted") << "/r/a.b.tpr" << "/r/a.b.jpg" << "a.b" << true;
    QTest::newRow("tpr in the name") << "/r/tpr check.tpr" << "/r/tpr check.jpg" << "tpr check" << true;
    QTest::newRow("upper-case suffix") << "/r/X.TPR" << "/r/X.jpg" << "X" << false;
    QTest::newRow("template") << "/t/plan.final.tpt" << "/t/plan.final.jpg" << "plan.final" << false;
    QTest::newRow("dot in the folder only") << "/r.d/name" << "/r.d/name.jpg" << "name" << false;
}

void LibraryTest::fileNames()
{
    QFETCH(QString, sPath);
    QFETCH(QString, sCover);
    QFETCH(QString, sDocumentName);
    QFETCH(bool, bListedReport);
    const QString sFileName = QFileInfo(sPath).fileName();
    QCOMPARE(ReportFiles::CoverPath(sPath), sCover);
    QCOMPARE(ReportFiles::DocumentName(sFileName), sDocumentName);
    QCOMPARE(ReportFiles::IsListed(ReportFileKind, sFileName), bListedReport);
}

void LibraryTest::sameFile_data()
{
    QTest::addColumn<QString>("sPath");
    QTest::addColumn<QString>("sOther");
    QTest::addColumn<bool>("bSame");
    // An editor names its file "folder//name.tpr", the list "folder/name.tpr".
    QTest::newRow("the editor's and the list's") << "/a/Export/Report//Site A.tpr" << "/a/Export/Report/Site A.tpr"
                                                 << true;
    QTest::newRow("through a relative part") << "/a/Export/Template/../Report/x.tpr" << "/a/Export/Report/x.tpr"
                                             << true;
    QTest::newRow("another name") << "/a/Export/Report/Site A.tpr" << "/a/Export/Report/Site B.tpr" << false;
    QTest::newRow("other case") << "/a/Export/Report/site a.tpr" << "/a/Export/Report/Site A.tpr" << false;
    QTest::newRow("no file") << QString() << QString() << false;
}

void LibraryTest::sameFile()
{
    QFETCH(QString, sPath);
    QFETCH(QString, sOther);
    QFETCH(bool, bSame);
    QCOMPARE(ReportFiles::IsSameFile(sPath, sOther), bSame);
    QCOMPARE(ReportFiles::IsSameFile(sOther, sPath), bSame);
}

void LibraryTest::copiesTakeTheFirstFreeName()
{
    TempAppDir app;
    const QString sSource = app.ReportFolder() + "/a.b.tpr";
    WriteFile(sSource);
    QCOMPARE(ReportFiles::CopyFileToFreeName(sSource), app.ReportFolder() + "/a.b (1).tpr");
    QCOMPARE(ReportFiles::CopyFileToFreeName(sSource), app.ReportFolder() + "/a.b (2).tpr");
    QVERIFY(ReportFiles::CopyFileToFreeName(app.ReportFolder() + "/missing.tpr").isEmpty());
}

void LibraryTest::copiesOfLongNamesSaveAgain_data()
{
    QTest::addColumn<QString>("sBase");
    QTest::addColumn<QString>("sCopyBase");
    const QString sCheck(QChar(0x68C0));
    const QString sSmile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("three-byte letters") << "a" + sCheck.repeated(83) << "a" + sCheck.repeated(82) + " (1)";
    QTest::newRow("letters of two halves") << sSmile.repeated(62) << sSmile.repeated(61) + " (1)";
    QTest::newRow("248 bytes, short enough") << "a" + sCheck.repeated(81) << "a" + sCheck.repeated(81) + " (1)";
    QTest::newRow("short enough") << sCheck.repeated(40) << sCheck.repeated(40) + " (1)";
}

// The copy of a file whose name is at the limit takes a shorter base, the same for the file and its cover, so
// that its name is one a file may have; it is saved in place again.
void LibraryTest::copiesOfLongNamesSaveAgain()
{
    QFETCH(QString, sBase);
    QFETCH(QString, sCopyBase);
    TempAppDir app;
    const QString sSource = app.ReportFolder() + "/" + sBase + ".tpr";
    WriteFile(sSource);
    WriteCover(sSource);
    const QString sCopy = ReportFiles::CopyFileToFreeName(sSource);
    QCOMPARE(sCopy, app.ReportFolder() + "/" + sCopyBase + ".tpr");
    QCOMPARE(ReportFiles::CopyFileToFreeName(ReportFiles::CoverPath(sSource)), ReportFiles::CoverPath(sCopy));
    for (const QString& sPath : {sCopy, ReportFiles::CoverPath(sCopy)}) {
        QString sError;
        QVERIFY2(ReportFiles::WriteWhole(sPath, "saved again", &sError) == FileWriter::Result::Written,
                 qPrintable(sError));
    }
}

void LibraryTest::reportsNewestFirst()
{
    TempAppDir app;
    WriteFile(app.ReportFolder() + "/ten.tpr", kTen);
    WriteFile(app.ReportFolder() + "/twelve.tpr", kTen.addSecs(7200));
    WriteFile(app.ReportFolder() + "/eleven.tpr", kTen.addSecs(3600));
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));
    WaitForTiles(pList, 3);
    QCOMPARE(TileName(pList, 0), QString("twelve"));
    QCOMPARE(TileName(pList, 1), QString("eleven"));
    QCOMPARE(TileName(pList, 2), QString("ten"));
    QVERIFY(!HasBadge(pList, 0));
}

void LibraryTest::defaultTemplateFirst()
{
    TempAppDir app;
    WriteFile(app.TemplateFolder() + "/DefaultTemplate.tpt", kTen);
    WriteFile(app.TemplateFolder() + "/defaulttemplate.tpt", kTen.addSecs(60));
    WriteFile(app.TemplateFolder() + "/newest.tpt", kTen.addSecs(120));
    auto pPage = NewPage();
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::NoReportPage));
    pPage->on_btnByTemplate_clicked();
    QListWidget* pList = List(*pPage, TemplateFileKind);
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::TemplateListPage));
    WaitForTiles(pList, 3);
    QCOMPARE(TileName(pList, 0), QString("DefaultTemplate"));
    QVERIFY(HasBadge(pList, 0));
    QCOMPARE(TileName(pList, 1), QString("newest"));
    QCOMPARE(TileName(pList, 2), QString("defaulttemplate"));
    QVERIFY(!HasBadge(pList, 2));
}

void LibraryTest::upperCaseSuffixLeftOut()
{
    TempAppDir app;
    WriteFile(app.ReportFolder() + "/Loud.TPR");
    auto pPage = NewPage();
    // The folder's filter takes it, the list does not.
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));
    QCOMPARE(List(*pPage, ReportFileKind)->count(), 0);
}

void LibraryTest::batchesAndTiles()
{
    TempAppDir app;
    for (int i = 0; i < 120; ++i)
        WriteFile(app.ReportFolder() + QString("/r%1.tpr").arg(i, 3, 10, QChar('0')), kTen.addSecs(-i));

    // One batch per call, the tiles after the last one.
    QListWidget list;
    list.resize(1500, 900);
    ReportFileListFiller filler;
    QFileInfoList files;
    QVERIFY(ReportFiles::Scan(ReportFileKind, files));
    filler.SetFiles(files);
    filler.Reset(&list, ReportFileKind, 30);
    QVERIFY(filler.LoadBatch());
    QCOMPARE(list.count(), 50);
    QVERIFY(!Tile(&list, 0));
    QVERIFY(filler.LoadBatch());
    QCOMPARE(list.count(), 100);
    QVERIFY(!filler.LoadBatch());
    QCOMPARE(list.count(), 120);
    // The first tiles come a few per turn of the event loop, none with the last batch.
    const auto TileCount = [&list]() {
        int nTiles = 0;
        for (int i = 0; i < list.count(); ++i)
            nTiles += Tile(&list, i) ? 1 : 0;
        return nTiles;
    };
    QCOMPARE(TileCount(), 0);
    for (int nTurn = 0; TileCount() < 40 && nTurn < 100000; ++nTurn) {
        const int nBefore = TileCount();
        QCoreApplication::processEvents();
        QVERIFY(TileCount() - nBefore <= ReportFileListFiller::kFirstTilesPerTurn);
    }
    for (int i = 0; i < 120; ++i)
        QVERIFY2(bool(Tile(&list, i)) == (i < 40), qPrintable(QString::number(i)));

    // On the page the batches run through the event loop; scrolling gives tiles to the rows that show.
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    QCOMPARE(pList->count(), 50);
    WaitForTiles(pList, 120);
    QVERIFY(!Tile(pList, 40));
    QVERIFY(!Tile(pList, 119));
    pList->scrollToBottom();
    QTRY_VERIFY(Tile(pList, 119));
    QVERIFY(!Tile(pList, 60));
    QCOMPARE(TileName(pList, 119), QString("r119"));
}

void LibraryTest::dottedNameAndCover()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/a.b.tpr";
    WriteFile(sPath);
    WriteCover(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    // Shown by the whole name before the suffix.
    QCOMPARE(TileName(pList, 0), QString("a.b"));
    QVERIFY(WaitForCover(*Tile(pList, 0)));
    const QLabel* pCover = Tile(pList, 0)->findChild<QLabel*>("labelExportFileItemImage");
    QVERIFY(!pCover->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pPage->Records().value(0).sPath, QDir::toNativeSeparators(sPath));
}

// Whatever stands at a report's, a template's or a cover's name that is no plain file (a pipe, a device, a folder)
// is told and passed over at once: the page lists the file without its cover, and the editor opening the file
// says it cannot be opened. Nothing waits on it.
void LibraryTest::whatIsNoPlainFileIsToldAndPassedOver_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bCover");
    QTest::addColumn<int>("eThing");
    for (int eThing : {PlantedThing::Pipe, PlantedThing::LinkToDevice, PlantedThing::LinkToPipe, PlantedThing::Folder}) {
        const char* thing = PlantedThing::Name(PlantedThing::Kind(eThing));
        QTest::addRow("report, %s", thing) << int(ReportFileKind) << false << eThing;
        QTest::addRow("template, %s", thing) << int(TemplateFileKind) << false << eThing;
        QTest::addRow("report's cover, %s", thing) << int(ReportFileKind) << true << eThing;
        QTest::addRow("template's cover, %s", thing) << int(TemplateFileKind) << true << eThing;
    }
}

void LibraryTest::whatIsNoPlainFileIsToldAndPassedOver()
{
    QFETCH(int, kind);
    QFETCH(bool, bCover);
    QFETCH(int, eThing);
    const auto eKind = ReportFileType(kind);
    TempAppDir app;
    const QString sPath = eKind == ReportFileKind ? app.ReportFolder() + "/K1.tpr" : app.TemplateFolder() + "/K1.tpt";
    WriteFile(sPath);
    WriteCover(sPath);
    const DebugCapture capture;
    std::unique_ptr<PlantedThing> pPlanted;
    if (bCover) {
        pPlanted = std::make_unique<PlantedThing>(PlantedThing::Kind(eThing), ReportFiles::CoverPath(sPath));
        QVERIFY(pPlanted->IsPlanted());
    }
    auto pPage = NewPage();
    if (eKind == TemplateFileKind)
        pPage->on_btnByTemplate_clicked();
    QListWidget* pList = List(*pPage, eKind);
    WaitForTiles(pList, 1);
    QVERIFY(WaitForCover(*Tile(pList, 0)));
    const QLabel* pCover = Tile(pList, 0)->findChild<QLabel*>("labelExportFileItemImage");
    if (bCover) {
        QVERIFY2(!pPlanted->WasWaitedOn(), "the page waited on the pipe");
        QVERIFY(pCover->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(capture.Has(QStringLiteral("not read: it is no plain file")));
        return;
    }
    QVERIFY(!pCover->pixmap(Qt::ReturnByValue).isNull());

    const PlantedThing planted(PlantedThing::Kind(eThing), sPath);
    QVERIFY(planted.IsPlanted());
    emit pList->itemDoubleClicked(pList->item(0));
    QVERIFY2(!planted.WasWaitedOn(), "the editor waited on the pipe");
    QCOMPARE(pPage->OpenEditors(eKind).size(), 1);
    QReportEditorDialog* pEditor = pPage->OpenEditors(eKind).first();
    QVERIFY(ReadWhole(*pEditor));
    QVERIFY2(!planted.WasWaitedOn(), "the editor waited on the pipe");
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("文件打开失败"));
    QVERIFY(pEditor->GetFilePath().isEmpty());
    delete pEditor;
}

// A cover of a few hundred bytes whose header claims 30000 x 30000 pixels is refused before it is decoded: the tile
// shows no cover and its tool tip says why, on the report page and in the template chooser alike.
void LibraryTest::oversizedCoverIsToldOnItsTile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bChooser");
    QTest::newRow("report page, report") << int(ReportFileKind) << false;
    QTest::newRow("report page, template") << int(TemplateFileKind) << false;
    QTest::newRow("template chooser") << int(TemplateFileKind) << true;
}

void LibraryTest::oversizedCoverIsToldOnItsTile()
{
    QFETCH(int, kind);
    QFETCH(bool, bChooser);
    const auto eKind = ReportFileType(kind);
    TempAppDir app;
    const QString sPath = eKind == ReportFileKind ? app.ReportFolder() + "/Bomb.tpr" : app.TemplateFolder() + "/Bomb.tpt";
    WriteFile(sPath);
    const QByteArray bomb = JpegClaiming(30000);
    QVERIFY(bomb.size() < 1024);
    QVERIFY(FileWriter::WriteWhole(ReportFiles::CoverPath(sPath), bomb) == FileWriter::Result::Written);
    // The loader refuses it from its header, without a pixel decoded.
    QImage picture;
    QVERIFY(PlainFilePicture::Read(ReportFiles::CoverPath(sPath), picture).IsTooLarge());
    QVERIFY(picture.isNull());

    const DebugCapture capture;
    std::unique_ptr<QExportReportWidget> pPage;
    std::unique_ptr<QTemplateSelectDialog> pChooser;
    QListWidget* pList = nullptr;
    if (bChooser) {
        pChooser = std::make_unique<QTemplateSelectDialog>();
        pList = pChooser->findChild<QListWidget*>("listWidgetTemplateSelect");
    } else {
        pPage = NewPage();
        if (eKind == TemplateFileKind)
            pPage->on_btnByTemplate_clicked();
        pList = List(*pPage, eKind);
    }
    WaitForTiles(pList, 1);
    QVERIFY(WaitForCover(*Tile(pList, 0)));
    const QLabel* pCover = Tile(pList, 0)->findChild<QLabel*>("labelExportFileItemImage");
    QVERIFY(pCover->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pCover->toolTip(), QString::fromUtf8("封面图片过大，未显示"));
    QVERIFY(capture.Has(QStringLiteral("not read: it is too large")));
    QCOMPARE(TileName(pList, 0), QString("Bomb"));
}

void LibraryTest::chooser()
{
    TempAppDir app;
    {
        // No template: only the blank choice.
        QTemplateSelectDialog chooser(nullptr, 0, 0);
        QVERIFY(chooser.findChild<QLabel*>("labelTemplateSelectTitle2")->isHidden());
        QCOMPARE(chooser.findChild<QListWidget*>("listWidgetTemplateSelect")->count(), 0);
        ChooseBlank(chooser);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QVERIFY(chooser.IsBlankTemplate());
    }
    WriteFile(app.TemplateFolder() + "/DefaultTemplate.tpt", kTen);
    WriteFile(app.TemplateFolder() + "/plan.final.tpt", kTen.addSecs(60));
    QTemplateSelectDialog chooser;
    QListWidget* pList = chooser.findChild<QListWidget*>("listWidgetTemplateSelect");
    WaitForTiles(pList, 2);
    QVERIFY(HasBadge(pList, 0));
    QCOMPARE(TileName(pList, 1), QString("plan.final"));

    // An item without a tile does nothing; a tile accepts with its record.
    auto* pBare = new QListWidgetItem;
    pList->addItem(pBare);
    emit pList->itemClicked(pBare);
    QCOMPARE(chooser.result(), 0);
    emit pList->itemClicked(pList->item(1));
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(!chooser.IsBlankTemplate());
    QCOMPARE(chooser.GetSelectedTemplate().sFileName, QString("plan.final.tpt"));
    QCOMPARE(chooser.GetSelectedTemplate().sPath, QDir::toNativeSeparators(app.TemplateFolder() + "/plan.final.tpt"));

    QTemplateSelectDialog closed;
    closed.findChild<QPushButton*>("btnTemplateSelectClose")->click();
    QCOMPARE(closed.result(), int(QDialog::Rejected));
}

void LibraryTest::newDocumentNames()
{
    TempAppDir app;
    WriteFile(app.ReportFolder() + QString::fromUtf8("/新建报告 1.tpr"));
    auto pPage = NewPage();
    QTemplateSelectDialog chooser;
    ChooseBlank(chooser);
    pPage->slot_openReportDialog(&chooser);
    pPage->slot_openReportDialog(&chooser);
    pPage->on_btnAddNewTemplate_clicked();
    const QList<QReportEditorDialog*> reports = pPage->OpenEditors(ReportFileKind).values();
    QCOMPARE(reports.size(), 2);
    // Existing files do not change the names.
    QCOMPARE(reports.at(0)->GetBaseName(), QString::fromUtf8("新建报告 1"));
    QCOMPARE(reports.at(1)->GetBaseName(), QString::fromUtf8("新建报告 2"));
    QVERIFY(reports.at(0)->IsNewDocument());
    QCOMPARE(reports.at(0)->windowTitle(), QString::fromUtf8("新建报告 1.tpr"));
    const QList<QReportEditorDialog*> templates = pPage->OpenEditors(TemplateFileKind).values();
    QCOMPARE(templates.size(), 1);
    QCOMPARE(templates.at(0)->GetBaseName(), QString::fromUtf8("新建模板 1"));
    QCOMPARE(templates.at(0)->GetDocumentType(), TemplateFileKind);

    qDeleteAll(reports + templates);
    QVERIFY(pPage->OpenEditors(ReportFileKind).isEmpty());
    QVERIFY(pPage->OpenEditors(TemplateFileKind).isEmpty());
}

void LibraryTest::editorRegisters()
{
    TempAppDir app;
    WriteFile(app.ReportFolder() + "/Site A.tpr");
    auto pPage = NewPage();
    WaitForTiles(List(*pPage, ReportFileKind), 1);
    QTemplateSelectDialog blank;
    ChooseBlank(blank);
    for (int i = 0; i < QExportReportWidget::kEditorLimit; ++i)
        pPage->slot_openReportDialog(&blank);
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 50);

    // With 50 open a 51st still opens.
    QObject guard;
    AnswerChooser(&guard, ChooseBlank);
    pPage->on_btnAddNewReport_clicked();
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 51);

    // With 51 every report opener refuses, except the offline page's.
    const QString sRefusal = QString::fromUtf8("报告编辑器过多，请关闭多余的报告编辑器后重试");
    pPage->on_btnAddNewReport_clicked();
    QCOMPARE(NoticeText(*pPage), sRefusal);
    pPage->on_btnImportReportFile_clicked();
    Click(*pPage, ReportFileKind, 0);
    pPage->on_btnEditReport_clicked();
    emit List(*pPage, ReportFileKind)->itemDoubleClicked(List(*pPage, ReportFileKind)->item(0));
    pPage->slot_openFile();
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 51);
    pPage->slot_openReportDialog(&blank);
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 52);

    // Template editors count apart.
    pPage->on_btnAddNewTemplate_clicked();
    QCOMPARE(pPage->OpenEditors(TemplateFileKind).size(), 1);

    // Closing editors frees places: with 51 left the openers still refuse, with 50 the record opens.
    QMap<int, QReportEditorDialog*> editors = pPage->OpenEditors(ReportFileKind);
    editors.first()->close();
    QTRY_COMPARE(pPage->OpenEditors(ReportFileKind).size(), 51);
    QVERIFY(!pPage->OpenEditors(ReportFileKind).contains(editors.firstKey()));
    pPage->on_btnEditReport_clicked();
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 51);
    delete pPage->OpenEditors(ReportFileKind).first();
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 50);
    pPage->on_btnEditReport_clicked();
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 51);
    QReportEditorDialog* pOpened = pPage->OpenEditors(ReportFileKind).last();
    QCOMPARE(pOpened->GetFilePath(), QDir::toNativeSeparators(app.ReportFolder() + "/Site A.tpr"));
    QCOMPARE(pOpened->GetBaseName(), QString("Site A"));

    qDeleteAll(pPage->OpenEditors(ReportFileKind));
    qDeleteAll(pPage->OpenEditors(TemplateFileKind));
    QVERIFY(pPage->OpenEditors(ReportFileKind).isEmpty());
}

void LibraryTest::saveSwitchesToItsTab()
{
    TempAppDir app;
    auto pPage = NewPage();
    pPage->on_btnByTemplate_clicked();
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::NoTemplatePage));
    WriteFile(app.ReportFolder() + "/saved.tpr");
    pPage->slot_updateFileList(ReportFileKind);
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::NoTemplatePage));
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));
    QTRY_COMPARE(List(*pPage, ReportFileKind)->count(), 1);
}

void LibraryTest::fileMenuRows()
{
    TempAppDir app;
    WriteFile(app.TemplateFolder() + "/DefaultTemplate.tpt", kTen);
    WriteFile(app.TemplateFolder() + "/other.tpt", kTen.addSecs(60));
    auto pPage = NewPage();
    pPage->on_btnByTemplate_clicked();
    QListWidget* pList = List(*pPage, TemplateFileKind);
    WaitForTiles(pList, 2);
    auto* pMenu = pPage->findChild<QExportReportMenuDialog*>();
    const auto RightClick = [&](int nRow) {
        pPage->slot_listWidgetERByTemplate_itemRightClicked(pList->visualItemRect(pList->item(nRow)).center());
    };
    RightClick(0);
    QVERIFY(pMenu->isVisible());
    QCOMPARE(pMenu->height(), 176);
    QCOMPARE(pPage->CurrentRecordIndex(), 0);
    // A second right click while the menu shows only closes it.
    RightClick(1);
    QVERIFY(!pMenu->isVisible());
    QCOMPARE(pPage->CurrentRecordIndex(), 0);
    RightClick(1);
    QVERIFY(pMenu->isVisible());
    QCOMPARE(pMenu->height(), 216);
    QCOMPARE(pPage->CurrentRecordIndex(), 1);
    pMenu->close();
}

void LibraryTest::copyFile()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Site A.tpr";
    WriteFile(sPath);
    WriteCover(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    for (int n = 1; n <= 2; ++n) {
        Click(*pPage, ReportFileKind, RowOf(pList, "Site A"));
        pPage->slot_copyFile();
        QCOMPARE(NoticeText(*pPage), QString::fromUtf8("复制成功"));
        QVERIFY(QFile::exists(app.ReportFolder() + QString("/Site A (%1).tpr").arg(n)));
        QVERIFY(QFile::exists(app.ReportFolder() + QString("/Site A (%1).jpg").arg(n)));
        // The list is read again.
        WaitForTiles(pList, n + 1);
    }
    QVERIFY(RowOf(pList, "Site A (1)") >= 0);
}

void LibraryTest::copyAndCoverTakeOneNumber_data()
{
    QTest::addColumn<bool>("bOwnCover");
    QTest::addColumn<QStringList>("strays"); // names beside R1 that the copy must not take as its own
    QTest::addColumn<QString>("sCopy");
    QTest::addColumn<bool>("bCoverTaken"); // something takes the cover's name while it is copied
    QTest::newRow("a stray picture at the first number") << true << QStringList{"R1 (1).jpg"} << "R1 (2)" << false;
    QTest::newRow("no cover of its own, a stray picture") << false << QStringList{"R1 (1).jpg"} << "R1 (2)" << false;
    QTest::newRow("a stray picture, then a report")
        << true << QStringList{"R1 (1).jpg", "R1 (2).tpr"} << "R1 (3)" << false;
    QTest::newRow("nothing in the way") << true << QStringList() << "R1 (1)" << false;
    QTest::newRow("its cover's name taken meanwhile") << true << QStringList() << "R1 (1)" << true;
}

// Copy, chosen in the file menu of a tile's right click: the copy and its cover take one number that is free for
// both, so the copy never shows a stray picture as its cover and its own cover is never left under another number.
void LibraryTest::copyAndCoverTakeOneNumber()
{
    QFETCH(bool, bOwnCover);
    QFETCH(QStringList, strays);
    QFETCH(QString, sCopy);
    QFETCH(bool, bCoverTaken);
    TempAppDir app;
    const QString sFolder = app.ReportFolder();
    // A folder is put at the copy's cover name once the copy is written, before its cover is.
    const auto stopPlanting = qScopeGuard([] { FileWriter::SetStepHook(nullptr); });
    if (bCoverTaken) {
        FileWriter::SetStepHook([sCover = sFolder + "/" + sCopy + ".jpg"](FileWriter::Step eStep, const QString& sPath,
                                                                        const QString&) {
            if (eStep == FileWriter::Step::Check && sPath == sCover)
                QDir().mkdir(sCover);
        });
    }
    WriteFile(sFolder + "/R1.tpr");
    if (bOwnCover)
        WriteCover(sFolder + "/R1.tpr");
    QImage stray(30, 40, QImage::Format_RGB32);
    stray.fill(Qt::red);
    for (const QString& sStray : strays) {
        if (sStray.endsWith(".jpg"))
            QVERIFY(stray.save(sFolder + "/" + sStray, "JPG"));
        else
            WriteFile(sFolder + "/" + sStray, kTen.addSecs(-60));
    }
    const QMap<QString, QByteArray> before = FolderContents(sFolder);

    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    const int nListed = 1 + int(std::count_if(strays.cbegin(), strays.cend(),
                                              [](const QString& s) { return s.endsWith(".tpr"); }));
    WaitForTiles(pList, nListed);
    const QRect tile = pList->visualItemRect(pList->item(RowOf(pList, "R1")));
    QTest::mousePress(pList->viewport(), Qt::RightButton, Qt::NoModifier, tile.center());
    auto* pMenu = pPage->findChild<QExportReportMenuDialog*>();
    QVERIFY(pMenu->isVisible());
    auto* pRows = pMenu->findChild<QListWidget*>("listWidgetExportReportMenu");
    QTest::mousePress(pRows->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pRows->visualItemRect(pRows->item(1)).center());
    // A copy without the cover its source has is no success.
    QCOMPARE(NoticeText(*pPage), bCoverTaken ? QString::fromUtf8("已复制，但未能复制封面图片") : QString::fromUtf8("复制成功"));
    WaitForTiles(pList, nListed + 1);
    QVERIFY(RowOf(pList, sCopy) >= 0);

    // What was there is as it was; the copy and, when R1 has one, its cover are new, under one number.
    const QMap<QString, QByteArray> after = FolderContents(sFolder);
    QMap<QString, QByteArray> expected = before;
    expected.insert(sCopy + ".tpr", before.value("R1.tpr"));
    if (bOwnCover && !bCoverTaken)
        expected.insert(sCopy + ".jpg", before.value("R1.jpg"));
    QCOMPARE(after.keys(), expected.keys());
    QVERIFY(after == expected);
}

void LibraryTest::renameFile()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Site A.tpr";
    WriteFile(sPath, kTen);
    WriteCover(sPath);
    WriteFile(app.ReportFolder() + "/Other.tpr", kTen.addSecs(-60));
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 2);
    QObject guard;

    // Its own name and another file's are taken.
    for (const QString& sTaken : {QString("Site A"), QString("Other")}) {
        Click(*pPage, ReportFileKind, 0);
        AnswerRename(&guard, sTaken);
        pPage->slot_renameFile();
        QCOMPARE(NoticeText(*pPage), QString::fromUtf8("这个名称已被使用"));
        QVERIFY(QFile::exists(sPath));
    }

    Click(*pPage, ReportFileKind, 0);
    AnswerRename(&guard, "Site B");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("文件重命名成功"));
    QVERIFY(!QFile::exists(sPath));
    QVERIFY(!QFile::exists(app.ReportFolder() + "/Site A.jpg"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Site B.tpr"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Site B.jpg"));
    // The tile stays where it was with the new name.
    QCOMPARE(TileName(pList, 0), QString("Site B"));
    QCOMPARE(pPage->Records().value(0).sPath, QDir::toNativeSeparators(app.ReportFolder() + "/Site B.tpr"));
}

// A report's or a cover's name held by a link, even one that leads nowhere, is taken: the list leaves links out,
// but nothing is written where they lead.
void LibraryTest::renameOntoALink_data()
{
    QTest::addColumn<QString>("sLinkName");
    QTest::newRow("the report's name") << "Site B.tpr";
    QTest::newRow("the cover's name") << "Site B.jpg";
}

void LibraryTest::renameOntoALink()
{
    QFETCH(QString, sLinkName);
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Site A.tpr";
    WriteFile(sPath, kTen);
    WriteCover(sPath);
    QTemporaryDir elsewhere;
    const QString sTarget = elsewhere.filePath("someone's");
    QVERIFY(QFile::link(sTarget, app.ReportFolder() + "/" + sLinkName));
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QObject guard;
    Click(*pPage, ReportFileKind, 0);
    AnswerRename(&guard, "Site B");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("这个名称已被使用"));
    QVERIFY(!QFileInfo::exists(sTarget));
    QVERIFY(QFileInfo(app.ReportFolder() + "/" + sLinkName).isSymLink());
    QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"Site A.jpg", "Site A.tpr", sLinkName}));
    QCOMPARE(TileName(pList, 0), QString("Site A"));
}

void LibraryTest::dottedNamesKeptApart()
{
    TempAppDir app;
    TempHome home;
    WriteFile(app.ReportFolder() + "/A.tpr", kTen);
    WriteFile(app.ReportFolder() + "/B.tpr", kTen.addSecs(-60));
    WriteFile(app.ReportFolder() + "/a.b.tpr", kTen.addSecs(-120));
    WriteFile(app.ReportFolder() + "/a.b (1).tpr", kTen.addSecs(-180));
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 4);
    QObject guard;

    // A name with a dot beside the same name without it: both are names of their own.
    Click(*pPage, ReportFileKind, RowOf(pList, "A"));
    AnswerRename(&guard, "Site 15.12");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("文件重命名成功"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Site 15.12.tpr"));
    QVERIFY(RowOf(pList, "Site 15.12") >= 0);
    Click(*pPage, ReportFileKind, RowOf(pList, "B"));
    AnswerRename(&guard, "Site 15");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("文件重命名成功"));
    QVERIFY(QFile::exists(app.ReportFolder() + "/Site 15.tpr"));
    QVERIFY(RowOf(pList, "Site 15") >= 0);

    // The rename box and the delete question name the file that goes.
    for (const QString& sName : {QString("a.b"), QString("a.b (1)")}) {
        Click(*pPage, ReportFileKind, RowOf(pList, sName));
        QString sPreset;
        AnswerNextBox(&guard, [&sPreset](QTipMessageBoxByER& box) {
            sPreset = box.GetRenameText();
            ClickButton(box, "btnCancelRenameByER");
        });
        pPage->slot_renameFile();
        QCOMPARE(sPreset, sName);
        QString sQuestion;
        AnswerNextBox(&guard, [&sQuestion](QTipMessageBoxByER& box) {
            sQuestion = box.findChild<QLabel*>("labelDeleteByER")->toolTip();
            ClickButton(box, "btnCancelDeleteByER");
        });
        pPage->slot_deleteFile();
        QCOMPARE(sQuestion, QString::fromUtf8("是否删除“%1”？删除后可在回收站找回").arg(sName));
    }
    QCOMPARE(pList->count(), 4);
}

void LibraryTest::coverFailedAtCloseToldOnThePage_data()
{
    QTest::addColumn<ReportFileType>("eKind");
    QTest::addColumn<bool>("bPageShown");
    QTest::newRow("report, page shown") << ReportFileKind << true;
    QTest::newRow("template, whose cover is drawn as it closes") << TemplateFileKind << true;
    QTest::newRow("report, page shown later") << ReportFileKind << false;
}

void LibraryTest::coverFailedAtCloseToldOnThePage()
{
    QFETCH(ReportFileType, eKind);
    QFETCH(bool, bPageShown);
    TempAppDir app;
    const QString sPath = ReportFiles::DocumentPath(eKind, "Hall");
    {
        auto pWriter = std::make_unique<QReportEditorDialog>(nullptr);
        pWriter->InitDocument(eKind, 1, QString(), "Hall", "Hall");
        QVERIFY(eKind == TemplateFileKind ? pWriter->SaveTemplateFile(sPath, "Hall")
                                          : pWriter->SaveReportFile(sPath, "Hall"));
    }
    auto pPage = NewPage();
    if (eKind == TemplateFileKind)
        pPage->on_btnByTemplate_clicked();
    WaitForTiles(List(*pPage, eKind), 1);
    Click(*pPage, eKind, 0);
    if (eKind == TemplateFileKind)
        pPage->on_btnEditTemplate_clicked();
    else
        pPage->on_btnEditReport_clicked();
    QPointer<QReportEditorDialog> pEditor = pPage->OpenEditors(eKind).first();
    QVERIFY(ReadWhole(*pEditor));
    QVERIFY(pEditor->AddElement(BodyTextControl));
    // A folder in the cover's place: the file is saved, its cover cannot be.
    const QString sCover = ReportFiles::DocumentCoverPath(eKind, "Hall");
    QVERIFY(QFile::remove(sCover));
    QVERIFY(QDir().mkpath(sCover));
    if (!bPageShown)
        pPage->hide();
    NoticeText(*pPage);

    // Save in the close question: the editor goes, the page says what became of the cover.
    QObject guard;
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { ClickButton(box, "btnYesSaveCloseSaveTipByER"); });
    pEditor->close();
    QTRY_VERIFY(pEditor.isNull());
    const QString sWithout = QString::fromUtf8("已保存，但未能保存封面图片");
    if (!bPageShown) {
        QCOMPARE(NoticeText(*pPage), QString());
        pPage->show();
    }
    QCOMPARE(NoticeText(*pPage), sWithout);
}

void LibraryTest::renameToANameNoFileCanHave()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Site A.tpr";
    WriteFile(sPath, kTen);
    WriteCover(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QObject guard;

    // Refused in the box, which the answer then cancels: nothing is renamed, no notice of success.
    for (const QString& sName : {QString(".."), QString(".Site A"), QString::fromUtf8("检").repeated(90)}) {
        Click(*pPage, ReportFileKind, 0);
        AnswerRename(&guard, sName);
        pPage->slot_renameFile();
        QVERIFY(NoticeText(*pPage).isEmpty());
        QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Site A.jpg", "Site A.tpr"}));
        QCOMPARE(TileName(pList, 0), QString("Site A"));
    }
}

void LibraryTest::deleteFileToTrash()
{
    TempAppDir app;
    TempHome home;
    const QString sPath = app.ReportFolder() + "/tpr check.tpr";
    WriteFile(sPath);
    WriteCover(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QObject guard;
    Click(*pPage, ReportFileKind, 0);
    AnswerDelete(&guard);
    pPage->slot_deleteFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("删除成功"));
    QVERIFY(!QFile::exists(sPath));
    QVERIFY(!QFile::exists(app.ReportFolder() + "/tpr check.jpg"));
    QVERIFY(QFile::exists(home.Trash() + "/files/tpr check.tpr"));
    QVERIFY(QFile::exists(home.Trash() + "/files/tpr check.jpg"));
    QVERIFY(QFile::exists(home.Trash() + "/info/tpr check.tpr.trashinfo"));
    QVERIFY(!QFile::exists(QDir::currentPath() + "/files/tpr check.tpr"));
    // The last file of the tab gone: its empty page.
    QCOMPARE(pList->count(), 0);
    QCOMPARE(pPage->CurrentRecordIndex(), -1);
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::NoReportPage));
}

void LibraryTest::boxesAnswerTheKeyboard_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("files");

    const int nReturn = Qt::Key_Return;
    QTest::newRow("delete: Return") << "delete" << "" << nReturn << QStringList();
    QTest::newRow("delete: Escape") << "delete" << "" << int(Qt::Key_Escape) << QStringList{"site.jpg", "site.tpr"};
    QTest::newRow("rename: a name and Return") << "rename" << "north wall" << nReturn
                                               << QStringList{"north wall.jpg", "north wall.tpr"};
}

// The page's own delete and rename boxes, answered by the keyboard where each box put the focus: Return confirms
// (the focus on the confirming button, or in the name typed), Escape leaves the file as it was.
void LibraryTest::boxesAnswerTheKeyboard()
{
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QStringList, files);
    TempAppDir app;
    TempHome home;
    const QString sPath = app.ReportFolder() + "/site.tpr";
    WriteFile(sPath);
    WriteCover(sPath);
    auto pPage = NewPage();
    WaitForTiles(List(*pPage, ReportFileKind), 1);
    Click(*pPage, ReportFileKind, 0);
    QObject guard;
    QString sFocus;
    AnswerNextBox(&guard, [&](QTipMessageBoxByER& box) {
        // The window manager gives the box the focus as it maps it.
        box.activateWindow();
        if (!QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }, 10000))
            qWarning("the box never became the active window");
        QWidget* pFocus = QApplication::focusWidget();
        if (pFocus && pFocus->window() == &box) {
            sFocus = pFocus->objectName();
            if (!typed.isEmpty())
                QTest::keyClicks(pFocus, typed);
            QTest::keyClick(pFocus, Qt::Key(key));
        }
        if (box.isVisible())
            box.reject();
    });
    if (action == "delete")
        pPage->slot_deleteFile();
    else
        pPage->slot_renameFile();
    QCOMPARE(sFocus, QString(action == "delete" ? "btnYesDeleteByER" : "lineEditRenameByER"));
    QCOMPARE(QDir(app.ReportFolder()).entryList(QDir::Files, QDir::Name), files);
}

void LibraryTest::fileRemovedBehindThePage()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/gone.tpr";
    WriteFile(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QVERIFY(QFile::remove(sPath));
    QObject guard;
    const QString sGone = QString::fromUtf8("文件路径不存在，请刷新列表");

    Click(*pPage, ReportFileKind, 0);
    AnswerRename(&guard, "new name");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), sGone);

    AnswerDelete(&guard);
    pPage->slot_deleteFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("删除失败，%1").arg(sGone));
    QCOMPARE(pList->count(), 1);
    QCOMPARE(pPage->CurrentRecordIndex(), -1);

    Click(*pPage, ReportFileKind, 0);
    pPage->slot_copyFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("复制失败"));
}

// Reports deleted, copied in and replaced by another program while the page is shown: the tiles follow the folder
// without a tab click, and a tile whose file went before the page took it opens nothing and says so.
void LibraryTest::reportsFollowTheFolder()
{
    TempAppDir app;
    const QDir folder(app.ReportFolder());
    WriteFile(folder.filePath("ten.tpr"), kTen);
    WriteFile(folder.filePath("eleven.tpr"), kTen.addSecs(3600));
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 2);
    QCOMPARE(TileName(pList, 0), QString("eleven"));

    QVERIFY(QFile::remove(folder.filePath("eleven.tpr")));
    WriteFile(folder.filePath("twelve.tpr"), kTen.addSecs(7200));
    // Replaced as "cp other .x && mv -f .x ten.tpr" does: newest now.
    WriteFile(folder.filePath(".x"), kTen.addSecs(10800));
    QVERIFY(std::rename(QFile::encodeName(folder.filePath(".x")).constData(),
                        QFile::encodeName(folder.filePath("ten.tpr")).constData()) == 0);
    QTRY_VERIFY(pList->count() == 2 && Tile(pList, 0) && Tile(pList, 1) && TileName(pList, 0) == "ten" &&
                TileName(pList, 1) == "twelve");
    QCOMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));

    // Every report gone: the empty page; one copied in: listed again.
    QVERIFY(QFile::remove(folder.filePath("ten.tpr")) && QFile::remove(folder.filePath("twelve.tpr")));
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::NoReportPage));
    WriteFile(folder.filePath("copied.tpr"));
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));
    WaitForTiles(pList, 1);

    // Removed, and opened before the page took it.
    QVERIFY(QFile::remove(folder.filePath("copied.tpr")));
    emit pList->itemDoubleClicked(pList->item(0));
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("文件路径不存在，请刷新列表"));
    QVERIFY(pPage->OpenEditors(ReportFileKind).isEmpty());
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::NoReportPage));
}

void LibraryTest::reportFolderMadeAfterThePageWasShown_data()
{
    // What of the report folder is missing when the page is shown: on a new installation, neither it nor Export.
    QTest::addColumn<QString>("sMissing");
    QTest::addColumn<bool>("bRemovedWhileShown"); // there at first, and removed while the page shows
    QTest::newRow("a new installation") << "Export" << false;
    QTest::newRow("the report folder only") << "Export/Report" << false;
    QTest::newRow("removed while shown") << "Export/Report" << true;
}

void LibraryTest::reportFolderMadeAfterThePageWasShown()
{
    QFETCH(QString, sMissing);
    QFETCH(bool, bRemovedWhileShown);
    TempAppDir app;
    const QString sGone = app.Path() + "/" + sMissing;
    if (bRemovedWhileShown)
        WriteFile(app.ReportFolder() + "/old.tpr");
    else
        QVERIFY(QDir(sGone).removeRecursively());
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    if (bRemovedWhileShown) {
        WaitForTiles(pList, 1);
        QVERIFY(QDir(sGone).removeRecursively());
    }
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::NoReportPage));

    // The folder is made and a report copied in: listed within seconds, with no click on the page.
    QVERIFY(QDir().mkpath(app.ReportFolder()));
    WriteFile(app.ReportFolder() + "/copied.tpr");
    QTRY_COMPARE(ShownPage(*pPage), int(QExportReportWidget::ReportListPage));
    WaitForTiles(pList, 1);
    QCOMPARE(TileName(pList, 0), QString("copied"));
    // And so is the next one.
    WriteFile(app.ReportFolder() + "/second.tpr", kTen.addSecs(3600));
    QTRY_VERIFY(pList->count() == 2 && Tile(pList, 0) && TileName(pList, 0) == "second");
}

void LibraryTest::refusals()
{
    TempAppDir app;
    TempHome home;
    const QString sPath = app.ReportFolder() + "/held.tpr";
    WriteFile(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QObject guard;

    // A file that arrived after the listing stands under the new name: the name is used, nothing moves.
    WriteFile(app.ReportFolder() + "/late.tpr");
    Click(*pPage, ReportFileKind, 0);
    AnswerRename(&guard, "late");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("这个名称已被使用"));
    QVERIFY(QFile::exists(sPath));

    // No trash can be made: the file stays listed.
    QVERIFY(QDir().mkpath(QFileInfo(home.Trash()).path()));
    WriteFile(home.Trash());
    AnswerDelete(&guard);
    pPage->slot_deleteFile();
    QCOMPARE(NoticeText(*pPage),
             QString::fromUtf8("删除失败，%1").arg(QString::fromUtf8("文件正在编辑，请将文件移出报告编辑器后再删除")));
    QVERIFY(QFile::exists(sPath));
    QCOMPARE(pList->count(), 1);
}

// A report of many elements, double-clicked: its editor shows at once, with the reading's progress in place of the
// pages and nothing to edit, and the window's thread answers while the file is decoded and the pages built, a few
// elements a turn. Read, the pages are shown and the editor takes edits.
void LibraryTest::reportShownAtOnceWithItsReading()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Large.tpr";
    {
        ReportFileCodec::DocumentRecord document;
        int nIndex = 0;
        for (int nPage = 1; nPage <= 10; ++nPage) {
            ReportFileCodec::PageRecord page;
            page.nNumber = nPage;
            for (int i = 0; i < ReportPageGeometry::kMaxPageControls; ++i) {
                ReportFileCodec::ControlRecord control;
                control.nIndex = ++nIndex;
                control.nType = i % 2 ? AmbientTableControl : BodyTextControl;
                control.pos = QPointF(46, 40);
                control.size = QSizeF(516, 70);
                control.bHasContent = i % 2 == 0;
                control.text = {Words(300), 14, QString("MiSans"), int(Qt::AlignLeft)};
                page.controls.append(control);
            }
            document.pages.append(page);
        }
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ReportFileCodec::Write(document, ReportFileKind));
    }
    WriteCover(sPath);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);

    emit pList->itemDoubleClicked(pList->item(0));
    QCOMPARE(pPage->OpenEditors(ReportFileKind).size(), 1);
    QPointer<QReportEditorDialog> pEditor = pPage->OpenEditors(ReportFileKind).first();
    QVERIFY(pEditor->isVisible());
    QVERIFY(pEditor->IsReading());
    QCOMPARE(pEditor->findChild<QLabel*>("labelReportEditorTitle")->text(), QString("Large.tpr"));
    auto* pProgress = pEditor->findChild<QProgressBar*>("progressBarReadingByReportEditor");
    QVERIFY(pProgress && pProgress->isVisible());
    QVERIFY(!pEditor->findChild<QWidget*>("scrollAreaEditByReportEditor")->isVisible());
    for (const char* pszPart : {"stackedWidgetElementByReportEditor", "widgetFileListByReportEditor",
                                "widgetAttributeByReportEditor", "widgetExportFileByEditor"})
        QVERIFY2(!pEditor->findChild<QWidget*>(pszPart)->isEnabled(), pszPart);
    // What the window's thread does between two turns of the reading: a drawing, a click, a quit.
    int nTurnsWhileReading = 0;
    QVector<int> progress;
    connect(pProgress, &QProgressBar::valueChanged, pEditor, [&progress](int nValue) { progress.append(nValue); });
    QTimer turns;
    connect(&turns, &QTimer::timeout, [&] {
        if (pEditor && pEditor->IsReading())
            ++nTurnsWhileReading;
    });
    turns.start(0);

    QVERIFY(ReadWhole(*pEditor));
    turns.stop();
    QVERIFY2(nTurnsWhileReading > 1, qPrintable(QString::number(nTurnsWhileReading)));
    // The bar went up a turn at a time, to its end.
    QVERIFY2(progress.size() > 1, qPrintable(QString::number(progress.size())));
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    QCOMPARE(progress.last(), pProgress->maximum());
    QVERIFY(!pProgress->isVisible());
    QVERIFY(pEditor->findChild<QWidget*>("scrollAreaEditByReportEditor")->isVisible());
    QVERIFY(pEditor->findChild<QWidget*>("stackedWidgetElementByReportEditor")->isEnabled());
    QCOMPARE(pEditor->ElementCount(), 10 * ReportPageGeometry::kMaxPageControls);
    QCOMPARE(NoticeText(*pEditor), QString());
    QVERIFY(!pEditor->HasChanges());
    QVERIFY(pEditor->AddElement(BodyTextControl));
    QVERIFY(pEditor->HasChanges());
    delete pEditor;
}

void LibraryTest::fileHeldByAnEditor_data()
{
    QTest::addColumn<ReportFileType>("eKind");
    QTest::newRow("report") << ReportFileKind;
    QTest::newRow("template") << TemplateFileKind;
}

void LibraryTest::fileHeldByAnEditor()
{
    QFETCH(ReportFileType, eKind);
    TempAppDir app;
    TempHome home;
    const QString sFolder = eKind == ReportFileKind ? app.ReportFolder() : app.TemplateFolder();
    const QString sSuffix = ReportFiles::Marker(eKind);
    const QString sPath = sFolder + "/Site A" + sSuffix;
    WriteFile(sPath);
    WriteCover(sPath);
    auto pPage = NewPage();
    if (eKind == TemplateFileKind)
        pPage->on_btnByTemplate_clicked();
    QListWidget* pList = List(*pPage, eKind);
    WaitForTiles(pList, 1);
    QObject guard;
    emit pList->itemDoubleClicked(pList->item(0));
    QCOMPARE(pPage->OpenEditors(eKind).size(), 1);
    QReportEditorDialog* pEditor = pPage->OpenEditors(eKind).first();
    QVERIFY(ReadWhole(*pEditor));

    // While the editor holds the file it keeps its name and stays where it is.
    Click(*pPage, eKind, 0);
    RenameAndDeleteRefused(*pPage, &guard, "ab");
    QCOMPARE(QDir(sFolder).entryList(QDir::Files), QStringList({"Site A.jpg", "Site A" + sSuffix}));
    QCOMPARE(pList->count(), 1);
    QVERIFY(!QFile::exists(home.Trash() + "/files/Site A" + sSuffix));

    // Its save writes the file it holds, and nothing else; the list is read again, by the folder's watch and once
    // the save is told (a template's when its cover is written too, a moment later), and the page reads it anew
    // shortly after it is told, which leaves no tile chosen.
    const QListWidgetItem* pListed = pList->item(0);
    QSignalSpy spySaveTold(pEditor, &QReportEditorDialog::signal_updateFileList);
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    QCOMPARE(QDir(sFolder).entryList({"*" + sSuffix}, QDir::Files), QStringList{"Site A" + sSuffix});
    QTRY_VERIFY(!spySaveTold.isEmpty() && pList->count() == 1 && pList->item(0) != pListed);
    QTest::qWait(300);
    WaitForTiles(pList, 1);

    // Once it is closed the file can go. The folder's watch saw the save too: what it finds is what is listed, so
    // the tile chosen stays chosen.
    delete pEditor;
    Click(*pPage, eKind, 0);
    QTest::qWait(500);
    AnswerRename(&guard, "ab");
    pPage->slot_renameFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("文件重命名成功"));
    QVERIFY(QFile::exists(sFolder + "/ab" + sSuffix));
    QVERIFY(!QFile::exists(sPath));
}

void LibraryTest::secondOpenBringsTheHoldingEditorForward_data()
{
    fileHeldByAnEditor_data();
}

void LibraryTest::secondOpenBringsTheHoldingEditorForward()
{
    QFETCH(ReportFileType, eKind);
    TempAppDir app;
    const QString sFolder = eKind == ReportFileKind ? app.ReportFolder() : app.TemplateFolder();
    const QString sPath = sFolder + "/Site 15.12" + ReportFiles::Marker(eKind);
    WriteFile(sPath);
    auto pPage = NewPage();
    if (eKind == TemplateFileKind)
        pPage->on_btnByTemplate_clicked();
    QListWidget* pList = List(*pPage, eKind);
    WaitForTiles(pList, 1);
    emit pList->itemDoubleClicked(pList->item(0));
    QCOMPARE(pPage->OpenEditors(eKind).size(), 1);
    QReportEditorDialog* pEditor = pPage->OpenEditors(eKind).first();
    QVERIFY(ReadWhole(*pEditor));
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("Heading 1");
    QVERIFY(pEditor->HasChanges());

    // Every way of opening the file again shows the editor that has it, with its work.
    auto* pEdit = pPage->findChild<QPushButton*>(eKind == ReportFileKind ? "btnEditReport" : "btnEditTemplate");
    const std::function<void()> opens[] = {
        [&] { emit pList->itemDoubleClicked(pList->item(0)); },
        [&] {
            Click(*pPage, eKind, 0);
            pEdit->click();
        },
        [&] {
            Click(*pPage, eKind, 0);
            pPage->slot_openFile();
        },
    };
    for (const std::function<void()>& fOpen : opens) {
        pEditor->showMinimized();
        fOpen();
        QCOMPARE(pPage->OpenEditors(eKind).size(), 1);
        QCOMPARE(pPage->OpenEditors(eKind).first(), pEditor);
        QVERIFY(pEditor->isVisible());
        QVERIFY(!pEditor->isMinimized());
        QVERIFY(pEditor->HasChanges());
    }

    // Once it is closed the file opens in a new editor.
    delete pEditor;
    QVERIFY(pPage->OpenEditors(eKind).isEmpty());
    emit pList->itemDoubleClicked(pList->item(0));
    QCOMPARE(pPage->OpenEditors(eKind).size(), 1);
    qDeleteAll(pPage->OpenEditors(eKind));
}

void LibraryTest::deleteLeavesNoTileChosen()
{
    TempAppDir app;
    TempHome home;
    WriteFile(app.ReportFolder() + "/first.tpr", kTen.addSecs(60));
    WriteFile(app.ReportFolder() + "/second.tpr", kTen);
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 2);
    auto* pEdit = pPage->findChild<QPushButton*>("btnEditReport");
    QObject guard;

    // A tile chosen by a click, or by the right click that opens the file menu, then deleted.
    pList->setCurrentRow(0);
    Click(*pPage, ReportFileKind, 0);
    QVERIFY(pEdit->isEnabled());
    AnswerDelete(&guard);
    pPage->slot_deleteFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("删除成功"));
    QCOMPARE(pList->count(), 1);
    QCOMPARE(pPage->CurrentRecordIndex(), -1);
    QVERIFY(pList->selectedItems().isEmpty());
    QVERIFY(!pEdit->isEnabled());
}

void LibraryTest::readOnlyFolder()
{
    TempAppDir app;
    TempHome home;
    const QString sPath = app.ReportFolder() + "/locked.tpr";
    WriteFile(sPath);
    QFile folder(app.ReportFolder());
    const QFileDevice::Permissions permissions = folder.permissions();
    QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile probe(app.ReportFolder() + "/probe");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        folder.setPermissions(permissions);
        QSKIP("this user writes into read-only folders");
    }
    auto pPage = NewPage();
    QListWidget* pList = List(*pPage, ReportFileKind);
    WaitForTiles(pList, 1);
    QObject guard;

    Click(*pPage, ReportFileKind, 0);
    pPage->slot_copyFile();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("复制失败"));
    RenameAndDeleteRefused(*pPage, &guard, "renamed");
    folder.setPermissions(permissions);
    QVERIFY(QFile::exists(sPath));
}

void LibraryTest::openFolder()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/shown.tpr";
    WriteFile(sPath);
    FakeFileManager fileManager;
    FileManager::SetCurrent(&fileManager);
    auto pPage = NewPage();
    WaitForTiles(List(*pPage, ReportFileKind), 1);
    Click(*pPage, ReportFileKind, 0);
    pPage->slot_openFolder();
    QVERIFY(NoticeText(*pPage).isEmpty());

    // Nothing that could show the folder: the user is told.
    fileManager.bPresent = false;
    pPage->slot_openFolder();
    QCOMPARE(NoticeText(*pPage), QString::fromUtf8("未找到文件管理器，无法打开文件夹"));

    fileManager.bPresent = true;
    QVERIFY(QFile::remove(sPath));
    pPage->slot_openFolder();
    FileManager::SetCurrent(nullptr);
    QCOMPARE(fileManager.shownItems, QStringList{QFileInfo(sPath).absoluteFilePath()});
}

void LibraryTest::desktopOpenerDecides_data()
{
    QTest::addColumn<int>("status"); // negative: no opener on the path
    QTest::addColumn<bool>("shown");
    QTest::newRow("the opener opens the folder") << 0 << true;
    QTest::newRow("no program for folders") << 3 << false;
    QTest::newRow("the opener fails") << 4 << false;
    QTest::newRow("no opener") << -1 << false;
}

void LibraryTest::desktopOpenerDecides()
{
    QFETCH(int, status);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    const QString sPath = folder.filePath("shown.tpr");
    WriteFile(sPath);
    FakeOpener opener(status);
    DesktopFileManager desktop;
    QObject context;
    int nAnswers = 0;
    bool bShown = !shown;
    desktop.ShowItem(sPath, &context, [&nAnswers, &bShown](bool b) {
        ++nAnswers;
        bShown = b;
    });
    QTRY_COMPARE_WITH_TIMEOUT(nAnswers, 1, kOpenerTimeoutMs);
    QCOMPARE(bShown, shown);
    if (status >= 0)
        QCOMPARE(opener.Arguments(), QFileInfo(sPath).absolutePath() + "\n");
}

void LibraryTest::openFolderWhenTheOpenerFails()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/shown.tpr";
    WriteFile(sPath);
    FakeOpener opener(3);
    FileManager::SetCurrent(nullptr);
    auto pPage = NewPage();
    WaitForTiles(List(*pPage, ReportFileKind), 1);
    Click(*pPage, ReportFileKind, 0);
    pPage->slot_openFolder();
    // The notice is taken as it comes, once: reading it clears it.
    QString sNotice;
    QTRY_VERIFY_WITH_TIMEOUT(!(sNotice += NoticeText(*pPage)).isEmpty(), kOpenerTimeoutMs);
    QCOMPARE(sNotice, QString::fromUtf8("未找到文件管理器，无法打开文件夹"));
}
