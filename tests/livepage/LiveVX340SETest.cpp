#include "LiveVX340SETest.h"

#include "LiveTestSupport.h"

#include "AppSettings.h"
#include "CameraClock.h"
#include "LiveCamera.h"
#include "PublicDefsData.h"
#include "QCameraVX340SE.h"
#include "QColorizeDialog.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureMenuItemWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QSerialUser.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "SimDeviceProvider.h"
#include "SimSerialCamera.h"
#include "SteppedClock.h"
#include "ToastTip.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <utility>

using namespace PublicDefsData;

namespace {

constexpr int kWaitMs = 15000;
const QString kCameraName = QStringLiteral("video=VX340SE Thermal Camera");

// A page with the simulated VX340SE inserted and streaming.
struct StreamingPage {
    std::unique_ptr<SimDeviceProvider> pDevices;
    std::unique_ptr<QOnlineAnalysisWidget> pPage;

    explicit StreamingPage(const QTemporaryDir& dir, const QString& sSerialOptions = "{}")
    {
        SimTestHost::UseScenario(dir, QString(R"({"devices": [{"model": "VX340SE", "name": "VX340SE Thermal Camera",
                                                               "serial": %1}]})")
                                          .arg(sSerialOptions));
        pDevices = std::make_unique<SimDeviceProvider>();
        DeviceProvider::SetCurrent(pDevices.get());
        pPage = std::make_unique<QOnlineAnalysisWidget>();
        pPage->resize(1540, 953);
        pPage->show();
        pPage->SetPageActive(true);
        pPage->slot_setCameraStatus(true, kCameraName, VX340SE);
    }
    ~StreamingPage()
    {
        // Frames still queued for the page hand their planes back before it goes.
        pPage->slot_setCameraStatus(false, QString(), VX340SE);
        QCoreApplication::sendPostedEvents(pPage.get(), QEvent::MetaCall);
        pPage.reset();
        DeviceProvider::SetCurrent(nullptr);
    }

    SimSerialCamera& Simulator() { return *pDevices->SerialCamera(0); }
    int PageOf(const char* pszStack) const
    {
        return pPage->findChild<QStackedWidget*>(QString::fromLatin1(pszStack))->currentIndex();
    }
    bool WaitForPicture() const
    {
        return QTest::qWaitFor([&] { return PageOf("stackedWidgetVideo") == 1; }, kWaitMs);
    }
};

// A streaming page whose palette, in the program and in the settings file, starts as white hot; its palette
// picker.
struct PalettePage {
    LiveTest::LinkedAppDir app;
    bool bStarted = StartWhiteHot();
    StreamingPage live;
    QColorizeDialog* pPicker;

    explicit PalettePage(const QTemporaryDir& dir) : live(dir), pPicker(live.pPage->findChild<QColorizeDialog*>()) {}
    ~PalettePage() { g_eColorizeType = WhiteHot; }
    // Its picture shows, and it has its picker.
    bool Ready() { return live.WaitForPicture() && pPicker; }
    static bool StartWhiteHot()
    {
        AppSettings::Write("software/colorizetype", int(WhiteHot));
        g_eColorizeType = WhiteHot;
        return true;
    }
};

} // namespace

void LiveVX340SETest::initTestCase() { QVERIFY(m_dir.isValid()); }

void LiveVX340SETest::init()
{
    LiveTest::InstallCapture();
    LiveTest::ClearCapture();
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    QSerialUser::instance().reset();
    g_bIsVX340SEInit = false;
}

void LiveVX340SETest::cleanup() { QSerialUser::instance().reset(); }

