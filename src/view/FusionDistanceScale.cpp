#include "FusionDistanceScale.h"

#include <QtGlobal>

#include "FusionDistanceTable.h"

std::optional<int> FusionDistanceScale::ClickedPosition(int x, int nWidth, int nMin, int nMax)
{
    if (nWidth <= 0)
        return std::nullopt;
    const int nPosition = qRound((nMax - nMin) * (double(x) / nWidth)) + nMin;
    return qBound(nMin, nPosition, qMax(nMin, nMax));
}

QString FusionDistanceScale::DistanceText(const FusionDistanceTable& table, int nMax, int nPosition)
{
    return QString::asprintf("%.2f", double(table.Distance(nMax - nPosition))) + QStringLiteral(" m");
}
