// The program on two monitors of different scales, as Qt scales them: each screen keeps its place on the desktop
// and shrinks to its scaled size, so the screens of a desktop 3840 pixels wide end at 1280 and begin again at 1920
// (at 1.5). The main window opens whole on a screen and maximises to it; the camera tool bar and its popups stay
// whole, with masks that fit them, after a move to a screen of another scale, and so are the translucent menus and
// notices shown first on one screen and then on the other. Runs on a desktop of two 1920x1080 monitors (see
// corvale_add_two_screen_run); the offscreen run skips.
#include "AppWidget.h"
#include "DesktopTestDisplay.h"
#include "DesktopWindows.h"
#include "PublicDefsData.h"
#include "QFusionDistanceDialog.h"
#include "QPhotoModeDialog.h"
#include "QSettingDialog.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "ToastTip.h"
#include "TranslucentWindowShape.h"
#include "WindowFrame.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Only catches a hang: a sanitizer build on a loaded machine may take many seconds to map a window.
constexpr int kHangMs = 60000;

QString Describe(const QRect& rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The screen whose rectangle holds the whole window, or null.
const QScreen* ScreenHolding(const QRect& window)
{
    for (const QScreen* pScreen : QGuiApplication::screens())
        if (pScreen->geometry().contains(window))
            return pScreen;
    return nullptr;
}

// A rectangle in Qt's scaled pixels of a window on a screen of this scale, as the display's pixels hold it (one
// pixel either way for rounding).
bool SameInDevicePixels(const QRect& device, const QSize& logical, qreal dScale)
{
    return std::abs(device.width() - logical.width() * dScale) <= 1.0
        && std::abs(device.height() - logical.height() * dScale) <= 1.0;
}

// The part of the window that shows (its mask) is the given rectangle of the widget, in the display's pixels.
bool ShapeIs(const QRect& shape, const QRect& logical, qreal dScale)
{
    return std::abs(shape.x() - logical.x() * dScale) <= 1.0 && std::abs(shape.y() - logical.y() * dScale) <= 1.0
        && SameInDevicePixels(shape, logical.size(), dScale);
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void mainWindowOnItsScreen();
    void toolBarWholeOnAnotherScale();
    void translucentWindowsWholeOnAnotherScale_data();
    void translucentWindowsWholeOnAnotherScale();
};

// The main window is placed by its centre: at the desktop's middle that falls between the two scaled screens, and
// the window still opens on a screen, capped to it, its title bar and buttons reachable.
void TestScreens::mainWindowOnItsScreen()
{
    CORVALE_REQUIRE_DESKTOP();
    QCOMPARE(QGuiApplication::screens().size(), 2);
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const QScreen* pScreen = ScreenHolding(window.geometry());
    QVERIFY2(pScreen, qPrintable("the window at " + Describe(window.geometry())));
    QVERIFY(pScreen->availableGeometry().contains(window.geometry()));
    QCOMPARE(WindowFrame::ScreenOf(&window), pScreen);

    // Maximised to that screen, and back.
    const QRect normal = window.geometry();
    auto* pMax = window.findChild<QPushButton*>("btnAppMax");
    pMax->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), pScreen->availableGeometry(), kHangMs);
    pMax->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), normal, kHangMs);
}

