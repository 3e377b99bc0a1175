/*
 * Runs the VQ72 camera class and its worker against the simulated hardware and compares what comes
 * out with pictures computed afresh from the same simulated scene. A typical test writes a
 * scenario, opens the camera with a deferred palette and range, and collects frames in a FrameSink
 * through a queued connection. It then closes the camera and reads the simulator's call log. The
 * plane delivered with a frame tells which frame of the camera it is, so order, loss and the
 * moment a setting took effect can be checked. Call log and application directory are shared by
 * all tests, so init and cleanup reset them.
 */
#include "tst_vq72camera.h"

#include "AppSettings.h"
#include "CameraVQ72Thread.h"
#include "FrameContract.h"
#include "QCameraVQ72.h"
#include "SearchUartPort.h"
#include "YuyvPicture.h"
#include "cameratesthost.h"
#include "sencam.h"
#include "senuart.h"
#include "stdoutcapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <SimCommands.h>
#include <SimScene.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace CameraTestHost;

namespace {

// At 200 frames a second the 40 frames the reader discards at the start of a stream pass in about
// 0.2 seconds.
constexpr int kTestFps = 200;
// An upper limit only: the waits return as soon as their condition holds, so a generous value
// costs time just when a test fails.
constexpr int kWaitMs = 15000;
// The reader hands on from the 41st read, the frame the camera produced as its number 40.
constexpr long long kFirstHandedOn = CameraVQ72Thread::kPaletteFrame;
// One raw frame is the YUYV picture at byte 0 and the temperature plane at kYuyvFramePlaneOffset:
// 99,328 + 256 x 192 x 2 = 197,632 bytes.
constexpr int kRawFrameBytes = CameraVQ72Thread::kRawFrameBytes;
constexpr int kInitialPalette = 4; // the camera's palette before it is told one

// sExtra holds further JSON members without a leading comma; the comma is added here, and only
// when there is something to add, since a trailing one would not be valid JSON. With "init_fails":
// 1 the result is {"model": "VQ72", "fps": 200, "init_fails": 1}.
QString Vq72(const QString& sExtra = QString(), int nFps = kTestFps)
{
    return QString(R"({"model": "VQ72", "fps": %1%2})")
        .arg(nFps)
        .arg(sExtra.isEmpty() ? QString() : ", " + sExtra);
}

// The live page's open sequence.
int Open(QCameraVQ72& camera, int nPalette, int nRange)
{
    // The true passed with palette and range defers them: they are kept until the stream has read
    // its 40th and 50th frame, because no command channel exists yet at this point.
    camera.InitDevice();
    camera.SetColorizeType(nPalette, true);
    camera.SwitchTempRange(nRange, true);
    camera.SetDeviceName("VQ72");
    // A result of 0 says only that the start was accepted. The stream starts on the worker's
    // thread, and a failure there is reported later through signal_cameraFailed.
    return camera.OpenDevice();
}

// Queued, so frames reach the sink only while the test's thread handles events. Several tests rely
// on this: they hold frames back by handling none, or flush them with sendPostedEvents.
void Connect(QCameraVQ72& camera, FrameSink& sink)
{
    QObject::connect(&camera, &QCameraVQ72::signal_cameraFrameReceived, &sink, &FrameSink::slot_cameraFrameReceived,
                     Qt::QueuedConnection);
}

// Connects the camera to the sink as the live page does, opens it and waits for nFrames frames.
bool StreamInto(FrameSink& sink, QCameraVQ72& camera, int nPalette, int nRange, int nFrames)
{
    // Connected before opening so that the first frame cannot be missed. If the open is refused,
    // the wait is skipped and the result is false at once.
    Connect(camera, sink);
    return Open(camera, nPalette, nRange) == 0
           && QTest::qWaitFor([&] { return sink.frames.size() >= nFrames; }, kWaitMs);
}

// The raw frame the camera sends as its frame k, in palette index nPalette and range nRange.
std::vector<uint8_t> RawFrame(long long k, int nPalette, int nRange)
{
    // Rendering depends only on the frame number and the state, which lets a test rebuild any
    // frame the camera sent from its number. nPalette is the index sent to the camera, not the
    // palette id given to SetColorizeType.
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::SceneState state;
    state.nRange = nRange;
    sim::RenderScene(k, state, kelvin.data());
    // Zeroed because the two encoders leave a gap: the picture ends at byte 98,304 and the plane
    // begins at 99,328.
    std::vector<uint8_t> raw(kRawFrameBytes, 0);
    sim::EncodeYuyv(kelvin.data(), sim::CommandPaletteColour(nPalette), raw.data());
    sim::EncodeKelvin64(kelvin.data(), raw.data() + kYuyvFramePlaneOffset);
    return raw;
}

// Builds what the sink should hold for frame k: pictures turned by 270 degrees, so 192 wide and
// 256 high, and the plane as the camera sent it, not turned. fLower and fUpper are raw plane
// values as RulerLimitToRaw gives them, not degrees.
ExpectedFrame ExpectedVq72(long long k, int nPalette, int nRange, bool bIsotherm = false, float fLower = 0,
                           float fUpper = 0)
{
    using FrameContract::kSensorHeight;
    using FrameContract::kSensorWidth;
    const std::vector<uint8_t> raw = RawFrame(k, nPalette, nRange);
    ExpectedFrame expected;
    if (bIsotherm) {
        // The caller supplies this picture in its final size and format;
        // CreateImageFromYuyvByRuler fills it with the colours and returns the isotherm picture
        // separately.
        QImage colour(kSensorWidth, kSensorHeight, QImage::Format_RGB32);
        const QImage isotherm = CreateImageFromYuyvByRuler(raw.data(), kSensorWidth, kSensorHeight, fLower, fUpper,
                                                           colour);
        expected.colour = FrameContract::TurnPicture(colour, 270);
        expected.isotherm = FrameContract::TurnPicture(isotherm, 270);
    } else {
        expected.colour = FrameContract::TurnPicture(CreateImageFromYuyv(raw.data(), kSensorWidth, kSensorHeight), 270);
        // Without a band both pictures are the same, which is also what the camera hands on.
        expected.isotherm = expected.colour;
    }
    // This QByteArray constructor copies the bytes, which is needed because raw is gone once the
    // function returns.
    expected.plane = QByteArray(reinterpret_cast<const char*>(raw.data()) + kYuyvFramePlaneOffset,
                                FrameContract::kTempDataBytes);
    return expected;
}

// The last argument in a read's record is its result. Failed reads are logged as well, so the
// number of all reads minus this one gives the failures.
size_t SuccessfulReads()
{
    size_t n = 0;
    for (const sim::CallRecord& call : Calls("senuvc_video_read"))
        n += call.args.at(2) == SENCAM_OK ? 1 : 0;
    return n;
}

// Every frame a distinct frame of the camera, in order, handed on from the first one on; their number.
void VerifyFramesInOrder(const FrameSink& sink, long long nFirst)
{
    // Starting one below nFirst lets the first frame be nFirst itself. A repeated or earlier frame
    // fails the check, while a gap is accepted: 40, 41, 43 passes and 40, 41, 41 does not. A
    // failure returns from this helper only, but still marks the running test as failed.
    long long nPrevious = nFirst - 1;
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, nPrevious + 1);
        QVERIFY2(k > nPrevious, "every frame is a new frame of the camera, in order");
        nPrevious = k;
    }
}

