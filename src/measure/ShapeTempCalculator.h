// Maximum, minimum and average temperature of a shape's pixels on one plane: the pixel sets of
// ShapePixelSets mapped to the raw plane and read with the pixel temperature rule. A shape costs about its own
// pixels: nothing is worked out for the rest of the plane.
#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <cstdint>
#include <optional>
#include <vector>

#include "SensorMapping.h"
#include "TempPixelRule.h"
#include "TempValueCache.h"

// Positions are sensor-grid points. The earliest visited pixel wins a tie; an empty set gives zeros at (0, 0).
// The average is summed in double precision and given in single precision.
struct ShapeTempStats {
    float fMax = 0.0f;
    float fMin = 0.0f;
    float fAverage = 0.0f;
    QPoint ptMax;
    QPoint ptMin;
    int nCount = 0;
};

// What a caller may ask beyond the statistics: only the sensor-grid pixels inside a clip rectangle (a null
// rectangle: every pixel of the shape), and every temperature in the order the pixel set visits its pixels
// (column by column for rectangles, discs and polygons, from start to end for lines).
struct ShapeTempSampling {
    QRect clip;
    QVector<float>* pSamples = nullptr;
};

// A stretch of a shape's pixels along one sensor column (x fixed, y from first to last) or one sensor row.
struct ShapePixelRun {
    int nFixed;
    int nFirst;
    int nLast;
};

class ShapeTempCalculator {
public:
    ShapeTempCalculator();

    // Starts a calculation on a plane of TempPlane::kBytes bytes. The plane and the correction snapshot of the rule
    // must stay alive and unchanged until the next Begin.
    void Begin(const SensorMapping& mapping, const TempPixelRule& rule, const uint8_t* pTempData);

    // A point outside the plane reads the nearest edge pixel.
    [[nodiscard]] float PointTemp(QPoint ptSensor);
    [[nodiscard]] ShapeTempStats Line(QPoint start, QPoint end, const ShapeTempSampling& sampling = {});
    [[nodiscard]] ShapeTempStats Rect(const QRectF& rect, const ShapeTempSampling& sampling = {});
    [[nodiscard]] ShapeTempStats Ellipse(QPoint centre, int nRadius, const ShapeTempSampling& sampling = {});
    [[nodiscard]] ShapeTempStats Polygon(const QPolygonF& polygon, const ShapeTempSampling& sampling = {});

private:
    // Plane index contributions of the sensor columns and rows of an extent: index = x part + y part.
    void PrepareAxes(const QRect& extent);
    // Whether the plane indices along a run of sensor columns (or rows) step by one pixel of a plane row.
    bool RunsAlongPlaneRows(bool bColumns) const { return bColumns == m_mapping.AxesSwapped(); }
    // A rectangle's or a disc's pixels, listed by forEachRun(bColumns, clip, take) as column runs or as row runs
    // (where raw statistics read the plane's rows as stretches of memory), then measured.
    template <typename ForEachRun>
    ShapeTempStats MeasureBox(QRect extent, const ShapeTempSampling& sampling, ForEachRun&& forEachRun);
    // The statistics of m_runs, which lie in the extent given to PrepareAxes.
    ShapeTempStats MeasureRuns(bool bColumns, QVector<float>* pSamples);
    // Every raw value of m_runs (or of a line) known to the value cache.
    void LearnRunValues(bool bColumns);
    template <typename ForEach>
    void LearnValues(ForEach&& forEachIndex);
    // The line walked in the plane itself: the mapping unzoomed, both ends on the plane, raw statistics.
    ShapeTempStats StraightLine(QPoint start, QPoint end) const;

    ShapeTempStats RawResult(int nMax, QPoint ptMax, int nMin, QPoint ptMin, uint64_t nSum, int nCount) const;

    SensorMapping m_mapping;
    std::optional<TempPixelRule> m_rule;
    TempValueCache m_cache;
    bool m_bCacheStale = true; // the cache holds the values of an earlier Begin
    const uint8_t* m_pTempData = nullptr;
    // The rule as a line on the raw values, when it is one exactly: statistics then run on the raw values.
    bool m_bRawStats = false;
    double m_dScale = 0.0;
    double m_dOffset = 0.0;
    QRect m_axesExtent;
    std::vector<int> m_xPart;
    std::vector<int> m_yPart;
    std::vector<ShapePixelRun> m_runs;
};
