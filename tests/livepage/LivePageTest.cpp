#include "LivePageTest.h"

#include "LiveTestSupport.h"

#include "AppSettings.h"
#include "CameraRecovery.h"
#include "CameraUvcThread.h"
#include "CorrectTemp.h"
#include "FakeDeviceProvider.h"
#include "LiveCamera.h"
#include "NoticeRecorder.h"
#include "PlantedThing.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QColorizeDialog.h"
#include "QDeviceItemWidget.h"
#include "QFullScreenShow.h"
#include "QFusionDistanceDialog.h"
#include "QIsothermalRulerWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QPhotoModeDialog.h"
#include "QPhotoModeItemWidget.h"
#include "QRulerItemWidget.h"
#include "QTempValueWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "LiveViewMouse.h"
#include "SteppedClock.h"
#include "ToastTip.h"

#include <SimCamera.h>
#include <SimHardware.h>
#include <SimScene.h>

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

using namespace PublicDefsData;


using LiveViewMouse::Drag;
using LiveViewMouse::ViewPosOfFramePixel;

namespace {

const QString kInserted = QStringLiteral("设备插入，启动视频流");

const QString kRemoved = QStringLiteral("设备拔出");
// The simulated VX310's pictures are turned a quarter turn, as camera detection reports for it.
// How long a test waits for the camera's frames and the workers' answers (a loaded machine may be slow).
constexpr int kWaitMs = 30000;

// Plugs a simulated VX320C Duo in, which takes the login the settings give the page.
void PlugInDuo(const QTemporaryDir& dir)
{
    const QString sPassword = AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey);
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                      QString(R"({"model": "VX320CDuo", "password": "%1"})").arg(sPassword)));
}

std::unique_ptr<QOnlineAnalysisWidget> MakePage()
{
    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    pPage->resize(1540, 953);
    pPage->show();
    return pPage;
}

// A live page in an application directory without correction tables: the tables are looked for before a camera is
// opened, so every plug-in of a model that needs them finds them missing. A VX310 is present, so that its opens
// succeed: a camera that failed to open would be reopened after a pause and tell the user so, at a time that depends
// on how fast the machine is.
struct PageWithoutTables {
    LiveTest::LinkedAppDir app{QStringLiteral("config/tpform")};
    QTemporaryDir dir;
    std::unique_ptr<QOnlineAnalysisWidget> pPage;

    PageWithoutTables()
    {
        SimTestHost::UseScenario(dir,
                                 R"({"devices": [{"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25}]})");
        pPage = MakePage();
    }
};
const QString kTablesMissing = QStringLiteral("缺少温度校正表，温度未经校正");

template <typename T>
T* Child(const QObject& parent, const char* pszName)
{
    T* pChild = parent.findChild<T*>(QString::fromLatin1(pszName));
    if (!pChild)
        qWarning("no child %s", pszName);
    return pChild;
}

int PageOf(const QOnlineAnalysisWidget& page, const char* pszStack)
{
    return Child<QStackedWidget>(page, pszStack)->currentIndex();
}

QTimer* LoadingTimer(const QOnlineAnalysisWidget& page)
{
    const auto timers = page.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.isEmpty() ? nullptr : timers.first();
}

Qt::CursorShape ViewCursor(const QVideoViewWidget* pPane)
{
    return pPane->GetCameraGraphicsView()->cursor().shape();
}

bool IsInVideoLayout(const QOnlineAnalysisWidget& page, QWidget* pPane)
{
    return Child<QWidget>(page, "widgetVideoGV")->layout()->indexOf(pPane) >= 0;
}

bool ButtonShown(const QVideoViewWidget* pPane, const char* pszButton)
{
    const QPushButton* pButton = Child<QPushButton>(*pPane, pszButton);
    return pButton && pButton->isVisibleTo(const_cast<QVideoViewWidget*>(pPane));
}

// Ticks the first row of a temperature list as a click does.
void TickFirstRow(QTempValueWidget* pList)
{
    auto* pListWidget = pList->findChild<QListWidget*>();
    QVERIFY(pListWidget && pListWidget->count() > 0);
    emit pListWidget->itemClicked(pListWidget->item(0));
}

// The text of the notice told once that shows now; empty while none does.
QString ShownNotice(const QOnlineAnalysisWidget& page)
{
    const ToastTip* pNotice = page.GetOnceNoticeTip();
    return pNotice->isVisible() ? pNotice->findChild<QLabel*>("labelToastMessage")->text() : QString();
}

// The notice that the camera failed and asks to connect it again is shown.
bool ShowsCameraFailure(const QOnlineAnalysisWidget& page)
{
    return ShownNotice(page) == QOnlineAnalysisWidget::tr("设备视频流中断，请重新连接设备");
}

bool ToolbarShown(const QOnlineAnalysisWidget& page)
{
    const auto* pMenu = page.GetVideoView()->findChild<QVideoMenuDialog*>();
    return pMenu && pMenu->isVisible();
}

void PressOn(QWidget* pWidget)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), pWidget->mapToGlobal(QPoint(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

QStringList LogSince(int nFrom)
{
    return LiveTest::LogLines().mid(nFrom);
}

float Number(const QString& sText)
{
    static const QRegularExpression reNumber(QStringLiteral("-?\\d+(\\.\\d+)?"));
    return reNumber.match(sText).captured(0).toFloat();
}

struct SceneStats {
    float fMax = -1000.0f;
    float fMin = 1000.0f;
    float fAverage = 0.0f;
};

// Scene temperatures (Celsius) of a frame over a block of raw frame pixels, corners included.
SceneStats SceneBlock(long long nFrame, QPoint ptFirst, QPoint ptLast)
{
    std::vector<float> kelvin(sim::kSensorPixels);
    sim::RenderScene(nFrame, sim::SceneState{}, kelvin.data());
    SceneStats stats;
    double dSum = 0.0;
    int nCount = 0;
    for (int y = ptFirst.y(); y <= ptLast.y(); ++y)
        for (int x = ptFirst.x(); x <= ptLast.x(); ++x) {
            const float fCelsius = kelvin[y * sim::kSensorWidth + x] - sim::kZeroCelsius;
            stats.fMax = std::max(stats.fMax, fCelsius);
            stats.fMin = std::min(stats.fMin, fCelsius);
            dSum += fCelsius;
            ++nCount;
        }
    stats.fAverage = static_cast<float>(dSum / nCount);
    return stats;
}

float Corrected(const CorrectTemp* pCorrectTemp, float fCelsius)
{
    float fOut = fCelsius;
    pCorrectTemp->CorrectTempValue(fCelsius, &fOut);
    return fOut;
}

// The scenario on the stepped clock of a camera of sModel whose stream hangs inside its driver after 80 frames (for
// 40 s), beside a working camera of sNext: the two simulated cameras.
std::pair<std::shared_ptr<sim::SimCamera>, std::shared_ptr<sim::SimCamera>>
StallingCameraBeside(const QTemporaryDir& dir, const QString& sModel, const QString& sNext)
{
    SimTestHost::UseScenario(dir, QString(R"({"clock": "stepped", "devices": [
                                          {"model": "%1", "fps": 25, "stall_after_frames": 80, "stall_ms": 40000},
                                          {"model": "%2", "fps": 25}]})")
                                      .arg(sModel, sNext));
    const auto cameras = sim::Hardware::Instance().Cameras();
    return {cameras.at(0), cameras.at(1)};
}

// Steps the camera's frames until it has produced nFrames (where a scenario stalls it) and the page shows its picture.
bool StreamUntil(const QOnlineAnalysisWidget& page, sim::SimCamera& camera, long long nFrames, int nWaitMs)
{
    QDeadlineTimer deadline(4 * nWaitMs);
    while (camera.FramesProduced() < nFrames && !deadline.hasExpired()) {
        if (!SimTestHost::StepFrames(camera, 1))
            return false;
    }
    return QTest::qWaitFor([&page] { return PageOf(page, "stackedWidgetVideo") == 1; }, nWaitMs);
}

// Steps the camera's frames until the page shows the picture of a camera object of class pszClass; false when it
// does not within nWaitMs.
bool ShowsCamera(const QOnlineAnalysisWidget& page, sim::SimCamera& camera, const char* pszClass, int nWaitMs)
{
    QDeadlineTimer shown(nWaitMs);
    while (!shown.hasExpired()) {
        if (PageOf(page, "stackedWidgetVideo") == 1 && page.GetCamera()
            && page.GetCamera()->metaObject()->className() == QByteArray(pszClass))
            return true;
        if (camera.Streaming())
            SimTestHost::StepFrames(camera, 1);
        QTest::qWait(1);
    }
    return false;
}

// The end of a scenario on the stepped clock: the clock runs again, the camera in use is pulled out and the simulated
// hardware is forgotten.
void EndSteppedScenario(QOnlineAnalysisWidget& page, PublicDefsData::DeviceType eInUse)
{
    sim::Hardware::Instance().RunClock();
    page.slot_setCameraStatus(false, QString(), eInUse);
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

} // namespace

void LivePageTest::initTestCase()
{
    LiveTest::RegisterPageTypes();
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
}

void LivePageTest::init()
{
    // A VX340SE inserted here finds no serial port or capture device, whatever this machine has.
    static FakeDeviceProvider s_noDevices;
    DeviceProvider::SetCurrent(&s_noDevices);
    // Every page shuts the process log down as it goes.
    LiveTest::InstallCapture();
    LiveTest::ClearCapture();
    g_bIsRecording = 0;
    g_nTemperatureUnitId = 0;
}

// ---- Form, tools, compare view --------------------------------------------------------------------------------

void LivePageTest::formAtConstruction()
{
    const auto pPage = MakePage();
    const QOnlineAnalysisWidget& page = *pPage;

    QCOMPARE(page.windowTitle(), QString("QOnlineAnalysisWidget"));
    QCOMPARE(Child<QWidget>(page, "widgetDeviceList")->width(), 300);
    QCOMPARE(Child<QWidget>(page, "widgetTemperatureValue")->width(), 360);
    QCOMPARE(Child<QWidget>(page, "widgetIsothermalRuler")->width(), 72);
    QCOMPARE(Child<QWidget>(page, "widgetVideoGV")->minimumWidth(), 406);
    QCOMPARE(PageOf(page, "stackedWidgetDeviceList"), 0);
    QCOMPARE(PageOf(page, "stackedWidgetOnlineAnalysis"), 0);
    QCOMPARE(Child<QLabel>(page, "labelNoDeviceTip")->text(), QString("暂无在线设备，请先连接设备"));
    QVERIFY(!Child<QLabel>(page, "labelNoDeviceIcon")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(Child<QLabel>(page, "labelOnlineTempValShowTitle")->text(), QString("区域温度 ℃"));
    QCOMPARE(Child<QLabel>(page, "labelOnlineColorizeText")->text().isEmpty(), false);
    QVERIFY(!Child<QPushButton>(page, "btnDeleteTVItem")->isEnabled());

    // The main pane sits in the video column with its camera page; the compare pane is outside the widget tree.
    QVERIFY(IsInVideoLayout(page, page.GetVideoView()));
    QCOMPARE(page.GetVideoView()->GetStackedWidget()->currentIndex(), 1);
    QVERIFY(!ButtonShown(page.GetVideoView(), "btnCloseVideoView"));
    QVERIFY(!page.GetContrastView()->parent());
    QCOMPARE(page.GetContrastView()->GetStackedWidget()->currentIndex(), 0);
    QVERIFY(!ButtonShown(page.GetContrastView(), "btnFullScreen"));
    QCOMPARE(page.GetVideoView()->GetCameraGraphicsView()->size(), QSize(288, 384));

    // Both lists sit in the right column, the compare list hidden.
    QVERIFY(!page.GetTempValueWidget()->isHidden());
    QVERIFY(page.GetContrastTempValueWidget()->isHidden());
    QCOMPARE(page.GetTempValueWidget()->parentWidget(), Child<QWidget>(page, "sawcTempValueShow"));
    QVERIFY(page.GetCorrectTemp());
    QVERIFY(!page.GetCamera());
}

void LivePageTest::toolsActOnOpenPanes_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("cursor");

    QTest::newRow("point") << "slot_btnOnlinePoint" << int(Qt::CrossCursor);
    QTest::newRow("line") << "slot_btnOnlineLine" << int(Qt::CrossCursor);
    QTest::newRow("rectangle") << "slot_btnOnlineRectangle" << int(Qt::CrossCursor);
    QTest::newRow("circle") << "slot_btnOnlineCircle" << int(Qt::CrossCursor);
    QTest::newRow("polygon") << "slot_btnOnlinePolygon" << int(Qt::CrossCursor);
    QTest::newRow("move") << "slot_btnOnlineMove" << int(Qt::ArrowCursor);
}

