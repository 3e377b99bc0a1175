// Quitting with a dialog open: SIGTERM, SIGINT or the window's close ends every nested loop, and the program's
// quit handler ends the process with 0, whatever dialog is open and however deep it sits. Each case runs in a
// process of its own that builds the program's window as main does, opens the dialog the way the user would, asks
// to quit once the dialog shows, and is ended by the quit handler alone.
#include "AppLog.h"
#include "AppSettings.h"
#include "AppWidget.h"
#include "CameraOwner.h"
#include "CameraUvcThread.h"
#include "CameraVX310MaxThread.h"
#include "FirmwareTestHost.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "QAppAboutDialog.h"
#include "QFirmwareUpdateDialog.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QOnlineAnalysisWidget.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFileType.h"
#include "QEditorTextItem.h"
#include "MaskLayerDialog.h"
#include "QSettingDialog.h"
#include "QTipMessageBoxByER.h"
#include "QVideoPlayer.h"
#include "QVideoViewWidget.h"
#include "QuitSignals.h"
#include "SimHardware.h"
#include "SingleApplication.h"
#include "ShownWindow.h"
#include "StartUp.h"
#include "TipMessageBox.h"
#include "UsbPkt.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Only catches a hang: a sanitizer build on a loaded machine takes many seconds to build the window alone.
constexpr int kHangDeadlineMs = 180000;
constexpr int kFunctionDeadlineMs = 1700000;
constexpr int kPollMs = 20;
// A quit "at once": its one deadline, and what a loaded machine takes to deliver the quit and end the process; far
// below any wait for a driver (CameraUvcThread::kCloseWaitMs).
constexpr int kQuitAtOnceMs = QOnlineAnalysisWidget::kQuitWaitMs + 3000;
static_assert(kQuitAtOnceMs < CameraUvcThread::kCloseWaitMs, "a quit that waited for a driver would pass");
// The child's line in the log just before it asks to quit.
const char* const kAskingLogLine = "the test asks to quit";
const char* const kChildArgument = "--child";
// The issue's settings file, which a start has to survive before it can show its notice.
const QByteArray kCraftedSettings = "[measure]\natmospherictemp=@Variant(\\0\\0\\0\\t87\\x41\\xc8\\0\\0)\n";
// A package large enough for its upload to last while the quit is asked.
constexpr int kImageBytes = 4 * 1024 * 1024;

QString ReadText(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ---- The child: the program's window with one dialog open ---------------------------------------------------

// Runs fnAct from the event loop, every kPollMs, until it returns true.
void Poll(QObject* pOwner, std::function<bool()> fnAct)
{
    auto* pTimer = new QTimer(pOwner);
    QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, fnAct] {
        if (fnAct()) {
            pTimer->stop();
            pTimer->deleteLater();
        }
    });
    pTimer->start(kPollMs);
}

// How a dialog is opened, and the widget that shows it is open (null until it does).
struct Opening {
    std::function<void(AppWidget&)> fnOpen;
    std::function<QWidget*()> fnOpened;
};

void Queued(QObject* pObject, const char* pszMethod)
{
    QMetaObject::invokeMethod(pObject, pszMethod, Qt::QueuedConnection);
}

QSettingDialog* SettingsMenu(AppWidget& window) { return window.findChild<QSettingDialog*>(); }

