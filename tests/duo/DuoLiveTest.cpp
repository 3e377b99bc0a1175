#include "DuoLiveTest.h"

#include "AppSettings.h"
#include "CameraDetection.h"
#include "DuoSdk.h"
#include "DuoTestHost.h"
#include "PublicDefsData.h"
#include "QCameraVX320CDuo.h"
#include "QColorizeDialog.h"
#include "QFullScreenShow.h"
#include "QOnlineAnalysisWidget.h"
#include "QPhotoModeDialog.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "SimDeviceProvider.h"
#include "SteppedClock.h"
#include "ToastTip.h"

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace DuoTestHost;
using PublicDefsData::DeviceType;

namespace {

constexpr int kWaitMs = 15000;
constexpr int kVideoShown = 1;
const QString kCameraName = QStringLiteral("video=VX320CDuo Thermal Camera");

QString Status(const QList<QVariant>& args)
{
    return QString("%1 %2 %3").arg(args.at(0).toBool()).arg(args.at(1).toString()).arg(args.at(2).toInt());
}

int IndexOf(const QStringList& lines, const QString& sLine, int nFrom = 0) { return lines.indexOf(sLine, nFrom); }

// The user opens a modal window (as the full-screen view is) while the camera waits, and the camera is pulled out
// meanwhile. A wait off the window's thread holds until the removal has been asked for; one on the window's thread
// has the window opened from inside it. fnStart starts what waits, and has the window opened from the event loop
// by fnOpenWindow; fnTold says whether the page has been told of the removal.
struct RemovalInAWindow {
    bool bRemoved = false;
    bool bToldInWindow = false;
    size_t nPollsAtRemoval = 0;
};

RemovalInAWindow PullOutWhileAWindowIsOpen(QOnlineAnalysisWidget& page, SteppedClock& clock,
                                           const std::function<bool()>& fnTold,
                                           const std::function<void(const std::function<void()>&)>& fnStart)
{
    RemovalInAWindow result;
    clock.HoldNextWaitOffGui();
    QDialog window(&page);
    bool bInWindow = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        if (!result.bRemoved) {
            if (!clock.IsHolding() && !clock.IsWaitingOnGui())
                return;
            result.nPollsAtRemoval = Calls("USB_GetCommandState").size();
            page.slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
            result.bRemoved = true;
            clock.Release();
            return;
        }
        if (fnTold()) {
            result.bToldInWindow = bInWindow;
            window.reject();
        }
    });
    // Only catches a hang.
    QTimer::singleShot(kWaitMs, &window, &QDialog::reject);
    bool bWindowClosed = false;
    fnStart([&] {
        watch.start();
        bInWindow = true;
        window.exec();
        bInWindow = false;
        watch.stop();
        bWindowClosed = true;
    });
    const bool bClosed = QTest::qWaitFor([&] { return bWindowClosed; }, 2 * kWaitMs);
    clock.Release();
    if (!bClosed)
        result.bToldInWindow = false;
    return result;
}

} // namespace

void DuoLiveTest::initTestCase()
{
    InstallCapture();
    qRegisterMetaType<DeviceType>("PublicDefsData::DeviceType");
}

void DuoLiveTest::init()
{
    // Every page shuts the process log down as it goes.
    InstallCapture();
    ClearCapture();
    g_eColorizeType = PublicDefsData::WhiteHot;
}

void DuoLiveTest::detectionFindsItFromAScenario()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir);
    CameraDetection detection(std::make_unique<SimDeviceProvider>());
    QSignalSpy announced(&detection, &CameraDetection::signal_setCameraStatus);
    detection.RegisterDeviceNotify();
    QCOMPARE(announced.count(), 1);
    QCOMPARE(Status(announced.at(0)), QString("1 %1 7").arg(kCameraName));
    QVERIFY(SimTestHost::HasLogText("VX320CDUO 插入"));
}

