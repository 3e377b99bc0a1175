/*
 * Runs the thermal camera classes against a simulated driver and checks what comes out of them. A
 * test loads a scenario into the simulator, opens a camera object, and lets frames from the
 * camera's worker reach a sink through the event loop. It then compares those frames, the recorded
 * driver calls and the captured log lines with expected values. The captured text and the
 * application directory are shared by the whole process, so they are reset around each test. The
 * scenario has to be loaded before the camera is opened, since the worker looks for its device
 * there.
 */
#include "tst_uvccamera.h"

#include "AppSettings.h"
#include "CameraUvcThread.h"
#include "ColorizeTable.h"
#include "FrameContract.h"
#include "PublicDefsData.h"
#include "QCameraVR310.h"
#include "QCameraVX310.h"
#include "QCameraVX310Plus.h"
#include "cameratesthost.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QThread>
#include <QtTest>

#include <SimScene.h>

#include <memory>

using namespace CameraTestHost;

namespace {

constexpr int kTestFps = 200;
// An upper limit for the polling waits, which end as soon as their condition holds; a long value
// costs time only when a test is about to fail.
constexpr int kWaitMs = 30000;
// The stream applies a deferred palette in iteration 40 and a deferred range in iteration 50, and emits
// frames only after iteration 40. Iteration n reads produced frame n when no read fails.
constexpr int kFirstEmittedFrame = 41;
// These two are counts of frames produced at the moment of the call, not frame indices. Iteration
// 40 has read frame 40, so frames 0 to 40, which is 41 frames, exist when the palette is sent; the
// same reckoning gives 51 for the range. Frame 51 is therefore the first one made in the new
// range.
constexpr long long kPaletteAtFrames = 41;
constexpr long long kRangeAtFrames = 51;

// A name other than VX310Plus or VR310 gives a VX310, so a mistyped model in a data row is not
// reported here.
std::unique_ptr<QCameraUvc> MakeCamera(const QString& sModel)
{
    if (sModel == "VX310Plus")
        return std::make_unique<QCameraVX310Plus>();
    if (sModel == "VR310")
        return std::make_unique<QCameraVR310>();
    return std::make_unique<QCameraVX310>();
}

// Builds the JSON object of one device. sExtra holds further members without a leading comma: the
// model VX310 with "open_fails": 1 becomes {"model": "VX310", "fps": 200, "open_fails": 1}. It is
// inserted last, so percent signs in it are not taken for placeholders.
QString Device(const QString& sModel, const QString& sExtra = QString())
{
    return QString(R"({"model": "%1", "fps": %2%3})")
        .arg(sModel)
        .arg(kTestFps)
        .arg(sExtra.isEmpty() ? QString() : ", " + sExtra);
}

// The name the driver lists a simulated camera of the object's model under, as the scenarios name it by default.
QString ListedName(const QCameraUvc& camera)
{
    // The meta object is that of the real class, even through the base reference: QCameraVX310Plus
    // loses its first seven characters and gives "VX310Plus Thermal Camera".
    return QString::fromLatin1(camera.metaObject()->className()).mid(int(qstrlen("QCamera"))) + " Thermal Camera";
}

// The live page's open sequence, for the device listed as sName (by default the camera's own).
int Open(QCameraUvc& camera, int nPalette, int nRange, const QString* pName = nullptr)
{
    // The true passed with palette and range defers them to the stream loop instead of sending
    // them now. A null pName means the camera's own name, while a pointer to an empty string
    // really sets an empty name; openFailures depends on that difference.
    camera.InitDevice();
    camera.SetColorizeType(nPalette, true);
    camera.SwitchTempRange(nRange, true);
    camera.SetDeviceName(pName ? *pName : ListedName(camera));
    return camera.OpenDevice();
}

void Connect(QCameraUvc& camera, FrameSink& sink)
{
    // The queued connection hands frames over in the thread the sink lives in, so the tests can
    // read sink.frames without a lock. The price is that nothing arrives until that thread runs
    // its event loop.
    QObject::connect(&camera, &QCameraUvc::signal_cameraFrameReceived, &sink, &FrameSink::slot_cameraFrameReceived,
                     Qt::QueuedConnection);
}

// A negative number stands for a picture made without a program table, either by formula or in the
// camera's own colours. The upper end is not checked.
const ColorizeTable::Table* Table(int nTable) { return nTable < 0 ? nullptr : &ColorizeTable::Shared()[nTable]; }

// No frame arrives for a while.
bool StaysQuiet(const FrameSink& sink, int nMs)
{
    // qWait runs the event loop, so a frame queued before the call counts as noise too. A caller
    // that has just stopped a stream must deliver such leftovers first.
    const int nBefore = sink.frames.size();
    QTest::qWait(nMs);
    return sink.frames.size() == nBefore;
}

} // namespace

