/*
 * Runs the real QCameraVX340SE object against simulated cameras that answer on a serial port and
 * deliver a video stream. Most tests build a Rig, open the camera as the live page does and then
 * compare two records: the command frames that reached the simulated camera, and the reports a
 * sink collected from the camera's signals. Commands run on the serial channel's thread and frames
 * come from a capture thread, so the tests wait for conditions with the event loop running. The
 * serial channel, the program's parameter globals and the current device provider are shared by
 * the whole process and must be put back between tests.
 */
#include "tst_vx340secamera.h"

#include "AppSettings.h"
#include "CameraVX340SEThread.h"
#include "FakeDeviceProvider.h"
#include "FrameContract.h"
#include "PublicDefsData.h"
#include "QCameraVX340.h"
#include "QCameraVX340SE.h"
#include "QCameraVX350.h"
#include "QSerialUser.h"
#include "SimTestHost.h"
#include "serialsimhost.h"

#include <QMetaMethod>
#include <QTimer>
#include <QtTest>

#include <SimScene.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

using SerialSimHost::Cameras;
using SerialSimHost::Device;

namespace {

// An upper bound for the waits and not a delay: each wait ends as soon as its condition holds.
constexpr int kWaitMs = 15000;
constexpr const char* kCameraName = "video=VX340SE Thermal Camera";

// The program's own values, as the settings give them at start.
void ProgramDefaults()
{
    // These globals are what the camera's first frame is compared with, so a value left over from
    // another test would appear as an extra report.
    g_eColorizeType = 0;
    g_nGain = 1;
    g_fDistance = 0.3f;
    g_fEmissivity = 0.98f;
    g_fAtmosphericTemp = 25.0f;
}

// Opens the camera the way the live page does.
void OpenAsThePage(QCameraVX340SE& camera, const QString& sName = kCameraName)
{
    // The order fixes what the camera receives: probe, palette, range. A failed QCOMPARE leaves
    // only this helper, and the calling test carries on, so callers still check for frames
    // themselves.
    QCOMPARE(camera.InitDevice(), 0);
    camera.SetColorizeType(g_eColorizeType, true);
    camera.SwitchTempRange(g_nGain, true);
    camera.SetDeviceName(sName);
    QCOMPARE(camera.OpenDevice(), 0);
}

// nCount is the total since the sink was attached. To wait for new frames, add to the present
// size, as in sink.frames.size() + 10.
bool WaitForFrames(const CameraReportSink& sink, int nCount)
{
    return QTest::qWaitFor([&] { return sink.frames.size() >= nCount; }, kWaitMs);
}

// Whether a plane is one the simulated scene renders (any of its first frames, in the low range).
bool IsScenePlane(const QByteArray& plane, int nRange)
{
    // The plane must hold at least two bytes per sensor pixel, because the comparison below runs
    // over the whole encoded length.
    std::vector<float> kelvin(sim::kSensorPixels);
    std::vector<uint8_t> encoded(2 * sim::kSensorPixels);
    sim::SceneState state;
    state.nRange = nRange;
    // The number of the scene frame that was captured is not known, so the scene is rendered again
    // from 0 until one matches byte for byte. Streams caught later than frame 1999 would not be
    // found.
    for (long long n = 0; n < 2000; ++n) {
        sim::RenderScene(n, state, kelvin.data());
        sim::EncodeKelvin64(kelvin.data(), encoded.data());
        if (std::equal(encoded.begin(), encoded.end(), reinterpret_cast<const uint8_t*>(plane.constData())))
            return true;
    }
    return false;
}

// The reports that came after nFrom, without the frames.
QStringList ParameterReports(const CameraReportSink& sink, int nFrom = 0)
{
    // nFrom is an index into sink.reports, where frames count as entries too; it is not a frame
    // number.
    QStringList reports;
    for (int i = nFrom; i < sink.reports.size(); ++i)
        if (sink.reports[i] != "frame")
            reports.append(sink.reports[i]);
    return reports;
}

// A simulated VX340SE and a camera object on it whose reports a sink receives; closed at the end.
struct Rig {
    // The order of the members matters. They are destroyed from the last to the first, so the
    // simulated cameras outlive the camera object that is connected to them.
    Cameras cameras;
    QCameraVX340SE camera;
    CameraReportSink sink;

