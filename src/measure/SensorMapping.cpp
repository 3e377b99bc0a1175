#include "SensorMapping.h"

#include "TempPixelRule.h"

namespace {
constexpr int kLong = TempPlane::kLongSide;
constexpr int kShort = TempPlane::kShortSide;

bool IsQuarterTurned(int nRotate) { return nRotate == 1 || nRotate == 3; }
} // namespace

SensorMapping::SensorMapping(QSizeF sceneSize, int nDeviceType, int nFrameRotate, int nRotate, int nMirror,
                             int nMultiple)
    : m_nDeviceType(nDeviceType),
      m_nFrameRotate(nFrameRotate),
      m_nRotate(nRotate),
      m_nMirror(nMirror),
      m_nMultiple(nMultiple < 1 ? 1 : nMultiple)
{
    // Scales are computed in double precision and kept as floats. For the landscape models the scene width
    // alone gives the scale of both axes.
    m_fRadiusScale = static_cast<float>(sceneSize.width() / SensorWidth());
    m_fScaleX = m_fRadiusScale;
    m_fScaleY = IsPortrait() ? static_cast<float>(sceneSize.height() / SensorHeight()) : m_fRadiusScale;
    PrepareAxes();
}

void SensorMapping::PrepareAxes()
{
    const int nCols = IsPortrait() ? kShort : kLong;
    const int nRows = IsPortrait() ? kLong : kShort;
    m_nColumnOffset = nCols / 2 - (nCols / m_nMultiple) / 2;
    m_nRowOffset = nRows / 2 - (nRows / m_nMultiple) / 2;
    // Both undo steps only move, reverse and exchange axes, so two probes give each axis exactly.
    const QPoint origin = UndoMirror(UndoRotation(QPoint(0, 0)));
    const QPoint stepX = UndoMirror(UndoRotation(QPoint(1, 0))) - origin;
    m_bAxesSwapped = stepX.x() == 0;
    const QPoint stepY = UndoMirror(UndoRotation(QPoint(0, 1))) - origin;
    m_nColumnBase = origin.x();
    m_nRowBase = origin.y();
    m_nColumnStep = m_bAxesSwapped ? stepY.x() : stepX.x();
    m_nRowStep = m_bAxesSwapped ? stepX.y() : stepY.y();
}

bool SensorMapping::IsPortrait() const { return TempPlane::IsPortrait(m_nDeviceType); }

int SensorMapping::SensorWidth() const { return IsQuarterTurned(m_nRotate) ? kLong : kShort; }

int SensorMapping::SensorHeight() const { return IsQuarterTurned(m_nRotate) ? kShort : kLong; }

QPoint SensorMapping::MapToSensorPoint(QPoint ptScene) const
{
    return QPoint(static_cast<int>(ptScene.x() / m_fScaleX), static_cast<int>(ptScene.y() / m_fScaleY));
}

QPoint SensorMapping::MapToScenePoint(QPoint ptSensor) const
{
    return QPoint(static_cast<int>(ptSensor.x() * m_fScaleX), static_cast<int>(ptSensor.y() * m_fScaleY));
}

int SensorMapping::MapRadiusToSensor(int nRadius) const { return static_cast<int>(nRadius / m_fRadiusScale); }

QPoint SensorMapping::UndoRotation(QPoint pt) const
{
    const int X = pt.x();
    const int Y = pt.y();
    const bool bPort = IsPortrait();
    switch (m_nRotate * 4 + (m_nFrameRotate == 1 ? 1 : m_nFrameRotate == 3 ? 3 : m_nFrameRotate == 0 ? 0 : 2)) {
    // R = 0
    case 0 * 4 + 1:
        return QPoint(kLong - 1 - Y, X);
    case 0 * 4 + 3:
        return QPoint(Y, kShort - 1 - X);
    // R = 1
    case 1 * 4 + 0:
        return bPort ? QPoint(Y, kLong - 1 - X) : QPoint(Y, kShort - 1 - X);
    case 1 * 4 + 3:
        return QPoint(kLong - 1 - X, kShort - 1 - Y);
    // R = 2
    case 2 * 4 + 0:
        return bPort ? QPoint(kShort - 1 - X, kLong - 1 - Y) : QPoint(kLong - 1 - X, kShort - 1 - Y);
    case 2 * 4 + 1:
        return QPoint(Y, kShort - 1 - X);
    case 2 * 4 + 3:
        return QPoint(kLong - 1 - Y, X);
    // R = 3
    case 3 * 4 + 0:
        return bPort ? QPoint(kShort - 1 - Y, X) : QPoint(kLong - 1 - Y, X);
    case 3 * 4 + 1:
        return QPoint(kLong - 1 - X, kShort - 1 - Y);
    default: // no turn to undo, an unknown frame rotation code or view rotation
        return pt;
    }
}

QPoint SensorMapping::UndoMirror(QPoint pt) const
{
    // The plane's own column and row extents.
    const int nCols = IsPortrait() ? kShort : kLong;
    const int nRows = IsPortrait() ? kLong : kShort;
    // A horizontal mirror of the shown picture flips the plane's rows when the picture is shown upright for
    // the landscape models (and its columns for the portrait ones); a quarter turn exchanges the two.
    const bool bFlipsRowsFirst = IsPortrait() == IsQuarterTurned(m_nRotate);
    const bool bHorizontal = m_nMirror == 1 || m_nMirror == 3;
    const bool bVertical = m_nMirror == 2 || m_nMirror == 3;
    int c = pt.x();
    int r = pt.y();
    const bool bFlipRows = bFlipsRowsFirst ? bHorizontal : bVertical;
    const bool bFlipCols = bFlipsRowsFirst ? bVertical : bHorizontal;
    if (bFlipCols)
        c = nCols - 1 - c;
    if (bFlipRows)
        r = nRows - 1 - r;
    return QPoint(c, r);
}

QPoint SensorMapping::UndoZoom(QPoint pt) const
{
    return QPoint(ZoomedCoord(pt.x(), m_nColumnOffset), ZoomedCoord(pt.y(), m_nRowOffset));
}

QPoint SensorMapping::MapToFramePoint(QPoint ptSensor) const
{
    return UndoZoom(UndoMirror(UndoRotation(ptSensor)));
}

