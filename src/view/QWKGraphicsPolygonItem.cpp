/*
 * Keeps the polygon's vertices in one list, in item coordinates, from which it is drawn, hit,
 * labelled and exported. Limits belong to the scene, so points are mapped to the scene, clamped
 * there and mapped back. HandleMode notes the grabbed vertex and DragHandle moves the one noted,
 * so a grab has to come before its drag. EmitReset sends the clamped polygon in scene coordinates
 * and leaves the stored vertices as they are.
 */
#include "QWKGraphicsPolygonItem.h"

#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

#include "PublicDefsData.h"
#include "WKItemGeometry.h"

namespace {
// One mode stands for every vertex, so it cannot tell which one is dragged; m_nGrabbedVertex holds
// that.
enum DragMode { DragVertex = 1, DragMove = 2 };
} // namespace

QWKGraphicsPolygonItem::QWKGraphicsPolygonItem()
{
    InitShape(PublicDefsData::ShapePolygon, new QWKPolygonItemSignalsCtrl);
}

void QWKGraphicsPolygonItem::SetItemInfo(QPolygonF vPoint)
{
    m_vPoint = vPoint;
}

QPolygonF QWKGraphicsPolygonItem::GetItemInfo() const
{
    return m_vPoint;
}

QJsonObject QWKGraphicsPolygonItem::ToJson() const
{
    QJsonArray arrayPoints;
    for (const QPointF& pos : m_vPoint) {
        arrayPoints.append(QJsonObject{{"x", pos.x()}, {"y", pos.y()}});
    }
    return QJsonObject{{"type", "PO"}, {"id", GetIndex()}, {"points", arrayPoints}};
}

QWKPolygonItemSignalsCtrl* QWKGraphicsPolygonItem::GetSignalsCtrl() const
{
    // The cast holds only while the constructor hands InitShape this very type.
    return static_cast<QWKPolygonItemSignalsCtrl*>(SignalsCtrl());
}

QPainterPath QWKGraphicsPolygonItem::OutlinePath() const
{
    QPainterPath path;
    path.addPolygon(m_vPoint);
    // addPolygon leaves the outline open; this adds the edge from the last vertex back to the
    // first.
    path.closeSubpath();
    return path;
}

QRectF QWKGraphicsPolygonItem::OutlineBounds() const
{
    const double m = WKItemGeometry::kBoundMargin;
    return OutlinePath().controlPointRect().adjusted(-m, -m, m, m);
}

QPainterPath QWKGraphicsPolygonItem::shape() const
{
    return OutlinePath();
}

void QWKGraphicsPolygonItem::PaintOutline(QPainter* pPainter)
{
    pPainter->setRenderHint(QPainter::Antialiasing);
    pPainter->setBrush(Qt::NoBrush);
    pPainter->drawPath(OutlinePath());
}

QVector<QPointF> QWKGraphicsPolygonItem::HandlePoints() const
{
    return m_vPoint;
}

int QWKGraphicsPolygonItem::HandleMode(int nHandle)
{
    m_nGrabbedVertex = nHandle;
    return DragVertex;
}

int QWKGraphicsPolygonItem::MoveMode() const
{
    return DragMove;
}

QString QWKGraphicsPolygonItem::LabelText() const
{
    return QString("PO%1").arg(GetIndex());
}

QPointF QWKGraphicsPolygonItem::LabelPos() const
{
    return WKItemGeometry::PolygonLabelPos(m_vPoint, SceneSize().width());
}

bool QWKGraphicsPolygonItem::DragHandle(QPointF d)
{
    // SetItemInfo may have put in a shorter list since the grab: with three vertices, index 3
    // moves nothing.
    if (m_nGrabbedVertex < 0 || m_nGrabbedVertex >= m_vPoint.size()) {
        return true;
    }
    QPointF& pos = m_vPoint[m_nGrabbedVertex];
    pos = mapFromScene(WKItemGeometry::ClampToEdges(mapToScene(pos + d), SceneSize()));
    return true;
}

int QWKGraphicsPolygonItem::OverflowSide() const
{
    // Measured without the bound margin, so only the vertices themselves count as crossing the
    // edge.
    return WKItemGeometry::PolygonOverflowSide(mapToScene(OutlinePath().controlPointRect()).boundingRect(),
                                               SceneSize());
}

bool QWKGraphicsPolygonItem::MoveWithinScene(QGraphicsSceneMouseEvent* pEvent)
{
    const int nSide = OverflowSide();
    if (nSide == WKItemGeometry::SideNone) {
        return false;
    }
    FollowCursor(pEvent);
    // The side was found before FollowCursor; the vertices are mapped both ways after it, with the
    // item's position as it then is.
    m_vPoint = mapFromScene(WKItemGeometry::ClampedPolygon(mapToScene(m_vPoint), nSide, SceneSize()));
    return true;
}

void QWKGraphicsPolygonItem::EmitMovingFlag(bool bIsMoving)
{
    emit GetSignalsCtrl()->signal_movingFlagByPolygonItem(bIsMoving, GetIndex());
}

void QWKGraphicsPolygonItem::EmitReset(bool)
{
    const QPolygonF vPoint = WKItemGeometry::ClampedPolygon(mapToScene(m_vPoint), OverflowSide(), SceneSize());
    emit GetSignalsCtrl()->signal_resetPolygonItem(vPoint, GetIndex());
}
