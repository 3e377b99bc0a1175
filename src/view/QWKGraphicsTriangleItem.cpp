/*
 * Paints a fixed triangle whose direction, set once at construction, decides its side of the
 * origin and its colour. Triangle builds the points that paint fills, and OutlineBounds gives the
 * matching box. The two must change together, or painting would leave the box.
 */
#include "QWKGraphicsTriangleItem.h"

#include <QPainter>

namespace {
constexpr double kHalfWidth = 4;
constexpr double kHeight = 8;
const QColor kColdColor(0x00, 0x5F, 0xFC);
} // namespace

QWKGraphicsTriangleItem::QWKGraphicsTriangleItem(int nDirection)
    : m_nDirection(nDirection)
{
    SetShapeType(kShapeTypeMarker);
    // Presses go through to the shape underneath.
    SetEditable(false);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

QPolygonF QWKGraphicsTriangleItem::Triangle(int nDirection)
{
    if (nDirection != kDirectionMax && nDirection != kDirectionMin) {
        return QPolygonF();
    }
    // The y axis points down, so a positive height puts the body below the tip: the maximum gets
    // (0, 0), (-4, 8), (4, 8), the minimum the same with -8.
    const double dBody = nDirection == kDirectionMax ? kHeight : -kHeight;
    return QPolygonF({QPointF(0, 0), QPointF(-kHalfWidth, dBody), QPointF(kHalfWidth, dBody)});
}

QRectF QWKGraphicsTriangleItem::OutlineBounds() const
{
    if (m_nDirection == kDirectionMax) {
        return QRectF(QPointF(-kHalfWidth, 0), QPointF(kHalfWidth, kHeight));
    }
    return QRectF(QPointF(-kHalfWidth, -kHeight), QPointF(kHalfWidth, 0));
}

void QWKGraphicsTriangleItem::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPolygonF vTriangle = Triangle(m_nDirection);
    // An unknown direction paints nothing, though OutlineBounds still gives it the minimum's box.
    if (vTriangle.isEmpty()) {
        return;
    }
    pPainter->save();
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setPen(QPen(Qt::white, 1));
    pPainter->setBrush(QBrush(m_nDirection == kDirectionMax ? QColor(Qt::red) : kColdColor, Qt::SolidPattern));
    pPainter->drawPolygon(vTriangle);
    pPainter->restore();
}
