/*
 * Works out resize regions, dragged rectangles and centred places, and applies the centring to
 * widgets. The functions on plain rectangles need no live screen; those for widgets gather the
 * application's screens as ScreenArea, the primary first, and pass them on. ScreenIndexFor makes
 * each choice among screens, and CapAndCentre does the final sizing and moving for both ways of
 * centring. Nothing is kept between calls.
 */
#include "WindowFrame.h"

#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>


namespace WindowFrame {

namespace {

void CapAndCentre(QWidget* pWidget, const ScreenArea& screen)
{
    // Capped first, so that a widget larger than the screen is centred at the size it ends up with.
    const QSize cap(screen.geometry.width(), screen.available.height());
    // Shrinks a larger widget at once and stays as its limit afterwards, in place of any maximum
    // it had.
    pWidget->setMaximumSize(cap);
    // A minimum beats a maximum: a layout that asks for more than the screen has (the title bar with the widest
    // tool bar on a 1280 px screen) gives up the difference, rather than the window reaching off the screen.
    const QSize minimum = pWidget->minimumSize().expandedTo(pWidget->minimumSizeHint());
    if (minimum.width() > cap.width() || minimum.height() > cap.height()) {
        // Each side is cut on its own: a minimum of 1400 x 600 under a cap of 1280 x 984 becomes
        // 1280 x 600.
        pWidget->setMinimumSize(minimum.boundedTo(cap));
        // The maximum could not take it below the minimum it had.
        pWidget->resize(pWidget->size().boundedTo(cap));
    }
    pWidget->move(CenteredOnScreen(pWidget->size(), screen.geometry, screen.available));
}

} // namespace

Region RegionAt(QPoint point, QSize windowSize)
{
    const int x = point.x();
    const int y = point.y();
    // In a window 100 wide, x from 0 to 9 is the left band and 91 to 99 the right one. A point
    // beyond an edge counts as on that edge.
    const bool bLeft = x < kBorderWidth;
    const bool bRight = x > windowSize.width() - kBorderWidth;
    const bool bTop = y < kBorderWidth;
    const bool bBottom = y > windowSize.height() - kBorderWidth;

    // Corners come first because a corner point also passes two edge tests. Where a small window's
    // bands overlap, left wins over right and top over bottom by this order.
    if (bLeft && bTop)
        return RegionTopLeft;
    if (bRight && bTop)
        return RegionTopRight;
    if (bLeft && bBottom)
        return RegionBottomLeft;
    if (bRight && bBottom)
        return RegionBottomRight;
    if (bLeft)
        return RegionLeft;
    if (bRight)
        return RegionRight;
    if (bTop)
        return RegionTop;
    if (bBottom)
        return RegionBottom;
    return RegionNone;
}

Qt::CursorShape CursorFor(Region eRegion)
{
    switch (eRegion) {
    case RegionTopLeft:
    case RegionBottomRight:
        return Qt::SizeFDiagCursor;
    case RegionTopRight:
    case RegionBottomLeft:
        return Qt::SizeBDiagCursor;
    case RegionLeft:
    case RegionRight:
        return Qt::SizeHorCursor;
    case RegionTop:
    case RegionBottom:
        return Qt::SizeVerCursor;
    case RegionNone:
        // Falls to the arrow below, which also serves a value outside the enumeration.
        break;
    }
    return Qt::ArrowCursor;
}

QRect ResizedGeometry(Region eRegion, const QRect& geometry, QPoint globalPos, QSize minSize)
{
    QRect rect = geometry;
    // right() is the last column inside: left 100 and width 400 give 499. With a minimum width of
    // 300 the left edge goes no further than 199, which leaves a width of 301.
    const int nLeft = std::min(globalPos.x(), rect.right() - minSize.width());
    const int nTop = std::min(globalPos.y(), rect.bottom() - minSize.height());
    switch (eRegion) {
    case RegionLeft:
        // Moves this edge alone, so the opposite one stays in place and the size changes.
        rect.setLeft(nLeft);
        break;
    case RegionRight:
        rect.setRight(globalPos.x());
        break;
    case RegionTop:
        rect.setTop(nTop);
        break;
    case RegionBottom:
        rect.setBottom(globalPos.y());
        break;
    case RegionTopLeft:
        rect.setTopLeft(QPoint(nLeft, nTop));
        break;
    case RegionTopRight:
        rect.setTopRight(QPoint(globalPos.x(), nTop));
        break;
    case RegionBottomLeft:
        rect.setBottomLeft(QPoint(nLeft, globalPos.y()));
        break;
    case RegionBottomRight:
        rect.setBottomRight(globalPos);
        break;
    case RegionNone:
        break;
    }
    return rect;
}

QPoint CenteredOnScreen(QSize widgetSize, const QRect& screenGeometry, const QRect& availableGeometry)
{
    // For a screen 1920 wide that starts at x 1920, y 0, with 1040 available in height, a widget
    // of 800 x 600 goes to x 1920 + 560 = 2480 and y 220.
    return QPoint(screenGeometry.left() + (screenGeometry.width() - widgetSize.width()) / 2,
                  screenGeometry.top() + (availableGeometry.height() - widgetSize.height()) / 2);
}

int ScreenIndexFor(const QRect& windowGeometry, const QVector<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return -1;
    // A missing owner arrives here as an empty rectangle and so gets the first screen.
    if (windowGeometry.isEmpty())
        return 0;
    const QPoint centre = windowGeometry.center();
    int nNearest = 0;
    // Below zero means that no screen has been measured yet, so the first one is taken whatever
    // its distance.
    qint64 nNearestDistance = -1;
    for (int n = 0; n < screens.size(); ++n) {
        const QRect& screen = screens.at(n).geometry;
        // Squared distance from the centre to the screen's rectangle; 0 inside it.
        const qint64 dx = centre.x() < screen.left() ? screen.left() - centre.x()
                        : centre.x() > screen.right() ? centre.x() - screen.right() : 0;
        const qint64 dy = centre.y() < screen.top() ? screen.top() - centre.y()
                        : centre.y() > screen.bottom() ? centre.y() - screen.bottom() : 0;
        // Squares compare like the distances themselves, and 64 bits hold them where int would
        // overflow (50000 squared). A centre 11 px from one screen and 20 px from the next gives
        // 121 and 400, so the first is chosen.
        const qint64 nDistance = dx * dx + dy * dy;
        if (nNearestDistance < 0 || nDistance < nNearestDistance) {
            nNearest = n;
            nNearestDistance = nDistance;
        }
    }
    return nNearest;
}

const ScreenArea& OwnerScreen(const QRect& ownerGeometry, const QVector<ScreenArea>& screens)
{
    // An empty list would give index -1, which at() does not accept, so the caller checks first.
    // The reference points into screens and is valid only as long as that list.
    return screens.at(ScreenIndexFor(ownerGeometry, screens));
}

namespace {

// The application's screens, the primary first, so that it wins a tie.
QList<QScreen*> ApplicationScreens()
{
    QList<QScreen*> listScreens = QGuiApplication::screens();
    if (QScreen* pPrimary = QGuiApplication::primaryScreen()) {
        // Taken out before it is put in front, so that the list holds it once; the others keep
        // their order.
        listScreens.removeAll(pPrimary);
        listScreens.prepend(pPrimary);
    }
    return listScreens;
}

// Keeps the order of the input: ScreenAt uses an index found in the areas to pick from the screen
// list.
QVector<ScreenArea> Areas(const QList<QScreen*>& listScreens)
{
    QVector<ScreenArea> screens;
    for (const QScreen* pScreen : listScreens)
        screens.append({pScreen->geometry(), pScreen->availableGeometry()});
    return screens;
}

QRect GlobalGeometry(const QWidget* pWidget)
{
    // geometry() of a child widget is relative to its parent; mapping its origin gives a place
    // that compares with the screens'.
    return QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size());
}

} // namespace