void TestUvcCamera::initTestCase() { InstallCapture(); }

void TestUvcCamera::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    ClearCapture();
}

// Runs after a failed check as well, so a test that pointed the application directory at its
// temporary folder does not leave that path behind for the next one.
void TestUvcCamera::cleanup() { AppSettings::SetApplicationDirectory(CORVALE_APP_DIR); }

// The palette column is the program's number, sentColour the number the driver must receive and
// table the colour table used for the expected picture, with -1 for none. Range 0 is the high one
// and 1 the low one.
void TestUvcCamera::streamsFrames_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("sentColour");
    QTest::addColumn<int>("table");
    QTest::newRow("VX310 rainbow, high range") << "VX310" << 1 << 0 << 1 << 1;
    QTest::newRow("VX310 white hot by formula") << "VX310" << 0 << 1 << 1 << -1;
    QTest::newRow("VX310Plus arctic, high range") << "VX310Plus" << 5 << 0 << 1 << 5;
    QTest::newRow("VR310 golden red from table 6") << "VR310" << 6 << 0 << 1 << 6;
    QTest::newRow("VR310 black hot coloured in the camera") << "VR310" << 3 << 0 << 11 << -1;
}

void TestUvcCamera::streamsFrames()
{
    QFETCH(QString, model);
    QFETCH(int, palette);
    QFETCH(int, range);
    QFETCH(int, sentColour);
    QFETCH(int, table);
    QTemporaryDir dir;
    UseScenario(dir, Device(model));

    // Declared before the camera and so destroyed after it: when a failed check returns early, the
    // receiver still exists while the camera shuts down.
    FrameSink sink;
    auto camera = MakeCamera(model);
    Connect(*camera, sink);
    QCOMPARE(Open(*camera, palette, range), 0);
    // Frames start at index 41 and rise strictly, so the twelfth is at least frame 52. That takes
    // the comparison past the range change at frame 51.
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= 12, kWaitMs);
    camera->CloseDevice();
    // Every call the worker looks up is there, in the driver and in the correction library.
    QCOMPARE(DebugLines().filter(" not found!"), QStringList());

    // The deferred palette and range reached the camera once each, in their iterations.
    const auto colourCalls = Calls("pseudo_color_set");
    QCOMPARE(colourCalls.size(), size_t(1));
    QCOMPARE(colourCalls[0].args, (std::vector<long long>{0, sentColour}));
    QCOMPARE(colourCalls[0].nFramesProduced, kPaletteAtFrames);
    const auto rangeCalls = Calls("set_prop_tpd_params");
    QCOMPARE(rangeCalls.size(), size_t(1));
    QCOMPARE(rangeCalls[0].args, (std::vector<long long>{UvcDriver::kTempRangeProperty, range}));
    QCOMPARE(rangeCalls[0].nFramesProduced, kRangeAtFrames);

    long long nPrevious = -1;
    for (const ReceivedFrame& frame : sink.frames) {
        // QSize takes the width first, so the picture is expected to be as wide as the sensor is
        // high: it arrives turned by a quarter.
        QCOMPARE(frame.imageSrc.size(), QSize(FrameContract::kSensorHeight, FrameContract::kSensorWidth));
        // No ruler band is set in this test, so the second picture must equal the first.
        QCOMPARE(frame.imageDest, frame.imageSrc);
        const long long k = ProducedIndex(frame.plane, nPrevious + 1);
        QVERIFY2(k > nPrevious, "every frame is a new frame of the simulator, in order");
        QVERIFY(k >= kFirstEmittedFrame);
        // With range 0, frame 50 is still compared in the low range and frame 51 in the high one.
        // The colour needs no such switch, because the palette is sent before the first emitted
        // frame is made.
        const int nCameraRange = k >= kRangeAtFrames ? range : sim::kRangeLow;
        const ExpectedFrame expected = Expected(k, sentColour, nCameraRange, Table(table));
        QVERIFY(frame.plane == expected.plane);
        QVERIFY2(frame.imageSrc == expected.colour, qPrintable(QString("frame %1").arg(k)));
        nPrevious = k;
    }
}

