#include "LibraryWindowTest.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <SimHardware.h>

#include <memory>
#include <unistd.h>

#include "AppSettings.h"
#include "AppWidget.h"
#include "LibraryFiles.h"
#include "LibraryGrid.h"
#include "LibraryTestSupport.h"
#include "PhotoFixtures.h"
#include "MainWindow.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "SimTestHost.h"
#include "TipMessageBox.h"

using namespace LibraryTest;

namespace {

// How long a step may take before the test counts it as hung (a loaded machine may be slow).
constexpr int kWaitMs = 60000;
constexpr int kRecordFrameRate = 25;

// The program's window in an application directory of its own, which reaches the build's driver stand-ins,
// stream configuration and correction tables through links; its photo folder holds what the test writes.
class ProgramWindow {
public:
    explicit ProgramWindow(const QString& sDevicesJson = QString())
    {
        const QDir build(QStringLiteral(CORVALE_APP_DIR));
        m_bValid = m_appDir.isValid() && QDir().mkpath(m_appDir.filePath("config")) &&
                   QFile::link(build.filePath("dll"), m_appDir.filePath("dll")) &&
                   QFile::link(build.filePath("cfg"), m_appDir.filePath("cfg")) &&
                   QFile::link(build.filePath("config/tpform"), m_appDir.filePath("config/tpform"));
        AppSettings::SetApplicationDirectory(m_appDir.path());
        AppSettings::WriteAllDefaults();
        if (!sDevicesJson.isEmpty())
            SimTestHost::UseScenario(m_scenarioDir, SimTestHost::DevicesScenario(sDevicesJson));
        m_bValid = m_bValid && QDir().mkpath(PhotoFolder());
    }
    ~ProgramWindow()
    {
        m_pWindow.reset();
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
        AppSettings::SetApplicationDirectory(QStringLiteral(CORVALE_APP_DIR));
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    [[nodiscard]] bool IsValid() const { return m_bValid; }
    [[nodiscard]] QString PhotoFolder() const { return m_appDir.filePath("Photo"); }

    // Builds and shows the window (the library reads its sort settings as it is made).
    void Show()
    {
        m_pWindow = std::make_unique<AppWidget>();
        m_pWindow->show();
    }
    MainWindow& Main() { return *m_pWindow->findChild<MainWindow*>(); }
    QDocumentWidget& Library() { return *Main().GetDocumentWidget(); }
    QPushButton* Button(const char* pszName) { return m_pWindow->findChild<QPushButton*>(QLatin1String(pszName)); }
    QPushButton* LiveToolbarButton(const char* pszName)
    {
        return Main().GetOnlineAnalysisWidget()->GetVideoView()->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>(
            QLatin1String(pszName));
    }
    QListWidget* Grid() { return Library().findChild<QListWidget*>("listWidgetDocument"); }
    QString CountText() { return Library().findChild<QLabel*>("labelDocumentCount")->text(); }

    // The library's photo folder opened by a click on its row, and listed.
    bool OpenPhotoFolder(int nCount)
    {
        auto* pFolders = Library().findChild<QListWidget*>("listWidgetDirectory");
        emit pFolders->itemClicked(pFolders->item(0));
        return WaitForCount(nCount);
    }
    // The count line says nCount entries (and how many are selected, if any).
    bool WaitForCount(int nCount)
    {
        const QString sExpected = QStringLiteral("%1个项目").arg(nCount);
        return QTest::qWaitFor([&] {
            const QString sText = CountText();
            return sText == sExpected || sText.startsWith(sExpected + QLatin1Char(' '));
        }, kWaitMs);
    }
    bool ScrollUntilRows(int nRows) { return ScrollAsTheUserUntilRows(Grid(), nRows); }
    QString NameAtRow(int nRow) { return LibraryTest::NameAtRow(Grid(), nRow); }
    // Answers the delete question when it opens, confirming it; its title goes to *psTitle.
    void ConfirmNextDelete(QString* psTitle)
    {
        QTimer::singleShot(0, [psTitle] {
            TipMessageBox* pBox = nullptr;
            if (!QTest::qWaitFor([&pBox] {
                    return (pBox = qobject_cast<TipMessageBox*>(QApplication::activeModalWidget())) != nullptr;
                }, kWaitMs))
                return;
            *psTitle = pBox->findChild<QLabel*>("labelMessageDeleteTitle")->text();
            pBox->findChild<QPushButton*>("btnYesDeleteFile")->click();
        });
    }
    // The cell of the library that shows the file; null when none does.
    QDocumentItemWidget* CellOf(const QString& sFileName)
    {
        for (auto* pCell : Grid()->viewport()->findChildren<QDocumentItemWidget*>()) {
            if (!pCell->isHidden() && pCell->findChild<QLabel*>("labelDocumentName1Part")->toolTip() == sFileName)
                return pCell;
        }
        return nullptr;
    }
private:
    QTemporaryDir m_appDir;
    QTemporaryDir m_scenarioDir;
    std::unique_ptr<AppWidget> m_pWindow;
    bool m_bValid = false;
};

QImage Thumbnail(QDocumentItemWidget* pCell)
{
    return pCell->findChild<QLabel*>("labelDocumentImage")->pixmap(Qt::ReturnByValue).toImage();
}

QStringList FilesIn(const QString& sFolder) { return QDir(sFolder).entryList(QDir::Files, QDir::Name); }

// A folder laid out by runs, in name order: "g50 b70 g30" is 50 thermal photos, then 70 pictures without thermal
// data (screenshots, say), then 30 photos, named "q000.png" on. Every file of a kind is a hard link to one file, so
// that a folder of hundreds costs little on disk. The names of the photos in order, or none when a file could not
// be made.
QStringList WriteLayout(const QDir& folder, const QString& sLayout)
{
    const QString sPhoto = folder.filePath(".photo"), sPicture = folder.filePath(".picture");
    if (!WriteFile(sPhoto, ThermalPhoto()) || !WriteFile(sPicture, PhotoFixtures::Png()))
        return {};
    QStringList listPhotos;
    int nFile = 0;
    for (const QString& sRun : sLayout.split(' ')) {
        const bool bPhoto = sRun.startsWith('g');
        for (int i = 0; i < sRun.midRef(1).toInt(); ++i, ++nFile) {
            const QString sName = QStringLiteral("q%1.png").arg(nFile, 3, 10, QLatin1Char('0'));
            if (::link(QFile::encodeName(bPhoto ? sPhoto : sPicture).constData(),
                       QFile::encodeName(folder.filePath(sName)).constData()) != 0)
                return {};
            if (bPhoto)
                listPhotos << sName;
        }
    }
    return QFile::remove(sPhoto) && QFile::remove(sPicture) ? listPhotos : QStringList();
}

} // namespace

void LibraryWindowTest::initTestCase()
{
    qRegisterMetaType<PublicDefsData::DeviceType>();
    qRegisterMetaType<PublicDefsData::WKItemShapeType>("PublicDefsData::WKItemShapeType");
    qRegisterMetaType<QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>>>(
        "QMap<QString,QMap<int,PublicDefsData::WKItemShapeType> >");
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

void LibraryWindowTest::init()
{
    g_bIsRecording = 0;
    g_nFileSortType = PublicDefsData::SortByName;
    g_nFileSortOrder = PublicDefsData::SortAscending;
}

// The library shows its photo folder; the user goes to the live page, takes a photo and records a few seconds with
// the toolbar's buttons, and comes back: each file the live page wrote is listed once, with its cell, where a
// listing puts it (before the photos there: their names sort after the time stamps), and the hidden library never
// listed the folder again for them.
void LibraryWindowTest::livePhotoAndRecordingListed()
{
    ProgramWindow program(R"({"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25})");
    QVERIFY(program.IsValid());
    QVERIFY(WritePhotos(QDir(program.PhotoFolder()), 3));
    program.Show();
    QVERIFY(program.OpenPhotoFolder(3));
    QSignalSpy spyScans(ScanWatcher(program.Library()), &QFutureWatcherBase::started);

    program.Button("btnOnlineAnalysis")->click();
    QOnlineAnalysisWidget* pLive = program.Main().GetOnlineAnalysisWidget();
    QSignalSpy spyValues(pLive->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler);
    pLive->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), PublicDefsData::VX310);
    QVERIFY(spyValues.wait(kWaitMs));

    const QStringList before = FilesIn(program.PhotoFolder());
    program.LiveToolbarButton("btnTakePhoto")->click();
    // The photo is written off the window's thread: it is there once its file has been put in place.
    QStringList added;
    QTRY_VERIFY_WITH_TIMEOUT((added = FilesIn(program.PhotoFolder()), added.size() > before.size()), kWaitMs);
    for (const QString& sName : before)
        added.removeOne(sName);
    QCOMPARE(added.size(), 1);
    const QString sPhoto = added.first();

    QSignalSpy spyEncode(pLive->GetVideoView(), &QVideoViewWidget::signal_encodeFrame);
    QSignalSpy spyFinished(pLive->GetVideoView(), &QVideoViewWidget::signal_recordFinish);
    QPushButton* pRecord = program.LiveToolbarButton("btnRecord");
    pRecord->click();
    QVERIFY(g_bIsRecording);
    const QString sRecording = QFileInfo(g_sRecordFilePath).fileName();
    QTRY_VERIFY_WITH_TIMEOUT(spyEncode.count() >= 2 * kRecordFrameRate && pRecord->isEnabled(), kWaitMs);
    pRecord->click();
    QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 1, kWaitMs);
    QVERIFY(spyFinished.first().first().toBool());

    program.Button("btnDocument")->click();
    QVERIFY(program.WaitForCount(5));
    QCOMPARE(program.Grid()->count(), 5);
    for (const QString& sName : {sPhoto, sRecording})
        QTRY_VERIFY2_WITH_TIMEOUT(program.CellOf(sName), qPrintable(sName), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Thumbnail(program.CellOf(sPhoto)).isNull(), kWaitMs);
    QStringList firstRows{program.NameAtRow(0), program.NameAtRow(1)}, written{sPhoto, sRecording};
    firstRows.sort();
    written.sort();
    QCOMPARE(firstRows, written);
    QCOMPARE(spyScans.count(), 0);
    pLive->slot_setCameraStatus(false, QString(), PublicDefsData::VX310);
}