void LiveVX340SETest::reportsReachThePage()
{
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    auto* pCamera = qobject_cast<QCameraVX340SE*>(live.pPage->GetCamera());
    QVERIFY(pCamera);
    QVERIFY(g_bIsVX340SEInit);
    // Each report is linked to its page slot: linking it once more is refused.
    const std::pair<const char*, const char*> links[] = {
        {SIGNAL(signal_setColorizeType(PublicDefsData::ColorizeType)),
         SLOT(slot_setColorizeTypeByDevice(PublicDefsData::ColorizeType))},
        {SIGNAL(signal_setTempRange(int)), SLOT(slot_setTempRange(int))},
        {SIGNAL(signal_setDistance(float)), SLOT(slot_setDistance(float))},
        {SIGNAL(signal_setEmissivity(float)), SLOT(slot_setEmissivity(float))},
        {SIGNAL(signal_setAtmosphericTemp(float)), SLOT(slot_setAtmosphericTemp(float))},
        {SIGNAL(signal_cameraFrameReceived(QImage, QImage, uint8_t*)),
         SLOT(slot_showCameraStream(QImage, QImage, uint8_t*))},
    };
    for (const auto& [pszSignal, pszSlot] : links)
        QVERIFY2(!QObject::connect(pCamera, pszSignal, live.pPage.get(), pszSlot, Qt::UniqueConnection), pszSignal);

    // A change on the camera comes to the page in the camera's reporting order.
    QStringList reports;
    QObject::connect(pCamera, &QCameraVX340SE::signal_setColorizeType, [&](ColorizeType e) {
        reports << QString("colorize %1").arg(int(e));
    });
    QObject::connect(pCamera, &QCameraVX340SE::signal_setDistance,
                     [&](float f) { reports << QString("distance %1").arg(f); });
    QObject::connect(pCamera, &QCameraVX340SE::signal_setTempRange,
                     [&](int n) { reports << QString("range %1").arg(n); });
    live.Simulator().Control("set range 0 distance 2.5 palette 5");
    QVERIFY(QTest::qWaitFor([&] { return reports.size() >= 3; }, kWaitMs));
    QCOMPARE(reports, (QStringList{"colorize 5", "distance 2.5", "range 0"}));

    // Removal takes every link down with the camera.
    live.pPage->slot_setCameraStatus(false, QString(), VX340SE);
    QVERIFY(!live.pPage->GetCamera());
}

void LiveVX340SETest::captureLossIsReported()
{
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    QSignalSpy spyTitle(live.pPage.get(), &QOnlineAnalysisWidget::signal_setOnlineTitleStatus);
    live.Simulator().Control("end-capture");
    QVERIFY(QTest::qWaitFor([&] { return !live.pPage->GetCamera(); }, kWaitMs));
    QVERIFY(!live.pPage->IsCameraInsert());
    QCOMPARE(live.PageOf("stackedWidgetOnlineAnalysis"), 0);
    QCOMPARE(live.PageOf("stackedWidgetDeviceList"), 0);
    QCOMPARE(spyTitle.count(), 1);
    QCOMPARE(spyTitle.last().at(0).toBool(), false);
    QVERIFY(LiveTest::LogLines().contains("camera stream lost: " + kCameraName));
    ToastTip* pNotice = nullptr;
    for (ToastTip* pTip : live.pPage->findChildren<ToastTip*>())
        if (pTip->isVisible())
            pNotice = pTip;
    QVERIFY(pNotice);
    QCOMPARE(pNotice->findChild<QLabel*>("labelToastMessage")->text(),
             QString::fromUtf8("设备视频流中断，请重新连接设备"));
}

void LiveVX340SETest::upgradeRequestReachesTheCamera()
{
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    // Only the VX340SE is asked; the argument is not looked at.
    live.pPage->slot_upgradeByFirmware(VX310);
    QVERIFY2(QTest::qWaitFor(
                 [&] { return live.Simulator().CurrentMode() == SimSerialCamera::Mode::Firmware; }, kWaitMs),
             qPrintable("the camera saw: " + live.Simulator().Lines().join(" | ")));
    QVERIFY(live.Simulator().Lines().contains("frame 55AA20001F5A"));
}

