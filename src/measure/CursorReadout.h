// The temperature under the cursor of a view pane: from a scene position to the displayed plane pixel, from
// there to the pixel of the raw plane, and that pixel's temperature.
#pragma once

#include <QPoint>
#include <QSizeF>

#include <cstdint>
#include <optional>

class CorrectTemp;

namespace CursorReadout {

// The displayed plane pixel under a scene position, clamped to the displayed grid of nGridWidth x nGridHeight.
// Landscape models: one scale for both axes, scene width / fGridWidth, returned in *pfScale when given.
// Portrait models (device types 5 and 6): the scene's width over 192 and its height over 256.
// None while the scene has no size (before the first picture) or the grid has no width; *pfScale is then left alone.
[[nodiscard]] std::optional<QPoint> GridPoint(QPoint posScene, QSizeF sceneSize, int nDeviceType, float fGridWidth,
                                              int nGridWidth, int nGridHeight, float* pfScale = nullptr);

// A position measured in cells (position / cell size) as the cell that holds it, 0 to nCells - 1; a position
// before the first or after the last cell gives that cell.
[[nodiscard]] int ClampedCell(double dCells, int nCells);

// A displayed plane pixel to the column and row of the raw plane: the frame's own rotation (nFrameRotate) and
// the view's rotation and mirror codes undone. The result may lie outside the plane.
[[nodiscard]] QPoint MapToFramePoint(QPoint ptShown, int nFrameRotate, int nRotate, int nMirror, int nDeviceType);

// Column 0..255 and row 0..191, or 0..191 and 0..255 for the portrait models.
[[nodiscard]] bool IsInsidePlane(QPoint ptFrame, int nDeviceType);

// The temperature of one plane pixel in the unit nTempUnit. Unlike the shape and whole-plane calculations, a
// model that needs correction reads its uncorrected temperature when no correction object is given.
[[nodiscard]] float PointTempValue(const uint8_t* pTempData, QPoint ptFrame, int nDeviceType,
                                   const CorrectTemp* pCorrectTemp, int nTempUnit);

} // namespace CursorReadout
