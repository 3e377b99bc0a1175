#include "tst_vx310maxcamera.h"

#include "AppSettings.h"
#include "CameraVX310MaxThread.h"
#include "DevicePalette.h"
#include "FrameContract.h"
#include "FusedPlane.h"
#include "FusionDistanceTable.h"
#include "FusionEngine.h"
#include "PublicDefsData.h"
#include "QCameraVX310Max.h"
#include "UvcPicture.h"
#include "cameratesthost.h"
#include "frmconv.h"
#include "sencam.h"
#include "sencmd.h"
#include "sendvs.h"
#include "senupgrade.h"
#include "stdoutcapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <SimCommands.h>
#include <SimDualLight.h>
#include <SimScenario.h>
#include <SimScene.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using namespace CameraTestHost;
using namespace PublicDefsData;

namespace {

constexpr int kTestFps = 100;
// Only catches a hang: fusing frames of the camera's size takes a while on a loaded machine.
constexpr int kWaitMs = 60000;
// The first frame shown is the 21st read, the one the camera produced as its number 20.
constexpr long long kFirstShown = CameraVX310MaxThread::kFirstShownFrame;
constexpr double kSceneDistance = 1.5;
constexpr int kOutRows = 768, kOutCols = 1024;

QString Max(const QString& sExtra = QString())
{
    return QString(R"({"model": "VX310Max", "fps": %1%2})")
        .arg(kTestFps)
        .arg(sExtra.isEmpty() ? QString() : ", " + sExtra);
}

// The live page's open sequence, in a photo mode, or in the one the settings give (kSettingsMode).
constexpr int kSettingsMode = -1;
int Open(QCameraVX310Max& camera, int nPhotoMode, int nPalette, int nRange)
{
    camera.InitDevice();
    if (nPhotoMode != kSettingsMode)
        camera.SetPhotoModeType(nPhotoMode);
    camera.SetColorizeType(nPalette, true);
    camera.SwitchTempRange(nRange, true);
    camera.SetDeviceName("VX310MAX");
    return camera.OpenDevice();
}

bool StreamInto(FrameSink& sink, QCameraVX310Max& camera, int nPhotoMode, int nPalette, int nFrames)
{
    QObject::connect(&camera, &QCameraVX310Max::signal_cameraFrameReceived, &sink,
                     &FrameSink::slot_cameraFrameReceived, Qt::QueuedConnection);
    return Open(camera, nPhotoMode, nPalette, 1) == 0
           && QTest::qWaitFor([&] { return sink.frames.size() >= nFrames; }, kWaitMs);
}

// The thermal picture (YUYV in the camera's palette nIndex) and plane of the camera's frame k.
std::vector<uint8_t> ImagePart(long long k, int nIndex)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::RenderScene(k, sim::SceneState{}, kelvin.data());
    std::vector<uint8_t> part(2 * FrameContract::kTempDataBytes);
    sim::EncodeYuyv(kelvin.data(), sim::CommandPaletteColour(nIndex), part.data());
    sim::EncodeKelvin64(kelvin.data(), part.data() + FrameContract::kTempDataBytes);
    return part;
}

QImage ExpectedThermal(long long k, int nIndex)
{
    const std::vector<uint8_t> part = ImagePart(k, nIndex);
    return FrameContract::TurnPicture(
        UvcPicture::CreateImageFromYuyv(part.data(), FrameContract::kSensorWidth, FrameContract::kSensorHeight, nullptr),
        90);
}

const sim::VisibleView& SceneView()
{
    static const sim::VisibleView view(sim::DefaultCalibration(), kSceneDistance);
    return view;
}

std::vector<uint8_t> Visible(long long k)
{
    std::vector<uint8_t> yuyv(sim::kVisibleYuyvBytes);
    SceneView().Render(k, yuyv.data());
    return yuyv;
}

// A 1024 x 768 picture as the camera shows it: scaled to the sensor's size and turned.
QImage Shown(const QImage& large)
{
    return FrameContract::TurnPicture(
        large.scaled(FrameContract::kSensorWidth, FrameContract::kSensorHeight, Qt::IgnoreAspectRatio,
                     Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32),
        90);
}

// The engine's picture of the camera's frame k with its strategy in force (the visible picture first turned to
// blue, green, red for the visible mode, whose words the camera reads as 0xAARRGGBB), and the plane under it.
QImage EngineFrame(long long k, int nPhotoMode, QByteArray* pPlane = nullptr)
{
    constexpr int kPixels = sim::kVisibleWidth * sim::kVisibleHeight;
    std::vector<uint8_t> rgb(static_cast<size_t>(kPixels) * 3);
    if (yuv422_to_rgb(Visible(k).data(), kPixels, rgb.data()) != FRMCONV_OK)
        return QImage();
    if (nPhotoMode == VisibleOnly)
        for (size_t n = 0; n < rgb.size(); n += 3)
            std::swap(rgb[n], rgb[n + 2]);
    const std::vector<uint8_t> part = ImagePart(k, DevicePaletteIndex(WhiteHot));
    std::vector<uint8_t> grey(sim::kSensorPixels);
    for (int n = 0; n < sim::kSensorPixels; ++n)
        grey[static_cast<size_t>(n)] = part[2 * static_cast<size_t>(n)];
    std::vector<uint16_t> remapped(kPixels);
    QImage fused(kOutCols, kOutRows, QImage::Format_ARGB32);
    dual_align_fusion::fusion_process(rgb.data(), nullptr, grey.data(), nullptr,
                                      reinterpret_cast<const uint16_t*>(part.data() + FrameContract::kTempDataBytes),
                                      remapped.data(), reinterpret_cast<uint32_t*>(fused.bits()));
    if (pPlane) {
        pPlane->resize(FrameContract::kTempDataBytes);
        if (!FusedPlane::ScaleToPicture(remapped.data(), kOutRows, kOutCols, FrameContract::kSensorHeight,
                                        FrameContract::kSensorWidth, reinterpret_cast<uint8_t*>(pPlane->data())))
            pPlane->clear();
    }
    return fused;
}

// The camera's frame whose plane, as the fused and visible modes carry it, a received frame has, looked for among
// the frames from nFrom on that a sink may have missed: -1 for none. *pPicture: the engine's picture of that frame
// made for nPhotoMode.
long long EngineIndex(const QByteArray& plane, long long nFrom, int nPhotoMode = MeanFusion, QImage* pPicture = nullptr)
{
    constexpr long long kFramesLookedAt = 24;
    const auto camera = Camera();
    const long long nEnd = camera ? std::min(camera->FramesProduced(), std::max(nFrom, 0LL) + kFramesLookedAt) : 0;
    for (long long k = std::max(nFrom, 0LL); k < nEnd; ++k) {
        QByteArray expected;
        const QImage picture = EngineFrame(k, nPhotoMode, &expected);
        if (expected == plane) {
            if (pPicture)
                *pPicture = picture;
            return k;
        }
    }
    return -1;
}

