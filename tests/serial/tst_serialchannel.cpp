/*
 * Runs the process's serial channel against simulated cameras and checks the exact bytes that
 * reach them, in hexadecimal. A test first starts its devices, because the channel looks for ports
 * through the current provider; then it takes the shared QSerialUser, sends commands and reads the
 * lines the camera reports. A camera can be changed midway with Control, to fall silent, garble
 * its identity or vanish. The last tests post jobs to the channel's own thread instead of calling
 * it directly.
 */
#include "tst_serialchannel.h"

#include "AppSettings.h"
#include "FakeDeviceProvider.h"
#include "QSerialUser.h"
#include "SimTestHost.h"
#include "serialsimhost.h"

#include <QFile>
#include <QThread>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using SerialSimHost::Cameras;
using SerialSimHost::Device;

namespace {

constexpr int kStateWaitMs = 10000;

QString FrameLine(const char* pszFrame) { return QString("frame ") + pszFrame; }

bool WaitForMode(SimSerialCamera& camera, SimSerialCamera::Mode eMode)
{
    return QTest::qWaitFor([&] { return camera.CurrentMode() == eMode; }, kStateWaitMs);
}

} // namespace

void TestSerialChannel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

// QtTest calls this before each data row too, so no row inherits a port found by an earlier one.
// The log is cleared last, which also drops whatever the old channel wrote while it was reset.
void TestSerialChannel::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    SerialSimHost::ResetSerialChannel();
    SimTestHost::ClearCapture();
}

void TestSerialChannel::cleanup() { SerialSimHost::ResetSerialChannel(); }

// Eight calls give nine frames: the search sends the probe, Upgrade sends a probe of its own
// before the upgrade frame, and the other six send one frame each.
void TestSerialChannel::commandBytes()
{
    Cameras cameras(m_dir, {Device()});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    QCOMPARE(pSerial->PortName(), cameras.Camera().SerialPort());

    QVERIFY(pSerial->ChangeColorizeType(3));
    QVERIFY(pSerial->ChangeColorizeType(9));
    QVERIFY(pSerial->OpenShutter());
    QVERIFY(pSerial->SwitchTempRange(0));
    QVERIFY(pSerial->SwitchTempRange(1));
    QVERIFY(pSerial->SwitchTempRange(2)); // any range but 0 is the low range
    QVERIFY(pSerial->Upgrade());
    const QStringList expected{FrameLine("55AA1600155A"),   FrameLine("55AA310103345A"), FrameLine("55AA3101093A5A"),
                               FrameLine("55AA0300025A"),   FrameLine("55AA020100025A"), FrameLine("55AA020101035A"),
                               FrameLine("55AA020101035A"), FrameLine("55AA1600155A"),   FrameLine("55AA20001F5A")};
    QCOMPARE(cameras.WaitForFrames(expected.size()), expected);
    // The camera restarts in its firmware-update mode.
    QVERIFY(WaitForMode(cameras.Camera(), SimSerialCamera::Mode::Firmware));
}

void TestSerialChannel::searchStopsAtTheCamera()
{
    Cameras cameras(m_dir, {Device(R"({"silent": true})"), Device(), Device()});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    QCOMPARE(pSerial->PortName(), cameras.Camera(1).SerialPort());
    QCOMPARE(cameras.WaitForFrames(1, 0), QStringList{FrameLine(QSerialUser::kProbeFrame)});
    QCOMPARE(cameras.WaitForFrames(1, 1), QStringList{FrameLine(QSerialUser::kProbeFrame)});
    // OpenSerial has returned by now, so the search is over, and the third port stays untouched
    // because the second one answered.
    QVERIFY(cameras.Frames(2).isEmpty());
    QVERIFY(SimTestHost::HasDebug("CheckSerial not received data"));
}

void TestSerialChannel::noSerialPort()
{
    FakeDeviceProvider none;
    DeviceProvider::SetCurrent(&none);
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(!pSerial->OpenSerial());
    QVERIFY(pSerial->PortName().isEmpty());
    QVERIFY(!pSerial->ChangeColorizeType(1));
    QVERIFY(!pSerial->OpenShutter());
    QVERIFY(!pSerial->Upgrade());
    DeviceProvider::SetCurrent(nullptr);
}

