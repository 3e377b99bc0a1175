// Maximum, minimum and average temperature of a shape's pixels on one plane: the pixel sets of
// ShapePixelSets mapped to the raw plane and read with the pixel temperature rule.
#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <cstdint>
#include <vector>

#include "SensorMapping.h"
#include "TempPixelRule.h"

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

class ShapeTempCalculator {
public:
    ShapeTempCalculator();

    // Starts a calculation on a plane of TempPlane::kBytes bytes, which must stay alive and unchanged until the
    // next Begin.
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
    template <typename ForEach>
    ShapeTempStats Collect(QRect extent, const ShapeTempSampling& sampling, ForEach&& forEach);

    SensorMapping m_mapping;
    TempPlaneTable m_table;
    const uint8_t* m_pTempData = nullptr;
    QRect m_axesExtent;
    std::vector<int> m_xPart;
    std::vector<int> m_yPart;
};
