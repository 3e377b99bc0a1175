#include "LivePhotoTest.h"

#include "LiveTestSupport.h"

#include "AppSettings.h"
#include "CameraClock.h"
#include "CommandGuard.h"
#include "CursorReadout.h"
#include "FakeDeviceProvider.h"
#include "FrameContract.h"
#include "LibraryFiles.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QIsothermalRulerWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "SteppedClock.h"
#include "ThermalPhotoFile.h"
#include "ToastTip.h"

#include <SimCamera.h>
#include <SimHardware.h>
#include <SimScene.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

using namespace PublicDefsData;

namespace {

// How long a test waits for the camera's frames and the workers' answers (a loaded machine may be slow).
constexpr int kWaitMs = 30000;
// The simulated VX310's pictures are turned a quarter turn, as camera detection reports for it.
constexpr int kVX310FrameRotate = 3;
constexpr int kRecordFrameRate = 25;

const QString kSaved = QStringLiteral("图片已保存到素材库“Photo”");
const QString kFailed = QStringLiteral("拍照失败");
const QString kFrequent = QStringLiteral("请勿频繁操作");

QString NoticeText(const ToastTip* pNotice)
{
    return pNotice->findChild<QLabel*>(QStringLiteral("labelToastMessage"))->text();
}

QPushButton* ToolbarButton(const QOnlineAnalysisWidget& page, const char* pszName)
{
    return page.GetVideoView()->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>(QLatin1String(pszName));
}

QStringList PhotoFiles()
{
    return QDir(LibraryFiles::PhotoFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A temporary application directory that reaches the build's driver libraries, tables and stream
// configuration through links, so the photos and videos land in a folder of its own.
class LinkedAppDir {
public:
    LinkedAppDir()
    {
        m_bValid = m_dir.isValid();
        for (const char* pszFolder : {"dll", "config", "cfg"})
            m_bValid = m_bValid && QFile::link(QStringLiteral(CORVALE_APP_DIR "/") + QLatin1String(pszFolder),
                                               m_dir.filePath(QLatin1String(pszFolder)));
        AppSettings::SetApplicationDirectory(m_dir.path());
    }
    ~LinkedAppDir() { AppSettings::SetApplicationDirectory(QStringLiteral(CORVALE_APP_DIR)); }
    LinkedAppDir(const LinkedAppDir&) = delete;
    LinkedAppDir& operator=(const LinkedAppDir&) = delete;

    bool IsValid() const { return m_bValid; }

private:
    QTemporaryDir m_dir;
    bool m_bValid = false;
};

// Runs the outside check of the live page's files; its complaint, empty when the file passed.
QString RunCheck(const QStringList& vArguments)
{
    QProcess process;
    process.start(QStringLiteral("python3"),
                  QStringList{QStringLiteral(CORVALE_TEST_SOURCE_DIR "/check_live_file.py")} + vArguments);
    if (!process.waitForFinished(kWaitMs))
        return QStringLiteral("the check did not end");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return QString();
}

// The page of a freshly plugged simulated VX310, shown and active, with the first plane handed to the
// temperature calculation; its photos and videos go to an application directory of its own.
class LiveVX310 {
public:
    LiveVX310()
    {
        if (!m_appDir.IsValid())
            return;
        SimTestHost::UseScenario(m_scenarioDir, SimTestHost::DevicesScenario(
                                                    R"({"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25})"));
        page = std::make_unique<QOnlineAnalysisWidget>();
        page->resize(1540, 953);
        page->show();
        page->SetPageActive(true);
        QSignalSpy spyValues(page->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler);
        page->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
        bStreaming = page->GetCamera() && spyValues.wait(kWaitMs);
        if (!bStreaming)
            qWarning().noquote() << LiveTest::DebugLines().join('\n') << LiveTest::LogLines().join('\n');
    }
    ~LiveVX310()
    {
        if (!page)
            return;
        page.reset();
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
    }

    const sim::SimCamera& Camera() const { return *sim::Hardware::Instance().Cameras().front(); }

    std::unique_ptr<QOnlineAnalysisWidget> page;
    bool bStreaming = false;

private:
    LinkedAppDir m_appDir;
    QTemporaryDir m_scenarioDir;
};

// The DataJson values the live page writes with the process-wide values the tests set.
QJsonObject ExpectedData(bool bIsUseRuler, float fMax, float fMin, int nUnit)
{
    QJsonObject data;
    data["multiple"] = 1;
    data["colorize_id"] = g_eColorizeType;
    data["photo_rotate"] = 0;
    data["photo_mirror"] = 0;
    data["isuse_ruler"] = bIsUseRuler;
    data["maxtemp_ruler"] = double(fMax);
    data["mintemp_ruler"] = double(fMin);
    data["tempunit_id_ruler"] = nUnit;
    data["gain"] = g_nGain;
    data["correct_dist"] = double(g_fDistance);
    data["correct_ems"] = double(g_fEmissivity);
    data["correct_ta"] = double(g_fAtmosphericTemp);
    data["device_type"] = QStringLiteral("VX310");
    return data;
}

// Checks the photo's layout from outside and returns its plane (empty when the check failed).
QByteArray CheckedPlane(const QString& sPath, const QJsonObject& data)
{
    QTemporaryDir dir;
    QJsonObject expected;
    expected["format"] = QStringLiteral("PNG");
    // The VX310's turned scene is portrait: both pictures fit into 240 x 320 at its proportions.
    expected["width"] = 240;
    expected["height"] = 320;
    expected["data"] = data;
    QFile expectedFile(dir.filePath("expected.json"));
    if (!expectedFile.open(QIODevice::WriteOnly))
        return QByteArray();
    expectedFile.write(QJsonDocument(expected).toJson());
    expectedFile.close();
    const QString sComplaint = RunCheck({"photo", sPath, expectedFile.fileName(), dir.filePath("plane.bin")});
    if (!sComplaint.isEmpty()) {
        qWarning().noquote() << sComplaint;
        return QByteArray();
    }
    QFile plane(dir.filePath("plane.bin"));
    return plane.open(QIODevice::ReadOnly) ? plane.readAll() : QByteArray();
}

// Whether the plane is, byte for byte, one the simulated camera delivered.
bool IsCameraPlane(const sim::SimCamera& camera, const QByteArray& plane)
{
    if (plane.size() != FrameContract::kTempDataBytes)
        return false;
    const uint64_t nHash = sim::PlaneHash(reinterpret_cast<const uint8_t*>(plane.constData()), plane.size());
    for (long long nFrame = camera.FramesProduced(); nFrame >= 0; --nFrame)
        if (camera.PlaneHash(nFrame) == nHash)
            return true;
    return false;
}

// Where the simulated warm disc lies in a photo's source picture (VX310, shown upright), as the picture shows it
// and as the photo's plane puts it; in picture pixels.
struct DiscPlaces {
    QPointF inPicture;
    QPointF inPlane;
};

std::optional<DiscPlaces> FindDisc(const QImage& picture, const QByteArray& plane)
{
    constexpr float kDiscCelsius = 29.0f; // the disc's edge is 31, the ambient at most 25.5 (sensor noise 0.15)
    constexpr float kHotSpotCelsius = 100.0f;
    constexpr int kShownColumns = 192;
    constexpr int kHotSpotHalo = 3; // picture pixels the smooth scaling spreads the hot spot over
    if (picture.isNull() || plane.size() != FrameContract::kTempDataBytes)
        return std::nullopt;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const double dShownScale = static_cast<double>(kShownColumns) / grey.width();
    const auto celsiusAt = [&](int j, int i) {
        const QPoint ptShown(static_cast<int>(j * dShownScale), static_cast<int>(i * dShownScale));
        const QPoint pt = CursorReadout::MapToFramePoint(ptShown, kVX310FrameRotate, 0, 0, VX310);
        const int n = pt.y() * 256 + pt.x();
        const auto* pRaw = reinterpret_cast<const uint8_t*>(plane.constData()) + 2 * n;
        return (pRaw[0] | pRaw[1] << 8) / 64.0f - 273.15f;
    };
    // The hot spot never moves; it and its halo are left out of both.
    QRect hotSpot;
    double dSum = 0;
    for (int i = 0; i < grey.height(); ++i) {
        for (int j = 0; j < grey.width(); ++j) {
            dSum += grey.constScanLine(i)[j];
            if (celsiusAt(j, i) > kHotSpotCelsius)
                hotSpot |= QRect(j, i, 1, 1);
        }
    }
    hotSpot.adjust(-kHotSpotHalo, -kHotSpotHalo, kHotSpotHalo, kHotSpotHalo);
    // White hot: the disc is the brightest part besides the hot spot, far above the mean of the ambient.
    const int nThreshold = static_cast<int>((dSum / (grey.width() * grey.height()) + 255) / 2);
    QPointF sumPicture, sumPlane;
    int nPicture = 0, nPlane = 0;
    for (int i = 0; i < grey.height(); ++i) {
        for (int j = 0; j < grey.width(); ++j) {
            if (hotSpot.contains(j, i))
                continue;
            if (grey.constScanLine(i)[j] >= nThreshold) {
                sumPicture += QPointF(j, i);
                ++nPicture;
            }
            if (celsiusAt(j, i) >= kDiscCelsius) {
                sumPlane += QPointF(j, i);
                ++nPlane;
            }
        }
    }
    if (nPicture == 0 || nPlane == 0)
        return std::nullopt;
    return DiscPlaces{sumPicture / nPicture, sumPlane / nPlane};
}

// The page of a simulated VX310 on a stepped clock, shown and active, streaming once Start has seen a plane measured;
// its photos go to an application directory of its own.
class SteppedVX310 {
public:
    bool Start()
    {
        if (!m_appDir.IsValid())
            return false;
        SimTestHost::UseScenario(m_scenarioDir, R"({"clock": "stepped", "devices": [{"model": "VX310",
                                                   "name": "VX310 Thermal Camera", "fps": 25}]})");
        m_pCamera = sim::Hardware::Instance().Cameras().front();
        page = std::make_unique<QOnlineAnalysisWidget>();
        page->resize(1540, 953);
        page->show();
        page->SetPageActive(true);
        QSignalSpy spyValues(page->GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler);
        page->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
        return StepUntil([&] { return spyValues.count() > 0; });
    }
    ~SteppedVX310()
    {
        if (!page)
            return;
        sim::Hardware::Instance().RunClock();
        page->slot_setCameraStatus(false, QString(), VX310);
        page.reset();
        qputenv("CORVALE_SIM", QByteArray());
        sim::Hardware::Instance().Reset();
    }
    SteppedVX310() = default;
    SteppedVX310(const SteppedVX310&) = delete;
    SteppedVX310& operator=(const SteppedVX310&) = delete;

