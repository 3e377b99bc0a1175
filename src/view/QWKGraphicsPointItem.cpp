/*
 * Draws a point as a filled dot in a ring with four ticks and lets the user move it. It supplies
 * no handles, so an accepted press starts a move of the whole item. During the move the position
 * is checked against the scene in scene coordinates, and at the release it passes through
 * ClampToPixels before it is reported.
 */
#include "QWKGraphicsPointItem.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "PublicDefsData.h"
#include "WKItemGeometry.h"

namespace {
constexpr double kDotRadius = 2;
constexpr double kRingRadius = 8;
constexpr double kTickEnd = 12;       // the ticks run from the ring out to here
// Must not be less than kTickEnd, or the ticks would stick out of the bounding rectangle.
constexpr double kBoundRadius = 12;
// Free to be 1 because no handle claims that mode; 0 would mean no drag.
constexpr int kMoveMode = 1;
} // namespace

QWKGraphicsPointItem::QWKGraphicsPointItem()
{
    InitShape(PublicDefsData::ShapePoint, new QWKPointItemSignalsCtrl);
}

void QWKGraphicsPointItem::SetItemInfo(QPointF pos)
{
    m_pos = pos;
}

QPointF QWKGraphicsPointItem::GetItemInfo() const
{
    return m_pos;
}

QJsonObject QWKGraphicsPointItem::ToJson() const
{
    return QJsonObject{{"type", "P"}, {"id", GetIndex()}, {"x", m_pos.x()}, {"y", m_pos.y()}};
}

QWKPointItemSignalsCtrl* QWKGraphicsPointItem::GetSignalsCtrl() const
{
    return static_cast<QWKPointItemSignalsCtrl*>(SignalsCtrl());
}

QRectF QWKGraphicsPointItem::OutlineBounds() const
{
    return QRectF(m_pos.x() - kBoundRadius, m_pos.y() - kBoundRadius, 2 * kBoundRadius, 2 * kBoundRadius);
}

QPainterPath QWKGraphicsPointItem::shape() const
{
    QPainterPath path;
    // The ring is the hit area: a press on a tick 10 units from the centre misses the shape.
    path.addEllipse(m_pos, kRingRadius, kRingRadius);
    return path;
}

void QWKGraphicsPointItem::PaintOutline(QPainter* pPainter)
{
    const double x = m_pos.x();
    const double y = m_pos.y();
    // Box corners are whole numbers so the small circles do not blur across pixels.
    pPainter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    // With x = 10.5 the left edge is 8.5 cut to 8, and the dot spans 8 to 12.
    pPainter->drawEllipse(QRectF(std::trunc(x - kDotRadius), std::trunc(y - kDotRadius), 2 * kDotRadius,
                                 2 * kDotRadius));
    // NoBrush has to be set explicitly, since the dot's solid brush is still active and would fill
    // the ring.
    pPainter->setBrush(IsHighlighted() ? QBrush(Qt::green, Qt::SolidPattern) : QBrush(Qt::NoBrush));
    pPainter->drawEllipse(QRectF(std::trunc(x - kRingRadius), std::trunc(y - kRingRadius), 2 * kRingRadius,
                                 2 * kRingRadius));
    // The ticks use the exact position, so they can sit a fraction of a unit off the truncated
    // ring.
    pPainter->drawLine(QPointF(x, y - kRingRadius), QPointF(x, y - kTickEnd));
    pPainter->drawLine(QPointF(x, y + kRingRadius), QPointF(x, y + kTickEnd));
    pPainter->drawLine(QPointF(x - kRingRadius, y), QPointF(x - kTickEnd, y));
    pPainter->drawLine(QPointF(x + kRingRadius, y), QPointF(x + kTickEnd, y));
}

int QWKGraphicsPointItem::MoveMode() const
{
    return kMoveMode;
}

QString QWKGraphicsPointItem::LabelText() const
{
    return QString("P%1").arg(GetIndex());
}

QPointF QWKGraphicsPointItem::LabelPos() const
{
    return WKItemGeometry::PointLabelPos(m_pos, SceneSize().width());
}

bool QWKGraphicsPointItem::MoveWithinScene(QGraphicsSceneMouseEvent* pEvent)
{
    // Geometry changes are not announced to the scene, so a full repaint keeps no trace of the last place.
    if (scene() != nullptr) {
        scene()->update();
    }
    const QPointF posScene = mapToScene(m_pos);
    const QPointF posClamped = WKItemGeometry::ClampFirstBound(posScene, SceneSize());
    if (posClamped == posScene) {
        // The base then calls FollowCursor itself; calling it here as well would handle the event
        // twice.
        return false;
    }
    // Comes first so that mapFromScene works with the item's new position and the point lands on
    // the clamped place.
    FollowCursor(pEvent);
    m_pos = mapFromScene(posClamped);
    return true;
}

void QWKGraphicsPointItem::EmitMovingFlag(bool bIsMoving)
{
    emit GetSignalsCtrl()->signal_movingFlagByPointItem(bIsMoving, GetIndex());
}

void QWKGraphicsPointItem::EmitReset(bool)
{
    // Works on a copy: m_pos stays as the drag left it, and the receiver gets the limited
    // position.
    const QPointF pos = WKItemGeometry::ClampToPixels(mapToScene(m_pos), SceneSize());
    emit GetSignalsCtrl()->signal_resetPointItem(pos, GetIndex());
}