    explicit Rig(const QTemporaryDir& dir, const QString& sDevice = Device()) : cameras(dir, {sDevice})
    {
        sink.Attach(&camera);
    }
    // Closes before any member is destroyed, while the sink and the simulated device still exist.
    // Tests that have closed the camera already are fine, since closing twice is allowed.
    ~Rig() { camera.CloseDevice(); }
    // Opened as the live page opens it, and its first frame arrived.
    bool Stream()
    {
        OpenAsThePage(camera);
        return WaitForFrames(sink, 1);
    }
};

// A named pipe that the test writes itself.
class TestPipe
{
public:
    explicit TestPipe(const QString& sPath) : m_sPath(sPath) { mkfifo(QFile::encodeName(sPath), 0600); }
    ~TestPipe()
    {
        if (m_fd >= 0)
            close(m_fd);
        unlink(QFile::encodeName(m_sPath));
    }
    // Opens the writing end once the camera reads.
    bool OpenWriter()
    {
        // Opening a pipe for writing without blocking fails as long as nobody reads it. The
        // attempt is therefore repeated until the capture has opened its end, and m_fd stays -1
        // after each failure.
        return QTest::qWaitFor(
            [&] { return (m_fd = open(QFile::encodeName(m_sPath), O_WRONLY | O_NONBLOCK)) >= 0; }, kWaitMs);
    }
    void WriteFrames(int nCount)
    {
        // Clears O_NONBLOCK. A frame of 256 * 386 * 2 = 197,632 bytes is larger than a pipe's
        // usual buffer, so a write that does not block could stop part way; a blocking one waits
        // for the reader to make room.
        fcntl(m_fd, F_SETFL, 0);
        const std::vector<uint8_t> frame(256 * 386 * 2, 0x80);
        for (int i = 0; i < nCount; ++i)
            QCOMPARE(write(m_fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
    }
    CaptureDeviceRecord Record() const
    {
        return {"video4linux#VID_1D6B&PID_0102&MI_00#1&1&1&0000#" + m_sPath, "Test Pipe",
                CaptureInputKind::RawYuyvPipe, m_sPath};
    }

private:
    QString m_sPath;
    // -1 means not open; the destructor closes the writing end only when it was really opened.
    int m_fd = -1;
};

} // namespace

void TestVX340SECamera::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The capture is installed once for all tests, and init() empties it, so a log check sees just
    // the messages of its own test.
    SimTestHost::InstallCapture(SimTestHost::Warnings::Shown);
}

void TestVX340SECamera::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    // The channel is a single instance that outlives each camera object. Without the reset a port
    // found in one test would still be known in the next.
    SerialSimHost::ResetSerialChannel();
    ProgramDefaults();
    SimTestHost::ClearCapture();
}

void TestVX340SECamera::cleanup()
{
    SerialSimHost::ResetSerialChannel();
    ProgramDefaults();
}

void TestVX340SECamera::streamsFrames()
{
    Rig rig(m_dir);
    QCameraVX340SE& camera = rig.camera;
    const CameraReportSink& sink = rig.sink;
    QVERIFY(rig.Stream());
    QVERIFY(camera.IsOpened());
    QVERIFY(WaitForFrames(sink, 3));
    for (const CameraReportSink::Frame& frame : qAsConst(sink.frames)) {
        QCOMPARE(frame.imageSrc.size(), QSize(192, 256));
        // No isotherm band is set, so the picture for display must equal the source picture.
        QCOMPARE(frame.imageDest, frame.imageSrc);
    }
    QVERIFY(IsScenePlane(sink.frames.first().plane, sim::kRangeLow));
    // The camera's values equal the program's: nothing is reported besides the frames.
    QVERIFY(ParameterReports(sink).isEmpty());
    // After closing, events already queued are delivered first and then the count is taken.
    // Anything that arrives in the following 200 ms would come from a capture that is still
    // running.
    camera.CloseDevice();
    QVERIFY(!camera.IsOpened());
    QCoreApplication::processEvents();
    const int nFrames = sink.frames.size();
    QTest::qWait(200);
    QCOMPARE(sink.frames.size(), nFrames);
    // An ordinary close must not be reported as a failure.
    QCOMPARE(sink.nFailures, 0);
    camera.UninitDevice();
}

