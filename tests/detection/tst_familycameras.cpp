// Cameras of the VX310 family (one USB identity, told apart by a model probe through one of three driver copies)
// plugged in and pulled out as a user does, through the page host's own detection and live page: in every order of
// arrival, present at start, with a probe that fails once and with a driver copy missing, a recording running. After
// every step the camera in use is the one expected, opened on its own device under its own name and model, no other
// device streams, a recording ends only when its own camera leaves use, and the page lists every camera that waits.
#include "AppSettings.h"
#include "CameraRecovery.h"
#include "CameraUvcThread.h"
#include "DetectionTestHost.h"
#include "DeviceBase.h"
#include "DeviceProvider.h"
#include "PublicDefsData.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoViewWidget.h"
#include "ShownHost.h"
#include "SimDeviceProvider.h"
#include "SteppedClock.h"
#include "ToastTip.h"
#include "WaitingRows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <SimCamera.h>
#include <SimHardware.h>

#include <algorithm>
#include <memory>

using namespace DetectionTestHost;
using PublicDefsData::DeviceType;

namespace {

constexpr int kWaitMs = 60000;
constexpr int kFps = 50;
constexpr int kVideoShown = 1;
// The frames a camera in use goes on delivering for its stream to count as unbroken.
constexpr long long kFramesOn = 10;
// A product text whose serial number two cameras give.
const QString kFirstVX310Serial = QStringLiteral(R"("product_info": "PN:VX310;SN:P200012503150777;HW:V1.0")");
// The login of the simulated VX320CDuo cameras, which the settings hold.
const QString kDuoPassword = QStringLiteral("Kp4w9");
// A stream that fails for a moment: this many reads in a row fail after this many frames.
constexpr int kHiccupAfter = 150;
constexpr int kHiccupReads = 3;

struct Model {
    const char* pszModel;
    DeviceType eType;
    const char* pszFolder;
    const char* pszTitle;
};
const Model kFamily[] = {{"VX310", PublicDefsData::VX310, "dll_x310", "VX310 Camera"},
                         {"VX310Plus", PublicDefsData::VX310Plus, "dll_x310p", "VX310Plus Camera"},
                         {"VR310", PublicDefsData::VR310, "dll_r310", "VR310 Camera"}};

const Model& ModelNamed(const QString& sModel)
{
    return *std::find_if(std::begin(kFamily), std::end(kFamily),
                         [&sModel](const Model& model) { return sModel == model.pszModel; });
}

// The name the driver lists a simulated camera under, when the scenario gives it none.
QString ListedName(const QString& sModel) { return sModel + " Thermal Camera"; }

// How the model folders of the drivers stand in an application directory: links to the build's, or folders of their
// own with copies of its files, as the build lays them out (moving one out and back is then a folder's move).
enum class DriverFolders { Linked, Copied };

// An application directory of its own: the build's drivers (but for one folder left out), tables and simulated
// hardware.
class AppDir
{
public:
    explicit AppDir(const QString& sLeftOut = QString(), DriverFolders eFolders = DriverFolders::Linked)
    {
        QDir().mkpath(m_dir.filePath("config"));
        QDir().mkpath(m_dir.filePath("dll"));
        const QDir drivers(QString(CORVALE_APP_DIR) + "/dll");
        for (const QString& sFolder : drivers.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (sFolder == sLeftOut)
                continue;
            const QString sTo = m_dir.filePath("dll/" + sFolder);
            if (eFolders == DriverFolders::Linked) {
                QFile::link(drivers.filePath(sFolder), sTo);
                continue;
            }
            QDir().mkpath(sTo);
            const QDir folder(drivers.filePath(sFolder));
            for (const QString& sFile : folder.entryList(QDir::Files))
                QFile::copy(folder.filePath(sFile), sTo + "/" + sFile);
        }
        QFile::link(QString(CORVALE_APP_DIR) + "/cfg", m_dir.filePath("cfg"));
        QFile::link(QString(CORVALE_APP_DIR) + "/config/tpform", m_dir.filePath("config/tpform"));
        QFile::link(QString(CORVALE_APP_DIR) + "/libcorvale_sim.so", m_dir.filePath("libcorvale_sim.so"));
        QFile::link(QString(CORVALE_APP_DIR) + "/corvale_vx340se_sim", m_dir.filePath("corvale_vx340se_sim"));
        AppSettings::SetApplicationDirectory(m_dir.path());
        AppSettings::WriteAllDefaults();
        AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, kDuoPassword);
    }
    ~AppDir() { AppSettings::SetApplicationDirectory(CORVALE_APP_DIR); }

private:
    QTemporaryDir m_dir;
};

SimDeviceProvider& Devices() { return *dynamic_cast<SimDeviceProvider*>(DeviceProvider::Current()); }

// Shows the page host's window, and waits until its detection watches the devices.
void Show(ShownHost& host)
{
    host.window.show();
    QVERIFY(QTest::qWaitFor([] { return Devices().IsStarted(); }, kWaitMs));
}

std::shared_ptr<sim::SimCamera> Sim(int nIndex) { return sim::Hardware::Instance().Cameras().at(size_t(nIndex)); }

