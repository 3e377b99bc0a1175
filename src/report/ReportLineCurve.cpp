/*
 * Turns samples into curve points, and the points into shapes to paint. Points scales the samples
 * into the rectangle, and ShapeOf then picks one of two forms by comparing the number of points
 * with the number of columns. Sparse curves keep their points, while dense ones go through
 * ColumnsOf, which reduces them to a vertical range per column, from which both the rectangles and
 * the outlines are built. The points have to run from left to right, as Points delivers them.
 */
#include "ReportLineCurve.h"

#include <algorithm>

namespace ReportLineCurve {

QPolygonF Points(const QVector<float>& samples, float fMin, float fMax, const QRect& rect)
{
    QPolygonF points;
    const int nCount = samples.size();
    // One sample would make the step below divide by zero.
    if (nCount < 2)
        return points;
    // Equal limits would divide by zero further down. Samples outside the limits are not clamped,
    // so their points lie outside the rectangle.
    float fSpan = fMax - fMin;
    if (fSpan <= 0)
        fSpan = 1.0f;
    const qreal step = static_cast<qreal>(rect.width()) / (nCount - 1);
    points.reserve(nCount);
    for (int i = 0; i < nCount; ++i)
        points.append(QPointF(rect.left() + i * step, rect.bottom() - rect.height() * (samples.at(i) - fMin) / fSpan));
    return points;
}

namespace {

// One column of a dense curve: its span and the screen's y range the pen covers there, before widening.
struct Column {
    qreal left = 0;
    qreal right = 0;
    qreal top = 0;    // the highest point (smallest y)
    qreal bottom = 0; // the lowest point
};

// Needs at least one point. A column is added whenever the column number changes, so points out of
// x order would add the same column twice, and a column without points gets no entry.
QVector<Column> ColumnsOf(const QPolygonF& points, const QRect& rect, int nColumns)
{
    const qreal width = static_cast<qreal>(rect.width()) / nColumns;
    QVector<Column> columns;
    columns.reserve(nColumns);
    int nCurrent = -1;
    qreal previousY = points.first().y();
    for (const QPointF& point : points) {
        // The last point lies on the right edge, one column too far: at width 300 with 100 columns
        // it gives 300 / 3 = 100, which is clamped to 99.
        const int nColumn = std::clamp(static_cast<int>((point.x() - rect.left()) / width), 0, nColumns - 1);
        if (nColumn != nCurrent) {
            // The stroke from the column before ends here: its last point belongs to this column's range too.
            Column column;
            column.left = rect.left() + nColumn * width;
            column.right = column.left + width;
            column.top = std::min(previousY, point.y());
            column.bottom = std::max(previousY, point.y());
            columns.append(column);
            nCurrent = nColumn;
        }
        Column& column = columns.last();
        column.top = std::min(column.top, point.y());
        column.bottom = std::max(column.bottom, point.y());
        previousY = point.y();
    }
    return columns;
}

} // namespace

Shape ShapeOf(const QPolygonF& points, const QRect& rect, int nColumns, qreal penWidth)
{
    Shape shape;
    if (points.size() < 2 || rect.width() <= 0 || nColumns <= 0)
        return shape;
    if (points.size() <= nColumns) {
        shape.line = points;
        shape.area.reserve(points.size() + 2);
        // The two added corners on the bottom edge close the area below the curve.
        shape.area << QPointF(points.first().x(), rect.bottom()) << points
                   << QPointF(points.last().x(), rect.bottom());
        return shape;
    }

    QVector<Column> columns = ColumnsOf(points, rect, nColumns);
    const qreal half = penWidth / 2;
    // The pen's caps reach half its width beyond the first and last point.
    columns.first().left -= half;
    columns.last().right += half;
    shape.bandRects.reserve(columns.size());
    shape.areaRects.reserve(columns.size());
    shape.band.reserve(2 * columns.size() + 2);
    shape.area.reserve(columns.size() + 2);
    for (const Column& column : qAsConst(columns)) {
        const qreal width = column.right - column.left;
        // With a top of 40, a bottom of 55 and a pen of 2, the band runs from 39 to 56. A flat
        // stretch still gets the pen's full width as its height.
        shape.bandRects.append(QRectF(column.left, column.top - half, width, column.bottom - column.top + penWidth));
        // A column that reaches the bottom edge has no area left below it and would give an empty
        // or negative height, so areaRects can be shorter than bandRects and their indexes need
        // not match.
        if (column.bottom < rect.bottom())
            shape.areaRects.append(QRectF(column.left, column.bottom, width, rect.bottom() - column.bottom));
    }

    // The same as outlines through the columns' middles, from their ends.
    const auto Middle = [](const Column& column) { return (column.left + column.right) / 2; };
    shape.band << QPointF(columns.first().left, columns.first().top - half);
    for (const Column& column : qAsConst(columns))
        shape.band << QPointF(Middle(column), column.top - half);
    shape.band << QPointF(columns.last().right, columns.last().top - half)
               << QPointF(columns.last().right, columns.last().bottom + half);
    // The lower edge is walked from right to left, so that the outline runs around the band
    // instead of crossing itself.
    for (auto it = columns.crbegin(); it != columns.crend(); ++it)
        shape.band << QPointF(Middle(*it), it->bottom + half);
    shape.band << QPointF(columns.first().left, columns.first().bottom + half);
    // The area starts and ends at the curve's own end points, not at the column edges widened for
    // the pen's caps.
    shape.area << QPointF(points.first().x(), rect.bottom());
    for (const Column& column : qAsConst(columns))
        shape.area << QPointF(Middle(column), column.bottom);
    shape.area << QPointF(points.last().x(), rect.bottom());
    return shape;
}

} // namespace ReportLineCurve