void TestUvcCamera::isothermBand()
{
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310"));
    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    // The upper limit comes first, then the lower. Setting the band before the open makes it apply
    // to the first emitted frame already.
    camera.SetTempValueFromRuler(26.0f, 21.0f, 0);
    QCOMPARE(Open(camera, 4, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= 3, kWaitMs);

    // The expected picture is built from limits in raw units, converted from degrees by the same
    // contract function for both ends.
    const float fLower = FrameContract::RulerLimitToRaw(21.0f, 0), fUpper = FrameContract::RulerLimitToRaw(26.0f, 0);
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, 0);
        QVERIFY(k >= kFirstEmittedFrame);
        const ExpectedFrame expected = Expected(k, UvcDriver::kGreyColour, sim::kRangeLow, Table(4), fLower, fUpper);
        QVERIFY(frame.imageSrc == expected.colour);
        QVERIFY(frame.imageDest == expected.isotherm);
        // Without this check the comparison above could pass with a band that covers the whole
        // scene and changes nothing.
        QVERIFY2(frame.imageDest != frame.imageSrc, "the scene has pixels outside the band");
    }

    camera.ClearTempValueFromRuler();
    // Frames coloured with the band may still be queued when it is cleared. The check therefore
    // waits for four more and looks at the last one.
    const int nCleared = sink.frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= nCleared + 4, kWaitMs);
    QVERIFY(sink.frames.last().imageDest == sink.frames.last().imageSrc);
    camera.CloseDevice();
}

// The rows sit on both sides of the limit: -1 gives at least the three failed reads in a row that
// end the stream, while 2 stays one short of it.
void TestUvcCamera::readFailures_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("stops");
    QTest::newRow("three in a row stop the stream") << -1 << true;
    QTest::newRow("two in a row are forgiven") << 2 << false;
}

void TestUvcCamera::readFailures()
{
    QFETCH(int, failures);
    QFETCH(bool, stops);
    constexpr int kFailAfter = 50;
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310", QString(R"("read_fails_after": %1, "read_fails_count": %2)")
                                         .arg(kFailAfter)
                                         .arg(failures)));
    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    QSignalSpy failed(&camera, &QCameraUvc::signal_cameraFailed);
    QCOMPARE(Open(camera, 1, 1), 0);

    const QString sLoop = "CameraVX310Thread::StreamFunction";
    if (stops) {
        QTRY_VERIFY_WITH_TIMEOUT(HasLog(sLoop, QString("uvc_frame_get failed:%1").arg(-10)), kWaitMs);
        QVERIFY(HasLog(sLoop, "overtime_cnt:3"));
        // The camera has not been closed yet, so this one call was made by the failing loop
        // itself. The same count is checked again after the close, which must not add a second.
        QCOMPARE(Calls("uvc_camera_stream_close").size(), size_t(1));
        // Frames read before the failures may still be queued to this thread: deliver them first.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(StaysQuiet(sink, 150));
        // The line of a normal end is missing when the loop leaves because of failed reads.
        QVERIFY(!HasLog(sLoop, "StreamFunction out"));
        // The camera tells whoever drives it that its stream stopped.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    } else {
        // Reaching frame 55 shows that the stream went on after the failures at 50, and was not
        // merely showing frames queued before them.
        QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty() && ProducedIndex(sink.frames.last().plane, 0) >= kFailAfter + 5,
                                 kWaitMs);
        QVERIFY(HasLog(sLoop, "overtime_cnt:2"));
        QVERIFY(!HasLog(sLoop, "overtime_cnt:3"));
    }

    // A failed read emits nothing: every frame received is a different frame of the simulator.
    long long nPrevious = -1;
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, nPrevious + 1);
        QVERIFY(k > nPrevious);
        nPrevious = k;
    }

    camera.CloseDevice();
    // A failure signal still on its way would be delivered here, so the count below also catches a
    // close that reports a failure of its own.
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), stops ? 1 : 0);
    const QString sClose = "CameraVX310Thread::CloseCamera";
    // A loop that ended by itself is not waited for.
    QCOMPARE(HasLog(sClose, "VX310 CloseCamera closing 01"), !stops);
    QVERIFY(HasLog(sClose, "VX310 CloseCamera closing,uvc_camera_close"));
    QCOMPARE(Calls("uvc_camera_stream_close").size(), size_t(1));
    QCOMPARE(Calls("uvc_camera_release").size(), size_t(1));
}

// In the second row a read hangs for 1500 ms, and the close has to outwait it without giving up on
// the stream.
void TestUvcCamera::closeIsBounded_data()
{
    QTest::addColumn<QString>("faults");
    QTest::newRow("streaming") << QString();
    QTest::newRow("device stalled inside a read") << R"("stall_after_frames": 45, "stall_ms": 1500)";
}