// The frame's number as its photo mode carries it, and for the engine's modes the engine's picture of it.
long long FrameIndex(const ReceivedFrame& frame, int nPhotoMode, long long nFrom, QImage* pPicture)
{
    return nPhotoMode == ThermalOnly ? ProducedIndex(frame.plane, nFrom)
                                     : EngineIndex(frame.plane, nFrom, nPhotoMode, pPicture);
}

struct Box {
    int nLeft = kOutCols, nRight = -1, nTop = kOutRows, nBottom = -1;
    void Add(int x, int y)
    {
        nLeft = std::min(nLeft, x), nRight = std::max(nRight, x);
        nTop = std::min(nTop, y), nBottom = std::max(nBottom, y);
    }
    [[nodiscard]] bool Empty() const { return nRight < 0; }
    [[nodiscard]] int Off(const Box& other) const
    {
        return std::max({std::abs(nLeft - other.nLeft), std::abs(nRight - other.nRight), std::abs(nTop - other.nTop),
                         std::abs(nBottom - other.nBottom)});
    }
};

// The hot object's box in the fused geometry: in the visible picture its red, in the thermal one its heat.
void ObjectBoxes(long long k, Box& visible, Box& thermal)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(sim::kVisibleWidth) * sim::kVisibleHeight * 3);
    QCOMPARE(yuv422_to_rgb(Visible(k).data(), sim::kVisibleWidth * sim::kVisibleHeight, rgb.data()), FRMCONV_OK);
    const std::vector<uint8_t> part = ImagePart(k, 0);
    std::vector<uint8_t> grey(sim::kSensorPixels);
    for (int i = 0; i < sim::kSensorPixels; ++i)
        grey[static_cast<size_t>(i)] = part[2 * static_cast<size_t>(i)];
    std::vector<uint8_t> vlOut(static_cast<size_t>(kOutRows) * kOutCols * 3), irOut(static_cast<size_t>(kOutRows) * kOutCols);
    std::vector<uint32_t> fused(static_cast<size_t>(kOutRows) * kOutCols);
    dual_align_fusion::fusion_process(rgb.data(), vlOut.data(), grey.data(), irOut.data(),
                                      reinterpret_cast<const uint16_t*>(part.data() + FrameContract::kTempDataBytes),
                                      nullptr, fused.data());
    for (int y = 0; y < kOutRows; ++y) {
        for (int x = 0; x < kOutCols; ++x) {
            const size_t n = static_cast<size_t>(y) * kOutCols + x;
            if (vlOut[3 * n] > 100 && vlOut[3 * n + 1] < 100)
                visible.Add(x, y);
        }
    }
    // The object's heat near where its colour is; the hot spot lies far away.
    constexpr int kNear = 100;
    for (int y = std::max(0, visible.nTop - kNear); y < std::min(kOutRows, visible.nBottom + kNear); ++y) {
        for (int x = std::max(0, visible.nLeft - kNear); x < std::min(kOutCols, visible.nRight + kNear); ++x) {
            if (irOut[static_cast<size_t>(y) * kOutCols + x] > 128)
                thermal.Add(x, y);
        }
    }
}

// An application directory of its own for the settings, with the build's drivers and stream configurations, and
// the given lines of the settings' device group.
bool UseAppDirWithSettings(const QTemporaryDir& appDir, const QByteArray& deviceSettings)
{
    for (const char* pszFolder : {"dll", "cfg"})
        if (!QFile::link(QStringLiteral(CORVALE_APP_DIR "/") + pszFolder, appDir.filePath(pszFolder)))
            return false;
    QFile file(appDir.filePath("config/config.ini"));
    if (!QDir().mkpath(appDir.filePath("config")) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write("[device]\n" + deviceSettings);
    file.close();
    AppSettings::SetApplicationDirectory(appDir.path());
    return true;
}

// The simulator's calibration with the lenses dBaseline metres apart, as the scenario's calibration key.
QString CalibrationWithBaseline(double dBaseline)
{
    sim::Calibration calibration = sim::DefaultCalibration();
    calibration[9] = -dBaseline; // the thermal lens left of the visible one, as the default has it
    QStringList numbers;
    for (double d : calibration)
        numbers << QString::number(d, 'g', 17);
    return QString(R"("calibration": [%1])").arg(numbers.join(", "));
}

// The engine set up as the camera sets it up, with the simulated camera's calibration.
bool InitEngine()
{
    const sim::Calibration calibration = sim::DefaultCalibration();
    const float affine[6] = {1, 0, 0, 0, 1, 0};
    static std::vector<float> table(200);
    return dual_align_fusion::fusion_init(kOutRows, kOutCols, sim::kSensorHeight, sim::kSensorWidth, kOutRows,
                                          kOutCols, calibration.data(), affine, 0.2f, 4.0f, table.data(), 200)
           > 0;
}

QJsonObject OmniProduct(int nTempRows)
{
    const QJsonObject deviceId{{"pid", "0x4962"}, {"vid", "0x3474"}, {"same_id", 0}};
    const QJsonObject camera{{"format", "yuyv_and_temp"},
                             {"width", 1024},
                             {"height", 384},
                             {"image_info_height", 96},
                             {"info_line_height", 1},
                             {"temp_info_height", nTempRows},
                             {"dummy_info_height", 0},
                             {"image_info_ratio", 2.0},
                             {"info_line_ratio", 2.0},
                             {"temp_line_ratio", 2.0},
                             {"dummy_info_ratio", 2.0},
                             {"uvc_stream",
                              QJsonObject{{"device_info", deviceId},
                                          {"width", 1024},
                                          {"height", 97 + nTempRows},
                                          {"fps", 25},
                                          {"frame_size_ratio", 2.0}}}};
    return {{"product", "dual"}, {"camera", camera},
            {"control", QJsonObject{{"is_usb_control", true}, {"usb_param", deviceId}}}};
}

// An application directory with the build's drivers and a stream configuration whose product 4 is given.
void MakeAppDir(const QTemporaryDir& dir, const QJsonObject& product, bool bWithSendvs = true)
{
    QDir().mkpath(dir.filePath("cfg"));
    QDir().mkpath(dir.filePath("config"));
    QDir().mkpath(dir.filePath("dll/dll_x310max"));
    for (const char* pszLibrary : {"libsencam.so", "libsencmd.so", "libsenupgrade.so", "libsendvs.so"}) {
        if (bWithSendvs || QString(pszLibrary) != "libsendvs.so")
            QFile::link(QString(CORVALE_APP_DIR "/dll/dll_x310max/") + pszLibrary,
                        dir.filePath(QString("dll/dll_x310max/") + pszLibrary));
    }
    QFile::link(CORVALE_APP_DIR "/libcorvale_sim.so", dir.filePath("libcorvale_sim.so"));
    if (product.isEmpty())
        return;
    QJsonArray products;
    for (const char* pszName : {"a", "b", "c"})
        products.append(QJsonObject{{"product", pszName}, {"camera", product["camera"]}});
    QJsonObject last = product;
    last["product"] = "d";
    products.append(last);
    QFile file(dir.filePath("cfg/stream_win_OMNI.conf"));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(products).toJson());
}