// The device a path of the simulated hardware names ("...#sim-2#..." is device 1); -1 for none.
int DeviceOf(const QString& sPath)
{
    static const QRegularExpression reDevice(QStringLiteral("#SIM-(\\d+)#"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = reDevice.match(sPath);
    return match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
}

// Plugs the simulated camera in or pulls it out, and waits until detection has heard it.
void Plug(int nIndex, bool bPlug)
{
    Devices().SetPlugged(nIndex, bPlug);
    const QString sPath = Devices().DevicePath(nIndex);
    const QString sHeard = (bPlug ? "SetCameraStatus out:" : "捕捉设备拔出:") + sPath;
    QVERIFY2(QTest::qWaitFor([&] { return SimTestHost::LogTexts().contains(sHeard); }, kWaitMs), qPrintable(sHeard));
}

// Every camera detection announced (and announced as gone) under a device's path bears that device's name and model.
void CheckAnnouncements(const QSignalSpy& status, const QStringList& models)
{
    for (const QList<QVariant>& announced : status) {
        const int nIndex = DeviceOf(announced.at(3).toString());
        QVERIFY2(nIndex >= 0 && nIndex < models.size(), qPrintable(announced.at(3).toString()));
        const QString sModel = models.at(nIndex);
        QCOMPARE(announced.at(1).toString(), ListedName(sModel));
        QCOMPARE(announced.at(2).value<DeviceType>(), ModelNamed(sModel).eType);
    }
}

// The page's camera in use and what is around it.
struct LiveState {
    QOnlineAnalysisWidget& page;
    QStringList models; // the simulated devices' models, in scenario order

    bool ShowsVideo() const
    {
        return page.findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex() == kVideoShown;
    }

    // The device nInUse (none: -1) is the camera in use, shown under its own name and model, and streaming; no other
    // device streams; nWaiting cameras are listed as waiting.
    bool Is(int nInUse, int nWaiting) const
    {
        if (WaitingRows(page).size() != nWaiting)
            return false;
        for (int i = 0; i < models.size(); ++i) {
            if (i != nInUse && Sim(i)->Streaming())
                return false;
        }
        if (nInUse < 0)
            return !page.GetCamera();
        bool bShown = false;
        QString sName;
        DeviceType eType = PublicDefsData::VX340SE;
        page.GetCameraShown(bShown, sName, eType);
        const Model& model = ModelNamed(models.at(nInUse));
        const QByteArray className = QByteArray("QCamera") + model.pszModel;
        return bShown && sName == ListedName(model.pszModel) && eType == model.eType && page.GetCamera()
               && page.GetCamera()->inherits(className.constData()) && ShowsVideo() && Sim(nInUse)->Streaming();
    }

    QString Describe() const
    {
        QStringList streaming;
        for (int i = 0; i < models.size(); ++i) {
            if (Sim(i)->Streaming())
                streaming << QString::number(i);
        }
        return QString("page camera %1, streaming [%2], waiting %3")
            .arg(page.GetCamera() ? page.GetCamera()->metaObject()->className() : "none", streaming.join(","),
                 WaitingRows(page).join(" | "));
    }
};

bool StreamsOn(int nIndex)
{
    const auto pCamera = Sim(nIndex);
    const long long nFrom = pCamera->FramesProduced();
    return QTest::qWaitFor([&] { return pCamera->FramesProduced() >= nFrom + kFramesOn; }, kWaitMs);
}

// On the stepped clock: steps the camera's frames, the page taking each, until it has produced nFrames.
bool StepUntil(sim::SimCamera& camera, long long nFrames)
{
    const QDeadlineTimer deadline(kWaitMs);
    while (camera.FramesProduced() < nFrames) {
        if (deadline.hasExpired() || !SimTestHost::StepFrames(camera, 1))
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

QString Device(const QString& sModel, bool bPlugged, const QString& sExtra = QString())
{
    return QString(R"({"model": "%1", "fps": %2, "plugged": %3%4})")
        .arg(sModel)
        .arg(kFps)
        .arg(bPlugged ? "true" : "false", sExtra.isEmpty() ? QString() : ", " + sExtra);
}

} // namespace

class TestFamilyCameras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void familyInEveryOrder_data();
    void familyInEveryOrder();
    void twinsOfOneName_data();
    void twinsOfOneName();
    void sameNameWaitIsToldOnceAndListed();
    void waitForACloseIsListedUntilItEnds();
    void cameraAnnouncedAgainKeepsItsOwnPath();
    void driverFoldersRemovedAndRestored_data();
    void driverFoldersRemovedAndRestored();
    void lostCameraComesBackOnceItCanBeToldApart_data();
    void lostCameraComesBackOnceItCanBeToldApart();
    void cameraHeldBackWaitsWhileItsTwinCannotBeToldApart();
    void probeThatFailsWhileAnotherArrives_data();
    void probeThatFailsWhileAnotherArrives();
    void probeBesideACameraOfAnotherKind();
    void cameraPassedOverOpensOnceItsDriversAreBack();
    void silentCameraOfTheSameDriversGivesTheWorkingOneBack_data();
    void silentCameraOfTheSameDriversGivesTheWorkingOneBack();
    void refusedOpenIsLoggedAsRefused();
    void captureCameraOpensItsOwnDeviceBesideATwin();

private:
    // The columns of familyInEveryOrder_data.
    static void AddFamilyColumns();
    // Plays the steps of the current data row.
    void RunFamilySteps();

    QTemporaryDir m_scenarioDir;
};

void TestFamilyCameras::initTestCase()
{
    qRegisterMetaType<DeviceType>();
    g_sServerAddress.clear();
    InstallCapture();
}

void TestFamilyCameras::init()
{
    // Every page shuts the process log down as it goes.
    InstallCapture();
    ClearCapture();
}

void TestFamilyCameras::AddFamilyColumns()
{
    // The models in the order they arrive: device N of the scenario is the N-th to arrive.
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QList<int>>("atStart");  // devices plugged in when the program starts
    QTest::addColumn<int>("failsOnce");       // the device whose first model probe fails; -1: none
    QTest::addColumn<QString>("leftOut");     // the driver folder missing; empty: none
    QTest::addColumn<int>("hiccups");         // the device whose stream fails for a moment once in use; -1: none
    // "<step> -> <device in use, or none> [waits <n>] [rec] [hiccup] [passed over]": "+N" plugs device N in, "-N" pulls
    // it out, "start" is the program's start. "rec" starts a recording on the camera in use once the step has settled;
    // "hiccup": the camera in use has had its stream fail for a moment and was reopened.
    QTest::addColumn<QStringList>("steps");
}

void TestFamilyCameras::familyInEveryOrder_data()
{
    AddFamilyColumns();
    QStringList orders[6];
    QStringList family{"VX310", "VX310Plus", "VR310"};
    std::sort(family.begin(), family.end());
    int nOrder = 0;
    do {
        orders[nOrder++] = family;
    } while (std::next_permutation(family.begin(), family.end()));

    for (const QStringList& models : orders) {
        const QByteArray order = models.join(", ").toLatin1();
        QTest::addRow("one by one: %s", order.constData())
            << models << QList<int>{} << -1 << QString() << -1
            << QStringList{"+0 -> 0 rec", "+1 -> 1 rec", "+2 -> 2 rec", "-0 -> 2", "-2 -> 1", "-1 -> none"};
        // The first one found is opened; each is known by its serial number, so the third is not taken for the second.
        QTest::addRow("two present at start: %s", order.constData())
            << models << QList<int>{0, 1} << -1 << QString() << -1
            << QStringList{"start -> 0 rec", "+2 -> 2 rec", "-0 -> 2", "-2 -> 1", "-1 -> none"};
        QTest::addRow("the first probe fails once: %s", order.constData())
            << models << QList<int>{} << 0 << QString() << -1
            << QStringList{"+0 -> 0 rec", "+1 -> 1 rec", "+2 -> 2", "-2 -> 1", "-1 -> 0", "-0 -> none"};
        // The last one's copy is the one the probe of the second would take first in some orders.
        QTest::addRow("the last one's driver copy missing: %s", order.constData())
            << models << QList<int>{} << -1 << QString::fromLatin1(ModelNamed(models.at(2)).pszFolder) << -1
            << QStringList{"+0 -> 0 rec", "+1 -> 1 rec", "+2 -> 1 passed over", "-0 -> 1", "-2 -> 1", "-1 -> none"};
    }
}

void TestFamilyCameras::familyInEveryOrder() { RunFamilySteps(); }

void TestFamilyCameras::twinsOfOneName_data()
{
    AddFamilyColumns();
    // Two cameras of one model, which the driver lists under one name, are two cameras: each is known by its serial
    // number. The newer one takes over; reopened after its stream failed for a moment, it opens its own device; pulled
    // out, the other one comes back into use, and so on.
    for (const Model& model : kFamily) {
        QTest::addRow("twins of one name: %s", model.pszModel)
            << QStringList{model.pszModel, model.pszModel} << QList<int>{} << -1 << QString() << 1
            << QStringList{"+0 -> 0 rec", "+1 -> 1 rec hiccup", "-1 -> 0 rec", "+1 -> 1", "-0 -> 1", "-1 -> none"};
    }
}

void TestFamilyCameras::twinsOfOneName() { RunFamilySteps(); }

void TestFamilyCameras::RunFamilySteps()
{
    QFETCH(QStringList, models);
    QFETCH(QList<int>, atStart);
    QFETCH(int, failsOnce);
    QFETCH(QString, leftOut);
    QFETCH(int, hiccups);
    QFETCH(QStringList, steps);

    AppDir app(leftOut);
    QStringList devices;
    for (int i = 0; i < models.size(); ++i) {
        QString sFaults;
        if (i == failsOnce)
            sFaults = R"("init_fails": 1)";
        else if (i == hiccups)
            sFaults = QString(R"("read_fails_after": %1, "read_fails_count": %2)").arg(kHiccupAfter).arg(kHiccupReads);
        devices << Device(models[i], atStart.contains(i), sFaults);
    }
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1]})").arg(devices.join(", ")));
    ShownHost host;
    QSignalSpy status(&host.window, &MainWindow::signal_setCameraStatus);
    QVideoViewWidget* pPane = host.page.GetVideoView();
    QSignalSpy finished(pPane, &QVideoViewWidget::signal_recordFinish);
    Show(host);
    const LiveState live{host.page, models};

    int nRecording = -1; // the device whose recording runs
    int nFinished = 0;
    for (const QString& sStep : steps) {
        const QStringList parts = sStep.split(' ');
        const QString sAction = parts.at(0);
        const int nInUse = parts.at(2) == "none" ? -1 : parts.at(2).toInt();
        const int nWaitsAt = parts.indexOf("waits");
        const int nWaiting = nWaitsAt < 0 ? 0 : parts.at(nWaitsAt + 1).toInt();
        if (sAction != "start")
            Plug(sAction.mid(1).toInt(), sAction.startsWith('+'));
        if (QTest::currentTestFailed())
            return;
        if (sAction.mid(1).toInt() == failsOnce && sAction.startsWith('+')) {
            // Waits, said so, and is probed again.
            QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(QStringLiteral("无法读取新连接相机的型号，正在重试")),
                                     kWaitMs);
        }
        if (sStep.endsWith("passed over")) {
            const QString sNotice = QString("已跳过无法打开的相机 %1：相机驱动文件缺失")
                                        .arg(ModelNamed(models.at(sAction.mid(1).toInt())).pszTitle);
            QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(sNotice), kWaitMs);
        }

        if (parts.contains("hiccup")) {
            // Its failed reads have come and gone, and it streams again.
            QTRY_VERIFY_WITH_TIMEOUT(Sim(nInUse)->FramesProduced() > kHiccupAfter + kFramesOn, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!SimTestHost::LogTexts().filter("camera stopped, reopening it").isEmpty(), kWaitMs);
        }
        // Settled: the camera expected in use goes on streaming, and nothing else changed meanwhile.
        QTRY_VERIFY2_WITH_TIMEOUT(live.Is(nInUse, nWaiting), qPrintable(sStep + ": " + live.Describe()), kWaitMs);
        if (nInUse >= 0)
            QVERIFY(StreamsOn(nInUse));
        QVERIFY2(live.Is(nInUse, nWaiting), qPrintable(sStep + ": " + live.Describe()));

        // A recording ends when its camera leaves use, and only then.
        if (nRecording >= 0 && nRecording != nInUse) {
            ++nFinished;
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), nFinished, kWaitMs);
            nRecording = -1;
        }
        QCOMPARE(finished.count(), nFinished);
        QCOMPARE(g_bIsRecording, nRecording >= 0);
        if (parts.contains("rec") && nRecording < 0) {
            QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
            QTRY_VERIFY_WITH_TIMEOUT(g_bIsRecording, kWaitMs);
            nRecording = nInUse;
        }
    }
    if (nRecording >= 0)
        pPane->StopRecord();
    // No camera was announced under another's path or model, and none was measured as another model.
    CheckAnnouncements(status, models);
    for (const QString& sMeasured : SimTestHost::LogTexts().filter("the live view measures frames as type"))
        QVERIFY2(std::any_of(std::begin(kFamily), std::end(kFamily),
                             [&sMeasured](const Model& model) {
                                 return sMeasured.endsWith(QString(" %1").arg(int(model.eType)));
                             }),
                 qPrintable(sMeasured));
}