// With a com_index of 0 the serial ports are searched for the camera; another number names the
// port to use.
QJsonObject UartControl(int nComIndex)
{
    return {{"is_uart_control", true}, {"uart_param", QJsonObject{{"com_index", nComIndex}}}};
}

// Replaces the whole control object instead of merging into it, so nothing of the product's USB
// control remains beside the new one.
QJsonObject WithControl(const QJsonObject& control)
{
    QJsonObject product = StreamProduct("vq72");
    product["control"] = control;
    return product;
}

} // namespace

void TestVQ72Camera::initTestCase() { InstallCapture(); }

// Qt Test runs this before each data row too, so call counts and debug messages belong to one row
// alone.
void TestVQ72Camera::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    ClearCapture();
}

// Also runs after a failed check has left a test early. Without it the next test could look for
// its configuration in a temporary directory that has been removed.
void TestVQ72Camera::cleanup() { AppSettings::SetApplicationDirectory(CORVALE_APP_DIR); }

void TestVQ72Camera::yuyvPictures_data()
{
    QTest::addColumn<QByteArray>("yuyv");
    // The bytes run Y0, U, Y1, V, one group for two pixels. A U and V of 80 hex are neutral, so
    // the pixel is grey with the value of its Y.
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<QRgb>>("pixels");
    QTest::newRow("black and white") << QByteArray::fromHex("00 80 ff 80") << 2
                                     << QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // Y is 16 for both pixels. The V of 255 lifts red to 160 and pulls green below zero, the U of
    // 0 pulls blue below zero, and both negative values end at 0.
    QTest::newRow("clamped below and above") << QByteArray::fromHex("10 00 10 ff") << 2
                                             << QVector<QRgb>{qRgb(160, 0, 0), qRgb(160, 0, 0)};
    // Three pixels still take two groups, 8 bytes. The third pixel is the Y of 40 hex, 64, and the
    // last Y, ff, belongs to no pixel and must not be written.
    QTest::newRow("odd width writes the first pixel of the last pair")
        << QByteArray::fromHex("00 80 ff 80 40 80 ff 80") << 3
        << QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(64, 64, 64)};
}

void TestVQ72Camera::yuyvPictures()
{
    QFETCH(QByteArray, yuyv);
    QFETCH(int, width);
    QFETCH(QVector<QRgb>, pixels);
    const QImage image = CreateImageFromYuyv(reinterpret_cast<const uint8_t*>(yuyv.constData()), width, 1);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    for (int x = 0; x < width; ++x)
        QCOMPARE(image.pixel(x, 0), pixels[x]);

    // The isotherm picture reads the temperatures at byte 99,328 of the frame; a value on a limit keeps its
    // colour.
    std::vector<uint8_t> frame(kRawFrameBytes, 0);
    // The picture goes to the start of a full-size frame, because the isotherm function finds the
    // plane at a fixed offset whatever width and height it is given.
    std::copy(yuyv.begin(), yuyv.end(), frame.begin());
    const uint16_t raw[] = {1000, 2000, 3000};
    for (int x = 0; x < 3; ++x) {
        // Plane values are little-endian: 1000 is 03E8 hex and is stored as E8, 03.
        frame[kYuyvFramePlaneOffset + 2 * x] = uint8_t(raw[x] & 0xFF);
        frame[kYuyvFramePlaneOffset + 2 * x + 1] = uint8_t(raw[x] >> 8);
    }
    QImage colour(width, 1, QImage::Format_RGB32);
    // The limits equal the first two temperatures, so those pixels test that both ends belong to
    // the band. The third, 3000, lies above it and turns grey; only the row of width 3 reaches it.
    const QImage isotherm = CreateImageFromYuyvByRuler(frame.data(), width, 1, 1000.0f, 2000.0f, colour);
    QCOMPARE(colour.format(), QImage::Format_RGB32);
    for (int x = 0; x < width; ++x) {
        QCOMPARE(colour.pixel(x, 0), pixels[x]);
        const QRgb c = pixels[x];
        QCOMPARE(isotherm.pixel(x, 0), raw[x] <= 2000 ? c : FrameContract::IsothermGrey(qRed(c), qGreen(c), qBlue(c)));
    }
}

