// The arithmetic of the measurement shape items: keeping a dragged shape inside the scene, the circle's radius
// limits, and where each shape writes its name. Plain functions on scene coordinates (W, H = scene size), no
// graphics items, so they can be tested on their own.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

namespace WKItemGeometry {

// Side length of the square resize handles.
inline constexpr double kHandleSize = 12.0;
// How far a shape's bounding rectangle reaches beyond its outline (room for the handles).
inline constexpr double kBoundMargin = 6.0;

// The handle square centred on a handle point.
[[nodiscard]] QRectF HandleRect(QPointF pos);

// ---- Clamping ------------------------------------------------------------------------------------------------

// Onto the last pixel row and column: x < 0 -> 0, x >= W -> W - 1, the same for y. A point's final position and a
// rectangle's dragged corner.
[[nodiscard]] QPointF ClampToPixels(QPointF pos, QSizeF sizeScene);
// As ClampToPixels, but only the first crossed bound of x < 0, x >= W, y < 0, y >= H: one step of a moved point.
[[nodiscard]] QPointF ClampFirstBound(QPointF pos, QSizeF sizeScene);
// Into [0, W] x [0, H], edges included: a line end or polygon vertex dragged by its handle.
[[nodiscard]] QPointF ClampToEdges(QPointF pos, QSizeF sizeScene);

// A moved line shifted back inside [0, W] x [0, H]; the end that crossed lands on the edge and the other keeps the
// whole-number extent of the line from it.
[[nodiscard]] QLineF ClampLine(const QLineF& line, QSizeF sizeScene);
// A moved rectangle (normalised) shifted, size kept, so that it lies within x 0 .. W - 1 and y 0 .. H - 1.
[[nodiscard]] QRectF ClampRect(const QRectF& rectF, QSizeF sizeScene);
// A circle's centre held within [r, W - r - 1] x [r, H - r - 1].
[[nodiscard]] QPointF ClampCircleCentre(QPointF posCenter, int nRadius, QSizeF sizeScene);

// The radius asked for by dragging a circle's handle (1 left, 2 right, 3 top, 4 bottom) by d; at least 1.
[[nodiscard]] int ResizedRadius(int nRadius, int nHandle, QPointF d);

struct RadiusLimit {
    QPointF posCenter;
    int nRadius = 0;
    bool bIsChanged = false;
};
// A resized circle kept inside the scene: the radius shrinks to the distance from the centre to a crossed edge, and
// the centre moves only when the shrunk circle still crosses the other axis. The radius never falls below 1, also
// for a centre less than one unit from an edge.
[[nodiscard]] RadiusLimit LimitRadius(QPointF posCenter, int nRadius, QSizeF sizeScene);

// The side of the scene a polygon's box crosses first: 1 left, 2 right, 3 top, 4 bottom, 0 none.
enum PolygonSide { SideNone = 0, SideLeft = 1, SideRight = 2, SideTop = 3, SideBottom = 4 };
[[nodiscard]] int PolygonOverflowSide(const QRectF& rectBox, QSizeF sizeScene);
// The vertices shifted by whole units back across the given side, then across the other axis when needed. May end
// exactly on W or H and leave an overshoot of less than one unit.
[[nodiscard]] QPolygonF ClampedPolygon(const QPolygonF& vPoint, int nSide, QSizeF sizeScene);

// ---- Name labels: the baseline origin of "P1", "L2", ... kept readable near the top and right edges -------------

[[nodiscard]] QPointF PointLabelPos(QPointF pos, double dSceneWidth);
[[nodiscard]] QPointF LineLabelPos(const QLineF& line, double dSceneWidth);
[[nodiscard]] QPointF RectLabelPos(const QRectF& rectF, double dSceneWidth);
[[nodiscard]] QPointF CircleLabelPos(QPointF posCenter, double dSceneWidth);
[[nodiscard]] QPointF PolygonLabelPos(const QPolygonF& vPoint, double dSceneWidth);

} // namespace WKItemGeometry