    // Steps the camera a frame at a time, letting the page take each, until fnDone holds.
    bool StepUntil(const std::function<bool()>& fnDone)
    {
        QDeadlineTimer deadline(4 * kWaitMs);
        while (!fnDone() && !deadline.hasExpired()) {
            if (m_pCamera->Streaming() && !SimTestHost::StepFrames(*m_pCamera, 1))
                return false;
            QTest::qWait(1);
        }
        return fnDone();
    }

    const sim::SimCamera& Camera() const { return *m_pCamera; }

    std::unique_ptr<QOnlineAnalysisWidget> page;

private:
    LinkedAppDir m_appDir;
    QTemporaryDir m_scenarioDir;
    std::shared_ptr<sim::SimCamera> m_pCamera;
};

// The labels a view shows, in a fixed order.
QStringList LabelTexts(QCameraGraphicsView& view)
{
    QStringList vTexts;
    for (QGraphicsItem* pItem : view.GetScene()->items()) {
        if (auto* pText = dynamic_cast<QGraphicsTextItem*>(pItem); pText && pText->isVisible())
            vTexts << pText->toPlainText();
    }
    vTexts.sort();
    return vTexts;
}

// The offline page, opening photo files as the library hands them over.
class OfflineReader {
public:
    OfflineReader()
    {
        m_page.resize(1540, 953);
        m_page.show();
    }

