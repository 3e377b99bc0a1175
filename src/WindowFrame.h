// Geometry of the frameless window: the resize border regions, the rectangle an edge drag gives, centring.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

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

} // namespace WindowFrame
