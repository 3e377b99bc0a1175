/*
 * Reduces rectangles and polygons to compact per-axis data that the visitor templates walk, and
 * lists the points of each shape. A rectangle becomes one column span and one row span, whose
 * product is its set of cells. A polygon is turned once, at construction, into sorted edge
 * crossings per row, so visiting it never needs the polygon again. The list functions run the same
 * visitors without a clip.
 */
#include "ShapePixelSets.h"

#include <QtMath>

#include <algorithm>

namespace ShapePixelSets {

// With lo 2.5, hi 4.2 and candidates 1 to 4, cell 1 is left out (corners 1 and 2) and cell 2 is
// taken through its corner 3, giving [2, 4].
Span CellSpan(double lo, double hi, int from, int to)
{
    Span span;
    for (int i = from; i <= to; ++i) {
        const bool bTaken = (i >= lo && i <= hi) || (i + 1 >= lo && i + 1 <= hi);
        if (!bTaken)
            continue;
        // True only while the span is still empty, since its default is 0, -1.
        if (span.first > span.last)
            span.first = i;
        span.last = i;
    }
    return span;
}

bool RectSpans(const QRectF& rect, const QRect& clip, Span* pColumns, Span* pRows)
{
    if (rect.width() == 0.0 || rect.height() == 0.0)
        return false;
    const bool bClip = !clip.isNull();
    const double l = qMin(rect.left(), rect.right()), r = qMax(rect.left(), rect.right());
    const double t = qMin(rect.top(), rect.bottom()), b = qMax(rect.top(), rect.bottom());
    *pColumns = CellSpan(l, r, ClipFirst(static_cast<int>(rect.left()), clip.left(), bClip),
                         ClipLast(static_cast<int>(rect.right()), clip.right(), bClip));
    *pRows = CellSpan(t, b, ClipFirst(static_cast<int>(rect.top()), clip.top(), bClip),
                      ClipLast(static_cast<int>(rect.bottom()), clip.bottom(), bClip));
    return pColumns->first <= pColumns->last && pRows->first <= pRows->last;
}

PolygonRows::PolygonRows(const QPolygonF& polygon, const QRect& clip)
{
    if (polygon.isEmpty())
        return;
    const QRectF bounds = polygon.boundingRect();
    // Rounded outwards because Extent() is inclusive on both ends.
    m_extent = QRect(QPoint(qFloor(bounds.left()), qFloor(bounds.top())),
                     QPoint(qCeil(bounds.right()), qCeil(bounds.bottom())));
    if (!clip.isNull())
        m_extent = m_extent.intersected(clip);
    if (m_extent.isEmpty()) {
        m_extent = QRect();
        return;
    }
    const int nTop = m_extent.top();
    m_rows.resize(static_cast<size_t>(m_extent.height()));

    // The edges in QPolygonF's order, closed implicitly when the last point differs from the first.
    QVector<QPair<QPointF, QPointF>> edges;
    for (int n = 1; n < polygon.size(); ++n)
        edges.append({polygon.at(n - 1), polygon.at(n)});
    if (polygon.last() != polygon.first())
        edges.append({polygon.last(), polygon.first()});

    for (const auto& edge : edges) {
        qreal x1 = edge.first.x(), y1 = edge.first.y();
        qreal x2 = edge.second.x(), y2 = edge.second.y();
        if (qFuzzyCompare(y1, y2)) // horizontal edges do not cross a scan line
            continue;
        // Orients the edge towards growing y, which the half-open test below relies on.
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        for (int j = qMax(nTop, qCeil(y1)); j <= m_extent.bottom(); ++j) {
            const qreal y = j;
            // The end row is excluded so that a vertex joining edges 0..3 and 3..6 gives row 3 one
            // crossing, not two.
            if (!(y >= y1 && y < y2)) {
                if (y >= y2)
                    break;
                continue;
            }
            m_rows[static_cast<size_t>(j - nTop)].push_back(x1 + ((x2 - x1) / (y2 - y1)) * (y - y1));
        }
    }
    // Both visitors need ascending crossings: one advances a counter through them, the other pairs
    // neighbours into runs.
    for (auto& xs : m_rows)
        std::sort(xs.begin(), xs.end());
}

namespace {
template <typename ForEach>
QList<QPoint> Collect(ForEach&& forEach)
{
    QList<QPoint> points;
    forEach([&points](int i, int j) { points.append(QPoint(i, j)); });
    return points;
}
} // namespace

QList<QPoint> LinePoints(QPoint start, QPoint end)
{
    return Collect([&](auto&& visit) { ForEachLinePoint(start, end, visit); });
}

QList<QPoint> RectPoints(const QRectF& rect)
{
    return Collect([&](auto&& visit) { ForEachRectPoint(rect, visit); });
}

QList<QPoint> EllipsePoints(QPoint centre, int nRadius)
{
    return Collect([&](auto&& visit) { ForEachEllipsePoint(centre, nRadius, visit); });
}

QList<QPoint> PolygonPoints(const QPolygonF& polygon)
{
    return Collect([&](auto&& visit) { ForEachPolygonPoint(polygon, visit); });
}

} // namespace ShapePixelSets