void DuoLiveTest::detectionFollowsPlugEvents()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1], "events": [{"at_ms": 20, "plug": 0},
                                                                          {"at_ms": 3000, "unplug": 0}]})")
                                      .arg(DuoDevice(R"("plugged": false)")));
    CameraDetection detection(std::make_unique<SimDeviceProvider>());
    QSignalSpy announced(&detection, &CameraDetection::signal_setCameraStatus);
    detection.RegisterDeviceNotify();
    QCOMPARE(announced.count(), 0);
    // The arrival is announced after the capture interface has settled.
    QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(announced.count(), 2, kWaitMs);
    QCOMPARE(Status(announced.at(1)), QString("0 %1 7").arg(kCameraName));
}

void DuoLiveTest::liveViewShowsItsFrames()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir);
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    QVERIFY(pPage->IsCameraInsert());
    QVERIFY(qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera()));
    auto* pVideo = pPage->findChild<QStackedWidget*>("stackedWidgetVideo");
    QTRY_COMPARE_WITH_TIMEOUT(pVideo->currentIndex(), kVideoShown, kWaitMs);
    // The open sent the palette, the range and the measurement parameters.
    QCOMPARE(Calls("USB_SetDeviceConfig").back().args[1], 2031LL);
    QVERIFY(Calls("USB_GetDeviceConfig").size() >= 5);

    pPage->slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
    QVERIFY(!pPage->GetCamera());
    QVERIFY(!Camera()->Streaming());
    QCOMPARE(CallNames().mid(CallNames().size() - 3),
             (QStringList{"USB_StopChannel", "USB_Logout", "USB_Cleanup"}));
}

void DuoLiveTest::stalledStreamIsResetByThePage()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, R"("stall_after_frames": 8, "stall_ms": 50)");
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    QVERIFY(pFirst);
    auto* pVideo = pPage->findChild<QStackedWidget*>("stackedWidgetVideo");
    QTRY_COMPARE_WITH_TIMEOUT(pVideo->currentIndex(), kVideoShown, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Camera()->FramesProduced(), 8LL, kWaitMs);
    QTest::qWait(50); // the last frames reach the page

    // Progress, two stalled ticks, and the third stalled tick asks for one reset.
    for (int nTick = 0; nTick < 3; ++nTick)
        clock.Step(QCameraVX320CDuo::kHeartbeatMs);
    QCoreApplication::processEvents();
    QCOMPARE(pPage->GetCamera(), pFirst.data());
    QVERIFY(!LogTexts().contains("reset camera in"));
    clock.Step(QCameraVX320CDuo::kHeartbeatMs);
    QTRY_VERIFY_WITH_TIMEOUT(!pFirst, kWaitMs);

    auto* pSecond = qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera());
    QVERIFY(pSecond);
    // Opened on the owner's command thread: its heartbeat starts once the open has returned.
    QTRY_VERIFY_WITH_TIMEOUT(pSecond->IsHeartbeatActive(), kWaitMs);
    QVERIFY(pPage->IsCameraInsert());
    // The reset ends on the window's thread once the open has returned there.
    QTRY_VERIFY_WITH_TIMEOUT(LogTexts().filter("reset camera").size() == 2, kWaitMs);
    const QStringList log = LogTexts();
    const int nIn = IndexOf(log, "reset camera in");
    QVERIFY(nIn >= 0 && IndexOf(log, "VX320CDuo CloseCamera out", nIn) > nIn
            && IndexOf(log, "reset camera out", nIn) > IndexOf(log, "VX320CDuo CloseCamera out", nIn));
    QCOMPARE(Calls("USB_Login").size(), size_t(2));
    QCOMPARE(Calls("USB_Cleanup").size(), size_t(1));
    QVERIFY(Camera()->Streaming());
}