void TestVX340SECamera::parameterReports_data()
{
    QTest::addColumn<QString>("sChange");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("palette and distance at once")
        << "set palette 3 distance 2.5" << QStringList{"colorize 3", "distance 2.5"};
    // The command names the values in reverse, so the expected list shows that the order comes
    // from the program and not from the camera.
    QTest::newRow("all five, in the reporting order")
        << "set range 0 ambient 30 emissivity 0.9 distance 1.5 palette 7"
        << QStringList{"colorize 7", "distance 1.5", "emissivity 0.9", "ambient 30", "range 0"};
    QTest::newRow("emissivity not a number") << "set emissivity nan" << QStringList{};
    QTest::newRow("palette out of range") << "set palette 12" << QStringList{};
    QTest::newRow("ambient out of range, range good") << "set ambient 400 range 0" << QStringList{"range 0"};
}

void TestVX340SECamera::parameterReports()
{
    QFETCH(QString, sChange);
    QFETCH(QStringList, expected);
    Rig rig(m_dir);
    const CameraReportSink& sink = rig.sink;
    QVERIFY(rig.Stream());
    const int nFrom = sink.reports.size();
    const int nFrames = sink.frames.size();
    rig.cameras.Camera().Control(sChange);
    // Ten more frames carry the same changed block, so a value reported again with each frame
    // would spoil the exact comparison.
    QVERIFY(WaitForFrames(sink, nFrames + 10));
    QCOMPARE(ParameterReports(sink, nFrom), expected);
    // Reported before the frame that carried them, each once.
    if (!expected.isEmpty()) {
        const int nFirst = sink.reports.indexOf(expected.first(), nFrom);
        // The reports must stand side by side with a frame straight after them: a listener then
        // has the new values before it handles the picture they belong to.
        QCOMPARE(sink.reports.mid(nFirst, expected.size()), expected);
        QCOMPARE(sink.reports.value(nFirst + expected.size()), QString("frame"));
    }
}

void TestVX340SECamera::firstFrameReportsDifferences()
{
    // The camera's palette and range are the program's once it is opened, which sends them.
    g_fDistance = 1.0f; // the camera measures at 0.3 m
    // The camera starts with palette 2 but gets palette 0 on opening, so no palette report is
    // expected. Distance, emissivity and ambient are not sent, and there the camera's values 0.3,
    // 0.95 and 30 win over 1.0, 0.98 and 25.
    Rig rig(m_dir, Device(R"({"palette": 2, "emissivity": 0.95, "ambient": 30})"));
    QVERIFY(rig.Stream());
    QVERIFY(WaitForFrames(rig.sink, 5));
    QCOMPARE(ParameterReports(rig.sink), (QStringList{"distance 0.3", "emissivity 0.95", "ambient 30"}));
    QCOMPARE(rig.sink.reports.mid(0, 4), (QStringList{"distance 0.3", "emissivity 0.95", "ambient 30", "frame"}));
}

void TestVX340SECamera::commandsReachTheCamera()
{
    Rig rig(m_dir);
    Cameras& cameras = rig.cameras;
    QCameraVX340SE& camera = rig.camera;
    OpenAsThePage(camera);
    // Opening sent the palette and range at once, although deferred.
    QCOMPARE(cameras.WaitForFrames(3), (QStringList{"frame 55AA1600155A", "frame 55AA310100315A",
                                                    "frame 55AA020101035A"}));
    // One deferred and two immediate commands are given without waiting in between; the frames
    // must arrive in the order of the calls.
    QVERIFY(camera.SetColorizeType(3, true));
    QVERIFY(camera.SwitchTempRange(0, false));
    QVERIFY(camera.OpenShutter());
    QCOMPARE(cameras.WaitForFrames(6).mid(3), (QStringList{"frame 55AA310103345A", "frame 55AA020100025A",
                                                           "frame 55AA0300025A"}));
    // The camera's frames now carry the new palette and range, and the camera reports them.
    QVERIFY(QTest::qWaitFor([&] { return ParameterReports(rig.sink).size() >= 2; }, kWaitMs));
    // The comparison is exact: the palette and range sent while opening matched the program's
    // values and left no report.
    QCOMPARE(ParameterReports(rig.sink), (QStringList{"colorize 3", "range 0"}));
}