void TestUvcCamera::closeIsBounded()
{
    QFETCH(QString, faults);
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310Plus", faults));
    FrameSink sink;
    QCameraVX310Plus camera;
    Connect(camera, sink);
    QCOMPARE(Open(camera, 2, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);
    // Waits until the simulator has reached the stall, so that the close meets a read that is
    // hanging and not a running stream.
    if (!faults.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(Camera()->FramesProduced() >= 45, kWaitMs);

    QSignalSpy failed(&camera, &QCameraUvc::signal_cameraFailed);
    camera.CloseDevice();
    QVERIFY(!HasDebug("VX310Plus CloseCamera: the stream did not end in time"));
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 0); // a stream stopped by the close is no failure

    const QString sClose = "CameraVX310PlusThread::CloseCamera";
    // Each search starts where the previous text was found, so the five lines must appear in this
    // order and not merely exist.
    int nAt = 0;
    for (const char* pszText : {"VX310Plus CloseCamera in", "VX310Plus CloseCamera closing 01",
                                "VX310Plus CloseCamera closing 02", "VX310Plus CloseCamera closing,uvc_camera_close",
                                "VX310Plus CloseCamera out"}) {
        nAt = LogIndex(sClose, pszText, nAt);
        QVERIFY2(nAt >= 0, pszText);
    }
    // The palette and range calls are left out because they depend on how far the stream got
    // before the close. What remains must end with this sequence: the stream stops before its
    // buffer is released, and the device is closed before the driver is released.
    QStringList order;
    for (const sim::CallRecord& call : sim::Hardware::Instance().Calls())
        if (call.sCall != "pseudo_color_set" && call.sCall != "set_prop_tpd_params")
            order.append(QString::fromStdString(call.sCall));
    const QStringList closing = {"uvc_camera_stream_close", "uvc_frame_buf_release", "uvc_camera_close",
                                 "uvc_camera_release"};
    QCOMPARE(order.mid(order.size() - closing.size()), closing);
    QVERIFY(StaysQuiet(sink, 100));
}

// Faults given as 1 are used up by the first open, so those rows recover on the second. The texts
// starting with "name:" are no scenario members but marks that the test itself interprets.
// deviceOpened tells whether a device close is due.
void TestUvcCamera::openFailures_data()
{
    QTest::addColumn<QString>("faults");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("startLine");
    QTest::addColumn<bool>("recovers");
    QTest::addColumn<bool>("deviceOpened");
    QTest::newRow("driver init fails") << R"("init_fails": 1)" << "IrCameraOpen" << "uvc_camera_init:-2"
                                       << "ir camera open failed:-2" << true << false;
    QTest::newRow("device open fails") << R"("open_fails": 1)" << "IrCameraOpen" << "uvc_camera_open:-4"
                                       << "ir camera open failed:-4" << true << false;
    QTest::newRow("stream start fails") << R"("stream_start_fails": 1)" << "IrCameraStreamOn"
                                        << "uvc_camera_stream_start:-7" << "ir camera stream on failed:-7" << true
                                        << true;
    QTest::newRow("no camera of this kind") << R"("vendor_id": "0x1234")" << "IrCameraOpen"
                                            << "can not get this device!" << "ir camera open failed:-1" << false
                                            << false;
    // Which device is the camera's cannot be told: none is opened, not even the first of the family listed.
    QTest::newRow("no device name") << "name: none" << "IrCameraOpen" << "can not get this device!"
                                    << "ir camera open failed:-1" << false << false;
    QTest::newRow("a device name another device has too")
        << "name: shared" << "IrCameraOpen" << "more than one device of this name: VX310 Thermal Camera"
        << "ir camera open failed:-1" << false << false;
}

void TestUvcCamera::openFailures()
{
    QFETCH(QString, faults);
    QFETCH(QString, function);
    QFETCH(QString, line);
    QFETCH(QString, startLine);
    QFETCH(bool, recovers);
    QFETCH(bool, deviceOpened);
    QTemporaryDir dir;
    // The camera object given no name, or the name of two devices listed.
    const QString sNoName;
    // Points to a local string that must outlive both opens below.
    const QString* pName = faults == "name: none" ? &sNoName : nullptr;
    // Two devices of one model are listed under the same default name, which makes the name
    // ambiguous.
    if (faults == "name: shared")
        UseScenario(dir, Device("VX310") + ", " + Device("VX310"));
    else
        UseScenario(dir, Device("VX310", faults.startsWith("name:") ? QString() : faults));
    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    QSignalSpy failed(&camera, &QCameraUvc::signal_cameraFailed);

    // The failure happens in the worker: the open itself reports success, no frame comes and the camera
    // reports the failure.
    QCOMPARE(Open(camera, 1, 1, pName), 0);
    QTRY_VERIFY_WITH_TIMEOUT(HasLog("CameraVX310Thread::slot_startCameraStreaming", startLine), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
    QVERIFY(HasLog("CameraVX310Thread::" + function, line));
    // A device that opened is closed again at once, when its stream did not start.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("uvc_camera_close").size(), size_t(deviceOpened ? 1 : 0), kWaitMs);
    QVERIFY(StaysQuiet(sink, 100));
    camera.CloseDevice();
    camera.UninitDevice();
    // Nothing was streaming, so there is no stream to stop; no device is closed twice.
    QVERIFY(Calls("uvc_camera_stream_close").empty());
    QCOMPARE(Calls("uvc_camera_close").size(), size_t(deviceOpened ? 1 : 0));
    // One release in total, although the failed start, the close and the uninit have all run by
    // now.
    QCOMPARE(Calls("uvc_camera_release").size(), size_t(1));

    // The same object opened again streams once the fault is used up.
    QCOMPARE(Open(camera, 1, 1, pName), 0);
    if (recovers)
        QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);
    else
        QVERIFY(StaysQuiet(sink, 300));
    camera.CloseDevice();
}

// The sizes are picked around the arithmetic. -256 x -384 multiplies to 98304, the same as the
// valid 256 x 384, so the sign of each side has to be looked at. 46341 x 46341 is 2147488281, just
// above the largest 32-bit int, 2147483647. 65536 x 65536 is 2 to the power 32, which would wrap
// to 0 in 32 bits.
void TestUvcCamera::streamSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("streams");
    QTest::newRow("picture and plane") << 256 << 384 << true;
    QTest::newRow("no width") << 0 << 384 << false;
    QTest::newRow("negative width") << -256 << 384 << false;
    QTest::newRow("negative height") << 256 << -384 << false;
    QTest::newRow("both negative") << -256 << -384 << false;
    QTest::newRow("smaller than a raw frame") << 256 << 192 << false;
    QTest::newRow("frame bytes beyond an int") << 46341 << 46341 << false;
    QTest::newRow("product beyond an int") << 65536 << 65536 << false;
}

