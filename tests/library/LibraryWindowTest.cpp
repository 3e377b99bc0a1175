#include "LibraryWindowTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <SimHardware.h>

#include <memory>

#include "AppSettings.h"
#include "AppWidget.h"
#include "LibraryFiles.h"
#include "LibraryTestSupport.h"
#include "MainWindow.h"
#include "PublicDefsData.h"
#include "QDocumentItemWidget.h"
#include "QDocumentWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "SimTestHost.h"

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
// the toolbar's buttons, and comes back: each file the live page wrote is listed once, with its cell.
void LibraryWindowTest::livePhotoAndRecordingListed()
{
    ProgramWindow program(R"({"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25})");
    QVERIFY(program.IsValid());
    QVERIFY(WritePhotos(QDir(program.PhotoFolder()), 3));
    program.Show();
    QVERIFY(program.OpenPhotoFolder(3));

    program.Button("btnOnlineAnalysis")->click();
    QOnlineAnalysisWidget* pLive = program.Main().GetOnlineAnalysisWidget();
    QSignalSpy spyValues(pLive->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler);
    pLive->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), PublicDefsData::VX310);
    QVERIFY(spyValues.wait(kWaitMs));

    const QStringList before = FilesIn(program.PhotoFolder());
    program.LiveToolbarButton("btnTakePhoto")->click();
    QStringList added = FilesIn(program.PhotoFolder());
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
    pLive->slot_setCameraStatus(false, QString(), PublicDefsData::VX310);
}

// The folder sorted by time, oldest first: a photo opened offline from its cell, turned and saved with the title
// bar's Save, keeps its one cell, which shows the turned picture; the count stays.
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
