#include "ShapeTempCalculator.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "LineWalk.h"
#include "RawSpanScan.h"
#include "ShapePixelSets.h"

namespace {

// The raw values themselves: for a rule that is an exact line on them (TempPixelRule::IsExactLine).
struct RawValues {
    using Value = int;
    using Sum = uint64_t;
    static constexpr Value kBelowAll = -1;
    static constexpr Value kAboveAll = 0x10000;
    const uint8_t* pTempData;
    Value At(int nIndex) const { return TempPlane::RawAt(pTempData, nIndex); }
};

// Temperatures, from the value cache. Every temperature is finite.
struct TempValues {
    using Value = float;
    using Sum = double; // a single-precision running sum drifts by tenths over a large shape
    static constexpr Value kBelowAll = -std::numeric_limits<float>::infinity();
    static constexpr Value kAboveAll = std::numeric_limits<float>::infinity();
    const uint8_t* pTempData;
    const float* pValues;
    Value At(int nIndex) const { return pValues[TempPlane::RawAt(pTempData, nIndex)]; }
};

template <typename Domain>
struct Summary {
    typename Domain::Value max;
    typename Domain::Value min;
    typename Domain::Sum sum;
};

// The extremes and sum of at(first) .. at(last) from four independent lanes instead of one long chain of
// comparisons.
template <typename Domain, typename At>
Summary<Domain> SummarizeLanes(const At& at, int nFirst, int nLast)
{
    using Value = typename Domain::Value;
    constexpr int kLanes = 4;
    Value max[kLanes], min[kLanes];
    typename Domain::Sum sum[kLanes];
    for (int l = 0; l < kLanes; ++l) {
        max[l] = Domain::kBelowAll;
        min[l] = Domain::kAboveAll;
        sum[l] = 0;
    }
    int k = nFirst;
    for (; k + kLanes - 1 <= nLast; k += kLanes) {
        for (int l = 0; l < kLanes; ++l) {
            const Value v = at(k + l);
            max[l] = v > max[l] ? v : max[l];
            min[l] = v < min[l] ? v : min[l];
            sum[l] += v;
        }
    }
    for (; k <= nLast; ++k) {
        const Value v = at(k);
        max[0] = v > max[0] ? v : max[0];
        min[0] = v < min[0] ? v : min[0];
        sum[0] += v;
    }
    const auto larger = [](Value a, Value b) { return a > b ? a : b; };
    const auto smaller = [](Value a, Value b) { return a < b ? a : b; };
    return {larger(larger(max[0], max[1]), larger(max[2], max[3])),
            smaller(smaller(min[0], min[1]), smaller(min[2], min[3])), (sum[0] + sum[1]) + (sum[2] + sum[3])};
}

bool IsOnPlane(int nDeviceType, QPoint ptFrame)
{
    return ptFrame.x() >= 0 && ptFrame.x() < TempPlane::Columns(nDeviceType) && ptFrame.y() >= 0
           && ptFrame.y() < TempPlane::Rows(nDeviceType);
}

bool Earlier(QPoint pt, QPoint ptBest) { return pt.x() < ptBest.x() || (pt.x() == ptBest.x() && pt.y() < ptBest.y()); }

// Folds a shape's pixels into maximum, minimum and sum, with the positions of the extremes in the statistics' own
// order (column by column: x outer, y inner), the earliest pixel keeping a tie. Pixels come one by one in that
// order, or as runs: along columns in that order, or along rows top to bottom. A run's extremes are compared as a
// whole; where they lie is looked for once, at the end, in the runs that hold the final extremes.
template <typename Domain>
class StatsFold {
public:
    using Value = typename Domain::Value;
    using Sum = typename Domain::Sum;

    // pX, pY: the plane index parts of sensor x and y. bPlaneRows: the runs step along the plane's rows, so that
    // a run without clamped or zoomed pixels is a stretch of memory. pSamples receives every value in order.
    StatsFold(Domain domain, const int* pX, const int* pY, bool bColumns, bool bPlaneRows,
              QVector<float>* pSamples = nullptr)
        : m_domain(domain), m_pX(pX), m_pY(pY), m_bColumns(bColumns), m_bPlaneRows(bPlaneRows), m_pSamples(pSamples)
    {
    }