void DuoLiveTest::resetKeepsWhatTheUserDoes()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, R"("stall_after_frames": 8, "stall_ms": 50)");
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    auto* pVideo = pPage->findChild<QStackedWidget*>("stackedWidgetVideo");
    QTRY_COMPARE_WITH_TIMEOUT(pVideo->currentIndex(), kVideoShown, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Camera()->FramesProduced(), 8LL, kWaitMs);

    // Recording, the dual-light popup and the palette picker open, the live view full screen: then the stream
    // stalls and the heartbeat asks for the reset.
    QVideoViewWidget* pPane = pPage->GetVideoView();
    QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
    QVERIFY(g_bIsRecording);
    const QString sRecording = g_sRecordFilePath;
    QSignalSpy spyFinished(pPane, &QVideoViewWidget::signal_recordFinish);
    QSignalSpy spyCloseSettings(pPage.get(), &QOnlineAnalysisWidget::signal_setCloseSettingDialog);
    pPane->SetFusionParams(true, PublicDefsData::MeanFusion, 20, 400, 300);
    auto* pModes = pPane->findChild<QPhotoModeDialog*>();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    bool bKeptAfter = false;
    QTimer::singleShot(0, pPage.get(), [&] {
        auto* pChooser = pPage->findChild<QLabel*>("labelOnlineColorizeText");
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), pChooser->mapToGlobal(QPoint(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pChooser, &press);
        emit pPane->findChild<QVideoMenuDialog*>()->signal_setPhotoMode(PublicDefsData::MeanFusion);
        for (int nTick = 0; nTick < 4; ++nTick)
            clock.Step(QCameraVX320CDuo::kHeartbeatMs);
        QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("reset camera out"), kWaitMs);
        const auto* pView = pPage->findChild<QFullScreenShow*>();
        bKeptAfter = !pFirst && pPage->GetCamera() && pView && pView->isVisible() && pPicker->isVisible()
                     && pModes->isVisible() && g_bIsRecording && pVideo->currentIndex() == kVideoShown;
        if (pView)
            QTest::keyClick(const_cast<QFullScreenShow*>(pView), Qt::Key_Escape);
    });
    QTimer::singleShot(4 * kWaitMs, pPage.get(), [&] {
        if (auto* pView = pPage->findChild<QFullScreenShow*>())
            pView->reject();
    });
    emit pPane->signal_fullScreen(1, QStringLiteral("VX320C Duo"));

    QVERIFY(bKeptAfter);
    QCOMPARE(spyCloseSettings.count(), 0);
    // The same recording runs on, and the user is told what became of the camera.
    QCOMPARE(spyFinished.count(), 0);
    QCOMPARE(g_sRecordFilePath, sRecording);
    const auto* pNotice = pPage->GetOnceNoticeTip();
    QTRY_VERIFY_WITH_TIMEOUT(pNotice->isVisible(), kWaitMs);
    QCOMPARE(pNotice->findChild<QLabel*>("labelToastMessage")->text(), QStringLiteral("相机画面停止，已重新启动相机"));
    // It ends only when the user stops it.
    pPane->StopRecord();
    QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 1, kWaitMs);
}

void DuoLiveTest::resetArrivingDuringTheOpenRunsAfterIt()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir);
    SteppedClock clock;
    const auto pPage = MakePage();
    QPointer<DeviceBase> pFirst;
    bool bAsked = false;
    clock.DuringNextWait([&] {
        pFirst = pPage->GetCamera();
        auto* pDuo = qobject_cast<QCameraVX320CDuo*>(pFirst.data());
        QVERIFY(pDuo && pDuo->IsBusy());
        emit pDuo->signal_resetCamera();
        bAsked = true;
    });
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    QTRY_VERIFY_WITH_TIMEOUT(bAsked, kWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(LogTexts().contains("reset camera out"), qPrintable(LogTexts().join('\n')), kWaitMs);
    QVERIFY(!pFirst);
    const QStringList log = LogTexts();
    const int nOut = IndexOf(log, "OpenCamera out, camera name is " + kCameraName);
    QVERIFY(nOut >= 0);
    QVERIFY(IndexOf(log, "reset camera in") > nOut);
    QCOMPARE(log.filter("reset camera in").size(), 1);
    QVERIFY(qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera()));
}

