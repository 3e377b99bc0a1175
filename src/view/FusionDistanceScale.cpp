#include "FusionDistanceScale.h"

#include <QtGlobal>

#include "FusionDistanceTable.h"

std::optional<int> FusionDistanceScale::ClickedPosition(int x, int nWidth, int nMin, int nMax)
{
    if (nWidth <= 0)
        return std::nullopt;
    // Pixels 0 to nWidth - 1: the last one is the right end and gives nMax, however many positions a pixel spans.
    const int nLastPixel = qMax(1, nWidth - 1);
    const int nPosition = qRound((nMax - nMin) * (double(x) / nLastPixel)) + nMin;
    return qBound(nMin, nPosition, qMax(nMin, nMax));
}

QString FusionDistanceScale::DistanceText(const FusionDistanceTable& table, int nMax, int nPosition)
{
    return QString::asprintf("%.2f", double(table.Distance(nMax - nPosition))) + QStringLiteral(" m");
}