void TestFamilyCameras::sameNameWaitIsToldOnceAndListed()
{
    // A VX310Max in use, a VX310 kept behind it, and a second VX310 that gives the first one's serial number (the
    // driver lists both under one name).
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [{"model": "VX310Max", "fps": %1}, %2, %3, %4]})")
                                   .arg(kFps)
                                   .arg(Device("VX310", false, kFirstVX310Serial), Device("VX310", false, kFirstVX310Serial),
                                        Device("VR310", false)));
    ShownHost host;
    Show(host);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310Max"), kWaitMs);
    // Plugged in, the first VX310 is opened beside the VX310Max and takes its place; the VX310Max, plugged in again,
    // takes it back, and the VX310 stays behind it.
    Plug(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310"), kWaitMs);
    Plug(0, false);
    Plug(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310Max"), kWaitMs);
    QVERIFY(StreamsOn(0));

    // The second VX310 cannot be told apart from the first by its serial number: it waits, is listed (its model unread), and the user is
    // told once what to do.
    const QString sNotToldApart = QStringLiteral("新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台");
    Plug(2, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(sNotToldApart), kWaitMs);
    QCOMPARE(WaitingRows(host.page), QStringList{QStringLiteral("新连接的相机: ") + sNotToldApart});
    // Looked at again as the listing changes (a VR310 plugged in and taken into use), it waits on, told no more.
    Plug(3, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVR310"), kWaitMs);
    QVERIFY(StreamsOn(3));
    QCOMPARE(host.notices.shown.count(sNotToldApart), 1);
    QCOMPARE(WaitingRows(host.page), QStringList{QStringLiteral("新连接的相机: ") + sNotToldApart});
    QVERIFY(!Sim(1)->Streaming() && !Sim(2)->Streaming());

    // The first VX310 pulled out: the second is known by its serial number, stays behind the VR310 plugged in after it, and is
    // listed no more.
    Plug(1, false);
    QTRY_VERIFY_WITH_TIMEOUT(WaitingRows(host.page).isEmpty(), kWaitMs);
    QVERIFY(StreamsOn(3));
    QVERIFY(host.page.GetCamera()->inherits("QCameraVR310"));
    // The VR310 pulled out: the second VX310 takes its place, on its own device.
    Plug(3, false);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310")
                                 && Sim(2)->Streaming(),
                             kWaitMs);
    QVERIFY(!Sim(1)->Streaming());
}

void TestFamilyCameras::waitForACloseIsListedUntilItEnds()
{
    // A VX310 whose read hangs in its driver after 80 frames, for two minutes of the cameras' clock; a VX310Max; and a
    // second VX310 of another name, which needs the drivers the first holds while its close waits for that read.
    AppDir app;
    UseScenario(m_scenarioDir,
                QString(R"({"clock": "stepped", "devices": [%1, {"model": "VX310Max", "fps": %2, "plugged": false}, %3]})")
                    .arg(Device("VX310", true, R"("stall_after_frames": 80, "stall_ms": 120000, "stall_holds": true)"),
                         QString::number(kFps), Device("VX310", false, R"("name": "VX310 Second")")));
    sim::Hardware& hardware = sim::Hardware::Instance();
    ShownHost host;
    Show(host);
    const auto shows = [&host](const char* pszClass, int nIndex) {
        return host.page.GetCamera() && host.page.GetCamera()->inherits(pszClass) && Sim(nIndex)->Streaming();
    };
    QTRY_VERIFY_WITH_TIMEOUT(shows("QCameraVX310", 0), kWaitMs);
    QVERIFY(StepUntil(*Sim(0), 80));
    QTRY_VERIFY_WITH_TIMEOUT(Sim(0)->WaitingForClock(), kWaitMs);

    // The VX310Max takes its place once it shows pictures; the VX310's close waits for its read.
    Plug(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(Sim(1)->Streaming(), kWaitMs);
    QVERIFY(StepUntil(*Sim(1), 60));
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310Max"), kWaitMs);

    // The second VX310 waits for that close: the VX310Max goes on, and the page lists the VX310 as waiting, also once
    // the notice is gone.
    const QString sForClose = QStringLiteral("新连接的相机正在等待上一台相机关闭");
    Plug(2, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(sForClose), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!host.page.GetOnceNoticeTip()->isVisible(), kWaitMs);
    QCOMPARE(WaitingRows(host.page), QStringList{QStringLiteral("VX310 Camera: ") + sForClose});
    QVERIFY(StepUntil(*Sim(1), Sim(1)->FramesProduced() + 20));
    QVERIFY(host.page.GetCamera()->inherits("QCameraVX310Max"));
    QCOMPARE(WaitingRows(host.page), QStringList{QStringLiteral("VX310 Camera: ") + sForClose});

    // The read ends and the close returns: the second VX310 takes the VX310Max's place, and waits no more.
    hardware.StepClock(std::chrono::milliseconds(125000));
    hardware.RunClock();
    QTRY_VERIFY_WITH_TIMEOUT(shows("QCameraVX310", 2), kWaitMs);
    QVERIFY(WaitingRows(host.page).isEmpty());
}

void TestFamilyCameras::cameraAnnouncedAgainKeepsItsOwnPath()
{
    // Only the VX310's driver copy is there: the VX310Plus and the VR310 are probed, announced and passed over; the
    // VQ72 is taken into use, and once it goes each of them is looked at again.
    AppDir app;
    QFile::remove(AppSettings::ApplicationDirectory() + "/dll/dll_x310p");
    QFile::remove(AppSettings::ApplicationDirectory() + "/dll/dll_r310");
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2, {"model": "VQ72", "fps": %3, "plugged": false}]})")
                                   .arg(Device("VX310Plus", true), Device("VR310", false), QString::number(kFps)));
    const QStringList models{"VX310Plus", "VR310", "VQ72"};
    ShownHost host;
    QSignalSpy status(&host.window, &MainWindow::signal_setCameraStatus);
    Show(host);
    QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(QStringLiteral("相机驱动文件缺失：dll/dll_x310p/libsenuvc.so")),
                             kWaitMs);
    Plug(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(
        host.notices.shown.contains(QStringLiteral("已跳过无法打开的相机 VR310 Camera：相机驱动文件缺失")), kWaitMs);
    Plug(2, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVQ72"), kWaitMs);
    Plug(2, false);
    Plug(1, false);
    Plug(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(SimTestHost::CountLogText("CheckDeviceType in") >= 3, kWaitMs);
    QCoreApplication::processEvents();

    // Every announcement and removal named the device of its path, by its own name and model; the VR310 plugged in
    // again was probed as itself, and nothing streams.
    QVERIFY(!status.isEmpty());
    for (const QList<QVariant>& announced : status) {
        const int nIndex = DeviceOf(announced.at(3).toString());
        QVERIFY2(nIndex >= 0, qPrintable(announced.at(3).toString()));
        if (models.at(nIndex) == "VQ72") {
            QCOMPARE(announced.at(2).value<DeviceType>(), PublicDefsData::VQ72);
            continue;
        }
        QCOMPARE(announced.at(1).toString(), ListedName(models.at(nIndex)));
        QCOMPARE(announced.at(2).value<DeviceType>(), ModelNamed(models.at(nIndex)).eType);
    }
    QVERIFY(SimTestHost::LogTexts().filter(QRegularExpression("^CheckDeviceType out, .*eDeviceType: 4$")).size() >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Sim(0)->Streaming() && !Sim(1)->Streaming(), kWaitMs);
}

void TestFamilyCameras::lostCameraComesBackOnceItCanBeToldApart_data()
{
    QTest::addColumn<bool>("twinFirst"); // the twin waits before the camera is lost, and is pulled out as it is
    QTest::newRow("the twin plugged in after the loss") << false;
    QTest::newRow("the twin pulled out as the camera is lost") << true;
}

void TestFamilyCameras::lostCameraComesBackOnceItCanBeToldApart()
{
    // A VX310 whose reads fail after 150 frames, through every reopening of it, until it is lost; and a twin that gives
    // its serial number.
    QFETCH(bool, twinFirst);
    AppDir app;
    const QString sFailsForGood = QString(R"(%1, "read_fails_after": %2, "read_fails_count": %3)")
                                      .arg(kFirstVX310Serial)
                                      .arg(kHiccupAfter)
                                      .arg(CameraUvcThread::kReadFailureLimit * (CameraRecovery::kTries + 1));
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2]})")
                                   .arg(Device("VX310", true, sFailsForGood), Device("VX310", false, kFirstVX310Serial)));
    ShownHost host;
    Show(host);
    const LiveState live{host.page, {"VX310", "VX310"}};
    if (twinFirst) {
        QTRY_VERIFY2_WITH_TIMEOUT(live.Is(0, 0), qPrintable(live.Describe()), kWaitMs);
        Plug(1, true);
        QTRY_COMPARE_WITH_TIMEOUT(WaitingRows(host.page).size(), 1, kWaitMs);
        // Pulled out in the event loop's next turn after the page took leave of the camera, as a user might.
        const QString sPulled = "捕捉设备拔出:" + Devices().DevicePath(1);
        connect(&host.page, &QOnlineAnalysisWidget::signal_cameraShown, &host.page, [](bool bIsInsert) {
            if (!bIsInsert)
                QMetaObject::invokeMethod(&Devices(), [] { Devices().SetPlugged(1, false); }, Qt::QueuedConnection);
        });
        QTRY_VERIFY_WITH_TIMEOUT(SimTestHost::LogTexts().contains(sPulled), kWaitMs);
        QVERIFY(!SimTestHost::LogTexts().filter("camera stopped again after").isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!SimTestHost::LogTexts().filter("camera stopped again after").isEmpty(), kWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(live.Is(-1, 0), qPrintable(live.Describe()), kWaitMs);
        // The twin plugged in cannot be told apart from it: the twin waits, and the lost camera is not taken again.
        Plug(1, true);
        QTRY_VERIFY2_WITH_TIMEOUT(live.Is(-1, 1), qPrintable(live.Describe()), kWaitMs);
        // The twin pulled out: the lost camera, still plugged in, is in use again on its own device.
        Plug(1, false);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(0, 0), qPrintable(live.Describe()), kWaitMs);
    QVERIFY(StreamsOn(0));
    QVERIFY2(live.Is(0, 0), qPrintable(live.Describe()));
}