void TestVQ72Camera::streamsFrames_data()
{
    // The palette is the id the program uses and sentIndex the one the camera must receive for it,
    // for example 6 becomes 12. The range is sent unchanged.
    QTest::addColumn<int>("palette");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("sentIndex");
    QTest::newRow("golden red, low range") << 6 << 1 << 12;
    QTest::newRow("black hot, high range") << 3 << 0 << 1;
    QTest::newRow("a palette outside the map sends 0") << 12 << 0 << 0;
}

void TestVQ72Camera::streamsFrames()
{
    QFETCH(int, palette);
    QFETCH(int, range);
    QFETCH(int, sentIndex);
    QTemporaryDir dir;
    UseScenario(dir, Vq72());

    FrameSink sink;
    QCameraVQ72 camera;
    // Fifteen frames from number 40 on reach number 54, so the frames on both sides of the range
    // switch at 50 are compared.
    QVERIFY(StreamInto(sink, camera, palette, range, 15));
    // Closed before the checks, so the call log no longer grows while it is read.
    camera.CloseDevice();

    // The deferred palette was sent once the 40th frame was read, the range once the 50th was.
    const auto paletteCalls = Calls("basic_palette_idx_set");
    QCOMPARE(paletteCalls.size(), size_t(1));
    // The record holds the index and then the library's result, here 0 for success.
    QCOMPARE(paletteCalls[0].args, (std::vector<long long>{sentIndex, 0}));
    QCOMPARE(paletteCalls[0].nFramesProduced, (long long)CameraVQ72Thread::kPaletteFrame);
    const auto rangeCalls = Calls("basic_gain_set");
    QCOMPARE(rangeCalls.size(), size_t(1));
    QCOMPARE(rangeCalls[0].args, (std::vector<long long>{range, 0}));
    QCOMPARE(rangeCalls[0].nFramesProduced, (long long)CameraVQ72Thread::kRangeFrame);
    QCOMPARE(CountCalls("basic_video_stream_continue"), 0);
    QVERIFY(HasDebug(QString("SetColorizeType:%1 nRet:0").arg(sentIndex)));
    QVERIFY(HasDebug("SwitchTempRange nRet:0"));

    // The camera numbers its frames from 0, so the 41st frame read, the first one handed on, is
    // number 40.
    QCOMPARE(ProducedIndex(sink.frames.first().plane, 0), kFirstHandedOn);
    VerifyFramesInOrder(sink, kFirstHandedOn);
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, kFirstHandedOn);
        QCOMPARE(frame.imageSrc.size(), QSize(FrameContract::kSensorHeight, FrameContract::kSensorWidth));
        // The range command goes out after 50 frames, numbers 0 to 49, so frame 49 is still in the
        // low range and frame 50 is the first in the requested one. The palette needs no such
        // switch: it is sent before the first frame handed on.
        const int nRange = k >= CameraVQ72Thread::kRangeFrame ? range : sim::kRangeLow;
        const ExpectedFrame expected = ExpectedVq72(k, sentIndex, nRange);
        QVERIFY(frame.plane == expected.plane);
        QVERIFY2(frame.imageSrc == expected.colour, qPrintable(QString("frame %1").arg(k)));
        QVERIFY(frame.imageDest == frame.imageSrc);
    }
}

void TestVQ72Camera::isothermBand()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    FrameSink sink;
    QCameraVQ72 camera;
    // The upper limit comes first. The band is set before the device is initialised and opened and
    // must still apply to the first frame.
    camera.SetTempValueFromRuler(26.0f, 21.0f, 0);
    QVERIFY(StreamInto(sink, camera, 1, 1, 3));

    const float fLower = FrameContract::RulerLimitToRaw(21.0f, 0), fUpper = FrameContract::RulerLimitToRaw(26.0f, 0);
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, 0);
        // Palette 1 is sent as index 4 and range 1 is the low range the camera starts in, so one
        // expectation fits all frames, before and after the deferred commands.
        const ExpectedFrame expected = ExpectedVq72(k, 4, sim::kRangeLow, true, fLower, fUpper);
        QVERIFY(frame.imageSrc == expected.colour);
        QVERIFY(frame.imageDest == expected.isotherm);
        // Guards the comparison above: with a band that covered the whole scene, both pictures
        // would be equal and the isotherm would go untested.
        QVERIFY2(frame.imageDest != frame.imageSrc, "the scene has pixels outside the band");
    }

    camera.ClearTempValueFromRuler();
    // Frames the camera turned into pictures before may still be on their way to the sink.
    QCoreApplication::sendPostedEvents(&sink, QEvent::MetaCall);
    const int nCleared = sink.frames.size();
    // The count is taken after the flush, so the four further frames arrived after the band was
    // cleared, and the last of them must show no isotherm.
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= nCleared + 4, kWaitMs);
    QVERIFY(sink.frames.last().imageDest == sink.frames.last().imageSrc);
    camera.CloseDevice();
}

