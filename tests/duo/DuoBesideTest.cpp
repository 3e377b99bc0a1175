#include "DuoBesideTest.h"

#include "AppSettings.h"
#include "CameraDetection.h"
#include "CameraOwner.h"
#include "DeviceBase.h"
#include "DuoTestHost.h"
#include "LiveCamera.h"
#include "LiveViewMouse.h"
#include "MainWindow.h"
#include "NoticeRecorder.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QCameraVX320CDuo.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoViewWidget.h"
#include "SimDeviceProvider.h"
#include "SteppedClock.h"
#include "WaitingRows.h"

#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace DuoTestHost;
using SimTestHost::CountLogText;
using SimTestHost::HasLogText;
using PublicDefsData::DeviceType;

namespace {

constexpr int kWaitMs = 15000;
constexpr int kVideoShown = 1;
// The frames a camera in use goes on delivering for its stream to count as unbroken.
constexpr long long kFramesOn = 10;

// The live page and camera detection over the simulated devices of the scenario in use, wired as the page host wires
// them, and detection started.
struct LiveHost {
    PagePtr pPage = MakePage();
    SimDeviceProvider* pDevices = nullptr;
    std::unique_ptr<CameraDetection> pDetection;

    LiveHost()
    {
        auto pProvider = std::make_unique<SimDeviceProvider>();
        pDevices = pProvider.get();
        pDetection = std::make_unique<CameraDetection>(std::move(pProvider));
        QOnlineAnalysisWidget* pOnline = pPage.get();
        QObject::connect(pDetection.get(), &CameraDetection::signal_setCameraStatus, pOnline,
                         &QOnlineAnalysisWidget::slot_setCameraStatus);
        MainWindow::ConnectDetectionToPage(pDetection.get(), pOnline);
        pDetection->RegisterDeviceNotify();
        // The cameras that find their devices themselves (the VX340SE its capture device and serial port) look there.
        DeviceProvider::SetCurrent(pDevices);
    }
    ~LiveHost()
    {
        DeviceProvider::SetCurrent(nullptr);
        pDetection.reset();
    }

    [[nodiscard]] bool ShowsVideo() const
    {
        return pPage->findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex() == kVideoShown;
    }
    // Whether the page's camera in use is of class pszClass and its pictures show.
    [[nodiscard]] bool Shows(const char* pszClass) const
    {
        return ShowsVideo() && pPage->GetCamera() && pPage->GetCamera()->inherits(pszClass);
    }
    QVideoViewWidget* Pane() const { return pPage->GetVideoView(); }
};

// Whether simulated camera nIndex goes on streaming: kFramesOn more frames produced.
bool StreamsOn(int nIndex)
{
    const auto pCamera = Camera(nIndex);
    const long long nFrom = pCamera->FramesProduced();
    return QTest::qWaitFor([&] { return pCamera->FramesProduced() >= nFrom + kFramesOn; }, kWaitMs);
}

const QString kVX310 = QStringLiteral(R"({"model": "VX310", "fps": 25})");
// Two VX310s that give one serial number: the driver lists them under one name and nothing tells them apart.
const QString kVX310OfOneSerial =
    QStringLiteral(R"({"model": "VX310", "fps": 25, "product_info": "PN:VX310;SN:P200012503150777;HW:V1.0"})");
const QString kTwinOfOneSerial = QStringLiteral(
    R"({"model": "VX310", "fps": 25, "plugged": false, "product_info": "PN:VX310;SN:P200012503150777;HW:V1.0"})");
// A Duo whose stream stops after a few frames, so that its heartbeat asks for a reset.
const QString kStallingDuo = QStringLiteral(R"("stall_after_frames": 8, "stall_ms": 50, "not_ready_polls": 4)");

// Steps the heartbeat of a Duo whose stream has stalled until it asks for its reset (the fourth tick); the wait of
// the reset's open is held when bHoldTheOpen.
void StepUntilReset(SteppedClock& clock, bool bHoldTheOpen)
{
    for (int nTick = 0; nTick < 3; ++nTick)
        clock.Step(QCameraVX320CDuo::kHeartbeatMs);
    QCoreApplication::processEvents();
    if (bHoldTheOpen)
        clock.HoldNextWaitOffGui();
    clock.Step(QCameraVX320CDuo::kHeartbeatMs);
}

// The readings of point shapes the pane told from the nFrom-th reading on.
QVector<float> PointReadings(const QSignalSpy& values, int nFrom)
{
    static const QRegularExpression reNumber(QStringLiteral("-?\\d+(\\.\\d+)?"));
    QVector<float> readings;
    for (int i = nFrom; i < values.count(); ++i) {
        if (values.at(i).at(1).value<PublicDefsData::WKItemShapeType>() == PublicDefsData::ShapePoint)
            readings.append(reNumber.match(values.at(i).at(2).toString()).captured(0).toFloat());
    }
    return readings;
}

// Whether every reading lies on the hot spot (clipped at 150 degrees, far above anything else in the scene).
bool AllOnTheHotSpot(const QVector<float>& readings)
{
    constexpr float kHotSpotAtLeast = 100.0f;
    return std::all_of(readings.begin(), readings.end(), [](float f) { return f > kHotSpotAtLeast; });
}

} // namespace

