// The polygon measurement shape: a closed outline through its vertices, with a handle on every vertex.
#pragma once

#include <QPolygonF>

#include "QWKGraphicsItem.h"
#include "QWKPolygonItemSignalsCtrl.h"

class QWKGraphicsPolygonItem : public QWKGraphicsItem
{
public:
    QWKGraphicsPolygonItem();
    ~QWKGraphicsPolygonItem() override = default;

    void SetItemInfo(QPolygonF vPoint);
    QPolygonF GetItemInfo() const;
    QJsonObject ToJson() const override;
    QWKPolygonItemSignalsCtrl* GetSignalsCtrl() const;

    QPainterPath shape() const override;

protected:
    QRectF OutlineBounds() const override;
    void PaintOutline(QPainter* pPainter) override;
    QVector<QPointF> HandlePoints() const override;
    int HandleMode(int nHandle) override;
    int MoveMode() const override;
    QString LabelText() const override;
    QPointF LabelPos() const override;
    bool DragHandle(QPointF d) override;
    bool MoveWithinScene(QGraphicsSceneMouseEvent* pEvent) override;
    void EmitMovingFlag(bool bIsMoving) override;
    void EmitReset(bool bIsMove) override;

private:
    // The closed outline through the vertices; its box is the item's.
    QPainterPath OutlinePath() const;
    // The side of the scene that the outline crosses (WKItemGeometry::PolygonSide).
    int OverflowSide() const;

    QPolygonF m_vPoint;
    int m_nGrabbedVertex = 0;
};
