// Which measured areas of a photo a chart element can show: a line chart the lines, a bar chart the
// rectangles, circles and polygons; points never.
#pragma once

#include "PhotoDataAnalysis.h"

#include <QMap>
#include <QStringList>

namespace ReportChartAreas {

// The area names in the map's key order, kept by the chart kind (0 bar, 1 line; another kind keeps all).
[[nodiscard]] QStringList AreasFor(const QMap<QString, PhotoAreaInfo>& areas, int nChartKind);

} // namespace ReportChartAreas
