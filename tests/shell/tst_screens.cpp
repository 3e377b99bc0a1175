// The program on two monitors of different scales, as Qt scales them: each screen keeps its place on the desktop
// and shrinks to its scaled size, so the screens of a desktop 3840 pixels wide end at 1280 and begin again at 1920
// (at 1.5). The main window opens whole on a screen and maximises to it; the camera tool bar and its popups stay
// whole, with masks that fit them, after a move to a screen of another scale, and so are the translucent menus and
// notices shown first on one screen and then on the other; the main window taken to a screen of another scale, by
// its title or by the window manager, is fitted to it, and a monitor turned off under a window (and a box over it)
// leaves both whole on the monitor that is left; the report editor stays whole in a work area that shrinks. Runs on a
// desktop of two 1920x1080 monitors (see corvale_add_two_screen_run and corvale_add_monitor_run), or of one; the
// offscreen run skips.
#include "AppWidget.h"
#include "DesktopTestDisplay.h"
#include "DesktopWindows.h"
#include "PublicDefsData.h"
#include "Q3DAnalysisDialog.h"
#include "Q3DAnalysisGraph.h"
#include "QAppAboutDialog.h"
#include "QFilelistDialog.h"
#include "QFusionDistanceDialog.h"
#include "QPhotoModeDialog.h"
#include "QReportEditorDialog.h"
#include "MaskLayerDialog.h"
#include "QSettingDialog.h"
#include "QSettingMenuItemWidget.h"
#include "TipMessageBox.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "ScreenFit.h"
#include "Surface3DFit.h"
#include "ToastTip.h"
#include "TranslucentWindowShape.h"
#include "WindowFrame.h"

#include <Q3DSurface>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Only catches a hang: a sanitizer build on a loaded machine may take many seconds to map a window.
constexpr int kHangMs = 60000;
// A drag at a user's pace: many small motions, each a moment after the last (a pace, not a deadline: each step waits
// for the program to have had its motion).
constexpr int kDragSteps = 20;
constexpr int kDragStepMs = 50;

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

// Each monitor of the test's desktop, in the display's pixels.
constexpr int kMonitorWidth = 1920;
constexpr int kMonitorHeight = 1080;
QRect Monitor(int nIndex)
{
    return QRect(nIndex * kMonitorWidth, 0, kMonitorWidth, kMonitorHeight);
}

// A point of a widget in the display's pixels: Qt's scaled pixels of the screen its window is on, from the place the
// screen has on the display.
QPoint DisplayPoint(const QWidget* pWidget, QPoint local)
{
    const QScreen* pScreen = pWidget->window()->windowHandle()->screen();
    const QPoint global = pWidget->mapToGlobal(local);
    const QPoint origin = pScreen->geometry().topLeft();
    return origin + (global - origin) * pScreen->devicePixelRatio();
}

// Each screen's scale, in the order of the monitors.
qreal ScaleOfMonitor(int nIndex)
{
    return QGuiApplication::screens().at(nIndex)->devicePixelRatio();
}

// The monitor that holds a point of the display, -1 for none.
int MonitorAt(QPoint displayPoint)
{
    for (int n = 0; n < QGuiApplication::screens().size(); ++n)
        if (Monitor(n).contains(displayPoint))
            return n;
    return -1;
}

// A point of the display in Qt's scaled pixels: from the place of the screen of the monitor that holds it.
QPoint QtPoint(QPoint displayPoint)
{
    const int nMonitor = std::max(MonitorAt(displayPoint), 0);
    const QPoint origin = QGuiApplication::screens().at(nMonitor)->geometry().topLeft();
    const QPointF scaled = QPointF(displayPoint - Monitor(nMonitor).topLeft()) / ScaleOfMonitor(nMonitor);
    return origin + scaled.toPoint();
}

// The global position of the last motion of the pointer that reached the program, in Qt's pixels.
class PointerMotions : public QObject
{
public:
    PointerMotions() { qApp->installEventFilter(this); }
    ~PointerMotions() override { qApp->removeEventFilter(this); }
    bool HasReached(QPoint displayPoint) const
    {
        const QPoint at = QtPoint(displayPoint);
        return m_bMoved && std::abs(m_last.x() - at.x()) <= 1 && std::abs(m_last.y() - at.y()) <= 1;
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::MouseMove) {
            m_last = static_cast<QMouseEvent*>(pEvent)->globalPos();
            m_bMoved = true;
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    QPoint m_last;
    bool m_bMoved = false;
};

// What a check finds at the first move or resize of a window after which the window is placed as a condition says:
// another window checked at the very moment the first one is.
class AtFirstPlace : public QObject
{
public:
    AtFirstPlace(QWidget* pWindow, std::function<bool()> fnPlaced, std::function<QString()> fnCheck)
        : m_fnPlaced(std::move(fnPlaced)), m_fnCheck(std::move(fnCheck))
    {
        pWindow->installEventFilter(this);
    }
    bool HasHappened() const { return m_bHappened; }
    // Empty when the check found all as it should be.
    QString Found() const { return m_sFound; }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (!m_bHappened && (pEvent->type() == QEvent::Move || pEvent->type() == QEvent::Resize) && m_fnPlaced()) {
            m_bHappened = true;
            m_sFound = m_fnCheck();
        }
        return QObject::eventFilter(pObject, pEvent);
    }

private:
    std::function<bool()> m_fnPlaced;
    std::function<QString()> m_fnCheck;
    bool m_bHappened = false;
    QString m_sFound;
};

// The main window as the user sees it in the middle of a drag by its title, the pointer at a point of the display:
// its title bar under the pointer, on the display at the scale of the screen Qt has it on, no larger than a
// monitor. Empty when so, else what is wrong.
QString NotUnderThePointer(const QWidget& window, const DesktopWindows& desktop, QPoint pointer)
{
    const QRect onDisplay = desktop.Geometry(DesktopWindows::WindowOf(&window));
    const int nMonitor = MonitorAt(onDisplay.center());
    if (nMonitor < 0)
        return "the window at " + Describe(onDisplay) + " on the display has its centre on no monitor";
    const qreal dScale = ScaleOfMonitor(nMonitor);
    const int nTitleHeight = qRound(window.findChild<QWidget*>("widgetTitle")->height() * dScale);
    QString sWrong;
    if (!QRect(onDisplay.topLeft(), QSize(onDisplay.width(), nTitleHeight)).contains(pointer))
        sWrong += " its title bar not under the pointer";
    if (onDisplay.width() > kMonitorWidth || onDisplay.height() > kMonitorHeight)
        sWrong += " larger than a monitor";
    if (window.windowHandle()->screen() != QGuiApplication::screens().at(nMonitor))
        sWrong += " on another screen for Qt than on the display";
    if (!SameInDevicePixels(onDisplay, window.size(), dScale))
        sWrong += " of another size on the display than for Qt (" + Describe(window.geometry()) + ")";
    if (sWrong.isEmpty())
        return sWrong;
    return QString("the pointer at %1,%2, the window at ").arg(pointer.x()).arg(pointer.y()) + Describe(onDisplay)
        + " on the display:" + sWrong;
}