void LiveVX340SETest::paletteRefusedKeepsSettings()
{
    PalettePage page(m_dir);
    QVERIFY(page.Ready());
    StreamingPage& live = page.live;
    QColorizeDialog* pPicker = page.pPicker;

    // A camera that answers takes the palette, and the file follows once it has.
    emit pPicker->signal_setColorizeType(Rainbow);
    QTRY_COMPARE_WITH_TIMEOUT(AppSettings::ReadInt("software/colorizetype"), int(Rainbow), kWaitMs);

    // A camera that has hung up its command line refuses the palette: the file keeps the one the camera last
    // took, and the picker goes back to it.
    // Watched from here on: the hang-up may take the camera away during any of the waits that follow.
    const QPointer<QCameraVX340SE> pAsked(qobject_cast<QCameraVX340SE*>(live.pPage->GetCamera()));
    QVERIFY(pAsked);
    QSignalSpy notSent(pAsked.data(), &QCameraVX340SE::signal_colorizeTypeNotSent);
    // The palette the page was last told while the camera was still its own (afterwards it no longer writes the
    // file): by the refusal's notice, or by the camera's own report of its palette, whichever came last.
    int nToldInUse = -1;
    const auto hear = [&](PublicDefsData::ColorizeType eInForce) {
        if (live.pPage->GetCamera() == pAsked.data())
            nToldInUse = eInForce;
    };
    connect(pAsked.data(), &QCameraVX340SE::signal_colorizeTypeNotSent, this, hear);
    connect(pAsked.data(), &QCameraVX340SE::signal_setColorizeType, this, hear);
    live.Simulator().Control("serial hang_up_after_bytes 0");
    emit pPicker->signal_setColorizeType(Jungle);
    QVERIFY(!live.Simulator().WaitForLine("hangup", kWaitMs).isEmpty());
    emit pPicker->signal_setColorizeType(IronRed);
    QCOMPARE(g_eColorizeType, int(IronRed));
    // (The Jungle frame itself may have been written before the line went, and then counts as taken.) A line hung
    // up is a camera pulled out: its pictures stop too, and once the page has given the camera up, what it had
    // still to send is dropped untold. Either way the palette asked for after the hang-up never reaches the file.
    QTRY_VERIFY_WITH_TIMEOUT((!notSent.isEmpty() && g_eColorizeType != int(IronRed))
                                 || !pAsked || live.pPage->GetCamera() != pAsked,
                             kWaitMs);
    const int nInFile = AppSettings::ReadInt("software/colorizetype");
    QVERIFY2(nInFile == int(Rainbow) || nInFile == int(Jungle), qPrintable(QString::number(nInFile)));
    // The palette the camera has is the one it last took, though its pictures may not show it yet.
    if (!notSent.isEmpty()) {
        const int nInForce = notSent.last().at(0).toInt();
        QVERIFY2(nInForce == int(Rainbow) || nInForce == int(Jungle), qPrintable(QString::number(nInForce)));
    }
    // Only what reached the page while the camera was its own sets the file; a notice sent after the page gave the
    // camera up is heard by nobody but the spy. The camera's taking Jungle, if it did, puts Jungle in force as well,
    // also after a report of a frame that still showed rainbow. While the camera stays, the page shows the palette in
    // the file too (once the camera has gone, the palette chosen last waits for the next one).
    if (nToldInUse >= 0)
        QVERIFY2(nInFile == nToldInUse || nInFile == int(Jungle), qPrintable(QString::number(nToldInUse)));
    if (pAsked && live.pPage->GetCamera() == pAsked)
        QCOMPARE(g_eColorizeType, nInFile);
}

void LiveVX340SETest::paletteChosenWhileTheChannelWaits()
{
    PalettePage page(m_dir);
    QVERIFY(page.Ready());
    StreamingPage& live = page.live;
    QColorizeDialog* pPicker = page.pPicker;

    // Chosen while the shutter waits its time: the camera takes it once that is over, and the file follows.
    QTimer::singleShot(0, pPicker, [pPicker] { emit pPicker->signal_setColorizeType(Jungle); });
    emit live.pPage->GetVideoView()->signal_openShutter();
    QVERIFY(!live.Simulator().WaitForLine("frame 55AA310102335A", kWaitMs).isEmpty());
    QCOMPARE(g_eColorizeType, int(Jungle));
    QTRY_COMPARE_WITH_TIMEOUT(AppSettings::ReadInt("software/colorizetype"), int(Jungle), kWaitMs);

    // One that could not reach it: the picker goes back to the camera's palette, and the user is told.
    auto* pCamera = qobject_cast<QCameraVX340SE*>(live.pPage->GetCamera());
    QVERIFY(pCamera);
    emit pCamera->signal_colorizeTypeNotSent(Rainbow);
    QCOMPARE(g_eColorizeType, int(Rainbow));
    QCOMPARE(AppSettings::ReadInt("software/colorizetype"), int(Rainbow));
    QCOMPARE(live.pPage->findChild<QLabel*>("labelOnlineColorizeText")->text(),
             QColorizeDialog(nullptr).GetColorizeMap().value(Rainbow));
    QCOMPARE(live.pPage->GetToastTip()->findChild<QLabel*>("labelToastMessage")->text(),
             QString::fromUtf8("切换伪彩失败"));
}

