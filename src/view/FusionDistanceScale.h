// The arithmetic of the fusion distance slider: the position a click on it stands for, and the distance that a
// position shows, read from the fusion distance table.
#pragma once

#include <QString>

#include <optional>

class FusionDistanceTable;

namespace FusionDistanceScale {

// The position of a press at x on a slider nWidth pixels wide over [nMin, nMax]: qRound((nMax - nMin) x / (nWidth -
// 1)) + nMin, kept within the range, so that the first pixel gives nMin and the last nMax. Empty for a slider
// without width.
std::optional<int> ClickedPosition(int x, int nWidth, int nMin, int nMax);

// The distance of position nPosition on a slider whose maximum is nMax: table entry nMax - nPosition, kept within
// the entries the table holds, as "%.2f" followed by " m".
QString DistanceText(const FusionDistanceTable& table, int nMax, int nPosition);

} // namespace FusionDistanceScale