// What the user sees of the main window on the screen it is on: all of it, in Qt's pixels and in the display's, at
// the size it was given (wanted) as far as the screen holds it, and with at least the room its layout needs (as far
// as the screen has it). Empty when so, else what is wrong.
QString NotFitted(const QWidget& window, const DesktopWindows& desktop, const QRect& monitor, QSize wanted)
{
    const QScreen* pScreen = window.windowHandle()->screen();
    const QRect available = pScreen->availableGeometry();
    // The room the window takes whole on the display.
    const QSize room = WindowFrame::WindowArea(pScreen).size();
    const QSize minimum = ScreenFit::Minimum(window.minimumSizeHint(), room);
    const QSize fitted = ScreenFit::Size(wanted, window.minimumSizeHint(), room);
    const QRect onDisplay = desktop.Geometry(DesktopWindows::WindowOf(&window));
    QString sWrong;
    if (!available.contains(window.geometry()))
        sWrong += " not whole on its screen (" + Describe(available) + ")";
    if (window.width() < minimum.width() || window.height() < minimum.height())
        sWrong += QString(" smaller than its layout's %1x%2").arg(minimum.width()).arg(minimum.height());
    if (window.size() != fitted)
        sWrong += QString(" not of the size it was given as far as the screen holds it, %1x%2")
                      .arg(fitted.width())
                      .arg(fitted.height());
    if (!monitor.contains(onDisplay))
        sWrong += " not whole on its monitor on the display";
    // Where Qt leaves the window manager's panels and task bar out of the screen (on a desktop of one monitor, or a
    // screen Qt took in while it was alone), the window leaves them clear on the display too.
    const QRect workArea = desktop.WorkArea().intersected(monitor);
    if (available.height() < pScreen->geometry().height() && !workArea.isEmpty() && !workArea.contains(onDisplay))
        sWrong += " not whole in its monitor's work area on the display (" + Describe(workArea) + ")";
    if (!SameInDevicePixels(onDisplay, window.size(), pScreen->devicePixelRatio()))
        sWrong += " of another size on the display";
    if (sWrong.isEmpty())
        return sWrong;
    return "the window at " + Describe(window.geometry()) + ", " + Describe(onDisplay) + " on the display:" + sWrong;
}

// Waits until the window is fitted and stays so across a round trip to the window manager and the events that follow:
// while the manager still places it, the window may pass through the fitted place and leave it again. Empty when
// fitted, else what was last wrong.
QString NotFittedOnceSettled(const QWidget& window, DesktopWindows& desktop, const QRect& monitor, QSize wanted)
{
    QString sWrong;
    int nFittedInARow = 0;
    const bool bSettled = QTest::qWaitFor([&] {
        sWrong = NotFitted(window, desktop, monitor, wanted);
        nFittedInARow = sWrong.isEmpty() ? nFittedInARow + 1 : 0;
        if (nFittedInARow == 1)
            desktop.SyncWithWindowManager();
        return nFittedInARow >= 2;
    }, kHangMs);
    return bSettled ? QString() : sWrong;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void mainWindowOnItsScreen();
    void toolBarWholeOnAnotherScale();
    void mainWindowTakenToTheOtherMonitor_data();
    void mainWindowTakenToTheOtherMonitor();
    void monitorTurnedOffUnderTheWindow_data();
    void monitorTurnedOffUnderTheWindow();
    void sizeKeptAfterTheMonitorCameBack();
    void surfaceViewBroughtBackAtItsSize();
    void photoPickerOnASmallScreen();
    void reportEditorKeptInTheWorkArea_data();
    void reportEditorKeptInTheWorkArea();
    void settingsBoxesAfterTheMonitorCameBack_data();
    void settingsBoxesAfterTheMonitorCameBack();
    void monitorChangesItsResolution_data();
    void monitorChangesItsResolution();
    void maximisedWindowMovedByTheManager();
    void surfaceFillsItsViewOnAnotherScale();
    void translucentWindowsWholeOnAnotherScale_data();
    void translucentWindowsWholeOnAnotherScale();
    void noticeOnItsWindowsMonitor();
    void surfaceWholeInItsViewOnASmallScreen_data();
    void surfaceWholeInItsViewOnASmallScreen();

private:
    // Takes the window to the monitor, as the row says: dragged by its title with the real pointer, or moved by the
    // window manager at the size it has on the display. A drag calls onTheWay once the window is on the monitor,
    // before it goes on a little and lets go.
    void TakeTo(AppWidget& window, DesktopWindows& desktop, int nMonitor, bool bDrag,
                const std::function<void()>& onTheWay = {});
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

void TestScreens::TakeTo(AppWidget& window, DesktopWindows& desktop, int nMonitor, bool bDrag,
                         const std::function<void()>& onTheWay)
{
    const QScreen* pTarget = QGuiApplication::screens().at(nMonitor);
    const WId windowId = DesktopWindows::WindowOf(&window);
    QVERIFY(windowId);
    if (bDrag) {
        // Held by the title bar's logo, and taken in small steps, the pointer crossing from one monitor to the other,
        // to where the window's left edge comes 40 pixels into the monitor at the size it has there (at the scale of
        // the monitor it came from, the grip's distance from the edge would be that much in the other's pixels).
        const QWidget* pLogo = window.findChild<QWidget*>("labelLogo");
        const QPoint hold = DisplayPoint(pLogo, pLogo->rect().center());
        const int nFrom = MonitorAt(hold);
        QVERIFY(nFrom >= 0 && nFrom != nMonitor);
        const qreal dGrip
            = (hold.x() - desktop.Geometry(windowId).x()) * ScaleOfMonitor(nMonitor) / ScaleOfMonitor(nFrom);
        const QPoint letGo(Monitor(nMonitor).x() + 40 + qRound(dGrip), hold.y());
        PointerMotions motions;
        const auto moveTo = [&](QPoint at) {
            desktop.MovePointer(at);
            QVERIFY2(QTest::qWaitFor([&] { return motions.HasReached(at); }, kHangMs),
                     qPrintable(QString("the program never had the pointer's motion to %1,%2")
                                    .arg(at.x())
                                    .arg(at.y())));
            QTest::qWait(kDragStepMs);
        };
        desktop.PressAt(hold);
        // A case that fails on the way lets go all the same, for the rows after it.
        auto letGoOnFailure = qScopeGuard([&desktop] {
            desktop.Release();
            if (!QTest::qWaitFor([] { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); }, kHangMs))
                qWarning("the program still had the left button down after it was let go");
        });
        for (int nStep = 1; nStep <= kDragSteps; ++nStep) {
            const QPoint at = hold + (letGo - hold) * nStep / kDragSteps;
            moveTo(at);
            if (QTest::currentTestFailed())
                return;
            // Under the pointer at each step, once the window manager has placed it.
            QString sWrong;
            if (!QTest::qWaitFor([&] { return (sWrong = NotUnderThePointer(window, desktop, at)).isEmpty(); },
                                 kHangMs))
                QFAIL(qPrintable(QString("step %1 of %2: ").arg(nStep).arg(kDragSteps) + sWrong));
        }
        QCOMPARE(window.windowHandle()->screen(), pTarget);
        if (onTheWay) {
            onTheWay();
            if (QTest::currentTestFailed())
                return;
        }
        // On a little, and let go.
        moveTo(letGo + QPoint(10, 0));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(desktop.SyncWithWindowManager());
        letGoOnFailure.dismiss();
        desktop.Release();
    } else {
        desktop.Move(windowId, Monitor(nMonitor).topLeft() + QPoint(200, 40));
        QTRY_VERIFY2_WITH_TIMEOUT(window.windowHandle()->screen() == pTarget,
                                  qPrintable("the window at " + Describe(window.geometry()) + ", "
                                             + Describe(desktop.Geometry(windowId)) + " on the display"),
                                  kHangMs);
    }
}