void LiveVX340SETest::paletteQueuedBehindARefusedOne()
{
    PalettePage page(m_dir);
    QVERIFY(page.Ready());
    StreamingPage& live = page.live;
    QColorizeDialog* pPicker = page.pPicker;
    auto* pCamera = qobject_cast<QCameraVX340SE*>(live.pPage->GetCamera());
    QVERIFY(pCamera);
    auto* pName = live.pPage->findChild<QLabel*>("labelOnlineColorizeText");
    const QMap<int, QString> names = QColorizeDialog(nullptr).GetColorizeMap();

    // The channel is held by a job before them, until the test lets it go: the palette chosen waits to be sent.
    std::atomic<bool> bChannelHeld{true};
    const auto release = qScopeGuard([&bChannelHeld] { bChannelHeld = false; });
    QObject holder;
    QSerialUser::instance()->Post({&holder}, [&bChannelHeld](QSerialUser&) {
        while (bChannelHeld)
            QThread::msleep(1);
        return true;
    });
    emit pPicker->signal_setColorizeType(IronRed);
    QCOMPARE(g_eColorizeType, int(IronRed));
    // One sent before it could not reach the camera, which keeps white hot: the user is told, the file keeps white
    // hot, and the picker names the palette still on its way.
    emit pCamera->signal_colorizeTypeNotSent(WhiteHot);
    QCOMPARE(live.pPage->GetToastTip()->findChild<QLabel*>("labelToastMessage")->text(),
             QString::fromUtf8("切换伪彩失败"));
    QCOMPARE(AppSettings::ReadInt("software/colorizetype"), int(WhiteHot));
    QCOMPARE(g_eColorizeType, int(IronRed));
    QCOMPARE(pName->text(), names.value(IronRed));

    // The camera takes it: the program, the file and the picker name the palette the camera has.
    bChannelHeld = false;
    QTRY_COMPARE_WITH_TIMEOUT(AppSettings::ReadInt("software/colorizetype"), int(IronRed), kWaitMs);
    QCOMPARE(g_eColorizeType, int(IronRed));
    QCOMPARE(pName->text(), names.value(IronRed));
}

void LiveVX340SETest::cameraParametersShowInMenu()
{
    LiveTest::LinkedAppDir app;
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    QMeasureMenuDialog menu(nullptr);
    QCOMPARE(menu.GetItem(MeasureDistance)->GetValueText(), QString("0.3m"));

    live.Simulator().Control("set distance 2.5 ambient 30");
    QVERIFY(QTest::qWaitFor([] { return g_fDistance == 2.5f && g_fAtmosphericTemp == 30.0f; }, kWaitMs));
    QCOMPARE(AppSettings::ReadString("measure/distance"), QString("2.5"));

    // The settings popup refreshes the menu each time it opens it.
    menu.RefreshAtmosphericTemp();
    QCOMPARE(menu.GetItem(MeasureDistance)->GetValueText(), QString("2.5m"));
    QCOMPARE(menu.GetItem(MeasureAtmosphericTemp)->GetValueText(), QString("30℃"));
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
}

void LiveVX340SETest::programSettingsSentAtOpen()
{
    LiveTest::LinkedAppDir app;
    AppSettings::Write("software/colorizetype", int(Rainbow));
    g_eColorizeType = Rainbow;
    // A camera that powers up in iron red and the high range; the program is set to rainbow and the low range.
    StreamingPage live(m_dir, R"({"palette": 7, "range": 0})");
    QVERIFY(live.WaitForPicture());
    QCOMPARE(live.pPage->GetVideoView()->GetTempRange(), 1);

    // After the port search the camera is told the program's palette and range, before its capture opens.
    const QStringList lines = live.Simulator().Lines();
    const int nProbe = lines.indexOf("frame 55AA1600155A");
    const int nPalette = lines.indexOf("frame 55AA310101325A");
    const int nRange = lines.indexOf("frame 55AA020101035A");
    QVERIFY2(nProbe >= 0 && nPalette > nProbe && nRange > nPalette, qPrintable(lines.join('\n')));

    // The camera's frames carry them, so its reports leave the program's settings as they were (a frame taken
    // before the camera had applied them may report its own for a moment).
    QTRY_VERIFY_WITH_TIMEOUT(g_eColorizeType == Rainbow && live.pPage->GetVideoView()->GetTempRange() == 1
                                 && AppSettings::ReadInt("software/colorizetype") == int(Rainbow),
                             kWaitMs);
    g_eColorizeType = WhiteHot;
}

