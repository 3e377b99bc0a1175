/*
 * Picks areas by walking the map once and testing each one's type code against the chart kind.
 */
#include "ReportChartAreas.h"

#include "QEditorChartItemWidget.h"

namespace ReportChartAreas {

QStringList AreasFor(const QMap<QString, PhotoAreaInfo>& areas, int nChartKind)
{
    QStringList names;
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        const QString& sType = it.value().type;
        const bool bLine = sType == QLatin1String("L");
        // A bar chart excludes lines and points instead of listing its shapes, so another type
        // code passes as well.
        const bool bKept = nChartKind == LineChartKind  ? bLine
                           : nChartKind == BarChartKind ? !bLine && sType != QLatin1String("P")
                                                        : true;
        if (bKept)
            names.append(it.key());
    }
    return names;
}

} // namespace ReportChartAreas