// Dragged by its title at a user's pace or moved by the window manager to the other monitor (of another scale, or of
// the same), and dragged back, twice: on the way the window follows the pointer, held by its title bar, fitted to
// the monitor under the pointer; let go, it is whole on that monitor, at least as large as its layout needs, and of
// the same size each time on each monitor. The manager may answer a move of the drag with another size (the limits
// of the screen the window came from, in the display's pixels, as they were when the move reached it): let go, the
// window has its size again. A size the user gave the window with the manager's own resize before is the one it
// keeps; a size the program gave it is never taken for one the user chose.
void TestScreens::mainWindowTakenToTheOtherMonitor_data()
{
    QTest::addColumn<bool>("bDrag");
    QTest::addColumn<bool>("bResizedOnTheWay");
    QTest::addColumn<bool>("bResizedByTheManagerFirst");
    QTest::newRow("dragged by its title") << true << false << false;
    // The manager's answer with the last screen's limits comes only from a change of scale.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() == 2 && screens.at(0)->devicePixelRatio() != screens.at(1)->devicePixelRatio())
        QTest::newRow("dragged by its title, resized by the manager on the way") << true << true << false;
    QTest::newRow("moved by the window manager") << false << false << false;
    QTest::newRow("moved by the window manager, resized by it first") << false << false << true;
}

void TestScreens::mainWindowTakenToTheOtherMonitor()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(bool, bDrag);
    QFETCH(bool, bResizedOnTheWay);
    QFETCH(bool, bResizedByTheManagerFirst);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    QCOMPARE(window.windowHandle()->screen(), screens.at(0));
    // The form's size, which the first monitor holds, or the one the user gave it with the manager's resize (as
    // Alt and the right button do).
    QSize wanted = window.size();
    if (bResizedByTheManagerFirst) {
        wanted = QSize(1420, 875);
        const WId windowId = DesktopWindows::WindowOf(&window);
        desktop.MoveResize(windowId, QRect(QPoint(100, 60), wanted));
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), wanted, kHangMs);
    }
    {
        const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(0), wanted);
        QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
    }

    // Once the window is fitted to the monitor it was dragged to, the manager gives it its layout's least size there.
    const auto resizeOnTheWay = [&](int nMonitor) -> std::function<void()> {
        if (!bResizedOnTheWay)
            return {};
        return [&window, &desktop, nMonitor, wanted] {
            const QScreen* pScreen = window.windowHandle()->screen();
            QCOMPARE(pScreen, QGuiApplication::screens().at(nMonitor));
            // Fitted to the monitor under the pointer; placed whole on it only when let go.
            QTRY_COMPARE_WITH_TIMEOUT(window.size(), ScreenFit::Size(wanted, window.minimumSizeHint(),
                                                                      pScreen->availableGeometry().size()),
                                      kHangMs);
            const qreal dScale = pScreen->devicePixelRatio();
            const QSize least = ScreenFit::Minimum(window.minimumSizeHint(), pScreen->availableGeometry().size());
            QVERIFY(least != window.size());
            const WId windowId = DesktopWindows::WindowOf(&window);
            desktop.MoveResize(windowId, QRect(desktop.Geometry(windowId).topLeft(),
                                               QSize(qRound(least.width() * dScale), qRound(least.height() * dScale))));
            QTRY_VERIFY2_WITH_TIMEOUT(std::abs(window.width() - least.width()) <= 1
                                          && std::abs(window.height() - least.height()) <= 1,
                                      qPrintable("the window at " + Describe(window.geometry())),
                                      kHangMs);
        };
    };
    for (int nTrip = 0; nTrip < 2; ++nTrip) {
        TakeTo(window, desktop, 1, bDrag, resizeOnTheWay(1));
        if (QTest::currentTestFailed())
            return;
        {
            const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(1), wanted);
            QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
        }

        // Back by its title either way: a window without a frame that fills its monitor is one the window manager
        // takes for a full-screen program of old, and moves no more (openbox).
        TakeTo(window, desktop, 0, true, resizeOnTheWay(0));
        if (QTest::currentTestFailed())
            return;
        {
            const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(0), wanted);
            QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
        }
    }
}

// The second monitor turned off under the main window, maximised or not, or under the part of it that holds its
// buttons (the window lying across both monitors, its centre on the first), with a box open over it: both are
// moved whole onto the monitor that is left, the box at the size it had (in Qt's pixels, the display's of the
// screen it comes to) and centred on the window, and the window's restore puts it there too.
void TestScreens::monitorTurnedOffUnderTheWindow_data()
{
    QTest::addColumn<QString>("sPlace");
    QTest::newRow("maximised") << "maximised";
    QTest::newRow("normal") << "normal";
    QTest::newRow("across both monitors") << "across both monitors";
}