    void Add(int x, int y)
    {
        const Value v = m_domain.At(m_pX[x] + m_pY[y]);
        Sample(v);
        if (v > m_max.value) {
            m_max.value = v;
            m_max.pt = QPoint(x, y);
        }
        if (v < m_min.value) {
            m_min.value = v;
            m_min.pt = QPoint(x, y);
        }
        m_sum += v;
        ++m_nCount;
    }

    void AddRun(const ShapePixelRun& run)
    {
        const auto at = [this, nBase = Base(run), pAlong = Along()](int k) { return m_domain.At(nBase + pAlong[k]); };
        for (int k = run.nFirst; m_pSamples && k <= run.nLast; ++k)
            Sample(at(k));
        Summary<Domain> summary;
        if constexpr (std::is_same_v<Domain, RawValues>) {
            if (IsStretch(run)) {
                const RawSpanScan::Summary s = RawSpanScan::Summarize(StretchBytes(run), Length(run));
                summary = {s.nMax, s.nMin, s.nSum};
            } else {
                summary = SummarizeLanes<Domain>(at, run.nFirst, run.nLast);
            }
        } else {
            summary = SummarizeLanes<Domain>(at, run.nFirst, run.nLast);
        }
        m_sum += summary.sum;
        m_nCount += Length(run);
        Consider(m_max, summary.max, Domain::kBelowAll, run, [](Value a, Value b) { return a > b; });
        Consider(m_min, summary.min, Domain::kAboveAll, run, [](Value a, Value b) { return a < b; });
    }

    int Count() const { return m_nCount; }
    Sum TotalSum() const { return m_sum; }
    Value Max() const { return m_max.value; }
    Value Min() const { return m_min.value; }
    QPoint MaxPosition() const { return Position(m_max); }
    QPoint MinPosition() const { return Position(m_min); }

private:
    struct Extreme {
        Value value;
        QPoint pt;                       // where a single pixel set it
        std::vector<ShapePixelRun> runs; // or the runs holding it, earliest first
    };

    static int Length(const ShapePixelRun& run) { return run.nLast - run.nFirst + 1; }
    int Base(const ShapePixelRun& run) const { return m_bColumns ? m_pX[run.nFixed] : m_pY[run.nFixed]; }
    const int* Along() const { return m_bColumns ? m_pY : m_pX; }
    QPoint PointOf(const ShapePixelRun& run, int k) const
    {
        return m_bColumns ? QPoint(run.nFixed, k) : QPoint(k, run.nFixed);
    }

    void Sample(Value v)
    {
        if constexpr (std::is_same_v<Value, float>) {
            if (m_pSamples)
                m_pSamples->append(v);
        }
    }

    // Clamping and the zoom repeat plane pixels; otherwise a run along a plane row steps by one pixel each time.
    bool IsStretch(const ShapePixelRun& run) const
    {
        return m_bPlaneRows && std::abs(Along()[run.nLast] - Along()[run.nFirst]) == run.nLast - run.nFirst;
    }
    // The lowest index of a stretch and whether the run walks it forwards.
    int StretchLow(const ShapePixelRun& run) const
    {
        return Base(run) + qMin(Along()[run.nFirst], Along()[run.nLast]);
    }
    const uint8_t* StretchBytes(const ShapePixelRun& run) const { return m_domain.pTempData + 2 * StretchLow(run); }

    // Column runs arrive in the statistics' order, so only a better value counts; row runs cut across that order,
    // so every run that ties the best is a candidate too.
    template <typename Better>
    void Consider(Extreme& e, Value v, Value none, const ShapePixelRun& run, Better better)
    {
        if (v == none)
            return;
        if (better(v, e.value)) {
            e.value = v;
            e.runs.assign(1, run);
        } else if (!m_bColumns && v == e.value) {
            e.runs.push_back(run);
        }
    }

