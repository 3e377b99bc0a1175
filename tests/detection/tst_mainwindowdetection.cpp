// Camera detection inside the page host: with a scenario the program announces the simulated camera at start
// (the default scenario's VX310, the VQ72 and VX310Max of their own), and the settings menu reads the camera state
// from it.
#include "AppSettings.h"
#include "DetectionTestHost.h"
#include "MainWindow.h"
#include "PublicDefsData.h"
#include "QSettingDialog.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace DetectionTestHost;

class TestMainWindowDetection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void announcesSimulatedCameraAtStart_data();
    void announcesSimulatedCameraAtStart();

private:
    QTemporaryDir m_appDir;
};

void TestMainWindowDetection::initTestCase()
{
    qRegisterMetaType<PublicDefsData::DeviceType>();
    QVERIFY(m_appDir.isValid());
    // An application directory of its own, with the build's drivers and simulated hardware.
    QVERIFY(QDir().mkpath(m_appDir.filePath("config")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/dll", m_appDir.filePath("dll")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/libcorvale_sim.so", m_appDir.filePath("libcorvale_sim.so")));
    AppSettings::SetApplicationDirectory(m_appDir.path());
    AppSettings::WriteAllDefaults();
    g_sServerAddress.clear();
    InstallCapture();
}

void TestMainWindowDetection::announcesSimulatedCameraAtStart_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<PublicDefsData::DeviceType>("type");
    QTest::addColumn<int>("frameRotate");
    QTest::newRow("the default VX310") << "default.json" << PublicDefsData::VX310 << 3;
    QTest::newRow("a VQ72") << "vq72.json" << PublicDefsData::VQ72 << 1;
    QTest::newRow("a VX310Max") << "vx310max.json" << PublicDefsData::VX310Max << 3;
}

void TestMainWindowDetection::announcesSimulatedCameraAtStart()
{
    QFETCH(QString, scenario);
    QFETCH(PublicDefsData::DeviceType, type);
    QFETCH(int, frameRotate);
    UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/" + scenario);
    g_nFrameRotate = -1;
    MainWindow window;
    QSignalSpy status(&window, &MainWindow::signal_setCameraStatus);
    QSignalSpy firmware(&window, &MainWindow::signal_setCameraStatusByVX340SE);
    window.StartUp();

    QCOMPARE(status.count(), 1);
    QCOMPARE(status[0][0].toBool(), true);
    QCOMPARE(status[0][1].toString(), QString());
    QCOMPARE(status[0][2].value<PublicDefsData::DeviceType>(), type);
    QCOMPARE(firmware.count(), 0);
    QCOMPARE(g_nFrameRotate, frameRotate);

    // The settings menu asks the page host for the camera state.
    bool bIsInsert = false;
    QString sName = "unset";
    PublicDefsData::DeviceType eType = PublicDefsData::VX340SE;
    emit window.findChild<QSettingDialog*>()->signal_getDeviceInsert(bIsInsert, sName, eType);
    QVERIFY(bIsInsert);
    QCOMPARE(sName, QString());
    QCOMPARE(eType, type);
}

QTEST_MAIN(TestMainWindowDetection)
#include "tst_mainwindowdetection.moc"
