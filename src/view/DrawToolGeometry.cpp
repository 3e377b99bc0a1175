/*
 * Turns mouse positions into rectangles and circle radii fitted to the scene, and decides whether
 * a polygon is worth keeping. Rectangles and radii have a preview and a finished form, which
 * differ by one pixel at the right and bottom edges.
 */
#include "DrawToolGeometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {
QRectF RaiseToOrigin(QRectF rect)
{
    // setLeft and setTop keep the opposite edge in place, so the size shrinks: left -10 with width
    // 30 becomes left 0 with width 20.
    if (rect.left() < 0)
        rect.setLeft(0);
    if (rect.top() < 0)
        rect.setTop(0);
    return rect;
}

int Distance(QPoint from, QPoint to) { return static_cast<int>(QLineF(from, to).length()); }
} // namespace

namespace DrawToolGeometry {

QRectF RectFromCorners(QPoint press, QPoint other)
{
    if (press.x() == other.x() || press.y() == other.y())
        return QRectF();
    const int nLeft = std::min(press.x(), other.x());
    const int nTop = std::min(press.y(), other.y());
    // Corners at x 10 and 14 give a width of 5, counting both end pixels.
    return QRectF(nLeft, nTop, std::abs(press.x() - other.x()) + 1, std::abs(press.y() - other.y()) + 1);
}

QRectF FitPreviewRect(QRectF rect, QSizeF sceneSize)
{
    rect = RaiseToOrigin(rect);
    rect.setWidth(std::min(rect.width(), sceneSize.width() - rect.x()));
    rect.setHeight(std::min(rect.height(), sceneSize.height() - rect.y()));
    return rect;
}

QRectF FitFinishedRect(QRectF rect, QSizeF sceneSize)
{
    rect = RaiseToOrigin(rect);
    // In a scene 256 wide, x 200 with width 80 is cut to width 55 and ends at 255; one that ends
    // exactly at 256 is left as it is.
    if (rect.x() + rect.width() > sceneSize.width())
        rect.setWidth(sceneSize.width() - rect.x() - 1);
    if (rect.y() + rect.height() > sceneSize.height())
        rect.setHeight(sceneSize.height() - rect.y() - 1);
    return rect;
}

int PreviewRadius(QPoint centre, QPoint current, QSizeF sceneSize)
{
    const int nWidth = static_cast<int>(sceneSize.width());
    const int nHeight = static_cast<int>(sceneSize.height());
    // The smallest of the drag distance and the room on the four sides wins; a centre left of or
    // above the scene makes it negative, which counts as no circle.
    return std::min({Distance(centre, current), centre.x(), nWidth - centre.x(), centre.y(), nHeight - centre.y()});
}

int FinishedRadius(QPoint centre, QPoint release, QSizeF sceneSize)
{
    const int nWidth = static_cast<int>(sceneSize.width());
    const int nHeight = static_cast<int>(sceneSize.height());
    // With a scene width of 256 and a centre at x 200, the room on the right is 55, not the
    // preview's 56.
    return std::min({Distance(centre, release), centre.x(), nWidth - centre.x() - 1, centre.y(),
                     nHeight - centre.y() - 1});
}

bool HasInnerPixel(const QPolygonF& polygon)
{
    const QRectF bounds = polygon.boundingRect();
    const int nRight = static_cast<int>(std::ceil(bounds.right()));
    const int nBottom = static_cast<int>(std::ceil(bounds.bottom()));
    // A sliver between x 1.2 and 1.8 has area but no whole-pixel point, so the search over columns
    // 1 and 2 finds nothing.
    for (int x = static_cast<int>(std::floor(bounds.left())); x <= nRight; ++x) {
        for (int y = static_cast<int>(std::floor(bounds.top())); y <= nBottom; ++y) {
            if (polygon.containsPoint(QPointF(x, y), Qt::OddEvenFill))
                return true;
        }
    }
    return false;
}

bool IsPolygonAcceptable(const QPolygonF& polygon)
{
    if (polygon.size() < 3)
        return false;
    const QRectF bounds = polygon.boundingRect();
    // The search for an inner pixel comes last because it may walk the whole bounding rectangle.
    return !bounds.isNull() && bounds.width() != 0 && bounds.height() != 0 && HasInnerPixel(polygon);
}

} // namespace DrawToolGeometry