    // The labels the page shows for the photo once every shape of it has its reading.
    QStringList Labels(const QString& sPath)
    {
        QCameraGraphicsView* pView = m_page.GetVideoView()->GetCameraGraphicsView();
        QSignalSpy spyResults(pView, &QCameraGraphicsView::signal_setTempValue);
        m_page.slot_setSelectFileByOfflineAnalysis({sPath}, {QFileInfo(sPath).fileName()});
        const int nShapes = QJsonDocument::fromJson(ReadItemJson(sPath).toUtf8()).array().size();
        if (!QTest::qWaitFor([&] { return spyResults.count() >= nShapes; }, kWaitMs))
            return {QStringLiteral("no readings")};
        return LabelTexts(*pView);
    }

private:
    static QString ReadItemJson(const QString& sPath)
    {
        QImage picture;
        QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
        QString sItemJson;
        PhotoParamInfo info;
        ThermalPhotoFile::ParsePhotoFile(sPath, picture, reinterpret_cast<uint8_t*>(plane.data()), sItemJson, info);
        return sItemJson;
    }

    QOfflineAnalysisWidget m_page;
};

} // namespace

void LivePhotoTest::initTestCase() { LiveTest::RegisterPageTypes(); }

void LivePhotoTest::init()
{
    static FakeDeviceProvider s_noDevices;
    DeviceProvider::SetCurrent(&s_noDevices);
    LiveTest::InstallCapture();
    LiveTest::ClearCapture();
    g_bIsRecording = 0;
    g_nTemperatureUnitId = 0;
    g_eColorizeType = 7;
    g_nGain = 1;
    g_fDistance = 0.5f;
    g_fEmissivity = 0.95f;
    g_fAtmosphericTemp = 26.0f;
}

