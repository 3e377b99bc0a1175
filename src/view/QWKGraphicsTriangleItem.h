// The small triangle that marks the hottest (direction 1, red, body below the tip) or coldest (direction 0, blue,
// body above the tip) spot of a shape. Its tip is the item's origin; the view places it with setPos.
#pragma once

#include <QPolygonF>

#include "QWKGraphicsItem.h"

class QWKGraphicsTriangleItem : public QWKGraphicsItem
{
public:
    static constexpr int kDirectionMax = 1;
    static constexpr int kDirectionMin = 0;

    explicit QWKGraphicsTriangleItem(int nDirection);
    ~QWKGraphicsTriangleItem() override = default;

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem* pOption, QWidget* pWidget) override;

    // The triangle of a direction around the origin; empty for an unknown direction.
    [[nodiscard]] static QPolygonF Triangle(int nDirection);

protected:
    QRectF OutlineBounds() const override;

private:
    int m_nDirection = kDirectionMax;
};