namespace {

// Which command of the page waits for the camera, and how the page gives it: "range", "distance",
// "emissivity", "ambient"; "parameters" are the measurement parameters sent at the end of a reset (asked for by the
// camera itself).
void GiveCommand(QOnlineAnalysisWidget& page, const QString& sCommand)
{
    if (sCommand == "range")
        QMetaObject::invokeMethod(&page, "slot_switchRange", Qt::DirectConnection, Q_ARG(int, 0));
    else if (sCommand == "distance")
        page.slot_setDistance(2.0f);
    else if (sCommand == "emissivity")
        page.slot_setEmissivity(0.9f);
    else if (sCommand == "ambient")
        page.slot_setAtmosphericTemp(30.0f);
    else if (sCommand == "parameters")
        emit qobject_cast<QCameraVX320CDuo*>(page.GetCamera())->signal_resetCamera();
}

size_t ThermalWrites()
{
    size_t nWrites = 0;
    for (const sim::CallRecord& call : Calls("USB_SetDeviceConfig"))
        nWrites += call.args.size() > 1 && call.args[1] == DuoSdk::kCmdThermalSet ? 1 : 0;
    return nWrites;
}

// Runs fnCall inside the first wait of the camera after the thermal record has been written nWrites times.
void AtWaitAfterThermalWrites(SteppedClock& clock, size_t nWrites, std::function<void()> fnCall)
{
    clock.DuringFirstWaitWhen([nWrites] { return ThermalWrites() >= nWrites; }, std::move(fnCall));
}

} // namespace

void DuoLiveTest::changeDuringAWaitingCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pulledOut"); // else the camera asks to be reset
    // The thermal record is written once per command; a reset writes it for the range and then the parameters.
    QTest::addColumn<int>("writes");
    for (const char* pszCommand : {"range", "distance", "emissivity", "ambient"}) {
        QTest::addRow("pulled out during the %s", pszCommand) << pszCommand << true << 1;
        QTest::addRow("reset asked for during the %s", pszCommand) << pszCommand << false << 1;
    }
    QTest::newRow("pulled out during the parameters of a reset") << "parameters" << true << 2;
}

void DuoLiveTest::changeDuringAWaitingCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, pulledOut);
    QFETCH(int, writes);
    AppDir app;
    QTemporaryDir dir;
    // Every command state reads "not ready" a few times first: each command waits several polls.
    UseDuo(dir, R"("not_ready_polls": 4)");
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    const QPointer<DeviceBase> pCamera = pPage->GetCamera();
    QVERIFY(pCamera);

    // The change arrives during the command's first wait for the camera; the command's own camera is still there
    // when the command has returned.
    bool bChanged = false;
    size_t nPollsAtChange = 0;
    AtWaitAfterThermalWrites(clock, ThermalWrites() + size_t(writes), [&] {
        nPollsAtChange = Calls("USB_GetCommandState").size();
        if (pulledOut)
            pPage->slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
        else
            emit qobject_cast<QCameraVX320CDuo*>(pCamera.data())->signal_resetCamera();
        bChanged = true;
    });
    const int nCallsBefore = CallNames().size();
    GiveCommand(*pPage, command);
    QTRY_VERIFY_WITH_TIMEOUT(bChanged, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!pCamera, kWaitMs);

    if (pulledOut) {
        // The waiting command polled no more: the camera was only closed.
        QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetCamera(), kWaitMs);
        QCOMPARE(Calls("USB_GetCommandState").size(), nPollsAtChange);
        QCOMPARE(CallNames().mid(CallNames().size() - 3),
                 (QStringList{"USB_StopChannel", "USB_Logout", "USB_Cleanup"}));
        QCOMPARE(LogTexts().filter("设备拔出").size(), 1);
    } else {
        // Made afresh once the command had returned.
        QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("reset camera out"), kWaitMs);
        QVERIFY(qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera()));
        QVERIFY(CallNames().mid(nCallsBefore).contains("USB_Login"));
    }
}

