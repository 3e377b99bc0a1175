// Where the graphics view puts its on-image texts: the result labels of a shape and the cursor read-out, kept
// readable near the scene's edges. Scene coordinates throughout.
#pragma once

#include <QPointF>
#include <QSizeF>

namespace ShapeLabelLayout {

// Hottest-spot label of a line, rectangle, circle or polygon whose maximum lies at posMax (truncated to whole
// pixels); dLabelWidth is the label's width.
[[nodiscard]] QPointF MaxLabelPos(QPointF posMax, double dLabelWidth, QSizeF sizeScene);
// Coldest-spot label, likewise.
[[nodiscard]] QPointF MinLabelPos(QPointF posMin, double dLabelWidth);
// The value label of a point shape at pos.
[[nodiscard]] QPointF PointLabelPos(QPointF pos, double dLabelWidth, QSizeF sizeScene);
// The temperature read-out beside the pointer at pos.
[[nodiscard]] QPointF CursorTextPos(QPointF pos, QSizeF sizeScene);

} // namespace ShapeLabelLayout
