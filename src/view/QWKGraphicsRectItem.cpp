/*
 * Keeps one rectangle in item coordinates and lets its corners or the whole of it be dragged. The
 * drag mode picks the corner in DragHandle, which may leave the size negative, so the bounds and
 * the hit shape normalise it first. Moves and the final report go through SceneBox and are clamped
 * in scene coordinates. MoveWithinScene stores the clamped box back, while EmitReset only sends
 * it.
 */
#include "QWKGraphicsRectItem.h"

#include <QPainter>
#include <QPainterPath>

#include "PublicDefsData.h"
#include "WKItemGeometry.h"

namespace {
// Each corner's value is its index in HandlePoints plus one, so the two orders must change
// together: DragBottomLeft is 3 and reads index 2.
enum DragMode { DragTopLeft = 1, DragTopRight = 2, DragBottomLeft = 3, DragBottomRight = 4, DragMove = 5 };
} // namespace

QWKGraphicsRectItem::QWKGraphicsRectItem()
{
    InitShape(PublicDefsData::ShapeRectangle, new QWKRectItemSignalsCtrl);
}

void QWKGraphicsRectItem::SetItemInfo(QRectF rectF)
{
    m_rectF = rectF;
}

QRectF QWKGraphicsRectItem::GetItemInfo() const
{
    return m_rectF;
}

QJsonObject QWKGraphicsRectItem::ToJson() const
{
    return QJsonObject{{"type", "R"},
                       {"id", GetIndex()},
                       {"x", m_rectF.x()},
                       {"y", m_rectF.y()},
                       {"w", m_rectF.width()},
                       {"h", m_rectF.height()}};
}

QWKRectItemSignalsCtrl* QWKGraphicsRectItem::GetSignalsCtrl() const
{
    return static_cast<QWKRectItemSignalsCtrl*>(SignalsCtrl());
}

QRectF QWKGraphicsRectItem::OutlineBounds() const
{
    // Normalised: corners dragged across each other give a negative size until the release.
    const double m = WKItemGeometry::kBoundMargin;
    return m_rectF.normalized().adjusted(-m, -m, m, m);
}

QPainterPath QWKGraphicsRectItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rectF.normalized());
    return path;
}

void QWKGraphicsRectItem::PaintOutline(QPainter* pPainter)
{
    // Drawn from corner to corner, the edges come out right for a negative size too, without
    // normalising.
    pPainter->drawLine(m_rectF.topLeft(), m_rectF.topRight());
    pPainter->drawLine(m_rectF.topRight(), m_rectF.bottomRight());
    pPainter->drawLine(m_rectF.bottomRight(), m_rectF.bottomLeft());
    pPainter->drawLine(m_rectF.bottomLeft(), m_rectF.topLeft());
}

QVector<QPointF> QWKGraphicsRectItem::HandlePoints() const
{
    return {m_rectF.topLeft(), m_rectF.topRight(), m_rectF.bottomLeft(), m_rectF.bottomRight()};
}

int QWKGraphicsRectItem::MoveMode() const
{
    return DragMove;
}

QString QWKGraphicsRectItem::LabelText() const
{
    return QString("R%1").arg(GetIndex());
}

QPointF QWKGraphicsRectItem::LabelPos() const
{
    return WKItemGeometry::RectLabelPos(m_rectF, SceneSize().width());
}

bool QWKGraphicsRectItem::DragHandle(QPointF d)
{
    // Only the grabbed corner moves; the opposite one stays, so the corners may cross until the release.
    const int nMode = GetDragMode();
    // value() gives a default point for an index out of range, as DragMove would (5 - 1 = 4); the
    // switch then leaves the rectangle alone.
    const QPointF posCorner = HandlePoints().value(nMode - 1);
    const QPointF pos = mapFromScene(WKItemGeometry::ClampToPixels(mapToScene(posCorner + d), SceneSize()));
    // Each setter keeps the opposite corner: with corners (10, 10) and (50, 40), a top left set to
    // (55, 10) gives a width of -5.
    switch (nMode) {
    case DragTopLeft: m_rectF.setTopLeft(pos); break;
    case DragTopRight: m_rectF.setTopRight(pos); break;
    case DragBottomLeft: m_rectF.setBottomLeft(pos); break;
    case DragBottomRight: m_rectF.setBottomRight(pos); break;
    default: break;
    }
    return true;
}

QRectF QWKGraphicsRectItem::SceneBox() const
{
    // The box around the mapped corners has a positive size even when the corners have crossed.
    return mapToScene(m_rectF).boundingRect();
}

bool QWKGraphicsRectItem::MoveWithinScene(QGraphicsSceneMouseEvent* pEvent)
{
    const QRectF rectScene = SceneBox();
    const QRectF rectClamped = WKItemGeometry::ClampRect(rectScene, SceneSize());
    // Nothing was clamped, so the box lies within the limits: the item is left untouched and false
    // tells the caller so.
    if (rectClamped == rectScene) {
        return false;
    }
    FollowCursor(pEvent);
    // Mapped back only after FollowCursor, so that the clamped scene box is converted with the
    // item's position as it then is.
    m_rectF = mapFromScene(rectClamped).boundingRect();
    return true;
}

void QWKGraphicsRectItem::EmitMovingFlag(bool bIsMoving)
{
    emit GetSignalsCtrl()->signal_movingFlagByRectItem(bIsMoving, GetIndex());
}

void QWKGraphicsRectItem::EmitReset(bool)
{
    emit GetSignalsCtrl()->signal_resetRectItem(WKItemGeometry::ClampRect(SceneBox(), SceneSize()), GetIndex());
}