    // The first k of the run, in its own order, whose value is v.
    std::optional<int> FirstAt(const ShapePixelRun& run, Value v) const
    {
        if constexpr (std::is_same_v<Domain, RawValues>) {
            if (IsStretch(run)) {
                const bool bForwards = Along()[run.nLast] >= Along()[run.nFirst];
                const int p = RawSpanScan::Find(StretchBytes(run), Length(run), v, !bForwards);
                if (p < 0)
                    return std::nullopt;
                return bForwards ? run.nFirst + p : run.nLast - p;
            }
        }
        const int nBase = Base(run);
        const int* pAlong = Along();
        for (int k = run.nFirst; k <= run.nLast; ++k) {
            if (m_domain.At(nBase + pAlong[k]) == v)
                return k;
        }
        return std::nullopt;
    }

    QPoint Position(const Extreme& e) const
    {
        QPoint best = e.pt;
        bool bFound = false;
        for (const ShapePixelRun& run : e.runs) {
            const std::optional<int> k = FirstAt(run, e.value);
            if (!k)
                continue;
            const QPoint pt = PointOf(run, *k);
            if (!bFound || Earlier(pt, best))
                best = pt;
            bFound = true;
        }
        return best;
    }

    Domain m_domain;
    const int* m_pX;
    const int* m_pY;
    bool m_bColumns;
    bool m_bPlaneRows;
    QVector<float>* m_pSamples;
    Extreme m_max{Domain::kBelowAll, QPoint(), {}};
    Extreme m_min{Domain::kAboveAll, QPoint(), {}};
    Sum m_sum = 0;
    int m_nCount = 0;
};

ShapeTempStats TempResult(const StatsFold<TempValues>& fold)
{
    ShapeTempStats stats;
    if (fold.Count() == 0)
        return stats;
    stats.fMax = fold.Max();
    stats.fMin = fold.Min();
    stats.fAverage = static_cast<float>(fold.TotalSum() / fold.Count());
    stats.ptMax = fold.MaxPosition();
    stats.ptMin = fold.MinPosition();
    stats.nCount = fold.Count();
    return stats;
}

} // namespace

ShapeTempCalculator::ShapeTempCalculator() = default;

void ShapeTempCalculator::Begin(const SensorMapping& mapping, const TempPixelRule& rule, const uint8_t* pTempData)
{
    m_mapping = mapping;
    m_rule = rule;
    m_bCacheStale = true;
    m_pTempData = pTempData;
    m_bRawStats = rule.IsExactLine(&m_dScale, &m_dOffset);
    m_axesExtent = QRect();
}