void TestVX340SECamera::paletteWaitsForTheChannel_data()
{
    QTest::addColumn<QString>("sSerialOptions");
    QTest::addColumn<bool>("bReachesTheCamera");
    QTest::newRow("sent once the channel is free, the last one asked for") << "{}" << true;
    // The plug is pulled once the shutter frame is in: the probe, palette and range of the open take 20 bytes.
    QTest::newRow("the camera gone meanwhile") << R"({"hang_up_after_bytes": 26})" << false;
}

void TestVX340SECamera::paletteWaitsForTheChannel()
{
    QFETCH(QString, sSerialOptions);
    QFETCH(bool, bReachesTheCamera);
    ProgramDefaults();
    Rig rig(m_dir, Device(sSerialOptions));
    OpenAsThePage(rig.camera);
    // The opening commands must be out first. Otherwise the palette of the open could still be
    // waiting and be replaced by those chosen below.
    QCOMPARE(rig.cameras.WaitForFrames(3).size(), 3);
    QSignalSpy notSent(&rig.camera, &QCameraVX340SE::signal_colorizeTypeNotSent);

    // Palettes chosen while the shutter waits its time; the shutter's own result comes later.
    QList<bool> results;
    rig.camera.OpenShutterThen([&results](bool bOpened) { results << bOpened; });
    rig.camera.SetColorizeTypeThen(2, [&results](bool bSent) { results << bSent; });
    // Palette 7 takes the place of palette 2, which is still waiting. Three callbacks are handed
    // over but two results are expected: one for the shutter and one for the palette request that
    // remains.
    rig.camera.SetColorizeTypeThen(7, [&results](bool bSent) { results << bSent; });
    // Results come through the event loop, so none can be there before the test starts waiting.
    QVERIFY(results.isEmpty());

    if (bReachesTheCamera) {
        QCOMPARE(rig.cameras.WaitForFrames(5).mid(3), (QStringList{"frame 55AA0300025A", "frame 55AA310107385A"}));
        QTRY_COMPARE_WITH_TIMEOUT(results, (QList<bool>{true, true}), kWaitMs);
        QVERIFY(notSent.isEmpty());
    } else {
        // Told with the palette the camera keeps.
        QTRY_COMPARE_WITH_TIMEOUT(notSent.count(), 1, kWaitMs);
        // The signal names the palette set at the open, so a listener can go back to what the
        // camera really shows.
        QCOMPARE(notSent[0][0].value<PublicDefsData::ColorizeType>(), PublicDefsData::WhiteHot);
        QCOMPARE(results, (QList<bool>{true, false}));
        QCOMPARE(rig.cameras.Frames().mid(3), QStringList{"frame 55AA0300025A"});
    }
}

void TestVX340SECamera::commandWaitsOffTheGuiThread_data()
{
    QTest::addColumn<QString>("sCommand");
    QTest::newRow("port search") << "init";
    QTest::newRow("shutter") << "shutter";
    QTest::newRow("range") << "range";
}