void LivePageTest::toolsActOnOpenPanes()
{
    QFETCH(QString, tool);
    QFETCH(int, cursor);
    const auto pPage = MakePage();
    QVideoViewWidget* pMain = pPage->GetVideoView();
    QVideoViewWidget* pContrast = pPage->GetContrastView();
    // Start from a drawing tool, so that the move tool shows as a change too.
    const char* pszOther = cursor == Qt::ArrowCursor ? "slot_btnOnlineLine" : "slot_btnOnlineMove";

    // Closed compare view: the compare pane is left alone.
    QMetaObject::invokeMethod(pPage.get(), pszOther);
    const Qt::CursorShape contrastBefore = ViewCursor(pContrast);
    QMetaObject::invokeMethod(pPage.get(), tool.toLatin1().constData());
    QCOMPARE(int(ViewCursor(pMain)), cursor);
    QCOMPARE(ViewCursor(pContrast), contrastBefore);

    // Open compare view: both panes.
    pPage->slot_btnOnlineContrast(true);
    QMetaObject::invokeMethod(pPage.get(), pszOther);
    QMetaObject::invokeMethod(pPage.get(), tool.toLatin1().constData());
    QCOMPARE(int(ViewCursor(pMain)), cursor);
    QCOMPARE(int(ViewCursor(pContrast)), cursor);
}

void LivePageTest::zoomActsOnOpenPanes()
{
    const auto pPage = MakePage();
    QCameraGraphicsView* pMain = pPage->GetVideoView()->GetCameraGraphicsView();
    QCameraGraphicsView* pContrast = pPage->GetContrastView()->GetCameraGraphicsView();

    pPage->slot_btnOnlineEnlarge();
    QVERIFY(pMain->transform().m11() > 1.0);
    QCOMPARE(pContrast->transform().m11(), 1.0);
    pPage->slot_btnOnlineZoomout();
    QCOMPARE(pMain->transform().m11(), 1.0);

    // Opening the compare view takes both back to 100 %; then zoom acts on both.
    pPage->slot_btnOnlineEnlarge();
    pPage->slot_btnOnlineContrast(true);
    QCOMPARE(pMain->transform().m11(), 1.0);
    pPage->slot_btnOnlineEnlarge();
    QVERIFY(pMain->transform().m11() > 1.0);
    QVERIFY(pContrast->transform().m11() > 1.0);
}

void LivePageTest::fullScreenShowsTheLiveScene()
{
    const auto pPage = MakePage();
    QCameraGraphicsView* pMain = pPage->GetVideoView()->GetCameraGraphicsView();
    pMain->AddPointItem(1, QPointF(60, 80), true);
    pPage->slot_btnOnlineEnlarge();

    bool bShown = false;
    QString sTitle;
    QGraphicsScene* pScene = nullptr;
    QTransform transform;
    QSize size;
    // What the open view shows, then Escape; a view that never opened or never closed is closed by force.
    QTimer::singleShot(0, pPage.get(), [&] {
        auto* pFullScreen = pPage->findChild<QFullScreenShow*>();
        if (!pFullScreen)
            return;
        bShown = pFullScreen->isVisible() && pFullScreen->isFullScreen();
        sTitle = pFullScreen->findChild<QLabel*>(QStringLiteral("labelFullScreenTitle"))->text();
        pScene = pFullScreen->GetGraphicsView()->scene();
        transform = pFullScreen->GetGraphicsView()->transform();
        size = pFullScreen->GetGraphicsView()->size();
        QTest::keyClick(pFullScreen, Qt::Key_Escape);
    });
    QTimer::singleShot(kWaitMs, pPage.get(), [&] {
        if (auto* pFullScreen = pPage->findChild<QFullScreenShow*>())
            pFullScreen->reject();
    });
    emit pPage->GetVideoView()->signal_fullScreen(1, QStringLiteral("VX310"));

    QVERIFY(bShown);
    QCOMPARE(sTitle, QStringLiteral("VX310"));
    QCOMPARE(pScene, pMain->GetScene());
    QCOMPARE(transform, pMain->transform());
    QCOMPARE(size, pMain->size());
    // Closed and gone; the pane keeps its scene with the shape.
    QVERIFY(pPage->findChildren<QFullScreenShow*>().isEmpty());
    QCOMPARE(pMain->scene(), pMain->GetScene());
    QCOMPARE(pMain->GetItemJson().size(), 1);
}

void LivePageTest::compareViewOpensAndCloses()
{
    const auto pPage = MakePage();
    QVideoViewWidget* pMain = pPage->GetVideoView();
    QVideoViewWidget* pContrast = pPage->GetContrastView();
    QSignalSpy spyMove(pPage.get(), &QOnlineAnalysisWidget::signal_moveApp);
    QSignalSpy spyClosed(pPage.get(), &QOnlineAnalysisWidget::signal_closeVideoView);

    pPage->slot_btnOnlineContrast(true);
    QVERIFY(pPage->IsContrastOpen());
    QVERIFY(IsInVideoLayout(*pPage, pContrast));
    QCOMPARE(Child<QWidget>(*pPage, "widgetVideoGV")->layout()->indexOf(pContrast), 1);
    QVERIFY(!pContrast->isHidden());
    QCOMPARE(pContrast->GetStackedWidget()->currentIndex(), 0);
    QVERIFY(!ButtonShown(pContrast, "btnScaleLeft"));
    QVERIFY(!ButtonShown(pMain, "btnScaleRight"));
    QCOMPARE(spyMove.count(), 1);
    QCOMPARE(spyMove.last().at(0).toPoint(), QPoint(0, 0));

    // A photo loaded, then the tool bar closes the view.
    pPage->slot_setSelectPhotoByOnlineAnalysis({"/photos/20240101120000.png"}, {"20240101120000.png"});
    QVERIFY(pPage->IsContrastLoaded());
    pPage->slot_btnOnlineContrast(false);
    QVERIFY(!pPage->IsContrastOpen());
    QVERIFY(!pPage->IsContrastLoaded());
    QVERIFY(!IsInVideoLayout(*pPage, pContrast));
    QVERIFY(!pContrast->parent());
    QVERIFY(ButtonShown(pMain, "btnScaleRight"));
    QVERIFY(pPage->GetContrastTempValueWidget()->isHidden());
    QCOMPARE(spyMove.count(), 2);
    QCOMPARE(spyClosed.count(), 0);
}

void LivePageTest::compareViewClosedByItsPane()
{
    const auto pPage = MakePage();
    QVideoViewWidget* pContrast = pPage->GetContrastView();
    QSignalSpy spyMove(pPage.get(), &QOnlineAnalysisWidget::signal_moveApp);
    QSignalSpy spyClosed(pPage.get(), &QOnlineAnalysisWidget::signal_closeVideoView);

    pPage->slot_btnOnlineContrast(true);
    pPage->slot_setSelectPhotoByOnlineAnalysis({"/photos/a.png"}, {"a.png"});
    pPage->slot_btnOnlineEnlarge();
    emit pContrast->signal_closeVideoView();

    QVERIFY(!pPage->IsContrastOpen());
    QVERIFY(!pPage->IsContrastLoaded());
    QVERIFY(!pContrast->parent());
    QVERIFY(pPage->GetContrastTempValueWidget()->isHidden());
    QCOMPARE(pPage->GetVideoView()->GetCameraGraphicsView()->transform().m11(), 1.0);
    QVERIFY(ButtonShown(pPage->GetVideoView(), "btnScaleRight"));
    QCOMPARE(spyMove.count(), 2);
    QCOMPARE(spyClosed.count(), 1);

    // The compare pane's own photo request goes out as the page's.
    QSignalSpy spySelect(pPage.get(), &QOnlineAnalysisWidget::signal_setSelectPhoto);
    emit pContrast->signal_setSelectPhoto();
    QCOMPARE(spySelect.count(), 1);
}

void LivePageTest::comparePhotoChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("refused");

    QTest::newRow("thermal photo") << "20240101120000.png" << true << false;
    QTest::newRow("K x 10 model photo") << "20240101120000-IR.jpg" << true << false;
    QTest::newRow("capital PNG") << "20240101120000.PNG" << false << false;
    QTest::newRow("plain jpg") << "holiday.jpg" << false << false;
    for (const char* pszExtension : {".mp4", ".mpeg", ".avi", ".wmv", ".mov", ".flv", ".mkv", ".rm", ".rmvb"})
        QTest::addRow("video %s", pszExtension) << QString("clip") + pszExtension << false << true;
}

void LivePageTest::comparePhotoChoice()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    QFETCH(bool, refused);
    const auto pPage = MakePage();
    pPage->slot_btnOnlineContrast(true);
    pPage->slot_btnOnlineLine();
    QSignalSpy spyTitle(pPage.get(), &QOnlineAnalysisWidget::signal_setOnlineTitleStatus);

    pPage->slot_setSelectPhotoByOnlineAnalysis({"/photos/" + name, "/photos/other.mp4"}, {name, "other.mp4"});

    QCOMPARE(pPage->IsContrastLoaded(), loaded);
    QCOMPARE(!pPage->GetContrastTempValueWidget()->isHidden(), loaded);
    QCOMPARE(spyTitle.count(), loaded ? 1 : 0);
    if (loaded) {
        QVERIFY(spyTitle.last().at(0).toBool());
        QCOMPARE(pPage->GetContrastTempValueWidget()->GetTitle(),
                 QTempValueWidget::ElideTitle(QString("区域温度 ℃(%1)").arg(name)));
        // Both panes back in move mode.
        QCOMPARE(ViewCursor(pPage->GetVideoView()), Qt::ArrowCursor);
        QCOMPARE(ViewCursor(pPage->GetContrastView()), Qt::ArrowCursor);
    }
    auto* pNotice = pPage->GetVideoView()->findChild<ToastTip*>();
    QVERIFY(pNotice);
    const auto notices = pPage->GetVideoView()->findChildren<ToastTip*>();
    const bool bNoticeShown =
        std::any_of(notices.begin(), notices.end(), [](const ToastTip* pTip) { return pTip->isVisible(); });
    QCOMPARE(bNoticeShown, refused);

    // Nothing chosen changes nothing.
    pPage->slot_setSelectPhotoByOnlineAnalysis({}, {});
    QCOMPARE(pPage->IsContrastLoaded(), loaded);
}

void LivePageTest::columnsCollapseAndRestore()
{
    const auto pPage = MakePage();
    QWidget* pLeft = Child<QWidget>(*pPage, "widgetDeviceList");
    QWidget* pRight = Child<QWidget>(*pPage, "widgetTemperatureValue");
    QSignalSpy spyMove(pPage.get(), &QOnlineAnalysisWidget::signal_moveApp);

    emit pPage->GetVideoView()->signal_scaleLeft(0);
    QCOMPARE(pLeft->maximumWidth(), 0);
    QCOMPARE(pLeft->minimumWidth(), 0);
    emit pPage->GetVideoView()->signal_scaleLeft(0);
    QCOMPARE(pLeft->maximumWidth(), 300);
    QCOMPARE(pLeft->minimumWidth(), 300);

    emit pPage->GetContrastView()->signal_scaleRight(1);
    QCOMPARE(pRight->maximumWidth(), 0);
    emit pPage->GetVideoView()->signal_scaleRight(0);
    QCOMPARE(pRight->maximumWidth(), 360);
    QCOMPARE(pRight->minimumWidth(), 360);
    QCOMPARE(spyMove.count(), 4);
}

