// The rectangle measurement shape: four edges with a handle at each corner.
#pragma once

#include <QRectF>

#include "QWKGraphicsItem.h"
#include "QWKRectItemSignalsCtrl.h"

// Geometry goes in and comes out unchecked; the clamping to the scene happens in the drag, move
// and reset overrides.
class QWKGraphicsRectItem : public QWKGraphicsItem
{
public:
    QWKGraphicsRectItem();
    ~QWKGraphicsRectItem() override = default;

    void SetItemInfo(QRectF rectF);
    // In item coordinates, and with a negative width or height while corners are crossed.
    QRectF GetItemInfo() const;
    QJsonObject ToJson() const override;
    QWKRectItemSignalsCtrl* GetSignalsCtrl() const;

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
    // bIsMove is ignored: a move and a corner drag send the same signal.
    void EmitReset(bool bIsMove) override;

private:
    // The rectangle's box in scene coordinates (normalised).
    QRectF SceneBox() const;

    // Not normalised, so each corner keeps its handle while it is dragged past another.
    QRectF m_rectF;
};
