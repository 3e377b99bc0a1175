// The sensor-grid pixels that a measurement shape covers, in the order the statistics visit them: a line by
// Bresenham, a rectangle, a disc and a polygon by the odd-even rule; rectangles, discs and polygons are visited
// column by column (x outer, y inner).
#pragma once

#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>

#include <cmath>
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

// Every set below may be limited to the cells inside a clip rectangle (a null QRect: no limit); the cells
// outside it are never visited, so a shape far larger than the grid costs no more than the grid.
inline int ClipFirst(int nFirst, int nClipFirst, bool bClip) { return bClip ? qMax(nFirst, nClipFirst) : nFirst; }
inline int ClipLast(int nLast, int nClipLast, bool bClip) { return bClip ? qMin(nLast, nClipLast) : nLast; }

// Cells (i, j) of the truncated extent of the rectangle with one of their four corners inside or on the border
// of the rectangle; a rectangle of zero width or height covers nothing. The corner test separates into a test on
// the column and one on the row: the cells are the columns of *pColumns times the rows of *pRows (false: none).
bool RectSpans(const QRectF& rect, const QRect& clip, Span* pColumns, Span* pRows);

// The same as column runs: visitRun(x, first y, last y); or, bAlongRows, as row runs top to bottom:
// visitRun(y, first x, last x).
template <typename VisitRun>
void ForEachRectRun(const QRectF& rect, VisitRun&& visitRun, const QRect& clip = QRect(), bool bAlongRows = false)
{
    Span cols, rows;
    if (!RectSpans(rect, clip, &cols, &rows))
        return;
    const Span& across = bAlongRows ? rows : cols;
    const Span& along = bAlongRows ? cols : rows;
    for (int i = across.first; i <= across.last; ++i)
        visitRun(i, along.first, along.last);
}

template <typename Visit>
void ForEachRectPoint(const QRectF& rect, Visit&& visit)
{
    ForEachRectRun(rect, [&visit](int x, int nFirst, int nLast) {
        for (int y = nFirst; y <= nLast; ++y)
            visit(x, y);
    });
}

// Cells whose distance to the centre is at most the radius, as column runs: visitRun(x, first y, last y),
// columns left to right; a radius of 0 gives the centre alone.
template <typename VisitRun>
void ForEachEllipseRun(QPoint centre, int nRadius, VisitRun&& visitRun, const QRect& clip = QRect())
{
    const bool bClip = !clip.isNull();
    const long long r2 = static_cast<long long>(nRadius) * nRadius;
    const int nLastColumn = ClipLast(centre.x() + nRadius, clip.right(), bClip);
    for (int i = ClipFirst(centre.x() - nRadius, clip.left(), bClip); i <= nLastColumn; ++i) {
        const long long dx = i - centre.x();
        // The largest k with dx^2 + k^2 <= r^2.
        long long k = static_cast<long long>(std::sqrt(static_cast<double>(r2 - dx * dx)));
        while (k * k + dx * dx > r2)
            --k;
        while ((k + 1) * (k + 1) + dx * dx <= r2)
            ++k;
        const int nFirst = ClipFirst(static_cast<int>(centre.y() - k), clip.top(), bClip);
        const int nLast = ClipLast(static_cast<int>(centre.y() + k), clip.bottom(), bClip);
        if (nFirst <= nLast)
            visitRun(i, nFirst, nLast);
    }
}

// The same disc as row runs, rows top to bottom: visitRun(y, first x, last x). The disc is symmetric in its two
// axes, so its rows are the columns of the disc with the axes exchanged.
template <typename VisitRun>
void ForEachEllipseRowRun(QPoint centre, int nRadius, VisitRun&& visitRun, const QRect& clip = QRect())
{
    const QRect exchanged = clip.isNull() ? QRect() : QRect(clip.top(), clip.left(), clip.height(), clip.width());
    ForEachEllipseRun(QPoint(centre.y(), centre.x()), nRadius, visitRun, exchanged);
}

template <typename Visit>
void ForEachEllipsePoint(QPoint centre, int nRadius, Visit&& visit)
{
    ForEachEllipseRun(centre, nRadius, [&visit](int x, int nFirst, int nLast) {
        for (int y = nFirst; y <= nLast; ++y)
            visit(x, y);
    });
}

// Odd-even membership of the grid points of a polygon's bounding box, computed row by row from the edge
// crossings with exactly the arithmetic of QPolygonF::containsPoint.
class PolygonRows {
public:
    explicit PolygonRows(const QPolygonF& polygon, const QRect& clip = QRect());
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

    // The same points as runs along the rows: visitRun(y, first x, last x), rows top to bottom, runs left to
    // right. A point is inside when an odd number of the row's crossings lie at or left of it.
    template <typename VisitRun>
    void ForEachRowRun(VisitRun&& visitRun) const
    {
        for (size_t n = 0; n < m_rows.size(); ++n) {
            const std::vector<double>& xs = m_rows[n];
            const int y = m_extent.top() + static_cast<int>(n);
            for (size_t k = 0; k < xs.size(); k += 2) {
                const int nFirst = qMax(m_extent.left(), static_cast<int>(std::ceil(xs[k])));
                const int nLast = k + 1 < xs.size()
                                      ? qMin(m_extent.right(), static_cast<int>(std::ceil(xs[k + 1])) - 1)
                                      : m_extent.right();
                if (nFirst <= nLast)
                    visitRun(y, nFirst, nLast);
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