void LivePageTest::deleteButtonFollowsTicks()
{
    const auto pPage = MakePage();
    auto* pButton = Child<QPushButton>(*pPage, "btnDeleteTVItem");
    emit pPage->GetVideoView()->signal_addItem(1, ShapePoint);
    emit pPage->GetContrastView()->signal_addItem(1, ShapeRectangle);

    TickFirstRow(pPage->GetTempValueWidget());
    QVERIFY(pButton->isEnabled());
    const qint64 nUsableIcon = pButton->icon().cacheKey();
    TickFirstRow(pPage->GetTempValueWidget());
    QVERIFY(!pButton->isEnabled());
    const qint64 nUnusableIcon = pButton->icon().cacheKey();
    TickFirstRow(pPage->GetContrastTempValueWidget());
    QVERIFY(pButton->isEnabled());
    // Each look's icon is made once.
    QCOMPARE(pButton->icon().cacheKey(), nUsableIcon);
    TickFirstRow(pPage->GetContrastTempValueWidget());
    QCOMPARE(pButton->icon().cacheKey(), nUnusableIcon);
    TickFirstRow(pPage->GetContrastTempValueWidget());

    // The button removes the ticked rows of both lists.
    QSignalSpy spyRemove(pPage->GetContrastTempValueWidget(), &QTempValueWidget::signal_removeTempValueItem);
    QSignalSpy spyRemoveMore(pPage->GetContrastTempValueWidget(), &QTempValueWidget::signal_removeMoreTempValueItem);
    pButton->click();
    QCOMPARE(spyRemove.count() + spyRemoveMore.count(), 1);
    QCOMPARE(pPage->GetTempValueWidget()->GetTempValueData().size(), 1);
}

void LivePageTest::activationShowsMarkersOnlyWhenAsked()
{
    const auto pPage = MakePage();
    auto* pRuler = Child<QIsothermalRulerWidget>(*pPage, "widgetIsothermalRuler");
    pPage->SetPageActive(true);
    QVERIFY(pPage->IsPageActive());
    const bool bUpperShown = pRuler->GetMarker(RulerItemUpper)->isVisible();

    pPage->SetRulerMarkerVisible(true);
    QCOMPARE(pRuler->GetMarker(RulerItemUpper)->isVisible(), bUpperShown);
    pPage->SetRulerMarkerVisible(false);
    QVERIFY(!pRuler->GetMarker(RulerItemUpper)->isVisible());
    QVERIFY(!pRuler->GetMarker(RulerItemLower)->isVisible());

    // Without a camera the toolbar never shows.
    pPage->SetVideoMenuVisible(true);
    const auto dialogs = pPage->GetVideoView()->findChildren<QDialog*>();
    QVERIFY(std::none_of(dialogs.begin(), dialogs.end(), [](const QDialog* p) { return p->isVisible(); }));
    pPage->SetPageActive(false);
    QVERIFY(!pPage->IsPageActive());
}

void LivePageTest::paletteChooserTogglesPicker()
{
    const auto pPage = MakePage();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    QVERIFY(pPicker);
    QVERIFY(!pPicker->isVisible());
    auto* pChooser = Child<QWidget>(*pPage, "widgetOnlineColorizeChange");

    PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeText"));
    QVERIFY(pPicker->isVisible());
    QCOMPARE(pPicker->pos(), pChooser->mapToGlobal(QPoint(0, 0)) + QPoint(0, 56));
    PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeIcon"));
    QVERIFY(!pPicker->isVisible());

    // A picker that hid itself opens again at the next press.
    PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeIcon"));
    QVERIFY(pPicker->isVisible());
    pPicker->hide();
    PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeText"));
    QVERIFY(pPicker->isVisible());
}

void LivePageTest::paletteChoice()
{
    QTemporaryDir dir;
    AppSettings::SetApplicationDirectory(dir.path());
    g_eColorizeType = WhiteHot;
    const auto pPage = MakePage();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    auto* pLabel = Child<QLabel>(*pPage, "labelOnlineColorizeText");
    QCOMPARE(pLabel->text(), QString("白热"));

    // Without a camera only the current palette and the label change.
    emit pPicker->signal_setColorizeType(Rainbow);
    emit pPicker->signal_resetColorize("彩虹");
    QCOMPARE(g_eColorizeType, int(Rainbow));
    QCOMPARE(pLabel->text(), QString("彩虹"));
    QVERIFY(!QFile::exists(AppSettings::SettingsFilePath()));

    // A camera that takes the palette has it saved.
    pPage->slot_setCameraStatus(true, "cam", VX340);
    emit pPicker->signal_setColorizeType(IronRed);
    QCOMPARE(g_eColorizeType, int(IronRed));
    QCOMPARE(AppSettings::ReadInt("software/colorizetype"), int(IronRed));
    pPage->slot_setCameraStatus(false, QString(), VX340);
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
    g_eColorizeType = WhiteHot;
}

void LivePageTest::unitAndLanguageChangeKeepTitles()
{
    g_eColorizeType = BlackHot;
    const auto pPage = MakePage();
    pPage->slot_btnOnlineContrast(true);
    pPage->slot_setSelectPhotoByOnlineAnalysis({"/photos/a.png"}, {"a.png"});
    auto* pTitle = Child<QLabel>(*pPage, "labelOnlineTempValShowTitle");

    g_nTemperatureUnitId = 2;
    pPage->slot_resetTemperatureUnit(2);
    QCOMPARE(pTitle->text(), QString("区域温度 ℉"));
    QCOMPARE(pPage->GetContrastTempValueWidget()->GetTitle(), QTempValueWidget::ElideTitle("区域温度 ℉(a.png)"));

    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(pPage.get(), &languageChange);
    QCOMPARE(pTitle->text(), QString("区域温度 ℉"));
    QCOMPARE(pPage->GetContrastTempValueWidget()->GetTitle(), QTempValueWidget::ElideTitle("区域温度 ℉(a.png)"));
    QCOMPARE(Child<QLabel>(*pPage, "labelOnlineColorizeText")->text(), QString("黑热"));
    // The rebuilt picker answers the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto pickers = pPage->findChildren<QColorizeDialog*>();
    QCOMPARE(pickers.size(), 1);
    emit pickers.first()->signal_resetColorize("医疗");
    QCOMPARE(Child<QLabel>(*pPage, "labelOnlineColorizeText")->text(), QString("医疗"));
    g_eColorizeType = WhiteHot;
}

// ---- Camera connection ----------------------------------------------------------------------------------------

void LivePageTest::insertionByModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("paneCorrection");
    QTest::addColumn<bool>("showMeasureParam");
    QTest::addColumn<bool>("opened");

    QTest::newRow("VX340SE") << 0 << "VX340SE Camera" << 0 << true << false << true;
    QTest::newRow("VQ72") << 1 << "VQ72 Camera" << 1 << true << true << true;
    QTest::newRow("VR310") << 2 << "VR310 Camera" << 2 << true << true << true;
    QTest::newRow("VX310") << 3 << "VX310 Camera" << 3 << true << true << true;
    QTest::newRow("VX310Plus") << 4 << "VX310Plus Camera" << 4 << true << true << true;
    QTest::newRow("VX340") << 5 << "VX340 Camera" << 5 << false << false << true;
    QTest::newRow("VX350") << 6 << "VX350 Camera" << 6 << false << false << true;
    QTest::newRow("VX320CDuo") << 7 << "VX320C Duo Camera" << 7 << true << true << true;
    QTest::newRow("VX310Max") << 8 << "VX310MAX Camera" << 8 << true << true << true;
    QTest::newRow("unlisted VX310 kind") << 9 << "Thermal Camera" << 3 << true << true << true;
    QTest::newRow("no camera class") << 10 << "" << 10 << true << false << false;
}

void LivePageTest::insertionByModel()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(int, stored);
    QFETCH(bool, paneCorrection);
    QFETCH(bool, showMeasureParam);
    QFETCH(bool, opened);

    g_bIsVX340SEInit = false;
    QTemporaryDir dir;
    if (type == VX320CDuo)
        PlugInDuo(dir);
    const auto pPage = MakePage();
    QSignalSpy spyTitle(pPage.get(), &QOnlineAnalysisWidget::signal_setOnlineTitleStatus);
    QSignalSpy spyMeasure(pPage.get(), &QOnlineAnalysisWidget::signal_setShowMeasureParam);
    LiveTest::ClearCapture();

    pPage->slot_setCameraStatus(true, "cam", static_cast<DeviceType>(type));

    // The VX320C Duo opens on its owner's command thread: the page hears of it when the open returns.
    QTRY_COMPARE_WITH_TIMEOUT(spyTitle.count(), 1, kWaitMs);
    QCOMPARE(pPage->IsCameraInsert(), opened);
    QCOMPARE(pPage->GetCamera() != nullptr, opened);
    QCOMPARE(spyTitle.count(), 1);
    QCOMPARE(spyTitle.last().at(0).toBool(), opened);
    QCOMPARE(spyMeasure.count(), 1);
    QCOMPARE(spyMeasure.last().at(0).toBool(), showMeasureParam);
    QCameraGraphicsView* pView = pPage->GetVideoView()->GetCameraGraphicsView();
    QCOMPARE(pView->GetCorrectTemp(), paneCorrection ? pPage->GetCorrectTemp() : nullptr);
    QCOMPARE(pPage->GetCorrectTemp()->DeviceType(), stored);

    const QStringList log = LiveTest::LogLines();
    QCOMPARE(log.value(0), kInserted);
    QCOMPARE(log.value(1), QString("OpenCamera in, camera name is cam"));
    QCOMPARE(log.value(2), QString("the live view measures frames as type %1").arg(stored));
    if (!opened) {
        QCOMPARE(log.size(), 3);
        QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
        QCOMPARE(PageOf(*pPage, "stackedWidgetDeviceList"), 0);
        QCOMPARE(Child<QListWidget>(*pPage, "listWidgetDeviceList")->count(), 0);
        QVERIFY(!LoadingTimer(*pPage)->isActive());
        return;
    }
    // A camera whose worker opens its device is in use, for the log, with its first picture.
    if (!pPage->GetCamera()->OpensInBackground())
        QVERIFY(log.contains("OpenCamera out, camera name is cam"));
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 1);
    QCOMPARE(PageOf(*pPage, "stackedWidgetDeviceList"), 1);
    // The VX320C Duo's first frames may already have arrived during the waits of its open.
    if (type != VX320CDuo)
        QCOMPARE(PageOf(*pPage, "stackedWidgetVideo"), 0);
    auto* pList = Child<QListWidget>(*pPage, "listWidgetDeviceList");
    QCOMPARE(pList->count(), 1);
    QCOMPARE(pList->currentRow(), 0);
    auto* pRow = qobject_cast<QDeviceItemWidget*>(pList->itemWidget(pList->item(0)));
    QVERIFY(pRow);
    QCOMPARE(pRow->GetDeviceName(), title);
    QCOMPARE(pView->GetDeviceType(), stored);
    QCOMPARE(Child<QLabel>(*pPage->GetVideoView(), "labelVideoItemName")->text(), title);
    // A streaming camera's queued frames are the page's to free before it goes.
    pPage->slot_setCameraStatus(false, QString(), static_cast<DeviceType>(type));
    QCoreApplication::processEvents();
}

void LivePageTest::insertionReplacesOpenCamera()
{
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, "first", VX340);
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    QVERIFY(pFirst);
    const int nFrom = LiveTest::LogLines().size();

    pPage->slot_setCameraStatus(true, "second", VX350);
    QVERIFY(!pFirst);
    QVERIFY(pPage->GetCamera());
    QCOMPARE(LogSince(nFrom), (QStringList{kInserted, "the camera in use leaves (Replaced): ",
                                           "OpenCamera in, camera name is second",
                                           "the live view measures frames as type 6",
                                           "OpenCamera out, camera name is second", "camera in use: "}));
    QCOMPARE(Child<QListWidget>(*pPage, "listWidgetDeviceList")->count(), 1);
}