void TestVQ72Camera::immediateCommands()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    QCameraVQ72 camera;
    camera.InitDevice();
    // Before a stream there is no command channel: nothing reaches the library.
    QVERIFY(!camera.SetColorizeType(6, false));
    QVERIFY(!camera.OpenShutter());
    QVERIFY(!camera.SwitchTempRange(0, false));
    QCOMPARE(CountCalls("basic_palette_idx_set") + CountCalls("basic_ffc_update") + CountCalls("basic_gain_set"), 0);

    FrameSink sink;
    Connect(camera, sink);
    // Opened without the helper, so no deferred palette or range is requested here. The first
    // frame received shows that the stream runs and commands can be sent.
    QCOMPARE(camera.OpenDevice(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);

    QVERIFY(camera.SetColorizeType(6, false));
    // An immediate command has reached the camera by the time the call returns, so its state can
    // be read without waiting.
    QCOMPARE(Camera()->Colour(), 12);
    QVERIFY(camera.SetColorizeType(12, false));
    // Palette 12 is outside the map and is sent as index 0, yet the call still reports success.
    QCOMPARE(Camera()->Colour(), 0);
    QVERIFY(camera.SwitchTempRange(0, false));
    QCOMPARE(Camera()->Range(), int(sim::kRangeHigh));
    QVERIFY(camera.OpenShutter());
    QCOMPARE(CountCalls("basic_ffc_update"), 1);
    QVERIFY(HasDebug("SetColorizeType:12 nRet:0"));
    QVERIFY(HasDebug("SetColorizeType:0 nRet:0"));
    QVERIFY(HasDebug("SwitchTempRange nRet:0"));
    QVERIFY(HasDebug("OpenShutter nRet:0"));

    // A range the camera refuses reports false.
    QVERIFY(!camera.SwitchTempRange(7, false));
    camera.CloseDevice();
}

void TestVQ72Camera::stalledConsumerHoldsTheReaderBack()
{
    // A thousand frames a second fill the queue of waiting frames quickly.
    QTemporaryDir dir;
    UseScenario(dir, Vq72(QString(), 1000));
    FrameSink sink;
    QCameraVQ72 camera;
    Connect(camera, sink);
    QCOMPARE(Open(camera, 1, 1), 0);

    // Nothing is consumed while this thread handles no events: the reader stops after 101 reads, with the
    // 40 discarded frames among them and 61 frames waiting for the camera.
    CameraVQ72Thread* pWorker = camera.Worker();
    // The wait must not handle events: an ordinary qWaitFor would deliver the waiting frames and
    // the reader would never be held back.
    QVERIFY(WaitWithoutEvents([pWorker] { return pWorker->IsHeldBack(); }, kWaitMs));
    QCOMPARE(SuccessfulReads(), size_t(CameraVQ72Thread::kMaxFramesAhead + 1));
    // The camera has produced exactly as many frames as were read, so holding the reader back
    // loses none.
    QCOMPARE(Camera()->FramesProduced(), (long long)CameraVQ72Thread::kMaxFramesAhead + 1);

    // As the camera takes the waiting frames the reader goes on.
    QTRY_VERIFY_WITH_TIMEOUT(SuccessfulReads() > size_t(CameraVQ72Thread::kMaxFramesAhead + 1), kWaitMs);
    // Seventy is more than the 61 frames that were waiting, so some of these were read after the
    // reader went on.
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= 70, kWaitMs);
    camera.CloseDevice();
    QCOMPARE(ProducedIndex(sink.frames.first().plane, 0), kFirstHandedOn);
    VerifyFramesInOrder(sink, kFirstHandedOn);
}

void TestVQ72Camera::droppedFramesDoNotStallTheReader()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72(QString(), 1000));
    QCameraVQ72 camera;
    CameraVQ72Thread* pWorker = camera.Worker();
    int nReceived = 0;
    bool bNested = false;
    // The receiver of the first frame runs a nested event loop once the reader is held back: every frame waiting
    // for the camera arrives while the camera is still handing over the first one, and is dropped.
    QObject::connect(
        &camera, &QCameraVQ72::signal_cameraFrameReceived, &camera,
        [&](QImage, QImage, uint8_t* pTempData) {
            // The receiver owns the plane of each frame it is given and must free it; here no
            // FrameSink does so.
            delete[] pTempData;
            ++nReceived;
            if (bNested)
                return;
            // Set before the wait, so that a frame arriving later is only counted and does not
            // start a second nested loop.
            bNested = true;
            QVERIFY(WaitWithoutEvents([pWorker] { return pWorker->IsHeldBack(); }, kWaitMs));
            // Runs while the camera is still inside the signal for the first frame. The direct
            // connection makes this possible, as the lambda is called from within the emission.
            QCoreApplication::processEvents();
        },
        Qt::DirectConnection);
    QCOMPARE(Open(camera, 1, 1), 0);
    QVERIFY(QTest::qWaitFor([&] { return bNested; }, kWaitMs));
    // The dropped frames were taken off the queue all the same: the reader goes on, and frames arrive again.
    QTRY_VERIFY_WITH_TIMEOUT(SuccessfulReads() > size_t(2 * CameraVQ72Thread::kMaxFramesAhead), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(nReceived > 1, kWaitMs);
    camera.CloseDevice();
}

