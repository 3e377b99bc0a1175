// Scene coordinates of a view to the sensor grid of the shown picture, and that grid to the pixel of the raw
// plane, undoing the view's rotation and mirroring, the frame's own rotation and the digital zoom.
#pragma once

#include <QPoint>
#include <QSizeF>

class SensorMapping {
public:
    SensorMapping() = default;
    SensorMapping(QSizeF sceneSize, int nDeviceType, int nFrameRotate, int nRotate, int nMirror, int nMultiple);

    [[nodiscard]] QPoint MapToSensorPoint(QPoint ptScene) const;
    [[nodiscard]] QPoint MapToScenePoint(QPoint ptSensor) const;
    // Not clamped: the pixel rule clamps to the plane.
    [[nodiscard]] QPoint MapToFramePoint(QPoint ptSensor) const;
    // A circle's radius in sensor pixels (the scene width gives the scale for every device type).
    [[nodiscard]] int MapRadiusToSensor(int nRadius) const;

    // Columns and rows of the shown grid: 256 x 192 at rotations 1 and 3, 192 x 256 otherwise.
    [[nodiscard]] int SensorWidth() const;
    [[nodiscard]] int SensorHeight() const;

    [[nodiscard]] int DeviceType() const { return m_nDeviceType; }
    // Without the digital zoom the mapping to the plane moves, reverses and exchanges axes only.
    [[nodiscard]] bool IsZoomed() const { return m_nMultiple > 1; }

    // The frame column and row as functions of one sensor coordinate each: every rotation keeps the axes
    // separable, so a caller can map a whole row or column at once. bSwapped means the frame column follows
    // the sensor y and the frame row the sensor x.
    [[nodiscard]] bool AxesSwapped() const { return m_bAxesSwapped; }
    [[nodiscard]] int FrameColumnOf(int nSensorCoord) const
    {
        return ZoomedCoord(m_nColumnBase + m_nColumnStep * nSensorCoord, m_nColumnOffset);
    }
    [[nodiscard]] int FrameRowOf(int nSensorCoord) const
    {
        return ZoomedCoord(m_nRowBase + m_nRowStep * nSensorCoord, m_nRowOffset);
    }
    // MapToFramePoint without the zoom: only for a mapping that is not zoomed.
    [[nodiscard]] QPoint UnzoomedFramePoint(QPoint ptSensor) const
    {
        const int u = m_bAxesSwapped ? ptSensor.y() : ptSensor.x(), v = m_bAxesSwapped ? ptSensor.x() : ptSensor.y();
        return QPoint(m_nColumnBase + m_nColumnStep * u, m_nRowBase + m_nRowStep * v);
    }

private:
    bool IsPortrait() const;
    QPoint UndoRotation(QPoint pt) const;
    QPoint UndoMirror(QPoint pt) const;
    QPoint UndoZoom(QPoint pt) const;
    int ZoomedCoord(int v, int nOffset) const { return m_nMultiple == 1 ? v + nOffset : v / m_nMultiple + nOffset; }
    void PrepareAxes();

    int m_nDeviceType = 0;
    int m_nFrameRotate = 0;
    int m_nRotate = 0;
    int m_nMirror = 0;
    int m_nMultiple = 1;
    float m_fScaleX = 1.0f; // scene units per sensor pixel
    float m_fScaleY = 1.0f;
    float m_fRadiusScale = 1.0f;
    // Rotation and mirroring move each sensor axis onto one plane axis, forwards or backwards: plane column
    // before the zoom = base + step x (sensor x, or sensor y when swapped), likewise for the row.
    bool m_bAxesSwapped = false;
    int m_nColumnBase = 0, m_nColumnStep = 1, m_nColumnOffset = 0;
    int m_nRowBase = 0, m_nRowStep = 1, m_nRowOffset = 0;
};