void LivePageTest::removalClosesCamera()
{
    const auto pPage = MakePage();
    pPage->slot_btnOnlineContrast(true);
    pPage->slot_setCameraStatus(true, "cam", VX340);
    const QPointer<DeviceBase> pCamera = pPage->GetCamera();
    QSignalSpy spyClose(pPage.get(), &QOnlineAnalysisWidget::signal_setCloseSettingDialog);
    QSignalSpy spyMeasure(pPage.get(), &QOnlineAnalysisWidget::signal_setShowMeasureParam);
    const int nFrom = LiveTest::LogLines().size();

    pPage->slot_setCameraStatus(false, QString(), VX310);

    QVERIFY(!pCamera);
    QVERIFY(!pPage->GetCamera());
    QVERIFY(!pPage->IsCameraInsert());
    QCOMPARE(LogSince(nFrom), (QStringList{kRemoved, "the camera in use leaves (Removed): "}));
    QCOMPARE(spyClose.count(), 1);
    QCOMPARE(spyMeasure.count(), 1);
    QVERIFY(!spyMeasure.last().at(0).toBool());
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
    QCOMPARE(PageOf(*pPage, "stackedWidgetDeviceList"), 0);
    QCOMPARE(Child<QListWidget>(*pPage, "listWidgetDeviceList")->count(), 0);
    QVERIFY(!LoadingTimer(*pPage)->isActive());
    // The model of the last insertion stays.
    QCOMPARE(pPage->GetVideoView()->GetCameraGraphicsView()->GetDeviceType(), int(VX340));
}

void LivePageTest::loadingAnimation()
{
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, "cam", VX340);
    QTimer* pTimer = LoadingTimer(*pPage);
    QVERIFY(pTimer && pTimer->isActive());
    QCOMPARE(pTimer->interval(), 1000);

    auto* pText = Child<QLabel>(*pPage, "labelVideoLoadingText");
    QStringList texts;
    for (int i = 0; i < 4; ++i) {
        pPage->slot_showVideoTimer();
        texts << pText->text();
    }
    // One, two, three dots in turn, from wherever the last open left the counter.
    const QStringList cycle{"设备正在加载中.", "设备正在加载中..", "设备正在加载中..."};
    const int nStart = cycle.indexOf(texts.first());
    QVERIFY(nStart >= 0);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(texts[i], cycle[(nStart + i) % 3]);

    pPage->slot_setCameraStatus(false, QString(), VX340);
    QVERIFY(!pTimer->isActive());
}

void LivePageTest::closingPreviousCameraIsTold()
{
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, "a", VX340);
    auto* pText = Child<QLabel>(*pPage, "labelVideoLoadingText");
    // What the page shows while the camera before closes: the VX350 needs the drivers the VX340 holds.
    QString sDuringClose;
    int nVideoPage = -1;
    int nOnlinePage = -1;
    connect(pPage->findChild<CameraOwner*>(), &CameraOwner::signal_closingPrevious, pPage.get(), [&] {
        sDuringClose = pText->text();
        nVideoPage = PageOf(*pPage, "stackedWidgetVideo");
        nOnlinePage = PageOf(*pPage, "stackedWidgetOnlineAnalysis");
    });
    pPage->slot_setCameraStatus(true, "b", VX350);

    QCOMPARE(sDuringClose, QStringLiteral("正在关闭上一台相机..."));
    QCOMPARE(nOnlinePage, 1);
    QCOMPARE(nVideoPage, 0);
    // Then the loading animation, at once.
    QVERIFY(pText->text().startsWith(QStringLiteral("设备正在加载中.")));
    QVERIFY(LoadingTimer(*pPage)->isActive());
    pPage->slot_setCameraStatus(false, QString(), VX350);
}

void LivePageTest::statusChangeDuringInsertionWaits()
{
    const auto pPage = MakePage();
    // The removal arrives while the insertion runs a nested event loop (the pane's title update does): it runs
    // once the insertion has ended, and closes the camera that the insertion opened.
    QPointer<DeviceBase> pAtRemoval;
    bool bOpenAtRemoval = false;
    QMetaObject::invokeMethod(
        pPage.get(),
        [&] {
            pAtRemoval = pPage->GetCamera();
            bOpenAtRemoval = pAtRemoval;
            pPage->slot_setCameraStatus(false, QString(), VX340);
        },
        Qt::QueuedConnection);
    pPage->slot_setCameraStatus(true, "cam", VX340);
    QTRY_VERIFY(!pPage->IsCameraInsert());

    QVERIFY(!pPage->GetCamera());
    QVERIFY(bOpenAtRemoval);
    QVERIFY(!pAtRemoval);
    QCOMPARE(LiveTest::LogLines().filter(QRegularExpression("^(设备|OpenCamera)")),
             (QStringList{kInserted, "OpenCamera in, camera name is cam", "OpenCamera out, camera name is cam",
                          kRemoved}));
}

void LivePageTest::resetOnlyForAskingCamera()
{
    QTemporaryDir dir;
    PlugInDuo(dir);
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, "video=duo", VX320CDuo);
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    QVERIFY(pFirst);
    // The camera streams in real time: its first frame may come during the insertion or after it.
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);
    const int nVideoPage = PageOf(*pPage, "stackedWidgetVideo");

    // The camera's own request rebuilds it and leaves the page as it was.
    const int nFrom = LiveTest::LogLines().size();
    QVERIFY(QMetaObject::invokeMethod(pFirst, "signal_resetCamera"));
    QTRY_VERIFY(!pFirst);
    QVERIFY(pPage->GetCamera());
    QTRY_VERIFY_WITH_TIMEOUT(LogSince(nFrom).contains("reset camera out"), kWaitMs);
    QCOMPARE(LogSince(nFrom).filter("reset camera"), (QStringList{"reset camera in", "reset camera out"}));
    QCOMPARE(PageOf(*pPage, "stackedWidgetVideo"), nVideoPage);
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 1);
    QCOMPARE(pPage->GetVideoView()->GetCameraGraphicsView()->GetDeviceType(), int(VX320CDuo));

    // A model other than the VX320C Duo is never reset, even on its own request. (Plugged in beside the Duo, a VX340,
    // which sends no picture, would never take its place.)
    pPage->slot_setCameraStatus(false, QString(), VX320CDuo);
    pPage->slot_setCameraStatus(true, "cam", VX340);
    DeviceBase* pOther = pPage->GetCamera();
    QVERIFY(pOther);
    QCOMPARE(pOther->metaObject()->indexOfSignal("signal_resetCamera()"), -1);
    QCoreApplication::processEvents();
    QCOMPARE(pPage->GetCamera(), pOther);
    QCOMPARE(LiveTest::LogLines().filter("reset camera in").size(), 1);
    QCoreApplication::processEvents(); // the frames the VX320C Duo had queued
}

void LivePageTest::choicesDuringAResetAreRefused()
{
    // A VX320C Duo that takes its time over every command, so its reset lasts.
    QTemporaryDir dir;
    const QString sPassword = AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey);
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(
                                      QString(R"({"model": "VX320CDuo", "password": "%1", "not_ready_polls": 40})")
                                          .arg(sPassword)));
    const auto pSim = sim::Hardware::Instance().Cameras().at(0);
    g_nGain = 1;
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    pPage->slot_setCameraStatus(true, "video=duo", VX320CDuo);
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, 2 * kWaitMs);
    const auto* pOwner = pPage->findChild<CameraOwner*>();
    QTRY_VERIFY_WITH_TIMEOUT(pOwner->CanCall() && pOwner->WaitingCount() == 0, 2 * kWaitMs);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    const int nCameraRange = pSim->Range();
    QCOMPARE(pPane->GetTempRange(), 1);

    // The range clicked while the camera is made afresh: refused, the button shows the camera's range again and the
    // user is told.
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(pFirst, "signal_resetCamera"));
    QTRY_VERIFY(!pFirst);
    QVERIFY(pOwner->IsChanging());
    pPane->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>("btnSwitchRange")->click();
    QCOMPARE(pPane->GetTempRange(), 1);
    QCOMPARE(pPage->GetToastTip()->findChild<QLabel*>("labelToastMessage")->text(),
             QString::fromUtf8("切换测温档位失败"));
    // So is a palette: the page names the camera's palette again, after the picker named the one chosen.
    const int nPalette = g_eColorizeType;
    const int nCameraColour = pSim->Colour();
    const int nOther = nPalette == Jungle ? Rainbow : Jungle;
    const QMap<int, QString> names = QColorizeDialog(nullptr).GetColorizeMap();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    QVERIFY(pOwner->IsChanging());
    emit pPicker->signal_setColorizeType(ColorizeType(nOther));
    emit pPicker->signal_resetColorize(names.value(nOther));
    auto* pPaletteLabel = pPage->findChild<QLabel*>("labelOnlineColorizeText");
    QTRY_COMPARE(pPaletteLabel->text(), names.value(nPalette));
    QCOMPARE(g_eColorizeType, nPalette);
    QCOMPARE(pPage->GetToastTip()->findChild<QLabel*>("labelToastMessage")->text(), QString::fromUtf8("切换伪彩失败"));

    // Once the camera is back, the camera, the button and the photos' gain all have the range it had, and the
    // camera its palette.
    QTRY_VERIFY_WITH_TIMEOUT(LiveTest::LogLines().contains("reset camera out"), 2 * kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pOwner->CanCall() && pOwner->WaitingCount() == 0, 2 * kWaitMs);
    QCOMPARE(pSim->Range(), nCameraRange);
    QCOMPARE(pPane->GetTempRange(), 1);
    QCOMPARE(g_nGain, 1);
    QCOMPARE(pSim->Colour(), nCameraColour);
    QCOMPARE(g_eColorizeType, nPalette);
    pPage->slot_setCameraStatus(false, QString(), VX320CDuo);
    QCoreApplication::processEvents();
}

void LivePageTest::destructorClosesCameraAndLogs()
{
    auto pPage = MakePage();
    pPage->slot_btnOnlineContrast(false);
    pPage->slot_setCameraStatus(true, "cam", VX340);
    const QPointer<DeviceBase> pCamera = pPage->GetCamera();
    const QPointer<QVideoViewWidget> pContrast = pPage->GetContrastView();
    pPage.reset();
    QVERIFY(!pCamera);
    QVERIFY(!pContrast);
    QCOMPARE(LiveTest::LogLines().last(), QString("Application finished"));
}

// ---- End to end -----------------------------------------------------------------------------------------------

