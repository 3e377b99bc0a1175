#include "CursorReadout.h"

#include <QtGlobal>

#include <optional>

#include "CorrectTemp.h"
#include "SensorMapping.h"
#include "TempPixelRule.h"

namespace CursorReadout {

QPoint GridPoint(QPoint posScene, QSizeF sceneSize, int nDeviceType, float fGridWidth, int nGridWidth,
                 int nGridHeight, float* pfScale)
{
    int nColumn = 0;
    int nRow = 0;
    if (TempPlane::IsPortrait(nDeviceType)) {
        nColumn = static_cast<int>(posScene.x() / (sceneSize.width() / TempPlane::kShortSide));
        nRow = static_cast<int>(posScene.y() / (sceneSize.height() / TempPlane::kLongSide));
        nGridWidth = TempPlane::kShortSide;
        nGridHeight = TempPlane::kLongSide;
    } else {
        const float fScale = static_cast<float>(sceneSize.width()) / fGridWidth;
        if (pfScale)
            *pfScale = fScale;
        nColumn = static_cast<int>(posScene.x() / fScale);
        nRow = static_cast<int>(posScene.y() / fScale);
    }
    return QPoint(qBound(0, nColumn, nGridWidth - 1), qBound(0, nRow, nGridHeight - 1));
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
    std::optional<CorrectTempSnapshot> correct;
    if (pCorrectTemp)
        correct = pCorrectTemp->Snapshot();
    const TempPixelRule rule(nDeviceType, correct ? &*correct : nullptr, nTempUnit,
                             TempPixelRule::WithoutCorrection::Uncorrected);
    return rule.At(pTempData, ptFrame);
}

} // namespace CursorReadout