// The camera tool bar and the dual-light popups, shown first on the first screen, then over a pane moved to the
// second screen of another scale: each has its size there in the second screen's pixels and a mask that fits it.
void TestScreens::toolBarWholeOnAnotherScale()
{
    CORVALE_REQUIRE_DESKTOP();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const qreal dScale = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';').value(1).toDouble();
    QVERIFY(dScale > 1.0);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());

    QVideoViewWidget pane(0, false, true);
    pane.resize(800, 600);
    pane.move(screens.at(0)->geometry().topLeft() + QPoint(100, 100));
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane, kHangMs));
    pane.ShowVideoMenu(true);
    pane.SetFusionParams(true, PublicDefsData::ThermalOnly, 5, 100, 60);
    auto* pToolBar = pane.findChild<QVideoMenuDialog*>();
    auto* pPhotoMode = pane.findChild<QPhotoModeDialog*>();
    auto* pFusion = pane.findChild<QFusionDistanceDialog*>();
    QVERIFY(pToolBar && pPhotoMode && pFusion);
    QVERIFY(QTest::qWaitForWindowExposed(pToolBar, kHangMs));
    const QSize toolBarSize = pToolBar->size();
    const QRect panel = pToolBar->findChild<QWidget*>("widgetVideoMenu")->geometry();
    // Each popup shown once on the first screen, so that its window is made there.
    for (QWidget* pPopup : {static_cast<QWidget*>(pPhotoMode), static_cast<QWidget*>(pFusion)}) {
        if (pPopup == pPhotoMode)
            emit pToolBar->signal_setPhotoMode(PublicDefsData::ThermalOnly);
        else
            emit pPhotoMode->signal_setPhotoModeByCalibration();
        QVERIFY(QTest::qWaitForWindowExposed(pPopup, kHangMs));
        pPopup->close();
    }
    const QSize photoModeSize = pPhotoMode->size();
    const QSize fusionSize = pFusion->size();

    pane.move(screens.at(1)->geometry().topLeft() + QPoint(100, 100));
    pane.slot_moveApp(QPoint());
    QTRY_COMPARE_WITH_TIMEOUT(pToolBar->windowHandle()->screen(), screens.at(1), kHangMs);
    const WId toolBarWindow = DesktopWindows::WindowOf(pToolBar);
    // Its size, as the display and as Qt hold it once each has heard of the other's last change.
    QTRY_VERIFY2_WITH_TIMEOUT(SameInDevicePixels(desktop.Geometry(toolBarWindow), toolBarSize, dScale)
                                  && pToolBar->size() == toolBarSize,
                              qPrintable("the tool bar is " + Describe(desktop.Geometry(toolBarWindow))
                                         + " on the display, " + Describe(pToolBar->rect()) + " for Qt"),
                              kHangMs);
    QTRY_VERIFY2_WITH_TIMEOUT(ShapeIs(desktop.ShapeBounds(toolBarWindow), panel, dScale),
                              qPrintable("its mask shows " + Describe(desktop.ShapeBounds(toolBarWindow))),
                              kHangMs);

    const struct {
        QWidget* pPopup;
        QSize size;
    } popups[] = {{pPhotoMode, photoModeSize}, {pFusion, fusionSize}};
    for (const auto& popup : popups) {
        if (popup.pPopup == pPhotoMode)
            emit pToolBar->signal_setPhotoMode(PublicDefsData::ThermalOnly);
        else
            emit pPhotoMode->signal_setPhotoModeByCalibration();
        QVERIFY(QTest::qWaitForWindowExposed(popup.pPopup, kHangMs));
        QTRY_COMPARE_WITH_TIMEOUT(popup.pPopup->windowHandle()->screen(), screens.at(1), kHangMs);
        const WId window = DesktopWindows::WindowOf(popup.pPopup);
        const QString sName = popup.pPopup->metaObject()->className();
        QTRY_VERIFY2_WITH_TIMEOUT(SameInDevicePixels(desktop.Geometry(window), popup.size, dScale)
                                      && popup.pPopup->size() == popup.size,
                                  qPrintable(sName + " is " + Describe(desktop.Geometry(window)) + " on the display, "
                                             + Describe(popup.pPopup->rect()) + " for Qt"),
                                  kHangMs);
        QTRY_VERIFY2_WITH_TIMEOUT(ShapeIs(desktop.ShapeBounds(window), QRect(QPoint(), popup.size), dScale),
                                  qPrintable(sName + "'s mask shows " + Describe(desktop.ShapeBounds(window))),
                                  kHangMs);
        popup.pPopup->close();
    }
}

void TestScreens::translucentWindowsWholeOnAnotherScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the settings menu") << "settings menu";
    QTest::newRow("a notice") << "notice";
}

// A menu or a notice shown on the first screen, then, with its window moved, on the second screen of another scale:
// there it has its size in that screen's pixels, and its outline covers the whole of it.
void TestScreens::translucentWindowsWholeOnAnotherScale()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(QString, window);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    const QList<QByteArray> scales = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    TranslucentWindowShape::Install();

    QWidget host;
    host.resize(800, 600);
    QWidget* pWindow = nullptr;
    std::function<void()> fnShow;
    if (window == "settings menu") {
        auto* pMenu = new QSettingDialog(&host);
        pWindow = pMenu;
        fnShow = [pMenu, &host] {
            pMenu->initSettingMenu(0, 0, false, true);
            pMenu->move(host.mapToGlobal(QPoint(100, 100)));
            pMenu->show();
        };
    } else {
        auto* pNotice = new ToastTip(&host);
        pWindow = pNotice;
        // A notice of its own length on each screen, as each photo taken names its file.
        fnShow = [pNotice, &host] {
            const bool bFirst = pNotice->windowHandle() == nullptr;
            pNotice->setTipMessage(bFirst ? "Picture saved" : "Picture saved to the library folder",
                                   ToastTip::SuccessTip);
            pNotice->move(host.mapToGlobal(QPoint(100, 100)));
            pNotice->showTip(false);
        };
    }
    for (int nScreen : {0, 1}) {
        const qreal dScale = scales.value(nScreen).toDouble();
        QVERIFY(dScale >= 1.0);
        // The window dragged there, shown all along.
        host.move(screens.at(nScreen)->geometry().topLeft() + QPoint(100, 100));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kHangMs));
        QTRY_COMPARE_WITH_TIMEOUT(host.windowHandle()->screen(), screens.at(nScreen), kHangMs);
        fnShow();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow, kHangMs));
        QTRY_COMPARE_WITH_TIMEOUT(pWindow->windowHandle()->screen(), screens.at(nScreen), kHangMs);
        const WId shown = DesktopWindows::WindowOf(pWindow);
        const QString sWhere = QString("%1 on screen %2: ").arg(window).arg(nScreen + 1);
        // Its size, as the display and as Qt hold it once each has heard of the other's last change.
        QTRY_VERIFY2_WITH_TIMEOUT(SameInDevicePixels(desktop.Geometry(shown), pWindow->size(), dScale),
                                  qPrintable(sWhere + Describe(desktop.Geometry(shown)) + " on the display, "
                                             + Describe(pWindow->rect()) + " for Qt"),
                                  kHangMs);
        QTRY_VERIFY2_WITH_TIMEOUT(ShapeIs(desktop.ShapeBounds(shown), pWindow->rect(), dScale),
                                  qPrintable(sWhere + "its outline is " + Describe(desktop.ShapeBounds(shown))
                                             + " of " + Describe(desktop.Geometry(shown))),
                                  kHangMs);
        pWindow->close();
        QTRY_VERIFY_WITH_TIMEOUT(!pWindow->isVisible(), kHangMs);
    }
}

CORVALE_DESKTOP_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