void LiveVX340SETest::rangeButtonShowsTheCamerasRange()
{
    // The page's clock stands still: every click after the first comes too soon.
    SteppedClock clock;
    clock.Step(100000);
    CameraClock::Install(&clock);
    const auto uninstall = qScopeGuard([] { CameraClock::Install(nullptr); });
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    QVideoViewWidget* pPane = live.pPage->GetVideoView();
    auto* pButton = pPane->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>("btnSwitchRange");
    QVERIFY(pButton);
    QCOMPARE(pPane->GetTempRange(), 1);
    QCOMPARE(g_nGain, 1);

    // Two clicks: the first switches the camera to the high range; the second, once the camera has answered and
    // reported its range, is refused as too frequent. The button names the range the camera is getting, then the
    // one it has, whatever the second click did to it.
    const auto rangeFrames = [&live](const char* pszFrame) { return live.Simulator().Lines().count(pszFrame); };
    pButton->click();
    QCOMPARE(pPane->GetTempRange(), 0);
    QVERIFY(!live.Simulator().WaitForLine("frame 55AA020100025A", kWaitMs).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(live.pPage->GetToastTip()->findChild<QLabel*>("labelToastMessage")->text(),
                              QString::fromUtf8("切换高温"), kWaitMs);
    QCOMPARE(g_nGain, 0);
    const int nLowFrames = rangeFrames("frame 55AA020101035A");
    pButton->click();
    QCOMPARE(pPane->GetTempRange(), 0);
    QCOMPARE(g_nGain, 0);
    QCOMPARE(rangeFrames("frame 55AA020101035A"), nLowFrames);
    g_nGain = 1;
}

void LiveVX340SETest::removalWithAWindowOpenDuringACommand_data()
{
    QTest::addColumn<QString>("slot");
    QTest::newRow("shutter") << "slot_openShutter";
    QTest::newRow("range") << "slot_switchRange";
}

void LiveVX340SETest::removalWithAWindowOpenDuringACommand()
{
    QFETCH(QString, slot);
    StreamingPage live(m_dir);
    QVERIFY(live.WaitForPicture());
    const QPointer<DeviceBase> pCamera = live.pPage->GetCamera();
    // While the command waits for the channel, held by a job before it until the test lets it go, the user opens a
    // modal window, and the camera is pulled out while it is open: the page shows it at once.
    std::atomic<bool> bChannelHeld{true};
    QObject holder;
    QSerialUser::instance()->Post({&holder}, [&bChannelHeld](QSerialUser&) {
        while (bChannelHeld)
            QThread::msleep(1);
        return true;
    });
    bool bWindowShown = false;
    bool bRemovedWhileOpen = false;
    // Posted before the command, so the window opens before any answer of the camera's can arrive.
    QMetaObject::invokeMethod(live.pPage.get(), [&] {
        QDialog window(live.pPage.get());
        QTimer::singleShot(0, &window, [&] {
            bWindowShown = true;
            live.pPage->slot_setCameraStatus(false, QString(), VX340SE);
            bRemovedWhileOpen = !live.pPage->GetCamera() && live.PageOf("stackedWidgetOnlineAnalysis") == 0;
            window.reject();
        });
        window.exec();
    }, Qt::QueuedConnection);
    const QByteArray slotName = slot.toLatin1();
    if (slot == "slot_switchRange")
        QVERIFY(QMetaObject::invokeMethod(live.pPage.get(), slotName.constData(), Q_ARG(int, 0)));
    else
        QVERIFY(QMetaObject::invokeMethod(live.pPage.get(), slotName.constData()));

    QTRY_VERIFY_WITH_TIMEOUT(bWindowShown, kWaitMs);
    QVERIFY(bRemovedWhileOpen);
    QVERIFY(!pCamera);
    // The command of the camera that went tells nothing.
    bChannelHeld = false;
    QTRY_COMPARE_WITH_TIMEOUT(QSerialUser::instance()->PendingJobs(), 0, kWaitMs);
    QCoreApplication::processEvents();
    QVERIFY(!live.pPage->GetToastTip()->isVisible());
}