void DuoLiveTest::removalDuringACommandReachesAnOpenWindow_data()
{
    QTest::addColumn<QString>("command");
    for (const char* pszCommand : {"range", "distance", "emissivity", "ambient"})
        QTest::newRow(pszCommand) << pszCommand;
}

void DuoLiveTest::removalDuringACommandReachesAnOpenWindow()
{
    QFETCH(QString, command);
    AppDir app;
    QTemporaryDir dir;
    // Each command polls its state many times before the camera reports it done.
    UseDuo(dir, R"("not_ready_polls": 150)");
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    const QPointer<DeviceBase> pCamera = pPage->GetCamera();
    QVERIFY(pCamera);

    const RemovalInAWindow removal = PullOutWhileAWindowIsOpen(
        *pPage, clock, [&] { return !pCamera && !pPage->GetCamera() && !pPage->IsCameraInsert(); },
        [&](const std::function<void()>& fnOpenWindow) {
            QTimer::singleShot(0, pPage.get(), fnOpenWindow);
            GiveCommand(*pPage, command);
        });

    QVERIFY(removal.bRemoved);
    QVERIFY(removal.bToldInWindow);
    // The command polled no more once the camera had gone: the camera was only closed.
    QCOMPARE(Calls("USB_GetCommandState").size(), removal.nPollsAtRemoval);
    QCOMPARE(CallNames().mid(CallNames().size() - 3), (QStringList{"USB_StopChannel", "USB_Logout", "USB_Cleanup"}));
    QCOMPARE(LogTexts().filter("设备拔出").size(), 1);
}

void DuoLiveTest::removalDuringAnOpenReachesAnOpenWindow_data()
{
    QTest::addColumn<bool>("reset"); // else the camera is plugged in
    QTest::newRow("open") << false;
    QTest::newRow("reset") << true;
}

void DuoLiveTest::removalDuringAnOpenReachesAnOpenWindow()
{
    QFETCH(bool, reset);
    AppDir app;
    QTemporaryDir dir;
    // Each step of the open polls its state many times before the camera reports it done.
    UseDuo(dir, R"("not_ready_polls": 150)");
    SteppedClock clock;
    const auto pPage = MakePage();
    if (reset) {
        pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
        // The open has returned: its last waits are not the reset's.
        QTRY_VERIFY_WITH_TIMEOUT(LogTexts().filter("OpenCamera out").size() == 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera())->IsHeartbeatActive(), kWaitMs);
    }

    const RemovalInAWindow removal = PullOutWhileAWindowIsOpen(
        *pPage, clock,
        [&] { return !pPage->GetCamera() && !pPage->IsCameraInsert() && LogTexts().contains("设备拔出"); },
        [&](const std::function<void()>& fnOpenWindow) {
            if (reset) {
                emit qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera())->signal_resetCamera();
                QTimer::singleShot(0, pPage.get(), fnOpenWindow);
            } else {
                QTimer::singleShot(0, pPage.get(), fnOpenWindow);
                pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
            }
        });

    QVERIFY(removal.bRemoved);
    QVERIFY(removal.bToldInWindow);
    QCOMPARE(LogTexts().filter("reset camera in").size(), reset ? 1 : 0);
    // The open polled no more once the camera had gone: the camera was only closed.
    QCOMPARE(Calls("USB_GetCommandState").size(), removal.nPollsAtRemoval);
    QCOMPARE(CallNames().mid(CallNames().size() - 3), (QStringList{"USB_StopChannel", "USB_Logout", "USB_Cleanup"}));
    QCOMPARE(LogTexts().filter("设备拔出").size(), 1);
}