// Where the lamp on the hot spot lies in a picture of the camera (turned back to the sensor's orientation) and where
// the plane that came with it is hot, in the sensor's cells; empty when either is missing. The lamp is found by
// its colour in the visible picture, and, in the mean fusion, where its light and the hot spot's white meet.
struct HotSpotPlaces {
    QPointF inPicture;
    QPointF inPlane;
    float fCelsiusUnderLamp = 0.0f;
};

std::optional<HotSpotPlaces> FindHotSpot(const QImage& imageSrc, const QByteArray& plane, int nPhotoMode)
{
    constexpr float kHotCelsius = 100.0f;
    const QImage picture = FrameContract::TurnPicture(imageSrc, 270);
    if (picture.size() != QSize(FrameContract::kSensorWidth, FrameContract::kSensorHeight)
        || plane.size() != FrameContract::kTempDataBytes)
        return std::nullopt;
    const auto* pRaw = reinterpret_cast<const uint8_t*>(plane.constData());
    const auto celsiusAt = [pRaw](int x, int y) {
        const int n = y * FrameContract::kSensorWidth + x;
        return (pRaw[2 * n] | pRaw[2 * n + 1] << 8) / 64.0f - 273.15f;
    };
    const auto isLamp = [nPhotoMode](QRgb rgb) {
        if (nPhotoMode == VisibleOnly)
            return qRed(rgb) >= 235 && qGreen(rgb) >= 210 && qBlue(rgb) <= 200;
        return qRed(rgb) >= 238 && qGreen(rgb) >= 238 && qBlue(rgb) >= 238;
    };
    QPointF sumPicture, sumPlane;
    int nPicture = 0, nPlane = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (isLamp(picture.pixel(x, y))) {
                sumPicture += QPointF(x, y);
                ++nPicture;
            }
            if (celsiusAt(x, y) > kHotCelsius) {
                sumPlane += QPointF(x, y);
                ++nPlane;
            }
        }
    }
    if (nPicture == 0 || nPlane == 0)
        return std::nullopt;
    HotSpotPlaces places{sumPicture / nPicture, sumPlane / nPlane};
    const QPoint lamp = places.inPicture.toPoint();
    places.fCelsiusUnderLamp = celsiusAt(lamp.x(), lamp.y());
    return places;
}

} // namespace

void TestVX310MaxCamera::initTestCase() { InstallCapture(); }

void TestVX310MaxCamera::init()
{
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    ClearCapture();
}

void TestVX310MaxCamera::cleanup() { AppSettings::SetApplicationDirectory(CORVALE_APP_DIR); }

void TestVX310MaxCamera::standInCalibrationFile_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("first");
    QTest::newRow("the default calibration") << QString() << true << sim::DefaultCalibration()[0];
    QString sGiven = R"("calibration": [1, 0, 0, 0, 1, 0, 0, 0, 1, -0.03, 0, 0, 900, 250, 0, 0, 512, 384, 128, 96,
                                        1024, 768, 256, 192])";
    QTest::newRow("the scenario's calibration") << sGiven << true << 1.0;
    QTest::newRow("calibration unreadable") << R"("calibration_unreadable": true)" << false << 0.0;
}

void TestVX310MaxCamera::standInCalibrationFile()
{
    QFETCH(QString, extra);
    QFETCH(bool, readable);
    QFETCH(double, first);
    QTemporaryDir dir;
    UseScenario(dir, Max(extra));

    ir_control_handle* pControl = nullptr;
    QCOMPARE(ir_control_handle_create(&pControl), 0);
    sendvs_usb* pUsb = sendvs_usb_handle_create(pControl);
    QVERIFY(pUsb);
    const ir_open_param open{0x4962, 0x3474, 0};
    QCOMPARE(pControl->ops.open(pUsb, &open), 0);
    sencmd_handle* pCommand = sencmd_create_handle(pControl);
    QVERIFY(pCommand);

    uint8_t buffer[200] = {};
    char status[SENUPGRADE_STATUS_BYTES] = {};
    int nSize = sizeof(buffer);
    const int nResult = single_file_read(pCommand, "default_data/dual_fusion.bin", buffer, &nSize, 0, status);
    QCOMPARE(nResult == 0, readable);
    QCOMPARE(nSize, readable ? 192 : 0);
    if (readable) {
        double values[24];
        std::memcpy(values, buffer, sizeof(values));
        QCOMPARE(values[0], first);
        const sim::Calibration expected = sim::DefaultCalibration();
        if (extra.isEmpty())
            QVERIFY(std::equal(expected.begin(), expected.end(), values));
        else
            QCOMPARE(values[9], -0.03);
    }
    // Another file is not there.
    nSize = sizeof(buffer);
    QVERIFY(single_file_read(pCommand, "default_data/other.bin", buffer, &nSize, 0, status) < 0);
    QCOMPARE(nSize, 0);

    sencmd_delete_handle(pCommand);
    QCOMPARE(sendvs_usb_handle_delete(pUsb), 0);
    QCOMPARE(ir_control_handle_delete(&pControl), 0);
    // A handle that is gone is refused.
    QVERIFY(sendvs_usb_handle_delete(pUsb) < 0);
}

