/*
 * Takes a cursor position to a temperature in separate steps that keep no state between calls.
 * GridPoint finds the displayed cell, MapToFramePoint turns that cell into a raw plane pixel, and
 * PointTempValue reads the pixel. IsInsidePlane belongs between the last two, since PointTempValue
 * makes no bounds check of its own.
 */
#include "CursorReadout.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

#include "CorrectTemp.h"
#include "SensorMapping.h"
#include "TempPixelRule.h"

namespace CursorReadout {

std::optional<QPoint> GridPoint(QPoint posScene, QSizeF sceneSize, int nDeviceType, float fGridWidth,
                                int nGridWidth, int nGridHeight, float* pfScale)
{
    // Written as a negated "greater than" so that a NaN size is refused along with zero and
    // negative ones.
    if (!(sceneSize.width() > 0) || !(sceneSize.height() > 0))
        return std::nullopt;
    // This branch needs no grid arguments and leaves *pfScale untouched even though it succeeds.
    if (TempPlane::IsPortrait(nDeviceType)) {
        return QPoint(ClampedCell(posScene.x() / (sceneSize.width() / TempPlane::kShortSide), TempPlane::kShortSide),
                      ClampedCell(posScene.y() / (sceneSize.height() / TempPlane::kLongSide), TempPlane::kLongSide));
    }
    if (!(fGridWidth > 0) || nGridWidth < 1 || nGridHeight < 1)
        return std::nullopt;
    const float fScale = static_cast<float>(sceneSize.width()) / fGridWidth;
    // A huge grid width can round the quotient to zero, which the divisions below could not take.
    if (!(fScale > 0))
        return std::nullopt;
    if (pfScale)
        *pfScale = fScale;
    return QPoint(ClampedCell(posScene.x() / fScale, nGridWidth), ClampedCell(posScene.y() / fScale, nGridHeight));
}

int ClampedCell(double dCells, int nCells)
{
    // Clamped before the conversion: a tiny cell size must not push the value out of int's range.
    return static_cast<int>(std::clamp(dCells, 0.0, static_cast<double>(nCells - 1)));
}

QPoint MapToFramePoint(QPoint ptShown, int nFrameRotate, int nRotate, int nMirror, int nDeviceType)
{
    // Without digital zoom the shape worker's mapping is exactly the pane's: turning, then mirroring.
    const SensorMapping mapping(QSizeF(), nDeviceType, nFrameRotate, nRotate, nMirror, 1);
    return mapping.MapToFramePoint(ptShown);
}

bool IsInsidePlane(QPoint ptFrame, int nDeviceType)
{
    return ptFrame.x() >= 0 && ptFrame.x() < TempPlane::Columns(nDeviceType) && ptFrame.y() >= 0 &&
           ptFrame.y() < TempPlane::Rows(nDeviceType);
}

float PointTempValue(const uint8_t* pTempData, QPoint ptFrame, int nDeviceType, const CorrectTemp* pCorrectTemp,
                     int nTempUnit)
{
    // Held in this scope because the rule gets a pointer to it, which must stay valid until At has
    // run.
    std::optional<CorrectTempSnapshot> correct;
    if (pCorrectTemp)
        correct = pCorrectTemp->Snapshot();
    const TempPixelRule rule(nDeviceType, correct ? &*correct : nullptr, nTempUnit,
                             TempPixelRule::WithoutCorrection::Uncorrected);
    return rule.At(pTempData, ptFrame);
}

} // namespace CursorReadout