void DuoLiveTest::cameraLifeWaitsNeverOnTheWindowThread()
{
    AppDir app;
    QTemporaryDir dir;
    UseDuo(dir, R"("not_ready_polls": 4)");
    SteppedClock clock;
    const auto pPage = MakePage();
    // Samples the depth of event loops the window's thread runs in while the camera is opened, commanded, reset
    // and pulled out.
    const int nBaseLevel = QThread::currentThread()->loopLevel();
    int nDeepest = nBaseLevel;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        nDeepest = std::max(nDeepest, QThread::currentThread()->loopLevel());
    });
    sampler.start(0);

    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("OpenCamera out, camera name is " + kCameraName), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QCameraVX320CDuo*>(pFirst.data())->IsHeartbeatActive(), kWaitMs);
    const size_t nWrites = ThermalWrites();
    GiveCommand(*pPage, "range");
    QTRY_COMPARE_WITH_TIMEOUT(ThermalWrites(), nWrites + 1, kWaitMs);
    emit qobject_cast<QCameraVX320CDuo*>(pFirst.data())->signal_resetCamera();
    QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("reset camera out"), kWaitMs);
    auto* pSecond = qobject_cast<QCameraVX320CDuo*>(pPage->GetCamera());
    QVERIFY(pSecond && pSecond != pFirst);
    QTRY_VERIFY_WITH_TIMEOUT(pSecond->IsHeartbeatActive(), kWaitMs);
    pPage->slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetCamera() && LogTexts().contains("设备拔出"), kWaitMs);
    QCoreApplication::processEvents();
    sampler.stop();

    QVERIFY(clock.Waits() > 0);
    QCOMPARE(clock.GuiWaits(), 0);
    QCOMPARE(nDeepest, nBaseLevel);
    QCOMPARE(CallNames().mid(CallNames().size() - 3), (QStringList{"USB_StopChannel", "USB_Logout", "USB_Cleanup"}));
}

void DuoLiveTest::missingLoginIsToldNotTried()
{
    // The settings file was reset: it holds no login password.
    AppDirOptions options;
    options.sPassword = QString();
    AppDir app(options);
    QTemporaryDir dir;
    UseDuo(dir);
    SteppedClock clock;
    const auto pPage = MakePage();
    auto text = [&](const char* pszLabel) { return pPage->findChild<QLabel*>(pszLabel)->text(); };
    auto* pOnline = pPage->findChild<QStackedWidget*>("stackedWidgetOnlineAnalysis");
    auto* pDevices = pPage->findChild<QStackedWidget*>("stackedWidgetDeviceList");

    // One plug-in: not a single login, one log line, and the page says why it shows no picture, beside the
    // camera in the device list.
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetCamera(), kWaitMs);
    QCOMPARE(Calls("USB_Login").size(), size_t(0));
    QVERIFY(!pPage->IsCameraInsert());
    QCOMPARE(pOnline->currentIndex(), 0);
    QCOMPARE(pDevices->currentIndex(), 1);
    QCOMPARE(LogTexts().filter("login is not configured").size(), 1);
    QCOMPARE(text("labelNoDeviceTip1"), QString("相机登录未配置"));
    QCOMPARE(text("labelNoDeviceTip2"), QString("请重新安装软件以恢复相机的登录设置"));
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(pPage.get(), &languageChange);
    QCOMPARE(text("labelNoDeviceTip1"), QString("相机登录未配置"));

    // The installation supplies the password again: the next plug-in logs in once and streams; once it is pulled
    // out the page says there is no camera.
    AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, kPassword);
    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    QVERIFY(pPage->IsCameraInsert());
    QTRY_COMPARE_WITH_TIMEOUT(pPage->findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex(), kVideoShown,
                              kWaitMs);
    QCOMPARE(Calls("USB_Login").size(), size_t(1));
    QCOMPARE(pOnline->currentIndex(), 1);
    pPage->slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
    QTRY_COMPARE_WITH_TIMEOUT(pOnline->currentIndex(), 0, kWaitMs);
    QCOMPARE(pDevices->currentIndex(), 0);
    QCOMPARE(text("labelNoDeviceTip1"), QString("暂无在线设备"));
    QCOMPARE(text("labelNoDeviceTip2"), QString("请先连接在线设备即可在线分析"));
}