void TestVX310MaxCamera::picturesLineUpAtTheChosenDistance()
{
    QVERIFY(InitEngine());
    const int nMin = dual_align_fusion::fusion_get_min_disparity();
    const int nMax = dual_align_fusion::fusion_get_max_disparity();
    // The slider position whose distance is the scene's, as the camera turns positions into disparities.
    int nPosition = nMin;
    double fBest = 1e9;
    for (int n = nMin; n <= nMax; ++n) {
        const double fDistance = dual_align_fusion::fusion_set_disparity(nMin + nMax - n);
        if (std::abs(fDistance - kSceneDistance) < std::abs(fBest - kSceneDistance)) {
            fBest = fDistance;
            nPosition = n;
        }
    }
    QVERIFY2(std::abs(fBest - kSceneDistance) < 0.1, qPrintable(QString::number(fBest)));

    // The fused picture is shown 256 pixels wide: 2 of its pixels are 8 of the engine's.
    constexpr int kTolerance = 2 * kOutCols / FrameContract::kSensorWidth;
    for (long long k : {0LL, 37LL}) {
        dual_align_fusion::fusion_set_disparity(nMin + nMax - nPosition);
        Box visible, thermal;
        ObjectBoxes(k, visible, thermal);
        QVERIFY(!visible.Empty() && !thermal.Empty());
        QVERIFY2(visible.Off(thermal) <= kTolerance,
                 qPrintable(QString("frame %1: edges %2 pixels apart (%3 %4 %5 %6 / %7 %8 %9 %10)")
                                .arg(k)
                                .arg(visible.Off(thermal))
                                .arg(visible.nLeft).arg(visible.nRight).arg(visible.nTop).arg(visible.nBottom)
                                .arg(thermal.nLeft).arg(thermal.nRight).arg(thermal.nTop).arg(thermal.nBottom)));

        // At the near end of the slider the visible picture stands apart.
        dual_align_fusion::fusion_set_disparity(nMax);
        Box nearVisible, nearThermal;
        ObjectBoxes(k, nearVisible, nearThermal);
        QVERIFY(nearVisible.Off(nearThermal) > kTolerance);
    }
}

void TestVX310MaxCamera::streamsEachPhotoMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("detail fusion") << int(DetailFusion);
    QTest::newRow("mean fusion") << int(MeanFusion);
    QTest::newRow("thermal only") << int(ThermalOnly);
    QTest::newRow("visible only") << int(VisibleOnly);
}

void TestVX310MaxCamera::streamsEachPhotoMode()
{
    QFETCH(int, mode);
    constexpr int kPalette = IronRed;
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    // Past the range's frame.
    QVERIFY(StreamInto(sink, camera, mode, kPalette, 12));
    camera.CloseDevice();

    // The first frame shown is the 21st the camera sent; frames follow in order.
    long long nPrevious = kFirstShown - 1;
    for (const ReceivedFrame& frame : sink.frames) {
        QImage engine;
        const long long k = FrameIndex(frame, mode, nPrevious + 1, &engine);
        if (nPrevious < kFirstShown)
            QCOMPARE(k, kFirstShown);
        QVERIFY(k > nPrevious);
        nPrevious = k;
        QCOMPARE(frame.imageSrc.size(), QSize(FrameContract::kSensorHeight, FrameContract::kSensorWidth));
        QVERIFY(frame.imageDest == frame.imageSrc);
        const QImage thermal = ExpectedThermal(k, DevicePaletteIndex(kPalette));
        if (mode == ThermalOnly)
            QVERIFY(frame.imageSrc == thermal);
        else if (mode == VisibleOnly)
            QVERIFY(frame.imageSrc == Shown(engine));
        else
            QVERIFY(frame.imageSrc != thermal);
    }
    QCOMPARE(Calls("single_file_read").size(), size_t(1));
    QCOMPARE(Calls("single_file_read")[0].args.back(), 0LL);
    // The deferred palette reaches the camera itself only in the thermal mode, once 20 frames were read; the
    // fused modes put the camera in white hot before the first frame is fused; the range follows once 30 were read.
    const auto paletteCalls = Calls("basic_palette_idx_set");
    QCOMPARE(paletteCalls.size(), size_t(mode == VisibleOnly ? 0 : 1));
    if (mode == ThermalOnly) {
        QCOMPARE(paletteCalls[0].args.at(0), (long long)DevicePaletteIndex(kPalette));
        QCOMPARE(paletteCalls[0].nFramesProduced, kFirstShown);
    } else if (mode != VisibleOnly) {
        QCOMPARE(paletteCalls[0].args.at(0), (long long)DevicePaletteIndex(WhiteHot));
        QVERIFY(paletteCalls[0].nFramesProduced < kFirstShown);
    }
    QCOMPARE(Calls("basic_gain_set").at(0).nFramesProduced, (long long)CameraVX310MaxThread::kRangeFrame);
}

void TestVX310MaxCamera::planeScaledAsThePicture_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("planeRows");
    QTest::addColumn<int>("planeCols");
    QTest::addColumn<bool>("scaled");
    QTest::newRow("the camera's sizes") << kOutRows << kOutCols << 192 << 256 << true;
    QTest::newRow("unequal factors") << 8 << 12 << 4 << 3 << true;
    QTest::newRow("the same size") << 6 << 4 << 6 << 4 << true;
    QTest::newRow("not a whole factor") << 10 << 12 << 4 << 3 << false;
    QTest::newRow("no plane") << 8 << 8 << 0 << 4 << false;
}

// Each cell of the plane is the rounded mean of the block its picture pixel covers, as a smooth scaling of a picture
// of the same values shows it.
void TestVX310MaxCamera::planeScaledAsThePicture()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, planeRows);
    QFETCH(int, planeCols);
    QFETCH(bool, scaled);
    QImage grey(cols, rows, QImage::Format_Grayscale8);
    std::vector<uint16_t> remapped(static_cast<size_t>(rows) * cols);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const double dPi = 3.14159265358979;
            const int nValue = static_cast<int>(std::lround(
                128 + 100 * std::sin(2 * dPi * x / cols) * std::cos(2 * dPi * y / rows)));
            grey.scanLine(y)[x] = static_cast<uchar>(nValue);
            remapped[static_cast<size_t>(y) * cols + x] = static_cast<uint16_t>(nValue * 64);
        }
    }
    std::vector<uint8_t> plane(static_cast<size_t>(std::max(planeRows, 1)) * std::max(planeCols, 1) * 2, 0xAB);
    QCOMPARE(FusedPlane::ScaleToPicture(remapped.data(), rows, cols, planeRows, planeCols, plane.data()), scaled);
    if (!scaled) {
        QVERIFY(std::all_of(plane.begin(), plane.end(), [](uint8_t b) { return b == 0xAB; }));
        return;
    }
    const QImage shown = grey.scaled(planeCols, planeRows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int nBlock = (rows / planeRows) * (cols / planeCols);
    for (int y = 0; y < planeRows; ++y) {
        for (int x = 0; x < planeCols; ++x) {
            const size_t n = static_cast<size_t>(y) * planeCols + x;
            const int nCell = plane[2 * n] | plane[2 * n + 1] << 8;
            int nSum = 0;
            for (int r = 0; r < rows / planeRows; ++r)
                for (int c = 0; c < cols / planeCols; ++c)
                    nSum += remapped[static_cast<size_t>(y * (rows / planeRows) + r) * cols + x * (cols / planeCols) + c];
            QCOMPARE(nCell, (nSum + nBlock / 2) / nBlock);
            // The picture of the same values, scaled smoothly, shows the same cell within its rounding.
            QVERIFY2(std::abs(nCell / 64.0 - qGray(shown.pixel(x, y))) <= 1.0,
                     qPrintable(QString("(%1, %2): %3 against %4").arg(x).arg(y).arg(nCell / 64.0)
                                    .arg(qGray(shown.pixel(x, y)))));
        }
    }
}

