// The temperatures of a photo as it is displayed: one value per displayed plane pixel, row after row, read
// through the same mapping and pixel rule as the pane's single-point reading. Used by the CSV export, the 3D
// surface and the greying of a photo outside an isotherm band.
#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

#include "SensorMapping.h"
#include "TempPixelRule.h"

class CorrectTemp;

namespace TempGrid {

// Where the values come from: the raw plane and how the pane shows it.
struct Source {
    const uint8_t* pTempData = nullptr; // TempPlane::kBytes bytes; null: no plane
    int nDeviceType = 0;
    int nFrameRotate = 0;
    int nRotate = 0; // the view's rotation code 0-3
    int nMirror = 0; // the view's mirror code 0-3
    const CorrectTemp* pCorrectTemp = nullptr; // may be null: the models that need one then read uncorrected
    int nTempUnit = 0;
};

// Reads displayed plane pixels of one source: the mapping and the temperature of every raw value are worked
// out once, so a whole picture costs one table look-up per pixel. The source must hold a plane.
class ShownPlaneReader {
public:
    explicit ShownPlaneReader(const Source& source);

    // The raw plane's column and row of a displayed plane pixel; may lie outside the plane.
    [[nodiscard]] QPoint FramePoint(QPoint ptShown) const { return m_mapping.MapToFramePoint(ptShown); }
    // The temperature of a raw plane pixel, clamped to the plane.
    [[nodiscard]] float At(QPoint ptFrame) const
    {
        return m_table.At(m_pTempData, TempPlane::ClampedIndex(m_nDeviceType, ptFrame));
    }

private:
    const uint8_t* m_pTempData;
    int m_nDeviceType;
    SensorMapping m_mapping;
    TempPlaneTable m_table;
};

struct Grid {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<float> values; // nWidth x nHeight, empty without a plane

    [[nodiscard]] bool IsEmpty() const { return values.empty(); }
    [[nodiscard]] float At(int x, int y) const { return values[static_cast<size_t>(y) * nWidth + x]; }
};

// Columns and rows of the displayed grid: 256 x 192 at rotation codes 1 and 3, 192 x 256 otherwise.
[[nodiscard]] QSize GridSize(int nRotate);

// Every displayed pixel mapped to the raw plane (clamped to it, so no read leaves the plane) and read in the
// unit. Without a plane the grid has its size and no values.
[[nodiscard]] Grid Read(const Source& source);

} // namespace TempGrid