void TestSerialChannel::probeAnswers_data()
{
    QTest::addColumn<QString>("sOptions");
    QTest::addColumn<bool>("bFound");
    QTest::addColumn<QString>("sDebug");
    QTest::newRow("reply frame") << R"({"identity": "frame"})" << true << "";
    QTest::newRow("identity text after boot chatter") << R"({"identity": "text"})" << true << "";
    QTest::newRow("stays silent") << R"({"silent": true})" << false << "CheckSerial not received data";
    // 1500 ms is longer than the second the search waits, so the outcome equals silence, down to
    // the log message.
    QTest::newRow("answers after the second") << R"({"reply_delay_ms": 1500})" << false
                                              << "CheckSerial not received data";
    QTest::newRow("garbled identity") << R"({"identity": "garbled"})" << false << "CheckSerial get fail";
}

void TestSerialChannel::probeAnswers()
{
    QFETCH(QString, sOptions);
    QFETCH(bool, bFound);
    QFETCH(QString, sDebug);
    Cameras cameras(m_dir, {Device(sOptions)});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QCOMPARE(pSerial->OpenSerial(), bFound);
    QCOMPARE(pSerial->PortName(), bFound ? cameras.Camera().SerialPort() : QString());
    if (!sDebug.isEmpty())
        QVERIFY(SimTestHost::HasDebug(sDebug));
    // Without a port, commands search again and send nothing.
    QCOMPARE(pSerial->OpenShutter(), bFound);
}

// Guards against stale input: the answer to the first probe comes after about 1.5 s, when nobody
// reads, and must not be taken for the answer to the second search.
void TestSerialChannel::lateAnswerIsNoAnswerToTheNextProbe()
{
    Cameras cameras(m_dir, {Device(R"({"reply_delay_ms": 1500})")});
    SimSerialCamera& camera = cameras.Camera();
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(!pSerial->OpenSerial());
    // The late answer arrives while the port is closed; the camera then falls silent.
    QVERIFY(!camera.WaitForLine("answered", kStateWaitMs).isEmpty());
    // Silence starts only after the late answer is out, so a port found by the next search could
    // only come from those old bytes.
    camera.Control("serial silent 1");
    QVERIFY(!pSerial->OpenSerial());
    QVERIFY(pSerial->PortName().isEmpty());
    camera.Control("serial silent 0");
    camera.Control("serial reply_delay_ms 20");
    QVERIFY(pSerial->OpenSerial());
}

// 0 and 9, sent here and in commandBytes, are the outermost palettes accepted. 10 and -1 must be
// refused before a byte is written: the valid command goes out last, so a stray frame would show
// up ahead of it.
void TestSerialChannel::paletteOutsideTheTable()
{
    Cameras cameras(m_dir, {Device()});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    QVERIFY(!pSerial->ChangeColorizeType(10));
    QVERIFY(!pSerial->ChangeColorizeType(-1));
    QVERIFY(pSerial->ChangeColorizeType(0));
    QCOMPARE(cameras.WaitForFrames(2), (QStringList{FrameLine("55AA1600155A"), FrameLine("55AA310100315A")}));
}