void TestVQ72Camera::readFailuresHandOnNothing()
{
    QTemporaryDir dir;
    // The first 45 reads succeed, the next three fail, and reading then goes on as before.
    UseScenario(dir, Vq72(R"("read_fails_after": 45, "read_fails_count": 3)"));
    FrameSink sink;
    QCameraVQ72 camera;
    QVERIFY(StreamInto(sink, camera, 1, 1, 15));
    camera.CloseDevice();

    QCOMPARE(int(Calls("senuvc_video_read").size() - SuccessfulReads()), 3);
    // A failed read hands on nothing: every frame received is another frame of the camera.
    VerifyFramesInOrder(sink, kFirstHandedOn);
    // The sixth frame received is number 45, the first one read after the failures, so the failed
    // reads used up no frame of the camera.
    QCOMPARE(ProducedIndex(sink.frames[5].plane, 0), kFirstHandedOn + 5);
    // Failed reads are not counted: the range still went out once 50 frames were read.
    QCOMPARE(Calls("basic_gain_set").at(0).nFramesProduced, (long long)CameraVQ72Thread::kRangeFrame);
}

void TestVQ72Camera::closeReleasesInOrder()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    FrameSink sink;
    QCameraVQ72 camera;
    // Past the range's frame, so no deferred command comes between.
    QVERIFY(StreamInto(sink, camera, 1, 1, 12));

    // Marks the end of the log, so that only the calls made by the close are compared below.
    const size_t nBefore = sim::Hardware::Instance().Calls().size();
    camera.CloseDevice();
    // What the camera sent before it closed may still be on its way to the sink.
    QCoreApplication::sendPostedEvents(&sink, QEvent::MetaCall);
    const int nFrames = sink.frames.size();
    QStringList released = CallNames(nBefore);
    released.removeAll("senuvc_video_read"); // the last read may end after the close began
    // The stream is stopped before its device is closed, and the control handle goes last because
    // the command handle works through it.
    QCOMPARE(released, (QStringList{"senuvc_video_stop", "senuvc_video_close", "senuvc_video_release",
                                    "ir_video_handle_delete", "sencmd_delete_handle", "senuvc_camera_handle_delete",
                                    "ir_control_handle_delete"}));
    // Reads were taken out of the list above, so this check on the full log makes sure that none
    // came after the last handle was deleted.
    QCOMPARE(CallNames().last(), QString("ir_control_handle_delete"));

    // A second close releases nothing; frames of the closed stream never arrive.
    const size_t nAfter = sim::Hardware::Instance().Calls().size();
    camera.CloseDevice();
    QCOMPARE(sim::Hardware::Instance().Calls().size(), nAfter);
    QCoreApplication::processEvents();
    QCOMPARE(sink.frames.size(), nFrames);
}

void TestVQ72Camera::closeCancelsAQueuedStart()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    QCameraVQ72 camera;
    CameraVQ72Thread* pWorker = camera.Worker();
    // Keep the worker's thread busy until the close has asked the stream to stop, so the start is still queued.
    QSemaphore started;
    // The worker lives on its own thread, so this call is queued there and occupies that thread
    // until a stop is requested.
    QMetaObject::invokeMethod(pWorker, [pWorker, &started] {
        started.release();
        while (!pWorker->StopRequested())
            QThread::msleep(1);
    });
    // Waits until the worker is really inside the loop; only then is the start posted by the open
    // certain to queue behind it.
    started.acquire();
    QCOMPARE(Open(camera, 1, 1), 0);
    // A queued start already counts as busy, which is how the close knows that there is something
    // to cancel.
    QVERIFY(pWorker->IsBusy());
    camera.CloseDevice();
    QVERIFY(!pWorker->IsBusy());
    QCOMPARE(CountCalls("ir_video_handle_create"), 0);
    QCOMPARE(CountCalls("senuvc_video_open"), 0);
}

void TestVQ72Camera::reopenAfterClose()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    FrameSink sink;
    QCameraVQ72 camera;
    QVERIFY(StreamInto(sink, camera, 1, 1, 1));
    camera.CloseDevice();
    // The simulated camera goes on numbering across streams, so the second stream's frames are
    // found relative to this count.
    const long long nProduced = Camera()->FramesProduced();
    // Frames of the first stream still queued are delivered now and then discarded, so the sink's
    // first frame belongs to the second stream.
    QCoreApplication::sendPostedEvents();
    sink.frames.clear();

    QCOMPARE(Open(camera, 5, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames.size() >= 2, kWaitMs);
    camera.CloseDevice();
    // The new stream discards its own first 40 frames again and sends its deferred settings again.
    QCOMPARE(ProducedIndex(sink.frames.first().plane, 0), nProduced + kFirstHandedOn);
    QCOMPARE(Calls("basic_palette_idx_set").size(), size_t(2));
    // Palette 5 is sent as index 6, which shows that the second stream uses the new setting and
    // does not repeat the old one.
    QCOMPARE(Calls("basic_palette_idx_set").back().args.at(0), 6LL);
    QCOMPARE(CountCalls("ir_control_handle_create"), CountCalls("ir_control_handle_delete"));
}