void DuoLiveTest::refusedLoginIsToldNotRetried_data()
{
    QTest::addColumn<QString>("account"); // the camera's login account, as the scenario gives it
    QTest::addColumn<QStringList>("titles");  // what the page says at each plug-in
    QTest::addColumn<QStringList>("notices"); // and the failure notice it shows

    // The settings hold another password than the camera's.
    const QString sWrong = QString(R"("password": "%1")").arg(kPassword + "x");
    const QString sWrongPassword = QStringLiteral("相机登录密码错误");
    QTest::newRow("wrong password, attempts left")
        << sWrong << QStringList{sWrongPassword, sWrongPassword}
        << QStringList{"用户名密码错误!还剩4次尝试机会", "用户名密码错误!还剩3次尝试机会"};
    QTest::newRow("the last attempt locks the user")
        << sWrong + R"(, "login_attempts": 2)"
        << QStringList{sWrongPassword, sWrongPassword, "相机登录已锁定 60 秒"}
        << QStringList{"用户名密码错误!还剩1次尝试机会", "用户名密码错误!还剩0次尝试机会",
                       "用户被锁定，剩余锁定时间60秒"};
    QTest::newRow("locked for a while") << R"("password": ")" + kPassword + R"(", "locked_seconds": 30)"
                                        << QStringList{"相机登录已锁定 30 秒", "相机登录已锁定 30 秒"}
                                        << QStringList{"用户被锁定，剩余锁定时间30秒", "用户被锁定，剩余锁定时间30秒"};
    QTest::newRow("not activated") << R"("password": ")" + kPassword + R"(", "activated": false)"
                                   << QStringList{"相机未激活", "相机未激活"}
                                   << QStringList{"登陆错误：请先激活设备", "登陆错误：请先激活设备"};
}

void DuoLiveTest::refusedLoginIsToldNotRetried()
{
    QFETCH(QString, account);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, notices);
    AppDir app;
    QTemporaryDir dir;
    // The camera's clock stands still: its lock does not run out between the plug-ins.
    SimTestHost::UseScenario(dir, QString(R"({"clock": "stepped", "devices": [{"model": "VX320CDuo", %1}]})")
                                      .arg(account));
    SteppedClock clock;
    const auto pPage = MakePage();
    auto text = [&](const char* pszLabel) { return pPage->findChild<QLabel*>(pszLabel)->text(); };
    const ToastTip* pNotice = pPage->GetOnceNoticeTip();

    for (int nPlug = 0; nPlug < titles.size(); ++nPlug) {
        pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
        // Listed, with the cause on the page and in the notice.
        QTRY_COMPARE_WITH_TIMEOUT(text("labelNoDeviceTip1"), titles[nPlug], kWaitMs);
        QCOMPARE(pPage->findChild<QStackedWidget*>("stackedWidgetDeviceList")->currentIndex(), 1);
        QVERIFY(!pPage->GetCamera());
        QVERIFY(!pPage->IsCameraInsert());
        // One login per plug-in, never one more from the program.
        QCOMPARE(Calls("USB_Login").size(), size_t(nPlug + 1));
        // Once the notice of the plug-in before has had its time.
        QTRY_COMPARE_WITH_TIMEOUT(pNotice->findChild<QLabel*>("labelToastMessage")->text(), notices[nPlug], kWaitMs);
        QVERIFY(pNotice->isVisible());
        pPage->slot_setCameraStatus(false, kCameraName, DeviceType::VX320CDuo);
        QCOMPARE(text("labelNoDeviceTip1"), QString("暂无在线设备"));
    }
    QCOMPARE(LogTexts().filter(QRegularExpression("^Open camera failed [13]")).size(), 0);
}