// Shows that a command returns without waiting for the camera. A zero timer is queued just before
// the call; had the call run an event loop to wait, the timer would have fired inside it.
void TestVX340SECamera::commandWaitsOffTheGuiThread()
{
    QFETCH(QString, sCommand);
    Cameras cameras(m_dir, {Device()});
    QCameraVX340SE camera;
    // Shutter and range need a port that has been found, so the search is done first and its probe
    // frame awaited. That is why two frames are expected at the end for these rows and one for
    // "init".
    if (sCommand != "init") {
        QCOMPARE(camera.InitDevice(), 0);
        QCOMPARE(cameras.WaitForFrames(1).size(), 1);
    }
    // No event of the GUI thread is handled inside the call: it waits for nothing there.
    bool bEventHandledInside = false;
    QTimer::singleShot(0, &camera, [&bEventHandledInside] { bEventHandledInside = true; });
    if (sCommand == "init")
        QCOMPARE(camera.InitDevice(), 0);
    else if (sCommand == "shutter")
        QVERIFY(camera.OpenShutter());
    else
        QVERIFY(camera.SwitchTempRange(0, false));
    QVERIFY(!bEventHandledInside);
    // The camera's wait goes on on the channel's thread and ends there.
    QTRY_COMPARE_WITH_TIMEOUT(QSerialUser::instance()->PendingJobs(), 0, kWaitMs);
    QVERIFY(camera.IsSerialFound());
    const QString sExpected = sCommand == "init"      ? "frame 55AA1600155A"
                              : sCommand == "shutter" ? "frame 55AA0300025A"
                                                      : "frame 55AA020100025A";
    QCOMPARE(cameras.WaitForFrames(sCommand == "init" ? 1 : 2).last(), sExpected);
}

void TestVX340SECamera::isothermBand()
{
    Rig rig(m_dir);
    QCameraVX340SE& camera = rig.camera;
    const CameraReportSink& sink = rig.sink;
    // The upper limit is the first argument and the lower one the second, as the logged text
    // shows. Without a worker there is nothing to hand them to.
    camera.SetTempValueFromRuler(40.25f, 30.1f, 0); // no worker yet: only logged
    QVERIFY(SimTestHost::HasLog("QCameraVX340SE::SetTempValueFromRuler",
                                "VX340SE SetTempValueFromRuler minTemp = [30.1], maxTemp = [40.25]"));
    QVERIFY(rig.Stream());
    QVERIFY(!camera.Worker()->IsIsotherm());

    // The scene's background lies between 20 and 26 ℃, its warm object above 31 ℃.
    camera.SetTempValueFromRuler(40.0f, 30.0f, 0);
    // Degrees become raw units of 1/64 kelvin: (30 + 273.15) * 64 = 19,401.6 and (40 + 273.15) *
    // 64 = 20,041.6.
    QCOMPARE(camera.Worker()->LowerLimit(), 19401.6f);
    QCOMPARE(camera.Worker()->UpperLimit(), 20041.6f);
    int nFrom = sink.frames.size() + 2; // frames already on their way may predate the band
    QVERIFY(WaitForFrames(sink, nFrom + 2));
    // The background is colder than the band, so each of these frames has grey parts and must
    // differ from its source.
    for (int i = nFrom; i < sink.frames.size(); ++i)
        QVERIFY(sink.frames[i].imageDest != sink.frames[i].imageSrc);

    camera.ClearTempValueFromRuler();
    nFrom = sink.frames.size() + 2;
    QVERIFY(WaitForFrames(sink, nFrom + 2));
    for (int i = nFrom; i < sink.frames.size(); ++i)
        QCOMPARE(sink.frames[i].imageDest, sink.frames[i].imageSrc);
}

void TestVX340SECamera::captureEnds_data()
{
    QTest::addColumn<QString>("sSerialOptions");
    QTest::addColumn<QString>("sControl");
    // Two rows are triggered from outside through a control command. The third has an empty one,
    // because the simulated camera stops by itself after its fifth frame.
    QTest::newRow("the camera closes its stream") << "{}" << "end-capture";
    QTest::newRow("the camera is pulled out") << "{}" << "unplug";
    QTest::newRow("the stream ends after five frames") << R"({"capture_frames": 5})" << "";
}

void TestVX340SECamera::captureEnds()
{
    QFETCH(QString, sSerialOptions);
    QFETCH(QString, sControl);
    Rig rig(m_dir, Device(sSerialOptions));
    QVERIFY(rig.Stream());
    if (!sControl.isEmpty())
        rig.cameras.Camera().Control(sControl);
    QVERIFY(QTest::qWaitFor([&] { return rig.sink.nFailures > 0; }, kWaitMs));
    QVERIFY(!rig.camera.Worker()->IsRunning());
    rig.camera.CloseDevice();
    rig.camera.UninitDevice();
    // Checked after closing, so a second report from the close or the uninit would be counted as
    // well.
    QCOMPARE(rig.sink.nFailures, 1);
}

