// Camera detection inside the page host: with a scenario the program announces the simulated camera once its
// window shows (the default scenario's VX310, the VQ72 and VX310Max of their own), and the settings menu reads the
// camera state from it; the live page opens what is announced, and a camera it cannot open is passed over.
#include "AppSettings.h"
#include "DetectionTestHost.h"
#include "MainWindow.h"
#include "NoticeRecorder.h"
#include "PublicDefsData.h"
#include "QCameraVX310.h"
#include "QOnlineAnalysisWidget.h"
#include "QSettingDialog.h"
#include "ShownHost.h"
#include "SteppedClock.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <SimHardware.h>

#include <memory>

using namespace DetectionTestHost;

namespace {

constexpr int kWaitMs = 60000;

QString LabelText(const QWidget& page, const char* pszName)
{
    return page.findChild<QLabel*>(QString::fromLatin1(pszName))->text();
}

} // namespace

class TestMainWindowDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void announcesSimulatedCameraAtStart_data();
    void announcesSimulatedCameraAtStart();
    void stuckLoginHoldsNoWindow();
    void handOverPassesCameraThatCannotOpen();
    void settingsHearOnlyTheCameraInUse();

private:
    QTemporaryDir m_appDir;
    QTemporaryDir m_scenarioDir;
};

void TestMainWindowDetection::initTestCase()
{
    qRegisterMetaType<PublicDefsData::DeviceType>();
    QVERIFY(m_appDir.isValid());
    // An application directory of its own, with the build's drivers and simulated hardware.
    QVERIFY(QDir().mkpath(m_appDir.filePath("config")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/dll", m_appDir.filePath("dll")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/cfg", m_appDir.filePath("cfg")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/config/tpform", m_appDir.filePath("config/tpform")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/libcorvale_sim.so", m_appDir.filePath("libcorvale_sim.so")));
    AppSettings::SetApplicationDirectory(m_appDir.path());
    AppSettings::WriteAllDefaults();
    g_sServerAddress.clear();
    InstallCapture();
}

void TestMainWindowDetection::init()
{
    // No login configured for the VX320CDuo unless a test sets one.
    AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, QString());
    ClearCapture();
}

void TestMainWindowDetection::announcesSimulatedCameraAtStart_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<PublicDefsData::DeviceType>("type");
    QTest::addColumn<QString>("name"); // the VX310 family's by the name its driver lists it under
    QTest::newRow("the default VX310") << "default.json" << PublicDefsData::VX310 << "VX310 Thermal Camera";
    QTest::newRow("a VQ72") << "vq72.json" << PublicDefsData::VQ72 << QString();
    QTest::newRow("a VX310Max") << "vx310max.json" << PublicDefsData::VX310Max << QString();
}

void TestMainWindowDetection::announcesSimulatedCameraAtStart()
{
    QFETCH(QString, scenario);
    QFETCH(PublicDefsData::DeviceType, type);
    QFETCH(QString, name);
    UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/" + scenario);
    MainWindow window;
    QSignalSpy status(&window, &MainWindow::signal_setCameraStatus);
    QSignalSpy firmware(&window, &MainWindow::signal_setCameraStatusByVX340SE);
    window.StartUp();
    // Cameras are looked for once the window shows.
    QCOMPARE(status.count(), 0);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, kWaitMs);
    QCOMPARE(status[0][0].toBool(), true);
    QCOMPARE(status[0][1].toString(), name);
    QCOMPARE(status[0][2].value<PublicDefsData::DeviceType>(), type);
    QCOMPARE(firmware.count(), 0);

    // The settings menu asks the page host for the camera state: the camera the live page shows.
    bool bIsInsert = false;
    QString sName = "unset";
    PublicDefsData::DeviceType eType = PublicDefsData::VX340SE;
    emit window.findChild<QSettingDialog*>()->signal_getDeviceInsert(bIsInsert, sName, eType);
    QVERIFY(bIsInsert);
    QCOMPARE(sName, name);
    QCOMPARE(eType, type);
}