void TestScreens::monitorTurnedOffUnderTheWindow()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(QString, sPlace);
    const bool bMaximised = sPlace == "maximised";
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const QSize wanted = window.size();
    if (sPlace == "across both monitors") {
        // Placed by the program across the boundary, its title bar's buttons on the second monitor.
        const QRect across(QPoint(screens.at(1)->geometry().x() - 920, 27), window.size());
        QVERIFY(screens.at(0)->geometry().contains(across.center()));
        window.setGeometry(across);
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), across, kHangMs);
        QCOMPARE(window.windowHandle()->screen(), screens.at(0));
    } else {
        // Whole on the second monitor, placed there by the program.
        const QRect second = screens.at(1)->availableGeometry();
        const QRect onSecond = ScreenFit::Fitted(QRect(second.topLeft(), window.size()), window.size(),
                                                 window.minimumSizeHint(), second);
        window.setGeometry(onSecond);
        QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), screens.at(1), kHangMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), onSecond, kHangMs);
    }
    auto* pMax = window.findChild<QPushButton*>("btnAppMax");
    if (bMaximised) {
        pMax->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), screens.at(1)->availableGeometry(), kHangMs);
    }
    QAppAboutDialog about(&window);
    about.move(WindowFrame::CenteredOnScreen(about.size(), screens.at(1)->geometry(),
                                             screens.at(1)->availableGeometry()));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about, kHangMs));
    QTRY_COMPARE_WITH_TIMEOUT(about.windowHandle()->screen(), screens.at(1), kHangMs);
    const QSize aboutSize = about.size();

    QVERIFY(DesktopTestDisplay::SetSecondMonitor(false));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, kHangMs);
    const QScreen* pLeft = QGuiApplication::screens().at(0);
    const WId mainWindow = DesktopWindows::WindowOf(&window);
    if (bMaximised) {
        QTRY_VERIFY2_WITH_TIMEOUT(window.geometry() == pLeft->availableGeometry()
                                      && desktop.Geometry(mainWindow) == Monitor(0),
                                  qPrintable("the maximised window at " + Describe(window.geometry()) + ", "
                                             + Describe(desktop.Geometry(mainWindow)) + " on the display"),
                                  kHangMs);
    } else {
        const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(0), wanted);
        QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
    }
    const WId aboutWindow = DesktopWindows::WindowOf(&about);
    const auto aboutCentred = [&] {
        const QPoint offset = about.geometry().center() - window.geometry().center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(pLeft->availableGeometry().contains(about.geometry())
                                  && Monitor(0).contains(desktop.Geometry(aboutWindow)) && about.size() == aboutSize
                                  && SameInDevicePixels(desktop.Geometry(aboutWindow), aboutSize, 1.0)
                                  && aboutCentred(),
                              qPrintable("the box at " + Describe(about.geometry()) + ", "
                                         + Describe(desktop.Geometry(aboutWindow)) + " on the display, the window at "
                                         + Describe(window.geometry())),
                              kHangMs);
    if (bMaximised) {
        pMax->click();
        {
            const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(0), wanted);
            QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
        }
        QVERIFY(window.geometry() != pLeft->availableGeometry());
    }
}

// A user's day with two monitors, twelve times over: the main window dragged to the second monitor (of another
// scale), the monitor turned off under it and on again, the window dragged to it and back. The window keeps the size
// it had on the first monitor each time it is back there, and has that size as far as the second holds it there. Qt
// leaves the window manager's task bar out of its screens only once the second monitor has been off (under fluxbox
// both monitors' areas are then 20 display pixels shorter than before); a desktop whose manager shows no task bar gets
// a panel as high as fluxbox's, so that the areas change alike under both managers. What the manager makes of the
// window as the program places it and sets its limits at each change of screens is no size the user chose.
void TestScreens::sizeKeptAfterTheMonitorCameBack()
{
    constexpr int kCycles = 12;
    // fluxbox's task bar, as its packaged settings make it.
    constexpr int kTaskBarHeight = 20;
    CORVALE_REQUIRE_DESKTOP();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kHangMs);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    const QRect display = Monitor(0) | Monitor(1);
    if (desktop.WorkArea() == display || desktop.WorkArea().isEmpty())
        desktop.AddBottomPanel(0, display.width(), kTaskBarHeight);
    QTRY_VERIFY2_WITH_TIMEOUT(desktop.WorkArea().height() < display.height(),
                              qPrintable("the work area is " + Describe(desktop.WorkArea())), kHangMs);
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const QSize wanted = window.size();
    int nCycle = 0;
    const auto fittedOn = [&](int nMonitor) {
        const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(nMonitor), wanted);
        QVERIFY2(sWrong.isEmpty(),
                 qPrintable(QString("cycle %1, on monitor %2: ").arg(nCycle + 1).arg(nMonitor) + sWrong));
    };
    fittedOn(0);
    const auto secondBack = qScopeGuard([] { DesktopTestDisplay::SetSecondMonitor(true); });
    for (; nCycle < kCycles; ++nCycle) {
        TakeTo(window, desktop, 1, true);
        if (QTest::currentTestFailed())
            return;
        fittedOn(1);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(DesktopTestDisplay::SetSecondMonitor(false));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, kHangMs);
        fittedOn(0);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(DesktopTestDisplay::SetSecondMonitor(true));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kHangMs);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().at(1)->geometry(),
                                  QRect(Monitor(1).topLeft(), Monitor(1).size() / ScaleOfMonitor(1)), kHangMs);
        QVERIFY(desktop.SyncWithWindowManager());
        for (int nMonitor : {1, 0}) {
            TakeTo(window, desktop, nMonitor, true);
            if (QTest::currentTestFailed())
                return;
            fittedOn(nMonitor);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// The 3D view open over the main window on the second monitor, laid out for its smaller room there: turned off, the
// monitor leaves the view on the first, laid out for the room it has there (its whole 3D view and axis labels), whole
// on it as soon as the window is, and centred on the window.
void TestScreens::surfaceViewBroughtBackAtItsSize()
{
    CORVALE_REQUIRE_DESKTOP();
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kHangMs);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const QScreen* pSecond = QGuiApplication::screens().at(1);
    const QRect second = pSecond->availableGeometry();
    window.setGeometry(
        ScreenFit::Fitted(QRect(second.topLeft(), window.size()), window.size(), window.minimumSizeHint(), second));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), pSecond, kHangMs);
    Q3DAnalysisDialog dialog(&window);
    dialog.FitInto(second.size());
    dialog.move(WindowFrame::CenteredOnScreen(dialog.size(), pSecond->geometry(), second));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangMs));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.windowHandle()->screen(), pSecond, kHangMs);
    const QSize onFirst = Surface3DFit::For(QGuiApplication::screens().at(0)->availableGeometry().size()).window;
    QVERIFY(dialog.size() != onFirst);

    // The view is whole on the monitor that is left no later than the window: it does not wait, off the desktop, for
    // whatever the window's fitting sets going (a view drawn anew at another size takes its time on a loaded machine).
    const auto wholeOnTheOneLeft = [](const QWidget& each) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return screens.size() == 1 && screens.at(0)->availableGeometry().contains(each.geometry());
    };
    const AtFirstPlace windowFitted(&window, [&] { return wholeOnTheOneLeft(window); }, [&] {
        return wholeOnTheOneLeft(dialog) ? QString()
                                         : "the 3D view at " + Describe(dialog.geometry()) + " as the window came to "
                                               + Describe(window.geometry());
    });
    QVERIFY(DesktopTestDisplay::SetSecondMonitor(false));
    const auto secondBack = qScopeGuard([] { DesktopTestDisplay::SetSecondMonitor(true); });
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(windowFitted.HasHappened(), kHangMs);
    QVERIFY2(windowFitted.Found().isEmpty(), qPrintable(windowFitted.Found()));
    const QScreen* pFirst = QGuiApplication::screens().at(0);
    const WId dialogWindow = DesktopWindows::WindowOf(&dialog);
    QTRY_VERIFY2_WITH_TIMEOUT(
        dialog.size() == onFirst && pFirst->availableGeometry().contains(dialog.geometry())
            && SameInDevicePixels(desktop.Geometry(dialogWindow), onFirst, 1.0)
            && (dialog.geometry().center() - window.geometry().center()).manhattanLength() <= 2,
        qPrintable("the 3D view at " + Describe(dialog.geometry()) + ", " + Describe(desktop.Geometry(dialogWindow))
                   + " on the display, the window at " + Describe(window.geometry())),
        kHangMs);
}