// Covers a source that stays open but falls silent. There is no end of file to notice, so only the
// worker's own timeout can end the capture.
void TestVX340SECamera::silentCaptureIsGivenUp()
{
    TestPipe pipe(m_dir.filePath("silent.yuyv"));
    FakeDeviceProvider devices;
    devices.AddCaptureDevice(pipe.Record());
    // The provider is used through a plain pointer to a local object. It has to be set back to
    // nullptr before the function ends, or the next test would reach a destroyed one.
    DeviceProvider::SetCurrent(&devices);
    QCameraVX340SE camera;
    CameraReportSink sink;
    sink.Attach(&camera);
    camera.SetDeviceName("video=Test Pipe");
    QCOMPARE(camera.OpenDevice(), 0);
    // The writer can be opened only after OpenDevice(), because opening it needs the capture
    // thread as reader.
    QVERIFY(pipe.OpenWriter());
    pipe.WriteFrames(3);
    // The writer stays but sends nothing more.
    QVERIFY(QTest::qWaitFor([&] { return sink.nFailures > 0; }, kWaitMs + CameraVX340SEThread::kStallTimeoutMs));
    QVERIFY(!sink.frames.isEmpty());
    camera.CloseDevice();
    DeviceProvider::SetCurrent(nullptr);
}

void TestVX340SECamera::closeWhileWaitingForTheInput()
{
    TestPipe pipe(m_dir.filePath("waiting.yuyv"));
    FakeDeviceProvider devices;
    devices.AddCaptureDevice(pipe.Record());
    DeviceProvider::SetCurrent(&devices);
    QCameraVX340SE camera;
    camera.SetDeviceName("video=Test Pipe");
    QCOMPARE(camera.OpenDevice(), 0);
    QVERIFY(pipe.OpenWriter()); // a writer that never writes: the capture waits for its first frame
    // Fetched before closing, to ask the same thread object afterwards. CloseDevice() must have
    // ended the blocked read and waited for the thread by the time it returns.
    CameraVX340SEThread* pWorker = camera.Worker();
    camera.CloseDevice();
    QVERIFY(pWorker->isFinished());
    DeviceProvider::SetCurrent(nullptr);
}

void TestVX340SECamera::unknownCaptureDevice()
{
    Rig rig(m_dir);
    OpenAsThePage(rig.camera, "video=No Such Camera");
    // OpenDevice() has already returned 0 for this name; the capture thread looks the device up
    // later, so the error arrives as a signal.
    QVERIFY(QTest::qWaitFor([&] { return rig.sink.nFailures > 0; }, kWaitMs));
    QVERIFY(SimTestHost::HasDebug("Couldn't open input stream.\n"));
    QVERIFY(rig.sink.frames.isEmpty());
}

void TestVX340SECamera::openTwiceStartsNothingNew()
{
    Cameras cameras(m_dir, {Device()});
    QCameraVX340SE camera;
    OpenAsThePage(camera);
    CameraVX340SEThread* pWorker = camera.Worker();
    QCOMPARE(camera.OpenDevice(), 0);
    // The second open counts as success and keeps the worker; a second one would read the same
    // input twice.
    QCOMPARE(camera.Worker(), pWorker);
    camera.CloseDevice();
    camera.CloseDevice();
    // A closed camera opens again with a new capture thread.
    CameraReportSink sink;
    sink.Attach(&camera);
    QCOMPARE(camera.OpenDevice(), 0);
    QVERIFY(WaitForFrames(sink, 2));
    camera.CloseDevice();
    camera.UninitDevice();
    // Closing alone allows another open without InitDevice(); UninitDevice() is the step after
    // which no worker is left.
    QVERIFY(!camera.Worker());
}

// Destroys the camera without CloseDevice(), so its destructor has to stop the capture thread
// itself and must not report that as a failure.
void TestVX340SECamera::deleteWhileStreaming()
{
    Cameras cameras(m_dir, {Device()});
    auto pCamera = std::make_unique<QCameraVX340SE>();
    CameraReportSink sink;
    sink.Attach(pCamera.get());
    OpenAsThePage(*pCamera);
    QVERIFY(WaitForFrames(sink, 2));
    // Frames in flight are freed with the camera (the leak checker sees to it).
    pCamera.reset();
    QCoreApplication::processEvents();
    QCOMPARE(sink.nFailures, 0);
}