void DuoBesideTest::initTestCase()
{
    InstallCapture();
    qRegisterMetaType<DeviceType>("PublicDefsData::DeviceType");
}

void DuoBesideTest::init()
{
    // Every page shuts the process log down as it goes.
    InstallCapture();
    ClearCapture();
}

void DuoBesideTest::pulledOutDuringItsOpenBesideARecording()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2]})")
                                      .arg(kVX310, DuoDevice(R"("plugged": false, "not_ready_polls": 4)")));
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    const QPointer<DeviceBase> pVX310 = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);

    // The Duo is plugged in beside the recording VX310 and pulled out while its open waits for it.
    clock.HoldNextWaitOffGui();
    // A check that fails leaves no wait held.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    host.pDevices->SetPlugged(1, false);
    clock.Release();
    // Once the page has let go of the Duo entirely:
    QTRY_VERIFY_WITH_TIMEOUT(!host.pPage->HoldsDriversOf(PublicDefsData::VX320CDuo), kWaitMs);

    // The VX310 was never touched: it records on, its stream unbroken.
    QVERIFY(pVX310);
    QCOMPARE(host.pPage->GetCamera(), pVX310.data());
    QVERIFY(host.Shows("QCameraVX310"));
    QVERIFY(StreamsOn(0));
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!LogTexts().filter(QRegularExpression("^the camera in use leaves")).size());
    host.Pane()->StopRecord();
}

void DuoBesideTest::recordingCameraPulledOutWhileOneOpensBeside()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2]})")
                                      .arg(kVX310, DuoDevice(R"("plugged": false, "not_ready_polls": 4)")));
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    const QPointer<DeviceBase> pVX310 = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);

    // The VX310 is pulled out while the Duo's open waits for the camera.
    clock.HoldNextWaitOffGui();
    // A check that fails leaves no wait held.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    host.pDevices->SetPlugged(0, false);

    // It goes at once, its recording with it, while the Duo still opens.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);
    QVERIFY(!g_bIsRecording);
    QVERIFY(host.pPage->GetCamera() != pVX310.data() || !pVX310);
    QTRY_VERIFY_WITH_TIMEOUT(!pVX310, kWaitMs);
    QVERIFY(clock.IsHolding());
    QCOMPARE(LogTexts().filter(QRegularExpression("^the camera in use leaves \\(Removed\\): .*VID_0BDA")).size(), 1);

    // The Duo, opened, is the camera in use.
    clock.Release();
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX320CDuo"), kWaitMs);
}