// On a laptop's screen of 1280x720, the report editor's photo picker (1032x753 at its form's size) opens whole on the
// screen: its title bar with its close button, and its OK and Cancel, on the screen and in reach.
void TestScreens::photoPickerOnASmallScreen()
{
    CORVALE_REQUIRE_DESKTOP();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect available = pScreen->availableGeometry();
    QVERIFY2(available.height() < 753, qPrintable("a screen at " + Describe(available)));
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    QReportEditorDialog editor(nullptr);
    editor.InitDocument(ReportFileKind, 1, QString(), "report", "report");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor, kHangMs));
    QVERIFY(desktop.SyncWithWindowManager());

    QString sWrong;
    bool bChecked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* pPicker = qobject_cast<QFilelistDialog*>(QApplication::activeModalWidget());
        if (!pPicker || !desktop.IsOnScreen(DesktopWindows::WindowOf(pPicker)))
            return;
        poll.stop();
        const auto closing = qScopeGuard([&] {
            pPicker->reject();
            bChecked = true;
        });
        const WId pickerWindow = DesktopWindows::WindowOf(pPicker);
        const QRect screen = pScreen->geometry();
        // Where the display has each part, once the window manager has placed the picker.
        const auto partOnDisplay = [&](const char* pszPart) {
            const QWidget* pPart = pPicker->findChild<QWidget*>(pszPart);
            return pPart ? QRect(desktop.Geometry(pickerWindow).topLeft() + pPart->mapTo(pPicker, QPoint()),
                                 pPart->size())
                         : QRect();
        };
        const auto whole = [&] {
            sWrong.clear();
            if (!available.contains(desktop.Geometry(pickerWindow)) || !available.contains(pPicker->geometry()))
                sWrong += " the picker at " + Describe(desktop.Geometry(pickerWindow)) + " on the display, "
                    + Describe(pPicker->geometry()) + " for Qt";
            for (const char* pszPart :
                 {"widgetTitleByFilelist", "btnCloseByFilelistDialog", "btnYesByFilelistDialog",
                  "btnCancelByFilelistDialog"}) {
                const QRect part = partOnDisplay(pszPart);
                if (part.isEmpty() || !screen.contains(part))
                    sWrong += QString(" %1 at %2").arg(pszPart, Describe(part));
            }
            return sWrong.isEmpty();
        };
        if (!desktop.SyncWithWindowManager() || !QTest::qWaitFor(whole, kHangMs))
            sWrong = "on a screen at " + Describe(available) + ":" + sWrong;
    });
    poll.start(50);
    // The editor's thermal photo slot asks for a photo, as its click does.
    QVERIFY(QMetaObject::invokeMethod(editor.findChild<QWidget*>("widgetIRPhotoByIRImage"), "signal_setIrImage",
                                      Qt::QueuedConnection));
    QTRY_VERIFY_WITH_TIMEOUT(bChecked, kHangMs);
    QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
}

void TestScreens::reportEditorKeptInTheWorkArea_data()
{
    QTest::addColumn<bool>("bMaximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal, along the bottom") << false;
}

// The report editor open, maximised by its own button or down along the bottom of the screen, when a panel comes along
// the bottom of the desktop and the work area shrinks: maximised, the editor fills the smaller work area; else it is
// moved (and made smaller where it must be) whole into it. Either way the panel is left clear on the display.
void TestScreens::reportEditorKeptInTheWorkArea()
{
    constexpr int kPanelHeight = 120;
    CORVALE_REQUIRE_DESKTOP();
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QFETCH(bool, bMaximised);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    QReportEditorDialog editor(nullptr);
    editor.InitDocument(ReportFileKind, 1, QString(), "report", "report");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor, kHangMs));
    const QRect before = pScreen->availableGeometry();
    if (bMaximised) {
        editor.findChild<QPushButton*>("btnAppMaxByEditor")->click();
        QTRY_COMPARE_WITH_TIMEOUT(editor.geometry(), before, kHangMs);
    } else {
        const QRect bottom(QPoint(before.x() + 60, before.bottom() + 1 - editor.height()), editor.size());
        editor.setGeometry(bottom);
        QTRY_COMPARE_WITH_TIMEOUT(editor.geometry(), bottom, kHangMs);
    }
    QVERIFY(desktop.SyncWithWindowManager());
    const QSize size = editor.size();

    desktop.AddBottomPanel(0, pScreen->geometry().width(), kPanelHeight);
    QTRY_VERIFY_WITH_TIMEOUT(pScreen->availableGeometry().height() < before.height(), kHangMs);
    const QRect available = pScreen->availableGeometry();
    const WId editorWindow = DesktopWindows::WindowOf(&editor);
    const auto kept = [&] {
        const QRect onDisplay = desktop.Geometry(editorWindow);
        if (!desktop.WorkArea().contains(onDisplay))
            return false;
        if (bMaximised)
            return editor.geometry() == available && onDisplay == available;
        // Its size as far as the work area holds it.
        return available.contains(editor.geometry()) && editor.width() == size.width()
            && editor.height() == std::min(size.height(), available.height()) && onDisplay == editor.geometry();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(kept(),
                              qPrintable("the editor at " + Describe(editor.geometry()) + ", "
                                         + Describe(desktop.Geometry(editorWindow)) + " on the display, in a work area at "
                                         + Describe(desktop.WorkArea())),
                              kHangMs);
    QVERIFY(desktop.SyncWithWindowManager());
    QVERIFY2(kept(), qPrintable("once settled, the editor at " + Describe(editor.geometry()) + ", "
                                + Describe(desktop.Geometry(editorWindow)) + " on the display"));
}

void TestScreens::settingsBoxesAfterTheMonitorCameBack_data()
{
    QTest::addColumn<int>("nItem");
    QTest::newRow("About") << int(QSettingDialog::ItemAbout);
    QTest::newRow("Software Update") << int(QSettingDialog::ItemSoftwareUpdate);
}

