/*
 * Computes the highest, lowest and average temperature under a line, rectangle, disc or polygon,
 * and the temperature of a single point. Begin must come first: it sets the mapping, the pixel
 * cache and the frame that all later calls read. Each shape method works out a bounding extent and
 * hands Collect a walk over its pixels, and Collect turns each sensor position into a frame index
 * through two per-axis tables.
 */
#include "ShapeTempCalculator.h"

#include <QtGlobal>

#include "ShapePixelSets.h"

ShapeTempCalculator::ShapeTempCalculator() = default;

void ShapeTempCalculator::Begin(const SensorMapping& mapping, const TempPixelRule& rule, const uint8_t* pTempData)
{
    m_mapping = mapping;
    if (m_cache)
        m_cache->Reset(rule);
    else
        m_cache.emplace(rule);
    // Only the pointer is kept, so the buffer must stay valid for as long as shapes are measured
    // on this frame.
    m_pTempData = pTempData;
    // The new mapping may place the same extent elsewhere, so the axis tables must be rebuilt even
    // if the next shape has the same extent.
    m_axesExtent = QRect();
}

float ShapeTempCalculator::PointTemp(QPoint ptSensor)
{
    const QPoint ptFrame = m_mapping.MapToFramePoint(ptSensor);
    // The index is clamped, so a point mapped outside the frame still reads a pixel.
    return m_cache->At(m_pTempData, TempPlane::ClampedIndex(m_mapping.DeviceType(), ptFrame));
}

// Splits the frame index into an x part and a y part, so that a pixel costs one addition instead
// of a full mapping. The tables are kept while the extent stays the same.
void ShapeTempCalculator::PrepareAxes(const QRect& extent)
{
    if (extent == m_axesExtent)
        return;
    m_axesExtent = extent;
    const int nDeviceType = m_mapping.DeviceType();
    const int nColumns = TempPlane::Columns(nDeviceType);
    const int nRows = TempPlane::Rows(nDeviceType);
    const auto columnPart = [&](int v) { return qBound(0, m_mapping.FrameColumnOf(v), nColumns - 1); };
    // Already multiplied by the row length: with 4 columns, row 2 gives 8, and adding column 3
    // gives index 11.
    const auto rowPart = [&](int v) { return qBound(0, m_mapping.FrameRowOf(v), nRows - 1) * nColumns; };
    // With swapped axes sensor x selects the frame row and sensor y the column; the sum of the two
    // parts is the index either way.
    const bool bSwapped = m_mapping.AxesSwapped();
    m_xPart.resize(static_cast<size_t>(extent.width()));
    m_yPart.resize(static_cast<size_t>(extent.height()));
    for (int x = extent.left(); x <= extent.right(); ++x)
        m_xPart[static_cast<size_t>(x - extent.left())] = bSwapped ? rowPart(x) : columnPart(x);
    for (int y = extent.top(); y <= extent.bottom(); ++y)
        m_yPart[static_cast<size_t>(y - extent.top())] = bSwapped ? columnPart(y) : rowPart(y);
}

// The walk must visit only points inside extent, since the axis tables cover nothing more. An
// empty extent or a walk without pixels returns the default stats.
template <typename ForEach>
ShapeTempStats ShapeTempCalculator::Collect(const QRect& extent, ForEach&& forEach)
{
    ShapeTempStats stats;
    if (extent.isEmpty())
        return stats;
    PrepareAxes(extent);
    const int* pX = m_xPart.data() - extent.left();
    const int* pY = m_yPart.data() - extent.top();
    TempPixelCache& cache = *m_cache;
    const uint8_t* pTempData = m_pTempData;
    float fMax = 0.0f, fMin = 0.0f, fSum = 0.0f;
    int nMaxX = 0, nMaxY = 0, nMinX = 0, nMinY = 0, nCount = 0;
    forEach([&](int x, int y) {
        const float t = cache.At(pTempData, pX[x] + pY[y]);
        // The first pixel seeds the extremes; starting from 0 would report a maximum of 0 for a
        // shape whose pixels are all below zero.
        if (nCount == 0) {
            fMax = fMin = fSum = t;
            nMaxX = nMinX = x;
            nMaxY = nMinY = y;
        } else {
            // Strict comparisons keep the first visited pixel among equals, so the walk's order
            // decides the reported position.
            if (t > fMax) {
                fMax = t;
                nMaxX = x;
                nMaxY = y;
            }
            if (t < fMin) {
                fMin = t;
                nMinX = x;
                nMinY = y;
            }
            fSum += t;
        }
        ++nCount;
    });
    if (nCount == 0)
        return stats;
    stats.fMax = fMax;
    stats.fMin = fMin;
    stats.fAverage = fSum / static_cast<float>(nCount);
    stats.ptMax = QPoint(nMaxX, nMaxY);
    stats.ptMin = QPoint(nMinX, nMinY);
    stats.nCount = nCount;
    return stats;
}

ShapeTempStats ShapeTempCalculator::Line(QPoint start, QPoint end)
{
    // Sorts the corners, as a line may run in any direction: (5,2) to (1,4) gives the extent (1,2)
    // to (5,4).
    const QRect extent(QPoint(qMin(start.x(), end.x()), qMin(start.y(), end.y())),
                       QPoint(qMax(start.x(), end.x()), qMax(start.y(), end.y())));
    return Collect(extent, [&](auto&& visit) { ShapePixelSets::ForEachLinePoint(start, end, visit); });
}

ShapeTempStats ShapeTempCalculator::Rect(const QRectF& rect)
{
    // Truncates as ForEachRectPoint does for its cell range: edges at 2.7 and 5.2 give columns 2
    // to 5.
    const QRect extent(QPoint(static_cast<int>(rect.left()), static_cast<int>(rect.top())),
                       QPoint(static_cast<int>(rect.right()), static_cast<int>(rect.bottom())));
    return Collect(extent, [&](auto&& visit) { ShapePixelSets::ForEachRectPoint(rect, visit); });
}

ShapeTempStats ShapeTempCalculator::Ellipse(QPoint centre, int nRadius)
{
    // Radius 0 leaves a one-pixel extent, the centre; a negative radius makes it empty.
    const QRect extent(centre - QPoint(nRadius, nRadius), centre + QPoint(nRadius, nRadius));
    return Collect(extent, [&](auto&& visit) { ShapePixelSets::ForEachEllipsePoint(centre, nRadius, visit); });
}

ShapeTempStats ShapeTempCalculator::Polygon(const QPolygonF& polygon)
{
    // Built once, as it supplies both the extent and the walk.
    const ShapePixelSets::PolygonRows rows(polygon);
    return Collect(rows.Extent(), [&](auto&& visit) { rows.ForEach(visit); });
}