void TestFamilyCameras::cameraHeldBackWaitsWhileItsTwinCannotBeToldApart()
{
    // A VX310 in use, a VX310Max that takes over from it, and a twin of the VX310 giving its serial number, which the
    // driver lists first.
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2, %3]})")
                                   .arg(Device("VX310", false, kFirstVX310Serial), Device("VX310Max", false),
                                        Device("VX310", true, kFirstVX310Serial)));
    ShownHost host;
    Show(host);
    const LiveState live{host.page, {"VX310", "VX310Max", "VX310"}};
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(2, 0), qPrintable(live.Describe()), kWaitMs);
    Plug(1, true);
    const auto maxInUse = [&] {
        return host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310Max") && Sim(1)->Streaming()
               && !Sim(2)->Streaming() && live.ShowsVideo();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(maxInUse(), qPrintable(live.Describe()), kWaitMs);
    Plug(0, true);
    QTRY_COMPARE_WITH_TIMEOUT(WaitingRows(host.page).size(), 1, kWaitMs);
    QVERIFY2(maxInUse(), qPrintable(live.Describe()));

    // The VX310Max pulled out: the VX310 held back is not opened while which of the two is which cannot be told (the
    // page would open the twin in its place); both wait, and only the twin is called new.
    Plug(1, false);
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(-1, 2), qPrintable(live.Describe()), kWaitMs);
    QCOMPARE(WaitingRows(host.page),
             (QStringList{QStringLiteral("新连接的相机: 新连接的相机与另一台已连接的同名相机无法区分，请拔下其中一台"),
                          QStringLiteral("VX310 Camera: 此相机与另一台已连接的同名相机无法区分，请拔下其中一台")}));
    // The twin pulled out: the VX310 is in use again, on its own device.
    Plug(0, false);
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(2, 0), qPrintable(live.Describe()), kWaitMs);
    QVERIFY(StreamsOn(2));
    QVERIFY2(live.Is(2, 0), qPrintable(live.Describe()));
}

