/*
 * Keeps a line as two end points in item coordinates and lets the base's mouse handling change
 * them. Dragging a handle moves one end and holds it at the scene's edges; moving the line shifts
 * the whole item and rewrites both ends when a bound is crossed. The limits are applied in scene
 * coordinates, and the final line is reported in them too.
 */
#include "QWKGraphicsLineItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "PublicDefsData.h"
#include "WKItemGeometry.h"

namespace {
// The first two values must equal the position in HandlePoints plus 1; DragMove must differ from
// them and from 0.
enum DragMode { DragStart = 1, DragEnd = 2, DragMove = 3 };
constexpr double kHitWidth = 2;
} // namespace

QWKGraphicsLineItem::QWKGraphicsLineItem()
{
    InitShape(PublicDefsData::ShapeLine, new QWKLineItemSignalsCtrl);
}

void QWKGraphicsLineItem::SetItemInfo(QPointF startPoint, QPointF endPoint)
{
    m_startPoint = startPoint;
    m_endPoint = endPoint;
}

void QWKGraphicsLineItem::GetItemInfo(QPointF& startPoint, QPointF& endPoint) const
{
    startPoint = m_startPoint;
    endPoint = m_endPoint;
}

QJsonObject QWKGraphicsLineItem::ToJson() const
{
    return QJsonObject{{"type", "L"},
                       {"id", GetIndex()},
                       {"x1", m_startPoint.x()},
                       {"y1", m_startPoint.y()},
                       {"x2", m_endPoint.x()},
                       {"y2", m_endPoint.y()}};
}

QWKLineItemSignalsCtrl* QWKGraphicsLineItem::GetSignalsCtrl() const
{
    return static_cast<QWKLineItemSignalsCtrl*>(SignalsCtrl());
}

QRectF QWKGraphicsLineItem::OutlineBounds() const
{
    const double m = WKItemGeometry::kBoundMargin;
    // The end may lie left of or above the start: (10, 10) to (4, 2) has width -6 and height -8,
    // which normalized turns into a 6 by 8 box at (4, 2) before the margin is added.
    return QRectF(m_startPoint, m_endPoint).normalized().adjusted(-m, -m, m, m);
}

QPainterPath QWKGraphicsLineItem::shape() const
{
    QPainterPath path(m_startPoint);
    path.lineTo(m_endPoint);
    QPainterPathStroker stroker;
    stroker.setWidth(kHitWidth);
    // A bare line has no area to hit; the stroke gives it one, 1 unit to each side.
    return stroker.createStroke(path);
}

void QWKGraphicsLineItem::PaintOutline(QPainter* pPainter)
{
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->drawLine(m_startPoint, m_endPoint);
}

QVector<QPointF> QWKGraphicsLineItem::HandlePoints() const
{
    return {m_startPoint, m_endPoint};
}

int QWKGraphicsLineItem::MoveMode() const
{
    return DragMove;
}

QString QWKGraphicsLineItem::LabelText() const
{
    return QString("L%1").arg(GetIndex());
}

QPointF QWKGraphicsLineItem::LabelPos() const
{
    return WKItemGeometry::LineLabelPos(QLineF(m_startPoint, m_endPoint), SceneSize().width());
}

bool QWKGraphicsLineItem::DragHandle(QPointF d)
{
    // A reference, so the assignment below changes the stored end itself.
    QPointF& posEnd = GetDragMode() == DragStart ? m_startPoint : m_endPoint;
    posEnd = mapFromScene(WKItemGeometry::ClampToEdges(mapToScene(posEnd + d), SceneSize()));
    return true;
}

QLineF QWKGraphicsLineItem::SceneLine() const
{
    return QLineF(mapToScene(m_startPoint), mapToScene(m_endPoint));
}

bool QWKGraphicsLineItem::MoveWithinScene(QGraphicsSceneMouseEvent* pEvent)
{
    const QLineF lineScene = SceneLine();
    const QLineF lineClamped = WKItemGeometry::ClampLine(lineScene, SceneSize());
    if (lineClamped == lineScene) {
        return false;
    }
    // Must come before mapFromScene, which has to use the position the item has after this step;
    // otherwise both ends would be off by the step.
    FollowCursor(pEvent);
    m_startPoint = mapFromScene(lineClamped.p1());
    m_endPoint = mapFromScene(lineClamped.p2());
    return true;
}

void QWKGraphicsLineItem::EmitMovingFlag(bool bIsMoving)
{
    emit GetSignalsCtrl()->signal_movingFlagByLineItem(bIsMoving, GetIndex());
}

void QWKGraphicsLineItem::EmitReset(bool bIsMove)
{
    // A handle drag already kept both ends on the scene.
    const QLineF line = bIsMove ? WKItemGeometry::ClampLine(SceneLine(), SceneSize()) : SceneLine();
    // The line is a local copy in scene coordinates, so nothing here depends on the item once the
    // slots run.
    emit GetSignalsCtrl()->signal_resetLineItem(line.p1(), line.p2(), GetIndex());
}
