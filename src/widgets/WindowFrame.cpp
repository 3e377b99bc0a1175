#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowFrame {

namespace {

void CapAndCentre(QWidget* pWidget, const ScreenArea& screen)
{
    // Capped first, so that a widget larger than the screen is centred at the size it ends up with.
    pWidget->setMaximumSize(screen.geometry.width(), screen.available.height());
    pWidget->move(CenteredOnScreen(pWidget->size(), screen.geometry, screen.available));
}

} // namespace

Region RegionAt(QPoint point, QSize windowSize)
{
    const int x = point.x();
    const int y = point.y();
    const bool bLeft = x < kBorderWidth;
    const bool bRight = x > windowSize.width() - kBorderWidth;
    const bool bTop = y < kBorderWidth;
    const bool bBottom = y > windowSize.height() - kBorderWidth;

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
        break;
    }
    return Qt::ArrowCursor;
}

QRect ResizedGeometry(Region eRegion, const QRect& geometry, QPoint globalPos, QSize minSize)
{
    QRect rect = geometry;
    const int nLeft = std::min(globalPos.x(), rect.right() - minSize.width());
    const int nTop = std::min(globalPos.y(), rect.bottom() - minSize.height());
    switch (eRegion) {
    case RegionLeft:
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
    return QPoint(screenGeometry.left() + (screenGeometry.width() - widgetSize.width()) / 2,
                  screenGeometry.top() + (availableGeometry.height() - widgetSize.height()) / 2);
}

const ScreenArea& OwnerScreen(const QRect& ownerGeometry, const QVector<ScreenArea>& screens)
{
    const QPoint ownerCentre = ownerGeometry.center();
    const auto it = std::find_if(screens.cbegin(), screens.cend(), [ownerCentre](const ScreenArea& screen) {
        return screen.geometry.contains(ownerCentre);
    });
    return it != screens.cend() ? *it : screens.first();
}

QScreen* ScreenOf(const QWidget* pWidget)
{
    return QGuiApplication::screenAt(pWidget->geometry().center());
}

void MoveToScreenCenter(QWidget* pWidget)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    pWidget->move((desktop.width() - pWidget->width()) / 2, (desktop.height() - pWidget->height()) / 2);

    QScreen* pScreen = ScreenOf(pWidget);
    if (pScreen)
        CapAndCentre(pWidget, {pScreen->geometry(), pScreen->availableGeometry()});
}

void MoveToOwnerScreenCenter(QWidget* pWidget, const QWidget* pOwner)
{
    QVector<ScreenArea> screens;
    for (const QScreen* pScreen : QGuiApplication::screens())
        screens.append({pScreen->geometry(), pScreen->availableGeometry()});
    if (screens.isEmpty())
        return;
    const QRect ownerGeometry = pOwner ? QRect(pOwner->mapToGlobal(QPoint(0, 0)), pOwner->size()) : QRect();
    CapAndCentre(pWidget, OwnerScreen(ownerGeometry, screens));
}

} // namespace WindowFrame