void DuoBesideTest::pulledOutDuringItsSlowOpenLeavesTheWindowThreadFree()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [{"model": "VQ72", "fps": 25}, %1]})")
                                      .arg(DuoDevice(R"("plugged": false, "not_ready_polls": 4)")));
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVQ72"), kWaitMs);
    const QPointer<DeviceBase> pVQ72 = host.pPage->GetCamera();
    const int nGuiWaitsBefore = clock.GuiWaits();
    // Each pass of the window thread's event loop.
    int nPasses = 0;
    QTimer passes;
    passes.setInterval(0);
    connect(&passes, &QTimer::timeout, this, [&nPasses] { ++nPasses; });
    passes.start();

    // The Duo is plugged in beside the VQ72, and pulled out while its open waits for the camera.
    clock.HoldNextWaitOffGui();
    // A check that fails leaves no wait held.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    host.pDevices->SetPlugged(1, false);

    // While its open still waits, the window's thread goes on: detection hears the removal, the page takes its
    // frames, and the event loop turns on.
    QTRY_VERIFY_WITH_TIMEOUT(!LogTexts().filter(QStringLiteral("捕捉设备拔出:")).isEmpty(), kWaitMs);
    const int nPassesHeard = nPasses;
    QTRY_VERIFY_WITH_TIMEOUT(nPasses > nPassesHeard + 10, kWaitMs);
    QVERIFY(StreamsOn(0));
    QVERIFY(clock.IsHolding());

    // Once its open has returned, the page lets go of the Duo; the VQ72 was never touched, and no step of the whole
    // path waited on the window's thread.
    clock.Release();
    QTRY_VERIFY_WITH_TIMEOUT(!host.pPage->HoldsDriversOf(PublicDefsData::VX320CDuo), kWaitMs);
    QVERIFY(pVQ72);
    QCOMPARE(host.pPage->GetCamera(), pVQ72.data());
    QVERIFY(host.Shows("QCameraVQ72"));
    QVERIFY(StreamsOn(0));
    QVERIFY(LogTexts().filter(QRegularExpression("^the camera in use leaves")).isEmpty());
    QCOMPARE(clock.GuiWaits(), nGuiWaitsBefore);
}

void DuoBesideTest::plugInDuringACommandIsCheckedFirst()
{
    // The VX310Plus's driver folder is missing: it cannot open, which its check finds without the device.
    AppDirOptions options;
    options.sDriverLeftOut = QStringLiteral("dll_x310p");
    AppDir app(options);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, {"model": "VX310Plus", "plugged": false}]})")
                                      .arg(DuoDevice(R"("not_ready_polls": 4)")));
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX320CDuo"), kWaitMs);
    const QPointer<DeviceBase> pDuo = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);
    QSignalSpy passedOver(host.pDetection.get(), &CameraDetection::signal_cameraPassedOver);

    // The range is switched, and while the camera's answer is waited for the VX310Plus is plugged in.
    clock.HoldNextWaitOffGui();
    // A check that fails leaves no wait held.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    QVERIFY(QMetaObject::invokeMethod(host.pPage.get(), "slot_switchRange", Qt::DirectConnection, Q_ARG(int, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    host.pDevices->SetPlugged(1, true);
    clock.Release();

    // Checked once the command has returned, and passed over: the Duo records on.
    QTRY_COMPARE_WITH_TIMEOUT(passedOver.count(), 1, kWaitMs);
    QVERIFY(pDuo);
    QCOMPARE(host.pPage->GetCamera(), pDuo.data());
    QVERIFY(host.Shows("QCameraVX320CDuo"));
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    host.Pane()->StopRecord();
}

void DuoBesideTest::probeLeavesTheStreamInUse_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("password"); // the page's login for a VX320CDuo
    // Its login refused: passed over, after which detection announces the VX310 again.
    QTest::newRow("a VX320CDuo passed over") << DuoDevice(R"("plugged": false)") << kPassword + "x";
    // Its model is read through another copy of the driver; giving the first one's serial number, it waits until the
    // first is pulled out.
    QTest::newRow("a second VX310 of the same serial number") << kTwinOfOneSerial << kPassword;
}

