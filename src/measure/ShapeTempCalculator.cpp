#include "ShapeTempCalculator.h"

#include <QtGlobal>

#include <limits>

#include "ShapePixelSets.h"

namespace {
// Folds temperatures into maximum, minimum and sum. Pixels arrive one by one or as runs along a column or a
// row; the statistics are those of the column-by-column order (x outer, y inner) in every case.
class StatsFold {
public:
    // Pixels outside the extent are passed over; pSamples, when given, receives every temperature taken.
    StatsFold(const TempPlaneTable& table, const uint8_t* pTempData, const int* pX, const int* pY,
              const QRect& extent, QVector<float>* pSamples)
        : m_pValues(table.Values()), m_pTempData(pTempData), m_pX(pX), m_pY(pY), m_extent(extent),
          m_pSamples(pSamples)
    {
    }

    // Pixels visited in the statistics' own order: the earliest one keeps a tie.
    void Add(int x, int y)
    {
        if (!m_extent.contains(x, y))
            return;
        const float t = Temp(m_pX[x] + m_pY[y]);
        if (m_pSamples)
            m_pSamples->append(t);
        Take(t, x, y);
        m_dSum += t;
        ++m_nCount;
    }

    // Column x, rows first..last.
    void AddColumnRun(int x, int nFirst, int nLast) { AddRun<true>(x, nFirst, nLast); }
    // Row y, columns first..last: rows cut across the statistics' order, so ties are settled by position.
    void AddRowRun(int y, int nFirst, int nLast) { AddRun<false>(y, nFirst, nLast); }

    ShapeTempStats Result() const
    {
        ShapeTempStats stats;
        if (m_nCount == 0)
            return stats;
        stats.fMax = m_fMax;
        stats.fMin = m_fMin;
        stats.fAverage = static_cast<float>(m_dSum / m_nCount);
        stats.ptMax = m_ptMax;
        stats.ptMin = m_ptMin;
        stats.nCount = m_nCount;
        return stats;
    }

private:
    float Temp(int nIndex) const { return m_pValues[TempPlane::RawAt(m_pTempData, nIndex)]; }

    void Take(float t, int x, int y)
    {
        if (t > m_fMax) {
            m_fMax = t;
            m_ptMax = QPoint(x, y);
        }
        if (t < m_fMin) {
            m_fMin = t;
            m_ptMin = QPoint(x, y);
        }
    }

    static bool Earlier(QPoint pt, QPoint ptBest)
    {
        return pt.x() < ptBest.x() || (pt.x() == ptBest.x() && pt.y() < ptBest.y());
    }

    // A run's extremes and sum come from independent lanes instead of one long chain of comparisons; only a
    // run that beats the best so far is searched again for the position. The sum runs in double precision:
    // a single-precision running sum drifts by tenths over a large shape, so that a uniform area could
    // average below its own minimum.
    template <bool bColumn>
    void AddRun(int nFixed, int nFirst, int nLast)
    {
        const int nBase = bColumn ? m_pX[nFixed] : m_pY[nFixed];
        const int* pAlong = bColumn ? m_pY : m_pX;
        const uint8_t* pTempData = m_pTempData;
        const float* pValues = m_pValues;
        const auto temp = [&](int k) { return pValues[TempPlane::RawAt(pTempData, nBase + pAlong[k])]; };
        if (m_pSamples) {
            for (int k = nFirst; k <= nLast; ++k)
                m_pSamples->append(temp(k));
        }

        // Four lanes in one vector register each for maximum, minimum and the two halves of the sum.
        using Floats = float __attribute__((vector_size(16)));
        using Doubles = double __attribute__((vector_size(16)));
        constexpr float kInf = std::numeric_limits<float>::infinity();
        Floats vMax = {-kInf, -kInf, -kInf, -kInf}, vMin = {kInf, kInf, kInf, kInf};
        Doubles vSumLow = {0.0, 0.0}, vSumHigh = {0.0, 0.0};
        int k = nFirst;
        for (; k + 3 <= nLast; k += 4) {
            const Floats t = {temp(k), temp(k + 1), temp(k + 2), temp(k + 3)};
            vMax = t > vMax ? t : vMax;
            vMin = t < vMin ? t : vMin;
            vSumLow += Doubles{t[0], t[1]};
            vSumHigh += Doubles{t[2], t[3]};
        }
        float fRunMax = -kInf, fRunMin = kInf;
        double dRunSum = (vSumLow[0] + vSumLow[1]) + (vSumHigh[0] + vSumHigh[1]);
        for (; k <= nLast; ++k) {
            const float t = temp(k);
            fRunMax = t > fRunMax ? t : fRunMax;
            fRunMin = t < fRunMin ? t : fRunMin;
            dRunSum += t;
        }
        for (int l = 0; l < 4; ++l) {
            fRunMax = vMax[l] > fRunMax ? vMax[l] : fRunMax;
            fRunMin = vMin[l] < fRunMin ? vMin[l] : fRunMin;
        }
        m_dSum += dRunSum;
        m_nCount += nLast - nFirst + 1;

        // Along a run the positions only grow in the statistics' order, so the run's first extreme is its
        // candidate. Column runs come in that order too; row runs may tie with an earlier-ordered best.
        const auto position = [&](float fValue) {
            int kFound = nFirst;
            while (temp(kFound) != fValue)
                ++kFound;
            return bColumn ? QPoint(nFixed, kFound) : QPoint(kFound, nFixed);
        };
        if (fRunMax > m_fMax || (!bColumn && fRunMax == m_fMax)) {
            const QPoint pt = position(fRunMax);
            if (fRunMax > m_fMax || Earlier(pt, m_ptMax)) {
                m_fMax = fRunMax;
                m_ptMax = pt;
            }
        }
        if (fRunMin < m_fMin || (!bColumn && fRunMin == m_fMin)) {
            const QPoint pt = position(fRunMin);
            if (fRunMin < m_fMin || Earlier(pt, m_ptMin)) {
                m_fMin = fRunMin;
                m_ptMin = pt;
            }
        }
    }