void TestFamilyCameras::probeThatFailsWhileAnotherArrives_data()
{
    QTest::addColumn<bool>("inUseFirst"); // the camera in use is pulled out first, else the other one
    QTest::newRow("the camera in use pulled out first") << true;
    QTest::newRow("the other pulled out first") << false;
}

void TestFamilyCameras::probeThatFailsWhileAnotherArrives()
{
    // A VX310 whose first model probe fails, and a VX310Plus plugged in before that probe is tried again: neither
    // camera can be told from the other by when it came. Whichever is taken into use is the camera it is shown as;
    // the other is known as itself, each leaves as itself, and one plugged in again is itself.
    QFETCH(bool, inUseFirst);
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2]})")
                                   .arg(Device("VX310", false, R"("init_fails": 1)"), Device("VX310Plus", false)));
    ShownHost host;
    Show(host);
    const LiveState live{host.page, {"VX310", "VX310Plus"}};
    Plug(0, true);
    Plug(1, true);
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(0, 0) || live.Is(1, 0), qPrintable(live.Describe()), kWaitMs);
    const int nInUse = live.Is(0, 0) ? 0 : 1;
    QVERIFY(StreamsOn(nInUse));
    QVERIFY2(live.Is(nInUse, 0), qPrintable(live.Describe()));

    const int nFirst = inUseFirst ? nInUse : 1 - nInUse;
    const int nOther = 1 - nFirst;
    struct Step {
        int nDevice;
        bool bPlug;
        int nInUse; // the device in use after the step, -1: none
    };
    // Plugged in again into its own path, which the page may have known the other one by, the first one pulled out is
    // itself and takes over.
    const Step steps[] = {
        {nFirst, false, nOther}, {nFirst, true, nFirst}, {nOther, false, nFirst}, {nFirst, false, -1}};
    for (const Step& step : steps) {
        Plug(step.nDevice, step.bPlug);
        QTRY_VERIFY2_WITH_TIMEOUT(live.Is(step.nInUse, 0), qPrintable(live.Describe()), kWaitMs);
        if (step.nInUse >= 0)
            QVERIFY(StreamsOn(step.nInUse));
        QVERIFY2(live.Is(step.nInUse, 0), qPrintable(live.Describe()));
    }
}