void TestUvcCamera::streamSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, streams);
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310", QString(R"("stream_width": %1, "stream_height": %2)").arg(width).arg(height)));
    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    // The size is judged in the worker, so the open reports success even for the rows that are
    // refused.
    QCOMPARE(Open(camera, 1, 1), 0);
    if (streams) {
        QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);
        QCOMPARE(Calls("uvc_camera_stream_start").size(), size_t(1));
    } else {
        // Refused before the device is opened.
        QTRY_VERIFY_WITH_TIMEOUT(HasLog("CameraVX310Thread::slot_startCameraStreaming", "ir camera open failed:-1"),
                                 kWaitMs);
        QVERIFY(HasDebug(QString("stream %1 x %2 cannot hold a raw frame").arg(width).arg(height)));
        QVERIFY(Calls("uvc_camera_open").empty());
    }
    camera.CloseDevice();
    QCOMPARE(Calls("uvc_camera_close").size(), size_t(streams ? 1 : 0));
}

void TestUvcCamera::missingDriverFunctions()
{
    // A library that exports none of the driver's functions stands in the model folder.
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310"));
    const QString sFolder = dir.path() + "/dll/dll_x310";
    QVERIFY(QDir().mkpath(sFolder));
    // A real, loadable library is copied under both driver names. Loading therefore succeeds, and
    // the lookup of single functions is what fails.
    const QString sForeign = QString(CORVALE_APP_DIR) + "/libfrmconv.so";
    QVERIFY(QFile::copy(sForeign, sFolder + "/libsenuvc.so"));
    QVERIFY(QFile::copy(sForeign, sFolder + "/libsentemp.so"));
    // Has to come before the camera is initialised, because the library path is built from this
    // directory.
    AppSettings::SetApplicationDirectory(dir.path());

    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    QCOMPARE(Open(camera, 1, 1), 0);
    for (const char* pszName :
         {"vdcmd_init", "vdcmd_set_polling_wait_time", "uvc_camera_init", "uvc_camera_list", "uvc_camera_info_get",
          "uvc_camera_open", "uvc_camera_stream_start", "uvc_camera_stream_close", "uvc_camera_close",
          "uvc_camera_release", "uvc_frame_buf_create", "uvc_frame_buf_release", "uvc_frame_get", "pseudo_color_set",
          "shutter_sta_set", "ooc_b_update", "set_prop_tpd_params", "tpd_get_point_temp_info", "get_point_temp"})
        QVERIFY2(HasDebug(QString("%1 not found!").arg(pszName)), pszName);
    QVERIFY(!HasDebug("raw_data_cut not found!"));

    // Operations whose call is missing fail without calling it.
    QVERIFY(!camera.OpenShutter());
    QVERIFY(!camera.SwitchTempRange(0, false));
    QVERIFY(!camera.SetColorizeType(0, false));
    QTRY_VERIFY_WITH_TIMEOUT(HasLog("CameraVX310Thread::slot_startCameraStreaming", "ir camera open failed:-1"),
                             kWaitMs);
    QVERIFY(StaysQuiet(sink, 100));
    camera.CloseDevice();
    // The simulator saw no call at all, neither from the failed open nor from the refused commands
    // nor from the close.
    QVERIFY(sim::Hardware::Instance().Calls().empty());
}