void DuoBesideTest::probeLeavesTheStreamInUse()
{
    QFETCH(QString, second);
    QFETCH(QString, password);
    AppDirOptions options;
    options.sPassword = password;
    AppDir app(options);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2]})").arg(kVX310OfOneSerial, second));
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    const QPointer<DeviceBase> pFirst = host.pPage->GetCamera();
    QCOMPARE(CountLogText("CheckDeviceType in"), 1);
    QSignalSpy passedOver(host.pDetection.get(), &CameraDetection::signal_cameraPassedOver);

    // Plugged in: a second VX310 is looked at at once, the Duo once its login was refused.
    host.pDevices->SetPlugged(1, true);
    const bool bDuo = second.contains("VX320CDuo");
    if (bDuo)
        QTRY_COMPARE_WITH_TIMEOUT(passedOver.count(), 1, kWaitMs);
    QCoreApplication::sendPostedEvents();

    // The first VX310's driver was not gone through: it streams on, the same camera.
    if (bDuo)
        QCOMPARE(CountLogText("CheckDeviceType in"), 1);
    QVERIFY(StreamsOn(0));
    QCOMPARE(host.pPage->GetCamera(), pFirst.data());
    QVERIFY(host.Shows("QCameraVX310"));
    QVERIFY(LogTexts().filter("uvc_frame_get failed").isEmpty());
    if (bDuo)
        return;

    // The first pulled out, the second is probed once its driver is free, and opened.
    host.pDevices->SetPlugged(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!pFirst && host.Shows("QCameraVX310"), kWaitMs);
    QVERIFY(StreamsOn(1));
}

void DuoBesideTest::cameraInUseKeepsItsRotationWhileADuoOpens()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [{"model": "VQ72", "fps": 25}, %1]})")
                                      .arg(DuoDevice(R"("plugged": false, "not_ready_polls": 4)")));
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVQ72"), kWaitMs);
    const QPointer<DeviceBase> pVQ72 = host.pPage->GetCamera();
    qRegisterMetaType<PublicDefsData::WKItemShapeType>("PublicDefsData::WKItemShapeType");
    QSignalSpy values(host.Pane(), &QVideoViewWidget::signal_setTempValue);

    // A point on the hot spot, placed as the VQ72 lays out its frames (a rotation of its own, not the Duo's).
    QCameraGraphicsView* pView = host.Pane()->GetCameraGraphicsView();
    const QPoint ptHot = LiveViewMouse::ViewPosOfFramePixel(pView, QPoint(208, 36), PublicDefsData::VQ72);
    host.pPage->slot_btnOnlinePoint();
    LiveViewMouse::Drag(pView, ptHot, ptHot);
    QTRY_VERIFY_WITH_TIMEOUT(!PointReadings(values, 0).isEmpty(), kWaitMs);
    QVERIFY(AllOnTheHotSpot(PointReadings(values, 0)));

    // The Duo is plugged in, announced, and its open waits for the camera: the VQ72 goes on in use meanwhile.
    clock.HoldNextWaitOffGui();
    // A check that fails leaves no wait held.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    const int nFrom = values.count();
    constexpr int kReadings = 3;
    QTRY_VERIFY_WITH_TIMEOUT(PointReadings(values, nFrom).size() >= kReadings, kWaitMs);
    QVERIFY(clock.IsHolding());
    QCOMPARE(host.pPage->GetCamera(), pVQ72.data());
    // Its frames are measured as before, where the point lies.
    const QVector<float> during = PointReadings(values, nFrom);
    QVERIFY2(AllOnTheHotSpot(during), qPrintable(QString::number(during.front())));

    clock.Release();
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX320CDuo"), kWaitMs);
}

