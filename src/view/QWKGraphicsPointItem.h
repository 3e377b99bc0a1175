// The point measurement shape: a dot in a ring with four ticks, moved as a whole (it has no handles).
#pragma once

#include <QPointF>

#include "QWKGraphicsItem.h"
#include "QWKPointItemSignalsCtrl.h"

class QWKGraphicsPointItem : public QWKGraphicsItem
{
public:
    QWKGraphicsPointItem();
    ~QWKGraphicsPointItem() override = default;

    void SetItemInfo(QPointF pos);
    QPointF GetItemInfo() const;
    QJsonObject ToJson() const override;
    QWKPointItemSignalsCtrl* GetSignalsCtrl() const;

    QPainterPath shape() const override;

protected:
    QRectF OutlineBounds() const override;
    void PaintOutline(QPainter* pPainter) override;
    int MoveMode() const override;
    QString LabelText() const override;
    QPointF LabelPos() const override;
    bool MoveWithinScene(QGraphicsSceneMouseEvent* pEvent) override;
    void EmitMovingFlag(bool bIsMoving) override;
    void EmitReset(bool bIsMove) override;

private:
    QPointF m_pos;
};