// The main window on the second monitor (of another scale) with its settings menu opened there once; the monitor
// turned off and on again, and the window put back on it. The settings menu opens there drawn at that monitor's
// scale; a box of the menu opens centred on the window's monitor over the mask that dims the window; and with the
// monitor turned off once more under the box, the mask comes back over the whole window, the box centred on it.
void TestScreens::settingsBoxesAfterTheMonitorCameBack()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(int, nItem);
    // (The second monitor on again after the row before.)
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kHangMs);
    const qreal dScale = ScaleOfMonitor(1);
    QVERIFY(dScale != ScaleOfMonitor(0));
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const auto putOnSecond = [&window] {
        const QRect second = QGuiApplication::screens().at(1)->availableGeometry();
        window.setGeometry(ScreenFit::Fitted(QRect(second.topLeft(), window.size()), window.size(),
                                             window.minimumSizeHint(), second));
        QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), QGuiApplication::screens().at(1), kHangMs);
    };
    putOnSecond();
    auto* pSetting = window.findChild<QPushButton*>("btnSetting");
    auto* pMenu = window.findChild<QSettingDialog*>();
    QVERIFY(pSetting && pMenu);
    const auto clickSetting = [&] {
        QVERIFY(desktop.SyncWithWindowManager());
        desktop.Click(DisplayPoint(pSetting, pSetting->rect().center()));
    };
    const auto menuOnScreen = [&] {
        return QTest::qWaitFor(
            [&] { return pMenu->isVisible() && desktop.IsOnScreen(DesktopWindows::WindowOf(pMenu)); }, kHangMs);
    };
    clickSetting();
    QVERIFY(menuOnScreen());
    QTRY_COMPARE_WITH_TIMEOUT(pMenu->windowHandle()->screen(), QGuiApplication::screens().at(1), kHangMs);
    clickSetting();
    QTRY_VERIFY_WITH_TIMEOUT(!pMenu->isVisible(), kHangMs);

    QVERIFY(DesktopTestDisplay::SetSecondMonitor(false));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, kHangMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), QGuiApplication::screens().at(0), kHangMs);
    QVERIFY(DesktopTestDisplay::SetSecondMonitor(true));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, kHangMs);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().at(1)->geometry(),
                              QRect(Monitor(1).topLeft(), Monitor(1).size() / dScale), kHangMs);
    // Dragged back by its title.
    QVERIFY(desktop.SyncWithWindowManager());
    TakeTo(window, desktop, 1, true);
    if (QTest::currentTestFailed())
        return;
    {
        const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(1), window.size());
        QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
    }

    // The menu, over the window on the second monitor, at that monitor's scale.
    clickSetting();
    QVERIFY(menuOnScreen());
    const WId menuWindow = DesktopWindows::WindowOf(pMenu);
    QTRY_VERIFY2_WITH_TIMEOUT(pMenu->windowHandle()->screen() == QGuiApplication::screens().at(1)
                                  && pMenu->devicePixelRatioF() == dScale
                                  && SameInDevicePixels(desktop.Geometry(menuWindow), pMenu->size(), dScale)
                                  && Monitor(1).contains(desktop.Geometry(menuWindow)),
                              qPrintable(QString("the menu at a scale of %1, ").arg(pMenu->devicePixelRatioF())
                                         + Describe(desktop.Geometry(menuWindow)) + " on the display, "
                                         + Describe(pMenu->geometry()) + " for Qt"),
                              kHangMs);

    // A box of the menu, checked while it runs.
    QListWidget* pList = pMenu->findChild<QListWidget*>("listWidgetSettingMenu");
    QPoint rowPoint;
    for (int nRow = 0; nRow < pList->count(); ++nRow) {
        const auto* pRow = qobject_cast<QSettingMenuItemWidget*>(pList->itemWidget(pList->item(nRow)));
        if (pRow && pRow->GetItemId() == nItem)
            rowPoint = DisplayPoint(pList->viewport(), pList->visualItemRect(pList->item(nRow)).center());
    }
    QVERIFY(!rowPoint.isNull());
    QString sWrong;
    bool bChecked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pBox || !QTest::qWaitForWindowExposed(pBox, 0))
            return;
        poll.stop();
        const auto closing = qScopeGuard([&] {
            pBox->reject();
            bChecked = true;
        });
        const MaskLayerDialog* pMask = window.findChild<MaskLayerDialog*>();
        // Whole on the window's screen (centred across it where it opened) and over the mask, which covers the
        // window.
        const auto placed = [&](const QScreen* pScreen, bool bCentredOnScreen) {
            const QRect available = pScreen->availableGeometry();
            const int nCentreOffset = pBox->geometry().center().x() - pScreen->geometry().center().x();
            sWrong.clear();
            if (!available.contains(pBox->geometry()) || (bCentredOnScreen && std::abs(nCentreOffset) > 1))
                sWrong += " the box at " + Describe(pBox->geometry()) + " on a screen at " + Describe(available);
            if (pBox->windowHandle()->screen() != pScreen)
                sWrong += " the box on another screen for Qt";
            if (!pMask || pMask->geometry() != window.geometry())
                sWrong += " the mask at " + (pMask ? Describe(pMask->geometry()) : QString("nowhere"))
                    + " over the window at " + Describe(window.geometry());
            return sWrong.isEmpty();
        };
        if (!QTest::qWaitFor([&] { return placed(QGuiApplication::screens().at(1), true); }, kHangMs)) {
            sWrong = "on the second monitor:" + sWrong;
            return;
        }
        // The monitor goes under the box: the window fits itself to the first, the mask and the box follow it.
        if (!DesktopTestDisplay::SetSecondMonitor(false)) {
            sWrong = "the second monitor was not turned off";
            return;
        }
        if (!QTest::qWaitFor([&] { return QGuiApplication::screens().size() == 1; }, kHangMs)
            || !QTest::qWaitFor([&] {
                   if (!NotFitted(window, desktop, Monitor(0), window.size()).isEmpty()
                       || !placed(QGuiApplication::screens().at(0), false))
                       return false;
                   const QPoint offset = pBox->geometry().center() - window.geometry().center();
                   return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
               }, kHangMs))
            sWrong = "back on the first monitor: the window at " + Describe(window.geometry()) + sWrong;
    });
    poll.start(50);
    const auto secondBack = qScopeGuard([] { DesktopTestDisplay::SetSecondMonitor(true); });
    desktop.Click(rowPoint);
    QTRY_VERIFY_WITH_TIMEOUT(bChecked, kHangMs);
    QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
}

// The first monitor given a smaller resolution under the main window: maximised, the window fills the smaller
// monitor's area and nothing of the other; not maximised, it is fitted whole onto it; either way its restore gives
// back the window whole there.
void TestScreens::monitorChangesItsResolution_data()
{
    QTest::addColumn<bool>("bMaximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("normal") << false;
}

void TestScreens::monitorChangesItsResolution()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(bool, bMaximised);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens.at(0)->devicePixelRatio(), 1.0);
    // At its first resolution again after the row before.
    QTRY_COMPARE_WITH_TIMEOUT(screens.at(0)->geometry(), Monitor(0), kHangMs);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    const QSize wanted = window.size();
    const QRect onFirst(QPoint(150, 27), wanted);
    window.setGeometry(onFirst);
    QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), onFirst, kHangMs);
    QTRY_COMPARE_WITH_TIMEOUT(window.windowHandle()->screen(), screens.at(0), kHangMs);
    auto* pMax = window.findChild<QPushButton*>("btnAppMax");
    if (bMaximised) {
        pMax->click();
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), screens.at(0)->availableGeometry(), kHangMs);
    }

    const QRect smaller(0, 0, 1280, 1024);
    QVERIFY(DesktopTestDisplay::SetFirstMonitorSize(smaller.size()));
    const auto back = qScopeGuard([] { DesktopTestDisplay::SetFirstMonitorSize(Monitor(0).size()); });
    QTRY_COMPARE_WITH_TIMEOUT(screens.at(0)->geometry(), smaller, kHangMs);
    const WId windowId = DesktopWindows::WindowOf(&window);
    if (bMaximised) {
        QTRY_VERIFY2_WITH_TIMEOUT(window.geometry() == screens.at(0)->availableGeometry()
                                      && desktop.Geometry(windowId) == smaller,
                                  qPrintable("the maximised window at " + Describe(window.geometry()) + ", "
                                             + Describe(desktop.Geometry(windowId)) + " on the display"),
                                  kHangMs);
        pMax->click();
    }
    const QString sWrong = NotFittedOnceSettled(window, desktop, smaller, wanted);
    QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
}