void DuoBesideTest::familyCameraPluggedInBesideARecording_data()
{
    QTest::addColumn<QString>("first");  // in use, recording
    QTest::addColumn<QString>("second"); // plugged in beside it
    QTest::addColumn<int>("secondType");
    const struct {
        const char* pszModel;
        DeviceType eType;
    } family[] = {{"VX310", PublicDefsData::VX310}, {"VX310Plus", PublicDefsData::VX310Plus},
                  {"VR310", PublicDefsData::VR310}};
    for (const auto& inUse : family) {
        for (const auto& next : family) {
            if (inUse.eType != next.eType)
                QTest::addRow("%s in use, %s plugged in", inUse.pszModel, next.pszModel)
                    << inUse.pszModel << next.pszModel << int(next.eType);
        }
    }
}

void DuoBesideTest::familyCameraPluggedInBesideARecording()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, secondType);
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [{"model": "%1", "fps": 25},
                                                          {"model": "%2", "fps": 25, "plugged": false}]})")
                                      .arg(first, second));
    LiveHost host;
    const QByteArray firstClass = "QCamera" + first.toLatin1();
    const QByteArray secondClass = "QCamera" + second.toLatin1();
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows(firstClass.constData()), kWaitMs);
    const QPointer<DeviceBase> pFirst = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);

    // Plugged in: identified as its own model, opened on its own device, and taken into use once open.
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(!pFirst && host.Shows(secondClass.constData()), kWaitMs);
    const QRegularExpression probedAsSecond(QString("^CheckDeviceType out, .*eDeviceType: %1$").arg(secondType));
    QCOMPARE(LogTexts().filter(probedAsSecond).size(), 1);
    QVERIFY(StreamsOn(1));
    QVERIFY(!Camera(0)->Streaming());
    // The first camera's stream was never broken: its recording ended as the page took leave of it for the new one.
    QVERIFY(LogTexts().filter("uvc_frame_get failed").isEmpty());
    QCOMPARE(LogTexts().filter(QRegularExpression("^the camera in use leaves \\(Replaced\\)")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kWaitMs);

    // The first, no longer in use, pulled out: the new one records on, untouched.
    const QPointer<DeviceBase> pSecond = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    host.pDevices->SetPlugged(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!LogTexts().filter(QRegularExpression("^not a camera in use, nothing to close")).isEmpty(),
                             kWaitMs);
    QVERIFY(StreamsOn(1));
    QCOMPARE(host.pPage->GetCamera(), pSecond.data());
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 1);
    QVERIFY(LogTexts().filter("uvc_frame_get failed").isEmpty());
    host.Pane()->StopRecord();
}

void DuoBesideTest::familyCameraOfTheSameNameWaits()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2]})").arg(kVX310OfOneSerial, kTwinOfOneSerial));
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    const QPointer<DeviceBase> pFirst = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);
    QSignalSpy waiting(host.pDetection.get(), &CameraDetection::signal_cameraWaiting);
    NoticeRecorder notices(host.pPage->GetOnceNoticeTip());

    // Both give one serial number: the second cannot be told apart, so it waits and the user is told.
    host.pDevices->SetPlugged(1, true);
    QTRY_COMPARE_WITH_TIMEOUT(waiting.count(), 1, kWaitMs);
    QCOMPARE(waiting.at(0).at(1).value<CameraWait>(), CameraWait::NotToldApart);
    QTRY_VERIFY_WITH_TIMEOUT(
        notices.shown.contains(QStringLiteral("新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台")), kWaitMs);
    QVERIFY(StreamsOn(0));
    QCOMPARE(host.pPage->GetCamera(), pFirst.data());
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!Camera(1)->Streaming());
    QVERIFY(LogTexts().filter("uvc_frame_get failed").isEmpty());

    // The first pulled out: the second is told apart now, and opened.
    host.pDevices->SetPlugged(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(!pFirst && host.Shows("QCameraVX310"), kWaitMs);
    QVERIFY(StreamsOn(1));
}