void TestFamilyCameras::probeBesideACameraOfAnotherKind()
{
    // A VQ72 in use; a VX310Plus whose device does not open at its first probe, then a VX310 whose device does not
    // open at its first probe either, while the VX310Plus's does. The VQ72 is no device of the family's listing: the
    // device that did not open is not taken for it, so the VX310 is not taken for the VX310Plus's device.
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2, {"model": "VQ72", "fps": %3, "plugged": true}]})")
                                   .arg(Device("VX310Plus", false, R"("open_fails": 1)"),
                                        Device("VX310", false, R"("open_fails": 1)"))
                                   .arg(kFps));
    ShownHost host;
    QSignalSpy status(&host.window, &MainWindow::signal_setCameraStatus);
    Show(host);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVQ72") && Sim(2)->Streaming(),
                             kWaitMs);
    const QStringList models{"VX310Plus", "VX310"};
    const LiveState live{host.page, models};
    Plug(0, true);
    Plug(1, true);
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(0, 0) || live.Is(1, 0), qPrintable(live.Describe()), kWaitMs);
    QVERIFY(StreamsOn(live.Is(0, 0) ? 0 : 1));
    QSignalSpy family(&host.window, &MainWindow::signal_setCameraStatus);
    for (const QList<QVariant>& announced : status) {
        if (DeviceOf(announced.at(3).toString()) < 2)
            family.append(announced);
    }
    CheckAnnouncements(family, models);
}