void LivePageTest::liveFramesEndToEnd()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile scenario(dir.filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"devices": [{"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25}]})");
    scenario.close();
    qputenv("CORVALE_SIM", scenario.fileName().toLocal8Bit());
    sim::Hardware::Instance().Reset();

    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    auto* pRuler = Child<QIsothermalRulerWidget>(*pPage, "widgetIsothermalRuler");
    QSignalSpy spyValues(pPane, &QVideoViewWidget::signal_setTempValue);

    pPage->slot_setCameraStatus(true, "VX310 Thermal Camera", VX310);
    QVERIFY(pPage->GetCamera());
    QCOMPARE(PageOf(*pPage, "stackedWidgetVideo"), 0);

    // The first frame shows the video page; the ruler gets the frame's range.
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);
    QVERIFY(ToolbarShown(*pPage));
    // The animation stops at its next tick.
    QTRY_VERIFY_WITH_TIMEOUT(!LoadingTimer(*pPage)->isActive(), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(pRuler->GetBand().FrameMax() > 100.0f, kWaitMs);
    const CorrectTemp* pCorrect = pPage->GetCorrectTemp();
    QVERIFY(pCorrect->Snapshot().IsLoaded());
    // The low range clips the hot spot at 150 degrees; the coldest corner is about 20 degrees.
    QVERIFY(qAbs(pRuler->GetBand().FrameMax() - Corrected(pCorrect, 150.0f)) < 0.1f);
    QVERIFY(pRuler->GetBand().FrameMin() > Corrected(pCorrect, 19.8f));
    QVERIFY(pRuler->GetBand().FrameMin() < Corrected(pCorrect, 20.1f));

    // The picture moves.
    const QImage before = pView->grab().toImage();
    QTRY_VERIFY_WITH_TIMEOUT(pView->grab().toImage() != before, kWaitMs);

    // A point on the hot spot and a rectangle in the cold corner, drawn with the tools.
    const QPoint ptHot = ViewPosOfFramePixel(pView, QPoint(208, 36), VX310);
    const QPoint ptFirst(2, 2), ptLast(20, 20);
    pPage->slot_btnOnlinePoint();
    Drag(pView, ptHot, ptHot);
    pPage->slot_btnOnlineRectangle();
    Drag(pView, ViewPosOfFramePixel(pView, ptFirst, VX310), ViewPosOfFramePixel(pView, ptLast, VX310));
    QCOMPARE(pPage->GetTempValueWidget()->GetTempValueData().size(), 2);

    auto lastValues = [&spyValues](WKItemShapeType eKind) {
        for (int i = spyValues.count() - 1; i >= 0; --i)
            if (spyValues.at(i).at(1).value<WKItemShapeType>() == eKind)
                return spyValues.at(i);
        return QList<QVariant>();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!lastValues(ShapePoint).isEmpty() && !lastValues(ShapeRectangle).isEmpty(), kWaitMs);
    const QList<QVariant> point = lastValues(ShapePoint);
    QVERIFY2(qAbs(Number(point.at(2).toString()) - Corrected(pCorrect, 150.0f)) <= 0.1f,
             qPrintable(point.at(2).toString()));

    const SceneStats scene = SceneBlock(0, ptFirst, ptLast);
    const QList<QVariant> rect = lastValues(ShapeRectangle);
    const float fMax = Number(rect.at(2).toString());
    const float fMin = Number(rect.at(3).toString());
    const float fAverage = Number(rect.at(4).toString());
    const QByteArray sRect = (rect.at(2).toString() + " " + rect.at(3).toString() + " " + rect.at(4).toString()).toUtf8();
    // Frames differ by their noise (at most 0.3 degrees apart) and the shape's edge may take a pixel more or less.
    QVERIFY2(qAbs(fMax - Corrected(pCorrect, scene.fMax)) <= 0.45f, sRect.constData());
    QVERIFY2(qAbs(fMin - Corrected(pCorrect, scene.fMin)) <= 0.45f, sRect.constData());
    QVERIFY2(qAbs(fAverage - Corrected(pCorrect, scene.fAverage)) <= 0.2f, sRect.constData());

    // While another page is shown, frames still come but the pane receives none, and the toolbar hides.
    pPage->SetPageActive(false);
    QVERIFY(!ToolbarShown(*pPage));
    pPage->SetVideoMenuVisible(true);
    QVERIFY(!ToolbarShown(*pPage));
    QTest::qWait(200);
    QSignalSpy spyRange(pPane, &QVideoViewWidget::signal_setIsothermalRuler);
    const long long nProduced = sim::Hardware::Instance().Cameras().front()->FramesProduced();
    QTRY_VERIFY_WITH_TIMEOUT(sim::Hardware::Instance().Cameras().front()->FramesProduced() > nProduced + 40, kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(spyRange.count(), 0);
    pPage->SetPageActive(true);
    QVERIFY(ToolbarShown(*pPage));
    QTRY_VERIFY_WITH_TIMEOUT(spyRange.count() > 0, kWaitMs);

    // Unplugged: the camera is closed and the placeholder shown.
    pPage->slot_setCameraStatus(false, QString(), VX310);
    QVERIFY(!pPage->GetCamera());
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
    QCOMPARE(PageOf(*pPage, "stackedWidgetDeviceList"), 0);
    QVERIFY(Child<QLabel>(*pPage, "labelNoDeviceIcon")->isVisible());
    QVERIFY(!ToolbarShown(*pPage));
    // Frames still queued from the closed camera change nothing.
    QTest::qWait(200);
    QVERIFY(!ToolbarShown(*pPage));
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::missingDriverLibraryIsTold_data()
{
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<int>("eType");
    QTest::addColumn<QString>("sLibrary");
    // What stands at the library's name: nothing, or a file it cannot be loaded from: bytes of no library, a library
    // cut short (its first page, whose headers name what lies beyond), a pipe.
    QTest::addColumn<QString>("sThing");
    QTest::newRow("VX310Plus without libsenuvc") << R"({"model": "VX310Plus"})" << int(VX310Plus)
                                                 << "dll/dll_x310p/libsenuvc.so" << "missing";
    QTest::newRow("VX310Max without libsencam") << R"({"model": "VX310Max"})" << int(VX310Max)
                                                << "dll/dll_x310max/libsencam.so" << "missing";
    QTest::newRow("VX320CDuo without its SDK") << R"({"model": "VX320CDuo"})" << int(VX320CDuo)
                                               << "dll/dll_x320cduo/HCUSBSDK.so" << "missing";
    // Announced without its model, which the missing library would have read.
    QTest::newRow("VX310 family without libsenuvc") << R"({"model": "VX310"})" << int(VX310Unknown)
                                                    << "dll/dll_x310/libsenuvc.so" << "missing";
    QTest::newRow("VX310Plus with a libsenuvc that does not load") << R"({"model": "VX310Plus"})" << int(VX310Plus)
                                                                   << "dll/dll_x310p/libsenuvc.so" << "garbage";
    QTest::newRow("VX320CDuo with an SDK that does not load") << R"({"model": "VX320CDuo"})" << int(VX320CDuo)
                                                              << "dll/dll_x320cduo/HCUSBSDK.so" << "garbage";
    QTest::newRow("VX310 with libsenuvc cut short") << R"({"model": "VX310"})" << int(VX310)
                                                    << "dll/dll_x310/libsenuvc.so" << "truncated";
    QTest::newRow("VR310 with a pipe at libsenuvc") << R"({"model": "VR310"})" << int(VR310)
                                                    << "dll/dll_r310/libsenuvc.so" << "pipe";
    QTest::newRow("VX310Max with libsencam cut short") << R"({"model": "VX310Max"})" << int(VX310Max)
                                                       << "dll/dll_x310max/libsencam.so" << "truncated";
    QTest::newRow("VX310Max with a pipe at libsencam") << R"({"model": "VX310Max"})" << int(VX310Max)
                                                       << "dll/dll_x310max/libsencam.so" << "pipe";
    QTest::newRow("VX320CDuo with its SDK cut short") << R"({"model": "VX320CDuo"})" << int(VX320CDuo)
                                                      << "dll/dll_x320cduo/HCUSBSDK.so" << "truncated";
    QTest::newRow("VX320CDuo with a pipe at its SDK") << R"({"model": "VX320CDuo"})" << int(VX320CDuo)
                                                      << "dll/dll_x320cduo/HCUSBSDK.so" << "pipe";
}

void LivePageTest::missingDriverLibraryIsTold()
{
    QFETCH(QString, sDevice);
    QFETCH(int, eType);
    QFETCH(QString, sLibrary);
    QFETCH(QString, sThing);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(sDevice));
    LiveTest::LinkedAppDir app(sLibrary);
    const QString sMissing = AppSettings::ApplicationDirectory() + "/" + sLibrary;
    QVERIFY(!QFileInfo::exists(sMissing));
    std::unique_ptr<PlantedThing> pPipe;
    if (sThing == "garbage") {
        QFile broken(sMissing);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no library");
    } else if (sThing == "truncated") {
        QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + "/" + sLibrary, sMissing));
        QVERIFY(QFile::resize(sMissing, 4096));
    } else if (sThing == "pipe") {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sMissing);
        QVERIFY(pPipe->IsPlanted());
    }
    const bool bPresent = sThing != "missing";
    const QString sTitle = bPresent ? QString("相机驱动文件无法加载") : QString("相机驱动文件缺失");

    // The camera is plugged in while the user is on another page.
    const auto pPage = MakePage();
    pPage->slot_setCameraStatus(true, QString(), static_cast<DeviceType>(eType));
    // No picture, but the camera is listed and the page says which file it lacks; the log names it once.
    QVERIFY(!pPage->GetCamera());
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
    QCOMPARE(PageOf(*pPage, "stackedWidgetDeviceList"), 1);
    QCOMPARE(Child<QListWidget>(*pPage, "listWidgetDeviceList")->count(), 1);
    QCOMPARE(Child<QLabel>(*pPage, "labelNoDeviceTip1")->text(), sTitle);
    QCOMPARE(Child<QLabel>(*pPage, "labelNoDeviceTip2")->text(), "请重新安装软件以恢复文件 " + sLibrary);
    const QStringList driverLines = LiveTest::LogLines().filter("driver library");
    QCOMPARE(driverLines.size(), 1);
    if (bPresent)
        QVERIFY2(driverLines.first().startsWith("driver library not loaded: " + sMissing + " ("),
                 qPrintable(driverLines.first()));
    else
        QCOMPARE(driverLines.first(), "driver library missing: " + sMissing);
    // The camera-failure notice names the file when the user comes to the page.
    QCOMPARE(ShownNotice(*pPage), QString());
    pPage->SetPageActive(true);
    QCOMPARE(ShownNotice(*pPage), sTitle + "：" + sLibrary);
    // Nothing was opened in a way that waits for a writer.
    if (pPipe)
        QVERIFY(!pPipe->WasWaitedOn());

    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::unusableCorrectionFileIsTold_data()
{
    QTest::addColumn<QString>("sDevice");
    QTest::addColumn<int>("eType");
    QTest::addColumn<QString>("sName"); // the name detection announces the camera by
    QTest::addColumn<QString>("sFile");
    QTest::addColumn<QString>("sThing"); // "truncated" (its first 4096 bytes) or "pipe"
    QTest::newRow("VX310 with libsentemp cut short")
        << R"({"model": "VX310"})" << int(VX310) << "VX310 Thermal Camera" << "dll/dll_x310/libsentemp.so"
        << "truncated";
    QTest::newRow("VR310 with a pipe at libsentemp")
        << R"({"model": "VR310"})" << int(VR310) << "VR310 Thermal Camera" << "dll/dll_r310/libsentemp.so" << "pipe";
    QTest::newRow("VQ72 with a table of the wrong size")
        << R"({"model": "VQ72"})" << int(VQ72) << "" << "config/tpform/device01/lowF.bin" << "truncated";
    QTest::newRow("VX310Max with a pipe at a table")
        << R"({"model": "VX310Max"})" << int(VX310Max) << "" << "config/tpform/device04/highF.bin" << "pipe";
}