float ShapeTempCalculator::PointTemp(QPoint ptSensor)
{
    return m_rule->At(m_pTempData, m_mapping.MapToFramePoint(ptSensor));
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

template <typename ForEach>
void ShapeTempCalculator::LearnValues(ForEach&& forEachIndex)
{
    // The values of the plane before are forgotten when a calculation first needs temperatures.
    if (m_bCacheStale) {
        m_cache.Reset(*m_rule);
        m_bCacheStale = false;
    }
    forEachIndex([this](int nIndex) { m_cache.Learn(TempPlane::RawAt(m_pTempData, nIndex)); });
}

void ShapeTempCalculator::LearnRunValues(bool bColumns)
{
    const int* pX = m_xPart.data() - m_axesExtent.left();
    const int* pY = m_yPart.data() - m_axesExtent.top();
    LearnValues(
        [&](auto&& visitIndex) {
            for (const ShapePixelRun& run : m_runs) {
                const int nBase = bColumns ? pX[run.nFixed] : pY[run.nFixed];
                const int* pAlong = bColumns ? pY : pX;
                for (int k = run.nFirst; k <= run.nLast; ++k)
                    visitIndex(nBase + pAlong[k]);
            }
        });
}

ShapeTempStats ShapeTempCalculator::RawResult(int nMax, QPoint ptMax, int nMin, QPoint ptMin, uint64_t nSum,
                                              int nCount) const
{
    ShapeTempStats stats;
    if (nCount == 0)
        return stats;
    // The rule is exactly this line (IsExactLine), and so is the double-precision sum of the temperatures,
    // divided here as that sum would be.
    stats.fMax = static_cast<float>(m_dScale * nMax + m_dOffset);
    stats.fMin = static_cast<float>(m_dScale * nMin + m_dOffset);
    stats.fAverage = static_cast<float>((m_dScale * static_cast<double>(nSum) + m_dOffset * nCount) / nCount);
    stats.ptMax = ptMax;
    stats.ptMin = ptMin;
    stats.nCount = nCount;
    return stats;
}

ShapeTempStats ShapeTempCalculator::MeasureRuns(bool bColumns, QVector<float>* pSamples)
{
    const int* pX = m_xPart.data() - m_axesExtent.left();
    const int* pY = m_yPart.data() - m_axesExtent.top();
    const bool bPlaneRows = RunsAlongPlaneRows(bColumns);
    if (m_bRawStats && !pSamples) {
        StatsFold<RawValues> fold(RawValues{m_pTempData}, pX, pY, bColumns, bPlaneRows);
        for (const ShapePixelRun& run : m_runs)
            fold.AddRun(run);
        return RawResult(fold.Max(), fold.MaxPosition(), fold.Min(), fold.MinPosition(), fold.TotalSum(),
                         fold.Count());
    }
    LearnRunValues(bColumns);
    StatsFold<TempValues> fold(TempValues{m_pTempData, m_cache.Values()}, pX, pY, bColumns, bPlaneRows, pSamples);
    for (const ShapePixelRun& run : m_runs)
        fold.AddRun(run);
    return TempResult(fold);
}

ShapeTempStats ShapeTempCalculator::StraightLine(QPoint start, QPoint end) const
{
    // Unzoomed, the plane index is a linear function of the sensor point, so Bresenham's steps are fixed steps of
    // the index.
    const int nColumns = TempPlane::Columns(m_mapping.DeviceType());
    const auto index = [&](QPoint pt) {
        const QPoint ptFrame = m_mapping.UnzoomedFramePoint(pt);
        return ptFrame.y() * nColumns + ptFrame.x();
    };
    const int dx = std::abs(end.x() - start.x()), dy = std::abs(end.y() - start.y());
    const QPoint stepX(start.x() < end.x() ? 1 : -1, 0), stepY(0, start.y() < end.y() ? 1 : -1);
    const bool bXMajor = dx >= dy;
    const QPoint majorStep = bXMajor ? stepX : stepY, minorStep = bXMajor ? stepY : stepX;
    const int nOrigin = index(start);
    const LineWalk walk(nOrigin, qMax(dx, dy), qMin(dx, dy), index(start + majorStep) - nOrigin,
                        index(start + minorStep) - nOrigin);
    const LineWalk::Result result = walk.Walk(m_pTempData);
    const auto position = [&](LineWalk::Step step) {
        return start + step.nMajor * majorStep + step.nMinor * minorStep;
    };
    return RawResult(result.nMax, position(result.maxAt), result.nMin, position(result.minAt), result.nSum,
                     walk.Pixels());
}

ShapeTempStats ShapeTempCalculator::Line(QPoint start, QPoint end, const ShapeTempSampling& sampling)
{
    const QRect box(QPoint(qMin(start.x(), end.x()), qMin(start.y(), end.y())),
                    QPoint(qMax(start.x(), end.x()), qMax(start.y(), end.y())));
    const QRect extent = sampling.clip.isNull() ? box : box.intersected(sampling.clip);
    if (extent.isEmpty())
        return ShapeTempStats();
    const bool bRaw = m_bRawStats && !sampling.pSamples;
    const int nDeviceType = m_mapping.DeviceType();
    if (bRaw && extent == box && !m_mapping.IsZoomed() && IsOnPlane(nDeviceType, m_mapping.UnzoomedFramePoint(start))
        && IsOnPlane(nDeviceType, m_mapping.UnzoomedFramePoint(end)))
        return StraightLine(start, end);

    PrepareAxes(extent);
    const int* pX = m_xPart.data() - extent.left();
    const int* pY = m_yPart.data() - extent.top();
    const auto forEachPoint = [&](auto&& visit) {
        ShapePixelSets::ForEachLinePoint(start, end, [&](int x, int y) {
            if (extent.contains(x, y))
                visit(x, y);
        });
    };
    if (bRaw) {
        StatsFold<RawValues> fold(RawValues{m_pTempData}, pX, pY, true, false);
        forEachPoint([&fold](int x, int y) { fold.Add(x, y); });
        return RawResult(fold.Max(), fold.MaxPosition(), fold.Min(), fold.MinPosition(), fold.TotalSum(),
                         fold.Count());
    }
    LearnValues([&](auto&& visitIndex) { forEachPoint([&](int x, int y) { visitIndex(pX[x] + pY[y]); }); });
    StatsFold<TempValues> fold(TempValues{m_pTempData, m_cache.Values()}, pX, pY, true, false, sampling.pSamples);
    forEachPoint([&fold](int x, int y) { fold.Add(x, y); });
    return TempResult(fold);
}

template <typename ForEachRun>
ShapeTempStats ShapeTempCalculator::MeasureBox(QRect extent, const ShapeTempSampling& sampling, ForEachRun&& forEachRun)
{
    if (!sampling.clip.isNull())
        extent = extent.intersected(sampling.clip);
    if (extent.isEmpty())
        return ShapeTempStats();
    PrepareAxes(extent);
    // Raw statistics read runs along the plane's rows as stretches of memory; samples keep the set's order.
    const bool bColumns = sampling.pSamples || !m_bRawStats || RunsAlongPlaneRows(true);
    m_runs.clear();
    forEachRun(bColumns, extent, [this](int nFixed, int nFirst, int nLast) { m_runs.push_back({nFixed, nFirst, nLast}); });
    return MeasureRuns(bColumns, sampling.pSamples);
}

ShapeTempStats ShapeTempCalculator::Rect(const QRectF& rect, const ShapeTempSampling& sampling)
{
    const QRect extent(QPoint(static_cast<int>(rect.left()), static_cast<int>(rect.top())),
                       QPoint(static_cast<int>(rect.right()), static_cast<int>(rect.bottom())));
    return MeasureBox(extent, sampling, [&](bool bColumns, const QRect& clip, const auto& take) {
        ShapePixelSets::ForEachRectRun(rect, take, clip, !bColumns);
    });
}

ShapeTempStats ShapeTempCalculator::Ellipse(QPoint centre, int nRadius, const ShapeTempSampling& sampling)
{
    const QRect extent(centre - QPoint(nRadius, nRadius), centre + QPoint(nRadius, nRadius));
    return MeasureBox(extent, sampling, [&](bool bColumns, const QRect& clip, const auto& take) {
        if (bColumns)
            ShapePixelSets::ForEachEllipseRun(centre, nRadius, take, clip);
        else
            ShapePixelSets::ForEachEllipseRowRun(centre, nRadius, take, clip);
    });
}

ShapeTempStats ShapeTempCalculator::Polygon(const QPolygonF& polygon, const ShapeTempSampling& sampling)
{
    const ShapePixelSets::PolygonRows rows(polygon, sampling.clip);
    if (rows.IsEmpty() || rows.Extent().isEmpty())
        return ShapeTempStats();
    PrepareAxes(rows.Extent());
    m_runs.clear();
    // Samples keep the set's column-by-column order; the statistics alone go along the rows.
    const bool bColumns = sampling.pSamples != nullptr;
    if (bColumns) {
        rows.ForEach([this](int x, int y) {
            if (!m_runs.empty() && m_runs.back().nFixed == x && m_runs.back().nLast == y - 1)
                ++m_runs.back().nLast;
            else
                m_runs.push_back({x, y, y});
        });
    } else {
        rows.ForEachRowRun([this](int y, int nFirst, int nLast) { m_runs.push_back({y, nFirst, nLast}); });
    }
    return MeasureRuns(bColumns, sampling.pSamples);
}