void TestVQ72Camera::uninitWhileStreaming()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    FrameSink sink;
    // Held by pointer so that the camera can be destroyed within the test, with the remaining
    // events handled and the handles counted afterwards.
    auto camera = std::make_unique<QCameraVQ72>();
    QVERIFY(StreamInto(sink, *camera, 1, 1, 1));
    // Ends the running stream and removes the worker without a CloseDevice before it.
    camera->UninitDevice();
    QVERIFY(!camera->Worker());
    // Without a worker the camera refuses what needs one and does nothing else.
    QCOMPARE(camera->OpenDevice(), 1);
    QVERIFY(!camera->SetColorizeType(1, true));
    camera->CloseDevice();
    camera.reset();
    QCoreApplication::processEvents();
    QCOMPARE(CountCalls("ir_video_handle_create"), CountCalls("ir_video_handle_delete"));
    QCOMPARE(CountCalls("ir_control_handle_create"), CountCalls("ir_control_handle_delete"));
}

void TestVQ72Camera::openRefusesUnusableConfigurations_data()
{
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<QJsonObject>("product");
    QTest::addColumn<QByteArray>("message");

    const QJsonObject good = StreamProduct("vq72");
    QTest::newRow("no configuration file") << false << QJsonObject() << QByteArray("parse config failed\n");
    // One row less is 256 x 2 = 512 bytes less: 197,632 - 512 = 197,120, just below what a frame
    // needs.
    QTest::newRow("frame smaller than the camera hands on")
        << true << ChangedProduct(good, "camera", "temp_info_height", 191)
        << QByteArray("raw frame of 197120 bytes is smaller than the 197632 bytes a frame hands on\n");
    // 256 x 396 pixels at two bytes each are 202,752 bytes, more than the 197,632 the buffer
    // holds.
    QTest::newRow("UYVY frame larger than its buffer")
        << true
        << ChangedProduct(ChangedProduct(ChangedProduct(good, "camera", "format", "uyvy_image"), "camera",
                                         "dummy_info_height", 10),
                          "camera", "dummy_info_ratio", 0.0)
        << QByteArray("uyvy frame of 256 x 396 pixels does not fit 197632 bytes\n");
}