void LivePhotoTest::cleanup()
{
    CameraClock::Install(nullptr);
    g_bIsRecording = 0;
}

void LivePhotoTest::commandGuard_data()
{
    QTest::addColumn<QList<qint64>>("vTimes");
    QTest::addColumn<QList<bool>>("vPassed");

    QTest::newRow("the first command passes") << QList<qint64>{0} << QList<bool>{true};
    QTest::newRow("3000 ms later refused, 3001 ms passes")
        << QList<qint64>{1000, 4000, 4001} << QList<bool>{true, false, true};
    QTest::newRow("a refused command does not restart the wait")
        << QList<qint64>{0, 2000, 2999, 3001} << QList<bool>{true, false, false, true};
    QTest::newRow("each passed command starts a new wait")
        << QList<qint64>{0, 3001, 6001, 6002} << QList<bool>{true, true, false, true};
    // Readings far beyond 32 bits (a machine up for months) and below zero keep their differences.
    QTest::newRow("readings beyond 32 bits")
        << QList<qint64>{0xFFFFFFF0LL, 0xFFFFFFF0LL + 3000, 0xFFFFFFF0LL + 3001}
        << QList<bool>{true, false, true};
    QTest::newRow("readings below zero") << QList<qint64>{-5000, -2000, -1999} << QList<bool>{true, false, true};
}

void LivePhotoTest::commandGuard()
{
    QFETCH(QList<qint64>, vTimes);
    QFETCH(QList<bool>, vPassed);
    CommandGuard guard;
    QList<bool> vActual;
    for (qint64 nTime : vTimes)
        vActual << guard.Pass(nTime);
    QCOMPARE(vActual, vPassed);
}

void LivePhotoTest::photoFromTheToolbar()
{
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);

    ToolbarButton(page, "btnTakePhoto")->click();
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(page.GetToastTip()), kSaved, kWaitMs);

    // One file named by its second, nothing else (no temporary file left behind); the library is told its name.
    const QStringList vFiles = PhotoFiles();
    QCOMPARE(vFiles.size(), 1);
    QCOMPARE(spyRefresh.count(), 1);
    QCOMPARE(spyRefresh.at(0).at(0).toString(), QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}\\.png$")).match(vFiles.first()).hasMatch(),
             qPrintable(vFiles.first()));
    const QByteArray plane =
        CheckedPlane(QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()), ExpectedData(false, 0, 0, 0));
    QVERIFY(!plane.isEmpty());
    QVERIFY(IsCameraPlane(live.Camera(), plane));
}

// The photo's pictures are made, encoded and written on another thread than the window's: with every thread they
// could be written on held, the photo from the toolbar's button is taken, the page answers it and the window's
// thread goes on, and nothing is written or told until a thread is free.
void LivePhotoTest::photoIsWrittenOffTheWindowThread()
{
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QSignalSpy spyTaken(page.GetVideoView()->GetCameraGraphicsView(), &QCameraGraphicsView::signal_photoTaken);
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);
    QThreadPool* pPool = QThreadPool::globalInstance();
    const int nThreads = pPool->maxThreadCount();
    const auto pHold = std::make_shared<QSemaphore>();
    // Let go however the case ends: the pool's threads are waited for when the program ends.
    const auto letGo = qScopeGuard([&] { pHold->release(nThreads); });
    for (int i = 0; i < nThreads; ++i)
        pPool->start([pHold] { pHold->acquire(); });
    QCOMPARE(pPool->activeThreadCount(), nThreads);

    ToolbarButton(page, "btnTakePhoto")->click();
    QTRY_COMPARE_WITH_TIMEOUT(spyTaken.count(), 1, kWaitMs);
    QCOMPARE(spyTaken.at(0).at(0).value<LivePhoto>().bTaken, true);
    // The page has handled the photo and the window's thread runs on.
    QTest::qWait(100);
    QVERIFY(PhotoFiles().isEmpty());
    QCOMPARE(spyRefresh.count(), 0);
    QVERIFY(NoticeText(page.GetToastTip()) != kSaved);

    pHold->release(nThreads);
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(page.GetToastTip()), kSaved, kWaitMs);
    const QStringList vFiles = PhotoFiles();
    QCOMPARE(vFiles.size(), 1);
    QCOMPARE(spyRefresh.count(), 1);
    QCOMPARE(spyRefresh.at(0).at(0).toString(), QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()));
    QVERIFY(IsCameraPlane(live.Camera(), CheckedPlane(QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()),
                                                      ExpectedData(false, 0, 0, 0))));
}