void DuoLiveTest::refusedCameraIsNotTakenAgain()
{
    // A VX320CDuo whose password is wrong, and a VX310 beside it; detection and the page wired as the page host
    // wires them.
    AppDirOptions options;
    options.sPassword = kPassword + "x";
    AppDir app(options);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, {"model": "VX310"}]})").arg(DuoDevice()));
    const auto pPage = MakePage();
    auto pProvider = std::make_unique<SimDeviceProvider>();
    SimDeviceProvider* pDevices = pProvider.get();
    CameraDetection detection(std::move(pProvider));
    QObject::connect(&detection, &CameraDetection::signal_setCameraStatus, pPage.get(),
                     &QOnlineAnalysisWidget::slot_setCameraStatus);
    QObject::connect(pPage.get(), &QOnlineAnalysisWidget::signal_cameraNotOpened, &detection,
                     &CameraDetection::slot_cameraNotOpened, Qt::QueuedConnection);
    QSignalSpy announced(&detection, &CameraDetection::signal_setCameraStatus);

    // The Duo is listed first: it refuses its one login and is passed over for the VX310.
    detection.RegisterDeviceNotify();
    QTRY_VERIFY_WITH_TIMEOUT(pPage->GetCamera() && pPage->GetCamera()->inherits("QCameraVX310"), kWaitMs);
    QCOMPARE(Calls("USB_Login").size(), size_t(1));

    // The VX310 goes: the Duo is not taken again, which would only use up its attempts.
    pDevices->UnplugUsbDevice(pDevices->DevicePath(1));
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetCamera(), kWaitMs);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(announced.count(), 3);
    QCOMPARE(Status(announced.at(0)), QString("1 %1 7").arg(kCameraName));
    QCOMPARE(Status(announced.at(2)), QString("0 VX310 Thermal Camera 3"));
    QCOMPARE(Calls("USB_Login").size(), size_t(1));

    // Plugged in again, it is tried again, once.
    pDevices->UnplugCaptureDevice(pDevices->CapturePath(0));
    pDevices->PlugCaptureDevice({pDevices->CapturePath(0), "VX320CDuo Thermal Camera"});
    QTRY_COMPARE_WITH_TIMEOUT(Calls("USB_Login").size(), size_t(2), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(pPage->findChild<QLabel*>("labelNoDeviceTip1")->text(), QString("相机登录密码错误"),
                              kWaitMs);
}

void DuoLiveTest::folderPathTooLongIsTold()
{
    // The program lies in a folder whose path the camera's SDK cannot take.
    AppDirOptions options;
    options.sSubPath = QString(120, 'a') + "/" + QString(120, 'b');
    AppDir app(options);
    QTemporaryDir dir;
    UseDuo(dir);
    const auto pPage = MakePage();
    auto text = [&](const char* pszLabel) { return pPage->findChild<QLabel*>(pszLabel)->text(); };

    pPage->slot_setCameraStatus(true, kCameraName, DeviceType::VX320CDuo);
    QTRY_VERIFY_WITH_TIMEOUT(!pPage->GetCamera(), kWaitMs);
    QVERIFY(Calls("USB_Init").empty());
    // Listed, with the reason and the limit on the page and in the camera-failure notice.
    const QString sLimit = QString::number(DuoSdk::LongestFolderPathBytes());
    QCOMPARE(pPage->findChild<QStackedWidget*>("stackedWidgetDeviceList")->currentIndex(), 1);
    QCOMPARE(text("labelNoDeviceTip1"), QString("程序文件夹路径过长"));
    QCOMPARE(text("labelNoDeviceTip2"), QString("请将软件安装到路径不超过 %1 字节的文件夹").arg(sLimit));
    const ToastTip* pNotice = pPage->GetOnceNoticeTip();
    QVERIFY(pNotice->isVisible());
    QCOMPARE(pNotice->findChild<QLabel*>("labelToastMessage")->text(),
             QString("程序文件夹路径过长，此相机最多支持 %1 字节").arg(sLimit));
}