void TestVX310MaxCamera::hotSpotLiesUnderItsPicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sceneMm");
    QTest::newRow("mean fusion, 0.5 m") << int(MeanFusion) << 500;
    QTest::newRow("mean fusion, 1.5 m") << int(MeanFusion) << 1500;
    QTest::newRow("visible only, 0.5 m") << int(VisibleOnly) << 500;
    QTest::newRow("visible only, 1.5 m") << int(VisibleOnly) << 1500;
}

// The wall with its lamp on the hot spot stands at the fusion distance chosen: the lamp the picture shows lies where
// the plane that comes with the picture is hot, and the plane reads the hot spot's heat under it.
void TestVX310MaxCamera::hotSpotLiesUnderItsPicture()
{
    QFETCH(int, mode);
    QFETCH(int, sceneMm);
    constexpr double kSamePlace = 1.5;  // sensor cells; the plane of the sensor lies about 12 away
    constexpr float kLampCelsius = 150.0f;
    QTemporaryDir dir;
    UseScenario(dir, Max(QString(R"("scene_distance_mm": %1)").arg(sceneMm)));
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, mode, WhiteHot, 1));

    // The slider position whose distance is the scene's, by the engine's distance table.
    int nMin = 0, nMax = 0;
    camera.GetFusionParams(nullptr, &nMin, &nMax, nullptr);
    const FusionDistanceTable table = FusionDistanceTable::Read();
    int nBest = 1;
    for (int i = 1; i < table.Count(); ++i)
        if (std::abs(table.Distance(i) - sceneMm / 1000.0) < std::abs(table.Distance(nBest) - sceneMm / 1000.0))
            nBest = i;
    const double fDistance = camera.SetFusionDistance(nMin + nMax - (nMin + nBest));
    QVERIFY2(std::abs(fDistance - sceneMm / 1000.0) < 0.05 * sceneMm / 1000.0, qPrintable(QString::number(fDistance)));
    // Frames fused before the change may still come.
    const int nBefore = sink.frames.size();
    QVERIFY(QTest::qWaitFor([&] { return sink.frames.size() > nBefore + 2 * CameraVX310MaxThread::kFramesInFlight; },
                            kWaitMs));
    camera.CloseDevice();

    const ReceivedFrame& frame = sink.frames.back();
    const std::optional<HotSpotPlaces> places = FindHotSpot(frame.imageSrc, frame.plane, mode);
    QVERIFY(places);
    const QPointF offset = places->inPicture - places->inPlane;
    QVERIFY2(std::hypot(offset.x(), offset.y()) <= kSamePlace,
             qPrintable(QString("lamp at (%1, %2) in the picture, the plane hot at (%3, %4)")
                            .arg(places->inPicture.x())
                            .arg(places->inPicture.y())
                            .arg(places->inPlane.x())
                            .arg(places->inPlane.y())));
    QVERIFY2(places->fCelsiusUnderLamp > kLampCelsius, qPrintable(QString::number(places->fCelsiusUnderLamp)));
}

void TestVX310MaxCamera::fusionDistance()
{
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, DetailFusion, 0, 1));
    int nMode = -1, nMin = 0, nMax = 0, nDistance = -1;
    camera.GetFusionParams(&nMode, &nMin, &nMax, &nDistance);
    QCOMPARE(nMode, int(DetailFusion));
    QVERIFY(nMin > 0 && nMax > nMin);
    QCOMPARE(nMin, dual_align_fusion::fusion_get_min_disparity());
    QCOMPARE(nMax, dual_align_fusion::fusion_get_max_disparity());

    // The largest slider position gives the smallest disparity, the far distance; the smallest the near one.
    const double fFar = camera.SetFusionDistance(nMax);
    QVERIFY2(std::abs(fFar - 4.0) < 0.35, qPrintable(QString::number(fFar)));
    const double fNear = camera.SetFusionDistance(nMin);
    QVERIFY2(std::abs(fNear - 0.2) < 0.01, qPrintable(QString::number(fNear)));
    camera.GetFusionParams(&nMode, &nMin, &nMax, &nDistance);
    QCOMPARE(nDistance, nMin);
    // Beyond the ends the engine clamps.
    QCOMPARE(camera.SetFusionDistance(nMax + 50), fFar);
    camera.CloseDevice();
}

void TestVX310MaxCamera::wideBaselineFuses()
{
    // The simulator's lenses 36 mm apart: a largest disparity just over 200.
    QTemporaryDir dir;
    UseScenario(dir, Max(CalibrationWithBaseline(0.036)));
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, MeanFusion, 0, 1));
    QVERIFY(camera.Worker()->FusionReady());
    QVERIFY(camera.FusedModesAvailable());
    int nMode = -1, nMin = 0, nMax = 0, nDistance = -1;
    camera.GetFusionParams(&nMode, &nMin, &nMax, &nDistance);
    QCOMPARE(nMode, int(MeanFusion));
    QVERIFY2(nMax > 200, qPrintable(QString::number(nMax)));

    // The distance table holds the distance of every disparity of the range, from the smallest.
    const double fB = camera.SetFusionDistance(nMax) * nMin;
    const FusionDistanceTable table = FusionDistanceTable::Read();
    QCOMPARE(table.Count(), nMax - nMin + 1);
    QCOMPARE(table.Distance(0), 4.0f);
    for (int i = 1; i < table.Count(); ++i)
        QVERIFY(std::abs(table.Distance(i) - fB / (nMin + i)) < 1e-4);
    // The slider's near end sets the largest disparity, about the smallest distance.
    QVERIFY(std::abs(camera.SetFusionDistance(nMin) - 0.2) < 0.01);
    camera.CloseDevice();
    QVERIFY(SimTestHost::LogTexts().filter("sets up no fusion").isEmpty());
}