void LivePageTest::unusableCorrectionFileIsTold()
{
    QFETCH(QString, sDevice);
    QFETCH(int, eType);
    QFETCH(QString, sName);
    QFETCH(QString, sFile);
    QFETCH(QString, sThing);
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(sDevice));
    LiveTest::LinkedAppDir app(sFile);
    const QString sPath = AppSettings::ApplicationDirectory() + "/" + sFile;
    std::unique_ptr<PlantedThing> pPipe;
    if (sThing == "pipe") {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sPath);
        QVERIFY(pPipe->IsPlanted());
    } else {
        QVERIFY(QFile::copy(QString(CORVALE_APP_DIR) + "/" + sFile, sPath));
        QVERIFY(QFile::resize(sPath, 4096));
    }

    // The camera opens and shows its pictures; the user is told that its temperatures are not corrected, and why.
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    NoticeRecorder notices(pPage->GetOnceNoticeTip());
    pPage->slot_setCameraStatus(true, sName, static_cast<DeviceType>(eType));
    QVERIFY(pPage->GetCamera());
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);
    QVERIFY2(notices.shown.contains(QString("温度校正文件无法使用：%1，温度未经校正").arg(sFile)),
             qPrintable(notices.shown.join(" | ")));
    const QStringList uncorrected = LiveTest::LogLines().filter("temperatures are not corrected");
    QCOMPARE(uncorrected.size(), 1);
    QVERIFY(uncorrected.first().contains(sPath));
    if (pPipe)
        QVERIFY(!pPipe->WasWaitedOn());

    pPage->slot_setCameraStatus(false, sName, static_cast<DeviceType>(eType));
    QCoreApplication::processEvents();
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::vq72StreamsOnThePage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile scenario(dir.filePath("scenario.json"));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(R"({"devices": [{"model": "VQ72", "fps": 50}]})");
    scenario.close();
    qputenv("CORVALE_SIM", scenario.fileName().toLocal8Bit());
    sim::Hardware::Instance().Reset();
    g_eColorizeType = Rainbow;

    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    auto* pRuler = Child<QIsothermalRulerWidget>(*pPage, "widgetIsothermalRuler");
    pPage->slot_setCameraStatus(true, QString(), VQ72);
    QVERIFY(pPage->GetCamera());
    QCOMPARE(pPage->GetCamera()->metaObject()->className(), "QCameraVQ72");

    // The first frame, the 41st the camera sent, shows the video page; the camera was given the page's palette
    // before it.
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, 15000);
    const auto camera = sim::Hardware::Instance().Cameras().front();
    const auto paletteCalls = sim::Hardware::Instance().Calls("basic_palette_idx_set");
    QCOMPARE(paletteCalls.size(), size_t(1));
    QCOMPARE(paletteCalls[0].args.at(0), 4LL);
    QCOMPARE(paletteCalls[0].nFramesProduced, 40LL);
    QTRY_VERIFY_WITH_TIMEOUT(pRuler->GetBand().FrameMax() > 100.0f, 5000);

    // The user's palette reaches the camera.
    pPage->slot_setColorizeType(IronRed);
    QCOMPARE(camera->Colour(), 2);
    QCOMPARE(g_eColorizeType, IronRed);

    // Unplugged: the page lets go of the camera at once; the stream ends and every handle is released once the
    // frame loop has ended.
    pPage->slot_setCameraStatus(false, QString(), VQ72);
    QVERIFY(!pPage->GetCamera());
    QTRY_COMPARE_WITH_TIMEOUT(sim::Hardware::Instance().Calls("ir_control_handle_delete").size(), size_t(1), 15000);
    QCOMPARE(sim::Hardware::Instance().Calls("ir_video_handle_delete").size(), size_t(1));
    QVERIFY(!camera->Streaming());
    // Frames still queued to the page from the closed camera are taken in (and freed) as usual.
    QCoreApplication::sendPostedEvents(pPage.get(), QEvent::MetaCall);
    QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
    g_eColorizeType = WhiteHot;
}

void LivePageTest::distanceChangesLivePoint()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SimTestHost::UseScenario(dir, R"({"devices": [{"model": "VX310", "name": "VX310 Thermal Camera", "fps": 25}]})");
    LiveTest::LinkedAppDir app;

    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    QSignalSpy spyValues(pPane, &QVideoViewWidget::signal_setTempValue);
    pPage->slot_setCameraStatus(true, "VX310 Thermal Camera", VX310);
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);
    const CorrectTemp* pCorrect = pPage->GetCorrectTemp();
    QVERIFY(pCorrect->Snapshot().IsLoaded());

    // A point on the hot spot, whose scene temperature is clipped at 150 degrees.
    const QPoint ptHot = ViewPosOfFramePixel(pView, QPoint(208, 36), VX310);
    pPage->slot_btnOnlinePoint();
    Drag(pView, ptHot, ptHot);
    auto pointValueAfter = [&spyValues](int nFrom) {
        for (int i = spyValues.count() - 1; i >= nFrom; --i)
            if (spyValues.at(i).at(1).value<WKItemShapeType>() == ShapePoint)
                return Number(spyValues.at(i).at(2).toString());
        return std::numeric_limits<float>::quiet_NaN();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(pointValueAfter(0)), kWaitMs);
    const float fNear = pointValueAfter(0);
    QVERIFY2(qAbs(fNear - Corrected(pCorrect, 150.0f)) <= 0.1f, qPrintable(QString::number(fNear)));

    // The distance as the measurement menu sends it: the next calculation corrects for it.
    const int nFrom = spyValues.count();
    pPage->slot_setDistance(4.0f);
    QCOMPARE(AppSettings::ReadString("measure/distance"), QString("4.0"));
    const float fExpected = Corrected(pCorrect, 150.0f);
    QVERIFY(qAbs(fExpected - fNear) > 0.2f);
    // A calculation already under way may still answer with the old distance; a later one has the new.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(pointValueAfter(nFrom) - fExpected) <= 0.1f, kWaitMs);

    pPage->slot_setCameraStatus(false, QString(), VX310);
    QCoreApplication::processEvents();
    g_fDistance = 0.3f;
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
    AppSettings::SetApplicationDirectory(CORVALE_APP_DIR);
}

void LivePageTest::failedCameraIsReopened_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("faults");
    QTest::addColumn<int>("reopens");
    QTest::addColumn<bool>("recovers");
    QTest::newRow("three failed reads in a row")
        << "VX310" << int(VX310) << R"("read_fails_after": 45, "read_fails_count": 3)" << 1 << true;
    QTest::newRow("stream does not start, twice") << "VX310" << int(VX310) << R"("stream_start_fails": 2)" << 2 << true;
    QTest::newRow("device does not open any more")
        << "VX310" << int(VX310) << R"("open_fails": 100)" << CameraRecovery::kTries << false;
    // The stream-configured cameras: a new object starts the stream afresh too.
    QTest::newRow("VQ72 stream does not start once") << "VQ72" << int(VQ72) << R"("stream_start_fails": 1)" << 1 << true;
    QTest::newRow("VX310Max stream does not start once")
        << "VX310Max" << int(VX310Max) << R"("stream_start_fails": 1)" << 1 << true;
}

void LivePageTest::failedCameraIsReopened()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(QString, faults);
    QFETCH(int, reopens);
    QFETCH(bool, recovers);
    // The camera's frames come only as the test steps its clock, so its faults fall on known frames.
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"clock": "stepped", "devices": [{"model": "%1", "fps": 25, %2}]})")
                                      .arg(model, faults));
    const QString sCameraName = type == VX310 ? QStringLiteral("VX310 Thermal Camera") : QString();
    const auto eType = static_cast<DeviceType>(type);
    const auto camera = sim::Hardware::Instance().Cameras().front();
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    QCameraGraphicsView* pView = pPage->GetVideoView()->GetCameraGraphicsView();
    const QString sGivenUp = QString("camera stopped again after %1 tries to reopen it").arg(CameraRecovery::kTries);
    const auto opens = [] { return LiveTest::LogLines().filter(QRegularExpression("^OpenCamera in")).size(); };
    const auto lost = [] { return !LiveTest::LogLines().filter(QRegularExpression("^camera stream lost")).isEmpty(); };

    // Frame after frame while the camera streams, the page's own events in between, until the page has done
    // its reopenings and shows the camera's pictures again, or has given the camera up.
    pPage->slot_setCameraStatus(true, sCameraName, eType);
    const auto settled = [&] {
        if (lost())
            return true;
        return opens() == 1 + reopens && PageOf(*pPage, "stackedWidgetVideo") == 1;
    };
    QDeadlineTimer deadline(4 * kWaitMs);
    while (!settled() && !deadline.hasExpired()) {
        if (camera->Streaming())
            QVERIFY(SimTestHost::StepFrames(*camera, 1));
        QTest::qWait(1);
    }
    QVERIFY(settled());
    QCOMPARE(opens(), 1 + reopens);
    for (int nTry = 1; nTry <= reopens; ++nTry)
        QVERIFY(LiveTest::LogLines().contains(
            QString("camera stopped, reopening it (try %1 of %2)").arg(nTry).arg(CameraRecovery::kTries)));

    if (recovers) {
        // A moving picture again (a camera reopened while its pictures showed keeps the last one until then).
        QVERIFY(pPage->GetCamera());
        QVERIFY(!lost());
        const QImage before = pView->grab().toImage();
        bool bMoving = false;
        QDeadlineTimer pictureDeadline(4 * kWaitMs);
        while (!(bMoving = pView->grab().toImage() != before) && !pictureDeadline.hasExpired()) {
            if (camera->Streaming())
                QVERIFY(SimTestHost::StepFrames(*camera, 1));
            QTest::qWait(1);
        }
        QVERIFY(bMoving);
    } else {
        // Given up: no camera, the no-camera page, and a notice that asks to connect the camera again.
        QVERIFY(LiveTest::LogLines().contains(sGivenUp));
        QVERIFY(!pPage->GetCamera());
        QCOMPARE(PageOf(*pPage, "stackedWidgetOnlineAnalysis"), 0);
        QCOMPARE(sim::Hardware::Instance().Calls("uvc_camera_open").size(), size_t(1 + reopens));
        QVERIFY(ShowsCameraFailure(*pPage));
        // Plugged in again, the camera is opened afresh.
        pPage->slot_setCameraStatus(true, sCameraName, eType);
        QVERIFY(pPage->GetCamera());
    }

    sim::Hardware::Instance().RunClock();
    pPage->slot_setCameraStatus(false, QString(), eType);
    QVERIFY(!pPage->findChild<CameraRecovery*>()->IsPending());
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::reopenedCameraKeepsWhatTheUserDoes()
{
    LiveTest::LinkedAppDir app;
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, R"({"clock": "stepped", "devices": [{"model": "VX310", "fps": 25,
                                      "read_fails_after": 60, "read_fails_count": 3}]})");
    const auto camera = sim::Hardware::Instance().Cameras().front();
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    const auto opens = [] { return LiveTest::LogLines().filter(QRegularExpression("^OpenCamera in")).size(); };
    // Steps the camera's clock frame by frame, the page's events in between, until fnDone says so.
    const auto stepUntil = [&](const std::function<bool()>& fnDone) {
        QDeadlineTimer deadline(4 * kWaitMs);
        while (!fnDone() && !deadline.hasExpired()) {
            if (camera->Streaming() && !SimTestHost::StepFrames(*camera, 1))
                return false;
            QTest::qWait(1);
        }
        return fnDone();
    };
    pPage->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
    QVERIFY(stepUntil([&] { return PageOf(*pPage, "stackedWidgetVideo") == 1; }));
    const QPointer<DeviceBase> pFirst = pPage->GetCamera();

    // Recording, the dual-light popup and the palette picker open, the live view full screen: then the stream
    // breaks off and the camera is reopened.
    QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
    QVERIFY(g_bIsRecording);
    const QString sRecording = g_sRecordFilePath;
    QSignalSpy spyFinished(pPane, &QVideoViewWidget::signal_recordFinish);
    QSignalSpy spyCloseSettings(pPage.get(), &QOnlineAnalysisWidget::signal_setCloseSettingDialog);
    pPane->SetFusionParams(true, MeanFusion, 20, 400, 300);
    auto* pModes = pPane->findChild<QPhotoModeDialog*>();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    bool bReopened = false;
    bool bKeptAfter = false;
    QTimer::singleShot(0, pPage.get(), [&] {
        PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeText"));
        emit pPane->findChild<QVideoMenuDialog*>()->signal_setPhotoMode(MeanFusion);
        // Reopened, with everything still there, and its new stream's frames reach the pane; the camera tool bar
        // stays away while the view covers the page.
        const auto* pView = pPage->findChild<QFullScreenShow*>();
        const auto kept = [&] {
            return pView && pView->isVisible() && pPicker->isVisible() && pModes->isVisible() && g_bIsRecording
                   && !ToolbarShown(*pPage) && PageOf(*pPage, "stackedWidgetVideo") == 1;
        };
        bReopened = stepUntil([&] { return opens() == 2 && pPage->GetCamera() && pPage->GetCamera() != pFirst; });
        const QImage before = pPane->GetCameraGraphicsView()->grab().toImage();
        bKeptAfter = bReopened && kept()
                     && stepUntil([&] { return pPane->GetCameraGraphicsView()->grab().toImage() != before; })
                     && kept();
        if (pView)
            QTest::keyClick(const_cast<QFullScreenShow*>(pView), Qt::Key_Escape);
    });
    QTimer::singleShot(8 * kWaitMs, pPage.get(), [&] {
        if (auto* pView = pPage->findChild<QFullScreenShow*>())
            pView->reject();
    });
    emit pPane->signal_fullScreen(1, QStringLiteral("VX310"));

    QVERIFY(bReopened);
    QVERIFY(bKeptAfter);
    // The view closed: the tool bar is back over the picture.
    QVERIFY(ToolbarShown(*pPage));
    QCOMPARE(spyCloseSettings.count(), 0);
    // The same recording runs on, and the user is told what became of the camera.
    QCOMPARE(spyFinished.count(), 0);
    QCOMPARE(g_sRecordFilePath, sRecording);
    QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*pPage), QStringLiteral("相机视频流中断，正在重新打开相机"), kWaitMs);
    pPane->StopRecord();
    QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 1, kWaitMs);
    QVERIFY(spyFinished.first().first().toBool());

    sim::Hardware::Instance().RunClock();
    pPage->slot_setCameraStatus(false, QString(), VX310);
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::unusableCameraBesideKeepsTheRecording_data()
{
    QTest::addColumn<QString>("duo");       // the VX320C Duo's scenario keys
    QTest::addColumn<bool>("loginSetting"); // the settings hold its login
    QTest::addColumn<QString>("why");
    QTest::newRow("login not configured") << QString() << false << QStringLiteral("相机登录未配置");
    QTest::newRow("login never answered") << R"(, "stuck_after": "login")" << true << QStringLiteral("相机未响应登录");
}