void TestSerialChannel::hangUpMidCommand()
{
    // The plug is pulled after the probe and three bytes of the palette frame.
    Cameras cameras(m_dir, {Device(R"({"hang_up_after_bytes": 9})")});
    SimSerialCamera& camera = cameras.Camera();
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    const QString sPort = pSerial->PortName();
    pSerial->ChangeColorizeType(3);
    QVERIFY(!camera.WaitForLine("hangup", kStateWaitMs).isEmpty());
    // The probe is six bytes long, so of the nine allowed three are left for the palette frame: 55
    // AA 31.
    QVERIFY(camera.Lines().contains("partial 55AA31"));
    QVERIFY(WaitForMode(camera, SimSerialCamera::Mode::Gone));
    // Any process may open a pseudo-terminal now and be given the one that went; the camera's name stays gone.
    const int nStranger = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(nStranger >= 0);
    // Without these two calls the new terminal's other end could not be opened, and the refusals
    // below would prove nothing.
    QVERIFY(grantpt(nStranger) == 0 && unlockpt(nStranger) == 0);
    // Both results are kept until the stranger is closed, so a failing check cannot leave its
    // descriptor open.
    const bool bShutter = pSerial->OpenShutter();
    const bool bRange = pSerial->SwitchTempRange(0);
    close(nStranger);
    QVERIFY(!bShutter);
    QVERIFY(!bRange);
    QCOMPARE(pSerial->PortName(), sPort);
}

// Here the camera goes while no frame is under way. The commands must return false, and the
// remembered port name must outlast them.
void TestSerialChannel::unplugIsSurvived()
{
    Cameras cameras(m_dir, {Device()});
    SimSerialCamera& camera = cameras.Camera();
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    const QString sPort = pSerial->PortName();
    camera.Control("unplug");
    QVERIFY(WaitForMode(camera, SimSerialCamera::Mode::Gone));
    QVERIFY(!pSerial->ChangeColorizeType(2));
    QVERIFY(!pSerial->OpenShutter());
    QVERIFY(!pSerial->Upgrade());
    QCOMPARE(pSerial->PortName(), sPort);
}

void TestSerialChannel::replacedPortGetsNoCommand()
{
    // The camera's port is reached by a name that later names another device's port.
    Cameras cameras(m_dir, {Device(), Device(R"({"silent": true})")});
    const QString sLink = m_dir.filePath("ttyCamera");
    // The directory is shared by the tests, and QFile::link fails when the name already exists.
    QFile::remove(sLink);
    QVERIFY(QFile::link(cameras.Camera(0).SerialPort(), sLink));
    FakeDeviceProvider ports;
    ports.AddSerialPort({sLink, true, 0x1D6B, 0x0102});
    // Replaces the provider that Cameras made current; the cameras keep running, but the link is
    // now the only port the channel can find.
    DeviceProvider::SetCurrent(&ports);

    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    QCOMPARE(pSerial->PortName(), sLink);
    cameras.Camera(0).Control("unplug");
    QVERIFY(WaitForMode(cameras.Camera(0), SimSerialCamera::Mode::Gone));
    QVERIFY(!pSerial->ChangeColorizeType(1));

    QVERIFY(QFile::remove(sLink));
    QVERIFY(QFile::link(cameras.Camera(1).SerialPort(), sLink));
    // The name is the same but the device is not, so the channel probes it anew; no answer, no
    // command.
    QVERIFY(!pSerial->ChangeColorizeType(2));
    // The device now behind the name was probed and received nothing else.
    QCOMPARE(cameras.WaitForFrames(1, 1), QStringList{FrameLine(QSerialUser::kProbeFrame)});
    cameras.Camera(1).Control("serial silent 0");
    QVERIFY(pSerial->ChangeColorizeType(2));
    QVERIFY(pSerial->ChangeColorizeType(4));
    // The two probes belong to the two attempts with palette 2; palette 4 follows without a probe
    // because the device has answered by then.
    QCOMPARE(cameras.WaitForFrames(4, 1),
             (QStringList{FrameLine(QSerialUser::kProbeFrame), FrameLine(QSerialUser::kProbeFrame),
                          FrameLine("55AA310102335A"), FrameLine("55AA310104355A")}));
    DeviceProvider::SetCurrent(nullptr);
}

void TestSerialChannel::upgradeOnlyAfterTheCameraAnswers()
{
    Cameras cameras(m_dir, {Device()});
    SimSerialCamera& camera = cameras.Camera();
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QVERIFY(pSerial->OpenSerial());
    // Changed after the search, so the port is already known and only Upgrade's own probe can stop
    // the frame that would restart the camera for firmware.
    camera.Control("serial identity garbled");
    QVERIFY(!pSerial->Upgrade());
    QCOMPARE(cameras.WaitForFrames(2), (QStringList{FrameLine(QSerialUser::kProbeFrame), FrameLine(QSerialUser::kProbeFrame)}));
    QCOMPARE(camera.CurrentMode(), SimSerialCamera::Mode::Camera);
}

