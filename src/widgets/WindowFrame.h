// Geometry of the program's frameless windows (the main window and the report editor): the resize border
// regions, the rectangle an edge drag gives, centring on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <Qt>

class QScreen;
class QWidget;

namespace WindowFrame {

// Width of the border band in which a press resizes instead of moving.
inline constexpr int kBorderWidth = 10;

enum Region {
    RegionNone = 0,
    RegionLeft = 1,
    RegionRight = 2,
    RegionTop = 3,
    RegionBottom = 4,
    RegionTopLeft = 5,
    RegionTopRight = 6,
    RegionBottomLeft = 7,
    RegionBottomRight = 8,
};

// The region under a point given in window coordinates; corners win over edges.
[[nodiscard]] Region RegionAt(QPoint point, QSize windowSize);
[[nodiscard]] Qt::CursorShape CursorFor(Region eRegion);
// The window rectangle after dragging the region's edges to globalPos. The left and top edges stop where
// the window would become smaller than minSize; right and bottom follow the cursor.
[[nodiscard]] QRect ResizedGeometry(Region eRegion, const QRect& geometry, QPoint globalPos, QSize minSize);
// Top-left corner that centres a widget of this size horizontally on the screen and vertically within
// its available height.
[[nodiscard]] QPoint CenteredOnScreen(QSize widgetSize, const QRect& screenGeometry, const QRect& availableGeometry);

// A screen's full rectangle and the part of it that windows may take (without task bars).
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// The index of the screen a window of this geometry is on: the one that holds its centre, else the one nearest to
// its centre (a centre in the gap between screens of different scales, or off every screen), the earlier on a tie;
// the first for an empty geometry. -1 only when there is no screen.
[[nodiscard]] int ScreenIndexFor(const QRect& windowGeometry, const QVector<ScreenArea>& screens);
// The screen of ScreenIndexFor for the owner's geometry; screens is not empty.
[[nodiscard]] const ScreenArea& OwnerScreen(const QRect& ownerGeometry, const QVector<ScreenArea>& screens);

// The part of the screen's available area that a window of the program's own placing takes, whole on the display
// (ScreenFit::WholeOnDisplay) and at lengths the window manager keeps (ScreenFit::InWholeSteps); empty for no screen.
[[nodiscard]] QRect WindowArea(const QScreen* pScreen);
// The screen the widget is on, by ScreenIndexFor over the application's screens with the primary first: never null
// while the application has a screen.
[[nodiscard]] QScreen* ScreenOf(const QWidget* pWidget);
// The same for a rectangle in global coordinates (a window's place to come back to, perhaps on a screen now gone).
[[nodiscard]] QScreen* ScreenAt(const QRect& globalGeometry);
// Before a hidden window shows at the place it was given: its native window keeps the screen it was last shown on,
// and Qt tells the window manager the window's size limits in that screen's pixels as it maps it, while the window
// comes to a screen of another scale (the manager then keeps it to the wrong size, or places it itself). The native
// window is put on the screen of the place first (ScreenAt of the widget's geometry).
void PutOnScreenOfPlace(QWidget* pWindow);
// Moves the widget to the middle of the desktop; then, on the screen it is on (ScreenIndexFor over screens, the
// application's when none are given), caps its size to the screen's width and available height and centres it
// there.
void MoveToScreenCenter(QWidget* pWidget);
void MoveToScreenCenter(QWidget* pWidget, const QVector<ScreenArea>& screens);
// Caps a window's size to the screen its owner is on (OwnerScreen of the application's screens) and centres it
// there, whichever screen the window itself would open on.
void MoveToOwnerScreenCenter(QWidget* pWidget, const QWidget* pOwner);

} // namespace WindowFrame