void TestVX340SECamera::commandsWithoutSerialPort()
{
    Cameras cameras(m_dir, {Device()});
    FakeDeviceProvider captureOnly;
    // Copies the video inputs but no serial port, so the search finds nothing although the
    // simulated camera is running.
    for (const CaptureDeviceRecord& device : cameras.Provider().CaptureDevices())
        captureOnly.AddCaptureDevice(device);
    DeviceProvider::SetCurrent(&captureOnly);
    QCameraVX340SE camera;
    CameraReportSink sink;
    sink.Attach(&camera);
    OpenAsThePage(camera);
    QList<bool> results;
    const auto keep = [&results](bool bDone) { results << bDone; };
    camera.SetColorizeTypeThen(2, keep);
    camera.OpenShutterThen(keep);
    camera.SwitchTempRangeThen(0, keep);
    camera.UpgradeByFirmware(nullptr, keep);
    // Each command answers false, and a callback that was never called would leave the list short.
    // The caller can rely on hearing back even without a port.
    QTRY_COMPARE_WITH_TIMEOUT(results, (QList<bool>{false, false, false, false}), kWaitMs);
    QVERIFY(SimTestHost::HasLogText("Upgrade send fail"));
    // The picture works without the channel.
    QVERIFY(WaitForFrames(sink, 2));
    // Proves that nothing was sent past the replaced provider to the camera that is really there.
    QVERIFY(cameras.Frames().isEmpty());
    camera.CloseDevice();
    DeviceProvider::SetCurrent(nullptr);
}

void TestVX340SECamera::upgradeByFirmware()
{
    Rig rig(m_dir);
    QVERIFY(rig.Stream());
    bool bSent = false;
    rig.camera.UpgradeByFirmware(nullptr, [&bSent](bool bDone) { bSent = bDone; });
    QTRY_VERIFY_WITH_TIMEOUT(bSent, kWaitMs);
    // Receiving the frame and restarting are separate steps, so the frame, the camera's mode and
    // the end of the capture are checked one after another.
    QVERIFY(rig.cameras.Frames().contains("frame 55AA20001F5A"));
    QVERIFY(QTest::qWaitFor(
        [&] { return rig.cameras.Camera().CurrentMode() == SimSerialCamera::Mode::Firmware; }, kWaitMs));
    // The camera restarted: its capture ends.
    QVERIFY(QTest::qWaitFor([&] { return rig.sink.nFailures > 0; }, kWaitMs));
}

void TestVX340SECamera::stubModels()
{
    // Both models run through the same calls by way of the DeviceBase interface. They report
    // success at each step but deliver no frames.
    for (DeviceBase* pCamera : {static_cast<DeviceBase*>(new QCameraVX340), static_cast<DeviceBase*>(new QCameraVX350)}) {
        QCOMPARE(pCamera->InitDevice(), 0);
        QCOMPARE(pCamera->OpenDevice(), 0);
        QVERIFY(pCamera->SetColorizeType(3, false));
        QVERIFY(pCamera->OpenShutter());
        QVERIFY(pCamera->SwitchTempRange(0, false));
        // The signature is written without spaces because indexOfSignal() expects the normalised
        // form; connections made by signal name depend on it being found.
        QVERIFY(pCamera->metaObject()->indexOfSignal("signal_cameraFrameReceived(QImage,QImage,uint8_t*)") >= 0);
        QVERIFY(pCamera->metaObject()->indexOfSignal("signal_cameraFailed()") >= 0);
        QSignalSpy frames(pCamera, SIGNAL(signal_cameraFrameReceived(QImage, QImage, uint8_t*)));
        // wait() returns false when the time runs out without a signal, which is the result wanted
        // here.
        QVERIFY(!frames.wait(100));
        pCamera->CloseDevice();
        pCamera->UninitDevice();
        delete pCamera;
    }
}
