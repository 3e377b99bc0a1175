// The sensor-grid pixels that a measurement shape covers, in the order the statistics visit them: a line by
// Bresenham, a rectangle, a disc and a polygon by the odd-even rule; rectangles, discs and polygons are visited
// column by column (x outer, y inner).
#pragma once

#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <cstdlib>
#include <vector>

namespace ShapePixelSets {

// Bresenham from start to end, both included.
template <typename Visit>
void ForEachLinePoint(QPoint start, QPoint end, Visit&& visit)
{
    int x = start.x(), y = start.y();
    const int x1 = end.x(), y1 = end.y();
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        visit(x, y);
        if (x == x1 && y == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The inclusive column range [first, last] (first > last when empty) whose cells have a corner inside
// [lo, hi] or on its border. Corners of cell i are i and i + 1.
struct Span {
    int first = 0;
    int last = -1;
};
Span CellSpan(double lo, double hi, int from, int to);

// Cells (i, j) of the truncated extent of the rectangle with one of their four corners inside or on the border
// of the rectangle; a rectangle of zero width or height covers nothing.
template <typename Visit>
void ForEachRectPoint(const QRectF& rect, Visit&& visit)
{
    if (rect.width() == 0.0 || rect.height() == 0.0)
        return;
    // The corner test separates into a test on the column and one on the row.
    const double l = qMin(rect.left(), rect.right()), r = qMax(rect.left(), rect.right());
    const double t = qMin(rect.top(), rect.bottom()), b = qMax(rect.top(), rect.bottom());
    const Span cols = CellSpan(l, r, static_cast<int>(rect.left()), static_cast<int>(rect.right()));
    const Span rows = CellSpan(t, b, static_cast<int>(rect.top()), static_cast<int>(rect.bottom()));
    for (int i = cols.first; i <= cols.last; ++i)
        for (int j = rows.first; j <= rows.last; ++j)
            visit(i, j);
}

// Cells whose distance to the centre is at most the radius; a radius of 0 gives the centre alone.
template <typename Visit>
void ForEachEllipsePoint(QPoint centre, int nRadius, Visit&& visit)
{
    const long long r2 = static_cast<long long>(nRadius) * nRadius;
    for (int i = centre.x() - nRadius; i <= centre.x() + nRadius; ++i) {
        const long long dx = i - centre.x();
        for (int j = centre.y() - nRadius; j <= centre.y() + nRadius; ++j) {
            const long long dy = j - centre.y();
            if (dx * dx + dy * dy <= r2)
                visit(i, j);
        }
    }
}

// Odd-even membership of the grid points of a polygon's bounding box, computed row by row from the edge
// crossings with exactly the arithmetic of QPolygonF::containsPoint.
class PolygonRows {
public:
    explicit PolygonRows(const QPolygonF& polygon);
    [[nodiscard]] bool IsEmpty() const { return m_rows.empty(); }
    [[nodiscard]] const QRect& Extent() const { return m_extent; } // inclusive i and j ranges

    // Visits the inside points column by column.
    template <typename Visit>
    void ForEach(Visit&& visit) const
    {
        if (IsEmpty())
            return;
        // Crossings at or left of the current column, per row; the columns only grow.
        std::vector<size_t> passed(m_rows.size(), 0);
        for (int i = m_extent.left(); i <= m_extent.right(); ++i) {
            for (size_t n = 0; n < m_rows.size(); ++n) {
                const std::vector<double>& xs = m_rows[n];
                size_t& p = passed[n];
                while (p < xs.size() && xs[p] <= i)
                    ++p;
                if (p & 1)
                    visit(i, m_extent.top() + static_cast<int>(n));
            }
        }
    }

private:
    QRect m_extent;
    std::vector<std::vector<double>> m_rows; // sorted crossing abscissae of each row of the extent
};

template <typename Visit>
void ForEachPolygonPoint(const QPolygonF& polygon, Visit&& visit)
{
    PolygonRows(polygon).ForEach(visit);
}

// The same sets as lists.
QList<QPoint> LinePoints(QPoint start, QPoint end);
QList<QPoint> RectPoints(const QRectF& rect);
QList<QPoint> EllipsePoints(QPoint centre, int nRadius);
QList<QPoint> PolygonPoints(const QPolygonF& polygon);

} // namespace ShapePixelSets
