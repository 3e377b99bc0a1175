// The line measurement shape: a segment with a handle at each end.
#pragma once

#include <QPointF>

#include "QWKGraphicsItem.h"
#include "QWKLineItemSignalsCtrl.h"

// Answers the base's hooks from two end points in item coordinates. A plain move changes the
// item's position and leaves the points as they are; handle drags and clamped moves rewrite them.
class QWKGraphicsLineItem : public QWKGraphicsItem
{
public:
    QWKGraphicsLineItem();
    ~QWKGraphicsLineItem() override = default;

    void SetItemInfo(QPointF startPoint, QPointF endPoint);
    void GetItemInfo(QPointF& startPoint, QPointF& endPoint) const;
    QJsonObject ToJson() const override;
    QWKLineItemSignalsCtrl* GetSignalsCtrl() const;

    QPainterPath shape() const override;

protected:
    QRectF OutlineBounds() const override;
    void PaintOutline(QPainter* pPainter) override;
    QVector<QPointF> HandlePoints() const override;
    int MoveMode() const override;
    QString LabelText() const override;
    QPointF LabelPos() const override;
    bool DragHandle(QPointF d) override;
    bool MoveWithinScene(QGraphicsSceneMouseEvent* pEvent) override;
    void EmitMovingFlag(bool bIsMoving) override;
    void EmitReset(bool bIsMove) override;

private:
    // Both ends mapped with the item's current position, so the result changes after FollowCursor.
    QLineF SceneLine() const;

    // Either end may be the left or upper one.
    QPointF m_startPoint;
    QPointF m_endPoint;
};