// The firmware wizard from its entry in the settings menu, led to the upload of the chosen package.
void OpenWizardAndUpload(AppWidget& window, const QString& sZip)
{
    Queued(SettingsMenu(window), "showFirmwareUpdateDialog");
    Poll(&window, [sZip] {
        auto* pWizard = Shown<QFirmwareUpdateDialog>();
        auto* pNext2 = pWizard ? pWizard->findChild<QPushButton*>("btnNextByFUStep2") : nullptr;
        if (!pNext2 || !pNext2->isEnabled())
            return false;
        pWizard->findChild<QPushButton*>("btnNextByFUStep1")->click();
        pNext2->click();
        Poll(pWizard, [sZip] {
            auto* pChooser = Shown<QFileDialog>();
            auto* pName = pChooser ? pChooser->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!pName)
                return false;
            // Typed into the file name field, as a user does, with the chooser active and the field in focus as the
            // window system leaves them some time after the chooser shows: selectFile would leave a field in focus
            // alone and the accept would do nothing.
            QApplication::setActiveWindow(pChooser);
            pName->setFocus();
            pName->setText(sZip);
            QMetaObject::invokeMethod(pChooser, "accept");
            return !pChooser->isVisible();
        });
        Queued(pWizard->findChild<QPushButton*>("btnNextByFUStep3"), "click");
        return true;
    });
}

// The 3D surface over a mask, as the offline page runs it, of a plane warmer towards one corner.
void Open3DSurface(AppWidget& window)
{
    QTimer::singleShot(0, &window, [&window] {
        static std::vector<float> plane(256 * 192);
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = 20.0f + static_cast<float>(i % 256) / 16.0f + static_cast<float>(i / 256) / 24.0f;
        QPointer<MaskLayerDialog> pMask(new MaskLayerDialog(&window));
        pMask->show();
        auto* pDialog = new Q3DAnalysisDialog(&window);
        pDialog->SetSurfaceData(PublicDefsData::IronRed, plane.data(), 0, 0);
        pDialog->exec();
        delete pDialog;
        delete pMask;
    });
}

// The settings menu as the main window opens it with a camera present, and its first row, the measurement
// parameters, pressed: the measurement menu is open beside it.
void OpenMeasurementMenu(AppWidget& window)
{
    QSettingDialog* pMenu = SettingsMenu(window);
    pMenu->initSettingMenu(0, 0, false, true);
    pMenu->show();
    QListWidget* pList = pMenu->findChild<QListWidget*>("listWidgetSettingMenu");
    const QPoint firstRow(60, QSettingDialog::kRowHeight / 2);
    QTest::mousePress(pList->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
    QTest::mouseRelease(pList->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
}

// A report changed and then closed: its save question is up.
void OpenReportSaveQuestion(AppWidget&)
{
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->setAttribute(Qt::WA_DeleteOnClose);
    pEditor->InitDocument(ReportFileKind, 1, QString(), "report", "report");
    pEditor->show();
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    Queued(pEditor->findChild<QPushButton*>("btnAppCloseByEditor"), "click");
}

// A report editor with changes, open beside the window; no question is up.
void OpenChangedReport(AppWidget&)
{
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->InitDocument(ReportFileKind, 1, QString(), "report", "report");
    pEditor->show();
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
}

QWidget* ShownChangedReport()
{
    auto* pEditor = Shown<QReportEditorDialog>();
    return pEditor && pEditor->HasChanges() ? pEditor : nullptr;
}

// A report of the most elements a report holds, each a text of the most characters the editor takes, opened as the
// report page opens it: shown, then read.
void OpenLargeReport(const QString& sPath)
{
    ReportFileCodec::DocumentRecord document;
    const QString sText = QString("Measured at the east wall. ").repeated(ReportFileCodec::kMaxTextLength / 27 + 1)
                              .left(ReportFileCodec::kMaxTextLength);
    int nIndex = 0;
    for (int nPage = 1; nPage <= ReportFileCodec::kMaxPages; ++nPage) {
        ReportFileCodec::PageRecord page;
        page.nNumber = nPage;
        for (int i = 0; i < ReportPageGeometry::kMaxPageControls; ++i) {
            ReportFileCodec::ControlRecord text;
            text.nIndex = ++nIndex;
            text.nType = BodyTextControl;
            text.pos = QPointF(46, 40);
            text.size = QSizeF(516, 35);
            text.bHasContent = true;
            text.text = {sText, 14, QString("MiSans"), int(Qt::AlignLeft)};
            page.controls.append(text);
        }
        document.pages.append(page);
    }
    QDir().mkpath(QFileInfo(sPath).path());
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(ReportFileCodec::Write(document, ReportFileKind)) <= 0)
        return;
    file.close();
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->show();
    pEditor->InitDocument(ReportFileKind, 1, sPath, "large", "large.tpr");
}

// The editor once it builds the pages of the file it reads, its progress under way.
QWidget* ShownReportBeingRead()
{
    auto* pEditor = Shown<QReportEditorDialog>();
    auto* pBar = pEditor ? pEditor->findChild<QProgressBar*>("progressBarReadingByReportEditor") : nullptr;
    return pBar && pEditor->IsReading() && pBar->isVisible() && pBar->value() > 0 ? pEditor : nullptr;
}

// The frames the camera plugged in beside the stalled one sends before its own read stalls: it takes the other's
// place only with its first picture, which comes after its first kFirstShownFrame frames.
constexpr long long kFramesBeforeStall = CameraVX310MaxThread::kFirstShownFrame + 20;

// The live page once the camera of class pszInUse is in use and every simulated camera is inside a read that
// stalls (the first before sending a frame, the next after kFramesBeforeStall); null until then.
QWidget* StalledCameras(const char* pszInUse)
{
    QOnlineAnalysisWidget* pPage = nullptr;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pWindow = qobject_cast<AppWidget*>(pWidget))
            pPage = pWindow->findChild<QOnlineAnalysisWidget*>();
    }
    const CameraOwner* pOwner = pPage ? pPage->findChild<CameraOwner*>() : nullptr;
    if (!pOwner || !pOwner->Camera() || pOwner->Camera()->metaObject()->className() != QByteArray(pszInUse))
        return nullptr;
    long long nFramesBeforeStall = 0;
    for (const auto& pCamera : sim::Hardware::Instance().Cameras()) {
        if (!pCamera->Streaming() || !pCamera->WaitingForClock() || pCamera->FramesProduced() != nFramesBeforeStall)
            return nullptr;
        nFramesBeforeStall = kFramesBeforeStall;
    }
    return pPage;
}

