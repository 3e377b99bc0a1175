#include "LiveDualLightTest.h"

#include "LiveTestSupport.h"

#include "AppSettings.h"
#include "FakeDeviceProvider.h"
#include "FusionDistanceTable.h"
#include "LibraryFiles.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QCameraVX310Max.h"
#include "QFusionDistanceDialog.h"
#include "QOnlineAnalysisWidget.h"
#include "QPhotoModeDialog.h"
#include "QPhotoModeItemWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "ToastTip.h"

#include <SimCamera.h>
#include <SimHardware.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

using namespace PublicDefsData;

namespace {

// Only catches a hang: fusing frames of the camera's size takes a while on a loaded machine.
constexpr int kWaitMs = 60000;

// The centre of the lamp on the hot spot in a rendering of the view's scene: by its colour in the visible picture,
// and, fused, where its light and the hot spot's white meet.
std::optional<QPointF> LampInScene(const QImage& scene, int nPhotoMode)
{
    QPointF sum;
    int nCount = 0;
    for (int y = 0; y < scene.height(); ++y) {
        for (int x = 0; x < scene.width(); ++x) {
            const QRgb rgb = scene.pixel(x, y);
            const bool bLamp = nPhotoMode == VisibleOnly
                                   ? qRed(rgb) >= 235 && qGreen(rgb) >= 210 && qBlue(rgb) <= 200
                                   : qRed(rgb) >= 238 && qGreen(rgb) >= 238 && qBlue(rgb) >= 238;
            if (bLamp) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++nCount;
            }
        }
    }
    if (nCount == 0)
        return std::nullopt;
    return sum / nCount;
}

// The fusion slider's position whose distance, by the engine's table, is nearest dMetres.
int SliderPositionFor(double dMetres, int nMaxDisparity)
{
    const FusionDistanceTable table = FusionDistanceTable::Read();
    int nBest = 1;
    for (int i = 1; i < table.Count(); ++i)
        if (std::abs(table.Distance(i) - dMetres) < std::abs(table.Distance(nBest) - dMetres))
            nBest = i;
    // Entry i is the distance of disparity min + i, which position max - i sets.
    return nMaxDisparity - nBest;
}

// A click at pos of the widget as the window system delivers it: to the widget's window, where an open popup takes
// it first.
void ClickThroughItsWindow(QWidget* pWidget, QPoint pos)
{
    QWidget* pWindow = pWidget->window();
    QTest::mouseClick(pWindow->windowHandle(), Qt::LeftButton, {}, pWidget->mapTo(pWindow, pos));
}

// The row of the photo-mode list that carries a row type, or null.
QListWidgetItem* PhotoModeRow(const QPhotoModeDialog& dialog, int nType)
{
    auto* pList = dialog.findChild<QListWidget*>(QStringLiteral("listWidgetPhotoMode"));
    for (int n = 0; pList && n < pList->count(); ++n) {
        const auto* pRow = qobject_cast<QPhotoModeItemWidget*>(pList->itemWidget(pList->item(n)));
        if (pRow && pRow->GetType() == nType)
            return pList->item(n);
    }
    return nullptr;
}

} // namespace

void LiveDualLightTest::initTestCase()
{
    LiveTest::RegisterPageTypes();
    qRegisterMetaType<PhotoModeType>("PublicDefsData::PhotoModeType");
}

void LiveDualLightTest::init()
{
    static FakeDeviceProvider s_noDevices;
    DeviceProvider::SetCurrent(&s_noDevices);
    g_nTemperatureUnitId = 0;
    g_eColorizeType = WhiteHot;
}

void LiveDualLightTest::pointOnTheLampReadsItsHeat_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sceneMm");
    QTest::newRow("mean fusion, 0.5 m") << int(MeanFusion) << 500;
    QTest::newRow("mean fusion, 1.5 m") << int(MeanFusion) << 1500;
    QTest::newRow("visible only, 1.5 m") << int(VisibleOnly) << 1500;
}

// The wall with a lamp on its hot spot stands at the fusion distance the user chose: a point put on the lamp the
// picture shows reads the hot spot's heat.
void LiveDualLightTest::pointOnTheLampReadsItsHeat()
{
    QFETCH(int, mode);
    QFETCH(int, sceneMm);
    constexpr float kHotCelsius = 100.0f; // the hot spot is 180, the wall about 22
    LiveTest::LinkedAppDir app;
    AppSettings::Write("device/photomode", mode);
    QTemporaryDir dir;
    SimTestHost::UseScenario(
        dir, SimTestHost::DevicesScenario(
                 QString(R"({"model": "VX310Max", "fps": 100, "scene_distance_mm": %1})").arg(sceneMm)));
    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    pPage->resize(1540, 953);
    pPage->show();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    QSignalSpy spyPlanes(pPane, &QVideoViewWidget::signal_setIsothermalRuler);
    pPage->slot_setCameraStatus(true, QString(), VX310Max);
    QVERIFY(spyPlanes.wait(kWaitMs));

    auto* pCamera = qobject_cast<QCameraVX310Max*>(pPage->GetCamera());
    QVERIFY(pCamera);
    int nMax = 0;
    pCamera->GetFusionParams(nullptr, nullptr, &nMax, nullptr);
    auto* pDistance = pPane->findChild<QFusionDistanceDialog*>();
    QVERIFY(pDistance);
    emit pDistance->signal_setFusionDistance(SliderPositionFor(sceneMm / 1000.0, nMax));
    // Pictures fused after the change are shown.
    const auto pSim = sim::Hardware::Instance().Cameras().front();
    const long long nProduced = pSim->FramesProduced();
    QTRY_VERIFY_WITH_TIMEOUT(pSim->FramesProduced() > nProduced + 10, kWaitMs);
    const int nPlanes = spyPlanes.count();
    QTRY_VERIFY_WITH_TIMEOUT(spyPlanes.count() > nPlanes, kWaitMs);

    QCameraGraphicsView* pView = pPane->GetCameraGraphicsView();
    const std::optional<QPointF> lamp = LampInScene(pView->GetSceneImage(), mode);
    QVERIFY(lamp);
    QSignalSpy spyReadings(pView, &QCameraGraphicsView::signal_setTempValue);
    pView->AddPointItem(1, *lamp, true);
    QTRY_VERIFY_WITH_TIMEOUT(!spyReadings.isEmpty(), kWaitMs);
    const float fReading = spyReadings.last().at(4).toString().toFloat();
    QVERIFY2(fReading > kHotCelsius, qPrintable(QString("%1 at (%2, %3)").arg(fReading).arg(lamp->x()).arg(lamp->y())));

    pPage->slot_setCameraStatus(false, QString(), VX310Max);
    QCoreApplication::processEvents();
}