void LivePageTest::unusableCameraBesideKeepsTheRecording()
{
    QFETCH(QString, duo);
    QFETCH(bool, loginSetting);
    QFETCH(QString, why);
    LiveTest::LinkedAppDir app;
    const QString sPassword = AppSettings::ReadString(AppSettings::kVX320CDuoPasswordKey);
    if (!loginSetting)
        AppSettings::Write(AppSettings::kVX320CDuoPasswordKey, QString());
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, QString(R"({"devices": [{"model": "VX310"},
                                             {"model": "VX320CDuo", "password": "%1" %2}]})")
                                      .arg(sPassword, duo));
    // The Duo's waits for its login pass at once.
    SteppedClock clock;
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    pPage->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);
    const QPointer<DeviceBase> pVX310 = pPage->GetCamera();
    QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
    QSignalSpy spyFinished(pPane, &QVideoViewWidget::signal_recordFinish);
    QSignalSpy spyNotOpened(pPage.get(), &QOnlineAnalysisWidget::signal_cameraNotOpened);

    // The Duo is plugged in while the VX310 records in full screen; once the page has passed it over, detection
    // announces the VX310 again.
    bool bKept = false;
    QTimer::singleShot(0, pPage.get(), [&] {
        pPage->slot_setCameraStatus(true, QStringLiteral("video=VX320CDuo Thermal Camera"), VX320CDuo);
    });
    QTimer passedOver;
    connect(&passedOver, &QTimer::timeout, pPage.get(), [&] {
        if (spyNotOpened.isEmpty())
            return;
        passedOver.stop();
        pPage->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
        const auto* pView = pPage->findChild<QFullScreenShow*>();
        bKept = pView && pView->isVisible() && g_bIsRecording && pPage->GetCamera() == pVX310 && pVX310;
        if (pView)
            QTest::keyClick(const_cast<QFullScreenShow*>(pView), Qt::Key_Escape);
    });
    passedOver.start(10);
    QTimer::singleShot(4 * kWaitMs, pPage.get(), [&] {
        if (auto* pView = pPage->findChild<QFullScreenShow*>())
            pView->reject();
    });
    emit pPane->signal_fullScreen(1, QStringLiteral("VX310"));

    QVERIFY(bKept);
    QCOMPARE(spyFinished.count(), 0);
    // Detection hears why the Duo was passed over.
    QCOMPARE(spyNotOpened.count(), 1);
    QCOMPARE(spyNotOpened.first().at(0).toString(), QStringLiteral("video=VX320CDuo Thermal Camera"));
    QCOMPARE(spyNotOpened.first().at(2).toString(), why);
    QCOMPARE(PageOf(*pPage, "stackedWidgetVideo"), 1);
    // It ends only when the user stops it.
    pPane->StopRecord();
    QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 1, kWaitMs);

    pPage->slot_setCameraStatus(false, QString(), VX310);
    qputenv("CORVALE_SIM", QByteArray());
    sim::Hardware::Instance().Reset();
}

void LivePageTest::stalledCameraDoesNotHoldTheNext()
{
    QTemporaryDir dir;
    const auto cameras = StallingCameraBeside(dir, "VX310", "VX310Max");
    const auto pStalled = cameras.first;
    const auto pNext = cameras.second;
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    pPage->slot_setCameraStatus(true, QStringLiteral("VX310 Thermal Camera"), VX310);
    QVERIFY(StreamUntil(*pPage, *pStalled, 80, kWaitMs));

    // The VX310's stream hangs inside its driver: its close, once the VX310Max has sent its first picture and taken
    // its place, waits for it. What happens meanwhile, then the clock moves past the stall, which lets that close end.
    const auto closing = [] {
        const QStringList log = LiveTest::LogLines();
        return log.contains("VX310 CloseCamera closing 01") && !log.contains("VX310 CloseCamera out");
    };
    bool bOpenDuringClose = false;
    bool bShownDuringClose = false;
    std::function<void()> fnWhileClosing = [&] {
        if (!closing()) {
            if (pNext->Streaming())
                SimTestHost::StepFrames(*pNext, 1);
            QTimer::singleShot(1, pPage.get(), fnWhileClosing);
            return;
        }
        bOpenDuringClose = LiveTest::LogLines().contains("OpenCamera out, camera name is VX310Max");
        bShownDuringClose = bOpenDuringClose && ShowsCamera(*pPage, *pNext, "QCameraVX310Max", 4 * kWaitMs);
        sim::Hardware::Instance().StepClock(std::chrono::milliseconds(45000));
    };
    QTimer::singleShot(0, pPage.get(), fnWhileClosing);
    pPage->slot_setCameraStatus(true, QStringLiteral("VX310Max"), VX310Max);
    QTRY_VERIFY_WITH_TIMEOUT(LiveTest::LogLines().contains("VX310 CloseCamera out"), kWaitMs);

    QVERIFY(bOpenDuringClose);
    QVERIFY(bShownDuringClose);
    EndSteppedScenario(*pPage, VX310Max);
}

void LivePageTest::closeOfAStalledCameraHoldsNothing_data()
{
    QTest::addColumn<QString>("model"); // its stream hangs inside its driver, then it is pulled out
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("next"); // plugged in during that close, while a window is open
    QTest::addColumn<QString>("nextName");
    QTest::addColumn<int>("nextType");
    QTest::addColumn<QString>("nextClass");
    QTest::newRow("VX310") << "VX310" << "VX310 Thermal Camera" << int(VX310) << "VX310Max" << "VX310Max"
                           << int(VX310Max) << "QCameraVX310Max";
    QTest::newRow("VX310Max") << "VX310Max" << "VX310Max" << int(VX310Max) << "VX310" << "VX310 Thermal Camera"
                              << int(VX310) << "QCameraVX310";
}

void LivePageTest::closeOfAStalledCameraHoldsNothing()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(int, type);
    const auto eType = DeviceType(type);
    QFETCH(QString, next);
    QFETCH(QString, nextName);
    QFETCH(int, nextType);
    const auto eNextType = DeviceType(nextType);
    QFETCH(QString, nextClass);
    QTemporaryDir dir;
    const auto cameras = StallingCameraBeside(dir, model, next);
    const auto pStalled = cameras.first;
    const auto pNext = cameras.second;
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    pPage->slot_setCameraStatus(true, name, eType);
    QVERIFY(StreamUntil(*pPage, *pStalled, 80, kWaitMs));
    const QPointer<DeviceBase> pClosing = pPage->GetCamera();
    QVERIFY(pClosing);

    // While its close waits for the hanging stream: the window's thread runs no local loop, and the user opens a
    // window, during which another camera is plugged in and shows. Then the clock moves past the stall.
    int nLoopLevel = -1;
    bool bClosingDuringWindow = false;
    bool bNextShown = false;
    QTimer::singleShot(0, pPage.get(), [&] {
        nLoopLevel = QThread::currentThread()->loopLevel();
        QDialog window(pPage.get());
        QTimer::singleShot(0, &window, [&] {
            pPage->slot_setCameraStatus(true, nextName, eNextType);
            bNextShown = ShowsCamera(*pPage, *pNext, nextClass.toLatin1().constData(), kWaitMs);
            bClosingDuringWindow = pClosing;
            window.reject();
        });
        window.exec();
        sim::Hardware::Instance().StepClock(std::chrono::milliseconds(45000));
    });
    pPage->slot_setCameraStatus(false, QString(), eType);
    // The page let go of the camera at once; its close goes on.
    QVERIFY(!pPage->GetCamera());
    QVERIFY(pClosing);
    QTRY_VERIFY_WITH_TIMEOUT(nLoopLevel >= 0 && !pClosing, 2 * kWaitMs);
    QCOMPARE(nLoopLevel, 0);
    QVERIFY(bClosingDuringWindow);
    QVERIFY(bNextShown);
    EndSteppedScenario(*pPage, eNextType);
}

void LivePageTest::lateFrameLoopKeepsItsDriver()
{
    // A VX310 whose read hangs inside its driver after 80 frames, for two minutes, whatever happens to it meanwhile.
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, R"({"clock": "stepped", "devices": [{"model": "VX310", "fps": 25,
                                     "stall_after_frames": 80, "stall_ms": 120000, "stall_holds": true,
                                     "faults_on_every_plug": true}]})");
    sim::Hardware& hardware = sim::Hardware::Instance();
    const auto pSim = hardware.Cameras().at(0);
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    const QString sName = QStringLiteral("VX310 Thermal Camera");
    pPage->slot_setCameraStatus(true, sName, VX310);
    QVERIFY(StreamUntil(*pPage, *pSim, 80, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(pSim->WaitingForClock(), kWaitMs);

    // Pulled out and plugged in again while the read hangs. For longer than a close once waited for a frame loop,
    // the loop still has the driver: the camera plugged in again is not opened on it.
    pSim->SetPlugged(false);
    pPage->slot_setCameraStatus(false, QString(), VX310);
    pSim->SetPlugged(true);
    pPage->slot_setCameraStatus(true, sName, VX310);
    QTest::qWait(CameraUvcThread::kCloseWaitMs + 2000);
    QCOMPARE(hardware.Calls("uvc_camera_open").size(), size_t(1));

    // The read ends: the old loop gives the driver back, and the camera plugged in again opens and streams on it,
    // nothing of the old camera's close coming after its open.
    hardware.StepClock(std::chrono::milliseconds(125000));
    QVERIFY(ShowsCamera(*pPage, *pSim, "QCameraVX310", kWaitMs));
    const QPointer<DeviceBase> pNew = pPage->GetCamera();
    QVERIFY(SimTestHost::StepFrames(*pSim, 20));
    QCoreApplication::processEvents();
    const std::vector<sim::CallRecord> calls = hardware.Calls();
    const auto lastOpen = std::find_if(calls.rbegin(), calls.rend(),
                                       [](const sim::CallRecord& call) { return call.sCall == "uvc_camera_open"; });
    QVERIFY(lastOpen != calls.rend());
    for (auto call = calls.rbegin(); call != lastOpen; ++call)
        QVERIFY2(call->sCall.find("close") == std::string::npos && call->sCall != "uvc_camera_release",
                 call->sCall.c_str());
    QCOMPARE(hardware.Calls("uvc_camera_open").size(), size_t(2));
    QVERIFY(pSim->Streaming());
    QVERIFY(pNew && pPage->GetCamera() == pNew);
    QVERIFY(LiveTest::LogLines().filter("camera stopped").isEmpty());
    EndSteppedScenario(*pPage, VX310);
}

void LivePageTest::dualLightOffersFusionByCalibration_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("fusedOffered");
    QTest::newRow("the camera's own calibration") << QString() << true;
    QTest::newRow("calibration unreadable") << R"(, "calibration_unreadable": true)" << false;
    // Lenses 20 cm apart see nothing in common down to the nearest distance: no crop is left.
    QTest::newRow("calibration the engine cannot use")
        << R"(, "calibration": [1, 0, 0, 0, 1, 0, 0, 0, 1, -0.2, 0, 0, 880, 250, 0, 0, 512, 384, 128, 96,
                                1024, 768, 256, 192])"
        << false;
}