// The warm disc moves about two pixels a frame; the shapes are measured once a second. A photo taken after two
// seconds of the scene shows the disc where its plane has it.
void LivePhotoTest::photoOfAMovingSceneKeepsItsMoment()
{
    constexpr int kSceneFrames = 50;
    constexpr double kSamePlace = 3.0; // picture pixels; the disc moves tens of them in two seconds
    g_eColorizeType = WhiteHot;
    SteppedVX310 live;
    QVERIFY(live.Start());
    const long long nFramesBefore = live.Camera().FramesProduced();
    QVERIFY(live.StepUntil([&] { return live.Camera().FramesProduced() >= nFramesBefore + kSceneFrames; }));
    QTest::qWait(50);

    emit live.page->GetVideoView()->signal_takePhoto();
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(live.page->GetToastTip()), kSaved, kWaitMs);
    const QStringList vFiles = PhotoFiles();
    QCOMPARE(vFiles.size(), 1);
    QImage picture;
    QByteArray plane(ThermalPhotoFile::kTempDataSize, '\0');
    QString sItemJson;
    PhotoParamInfo info;
    QVERIFY(ThermalPhotoFile::ParsePhotoFile(QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()), picture,
                                             reinterpret_cast<uint8_t*>(plane.data()), sItemJson, info));
    QVERIFY(IsCameraPlane(live.Camera(), plane));
    const std::optional<DiscPlaces> disc = FindDisc(picture, plane);
    QVERIFY(disc);
    const QPointF offset = disc->inPicture - disc->inPlane;
    QVERIFY2(std::hypot(offset.x(), offset.y()) < kSamePlace,
             qPrintable(QStringLiteral("disc at (%1, %2) in the picture, at (%3, %4) in the plane")
                            .arg(disc->inPicture.x())
                            .arg(disc->inPicture.y())
                            .arg(disc->inPlane.x())
                            .arg(disc->inPlane.y())));
}

// The warm disc crosses the shapes while they are measured once a second. The labels drawn into each photo are
// those of its own plane: the offline page, reading the file, shows the same numbers.
void LivePhotoTest::photoLabelsAreOfItsMoment()
{
    constexpr int kPhotos = 4;
    constexpr int kFramesBetween = 20;
    SteppedVX310 live;
    QVERIFY(live.Start());
    QCameraGraphicsView* pView = live.page->GetVideoView()->GetCameraGraphicsView();
    const QSizeF scene = pView->GetScene()->sceneRect().size();
    const auto at = [&scene](double x, double y) { return QPointF(x * scene.width(), y * scene.height()); };
    // Over the middle of the disc's path.
    pView->AddRectItem(1, QRectF(at(0.3, 0.35), at(0.7, 0.55)), true);
    pView->AddLineItem(1, at(0.2, 0.6), at(0.8, 0.4), true);
    pView->AddPointItem(1, at(0.5, 0.5), true);
    QSignalSpy spyResults(pView, &QCameraGraphicsView::signal_setTempValue);
    QVERIFY(live.StepUntil([&] { return spyResults.count() > 0; }));

    QStringList vAtPhoto;
    connect(pView, &QCameraGraphicsView::signal_photoTaken, this, [&] { vAtPhoto = LabelTexts(*pView); });
    QSignalSpy spyRefresh(live.page.get(), &QOnlineAnalysisWidget::signal_refreshDocument);
    OfflineReader offline;
    int nMovedSinceMeasured = 0;
    for (int nPhoto = 0; nPhoto < kPhotos; ++nPhoto) {
        const long long nFrom = live.Camera().FramesProduced();
        QVERIFY(live.StepUntil([&] { return live.Camera().FramesProduced() >= nFrom + kFramesBetween; }));
        // A new second for a new name.
        const QStringList vBefore = PhotoFiles();
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QDir(LibraryFiles::PhotoFolder())
                                                        .filePath(QDateTime::currentDateTime().toString(
                                                                      QStringLiteral("yyyyMMddhhmmss"))
                                                                  + QStringLiteral(".png"))),
                                 kWaitMs);
        const QStringList vMeasuredBefore = LabelTexts(*pView);
        ToolbarButton(*live.page, "btnTakePhoto")->click();
        QTRY_COMPARE_WITH_TIMEOUT(spyRefresh.count(), nPhoto + 1, kWaitMs);
        QStringList vNew = PhotoFiles();
        for (const QString& sName : vBefore)
            vNew.removeOne(sName);
        QCOMPARE(vNew.size(), 1);

        const QStringList vRead = offline.Labels(QDir(LibraryFiles::PhotoFolder()).filePath(vNew.first()));
        QCOMPARE(vAtPhoto, vRead);
        if (vMeasuredBefore != vRead)
            ++nMovedSinceMeasured;
    }
    // The scene moved between the last measurement and the photo at least once, or this proves nothing.
    QVERIFY(nMovedSinceMeasured > 0);
}