void TestSerialChannel::jobsRunInTurnOnTheChannelThread()
{
    Cameras cameras(m_dir, {Device()});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QObject asker;
    QStringList results;
    const QThread* pSearchThread = nullptr;
    const QThread* pResultThread = nullptr;
    pSerial->Post(
        {&asker},
        [&pSearchThread](QSerialUser& serial) {
            pSearchThread = QThread::currentThread();
            return serial.OpenSerial();
        },
        [&](bool bFound) {
            pResultThread = QThread::currentThread();
            results << QString("search %1").arg(bFound);
        });
    // Posted while the search may still be running. It relies on the port the search finds: a
    // single probe in the frames shows that it did not search again.
    pSerial->Post({&asker}, [](QSerialUser& serial) { return serial.OpenShutter(); },
                  [&results](bool bSent) { results << QString("shutter %1").arg(bSent); });
    // Posting waits for nothing: the results come from the event loop.
    QVERIFY(results.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(results, (QStringList{"search 1", "shutter 1"}), kStateWaitMs);
    // Read only after both results are in, when the channel thread has finished writing
    // pSearchThread.
    QCOMPARE(pSearchThread, pSerial->ChannelThread());
    QCOMPARE(pResultThread, QThread::currentThread());
    QCOMPARE(cameras.WaitForFrames(2),
             (QStringList{FrameLine(QSerialUser::kProbeFrame), FrameLine(QSerialUser::kShutterFrame)}));
}

void TestSerialChannel::jobOfAnAskerThatGaveUpIsNeverSent_data()
{
    QTest::addColumn<QString>("sGivingUp");
    QTest::newRow("the asker is gone") << "delete";
    QTest::newRow("the asker withdrew") << "withdraw";
    QTest::newRow("the program quits") << "shutdown";
}

// The upgrade is queued behind a search that spends about a second on the silent port, which
// leaves time to give it up before it starts. Whichever way is taken, the camera must never see
// the upgrade frame and the callback must never run.
void TestSerialChannel::jobOfAnAskerThatGaveUpIsNeverSent()
{
    QFETCH(QString, sGivingUp);
    // The search waits its second on a silent port before it finds the camera.
    Cameras cameras(m_dir, {Device(R"({"silent": true})"), Device()});
    const QSharedPointer<QSerialUser> pSerial = QSerialUser::instance();
    QObject searcher;
    auto pAsker = std::make_unique<QObject>();
    bool bUpgradeTold = false;
    pSerial->Post({&searcher}, [](QSerialUser& serial) { return serial.OpenSerial(); });
    pSerial->Post({pAsker.get()}, [](QSerialUser& serial) { return serial.Upgrade(); },
                  [&bUpgradeTold](bool) { bUpgradeTold = true; });
    if (sGivingUp == "delete")
        pAsker.reset();
    else if (sGivingUp == "withdraw")
        pSerial->Withdraw(pAsker.get());
    else
        pSerial->Shutdown();
    QTRY_COMPARE_WITH_TIMEOUT(pSerial->PendingJobs(), 0, kStateWaitMs);
    // Delivers a result that might still be queued; without this the flag could be false merely
    // because the event loop had not run.
    QCoreApplication::processEvents();
    QVERIFY(!bUpgradeTold);
    QVERIFY(!cameras.Frames(1).contains(FrameLine(QSerialUser::kUpgradeFrame)));
    if (sGivingUp != "shutdown") // the search itself was nobody's to give up
        QCOMPARE(pSerial->PortName(), cameras.Camera(1).SerialPort());
    QCOMPARE(cameras.Camera(1).CurrentMode(), SimSerialCamera::Mode::Camera);
}
