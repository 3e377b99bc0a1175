/*
 * Flattens a rounded outline to whole-pixel points and fills that polygon.
 */
#include "RoundedRegion.h"

#include <QPainterPath>
#include <QPolygon>

QRegion RoundedRegion(const QRect& rect, qreal dRadius)
{
    // Qt caps the radius at half a side; zero leaves square corners.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), dRadius, dRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}