void LiveDualLightTest::photoRightAfterChoosingAPhotoMode_data()
{
    QTest::addColumn<int>("rowType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("key"); // 0: chosen with the mouse; else the arrow keys, then this key
    QTest::newRow("dual-light 1") << 1 << int(DetailFusion) << 0;
    QTest::newRow("thermal") << 3 << int(ThermalOnly) << 0;
    QTest::newRow("thermal by the keys and Return") << 3 << int(ThermalOnly) << int(Qt::Key_Return);
    QTest::newRow("visible by the keys and Enter") << 4 << int(VisibleOnly) << int(Qt::Key_Enter);
}

// The user opens the photo-mode list from the camera tool bar, chooses a mode (a click on its row, or the arrow keys
// and Return) and clicks the camera button once, each click and key delivered as the window system does: the choice
// closed the list, so the one click takes the photo.
void LiveDualLightTest::photoRightAfterChoosingAPhotoMode()
{
    QFETCH(int, rowType);
    QFETCH(int, mode);
    QFETCH(int, key);
    LiveTest::LinkedAppDir app;
    AppSettings::Write("device/photomode", int(MeanFusion));
    QTemporaryDir dir;
    SimTestHost::UseScenario(dir, SimTestHost::DevicesScenario(R"({"model": "VX310Max", "fps": 25})"));
    auto pPage = std::make_unique<QOnlineAnalysisWidget>();
    pPage->resize(1540, 953);
    pPage->show();
    pPage->SetPageActive(true);
    QVideoViewWidget* pPane = pPage->GetVideoView();
    QSignalSpy spyPlanes(pPane, &QVideoViewWidget::signal_setIsothermalRuler);
    pPage->slot_setCameraStatus(true, QString(), VX310Max);
    QVERIFY(spyPlanes.wait(kWaitMs));
    auto* pMenu = pPane->findChild<QVideoMenuDialog*>();
    auto* pModes = pPane->findChild<QPhotoModeDialog*>();
    QVERIFY(pMenu && pModes);
    auto* pModeButton = pMenu->findChild<QPushButton*>(QStringLiteral("btnPhotoMode"));
    auto* pPhotoButton = pMenu->findChild<QPushButton*>(QStringLiteral("btnTakePhoto"));
    QTRY_VERIFY_WITH_TIMEOUT(pModeButton->isVisible(), kWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(pMenu));

    ClickThroughItsWindow(pModeButton, pModeButton->rect().center());
    QVERIFY(pModes->isVisible());
    QListWidgetItem* pRow = PhotoModeRow(*pModes, rowType);
    QVERIFY(pRow);
    QSignalSpy spyMode(pPane, &QVideoViewWidget::signal_setPhotoModeType);
    QListWidget* pList = pRow->listWidget();
    if (key == 0) {
        ClickThroughItsWindow(pList->viewport(), pList->visualItemRect(pRow).center());
    } else {
        // Down from the top of the list to the row, then the key, to the list's window.
        QTRY_VERIFY_WITH_TIMEOUT(pList->hasFocus(), kWaitMs);
        QTest::keyClick(pModes->windowHandle(), Qt::Key_Home);
        for (int n = 0; n < pList->count() && pList->currentItem() != pRow; ++n)
            QTest::keyClick(pModes->windowHandle(), Qt::Key_Down);
        QCOMPARE(pList->currentItem(), pRow);
        QCOMPARE(spyMode.count(), 0);
        QTest::keyClick(pModes->windowHandle(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QCOMPARE(spyMode.count(), 1);
    QVERIFY(!pModes->isVisible());
    QCOMPARE(int(spyMode.at(0).at(0).value<PhotoModeType>()), mode);

    // Photos of earlier cases may be in the folder already.
    const int nPhotosBefore = QDir(LibraryFiles::PhotoFolder()).entryList(QDir::Files).size();
    QSignalSpy spyRefresh(pPage.get(), &QOnlineAnalysisWidget::signal_refreshDocument);
    ClickThroughItsWindow(pPhotoButton, pPhotoButton->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(spyRefresh.count(), 1, kWaitMs);
    QCOMPARE(pPage->GetToastTip()->findChild<QLabel*>(QStringLiteral("labelToastMessage"))->text(),
             QStringLiteral("图片已保存到素材库“Photo”"));
    QCOMPARE(QDir(LibraryFiles::PhotoFolder()).entryList(QDir::Files).size(), nPhotosBefore + 1);

    pPage->slot_setCameraStatus(false, QString(), VX310Max);
    QCoreApplication::processEvents();
}
