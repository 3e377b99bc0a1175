// The circle measurement shape: a circle of whole-number radius with a handle left, right, above and below.
#pragma once

#include <QPointF>

#include "QWKEllipseItemSignalsCtrl.h"
#include "QWKGraphicsItem.h"

class QWKGraphicsEllipseItem : public QWKGraphicsItem
{
public:
    QWKGraphicsEllipseItem();
    ~QWKGraphicsEllipseItem() override = default;

    void SetItemInfo(QPointF posCenter, int nRadius);
    void GetItemInfo(QPointF& posCenter, int& nRadius) const;
    QJsonObject ToJson() const override;
    QWKEllipseItemSignalsCtrl* GetSignalsCtrl() const;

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
    // Keeps the circle of the newly stored radius inside the scene; sets the changed flag when it had to.
    void ClampRadius();

    QPointF m_posCenter;
    int m_nRadius = 0;
    bool m_bIsChanged = false;
};
