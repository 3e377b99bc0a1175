// The line chart's curve as plain geometry: the points of its samples across the chart rectangle, first at the left
// edge and last at the right, and the shapes that draw them on a raster of a given number of columns.
#pragma once

#include <QPolygonF>
#include <QRect>
#include <QVector>

namespace ReportLineCurve {

// Every sample as a point: sample i at left + i * width / (count - 1), value fMin at the bottom and fMax at the top
// (a span of 0 or less counts as 1). Empty for fewer than two samples.
[[nodiscard]] QPolygonF Points(const QVector<float>& samples, float fMin, float fMax, const QRect& rect);

// What draws the curve through the points with a pen penWidth wide, and the area under it down to the rectangle's
// bottom. A curve with no more points than the raster has columns is stroked as it is (line, and the area through
// its points). A denser one would take the rasterizer tens of milliseconds for the overlapping strokes of thousands
// of points, or for one jagged outline of them; it is drawn a column at a time instead: in each column the band the
// pen covers, from the highest to the lowest point of the column and of the stroke from the column before, widened
// by half the pen, and under it the area. What the band covers of the area lies under the pen anyway. A raster
// fills the columns as rectangles (bandRects, areaRects), which it does at once; a vector device (a PDF) the same
// as two outlines (band, area), which it only writes down. Both have a few points a column, whatever the samples.
struct Shape {
    QPolygonF line;
    QPolygonF area;
    QPolygonF band;
    QVector<QRectF> bandRects;
    QVector<QRectF> areaRects;
};
[[nodiscard]] Shape ShapeOf(const QPolygonF& points, const QRect& rect, int nColumns, qreal penWidth);

} // namespace ReportLineCurve