void TestVX310MaxCamera::unreadableCalibrationShowsThermal()
{
    QTemporaryDir dir;
    UseScenario(dir, Max(R"("calibration_unreadable": true)"));
    FrameSink sink;
    QCameraVX310Max camera;
    // Until the stream has tried the calibration, the fused modes count as available.
    QVERIFY(camera.FusedModesAvailable());
    // The thermal picture shown in place of the fused one takes the palette chosen, as in the thermal mode.
    QVERIFY(StreamInto(sink, camera, DetailFusion, Rainbow, 3));
    camera.CloseDevice();
    QVERIFY(!camera.Worker()->FusionReady());
    QVERIFY(!camera.FusedModesAvailable());
    QVERIFY(SimTestHost::LogTexts().filter("dual_fusion.bin unreadable").size() == 1);
    for (const ReceivedFrame& frame : sink.frames)
        QVERIFY(frame.imageSrc == ExpectedThermal(ProducedIndex(frame.plane, 0), DevicePaletteIndex(Rainbow)));
    int nMin = -1, nMax = -1;
    camera.GetFusionParams(nullptr, &nMin, &nMax, nullptr);
    QCOMPARE(nMin, 0);
    QCOMPARE(nMax, 0);
    QCOMPARE(camera.SetFusionDistance(20), 0.0);
}

void TestVX310MaxCamera::fusedFromTheGreyThermalPicture()
{
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, ThermalOnly, Rainbow, 1));
    QCOMPARE(Calls("basic_palette_idx_set").back().args.at(0), (long long)DevicePaletteIndex(Rainbow));

    // Leaving the thermal mode puts the camera back in white hot, whose brightness rises with the heat.
    QVERIFY(camera.SetPhotoModeType(DetailFusion));
    const sim::CallRecord grey = Calls("basic_palette_idx_set").back();
    QCOMPARE(grey.args.at(0), (long long)DevicePaletteIndex(WhiteHot));
    const int nShown = sink.frames.size();
    // Frames read before the camera took the new palette may still come: a few more are read after it.
    constexpr int kFramesAfter = 2 * CameraVX310MaxThread::kFramesInFlight + 2;
    QVERIFY(QTest::qWaitFor([&] { return sink.frames.size() > nShown + kFramesAfter; }, kWaitMs));
    camera.CloseDevice();
    QCOMPARE(Calls("basic_palette_idx_set").size(), size_t(2));

    // A frame read after that is the engine's fusion of the white hot picture with the visible one. Frames come in
    // the order they were made; on a loaded machine many made before the change may still wait in the queue.
    int nChecked = 0;
    long long nFrom = 0;
    for (int i = 0; i < sink.frames.size(); ++i) {
        // Frames made before the mode changed carry the sensor's plane.
        const long long nProduced = ProducedIndex(sink.frames[i].plane, nFrom);
        if (nProduced >= 0) {
            nFrom = nProduced + 1;
            continue;
        }
        QVERIFY2(i >= nShown, qPrintable(QString("frame %1 was shown before the mode changed").arg(i)));
        // The engine's fusion of the camera's white hot picture of frame k with its visible one.
        QImage fused;
        const long long k = EngineIndex(sink.frames[i].plane, nFrom, DetailFusion, &fused);
        QVERIFY(k >= 0);
        nFrom = k + 1;
        if (k <= grey.nFramesProduced + 1)
            continue;
        QVERIFY2(sink.frames[i].imageSrc == Shown(fused), qPrintable(QString("frame %1").arg(k)));
        ++nChecked;
    }
    QVERIFY(nChecked > 0);
}

void TestVX310MaxCamera::framesKeepTheirPhotoMode()
{
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    QObject::connect(&camera, &QCameraVX310Max::signal_cameraFrameReceived, &sink,
                     &FrameSink::slot_cameraFrameReceived, Qt::QueuedConnection);
    QCOMPARE(Open(camera, ThermalOnly, WhiteHot, 1), 0);
    // While this thread handles no event, the frames handed on stay few: the rest are dropped.
    CameraVX310MaxThread* pWorker = camera.Worker();
    QVERIFY(WaitWithoutEvents([] { return CountCalls("sendvs_video_read") >= 40; }, kWaitMs));
    QCOMPARE(pWorker->FramesInFlightCount(), size_t(CameraVX310MaxThread::kFramesInFlight));

    // Frames made in the thermal mode are shown as thermal pictures after the mode changed.
    camera.SetPhotoModeType(VisibleOnly);
    QCoreApplication::sendPostedEvents(&camera, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(&sink, QEvent::MetaCall);
    QVERIFY(sink.frames.size() >= 2);
    for (int i = 0; i < 2; ++i) {
        const long long k = ProducedIndex(sink.frames[i].plane, 0);
        QVERIFY(sink.frames[i].imageSrc == ExpectedThermal(k, 0));
    }
    camera.CloseDevice();
}

void TestVX310MaxCamera::closeReleasesInOrder()
{
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    // Past the range's frame, so no deferred command comes between.
    QVERIFY(StreamInto(sink, camera, MeanFusion, 0, 12));
    const size_t nBefore = sim::Hardware::Instance().Calls().size();
    camera.CloseDevice();
    QStringList released = CallNames(nBefore);
    released.removeAll("sendvs_video_read"); // the last read may end after the close began
    const QStringList order{"sendvs_video_stop",        "sendvs_video_close",       "sendvs_video_release",
                            "ir_video_handle_delete",   "sencmd_delete_handle",     "sendvs_usb_handle_delete",
                            "ir_control_handle_delete", "sendvs_camera_handle_delete"};
    QCOMPARE(released, order);
    for (const sim::CallRecord& call : Calls("sendvs_camera_handle_delete"))
        QCOMPARE(call.args.at(0), 0LL);
    // Nothing after, and a second close makes no call.
    QCoreApplication::processEvents();
    camera.CloseDevice();
    QCOMPARE(CallNames().last(), QString("sendvs_camera_handle_delete"));
}

void TestVX310MaxCamera::opensItsOwnDevice_data()
{
    // Two VX310Max cameras of one USB identity. The camera's own serial number and the one another camera holds are
    // those of a device by its place in the listing (kNoDevice: none; kUnlisted: a number no device gives).
    constexpr int kNoDevice = -1, kUnlisted = 2;
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("oneNumber"); // both devices give the first one's serial number
    QTest::addColumn<int>("opened");     // the device whose stream runs; kNoDevice: the start fails
    QTest::newRow("nothing known: the first") << kNoDevice << kNoDevice << false << 0;
    QTest::newRow("its own number, listed second") << 1 << kNoDevice << false << 1;
    QTest::newRow("its own number, listed first, the other taken") << 0 << 1 << false << 0;
    QTest::newRow("the first one's number taken") << kNoDevice << 0 << false << 1;
    QTest::newRow("a number no device gives") << kUnlisted << kNoDevice << false << kNoDevice;
    QTest::newRow("one number for both, taken") << kNoDevice << 0 << true << kNoDevice;
}

void TestVX310MaxCamera::opensItsOwnDevice()
{
    QFETCH(int, own);
    QFETCH(int, taken);
    QFETCH(bool, oneNumber);
    QFETCH(int, opened);
    QTemporaryDir dir;
    const QString sFirstInfo = R"("product_info": "PN:VX310Max;SN:P203102503150777;HW:V1.0")";
    UseScenario(dir, Max(oneNumber ? sFirstInfo : QString()) + ", " + Max(oneNumber ? sFirstInfo : QString()));
    const auto cameras = sim::Hardware::Instance().Cameras();
    QCOMPARE(cameras.size(), size_t(2));
    const auto serialOf = [&cameras](int nDevice) {
        return nDevice < 0                         ? QString()
               : nDevice >= int(cameras.size()) ? QString("P203109999999999")
                                                 : QString::fromStdString(sim::SerialNumber(cameras[nDevice]->Spec()));
    };
    QVERIFY(!serialOf(0).isEmpty());
    QCOMPARE(serialOf(0) == serialOf(1), oneNumber);

    FrameSink sink;
    QCameraVX310Max camera;
    QObject::connect(&camera, &QCameraVX310Max::signal_cameraFrameReceived, &sink,
                     &FrameSink::slot_cameraFrameReceived, Qt::QueuedConnection);
    QSignalSpy failed(&camera, &QCameraVX310Max::signal_cameraFailed);
    camera.SetSerialNumber(serialOf(own));
    camera.SetSerialNumbersTaken(taken < 0 ? QStringList() : QStringList{serialOf(taken)});
    QCOMPARE(Open(camera, ThermalOnly, 0, 1), 0);
    if (opened < 0) {
        QVERIFY(failed.wait(kWaitMs));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!sink.frames.isEmpty(), kWaitMs);
        QCOMPARE(camera.OpenedSerialNumber(), serialOf(opened));
    }
    // Only its own device streams; asking the other one for its number left that one alone.
    for (int i = 0; i < int(cameras.size()); ++i)
        QCOMPARE(cameras[i]->Streaming(), i == opened);
    QCOMPARE(CountCalls("sendvs_video_start"), opened < 0 ? 0 : 1);
    camera.CloseDevice();
    QCOMPARE(CountCalls("ir_control_handle_create"), CountCalls("ir_control_handle_delete"));
    QCOMPARE(CountCalls("sendvs_usb_handle_create"), CountCalls("sendvs_usb_handle_delete"));
    QCOMPARE(CountCalls("sencmd_create_handle"), CountCalls("sencmd_delete_handle"));
}

