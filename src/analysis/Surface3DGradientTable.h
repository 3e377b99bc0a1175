// The colour gradients of the 3D temperature surface, one per palette, from the coldest (0) to the hottest
// (1) height, and the gradient used for a palette outside the table.
#pragma once

#include <QColor>
#include <QMap>

namespace Surface3DGradientTable {

using Stops = QMap<float, QColor>;

// Palette id 0-9 to its stops.
[[nodiscard]] const QMap<int, Stops>& Table();
// The rainbow colours at even spacing.
[[nodiscard]] Stops Fallback();
// The stops for a palette id: its table entry, or the fallback for an id outside 0 .. size - 1.
[[nodiscard]] Stops ForPalette(int nColorizeType);

} // namespace Surface3DGradientTable