// The main window maximised on the first monitor and taken by the window manager to the second (of another scale),
// after the user gave it a size with the manager's resize: it fills the second monitor's work area, and its restore
// gives it that size there, whole on the second monitor. A panel along the bottom of the desktop keeps the
// maximised window off the monitor's full size, as on most desktops: a frameless window that fills its monitor is
// one openbox takes for a full-screen program of old and moves, or not, by the time the request comes.
void TestScreens::maximisedWindowMovedByTheManager()
{
    constexpr int kPanelHeight = 40;
    CORVALE_REQUIRE_DESKTOP();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QVERIFY(screens.at(1)->devicePixelRatio() != screens.at(0)->devicePixelRatio());
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    desktop.AddBottomPanel(0, 2 * kMonitorWidth, kPanelHeight);
    QTRY_VERIFY_WITH_TIMEOUT(screens.at(0)->availableGeometry().height() < screens.at(0)->geometry().height()
                                 && screens.at(1)->availableGeometry().height() < screens.at(1)->geometry().height(),
                             kHangMs);
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, kHangMs));
    QCOMPARE(window.windowHandle()->screen(), screens.at(0));
    const WId windowId = DesktopWindows::WindowOf(&window);
    // A size that both monitors hold, larger than the layout's least.
    const QSize wanted(1300, 750);
    desktop.MoveResize(windowId, QRect(QPoint(150, 60), wanted));
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), wanted, kHangMs);
    auto* pMax = window.findChild<QPushButton*>("btnAppMax");
    QVERIFY(pMax);
    pMax->click();
    // Qt takes the geometry it asked for at once; the move comes once the manager has placed the window there too,
    // or the window's own request, still on its way, would put it back on the first monitor after the move.
    QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), screens.at(0)->availableGeometry(), kHangMs);
    QTRY_COMPARE_WITH_TIMEOUT(desktop.Geometry(windowId), screens.at(0)->availableGeometry(), kHangMs);
    QVERIFY(desktop.SyncWithWindowManager());

    desktop.Move(windowId, Monitor(1).topLeft() + QPoint(80, 0));
    // It fills the second monitor's work area, on the display as for Qt: no wider, nor past the desktop.
    const qreal dScale = screens.at(1)->devicePixelRatio();
    const QRect workArea = Monitor(1).adjusted(0, 0, 0, -kPanelHeight);
    const auto fillsWorkArea = [&] {
        const QRect onDisplay = desktop.Geometry(windowId);
        return window.windowHandle()->screen() == screens.at(1)
            && window.geometry() == screens.at(1)->availableGeometry() && workArea.contains(onDisplay)
            && std::abs(onDisplay.width() - workArea.width()) <= qCeil(dScale)
            && std::abs(onDisplay.height() - workArea.height()) <= qCeil(dScale);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(fillsWorkArea(),
                              qPrintable("the maximised window at " + Describe(window.geometry()) + ", "
                                         + Describe(desktop.Geometry(windowId)) + " on the display, in a work area at "
                                         + Describe(workArea)),
                              kHangMs);
    QVERIFY(desktop.SyncWithWindowManager());
    QVERIFY2(fillsWorkArea(), qPrintable("once settled, the maximised window at " + Describe(window.geometry())
                                         + ", " + Describe(desktop.Geometry(windowId)) + " on the display"));
    pMax->click();
    const QString sWrong = NotFittedOnceSettled(window, desktop, Monitor(1), wanted);
    QVERIFY2(sWrong.isEmpty(), qPrintable(sWrong));
}

// The 3D view opened on the second monitor, of another scale than the first: the surface, a window of its own inside
// the view's container, covers the container on the display, neither smaller nor elsewhere.
void TestScreens::surfaceFillsItsViewOnAnotherScale()
{
    CORVALE_REQUIRE_DESKTOP();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    const QScreen* pSecond = screens.at(1);
    Q3DAnalysisDialog dialog(nullptr);
    dialog.FitInto(pSecond->availableGeometry().size());
    dialog.move(WindowFrame::CenteredOnScreen(dialog.size(), pSecond->geometry(), pSecond->availableGeometry()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangMs));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.windowHandle()->screen(), pSecond, kHangMs);
    // A plane that rises along its rows.
    std::vector<float> plane(256 * 192);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = 20.0f + float(i / 192) * 0.1f;
    dialog.SetSurfaceData(7, plane.data(), 0, 0);
    // The graph is made from the event loop once the surface has its rendering context.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.GetGraph() != nullptr, kHangMs);
    QWidget* pContainer = dialog.GetContainer();
    QTRY_VERIFY_WITH_TIMEOUT(pContainer->isVisible(), kHangMs);
    const WId surfaceWindow = dialog.GetGraph()->GetSurface()->winId();
    const qreal dScale = pSecond->devicePixelRatio();
    auto expected = [&] {
        return QRect(DisplayPoint(pContainer, QPoint()), pContainer->size() * dScale);
    };
    auto near = [](const QRect& a, const QRect& b) {
        return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1
            && std::abs(a.height() - b.height()) <= 1;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(near(desktop.Geometry(surfaceWindow), expected()),
                              qPrintable("the surface at " + Describe(desktop.Geometry(surfaceWindow))
                                         + " on the display, its view at " + Describe(expected())),
                              kHangMs);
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
    std::function<void()> fnHide = [&pWindow] { pWindow->close(); };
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
        // A notice of its own length on each screen, as each photo taken names its file. It would hide itself after
        // its time, which a loaded machine may take before the window manager has placed it: it stays until hidden
        // as its time does it.
        fnShow = [pNotice, &host] {
            const bool bFirst = pNotice->windowHandle() == nullptr;
            pNotice->setTipMessage(bFirst ? "Picture saved" : "Picture saved to the library folder",
                                   ToastTip::SuccessTip);
            pNotice->move(host.mapToGlobal(QPoint(100, 100)));
            pNotice->showTip(false);
            pNotice->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->stop();
        };
        fnHide = [pNotice] { pNotice->slot_dialogHide(); };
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
        // A window of a fixed size (the notice) tells the window manager that size as it is mapped, in the pixels of
        // the screen it shows on: the manager keeps it to it and places it by it.
        if (pWindow->minimumSize() == pWindow->maximumSize()) {
            const QSize told = desktop.MaximumSize(DesktopWindows::WindowOf(pWindow));
            QVERIFY2(SameInDevicePixels(QRect(QPoint(), told), pWindow->maximumSize(), dScale),
                     qPrintable(QString("%1 on screen %2: its largest size for the window manager is %3x%4")
                                    .arg(window)
                                    .arg(nScreen + 1)
                                    .arg(told.width())
                                    .arg(told.height())));
        }
        QVERIFY(QTest::qWaitForWindowExposed(pWindow, kHangMs));
        QTRY_COMPARE_WITH_TIMEOUT(pWindow->windowHandle()->screen(), screens.at(nScreen), kHangMs);
        const WId shown = DesktopWindows::WindowOf(pWindow);
        const QString sWhere = QString("%1 on screen %2: ").arg(window).arg(nScreen + 1);
        // Where it was placed, over its window.
        const QPoint placed = DisplayPoint(&host, QPoint(100, 100));
        QTRY_VERIFY2_WITH_TIMEOUT((desktop.Geometry(shown).topLeft() - placed).manhattanLength() <= 2,
                                  qPrintable(sWhere + Describe(desktop.Geometry(shown)) + " on the display, placed at "
                                             + QString("%1,%2").arg(placed.x()).arg(placed.y())),
                                  kHangMs);
        // Its size, as the display and as Qt hold it once each has heard of the other's last change.
        QTRY_VERIFY2_WITH_TIMEOUT(SameInDevicePixels(desktop.Geometry(shown), pWindow->size(), dScale),
                                  qPrintable(sWhere + Describe(desktop.Geometry(shown)) + " on the display, "
                                             + Describe(pWindow->rect()) + " for Qt"),
                                  kHangMs);
        QTRY_VERIFY2_WITH_TIMEOUT(ShapeIs(desktop.ShapeBounds(shown), pWindow->rect(), dScale),
                                  qPrintable(sWhere + "its outline is " + Describe(desktop.ShapeBounds(shown))
                                             + " of " + Describe(desktop.Geometry(shown))),
                                  kHangMs);
        fnHide();
        QTRY_VERIFY_WITH_TIMEOUT(!pWindow->isVisible(), kHangMs);
    }
}