void DuoBesideTest::plugInDuringAResetIsCheckedFirst()
{
    // The VX310Plus's driver folder is missing: it cannot open, which its check finds without the device.
    AppDirOptions options;
    options.sDriverLeftOut = QStringLiteral("dll_x310p");
    AppDir app(options);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, {"model": "VX310Plus", "plugged": false}]})")
                                      .arg(DuoDevice(kStallingDuo)));
    SteppedClock clock;
    LiveHost host;
    NoticeRecorder notices(host.pPage->GetOnceNoticeTip());
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX320CDuo"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Camera(0)->FramesProduced(), 8LL, kWaitMs);
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);
    QSignalSpy passedOver(host.pDetection.get(), &CameraDetection::signal_cameraPassedOver);

    // The stream stalls, the Duo is reset, and while the reset's open waits for the camera the VX310Plus is plugged in.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    StepUntilReset(clock, true);
    QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
    QVERIFY(LogTexts().contains("reset camera in"));
    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(!LogTexts().filter(QRegularExpression("^SetCameraStatus out:.*VID_0BDA")).isEmpty(),
                             kWaitMs);
    // Meanwhile the page says that it waits, and lists it.
    const QString sWaits = QStringLiteral("新连接的相机正在等待正在使用的相机重新启动");
    QTRY_VERIFY_WITH_TIMEOUT(notices.shown.contains(sWaits), kWaitMs);
    QCOMPARE(WaitingRows(*host.pPage), QStringList{"VX310Plus Camera: " + sWaits});
    clock.Release();

    // The Duo comes back, the plug-in is checked then and passed over: the recording goes on, and nothing waits.
    QTRY_COMPARE_WITH_TIMEOUT(passedOver.count(), 1, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("reset camera out"), kWaitMs);
    QVERIFY(WaitingRows(*host.pPage).isEmpty());
    QVERIFY(host.Shows("QCameraVX320CDuo"));
    QVERIFY(LogTexts().filter(QRegularExpression("^the camera in use leaves")).isEmpty());
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    host.Pane()->StopRecord();
}

void DuoBesideTest::resetThatDoesNotComeBack_data()
{
    QTest::addColumn<bool>("pulledOut"); // pulled out while the reset's open waits for it, else it fails by itself
    QTest::newRow("its opens fail") << false;
    QTest::newRow("pulled out during it") << true;
}