void LivePhotoTest::photoWithTheIsothermBand()
{
    g_nTemperatureUnitId = 2;
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    auto* pRuler = page.findChild<QIsothermalRulerWidget*>(QStringLiteral("widgetIsothermalRuler"));
    emit pRuler->signal_setTempValueFromRuler(104.5f, 68.25f, true);
    // The camera greys its pictures outside the band from its next frame on.
    QSignalSpy spyRange(page.GetVideoView(), &QVideoViewWidget::signal_setIsothermalRuler);
    QVERIFY(spyRange.wait(kWaitMs));

    emit page.GetVideoView()->signal_takePhoto();
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(page.GetToastTip()), kSaved, kWaitMs);
    const QStringList vFiles = PhotoFiles();
    QCOMPARE(vFiles.size(), 1);
    // The limits as the ruler gave them, in the unit in force (Fahrenheit).
    const QByteArray plane = CheckedPlane(QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()),
                                          ExpectedData(true, 104.5f, 68.25f, 2));
    QVERIFY(IsCameraPlane(live.Camera(), plane));
}

void LivePhotoTest::photoNeverReplacesAFile()
{
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);

    // Files of an earlier run under the names of this second and the next few (a clock set back).
    const QDateTime now = QDateTime::currentDateTime();
    QStringList vNames;
    for (int i = 0; i < 5; ++i) {
        vNames << now.addSecs(i).toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".png");
        QFile file(QDir(LibraryFiles::PhotoFolder()).filePath(vNames.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // The photo takes the next free name of its second.
    emit page.GetVideoView()->signal_takePhoto();
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(page.GetToastTip()), kSaved, kWaitMs);
    QCOMPARE(spyRefresh.count(), 1);
    QStringList vFiles = PhotoFiles();
    for (const QString& sName : vNames)
        QVERIFY(vFiles.removeOne(sName));
    QCOMPARE(vFiles.size(), 1);
    QCOMPARE(spyRefresh.at(0).at(0).toString(), QDir(LibraryFiles::PhotoFolder()).filePath(vFiles.first()));
    QVERIFY2(vNames.contains(QString(vFiles.first()).replace(QStringLiteral("_1.png"), QStringLiteral(".png"))),
             qPrintable(vFiles.first()));
    for (const QString& sName : vNames) {
        QFile file(QDir(LibraryFiles::PhotoFolder()).filePath(sName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    }
}

void LivePhotoTest::secondPhotoInOneSecondIsRefused()
{
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QVideoViewWidget* pPane = page.GetVideoView();
    ToastTip* pFrequent = page.GetFrequentToastTip();
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);
    const auto fnSecond = [] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")); };

    // A request while a photo waits for its labels, and one after it was written within its second; a photo that
    // straddles a second is tried again.
    bool bSameSecond = false;
    for (int nTry = 0; nTry < 5 && !bSameSecond; ++nTry) {
        QTRY_VERIFY_WITH_TIMEOUT(
            !QFileInfo::exists(QDir(LibraryFiles::PhotoFolder()).filePath(fnSecond() + QStringLiteral(".png"))),
            kWaitMs);
        const QStringList vFilesBefore = PhotoFiles();
        const int nRefreshBefore = spyRefresh.count();
        pFrequent->setTipMessage(QString(), ToastTip::PlainTip);
        emit pPane->signal_takePhoto();
        emit pPane->signal_takePhoto();
        QCOMPARE(NoticeText(pFrequent), kFrequent);
        QTRY_COMPARE_WITH_TIMEOUT(spyRefresh.count(), nRefreshBefore + 1, kWaitMs);
        QCOMPARE(NoticeText(page.GetToastTip()), kSaved);
        QStringList vNew = PhotoFiles();
        for (const QString& sName : vFilesBefore)
            vNew.removeOne(sName);
        QCOMPARE(vNew.size(), 1);

        pFrequent->setTipMessage(QString(), ToastTip::PlainTip);
        emit pPane->signal_takePhoto();
        QTRY_VERIFY_WITH_TIMEOUT(NoticeText(pFrequent) == kFrequent || spyRefresh.count() > nRefreshBefore + 1,
                                 kWaitMs);
        // Still the photo's second once the request was answered: it was answered within that second.
        bSameSecond = vNew.first() == fnSecond() + QStringLiteral(".png");
        if (bSameSecond) {
            QCOMPARE(spyRefresh.count(), nRefreshBefore + 1);
            QCOMPARE(PhotoFiles().size(), vFilesBefore.size() + 1);
        }
    }
    QVERIFY(bSameSecond);
}

void LivePhotoTest::photoWithoutPictureFails()
{
    LinkedAppDir appDir;
    QVERIFY(appDir.IsValid());
    QOnlineAnalysisWidget page;
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);
    emit page.GetVideoView()->signal_takePhoto();
    QCOMPARE(NoticeText(page.GetToastTip()), kFailed);
    QCOMPARE(spyRefresh.count(), 0);
    QVERIFY(PhotoFiles().isEmpty());
}