    const float* m_pValues;
    const uint8_t* m_pTempData;
    const int* m_pX;
    const int* m_pY;
    QRect m_extent;
    QVector<float>* m_pSamples;
    // Every temperature is finite, so the first one sets both.
    float m_fMax = -std::numeric_limits<float>::infinity();
    float m_fMin = std::numeric_limits<float>::infinity();
    QPoint m_ptMax;
    QPoint m_ptMin;
    double m_dSum = 0.0;
    int m_nCount = 0;
};
} // namespace

ShapeTempCalculator::ShapeTempCalculator() = default;

void ShapeTempCalculator::Begin(const SensorMapping& mapping, const TempPixelRule& rule, const uint8_t* pTempData)
{
    m_mapping = mapping;
    m_table.Build(rule, pTempData);
    m_pTempData = pTempData;
    m_axesExtent = QRect();
}

float ShapeTempCalculator::PointTemp(QPoint ptSensor)
{
    const QPoint ptFrame = m_mapping.MapToFramePoint(ptSensor);
    return m_table.At(m_pTempData, TempPlane::ClampedIndex(m_mapping.DeviceType(), ptFrame));
}

void ShapeTempCalculator::PrepareAxes(const QRect& extent)
{
    if (extent == m_axesExtent)
        return;
    m_axesExtent = extent;
    const int nDeviceType = m_mapping.DeviceType();
    const int nColumns = TempPlane::Columns(nDeviceType);
    const int nRows = TempPlane::Rows(nDeviceType);
    const auto columnPart = [&](int v) { return qBound(0, m_mapping.FrameColumnOf(v), nColumns - 1); };
    const auto rowPart = [&](int v) { return qBound(0, m_mapping.FrameRowOf(v), nRows - 1) * nColumns; };
    const bool bSwapped = m_mapping.AxesSwapped();
    m_xPart.resize(static_cast<size_t>(extent.width()));
    m_yPart.resize(static_cast<size_t>(extent.height()));
    for (int x = extent.left(); x <= extent.right(); ++x)
        m_xPart[static_cast<size_t>(x - extent.left())] = bSwapped ? rowPart(x) : columnPart(x);
    for (int y = extent.top(); y <= extent.bottom(); ++y)
        m_yPart[static_cast<size_t>(y - extent.top())] = bSwapped ? columnPart(y) : rowPart(y);
}

// The shape's extent, cut to the clip; the pixel sets are asked for the cells of that extent only.
template <typename Feed>
ShapeTempStats ShapeTempCalculator::Collect(QRect extent, const ShapeTempSampling& sampling, Feed&& feed)
{
    if (!sampling.clip.isNull())
        extent = extent.intersected(sampling.clip);
    if (extent.isEmpty())
        return ShapeTempStats();
    PrepareAxes(extent);
    StatsFold fold(m_table, m_pTempData, m_xPart.data() - extent.left(), m_yPart.data() - extent.top(), extent,
                   sampling.pSamples);
    feed(fold, extent);
    return fold.Result();
}

ShapeTempStats ShapeTempCalculator::Line(QPoint start, QPoint end, const ShapeTempSampling& sampling)
{
    const QRect extent(QPoint(qMin(start.x(), end.x()), qMin(start.y(), end.y())),
                       QPoint(qMax(start.x(), end.x()), qMax(start.y(), end.y())));
    return Collect(extent, sampling, [&](StatsFold& fold, const QRect&) {
        ShapePixelSets::ForEachLinePoint(start, end, [&fold](int x, int y) { fold.Add(x, y); });
    });
}

ShapeTempStats ShapeTempCalculator::Rect(const QRectF& rect, const ShapeTempSampling& sampling)
{
    const QRect extent(QPoint(static_cast<int>(rect.left()), static_cast<int>(rect.top())),
                       QPoint(static_cast<int>(rect.right()), static_cast<int>(rect.bottom())));
    return Collect(extent, sampling, [&](StatsFold& fold, const QRect& clip) {
        ShapePixelSets::ForEachRectRun(
            rect, [&fold](int x, int y0, int y1) { fold.AddColumnRun(x, y0, y1); }, clip);
    });
}

ShapeTempStats ShapeTempCalculator::Ellipse(QPoint centre, int nRadius, const ShapeTempSampling& sampling)
{
    const QRect extent(centre - QPoint(nRadius, nRadius), centre + QPoint(nRadius, nRadius));
    return Collect(extent, sampling, [&](StatsFold& fold, const QRect& clip) {
        ShapePixelSets::ForEachEllipseRun(
            centre, nRadius, [&fold](int x, int y0, int y1) { fold.AddColumnRun(x, y0, y1); }, clip);
    });
}

ShapeTempStats ShapeTempCalculator::Polygon(const QPolygonF& polygon, const ShapeTempSampling& sampling)
{
    const ShapePixelSets::PolygonRows rows(polygon, sampling.clip);
    return Collect(rows.Extent(), sampling, [&](StatsFold& fold, const QRect&) {
        // Samples keep the set's column-by-column order; the statistics alone may go along the rows.
        if (sampling.pSamples)
            rows.ForEach([&fold](int x, int y) { fold.Add(x, y); });
        else
            rows.ForEachRowRun([&fold](int y, int x0, int x1) { fold.AddRowRun(y, x0, x1); });
    });
}