// Whether the recorder's thread of this process waits in a write to a pipe.
bool RecorderWaitsInItsWrite()
{
    QDirIterator tasks("/proc/self/task", QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        const QString sTask = tasks.next();
        if (ReadText(sTask + "/comm").trimmed() == "RecorderThread" && ReadText(sTask + "/wchan").contains("pipe_write"))
            return true;
    }
    return false;
}

// The live page once its VX310 in use stalls and a recording of its pane is held by its disk: a pipe that nobody
// reads stands for a disk that stopped answering, and once the pipe is full the recorder's thread waits in its
// write. Null until then; each call hands the recorder one more picture of noise, which encodes large.
QWidget* StalledCameraAndHeldRecording(const QString& sPipe)
{
    auto* pPage = static_cast<QOnlineAnalysisWidget*>(StalledCameras("QCameraVX310"));
    if (!pPage)
        return nullptr;
    static int s_nReader = -1;
    QVideoPlayer* pPlayer = pPage->GetVideoView()->GetVideoPlayer();
    if (s_nReader < 0) {
        const QByteArray path = QFile::encodeName(sPipe);
        ::unlink(path.constData());
        if (::mkfifo(path.constData(), 0600) != 0)
            return nullptr;
        s_nReader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        // A pipe of one page is full after a picture or two.
        ::fcntl(s_nReader, F_SETPIPE_SZ, 4096);
        // The recorder writes through the descriptor it is given, one that blocks once the pipe is full.
        const int nWriter = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        if (nWriter < 0 || !pPlayer->StartRecord(sPipe, nWriter))
            return nullptr;
    }
    if (RecorderWaitsInItsWrite())
        return pPage;
    QImage noise(QSize(288, 384), QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
    pPlayer->slot_encodeFrame(noise);
    return nullptr;
}

Opening OpeningOf(const QString& sDialog, const QString& sAppDir)
{
    // The cameras come by themselves, as the scenario plugs them in.
    if (sDialog == "stalled camera in use")
        return {[](AppWidget&) {}, [] { return StalledCameras("QCameraVX310"); }};
    if (sDialog == "stalled camera in use, recording held by its disk")
        return {[](AppWidget&) {}, [sAppDir] { return StalledCameraAndHeldRecording(sAppDir + "/held.mp4"); }};
    if (sDialog == "stalled camera in use, another closing")
        return {[](AppWidget&) {}, [] { return StalledCameras("QCameraVX310Max"); }};
    if (sDialog == "about box")
        return {[](AppWidget& w) { Queued(SettingsMenu(w), "showAboutDialog"); }, &Shown<QAppAboutDialog>};
    if (sDialog == "update message box")
        return {[](AppWidget& w) { Queued(SettingsMenu(w), "showSoftwareUpdateTip"); }, &Shown<TipMessageBox>};
    if (sDialog == "close question")
        return {[](AppWidget& w) { Queued(w.findChild<QPushButton*>("btnAppClose"), "click"); },
                &Shown<TipMessageBox>};
    if (sDialog == "settings notice")
        return {[](AppWidget&) {}, &Shown<TipMessageBox>}; // shown by the start-up itself
    if (sDialog == "measurement dialog")
        return {[](AppWidget& w) {
                    QMetaObject::invokeMethod(
                        w.findChild<QMeasureMenuDialog*>(), "slot_measureItemChanged", Qt::QueuedConnection,
                        Q_ARG(PublicDefsData::MeasureMenuItemType, PublicDefsData::MeasureDistance));
                },
                &Shown<QMeasureParamEditDialog>};
    if (sDialog == "measurement menu")
        return {&OpenMeasurementMenu, &Shown<QMeasureMenuDialog>};
    if (sDialog == "report save question")
        return {&OpenReportSaveQuestion, &Shown<QTipMessageBoxByER>};
    if (sDialog == "changed report")
        return {&OpenChangedReport, &ShownChangedReport};
    if (sDialog == "report being read")
        return {[sAppDir](AppWidget&) { OpenLargeReport(sAppDir + "/Export/Report/large.tpr"); }, &ShownReportBeingRead};
    if (sDialog == "3D surface")
        return {&Open3DSurface, &Shown<Q3DAnalysisDialog>};
    if (sDialog == "firmware wizard uploading")
        return {[sAppDir](AppWidget& w) { OpenWizardAndUpload(w, sAppDir + "/firmware.zip"); },
                []() -> QWidget* {
                    auto* pWizard = Shown<QFirmwareUpdateDialog>();
                    return pWizard && pWizard->CurrentState() == QFirmwareUpdateDialog::StateTransferring
                                   && pWizard->UpgradeProgress() > 0
                               ? pWizard
                               : nullptr;
                }};
    return {};
}

void AskToQuit(AppWidget& window, const QString& sRoute)
{
    if (sRoute == "SIGTERM")
        ::kill(::getpid(), SIGTERM);
    else if (sRoute == "SIGINT")
        ::kill(::getpid(), SIGINT);
    else
        window.close();
}

// The steps of main that matter here, then the dialog, then the quit. Returns only when the quit handler did not
// end the process.
int RunChild(int& argc, char** argv)
{
    const QString sAppDir = QString::fromLocal8Bit(argv[2]);
    const QString sDialog = QString::fromUtf8(argv[3]);
    const QString sRoute = QString::fromUtf8(argv[4]);
    // The instance of that application folder.
    AppSettings::SetApplicationDirectory(sAppDir);
    SingleApplication app(argc, argv);
    if (app.isRunning())
        return 3;
    QuitSignals quitSignals;
    StartUp::QuitOnSignals(quitSignals);
    AppLog::StartLog();
    const AppSettings::UnreadableFile unreadable = StartUp::PrepareSettingsFile();
    AppLog::ReadSdkLogSettings();
    qRegisterMetaType<PublicDefsData::MeasureMenuItemType>();

    const Opening opening = OpeningOf(sDialog, sAppDir);
    if (!opening.fnOpen)
        return 4;
    AppWidget window;
    app.setMainWidget(&window);
    window.show();
    StartUp::ShowSettingsNotice(&window, unreadable);
    quitSignals.Deliver();
    opening.fnOpen(window);
    Poll(&window, [&window, opening, sRoute] {
        QWidget* pOpen = opening.fnOpened();
        if (!pOpen)
            return false;
        std::fprintf(stderr, "open: %s\n", pOpen->metaObject()->className());
        std::fflush(stderr);
        LOG_INFO(QString(kAskingLogLine));
        AskToQuit(window, sRoute);
        return true;
    });
    return 100 + app.exec();
}

// ---- The parent: one child per case ----------------------------------------------------------------------------

// The time of a log line, from its leading "[yyyy-MM-dd hh:mm:ss.zzz]".
QDateTime LogLineTime(const QString& sLine)
{
    return QDateTime::fromString(sLine.mid(1, 23), "yyyy-MM-dd hh:mm:ss.zzz");
}


// The build's application directory without the program, its settings and its documents.
bool CopyAppDir(const QString& sTo)
{
    const QString sFrom = QStringLiteral(CORVALE_APP_DIR);
    QDirIterator it(sFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sPath = it.next();
        const QString sRelative = sPath.mid(sFrom.size());
        if (sRelative == "/Corvale" || sRelative.startsWith("/config/config.ini") || sRelative.startsWith("/logs/")
            || sRelative.startsWith("/Photo/"))
            continue;
        QDir().mkpath(QFileInfo(sTo + sRelative).path());
        if (!QFile::copy(sPath, sTo + sRelative))
            return false;
    }
    return true;
}

} // namespace

class TestQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quitWithDialogOpen_data();
    void quitWithDialogOpen();
    void firmwareLinkWaitsNoMoreOnceClosing();
    void quitWithStalledCameras_data();
    void quitWithStalledCameras();

private:
    QTemporaryDir m_appDir;
    QTemporaryDir m_work;
};

void TestQuit::initTestCase()
{
    QVERIFY(m_appDir.isValid() && m_work.isValid());
    QVERIFY(CopyAppDir(m_appDir.path()));
    QVERIFY(FirmwareTestHost::WriteZip(m_appDir.filePath("firmware.zip"),
                                       {{"ota", FirmwareTestHost::Image(kImageBytes, 5)}}));
    // The VX340SE in its firmware-update mode, for the wizard.
    QFile scenario(m_work.filePath("vx340se.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(QString(R"({"devices": [{"model": "VX340SE", "serial": {}, "firmware": {"start": true,
                               "received_dir": "%1"}}]})")
                       .arg(m_work.filePath("received"))
                       .toUtf8());
    // Cameras whose every read hangs inside the driver for ten minutes: a VX310 in use, and a VX310 whose close
    // waits for its read while the VX310Max plugged in beside it has taken its place.
    const auto writeScenario = [this](const char* pszName, const QByteArray& json) {
        QFile file(m_work.filePath(pszName));
        return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
    };
    const QByteArray stalled = R"("stall_after_frames": 0, "stall_ms": 600000)";
    QVERIFY(writeScenario("stalled.json", R"({"devices": [{"model": "VX310", )" + stalled + "}]}"));
    const QByteArray stalledLater = QByteArray(R"("stall_after_frames": )") + QByteArray::number(kFramesBeforeStall)
                                    + R"(, "stall_ms": 600000)";
    QVERIFY(writeScenario("stalled-two.json", R"({"devices": [{"model": "VX310", )" + stalled
                                                  + R"(}, {"model": "VX310Max", "plugged": false, )" + stalledLater
                                                  + R"(}], "events": [{"at_ms": 10000, "plug": 1}]})"));
}

void TestQuit::quitWithDialogOpen_data()
{
    QTest::addColumn<QString>("sDialog");
    QTest::addColumn<QString>("sRoute");
    QTest::addColumn<QString>("sOpenClass");
    const QList<QPair<QString, QString>> dialogs = {
        {"about box", "QAppAboutDialog"},
        {"firmware wizard uploading", "QFirmwareUpdateDialog"},
        {"measurement menu", "QMeasureMenuDialog"},
        {"measurement dialog", "QMeasureParamEditDialog"},
        {"report save question", "QTipMessageBoxByER"},
        {"3D surface", "Q3DAnalysisDialog"},
        {"update message box", "TipMessageBox"},
        {"close question", "TipMessageBox"},
        {"settings notice", "TipMessageBox"},
    };
    for (const auto& dialog : dialogs) {
        for (const char* pszRoute : {"SIGTERM", "SIGINT", "window close"})
            QTest::addRow("%s, %s", qPrintable(dialog.first), pszRoute) << dialog.first << pszRoute << dialog.second;
    }
    // A quit the system asks for ends at once, also with work not saved (the window's close asks about it).
    for (const char* pszRoute : {"SIGTERM", "SIGINT"})
        QTest::addRow("changed report, %s", pszRoute) << "changed report" << pszRoute << "QReportEditorDialog";
    // A report being read holds the window's thread a few elements at a time: the quit comes between two of them.
    for (const char* pszRoute : {"SIGTERM", "window close"})
        QTest::addRow("report being read, %s", pszRoute) << "report being read" << pszRoute << "QReportEditorDialog";
}

void TestQuit::quitWithDialogOpen()
{
    QFETCH(QString, sDialog);
    QFETCH(QString, sRoute);
    QFETCH(QString, sOpenClass);
    QDir(m_appDir.filePath("config")).removeRecursively();
    QDir(m_appDir.filePath("logs")).removeRecursively();
    if (sDialog == "settings notice") {
        QVERIFY(QDir().mkpath(m_appDir.filePath("config")));
        QFile settings(m_appDir.filePath("config/config.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(kCraftedSettings);
    }
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVALE_SIM", sDialog.startsWith("firmware") ? m_work.filePath("vx340se.json") : QString());

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {kChildArgument, m_appDir.path(), sDialog, sRoute == "window close" ? "close" : sRoute});
    QVERIFY(child.waitForStarted());
    const bool bEnded = child.waitForFinished(kHangDeadlineMs);
    const QString sErrors = QString::fromLocal8Bit(child.readAllStandardError());
    if (!bEnded) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(bEnded, qPrintable(sErrors.right(4000)));
    QVERIFY2(sErrors.contains("open: " + sOpenClass + "\n"), qPrintable(sErrors.right(4000)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The quit handler ended it, after every loop had returned to the main one.
    const QString sLog = ReadText(AppLog::LogFilePath(m_appDir.filePath("logs"), QDate::currentDate()));
    const QStringList lines = sLog.split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().endsWith("AppWidget::slot_quitApp] Application finished"), qPrintable(lines.last()));
}

void TestQuit::quitWithStalledCameras_data()
{
    QTest::addColumn<QString>("sCameras");
    QTest::addColumn<QString>("sScenario");
    QTest::addColumn<QString>("sRoute");
    for (const char* pszRoute : {"SIGTERM", "window close"}) {
        QTest::addRow("stalled camera in use, %s", pszRoute) << "stalled camera in use" << "stalled.json" << pszRoute;
        QTest::addRow("stalled camera in use, another closing, %s", pszRoute)
            << "stalled camera in use, another closing" << "stalled-two.json" << pszRoute;
        QTest::addRow("stalled camera in use, recording held by its disk, %s", pszRoute)
            << "stalled camera in use, recording held by its disk" << "stalled.json" << pszRoute;
    }
}

void TestQuit::quitWithStalledCameras()
{
    QFETCH(QString, sCameras);
    QFETCH(QString, sScenario);
    QFETCH(QString, sRoute);
    QDir(m_appDir.filePath("config")).removeRecursively();
    QDir(m_appDir.filePath("logs")).removeRecursively();
    QTemporaryDir tmp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    env.insert("XDG_RUNTIME_DIR", tmp.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVALE_SIM", m_work.filePath(sScenario));

    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {kChildArgument, m_appDir.path(), sCameras, sRoute == "window close" ? "close" : sRoute});
    QVERIFY(child.waitForStarted());
    // From the moment the child asks to quit, with its cameras hanging inside their drivers.
    QByteArray errors;
    QDeadlineTimer stalled(kHangDeadlineMs);
    while (!errors.contains("open: ") && child.state() != QProcess::NotRunning && !stalled.hasExpired()) {
        child.waitForReadyRead(kPollMs);
        errors += child.readAllStandardError();
    }
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    const bool bEnded = child.waitForFinished(kHangDeadlineMs);
    const qint64 nQuitMs = sinceQuit.elapsed();
    errors += child.readAllStandardError();
    if (!bEnded) {
        child.kill();
        child.waitForFinished();
    }
    const QString sErrors = QString::fromLocal8Bit(errors);
    QVERIFY2(bEnded, qPrintable(sErrors.right(4000)));
    QVERIFY2(sErrors.contains("open: QOnlineAnalysisWidget\n"), qPrintable(sErrors.right(4000)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // At once, whatever holds the drivers and the disk.
    QVERIFY2(nQuitMs < kQuitAtOnceMs, qPrintable(QString("%1 ms").arg(nQuitMs)));
    const QString sLog = ReadText(AppLog::LogFilePath(m_appDir.filePath("logs"), QDate::currentDate()));
    const QStringList lines = sLog.split("\r\n", Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().endsWith("AppWidget::slot_quitApp] Application finished"), qPrintable(lines.last()));
    // One deadline for all it waited for, recordings and cameras: from the ask to the end, the waits end together,
    // well before a second deadline after the first could.
    const QStringList askLines = lines.filter(kAskingLogLine);
    QCOMPARE(askLines.size(), 1);
    const qint64 nWaitedMs = LogLineTime(askLines.first()).msecsTo(LogLineTime(lines.last()));
    QVERIFY2(nWaitedMs >= 0 && nWaitedMs < QOnlineAnalysisWidget::kQuitWaitMs * 3 / 2,
             qPrintable(QString("%1 ms: %2").arg(nWaitedMs).arg(sLog.right(2000))));
    // The instance is gone with the process: the next start is the running one.
    QProcess next;
    next.setProcessEnvironment(env);
    next.start(QCoreApplication::applicationFilePath(), {kChildArgument, m_appDir.path(), "no such dialog", "SIGTERM"});
    QVERIFY(next.waitForFinished(kHangDeadlineMs));
    QCOMPARE(next.exitCode(), 4);
}

void TestQuit::firmwareLinkWaitsNoMoreOnceClosing()
{
    // A link to no device: an exchange would wait in the event loop for its acknowledgement until its time-out.
    UsbPkt link;
    bool bLoopRan = false;
    QTimer::singleShot(0, this, [&bLoopRan] { bLoopRan = true; });
    g_bAppClosing = true;
    const int nResult = link.send_reset();
    g_bAppClosing = false;
    QCOMPARE(nResult, UsbPkt::kNoData);
    // The program closing, it entered no loop, where the queued call would have run.
    QVERIFY(!bLoopRan);
    QTRY_VERIFY(bLoopRan);
}

int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], kChildArgument) == 0)
        return RunChild(argc, argv);
    // Each case starts the whole program: on a loaded machine the cases of one function may together take longer
    // than QtTest's default for a function. Each case has its own deadline for a hang.
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(kFunctionDeadlineMs));
    QApplication app(argc, argv);
    TestQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quit.moc"