void LivePhotoTest::commandsAreGuardedOnThePageClock()
{
    SteppedClock clock;
    clock.Step(100000);
    CameraClock::Install(&clock);
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QVideoViewWidget* pPane = page.GetVideoView();
    auto shutters = [] { return sim::Hardware::Instance().Calls("shutter_sta_set").size(); };
    const size_t nShuttersBefore = shutters();

    emit pPane->signal_openShutter();
    QCOMPARE(shutters(), nShuttersBefore + 1);
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("手动快门"));

    // The range has a wait of its own: a switch right after the shutter passes.
    emit pPane->signal_switchRange(0);
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("切换高温"));
    QCOMPARE(g_nGain, 0);
    QCOMPARE(sim::Hardware::Instance().Calls("set_prop_tpd_params").back().args.back(), 0LL);

    clock.Step(3000);
    emit pPane->signal_openShutter();
    QCOMPARE(shutters(), nShuttersBefore + 1);
    QCOMPARE(NoticeText(page.GetFrequentToastTip()), kFrequent);
    const size_t nRangesBefore = sim::Hardware::Instance().Calls("set_prop_tpd_params").size();
    emit pPane->signal_switchRange(1);
    QCOMPARE(g_nGain, 0);
    QCOMPARE(sim::Hardware::Instance().Calls("set_prop_tpd_params").size(), nRangesBefore);

    clock.Step(1);
    emit pPane->signal_openShutter();
    QCOMPARE(shutters(), nShuttersBefore + 2);
    emit pPane->signal_switchRange(1);
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("切换低温"));
    QCOMPARE(g_nGain, 1);
}

// A notice shown where another one of the page still shows goes below it: both can be read.
void LivePhotoTest::noticesAtOnePlaceAreBothRead()
{
    SteppedClock clock;
    clock.Step(100000);
    CameraClock::Install(&clock);
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QVideoViewWidget* pPane = page.GetVideoView();

    emit pPane->signal_openShutter();
    emit pPane->signal_openShutter();
    const ToastTip* pNotice = page.GetToastTip();
    const ToastTip* pFrequent = page.GetFrequentToastTip();
    QCOMPARE(NoticeText(pNotice), QStringLiteral("手动快门"));
    QCOMPARE(NoticeText(pFrequent), kFrequent);
    QVERIFY(pNotice->isVisible() && pFrequent->isVisible());
    QVERIFY(!pNotice->geometry().intersects(pFrequent->geometry()));
    // Still over the middle of the picture.
    QVERIFY(qAbs(pFrequent->geometry().center().x() - pNotice->geometry().center().x()) <= 1);
}