void TestUvcCamera::missingDriverLibrary()
{
    QTemporaryDir dir;
    AppSettings::SetApplicationDirectory(dir.path());
    QCameraVR310 camera;
    // Initialising reports success even without the library. The open then returns the error
    // directly, unlike the failures inside the worker, where it returns 0.
    QCOMPARE(camera.InitDevice(), 0);
    QCOMPARE(camera.OpenDevice(), DeviceBase::kDriverNotLoaded);
    const QString sLibrary = dir.path() + "/dll/dll_r310/libsenuvc.so";
    QVERIFY(HasDebug("sLibsenuvcPath: " + sLibrary));
    // One line names the missing file, on the debug stream and in the log.
    QCOMPARE(DebugLines().filter("driver library"), QStringList{"driver library missing: " + sLibrary});
    QVERIFY(HasLog("DriverLibrary::Load", "driver library missing: " + sLibrary));
    // Closing and uninitialising must also work when nothing was loaded: the close runs through to
    // its last line but skips the step that closes a device.
    camera.CloseDevice();
    camera.UninitDevice();
    QVERIFY(HasLog("CameraVR310Thread::CloseCamera", "VR310 CloseCamera out"));
    QVERIFY(!HasLog("CameraVR310Thread::CloseCamera", "VR310 CloseCamera closing,uvc_camera_close"));
}

void TestUvcCamera::vr310PaletteMap_data()
{
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("sent");
    // Colour 3 is the camera's missing one: the camera shows its grey and the program colours.
    const int sent[] = {1, 5, 9, 11, 8, 7, 1, 4, 6, 10};
    // The index into the array is the program's palette. Palette 3 must send 11, as in the
    // streaming test, while palettes 0 and 6 both send 1, the grey.
    for (int nPalette = 0; nPalette < 10; ++nPalette)
        QTest::addRow("palette %d", nPalette) << nPalette << sent[nPalette];
}

void TestUvcCamera::vr310PaletteMap()
{
    QFETCH(int, palette);
    QFETCH(int, sent);
    QTemporaryDir dir;
    UseScenario(dir, Device("VR310"));
    QCameraVR310 camera;
    QCOMPARE(Open(camera, 0, 1), 0);
    // The open has deferred palette 0 to iteration 40. Waiting for more than 41 frames lets that
    // call pass first; otherwise it could come after the immediate one and replace the colour
    // checked below.
    QTRY_VERIFY_WITH_TIMEOUT(Camera()->FramesProduced() > kPaletteAtFrames, kWaitMs);

    QVERIFY(camera.SetColorizeType(palette, false));
    const auto calls = Calls("pseudo_color_set");
    QVERIFY(!calls.empty());
    QCOMPARE(calls.back().args, (std::vector<long long>{0, sent}));
    QCOMPARE(Camera()->Colour(), sent);
    camera.CloseDevice();
}

void TestUvcCamera::immediateCommands()
{
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310"));
    QCameraVX310 camera;
    // The shared Open helper is not used here, because its deferred palette and range would add
    // driver calls of their own to the ones counted below.
    camera.InitDevice();
    camera.SetDeviceName(ListedName(camera));
    QCOMPARE(camera.OpenDevice(), 0);
    // The commands go to an opened device, and the worker opens it some time after OpenDevice has
    // returned.
    QTRY_VERIFY_WITH_TIMEOUT(Camera()->Streaming(), kWaitMs);

    // Palettes other than 0 only change the program's tables.
    QVERIFY(camera.SetColorizeType(5, false));
    QVERIFY(Calls("pseudo_color_set").empty());
    QVERIFY(camera.SetColorizeType(0, false));
    QCOMPARE(Calls("pseudo_color_set").size(), size_t(1));
    QCOMPARE(Calls("pseudo_color_set").back().args, (std::vector<long long>{0, UvcDriver::kGreyColour}));
    // The 1 printed is the colour sent to the camera, not the program's palette 0.
    QVERIFY(HasDebug("SetColorizeType:1 nRet:0"));

    QVERIFY(camera.SwitchTempRange(0, false));
    QCOMPARE(Calls("set_prop_tpd_params").back().args,
             (std::vector<long long>{UvcDriver::kTempRangeProperty, sim::kRangeHigh}));
    QCOMPARE(Camera()->Range(), int(sim::kRangeHigh));
    QVERIFY(HasDebug("SwitchTempRange nRet:0"));
    // A range the camera refuses is reported as a failure.
    QVERIFY(!camera.SwitchTempRange(7, false));

    QVERIFY(camera.OpenShutter());
    QCOMPARE(Calls("shutter_sta_set").back().args, std::vector<long long>{1});
    QCOMPARE(Calls("ooc_b_update").back().args, std::vector<long long>{0});
    camera.CloseDevice();

    // With the device closed the camera refuses the commands.
    QVERIFY(!camera.OpenShutter());
}