QRect WindowArea(const QScreen* pScreen)
{
    if (!pScreen)
        return QRect();
    const qreal dScale = pScreen->devicePixelRatio();
    return ScreenFit::InWholeSteps(
        ScreenFit::WholeOnDisplay(pScreen->availableGeometry(), pScreen->geometry(), dScale), dScale);
}

QScreen* ScreenOf(const QWidget* pWidget)
{
    return ScreenAt(GlobalGeometry(pWidget));
}

QScreen* ScreenAt(const QRect& globalGeometry)
{
    const QList<QScreen*> listScreens = ApplicationScreens();
    const int nIndex = ScreenIndexFor(globalGeometry, Areas(listScreens));
    return nIndex >= 0 ? listScreens.at(nIndex) : nullptr;
}

void PutOnScreenOfPlace(QWidget* pWindow)
{
    QWindow* pHandle = pWindow->windowHandle();
    // Without a native window there is no earlier screen to correct, and a window already shown is
    // left alone.
    if (!pHandle || pWindow->isVisible())
        return;
    QScreen* pScreen = ScreenAt(pWindow->geometry());
    if (pScreen && pScreen != pHandle->screen())
        pHandle->setScreen(pScreen);
}

void MoveToScreenCenter(QWidget* pWidget)
{
    MoveToScreenCenter(pWidget, Areas(ApplicationScreens()));
}

void MoveToScreenCenter(QWidget* pWidget, const QVector<ScreenArea>& screens)
{
    if (screens.isEmpty())
        return;
    QRect desktop;
    for (const ScreenArea& screen : screens)
        desktop |= screen.geometry;
    // This move only settles which screen is chosen, as GlobalGeometry reads the new place below.
    // On two 1920 px screens side by side, a widget 800 wide goes to x 1520; its centre is 1919,
    // the last column of the left screen, and CapAndCentre then centres it there.
    pWidget->move(desktop.left() + (desktop.width() - pWidget->width()) / 2,
                  desktop.top() + (desktop.height() - pWidget->height()) / 2);
    CapAndCentre(pWidget, screens.at(ScreenIndexFor(GlobalGeometry(pWidget), screens)));
}

void MoveToOwnerScreenCenter(QWidget* pWidget, const QWidget* pOwner)
{
    const QVector<ScreenArea> screens = Areas(ApplicationScreens());
    // OwnerScreen needs at least one screen.
    if (screens.isEmpty())
        return;
    const QRect ownerGeometry = pOwner ? GlobalGeometry(pOwner) : QRect();
    CapAndCentre(pWidget, OwnerScreen(ownerGeometry, screens));
}

} // namespace WindowFrame