void TestFamilyCameras::cameraPassedOverOpensOnceItsDriversAreBack()
{
    // A VX310Max, the only camera, plugged in while its driver folder is moved away: it cannot be opened and the user
    // is told. The folder moved back, it is opened without being plugged in again.
    AppDir app(QString(), DriverFolders::Copied);
    const QString sFolder = AppSettings::ApplicationDirectory() + "/dll/dll_x310max";
    const QString sAway = m_scenarioDir.filePath("dll_x310max");
    QVERIFY(!QFileInfo(sFolder).isSymLink() && QDir().rename(sFolder, sAway));
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1]})").arg(Device("VX310Max", false)));
    ShownHost host;
    Show(host);
    Plug(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(
        !SimTestHost::LogTexts().filter("the live page could not open the camera").isEmpty(), kWaitMs);
    QVERIFY(!host.page.GetCamera());
    QVERIFY(QDir().rename(sAway, sFolder));
    const auto inUse = [&] {
        return host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX310Max") && Sim(0)->Streaming()
               && host.page.findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex() == kVideoShown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inUse(), kWaitMs);
    QVERIFY(StreamsOn(0));
}

void TestFamilyCameras::driverFoldersRemovedAndRestored_data()
{
    // What is moved away and back: the model folders (folders, as the build lays them out), or the driver files in
    // them.
    QTest::addColumn<QString>("sMoved");
    QTest::newRow("model folders") << "";
    QTest::newRow("driver files") << "/libsenuvc.so";
}

void TestFamilyCameras::driverFoldersRemovedAndRestored()
{
    QFETCH(QString, sMoved);
    // A VX310 in use; the other models' driver copies are taken away while the program runs, then put back.
    AppDir app(QString(), DriverFolders::Copied);
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2]})").arg(Device("VX310", true), Device("VX310Plus", false)));
    const QStringList models{"VX310", "VX310Plus"};
    ShownHost host;
    Show(host);
    const LiveState live{host.page, models};
    QTRY_VERIFY_WITH_TIMEOUT(live.Is(0, 0), kWaitMs);
    const QString sDrivers = AppSettings::ApplicationDirectory() + "/dll/";
    const QString sAway = m_scenarioDir.filePath("moved/");
    for (const char* pszFolder : {"dll_x310p", "dll_r310"}) {
        QVERIFY(!QFileInfo(sDrivers + pszFolder).isSymLink());
        QVERIFY(QDir().mkpath(QFileInfo(sAway + pszFolder + sMoved).path()));
        QVERIFY(QDir().rename(sDrivers + pszFolder + sMoved, sAway + pszFolder + sMoved));
    }

    // The VX310Plus waits for the copies that are missing, and says so.
    Plug(1, true);
    const QString sMissing = QStringLiteral("相机驱动文件缺失：dll/dll_x310p/libsenuvc.so");
    QTRY_COMPARE_WITH_TIMEOUT(WaitingRows(host.page), QStringList{QStringLiteral("新连接的相机: ") + sMissing}, kWaitMs);
    QVERIFY(live.Is(0, 1));

    // Put back, they are noticed: the VX310Plus is probed and taken into use, and waits no more.
    for (const char* pszFolder : {"dll_x310p", "dll_r310"})
        QVERIFY(QDir().rename(sAway + pszFolder + sMoved, sDrivers + pszFolder + sMoved));
    QTRY_VERIFY2_WITH_TIMEOUT(live.Is(1, 0), qPrintable(live.Describe()), kWaitMs);
    QVERIFY(StreamsOn(1));
    QVERIFY(QDir(sAway).removeRecursively());
}