void DuoBesideTest::resetThatDoesNotComeBack()
{
    QFETCH(bool, pulledOut);
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1]})")
                                      .arg(DuoDevice(kStallingDuo + (pulledOut ? "" : R"(, "restarts_fail": true)"))));
    SteppedClock clock;
    LiveHost host;
    NoticeRecorder notices(host.pPage->GetOnceNoticeTip());
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX320CDuo"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(Camera(0)->FramesProduced(), 8LL, kWaitMs);
    QSignalSpy title(host.pPage.get(), &QOnlineAnalysisWidget::signal_setOnlineTitleStatus);

    // The stream stalls and the Duo is reset; the reset's opens fail, or it is pulled out while the open waits for it.
    const auto release = qScopeGuard([&clock] { clock.Release(); });
    StepUntilReset(clock, pulledOut);
    if (pulledOut) {
        QTRY_VERIFY_WITH_TIMEOUT(clock.IsHolding(), kWaitMs);
        host.pDevices->SetPlugged(0, false);
        QTRY_VERIFY_WITH_TIMEOUT(!LogTexts().filter(QRegularExpression("^捕捉设备拔出")).isEmpty(), kWaitMs);
        clock.Release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(LogTexts().contains("reset camera out"), kWaitMs);

    // The page takes leave of it as of any stream lost, or as pulled out: the user is told to reconnect only a camera
    // still plugged in. No camera is in use.
    const QString sLost = QStringLiteral("设备视频流中断，请重新连接设备");
    const QString sLeave = pulledOut ? "Removed" : "Lost";
    QTRY_COMPARE_WITH_TIMEOUT(LogTexts().filter(QRegularExpression("^the camera in use leaves \\(" + sLeave + "\\)")).size(),
                              1, kWaitMs);
    if (!pulledOut)
        QTRY_VERIFY_WITH_TIMEOUT(notices.shown.contains(sLost), kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(LogTexts().filter(QRegularExpression("^the camera in use leaves")).size(), 1);
    QCOMPARE(notices.shown.contains(sLost), !pulledOut);
    QVERIFY(!host.pPage->IsCameraInsert());
    QVERIFY(!host.pPage->GetCamera());
    QVERIFY(!title.isEmpty());
    QCOMPARE(title.last().at(0).toBool(), false);
}

void DuoBesideTest::cameraThatWaitedStaysBehindALaterOne()
{
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2, {"model": "VX310Max", "fps": 25, "plugged": false}]})")
                                      .arg(kVX310OfOneSerial, kTwinOfOneSerial));
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    QSignalSpy waiting(host.pDetection.get(), &CameraDetection::signal_cameraWaiting);

    // A second VX310 of the first one's serial number waits; a VX310Max plugged in after it is taken into use.
    host.pDevices->SetPlugged(1, true);
    QTRY_COMPARE_WITH_TIMEOUT(waiting.count(), 1, kWaitMs);
    host.pDevices->SetPlugged(2, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310Max"), kWaitMs);
    const QPointer<DeviceBase> pMax = host.pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);

    // The first VX310 pulled out: the one that waited can be told apart now, but it does not displace the VX310Max.
    host.pDevices->SetPlugged(0, false);
    QTRY_VERIFY_WITH_TIMEOUT(
        !LogTexts().filter(QRegularExpression("^a camera that waited stays behind the one plugged in after it")).isEmpty(),
        kWaitMs);
    QCoreApplication::sendPostedEvents();
    QVERIFY(StreamsOn(2));
    QCOMPARE(host.pPage->GetCamera(), pMax.data());
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    host.Pane()->StopRecord();

    // The VX310Max pulled out: the VX310 that waited takes its place.
    host.pDevices->SetPlugged(2, false);
    QTRY_VERIFY_WITH_TIMEOUT(!pMax && host.Shows("QCameraVX310"), kWaitMs);
    QVERIFY(StreamsOn(1));
}

void DuoBesideTest::cameraWithoutPicturesLeavesTheOneInUse_data()
{
    QTest::addColumn<QString>("inUse");  // a working camera, recording
    QTest::addColumn<QByteArray>("inUseClass");
    QTest::addColumn<QString>("beside"); // plugged in beside it: it opens, but never sends a picture
    QTest::addColumn<int>("besideType");
    const QString kNoPicture = QStringLiteral(R"("plugged": false, "stall_after_frames": 0)");
    // A VX310 opens beside any camera but another VX310.
    QTest::newRow("VX310") << R"({"model": "VX310Plus", "fps": 25})" << QByteArray("QCameraVX310Plus")
                           << QString(R"({"model": "VX310", %1})").arg(kNoPicture) << int(PublicDefsData::VX310);
    const struct {
        const char* pszModel;
        DeviceType eType;
    } others[] = {{"VX310Plus", PublicDefsData::VX310Plus}, {"VR310", PublicDefsData::VR310},
                  {"VQ72", PublicDefsData::VQ72}, {"VX310Max", PublicDefsData::VX310Max}};
    for (const auto& other : others)
        QTest::newRow(other.pszModel) << kVX310 << QByteArray("QCameraVX310")
                                      << QString(R"({"model": "%1", %2})").arg(other.pszModel, kNoPicture)
                                      << int(other.eType);
    QTest::newRow("VX320CDuo") << kVX310 << QByteArray("QCameraVX310") << DuoDevice(kNoPicture)
                               << int(PublicDefsData::VX320CDuo);
    // Its command line never answers, and its capture ends before its first frame.
    QTest::newRow("VX340SE") << kVX310 << QByteArray("QCameraVX310")
                             << R"({"model": "VX340SE", "plugged": false,
                                   "serial": {"capture_frames": 0, "silent": true}})"
                             << int(PublicDefsData::VX340SE);
}