void TestVQ72Camera::openRefusesUnusableConfigurations()
{
    QFETCH(bool, writeFile);
    QFETCH(QJsonObject, product);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    // The scenario offers a working camera, so a refusal can come only from the configuration.
    UseScenario(dir, Vq72());
    QTemporaryDir appDir;
    if (writeFile)
        WriteStreamConfig(appDir.path(), product);
    AppSettings::SetApplicationDirectory(appDir.path());

    QCameraVQ72 camera;
    camera.InitDevice();
    int nResult = 0;
    const QByteArray output = captureStdout([&] { nResult = camera.OpenDevice(); });
    QCOMPARE(nResult, 1);
    // Only the end is compared, since reading the configuration may print other lines first.
    QVERIFY2(output.endsWith(message), output.constData());
    QVERIFY(!camera.Worker()->IsBusy());
    camera.CloseDevice();
    // The configuration is checked before any library call, so a refused open leaves nothing to
    // release.
    QVERIFY(sim::Hardware::Instance().Calls().empty());

    // Fewer than eight products: there is no product 8.
    QFile file(appDir.filePath("cfg/stream_win.conf"));
    // The first row has written no configuration, so the directory may not exist yet; in the other
    // rows the file is overwritten.
    QDir().mkpath(appDir.filePath("cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonArray{StreamProduct("only")}).toJson());
    file.close();
    const QByteArray fewOutput = captureStdout([&] { QCOMPARE(camera.OpenDevice(), 1); });
    QVERIFY2(fewOutput.endsWith("input an illicit number\ncan't find config\n"), fewOutput.constData());
}

void TestVQ72Camera::failedStartsReleaseAndReport_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QJsonObject>("control");
    QTest::addColumn<QString>("failingCall");

    // The USB control of the ordinary product, kept for the rows whose failure has nothing to do
    // with the command channel.
    const QJsonObject usb = StreamProduct("vq72")["control"].toObject();
    QTest::newRow("no camera plugged in") << R"({"devices": []})" << usb << "senuvc_video_open";
    QTest::newRow("the camera does not open") << SimTestHost::DevicesScenario(Vq72(R"("open_fails": 1)")) << usb
                                              << "senuvc_video_open";
    QTest::newRow("the camera does not initialise")
        << SimTestHost::DevicesScenario(Vq72(R"("init_fails": 1)")) << usb << "senuvc_video_init";
    QTest::newRow("the stream does not start")
        << SimTestHost::DevicesScenario(Vq72(R"("stream_start_fails": 1)")) << usb << "senuvc_video_start";
    // Port 3 opens but no camera answers there, and the other ports do not open, so the search
    // ends without a channel and the start fails.
    QTest::newRow("no camera on any serial port")
        << R"({"devices": [{"model": "VQ72"}], "serial_ports": [3]})" << UartControl(0) << "senuart_open";
}

void TestVQ72Camera::failedStartsReleaseAndReport()
{
    QFETCH(QString, scenario);
    QFETCH(QJsonObject, control);
    QFETCH(QString, failingCall);
    QTemporaryDir dir;
    // This variant takes a whole scenario, because some rows need no devices or a list of serial
    // ports; the shorter one used elsewhere takes a single device.
    SimTestHost::UseScenario(dir, scenario);
    QTemporaryDir appDir;
    WriteStreamConfig(appDir.path(), WithControl(control));
    AppSettings::SetApplicationDirectory(appDir.path());

    FrameSink sink;
    QCameraVQ72 camera;
    Connect(camera, sink);
    QSignalSpy failed(&camera, &QCameraVQ72::signal_cameraFailed);
    // The open still reports success, since these failures occur later on the worker's thread and
    // arrive through the signal.
    QCOMPARE(Open(camera, 1, 1), 0);
    QVERIFY(failed.wait(kWaitMs));
    QVERIFY(!camera.Worker()->IsBusy());
    const auto failing = Calls(failingCall.toLatin1().constData());
    // The result is the last argument of a record whatever the call, and a negative one is a
    // failure.
    QVERIFY(std::any_of(failing.begin(), failing.end(), [](const sim::CallRecord& call) { return call.args.back() < 0; }));

    // What the start made is released again; no frame was read.
    QCOMPARE(CountCalls("ir_video_handle_create"), CountCalls("ir_video_handle_delete"));
    QCOMPARE(CountCalls("ir_control_handle_create"), CountCalls("ir_control_handle_delete"));
    QCOMPARE(CountCalls("senuvc_camera_handle_create"), CountCalls("senuvc_camera_handle_delete"));
    QCOMPARE(CountCalls("sencmd_create_handle"), CountCalls("sencmd_delete_handle"));
    QCOMPARE(CountCalls("senuvc_video_read"), 0);
    // Every serial port that opened was closed again.
    const auto opens = Calls("senuart_open");
    QCOMPARE(CountCalls("senuart_close"),
             int(std::count_if(opens.begin(), opens.end(), [](const sim::CallRecord& call) { return call.args[1] == 0; })));
    const size_t nCalls = sim::Hardware::Instance().Calls().size();
    camera.CloseDevice();
    // The failed start has already released everything, so the close must add no call, nor a
    // second report of the failure.
    QCOMPARE(sim::Hardware::Instance().Calls().size(), nCalls);
    QVERIFY(sink.frames.isEmpty());
    QCOMPARE(failed.size(), 1);
}

void TestVQ72Camera::productWithoutCommandChannel()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72());
    QTemporaryDir appDir;
    WriteStreamConfig(appDir.path(), WithControl(QJsonObject{{"is_i2c_control", true},
                                                             {"i2c_param", QJsonObject{{"device_name", "/dev/i2c-1"}}}}));
    AppSettings::SetApplicationDirectory(appDir.path());

    FrameSink sink;
    QCameraVQ72 camera;
    // Fifteen frames pass both deferred commands, so the stream is shown to survive their failure.
    QVERIFY(StreamInto(sink, camera, 6, 0, 15));
    // The stream runs, but palette, range and shutter have no channel: they fail and reach no library.
    QVERIFY(!camera.SetColorizeType(2, false));
    QVERIFY(!camera.SwitchTempRange(0, false));
    QVERIFY(!camera.OpenShutter());
    camera.CloseDevice();
    QCOMPARE(CountCalls("sencmd_create_handle"), 0);
    QCOMPARE(CountCalls("basic_palette_idx_set") + CountCalls("basic_gain_set") + CountCalls("basic_ffc_update"), 0);
    QVERIFY(HasDebug("SetColorizeType:12 nRet:-1"));
    // Neither the requested palette nor the high range reached the camera, so the frames keep the
    // palette and range it started with.
    for (const ReceivedFrame& frame : sink.frames)
        QVERIFY(frame.imageSrc == ExpectedVq72(ProducedIndex(frame.plane, 0), kInitialPalette, sim::kRangeLow).colour);
}

void TestVQ72Camera::uyvyProduct()
{
    QTemporaryDir dir;
    UseScenario(dir, Vq72(R"("pixel_order": "uyvy")"));
    QTemporaryDir appDir;
    WriteStreamConfig(appDir.path(), ChangedProduct(StreamProduct("uyvy"), "camera", "format", "uyvy_image"));
    AppSettings::SetApplicationDirectory(appDir.path());

    FrameSink sink;
    QCameraVQ72 camera;
    QVERIFY(StreamInto(sink, camera, 7, 1, 5));
    camera.CloseDevice();
    // Every frame was turned back into YUYV before it was handed on: pictures and plane are the camera's.
    for (const ReceivedFrame& frame : sink.frames) {
        const long long k = ProducedIndex(frame.plane, 0);
        // The frame number is derived from the plane, so this also checks that the plane's bytes
        // were put back in order.
        QVERIFY(k >= kFirstHandedOn);
        // Palette 7 is sent as index 2.
        QVERIFY(frame.imageSrc == ExpectedVq72(k, 2, sim::kRangeLow).colour);
    }
}

void TestVQ72Camera::serialControlledProduct()
{
    QTemporaryDir dir;
    // Ports 2 and 5 exist but have no camera behind them, so the search has to pass both before it
    // finds the camera on port 7.
    SimTestHost::UseScenario(dir, QString(R"({"devices": [%1], "serial_ports": [2, 5]})")
                                      .arg(Vq72(R"("uart_port": 7)")));
    QTemporaryDir appDir;
    WriteStreamConfig(appDir.path(), WithControl(UartControl(0)));
    AppSettings::SetApplicationDirectory(appDir.path());

    FrameSink sink;
    QCameraVQ72 camera;
    QVERIFY(StreamInto(sink, camera, 6, 0, 15));
    QVERIFY(camera.OpenShutter());
    camera.CloseDevice();

    // The palette and range went over port 7, after the 40th and the 50th frame.
    const auto paletteCalls = Calls("basic_palette_idx_set");
    QCOMPARE(paletteCalls.size(), size_t(1));
    QCOMPARE(paletteCalls[0].args.at(0), 12LL);
    QCOMPARE(paletteCalls[0].nFramesProduced, (long long)CameraVQ72Thread::kPaletteFrame);
    for (const sim::CallRecord& call : Calls("senuart_transfer")) {
        // Transfers on the other ports are attempts to find the camera and may fail; on port 7
        // each must succeed.
        if (call.args[0] == 7)
            QCOMPARE(call.args[2], 0LL);
    }
    QCOMPARE(CountCalls("basic_ffc_update"), 1);
    // The port is closed with the control handle.
    QCOMPARE(Calls("senuart_close").back().args.at(0), 7LL);
}