// The folder sorted by time, oldest first: a photo opened offline from its cell, turned and saved with the title
// bar's Save, keeps its one record, which takes its place as the newest, last; its cell shows the turned picture;
// the count stays.
void LibraryWindowTest::photoSavedAgainShownInItsCell()
{
    constexpr int kPhotos = 30;
    ProgramWindow program;
    QVERIFY(program.IsValid());
    const QDir folder(program.PhotoFolder());
    QVERIFY(WritePhotos(folder, kPhotos));
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < kPhotos; ++i) {
        QFile file(folder.filePath(QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(oldest.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    g_nFileSortType = PublicDefsData::SortByTime;
    g_nFileSortOrder = PublicDefsData::SortAscending;
    program.Show();
    QVERIFY(program.OpenPhotoFolder(kPhotos));

    const QString sName = QStringLiteral("photo05.png");
    QTRY_VERIFY_WITH_TIMEOUT(program.CellOf(sName) && !Thumbnail(program.CellOf(sName)).isNull(), kWaitMs);
    const QImage before = Thumbnail(program.CellOf(sName));
    QTest::mouseDClick(program.CellOf(sName), Qt::LeftButton, {}, QPoint(80, 100));
    QOfflineAnalysisWidget* pOffline = program.Main().GetOfflineAnalysisWidget();
    QTRY_COMPARE_WITH_TIMEOUT(pOffline->CurrentPhotoFile().name, sName, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(program.Button("btnOfflineSave")->isEnabled(), kWaitMs);
    program.Button("btnOfflineTurn")->click();
    program.Button("btnOfflineSave")->click();
    QCOMPARE(FilesIn(folder.path()).size(), kPhotos);

    program.Button("btnDocument")->click();
    QTRY_COMPARE_WITH_TIMEOUT(program.NameAtRow(kPhotos - 1), sName, kWaitMs);
    const auto shownAnew = [&] {
        QDocumentItemWidget* pCell = program.CellOf(sName);
        return pCell && !Thumbnail(pCell).isNull() && Thumbnail(pCell) != before;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownAnew(), kWaitMs);
    const QImage after = Thumbnail(program.CellOf(sName));
    // The picture turned a quarter: its thumbnail is as wide as the first one was high.
    QVERIFY2(before.width() < before.height() && after.width() > after.height(),
             qPrintable(QStringLiteral("%1x%2 then %3x%4").arg(before.width()).arg(before.height())
                            .arg(after.width()).arg(after.height())));
    // Listed once: no second row for it.
    QVERIFY(program.WaitForCount(kPhotos));
    QCOMPARE(program.Grid()->count(), kPhotos);
}

void LibraryWindowTest::onlyShownPhotosCountedAndDeleted_data()
{
    QTest::addColumn<QString>("sLayout");
    // Photos moved away from outside once the folder is shown: their places among the photos, "first-last".
    QTest::addColumn<QString>("sMoved");
    QTest::newRow("10 photos") << "g10" << "";
    QTest::newRow("one picture first") << "b1 g9" << "";
    QTest::newRow("one picture last") << "g9 b1" << "";
    QTest::newRow("one picture in the middle") << "g5 b1 g4" << "";
    QTest::newRow("a step of pictures first") << "b21 g40" << "";
    QTest::newRow("more pictures than the first cells, first") << "b43 g20" << "";
    QTest::newRow("the first cells' worth of pictures in the middle") << "g42 b42 g30" << "";
    QTest::newRow("50 photos, 20 screenshots after them") << "g50 b20" << "";
    QTest::newRow("50 photos, 70 pictures, 30 photos") << "g50 b70 g30" << "";
    QTest::newRow("200 pictures first") << "b200 g100" << "";
    QTest::newRow("200 pictures last") << "g100 b200" << "";
    QTest::newRow("runs of every kind") << "b1 g30 b21 g1 b43 g60 b2" << "";
    QTest::newRow("150 photos, a few moved away") << "g150 b30" << "40-44";
    QTest::newRow("150 photos, 40 beyond the first cells moved away") << "g150" << "100-139";
    QTest::newRow("150 photos, most moved away") << "g150" << "2-141";
    QTest::newRow("most moved away among pictures") << "g60 b70 g30 b20" << "5-84";
}

// The library of the program's window lists a folder of photos and pictures without thermal data, some photos
// maybe moved away from outside while it is shown: the count is the photos there, every one is reached by
// scrolling as the user does, Select all takes them all and Delete removes them and nothing else.
void LibraryWindowTest::onlyShownPhotosCountedAndDeleted()
{
    QFETCH(QString, sLayout);
    QFETCH(QString, sMoved);
    ProgramWindow program;
    QVERIFY(program.IsValid());
    const QDir folder(program.PhotoFolder());
    QStringList listPhotos = WriteLayout(folder, sLayout);
    QVERIFY(!listPhotos.isEmpty());
    const QStringList listPictures = [&] {
        QStringList list = FilesIn(folder.path());
        for (const QString& sPhoto : qAsConst(listPhotos))
            list.removeOne(sPhoto);
        return list;
    }();
    program.Show();
    QVERIFY(program.OpenPhotoFolder(listPhotos.size()));
    QTemporaryDir elsewhere;
    if (!sMoved.isEmpty()) {
        const int nFirst = sMoved.section('-', 0, 0).toInt(), nLast = sMoved.section('-', 1, 1).toInt();
        for (int i = nFirst; i <= nLast; ++i)
            QVERIFY(QFile::rename(folder.filePath(listPhotos.at(i)), QDir(elsewhere.path()).filePath(listPhotos.at(i))));
        listPhotos.erase(listPhotos.begin() + nFirst, listPhotos.begin() + nLast + 1);
        QVERIFY(program.WaitForCount(listPhotos.size()));
    }

    QVERIFY2(program.ScrollUntilRows(listPhotos.size()), qPrintable(QString::number(program.Grid()->count())));
    QCOMPARE(program.CountText(), QStringLiteral("%1个项目").arg(listPhotos.size()));
    QCOMPARE(program.NameAtRow(listPhotos.size() - 1), listPhotos.last());
    program.Button("btnSeleteAll")->click();
    QCOMPARE(program.CountText(), QStringLiteral("%1个项目 选中%1个项目").arg(listPhotos.size()));
    QString sQuestion;
    program.ConfirmNextDelete(&sQuestion);
    program.Button("btnDeleteFile")->click();
    QCOMPARE(sQuestion, listPhotos.size() < 2 ? QStringLiteral("确定删除该文件？")
                                              : QStringLiteral("确定删除%1文件？").arg(listPhotos.size()));
    QTRY_COMPARE_WITH_TIMEOUT(program.CountText(), QString("0个项目"), 60000);
    QCOMPARE(FilesIn(folder.path()), listPictures);
    QCOMPARE(program.Grid()->count(), 0);
}

// Photos renamed, moved in and moved out by a file manager while the library shows their folder: each stays
// listed under its new name where a listing puts it, without Refresh and without the folder listed again.
void LibraryWindowTest::filesChangedOutsideFollowed()
{
    ProgramWindow program;
    QVERIFY(program.IsValid());
    const QDir folder(program.PhotoFolder());
    QVERIFY(WritePhotos(folder, 60));
    program.Show();
    QVERIFY(program.OpenPhotoFolder(60));
    QSignalSpy spyScans(ScanWatcher(program.Library()), &QFutureWatcherBase::started);
    QTemporaryDir elsewhere;
    QVERIFY(WritePhotos(QDir(elsewhere.path()), 1, 90));
    QVERIFY(QFile::rename(folder.filePath("photo30.png"), folder.filePath("a renamed photo.png")));
    QVERIFY(QFile::rename(folder.filePath("photo55.png"), folder.filePath("zz.png")));
    QVERIFY(QFile::rename(folder.filePath("photo10.png"), QDir(elsewhere.path()).filePath("photo10.png")));
    QVERIFY(QFile::rename(QDir(elsewhere.path()).filePath("photo90.png"), folder.filePath("photo90.png")));
    QTRY_VERIFY_WITH_TIMEOUT(program.CellOf("a renamed photo.png"), kWaitMs);
    QVERIFY(program.WaitForCount(60));
    QCOMPARE(program.NameAtRow(0), QString("a renamed photo.png"));
    QVERIFY(!program.CellOf("photo30.png") && !program.CellOf("photo10.png"));
    QVERIFY(program.ScrollUntilRows(60));
    QCOMPARE(program.NameAtRow(58), QString("photo90.png"));
    QCOMPARE(program.NameAtRow(59), QString("zz.png"));
    QCOMPARE(spyScans.count(), 0);
}