void TestUvcCamera::framesInFlightAreCapped()
{
    QTemporaryDir dir;
    // Uses the full scenario form to choose the stepped clock, under which the simulator produces
    // frames when the test asks for them. That makes the frame numbers below exact.
    SimTestHost::UseScenario(dir, QString(R"({"clock": "stepped", "devices": [%1]})").arg(Device("VX310")));
    FrameSink sink;
    QCameraVX310 camera;
    Connect(camera, sink);
    QCOMPARE(Open(camera, 1, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Camera()->Streaming(), kWaitMs);
    // Frame 0 is there without a step, so 41 steps produce frames 0 to 41. Frame 41 is the first
    // one emitted, hence the single frame in the sink.
    QVERIFY(SimTestHost::StepFrames(*Camera(), kFirstEmittedFrame));
    QTRY_COMPARE_WITH_TIMEOUT(sink.frames.size(), 1, kWaitMs);

    // The GUI thread is busy while the camera produces frame after frame: what piles up is the frames
    // allowed in flight, the first ones after the busy spell began.
    QVERIFY(SimTestHost::StepFrames(*Camera(), 40));
    // 81 steps and the initial frame make 82, that is frames 0 to 81. The camera went on producing
    // although the receiver took nothing.
    QCOMPARE(Camera()->FramesProduced(), kFirstEmittedFrame + 41LL);
    QTRY_COMPARE_WITH_TIMEOUT(sink.frames.size(), 1 + CameraUvcThread::kFramesInFlight, kWaitMs);
    // One more pass through the event loop, to show that the count stops at the limit and did not
    // just touch it on the way up.
    QCoreApplication::processEvents();
    QCOMPARE(sink.frames.size(), 1 + CameraUvcThread::kFramesInFlight);
    // The frames kept are the oldest ones, 42, 43 and so on without a gap; the later ones were
    // dropped, not put in their place.
    for (int n = 1; n < sink.frames.size(); ++n)
        QCOMPARE(ProducedIndex(sink.frames[n].plane, 0), kFirstEmittedFrame + n);

    // Once the receiver has caught up, frames flow again.
    QVERIFY(SimTestHost::StepFrames(*Camera(), 1));
    QTRY_COMPARE_WITH_TIMEOUT(sink.frames.size(), 2 + CameraUvcThread::kFramesInFlight, kWaitMs);
    // The next step yields frame 82, so the frames dropped in between are not delivered late.
    QCOMPARE(ProducedIndex(sink.frames.last().plane, 0), kFirstEmittedFrame + 41LL);

    // The read waiting for the clock returns once the clock runs again.
    sim::Hardware::Instance().RunClock();
    camera.CloseDevice();
}

void TestUvcCamera::deleteWhileStreaming()
{
    QTemporaryDir dir;
    UseScenario(dir, Device("VR310"));
    FrameSink sink;
    auto camera = std::make_unique<QCameraVR310>();
    Connect(*camera, sink);
    QCOMPARE(Open(*camera, 2, 1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);
    // Frames queue up for a camera that is then deleted without being closed: their planes are freed,
    // the stream ends and the device is released, once the stream loop has seen the end.
    QThread::msleep(100);
    // The sleep before this blocks the thread without running its event loop, so the frames of
    // those 100 ms are still undelivered when the camera goes.
    camera.reset();
    // The release is waited for instead of checked at once, since it may come after the destructor
    // has returned.
    QTRY_COMPARE_WITH_TIMEOUT(Calls("uvc_camera_release").size(), size_t(1), kWaitMs);
    QCOMPARE(Calls("uvc_camera_stream_close").size(), size_t(1));
    QVERIFY(!Camera()->Streaming());
}

void TestUvcCamera::standInProductText_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("deviceType");
    QTest::newRow("VX310") << "VX310" << int(PublicDefsData::VX310);
    QTest::newRow("VX310Plus") << "VX310Plus" << int(PublicDefsData::VX310Plus);
    QTest::newRow("VR310") << "VR310" << int(PublicDefsData::VR310);
}

void TestUvcCamera::standInProductText()
{
    // What camera detection reads: the product text at byte 256 of OEM area 5, and item 6.
    QFETCH(QString, model);
    QFETCH(int, deviceType);
    QTemporaryDir dir;
    UseScenario(dir, QString(R"({"model": "%1"})").arg(model));
    // The same library file serves the three models here; the scenario alone decides which camera
    // it presents.
    QLibrary library(QString(CORVALE_APP_DIR) + "/dll/dll_x310/libsenuvc.so");
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    auto init = reinterpret_cast<UvcDriver::InitFn*>(library.resolve("uvc_camera_init"));
    auto list = reinterpret_cast<UvcDriver::ListFn*>(library.resolve("uvc_camera_list"));
    auto open = reinterpret_cast<UvcDriver::OpenFn*>(library.resolve("uvc_camera_open"));
    auto oemRead = reinterpret_cast<UvcDriver::OemReadFn*>(library.resolve("oem_read"));
    auto deviceInfo = reinterpret_cast<UvcDriver::DeviceInfoGetFn*>(library.resolve("get_device_info"));
    auto release = reinterpret_cast<UvcDriver::InitFn*>(library.resolve("uvc_camera_release"));
    // A name that does not resolve gives a null pointer, so this must hold before the first call.
    QVERIFY(init && list && open && oemRead && deviceInfo && release);

    QCOMPARE(init(), 0);
    UvcDeviceEntry devices[UvcDriver::kMaxDevices] = {};
    QCOMPARE(list(devices), 1);
    QCOMPARE(open(devices[0]), 0);
    // One byte more than the 512 that are read, so a zero is left at the end and the conversion
    // from byte 256 stops inside the buffer.
    QByteArray oem(513, '\0');
    oemRead(5, 512, oem.data());
    const QString sProduct = QString::fromLatin1(oem.constData() + 256);
    const int nSn = sProduct.indexOf("SN:");
    QVERIFY(nSn >= 0);
    // Skips the three characters of "SN:" and two more, then takes four: "SN:12ABCD34" would give
    // "ABCD".
    const QString sSku = sProduct.mid(nSn + 3 + 2, 4);
    QCOMPARE(int(DeviceTypeFromSku(sSku)), deviceType);

    // The device text is bounded by its 48-byte record.
    QByteArray info(64, '\x7f');
    deviceInfo(6, info.data());
    // The buffer was filled with 0x7f beforehand. The text must bring its own zero within the
    // first 48 bytes, and the 16 bytes after them must still hold the filling.
    QVERIFY(info.indexOf('\0') >= 0 && info.indexOf('\0') < 48);
    QCOMPARE(info.mid(48), QByteArray(16, '\x7f'));
    release();
}

void TestUvcCamera::logRecordsNameModelAndCaller()
{
    QTemporaryDir dir;
    UseScenario(dir, Device("VX310Plus"));
    QCameraVX310Plus camera;
    QCOMPARE(Open(camera, 1, 1), 0);
    // The loop's first line comes after those of the open and the stream start, so once it is
    // there the three lines looked up below have been written.
    QTRY_VERIFY_WITH_TIMEOUT(HasLog("CameraVX310PlusThread::StreamFunction", "StreamFunction in"), kWaitMs);
    camera.CloseDevice();

    // Each record names the model's worker class and the line of its own call, not the helper's.
    QFile source(QString(CORVALE_SOURCE_DIR) + "/src/device/CameraUvcThread.cpp");
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split('\n');
    // Finds the first source line that holds both a log call and the exact quoted text, and
    // returns its number counted from 1, or -1. Reading the source at run time keeps the expected
    // numbers right when lines are added above.
    const auto lineOf = [&lines](const QString& sText) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains("Log(") && lines[i].contains('"' + sText + '"'))
                return i + 1;
        return -1;
    };
    for (const char* pszFunction : {"IrCameraOpen", "IrCameraStreamOn", "StreamFunction"}) {
        const QString sText = QString(pszFunction) + " in";
        const int nAt = LogIndex(QString("CameraVX310PlusThread::") + pszFunction, sText);
        QVERIFY2(nAt >= 0, qPrintable(sText));
        QVERIFY(lineOf(sText) > 0);
        // The sources run parallel to the log, so one index serves both. value() gives an empty
        // string beyond the end, which then fails the comparison.
        QCOMPARE(SimTestHost::LogSources().value(nAt), QString("CameraUvcThread.cpp:%1").arg(lineOf(sText)));
    }
}