void TestFamilyCameras::silentCameraOfTheSameDriversGivesTheWorkingOneBack_data()
{
    // The working camera, and a camera that shares its drivers (the two cannot be open together) and sends no picture.
    QTest::addColumn<QString>("sWorking");
    QTest::addColumn<QString>("sWorkingClass");
    QTest::addColumn<QString>("sSilent");
    QTest::addColumn<QString>("sSilentTitle");
    // The driver lists the silent camera, once plugged in, before the working one.
    QTest::addColumn<bool>("silentListedFirst");
    const QString sStalled = R"("stall_after_frames": 0)";
    for (const Model& model : kFamily) {
        QTest::addRow("a second %s", model.pszModel)
            << Device(model.pszModel, true) << QString("QCamera") + model.pszModel
            << Device(model.pszModel, false, sStalled) << QString::fromLatin1(model.pszTitle) << false;
    }
    // Models whose drivers no other model shares: a second camera of that model.
    for (const bool bFirst : {false, true}) {
        QTest::newRow(bFirst ? "a second VX310Max listed first" : "a second VX310Max")
            << Device("VX310Max", true) << "QCameraVX310Max" << Device("VX310Max", false, sStalled) << "VX310MAX Camera"
            << bFirst;
    }
    const QString sDuoLogin = QString(R"("password": "%1")").arg(kDuoPassword);
    QTest::newRow("a second VX320CDuo") << Device("VX320CDuo", true, sDuoLogin) << "QCameraVX320CDuo"
                                        << Device("VX320CDuo", false, sDuoLogin + ", " + sStalled)
                                        << "VX320C Duo Camera" << false;
    QTest::newRow("a VX340SE beside a VQ72")
        << Device("VQ72", true) << "QCameraVQ72"
        << Device("VX340SE", false, R"("serial": {"capture_frames": 0, "silent": true})") << "VX340SE Camera"
        << false;
}

void TestFamilyCameras::silentCameraOfTheSameDriversGivesTheWorkingOneBack()
{
    QFETCH(QString, sWorking);
    QFETCH(QString, sWorkingClass);
    QFETCH(QString, sSilent);
    QFETCH(QString, sSilentTitle);
    QFETCH(bool, silentListedFirst);
    const int nWorking = silentListedFirst ? 1 : 0;
    const int nSilent = 1 - nWorking;
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2]})")
                                   .arg(silentListedFirst ? sSilent : sWorking, silentListedFirst ? sWorking : sSilent));
    ShownHost host;
    QVideoViewWidget* pPane = host.page.GetVideoView();
    QSignalSpy finished(pPane, &QVideoViewWidget::signal_recordFinish);
    Show(host);
    // In use, streaming and showing its pictures.
    const auto working = [&] {
        return host.page.GetCamera() && host.page.GetCamera()->inherits(qPrintable(sWorkingClass))
               && Sim(nWorking)->Streaming()
               && host.page.findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex() == kVideoShown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(working(), kWaitMs);
    QVERIFY(StreamsOn(nWorking));
    QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
    QTRY_VERIFY_WITH_TIMEOUT(g_bIsRecording, kWaitMs);

    // The silent camera is given up without ever taking the working one's place, which is opened again; the user is
    // told, and the recording goes on.
    Devices().SetPlugged(nSilent, true);
    const QString sNotice = QString("已跳过无法打开的相机 %1：相机无法打开").arg(sSilentTitle);
    // Its first picture is waited for as long as the owner gives it, and a read that stalls may hold its close a while.
    QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(sNotice), 3 * kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(working(), kWaitMs);
    QVERIFY(StreamsOn(nWorking));
    QVERIFY(working());
    QVERIFY(!Sim(nSilent)->Streaming());
    QVERIFY(SimTestHost::LogTexts().filter("the camera in use leaves (Replaced)").isEmpty());
    QVERIFY(g_bIsRecording);
    QCOMPARE(finished.count(), 0);
    pPane->StopRecord();
}

void TestFamilyCameras::refusedOpenIsLoggedAsRefused()
{
    // A VX310 whose device, probed and opened, refuses every start of its stream.
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1]})").arg(Device("VX310", true, R"("stream_start_fails": 1000)")));
    ShownHost host;
    Show(host);
    // Opened and tried again: each time the log says that its device did not open, and never that it is in use.
    const QString sRefused = QStringLiteral("the camera's device did not open: ");
    QTRY_VERIFY_WITH_TIMEOUT(SimTestHost::LogTexts().filter(sRefused).size() >= 2, kWaitMs);
    QCOMPARE(DeviceOf(SimTestHost::LogTexts().filter(sRefused).constFirst()), 0);
    QVERIFY(SimTestHost::LogTexts().filter("OpenCamera out").isEmpty());
    QVERIFY(SimTestHost::LogTexts().filter("camera in use: ").isEmpty());
    QVERIFY(!Sim(0)->Streaming());
}

void TestFamilyCameras::captureCameraOpensItsOwnDeviceBesideATwin()
{
    // Two VX340SE cameras, which the system lists under one capture name: the first, plugged in at start, sends no
    // picture; the second, plugged in once the first has been lost, is opened on its own capture device, not on the
    // first one listed under its name.
    AppDir app;
    UseScenario(m_scenarioDir, QString(R"({"devices": [%1, %2]})")
                                   .arg(Device("VX340SE", true, R"("serial": {"capture_frames": 0})"),
                                        Device("VX340SE", false)));
    ShownHost host;
    Show(host);
    const QString sLost = QStringLiteral("camera stream lost: ");
    QTRY_VERIFY_WITH_TIMEOUT(!SimTestHost::LogTexts().filter(sLost).isEmpty(), 3 * kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!host.page.GetCamera(), kWaitMs);

    Devices().SetPlugged(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVX340SE"), kWaitMs);
    QSignalSpy pictures(host.page.GetCamera(), SIGNAL(signal_cameraFrameReceived(QImage, QImage, uint8_t*)));
    QVERIFY(pictures.wait(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(host.page.findChild<QStackedWidget*>("stackedWidgetVideo")->currentIndex(), kVideoShown,
                              kWaitMs);
    QCOMPARE(SimTestHost::LogTexts().filter(sLost).size(), 1);
}

QTEST_MAIN(TestFamilyCameras)
#include "tst_familycameras.moc"