void TestMainWindowDetection::stuckLoginHoldsNoWindow()
{
    // A VX320CDuo that never answers its login.
    UseScenario(m_scenarioDir, SimTestHost::DevicesScenario(R"({"model": "VX320CDuo", "password": "abcde", "stuck_after": "login"})"));
    AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, QString("abcde"));
    SteppedClock clock;
    ShownHost host;
    // Built and started, the window has not waited for the camera, nor tried it.
    QCOMPARE(clock.Waits(), 0);
    QVERIFY(sim::Hardware::Instance().Calls("USB_Login").empty());
    QVERIFY(!host.page.GetCamera());

    host.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(LabelText(host.page, "labelNoDeviceTip1"), QStringLiteral("相机未响应登录"), kWaitMs);
    QCOMPARE(LabelText(host.page, "labelNoDeviceTip2"), QStringLiteral("请拔下相机后重新连接"));
    QTRY_VERIFY_WITH_TIMEOUT(host.notices.shown.contains(QStringLiteral("相机未响应登录，请拔下相机后重新连接")), kWaitMs);
    // Each further login would wait as long again: one was tried.
    QCOMPARE(sim::Hardware::Instance().Calls("USB_Login").size(), size_t(1));
}

void TestMainWindowDetection::handOverPassesCameraThatCannotOpen()
{
    // No login is configured for the VX320CDuo; the VQ72 in use goes.
    UseScenario(m_scenarioDir, R"({"devices": [{"model": "VQ72"}, {"model": "VX320CDuo"}, {"model": "VX310"}],
                                   "events": [{"at_ms": 3000, "unplug": 0}]})");
    ShownHost host;
    host.window.show();
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QCameraVX310*>(host.page.GetCamera()), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        host.notices.shown.contains(QStringLiteral("已跳过无法打开的相机 VX320C Duo Camera：相机登录未配置")), kWaitMs);
    QVERIFY(host.page.IsCameraInsert());
}

void TestMainWindowDetection::settingsHearOnlyTheCameraInUse()
{
    // No login is configured for the VX320CDuo: plugged in beside the VQ72 in use it is passed over, then pulled out.
    UseScenario(m_scenarioDir, R"({"devices": [{"model": "VQ72"}, {"model": "VX320CDuo", "plugged": false}],
                                   "events": [{"at_ms": 1000, "plug": 1}, {"at_ms": 2500, "unplug": 1}]})");
    // The windows before shut the process log down as they went.
    InstallCapture();
    ShownHost host;
    const QSettingDialog* pSettings = host.window.findChild<QSettingDialog*>();
    host.window.show();
    QTRY_VERIFY_WITH_TIMEOUT(host.page.GetCamera() && host.page.GetCamera()->inherits("QCameraVQ72"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(
        host.notices.shown.contains(QStringLiteral("已跳过无法打开的相机 VX320C Duo Camera：相机登录未配置")), kWaitMs);
    // The owner hears of the Duo's removal and leaves the VQ72 as it is.
    QTRY_VERIFY_WITH_TIMEOUT(!SimTestHost::LogTexts().filter(QRegularExpression("^not a camera in use, nothing to close")).isEmpty(),
                             kWaitMs);
    QCoreApplication::sendPostedEvents();

    // Neither the Duo's announcement nor its removal changed what the settings menu knows: the VQ72, in use.
    QCOMPARE(pSettings->GetDeviceType(), PublicDefsData::VQ72);
    bool bIsInsert = false;
    QString sName = "unset";
    PublicDefsData::DeviceType eType = PublicDefsData::VX340SE;
    emit host.window.findChild<QSettingDialog*>()->signal_getDeviceInsert(bIsInsert, sName, eType);
    QVERIFY(bIsInsert);
    QCOMPARE(eType, PublicDefsData::VQ72);
}

QTEST_MAIN(TestMainWindowDetection)
#include "tst_mainwindowdetection.moc"
