#include "ShapeLabelLayout.h"

namespace ShapeLabelLayout {

namespace {

// A label sits above its spot unless the spot is this close to the top.
constexpr double kTopMargin = 15.0;
constexpr double kAboveOffset = 22.0;
constexpr double kBesideOffset = 5.0;
// Gap between a point and its value label.
constexpr double kPointGap = 10.0;

double LabelY(double dY)
{
    return dY > kTopMargin ? dY - kAboveOffset : dY - kBesideOffset;
}

} // namespace

QPointF MaxLabelPos(QPointF posMax, double dLabelWidth, QSizeF sizeScene)
{
    const double dX = static_cast<int>(posMax.x());
    const double dY = static_cast<int>(posMax.y());
    const double dLabelX = sizeScene.width() - dX <= dLabelWidth ? dX - dLabelWidth : dX;
    return {dLabelX, LabelY(dY)};
}

QPointF MinLabelPos(QPointF posMin, double dLabelWidth)
{
    const double dX = static_cast<int>(posMin.x());
    const double dY = static_cast<int>(posMin.y());
    const double dLabelX = dX - dLabelWidth > 0 ? dX - dLabelWidth : dX;
    return {dLabelX, LabelY(dY)};
}

QPointF PointLabelPos(QPointF pos, double dLabelWidth, QSizeF sizeScene)
{
    const double dX = sizeScene.width() - pos.x() <= dLabelWidth + kPointGap ? pos.x() - dLabelWidth - kPointGap
                                                                            : pos.x() + kPointGap;
    const double dY = sizeScene.height() - pos.y() > kTopMargin ? pos.y() - kBesideOffset : pos.y() - kAboveOffset;
    return {dX, dY};
}

QPointF CursorTextPos(QPointF pos, QSizeF sizeScene)
{
    // Near an edge the read-out is pushed inwards; in the open it sits just right of the pointer.
    constexpr double kEdge = 20.0;
    constexpr double kRightEdge = 40.0;
    constexpr double kShiftX = 10.0;
    constexpr double kShiftRight = 40.0;
    constexpr double kShiftY = 20.0;
    double dX = pos.x();
    double dY = pos.y();
    bool bIsAdjusted = false;
    if (dX < kEdge) {
        dX += kShiftX;
        bIsAdjusted = true;
    }
    if (dX > sizeScene.width() - kRightEdge) {
        dX -= kShiftRight;
        bIsAdjusted = true;
    }
    if (dY < kEdge) {
        dY += kShiftY;
        bIsAdjusted = true;
    }
    if (dY > sizeScene.height() - kEdge) {
        dY -= kShiftY;
    } else if (!bIsAdjusted) {
        dX += kShiftX;
    }
    return {dX, dY};
}

} // namespace ShapeLabelLayout