void DuoBesideTest::cameraWithoutPicturesLeavesTheOneInUse()
{
    QFETCH(QString, inUse);
    QFETCH(QByteArray, inUseClass);
    QFETCH(QString, beside);
    QFETCH(int, besideType);
    const QString sTitle = QString::fromLatin1(LiveCamera::FindModel(besideType)->pszTitle);
    AppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, %2]})").arg(inUse, beside));
    // The time a camera opened beside is given for its first picture runs on the clock the test steps.
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows(inUseClass.constData()), kWaitMs);
    const QPointer<DeviceBase> pInUse = host.pPage->GetCamera();
    const QStringList settingsBefore = {AppSettings::ReadString("measure/distance"),
                                        AppSettings::ReadString("measure/emissivity"),
                                        AppSettings::ReadString("measure/atmospherictemp")};
    QVERIFY(QMetaObject::invokeMethod(host.Pane(), "slot_record", Q_ARG(bool, true)));
    QSignalSpy finished(host.Pane(), &QVideoViewWidget::signal_recordFinish);
    QSignalSpy passedOver(host.pDetection.get(), &CameraDetection::signal_cameraPassedOver);
    NoticeRecorder notices(host.pPage->GetOnceNoticeTip());

    // Plugged in and opened beside the camera in use, it sends no picture in the time it is given (its stream may
    // fail before): it is given up, and the user is told.
    host.pDevices->SetPlugged(1, true);
    constexpr int kStepMs = 1000;
    QTRY_VERIFY_WITH_TIMEOUT((clock.Step(kStepMs), !passedOver.isEmpty()), kWaitMs + CameraOwner::kFirstPictureMs);
    QCOMPARE(passedOver.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(notices.shown.contains(QStringLiteral("已跳过无法打开的相机 %1：相机无法打开").arg(sTitle)),
                             kWaitMs);

    // The camera in use never left: it streams and records on, and the settings are as they were.
    QVERIFY(pInUse);
    QCOMPARE(host.pPage->GetCamera(), pInUse.data());
    QVERIFY(host.Shows(inUseClass.constData()));
    QVERIFY(StreamsOn(0));
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    QVERIFY(LogTexts().filter(QRegularExpression("^the camera in use leaves")).isEmpty());
    QCOMPARE((QStringList{AppSettings::ReadString("measure/distance"), AppSettings::ReadString("measure/emissivity"),
                          AppSettings::ReadString("measure/atmospherictemp")}),
             settingsBefore);
    host.Pane()->StopRecord();
}

void DuoBesideTest::vx340seTellsItsSettingsOnceInUse()
{
    AppDir app;
    QTemporaryDir dir;
    // A VX340SE set up on the camera itself to other measurement values than the program's.
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1, {"model": "VX340SE", "plugged": false,
                                                          "serial": {"distance": 2.5, "ambient": 30}}]})")
                                      .arg(kVX310));
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
    const auto restore = qScopeGuard([] {
        g_fDistance = 0.3f;
        g_fAtmosphericTemp = 25.0f;
    });
    // However long a loaded machine makes its first picture wait, the time given for it does not run out.
    SteppedClock clock;
    LiveHost host;
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX310"), kWaitMs);
    // What the program has as the VX340SE takes the VX310's place.
    QList<float> distanceAtItsShowing;
    connect(host.pPage.get(), &QOnlineAnalysisWidget::signal_cameraShown, this,
            [&](bool bIsInsert, const QString&, PublicDefsData::DeviceType eType) {
                if (bIsInsert && eType == PublicDefsData::VX340SE)
                    distanceAtItsShowing << g_fDistance;
            });

    host.pDevices->SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.Shows("QCameraVX340SE"), 4 * kWaitMs);
    // Open once its first picture came; the values it reports reach the page only then, from its next frame on.
    QCOMPARE(distanceAtItsShowing, QList<float>{0.3f});
    QTRY_VERIFY_WITH_TIMEOUT(g_fDistance == 2.5f && g_fAtmosphericTemp == 30.0f, kWaitMs);
    QCOMPARE(AppSettings::ReadString("measure/distance"), QString("2.5"));
}