void TestVQ72Camera::searchUartPort_data()
{
    QTest::addColumn<int>("comIndex");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("lines");
    // The ports that opened and were set up, in the order they were tried. A port that does not
    // open never appears here.
    QTest::addColumn<QVector<int>>("configured");

    const QString kCameraOn7 = QString(R"({"devices": [{"model": "VQ72", "uart_port": 7}], "serial_ports": [2, 5]})");
    QTest::newRow("search finds the camera on port 7")
        << 0 << kCameraOn7 << 0
        << QStringList{"Searching available serial port......", "COM2 exist, but not uart0",
                       "COM5 exist, but not uart0", "success to open COM7"}
        << QVector<int>{2, 5, 7};
    QTest::newRow("search without a camera")
        << 0 << R"({"devices": [{"model": "VQ72"}], "serial_ports": [4]})" << -1
        << QStringList{"Searching available serial port......", "COM4 exist, but not uart0",
                       "fail to search available com"}
        << QVector<int>{4};
    QTest::newRow("the named port") << 7 << kCameraOn7 << 0
                                    << QStringList{"attempt to connect the specified serial port......",
                                                   "success to open COM7"}
                                    << QVector<int>{7};
    QTest::newRow("a named port that is not there")
        << 3 << kCameraOn7 << -1
        << QStringList{"attempt to connect the specified serial port......", "fail to open COM3"} << QVector<int>{};
    QTest::newRow("a port number no port can have")
        << 300 << kCameraOn7 << -1
        << QStringList{"attempt to connect the specified serial port......", "fail to open COM300"}
        << QVector<int>{};
}

void TestVQ72Camera::searchUartPort()
{
    QFETCH(int, comIndex);
    QFETCH(QString, scenario);
    QFETCH(int, result);
    QFETCH(QStringList, lines);
    QFETCH(QVector<int>, configured);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, scenario);

    // Prepares by hand what the search expects from its caller: a control handle with the serial
    // functions attached.
    ir_control_handle* pControl = nullptr;
    QCOMPARE(ir_control_handle_create(&pControl), 0);
    QCOMPARE(senuart_handle_create(pControl), 0);
    sencmd_handle* pCommand = nullptr;
    int nResult = 0;
    const QByteArray output = captureStdout([&] { nResult = SearchUartPort(pControl, &pCommand, comIndex); });
    QCOMPARE(nResult, result);
    // A command handle is given out only on success, so a caller can rely on it being null after a
    // failure.
    QCOMPARE(pCommand != nullptr, result == 0);
    QCOMPARE(QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts), lines);

    // Ports are tried in increasing order and only those that opened were set up; each that failed was closed.
    QVector<int> opened, set;
    long long nPrevious = -1;
    for (const sim::CallRecord& call : Calls("senuart_open")) {
        // Strictly increasing numbers also mean that no port is tried twice.
        QVERIFY(call.args[0] > nPrevious);
        nPrevious = call.args[0];
        if (call.args[1] == 0)
            opened << int(call.args[0]);
    }
    for (const sim::CallRecord& call : Calls("senuart_configure"))
        set << int(call.args[0]);
    QCOMPARE(set, configured);
    QCOMPARE(opened, configured);
    // A search stops at the last searched port; only a port named by the caller may lie beyond it,
    // as 300 does.
    QVERIFY(nPrevious <= kLastSearchedPort || comIndex > kLastSearchedPort);
    // On success the port that was found stays open for the caller, together with the one command
    // handle made for it.
    const int nLeftOpen = result == 0 ? 1 : 0;
    QCOMPARE(int(Calls("senuart_close").size()), opened.size() - nLeftOpen);
    QCOMPARE(CountCalls("sencmd_create_handle") - CountCalls("sencmd_delete_handle"), nLeftOpen);

    if (pCommand) {
        // The handle returned must work: a palette sent through it has to arrive at the simulated
        // camera.
        QCOMPARE(basic_palette_idx_set(pCommand, 3), 0);
        QCOMPARE(Camera()->Colour(), 3);
        sencmd_delete_handle(pCommand);
    }
    QCOMPARE(ir_control_handle_delete(&pControl), 0);
    QVERIFY(!pControl);
    // Deleting the control handle closes the port the search had left open, so now as many closes
    // as successful opens are logged.
    QCOMPARE(int(Calls("senuart_close").size()), opened.size());

    // A null control handle is refused.
    QCOMPARE(captureStdout([] {
                 sencmd_handle* pNone = nullptr;
                 QCOMPARE(SearchUartPort(nullptr, &pNone, 0), -1);
             }),
             QByteArray("handle is NULL\n"));
}
