/*
 * Keeps a circle as a centre in item coordinates plus a whole-number radius, and answers the
 * base's hooks from those two values. The base decides at the press whether a handle or the whole
 * shape is dragged, then calls DragHandle or MoveWithinScene for the steps. Both check the limits
 * in scene coordinates and map the result back. Results leave through the signal carrier made in
 * the constructor.
 */
#include "QWKGraphicsEllipseItem.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "PublicDefsData.h"
#include "WKItemGeometry.h"

namespace {
// Handles 1 left, 2 right, 3 top, 4 bottom are their own drag modes.
constexpr int kMoveMode = 5;
} // namespace

QWKGraphicsEllipseItem::QWKGraphicsEllipseItem()
{
    InitShape(PublicDefsData::ShapeCircle, new QWKEllipseItemSignalsCtrl);
}

void QWKGraphicsEllipseItem::SetItemInfo(QPointF posCenter, int nRadius)
{
    m_posCenter = posCenter;
    m_nRadius = nRadius;
}

void QWKGraphicsEllipseItem::GetItemInfo(QPointF& posCenter, int& nRadius) const
{
    posCenter = m_posCenter;
    nRadius = m_nRadius;
}

QJsonObject QWKGraphicsEllipseItem::ToJson() const
{
    return QJsonObject{
        {"type", "C"}, {"id", GetIndex()}, {"x", m_posCenter.x()}, {"y", m_posCenter.y()}, {"radius", m_nRadius}};
}

QWKEllipseItemSignalsCtrl* QWKGraphicsEllipseItem::GetSignalsCtrl() const
{
    // The cast holds because the constructor hands InitShape a carrier of this very type; change
    // both together.
    return static_cast<QWKEllipseItemSignalsCtrl*>(SignalsCtrl());
}

QRectF QWKGraphicsEllipseItem::OutlineBounds() const
{
    const double dReach = m_nRadius + WKItemGeometry::kBoundMargin;
    return QRectF(m_posCenter.x() - dReach, m_posCenter.y() - dReach, 2 * dReach, 2 * dReach);
}

QPainterPath QWKGraphicsEllipseItem::shape() const
{
    QPainterPath path;
    path.addEllipse(m_posCenter, m_nRadius, m_nRadius);
    return path;
}

void QWKGraphicsEllipseItem::PaintOutline(QPainter* pPainter)
{
    // Truncating the corner keeps the full diameter: centre 10.5 and radius 4 give a left edge of
    // 6, not 6.5, and a width of 8.
    pPainter->drawEllipse(QRectF(std::trunc(m_posCenter.x() - m_nRadius), std::trunc(m_posCenter.y() - m_nRadius),
                                 2 * m_nRadius, 2 * m_nRadius));
}

QVector<QPointF> QWKGraphicsEllipseItem::HandlePoints() const
{
    const double cx = m_posCenter.x();
    const double cy = m_posCenter.y();
    // HandleMode turns positions 0 to 3 into drag modes 1 to 4, which ResizedRadius receives, so
    // this order must stay as it is.
    return {QPointF(cx - m_nRadius, cy), QPointF(cx + m_nRadius, cy), QPointF(cx, cy - m_nRadius),
            QPointF(cx, cy + m_nRadius)};
}

int QWKGraphicsEllipseItem::MoveMode() const
{
    return kMoveMode;
}

QString QWKGraphicsEllipseItem::LabelText() const
{
    return QString("C%1").arg(GetIndex());
}

QPointF QWKGraphicsEllipseItem::LabelPos() const
{
    return WKItemGeometry::CircleLabelPos(m_posCenter, SceneSize().width());
}

void QWKGraphicsEllipseItem::ClampRadius()
{
    const WKItemGeometry::RadiusLimit limit =
        WKItemGeometry::LimitRadius(mapToScene(m_posCenter), m_nRadius, SceneSize());
    m_nRadius = limit.nRadius;
    m_posCenter = mapFromScene(limit.posCenter);
    // A true from before survives an unchanged result; DragHandle clears the flag.
    m_bIsChanged = m_bIsChanged || limit.bIsChanged;
}

bool QWKGraphicsEllipseItem::DragHandle(QPointF d)
{
    m_nRadius = WKItemGeometry::ResizedRadius(m_nRadius, GetDragMode(), d);
    ClampRadius();
    if (!m_bIsChanged) {
        return true;
    }
    // The scene limited the size: report at once; the view replaces this item and the drag ends here.
    m_bIsChanged = false;
    // The arguments are worked out before the slots run, and no member is read afterwards.
    emit GetSignalsCtrl()->signal_resetEllipseItem(mapToScene(m_posCenter), m_nRadius, GetIndex());
    return false;
}

bool QWKGraphicsEllipseItem::MoveWithinScene(QGraphicsSceneMouseEvent* pEvent)
{
    const QPointF posScene = mapToScene(m_posCenter);
    const QPointF posClamped = WKItemGeometry::ClampCircleCentre(posScene, m_nRadius, SceneSize());
    if (posClamped == posScene) {
        return false;
    }
    // The item moves first because mapFromScene uses its new position. If the step puts the item
    // at x 3 and the clamped centre is 50, the stored x becomes 47 and the circle stays at 50 in
    // the scene.
    FollowCursor(pEvent);
    m_posCenter = mapFromScene(posClamped);
    return true;
}

void QWKGraphicsEllipseItem::EmitMovingFlag(bool bIsMoving)
{
    emit GetSignalsCtrl()->signal_movingFlagByEllipseItem(bIsMoving, GetIndex());
}

void QWKGraphicsEllipseItem::EmitReset(bool)
{
    // Only the reported centre is clamped; this item is replaced anyway.
    const QPointF posCenter = WKItemGeometry::ClampCircleCentre(mapToScene(m_posCenter), m_nRadius, SceneSize());
    emit GetSignalsCtrl()->signal_resetEllipseItem(posCenter, m_nRadius, GetIndex());
}