// A notice of a window that lies across both monitors, its centre on the second, put by its caller near the window's
// left edge, which is on the first: it shows on the second monitor, the window's, whole and at its size there.
void TestScreens::noticeOnItsWindowsMonitor()
{
    CORVALE_REQUIRE_DESKTOP();
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    DesktopWindows desktop;
    QVERIFY(desktop.IsOpen());
    const QRect second = screens.at(1)->geometry();
    QWidget host;
    host.setGeometry(second.x() - 300, second.y() + 100, 1000, 500);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, kHangMs));
    QCOMPARE(WindowFrame::ScreenOf(&host), screens.at(1));
    auto* pNotice = new ToastTip(&host);
    pNotice->setTipMessage("Picture saved", ToastTip::SuccessTip);
    const QPoint put = host.mapToGlobal(QPoint(20, 40));
    QVERIFY(screens.at(0)->geometry().contains(QRect(put, pNotice->size())));
    pNotice->move(put);
    pNotice->showTip(false);
    // It would hide itself after its time, which a loaded machine may take before the window manager has placed it.
    pNotice->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->stop();
    QVERIFY(QTest::qWaitForWindowExposed(pNotice, kHangMs));
    const WId shown = DesktopWindows::WindowOf(pNotice);
    const qreal dScale = screens.at(1)->devicePixelRatio();
    const auto onItsMonitor = [&] {
        const QRect onDisplay = desktop.Geometry(shown);
        return pNotice->windowHandle()->screen() == screens.at(1)
               && screens.at(1)->availableGeometry().contains(pNotice->geometry()) && Monitor(1).contains(onDisplay)
               && SameInDevicePixels(onDisplay, pNotice->size(), dScale);
    };
    QTRY_VERIFY2_WITH_TIMEOUT(onItsMonitor(),
                              qPrintable("the notice at " + Describe(pNotice->geometry()) + ", "
                                         + Describe(desktop.Geometry(shown)) + " on the display, its window at "
                                         + Describe(host.geometry())),
                              kHangMs);
    // And it stays there once the window manager has taken it in.
    QVERIFY(desktop.SyncWithWindowManager());
    QTRY_VERIFY2_WITH_TIMEOUT(onItsMonitor(),
                              qPrintable("once settled, the notice at " + Describe(pNotice->geometry()) + ", "
                                         + Describe(desktop.Geometry(shown)) + " on the display"),
                              kHangMs);
}

void TestScreens::surfaceWholeInItsViewOnASmallScreen_data()
{
    QTest::addColumn<int>("nRotate");
    QTest::addColumn<int>("nView");
    const char* const views[] = {"3D", "top", "left", "right", "front"};
    for (int nRotate : {0, 1}) {
        for (int nView = 0; nView < 5; ++nView)
            QTest::addRow("rotation %d, %s", nRotate, views[nView]) << nRotate << nView;
    }
}

// The 3D view on a laptop's 1280 x 720 screen, laid out for the room it has there: the graph with every label of its
// axes lies inside the view, from each of the five viewpoints and for a photo upright or turned (the last label of
// the axis along the rows, "255" or "191", lay half below the view's lower edge).
void TestScreens::surfaceWholeInItsViewOnASmallScreen()
{
    CORVALE_REQUIRE_DESKTOP();
    QFETCH(int, nRotate);
    QFETCH(int, nView);
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    Q3DAnalysisDialog dialog(nullptr);
    dialog.FitInto(pScreen->availableGeometry().size());
    dialog.move(WindowFrame::CenteredOnScreen(dialog.size(), pScreen->geometry(), pScreen->availableGeometry()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kHangMs));
    // A plane that rises along its rows and its columns.
    std::vector<float> plane(256 * 192);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = 20.0f + float(i / 192) * 0.1f + float(i % 192) * 0.05f;
    dialog.SetSurfaceData(7, plane.data(), 0, nRotate);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.GetGraph() != nullptr, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.GetContainer()->isVisible(), kHangMs);
    static const char* const buttons[] = {"btn3DToView", "btnTopToView", "btnLeftToView", "btnRightToView",
                                          "btnFrontToView"};
    auto* pButton = dialog.findChild<QPushButton*>(buttons[nView]);
    QVERIFY(pButton);
    pButton->click();
    // The view as the graph draws it, at the view's size: nothing but the black background along its edges.
    QtDataVisualization::Q3DSurface* pSurface = dialog.GetGraph()->GetSurface();
    const QImage picture
        = pSurface->renderToImage(0, dialog.GetContainer()->size()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), dialog.GetContainer()->size());
    constexpr int kLit = 40;
    const auto lit = [&picture](int x, int y) { return qGray(picture.pixel(x, y)) > kLit; };
    QStringList listLit;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y : {0, picture.height() - 1}) {
            if (lit(x, y))
                listLit << QString("%1,%2").arg(x).arg(y);
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x : {0, picture.width() - 1}) {
            if (lit(x, y))
                listLit << QString("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(listLit.isEmpty(), qPrintable(QString("the view %1x%2 is drawn to its edge at ")
                                               .arg(picture.width())
                                               .arg(picture.height())
                                           + listLit.mid(0, 8).join(' ')));
}

CORVALE_DESKTOP_TEST_MAIN(TestScreens)
#include "tst_screens.moc"