void LivePageTest::dualLightOffersFusionByCalibration()
{
    QFETCH(QString, extra);
    QFETCH(bool, fusedOffered);
    LiveTest::LinkedAppDir app;
    AppSettings::Write("device/photomode", int(MeanFusion));
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(QString(R"({"model": "VX310Max", "fps": 100%1})")
                                                                   .arg(extra)));
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    NoticeRecorder notices(pPage->GetOnceNoticeTip());
    pPage->slot_setCameraStatus(true, QString(), VX310Max);
    QTRY_COMPARE_WITH_TIMEOUT(PageOf(*pPage, "stackedWidgetVideo"), 1, kWaitMs);

    // The photo mode popup offers what the calibration allows; the mode shown is the one whose picture comes.
    auto* pMenu = pPage->GetVideoView()->findChild<QVideoMenuDialog*>();
    QVERIFY(pMenu);
    emit pMenu->signal_setPhotoMode(fusedOffered ? MeanFusion : ThermalOnly);
    auto* pModes = pPage->GetVideoView()->findChild<QPhotoModeDialog*>();
    QVERIFY(pModes && pModes->isVisible());
    QStringList rows;
    QString sChecked;
    for (QPhotoModeItemWidget* pRow : pModes->findChildren<QPhotoModeItemWidget*>()) {
        const QString sText = pRow->findChild<QLabel*>("labelPhotoModeItemValue")->text();
        rows << sText;
        if (pRow->IsSelected())
            sChecked = sText;
    }
    const QStringList all{"双光1", "双光2", "红外", "可见光", "配准"};
    QCOMPARE(rows, fusedOffered ? all : QStringList({"红外"}));
    QCOMPARE(sChecked, fusedOffered ? QString("双光2") : QString("红外"));
    pModes->hide();

    // Told once, with the first frame: later frames tell nothing more.
    const auto pCamera = sim::Hardware::Instance().Cameras().front();
    const long long nProduced = pCamera->FramesProduced();
    QTRY_VERIFY_WITH_TIMEOUT(pCamera->FramesProduced() > nProduced + 10, kWaitMs);
    QCoreApplication::processEvents();
    const QStringList expected{QStringLiteral("相机的双光标定不可用，融合模式和可见光模式已关闭")};
    QCOMPARE(notices.shown, fusedOffered ? QStringList() : expected);
    pPage->slot_setCameraStatus(false, QString(), VX310Max);
    QCoreApplication::processEvents();
}

void LivePageTest::missingCorrectionTablesAreReported()
{
    PageWithoutTables live;
    const auto& pPage = live.pPage;
    pPage->SetPageActive(true);
    NoticeRecorder notices(pPage->GetOnceNoticeTip());
    const QString sLine = QString("Correction table %1/config/tpform/device03/highF.bin is missing; temperatures "
                                  "are not corrected")
                              .arg(AppSettings::ApplicationDirectory());

    // A model without tables is not told anything.
    pPage->slot_setCameraStatus(true, "stub", VX340);
    pPage->slot_setCameraStatus(false, QString(), VX340);
    QVERIFY(notices.shown.isEmpty());

    // The first insertion of a model whose tables are missing: one log line naming the table, and the notice.
    // Plugged in again: the line again, but the user is not told twice.
    for (int nInsertion = 0; nInsertion < 2; ++nInsertion) {
        LiveTest::ClearCapture();
        pPage->slot_setCameraStatus(true, "VX310 Thermal Camera", VX310);
        QCOMPARE(LiveTest::LogLines().filter("Correction table"), QStringList{sLine});
        QVERIFY(!pPage->GetCorrectTemp()->Snapshot().IsLoaded());
        pPage->slot_setCameraStatus(false, QString(), VX310);
        QCoreApplication::processEvents();
    }
    QCOMPARE(notices.shown, QStringList{kTablesMissing});
}

void LivePageTest::onceNoticeWaitsUntilThePageIsSeen()
{
    // A notice told at start-up, when the camera opens before the user looks at the live page.
    PageWithoutTables live;
    const auto& pPage = live.pPage;
    const QString& sNotice = kTablesMissing;
    pPage->slot_setCameraStatus(true, "VX310 Thermal Camera", VX310);
    QCOMPARE(LiveTest::LogLines().filter("Correction table").size(), 1);
    QCOMPARE(ShownNotice(*pPage), QString());

    // The page comes to the front while the window is minimised: still not seen.
    pPage->slot_setWindowStatus(true);
    pPage->SetPageActive(true);
    QCOMPARE(ShownNotice(*pPage), QString());
    pPage->slot_setWindowStatus(false);
    QCOMPARE(ShownNotice(*pPage), sNotice);

    // Another window taking the focus does not cut it short; it goes by itself, and is not told again.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    QCOMPARE(ShownNotice(*pPage), sNotice);
    QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*pPage), QString(), kWaitMs);
    pPage->SetPageActive(false);
    pPage->SetPageActive(true);
    QCOMPARE(ShownNotice(*pPage), QString());
}

void LivePageTest::noticesGoWithThePage()
{
    // A notice told as the camera opens, and a command's notice, both showing when the user turns to another page.
    PageWithoutTables live;
    const auto& pPage = live.pPage;
    pPage->SetPageActive(true);
    const QString& sNotice = kTablesMissing;
    pPage->slot_setCameraStatus(true, "VX310 Thermal Camera", VX310);
    QCOMPARE(ShownNotice(*pPage), sNotice);
    QMetaObject::invokeMethod(pPage.get(), "slot_takePhotoByFrequently");
    QVERIFY(pPage->GetFrequentToastTip()->isVisible());

    pPage->SetPageActive(false);
    QCOMPARE(ShownNotice(*pPage), QString());
    QVERIFY(!pPage->GetFrequentToastTip()->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(ShownNotice(*pPage), QString());

    // Cut short, the notice told once shows again, for its full time, when the user is back.
    pPage->SetPageActive(true);
    QCOMPARE(ShownNotice(*pPage), sNotice);
    QTRY_COMPARE_WITH_TIMEOUT(ShownNotice(*pPage), QString(), kWaitMs);
    pPage->SetPageActive(false);
    pPage->SetPageActive(true);
    QCOMPARE(ShownNotice(*pPage), QString());
    pPage->slot_setCameraStatus(false, QString(), VX310);
}

void LivePageTest::statusChangesDuringInsertionMerge()
{
    const auto pPage = MakePage();
    // Re-plugs arrive while the insertion runs a nested event loop (the pane's title update does).
    QMetaObject::invokeMethod(
        pPage.get(),
        [&] {
            pPage->slot_setCameraStatus(false, QString(), VX340);
            pPage->slot_setCameraStatus(true, "b", VX340);
            pPage->slot_setCameraStatus(false, QString(), VX340);
            pPage->slot_setCameraStatus(true, "c", VX350);
        },
        Qt::QueuedConnection);
    pPage->slot_setCameraStatus(true, "a", VX340);

    // The camera plugged in last is opened, and the removal before it is not dropped on the way: the camera
    // opened first is taken leave of as pulled out.
    QTRY_COMPARE(LiveTest::LogLines().filter("OpenCamera out").size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(LiveTest::LogLines().filter(QRegularExpression("^(设备|OpenCamera)")),
             (QStringList{kInserted, "OpenCamera in, camera name is a", "OpenCamera out, camera name is a", kRemoved,
                          kInserted, "OpenCamera in, camera name is c", "OpenCamera out, camera name is c"}));
    QVERIFY(pPage->IsCameraInsert());
}

void LivePageTest::everyChangeTakesLeave_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("pulled out") << "out" << QStringList();
    QTest::newRow("another camera plugged in") << "in" << QStringList();
    QTest::newRow("stream lost") << "lost" << QStringList{QStringLiteral("设备视频流中断，请重新连接设备")};
}

void LivePageTest::everyChangeTakesLeave()
{
    QFETCH(QString, change);
    QFETCH(QStringList, told);
    LiveTest::LinkedAppDir app;
    const auto pPage = MakePage();
    pPage->SetPageActive(true);
    pPage->slot_setCameraStatus(true, "stub", VX340);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    auto* pPicker = pPage->findChild<QColorizeDialog*>();
    QSignalSpy spyCloseSettings(pPage.get(), &QOnlineAnalysisWidget::signal_setCloseSettingDialog);
    // What the notice told once showed, and whether the full-screen view covered the page then.
    QStringList shown;
    bool bShownUnderTheView = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString sText = ShownNotice(*pPage);
        if (sText.isEmpty() || (!shown.isEmpty() && shown.last() == sText))
            return;
        shown << sText;
        const auto* pView = pPage->findChild<QFullScreenShow*>();
        bShownUnderTheView = bShownUnderTheView || (pView && pView->isVisible());
    });
    watch.start(5);

    // Recording, a dual-light camera's popups and the palette picker open, the live view shown full screen: then
    // the camera changes.
    QVERIFY(QMetaObject::invokeMethod(pPane, "slot_record", Q_ARG(bool, true)));
    QVERIFY(g_bIsRecording);
    pPane->SetFusionParams(true, MeanFusion, 20, 400, 300);
    auto* pMenu = pPane->findChild<QVideoMenuDialog*>();
    auto* pModes = pPane->findChild<QPhotoModeDialog*>();
    bool bOpenAtChange = false;
    QTimer::singleShot(0, pPage.get(), [&] {
        PressOn(Child<QLabel>(*pPage, "labelOnlineColorizeText"));
        emit pMenu->signal_setPhotoMode(MeanFusion);
        const auto* pView = pPage->findChild<QFullScreenShow*>();
        bOpenAtChange = pView && pView->isVisible() && pPicker->isVisible() && pModes->isVisible();
        if (change == "out")
            pPage->slot_setCameraStatus(false, QString(), VX340);
        else if (change == "in")
            pPage->slot_setCameraStatus(true, "other", VX350);
        else
            QMetaObject::invokeMethod(pPage->GetCamera(), "signal_cameraFailed");
    });
    // A view that the change leaves open is closed by force.
    bool bForced = false;
    QTimer::singleShot(kWaitMs, pPage.get(), [&] {
        if (auto* pView = pPage->findChild<QFullScreenShow*>()) {
            bForced = true;
            pView->reject();
        }
    });
    emit pPane->signal_fullScreen(1, QStringLiteral("VX340"));

    QVERIFY(bOpenAtChange);
    QVERIFY(!bForced);
    QVERIFY(pPage->findChildren<QFullScreenShow*>().isEmpty());
    QVERIFY(!pModes->isVisible());
    QVERIFY(!pPicker->isVisible());
    QCOMPARE(spyCloseSettings.count(), 1);
    // The recording was stopped and kept: the user is told why the camera went and, once the recorder has
    // finished the file, what became of the recording, one after the other where the user sees them.
    QVERIFY(!g_bIsRecording);
    const QStringList recorded{QStringLiteral("视频已保存到素材库“Photo”"), QStringLiteral("录像失败")};
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1 + told.size(), kWaitMs);
    QCOMPARE(shown.mid(0, told.size()), told);
    QVERIFY2(recorded.contains(shown.last()), qPrintable(shown.last()));
    QVERIFY(!bShownUnderTheView);
    QCOMPARE(pPage->IsCameraInsert(), change == "in");
    pPage->slot_setCameraStatus(false, QString(), VX340);
}

