// The shapes the view pane's drawing tools make of mouse positions: the rectangle spanned by two corners, the
// circle's radius and the polygon's acceptance, each kept inside the scene. Positions are scene pixels.
#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

namespace DrawToolGeometry {

// Both corners lie inside the rectangle, so its width is the x distance + 1. Null when the two points share
// an x or a y.
[[nodiscard]] QRectF RectFromCorners(QPoint press, QPoint other);

// While dragging: left and top raised to 0, width and height cut to end at the scene's right and bottom edge.
[[nodiscard]] QRectF FitPreviewRect(QRectF rect, QSizeF sceneSize);
// On release: as while dragging, but a rectangle reaching past the scene ends one pixel inside it.
[[nodiscard]] QRectF FitFinishedRect(QRectF rect, QSizeF sceneSize);

// The whole part of the distance from the centre, limited so that the circle stays in the scene; on release
// one pixel away from the right and bottom edge. Below 1 means no circle.
[[nodiscard]] int PreviewRadius(QPoint centre, QPoint current, QSizeF sceneSize);
[[nodiscard]] int FinishedRadius(QPoint centre, QPoint release, QSizeF sceneSize);

// Some whole-pixel point of the bounding rectangle (its edges rounded outwards) lies inside, odd-even rule.
[[nodiscard]] bool HasInnerPixel(const QPolygonF& polygon);
// At least three vertices spanning a rectangle of non-zero width and height, with a whole pixel inside.
[[nodiscard]] bool IsPolygonAcceptable(const QPolygonF& polygon);

} // namespace DrawToolGeometry