void LivePhotoTest::recordingLandsWithItsNotice()
{
    LiveVX310 live;
    QVERIFY(live.bStreaming);
    QOnlineAnalysisWidget& page = *live.page;
    QVideoViewWidget* pPane = page.GetVideoView();
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);
    QSignalSpy spyEncode(pPane, &QVideoViewWidget::signal_encodeFrame);
    QPushButton* pRecord = ToolbarButton(page, "btnRecord");

    pRecord->click();
    QVERIFY(g_bIsRecording);
    // While recording on another page, frames still reach the pane.
    page.SetPageActive(false);
    QSignalSpy spyRange(pPane, &QVideoViewWidget::signal_setIsothermalRuler);
    QVERIFY(spyRange.wait(kWaitMs));
    page.SetPageActive(true);
    // Three seconds of pictures.
    QTRY_VERIFY_WITH_TIMEOUT(spyEncode.count() >= 3 * kRecordFrameRate && pRecord->isEnabled(), kWaitMs);
    pRecord->click();
    QVERIFY(!g_bIsRecording);

    // Told once the recorder has finished the file.
    QTRY_COMPARE_WITH_TIMEOUT(NoticeText(page.GetToastTip()), QStringLiteral("视频已保存到素材库“Photo”"), kWaitMs);
    QCOMPARE(spyRefresh.count(), 1);
    QCOMPARE(spyRefresh.at(0).at(0).toString(), g_sRecordFilePath);
    QCOMPARE(QFileInfo(g_sRecordFilePath).absolutePath(), LibraryFiles::PhotoFolder());
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QSKIP("ffprobe is needed to look at the file");
    const QString sComplaint = RunCheck({"video", g_sRecordFilePath, QString::number(spyEncode.count())});
    QVERIFY2(sComplaint.isEmpty(), qPrintable(sComplaint));
}

void LivePhotoTest::recordingKeptWithoutLengthIsTold()
{
    LinkedAppDir appDir;
    QVERIFY(appDir.IsValid());
    QOnlineAnalysisWidget page;
    emit page.GetVideoView()->signal_recordKeptWithoutLength();
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("视频已保存到素材库“Photo”，但未能写入时长，仍可播放"));
}

// A recording cut short by a write that failed (a full disk) names the file it left, which the library lists.
void LivePhotoTest::recordingCutShortNamesItsFile()
{
    LinkedAppDir appDir;
    QVERIFY(appDir.IsValid());
    QOnlineAnalysisWidget page;
    QSignalSpy spyRefresh(&page, &QOnlineAnalysisWidget::signal_refreshDocument);
    const QString sPath = LibraryFiles::PhotoFolder() + QStringLiteral("/20261217071244.mp4");
    emit page.GetVideoView()->signal_recordFinish(false, sPath);
    QCOMPARE(NoticeText(page.GetToastTip()),
             QStringLiteral("录像失败，已录下的部分保存在素材库“Photo”：20261217071244.mp4"));
    QCOMPARE(spyRefresh.count(), 1);
    QCOMPARE(spyRefresh.at(0).at(0).toString(), sPath);
    // One that left nothing says only that it failed.
    emit page.GetVideoView()->signal_recordFinish(false, QString());
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("录像失败"));
    QCOMPARE(spyRefresh.count(), 1);
}

void LivePhotoTest::recordingThatLostPicturesIsTold()
{
    LinkedAppDir appDir;
    QVERIFY(appDir.IsValid());
    QOnlineAnalysisWidget page;
    emit page.GetVideoView()->signal_recordPicturesLost(52);
    QCOMPARE(NoticeText(page.GetToastTip()), QStringLiteral("视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 52 帧画面"));
}

void LivePhotoTest::queuedFramesAreFreedWithThePage()
{
    // Frames still queued for a page that goes away give their planes back (the sanitizer build's leak check
    // at the end of the run sees the rest).
    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    const QImage picture(256, 192, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(QMetaObject::invokeMethod(pPage.get(), "slot_showCameraStream", Qt::QueuedConnection,
                                          Q_ARG(QImage, picture), Q_ARG(QImage, picture),
                                          Q_ARG(uint8_t*, new uint8_t[FrameContract::kTempDataBytes]())));
    }
    pPage.reset();
}