void TestVX310MaxCamera::deviceAskedGoesOnStreaming()
{
    // A camera streaming from the first of two devices; a second camera, which asks each device for its serial
    // number, opens the other one.
    QTemporaryDir dir;
    UseScenario(dir, Max() + ", " + Max());
    const auto cameras = sim::Hardware::Instance().Cameras();
    QCOMPARE(cameras.size(), size_t(2));
    FrameSink firstFrames;
    QCameraVX310Max first;
    QVERIFY(StreamInto(firstFrames, first, ThermalOnly, 0, 1));
    QCOMPARE(first.OpenedSerialNumber(), QString::fromStdString(sim::SerialNumber(cameras[0]->Spec())));
    FrameSink secondFrames;
    QCameraVX310Max second;
    second.SetSerialNumbersTaken({first.OpenedSerialNumber()});
    QVERIFY(StreamInto(secondFrames, second, ThermalOnly, 0, 1));
    QCOMPARE(second.OpenedSerialNumber(), QString::fromStdString(sim::SerialNumber(cameras[1]->Spec())));
    // The first camera's stream goes on.
    QVERIFY(cameras[0]->Streaming());
    const int nFirstFrames = firstFrames.frames.size();
    QTRY_VERIFY_WITH_TIMEOUT(firstFrames.frames.size() > nFirstFrames + 2, kWaitMs);
    second.CloseDevice();
    first.CloseDevice();
}

void TestVX310MaxCamera::failedStartsReleaseAndReport_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("withSendvs");
    QTest::newRow("no camera plugged in") << R"({"devices": []})" << true;
    QTest::newRow("the camera does not open") << SimTestHost::DevicesScenario(Max(R"("open_fails": 1)")) << true;
    QTest::newRow("the camera does not initialise")
        << SimTestHost::DevicesScenario(Max(R"("init_fails": 1)")) << true;
    QTest::newRow("the stream does not start")
        << SimTestHost::DevicesScenario(Max(R"("stream_start_fails": 1)")) << true;
    QTest::newRow("libsendvs missing") << SimTestHost::DevicesScenario(Max()) << false;
}

void TestVX310MaxCamera::failedStartsReleaseAndReport()
{
    QFETCH(QString, scenario);
    QFETCH(bool, withSendvs);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, scenario);
    QTemporaryDir appDir;
    MakeAppDir(appDir, OmniProduct(768), withSendvs);
    AppSettings::SetApplicationDirectory(appDir.path());

    FrameSink sink;
    QCameraVX310Max camera;
    QObject::connect(&camera, &QCameraVX310Max::signal_cameraFrameReceived, &sink,
                     &FrameSink::slot_cameraFrameReceived, Qt::QueuedConnection);
    QSignalSpy failed(&camera, &QCameraVX310Max::signal_cameraFailed);
    QCOMPARE(Open(camera, DetailFusion, 0, 1), 0);
    QVERIFY(failed.wait(kWaitMs));
    QVERIFY(!camera.Worker()->IsBusy());
    if (!withSendvs)
        QVERIFY(sim::Hardware::Instance().Calls().empty()); // no call through a missing function, nor any other
    QCOMPARE(CountCalls("ir_control_handle_create"), CountCalls("ir_control_handle_delete"));
    QCOMPARE(CountCalls("ir_video_handle_create"), CountCalls("ir_video_handle_delete"));
    QCOMPARE(CountCalls("sendvs_usb_handle_create"), CountCalls("sendvs_usb_handle_delete"));
    QCOMPARE(CountCalls("sencmd_create_handle"), CountCalls("sencmd_delete_handle"));
    QCOMPARE(CountCalls("sendvs_video_read"), 0);
    const size_t nCalls = sim::Hardware::Instance().Calls().size();
    camera.CloseDevice();
    QCOMPARE(sim::Hardware::Instance().Calls().size(), nCalls);
    QVERIFY(sink.frames.isEmpty());
}

void TestVX310MaxCamera::openRefusesUnusableConfigurations_data()
{
    QTest::addColumn<QJsonObject>("product");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no configuration file") << QJsonObject() << QByteArray("parse config failed\n");
    QTest::newRow("visible part too small")
        << OmniProduct(767)
        << QByteArray("image part of 196608 bytes or temperature part of 1570816 bytes smaller than 196608 and "
                      "1572864 bytes\n");
}

void TestVX310MaxCamera::openRefusesUnusableConfigurations()
{
    QFETCH(QJsonObject, product);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    UseScenario(dir, Max());
    QTemporaryDir appDir;
    MakeAppDir(appDir, product);
    AppSettings::SetApplicationDirectory(appDir.path());
    QCameraVX310Max camera;
    camera.InitDevice();
    int nResult = 0;
    const QByteArray output = captureStdout([&] { nResult = camera.OpenDevice(); });
    QCOMPARE(nResult, 1);
    QVERIFY2(output.endsWith(message), output.constData());
    camera.CloseDevice();
    QVERIFY(sim::Hardware::Instance().Calls().empty());

    // Without its driver library the camera does not open either, and says which file is missing.
    QTemporaryDir emptyDir;
    AppSettings::SetApplicationDirectory(emptyDir.path());
    ClearCapture();
    QCOMPARE(camera.OpenDevice(), DeviceBase::kDriverNotLoaded);
    QCOMPARE(DebugLines().filter("driver library missing: "),
             QStringList{"driver library missing: " + emptyDir.path() + "/dll/dll_x310max/libsencam.so"});
}

void TestVX310MaxCamera::noEngineBeforeTheStream()
{
    // A set-up of the engine that the camera must leave alone.
    QVERIFY(InitEngine());
    dual_align_fusion::fusion_set_disparity(dual_align_fusion::fusion_get_min_disparity());
    Box before, thermal;
    ObjectBoxes(0, before, thermal);

    QCameraVX310Max camera;
    camera.InitDevice();
    QCOMPARE(camera.SetFusionDistance(dual_align_fusion::fusion_get_min_disparity()), 0.0);
    QVERIFY(camera.SetPhotoModeType(DetailFusion));
    QVERIFY(camera.SetColorizeType(5, false));
    int nMode = -1;
    camera.GetFusionParams(&nMode, nullptr, nullptr, nullptr);
    QCOMPARE(nMode, int(DetailFusion));
    // The visible picture is still shifted as it was.
    Box after, thermalAfter;
    ObjectBoxes(0, after, thermalAfter);
    QCOMPARE(after.Off(before), 0);
    // No command channel before the stream: the thermal mode's palette reaches nothing.
    QVERIFY(!camera.SetPhotoModeType(ThermalOnly));
}

void TestVX310MaxCamera::settingsOutsideTheirRangeGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("nMode");
    QTest::addColumn<int>("nDistance");
    QTest::newRow("photo mode outside the table") << QByteArray("photomode=77\nfusiondistance=40\n") << 0 << 40;
    QTest::newRow("fusion distance at the bottom of int")
        << QByteArray("photomode=1\nfusiondistance=-2147483648\n") << 1 << 10;
    QTest::newRow("neither a number") << QByteArray("photomode=fused\nfusiondistance=\n") << 0 << 10;
}

void TestVX310MaxCamera::settingsOutsideTheirRangeGiveTheDefaults()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, nMode);
    QFETCH(int, nDistance);
    QTemporaryDir appDir;
    QVERIFY(UseAppDirWithSettings(appDir, settings));

    // The stream runs in the mode the settings give, fused frames and all.
    QTemporaryDir dir;
    UseScenario(dir, Max());
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, kSettingsMode, WhiteHot, 2));
    int nModeRead = -1, nMin = 0, nMax = 0, nDistanceRead = -1;
    camera.GetFusionParams(&nModeRead, &nMin, &nMax, &nDistanceRead);
    camera.CloseDevice();
    QCOMPARE(nModeRead, nMode);
    QCOMPARE(nDistanceRead, nDistance);
    // A refused value is named in the log with its key.
    if (settings.contains("77"))
        QVERIFY(SimTestHost::HasLogText("setting device/photomode = \"77\" is not valid, 0 is used"));
    if (settings.contains("-2147483648"))
        QVERIFY(SimTestHost::HasLogText("setting device/fusiondistance = \"-2147483648\" is not valid, 10 is used"));
}

void TestVX310MaxCamera::storedFusionDistanceAcrossARestart_data()
{
    QTest::addColumn<double>("dBaseline");
    QTest::addColumn<bool>("bInRange"); // position 481 lies in the calibration's range
    QTest::newRow("disparities spanning 500, position 481") << 0.0743 << true;
    QTest::newRow("the default calibration, position 481 beyond its range") << 0.025 << false;
}

void TestVX310MaxCamera::storedFusionDistanceAcrossARestart()
{
    QFETCH(double, dBaseline);
    QFETCH(bool, bInRange);
    constexpr int kStored = 481;
    // The position the user picked, as the live page stores it; the camera then opens anew (a restart, a re-plug).
    QTemporaryDir appDir;
    QVERIFY(UseAppDirWithSettings(appDir, "photomode=1\n"));
    AppSettings::Write(AppSettings::kFusionDistanceKey, kStored);
    QTemporaryDir dir;
    UseScenario(dir, Max(CalibrationWithBaseline(dBaseline)));
    FrameSink sink;
    QCameraVX310Max camera;
    QVERIFY(StreamInto(sink, camera, kSettingsMode, WhiteHot, 1));
    int nMin = 0, nMax = 0, nDistance = -1;
    camera.GetFusionParams(nullptr, &nMin, &nMax, &nDistance);
    const QStringList settingLines = SimTestHost::LogTexts().filter("device/fusiondistance");
    if (bInRange) {
        QVERIFY2(nMax - nMin >= 490 && nMax >= kStored, qPrintable(QString("%1 to %2").arg(nMin).arg(nMax)));
        QCOMPARE(nDistance, kStored);
        QVERIFY2(settingLines.isEmpty(), qPrintable(settingLines.join("; ")));
    } else {
        // Checked against this calibration's own range: its nearest end is used.
        QVERIFY(nMax < kStored);
        QCOMPARE(nDistance, nMax);
        QCOMPARE(settingLines, QStringList{QString("setting device/fusiondistance = %1 lies outside the calibration's "
                                                   "range %2 to %3, %3 is used")
                                               .arg(kStored)
                                               .arg(nMin)
                                               .arg(nMax)});
    }
    camera.CloseDevice();
}

