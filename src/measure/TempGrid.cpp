/*
 * Produces displayed temperatures in two stages. The reader first prepares the mapping and a table
 * of temperatures by raw value; Read then maps each shown pixel to the raw plane and looks it up.
 */
#include "TempGrid.h"

#include <QSizeF>

#include <optional>

#include "CorrectTemp.h"

namespace TempGrid {

ShownPlaneReader::ShownPlaneReader(const Source& source)
    : m_pTempData(source.pTempData)
    , m_nDeviceType(source.nDeviceType)
    , m_mapping(QSizeF(), source.nDeviceType, source.nFrameRotate, source.nRotate, source.nMirror, 1)
{
    // Declared outside the if because the rule keeps a pointer to the snapshot, which must live
    // until Build has filled the table.
    std::optional<CorrectTempSnapshot> correct;
    if (source.pCorrectTemp)
        correct = source.pCorrectTemp->Snapshot();
    const TempPixelRule rule(source.nDeviceType, correct ? &*correct : nullptr, source.nTempUnit,
                             TempPixelRule::WithoutCorrection::Uncorrected);
    // The correction is evaluated once per distinct raw value, not once per pixel.
    m_table.Build(rule, source.pTempData);
}

QSize GridSize(int nRotate)
{
    if (nRotate == 1 || nRotate == 3)
        return QSize(TempPlane::kLongSide, TempPlane::kShortSide);
    return QSize(TempPlane::kShortSide, TempPlane::kLongSide);
}

Grid Read(const Source& source)
{
    Grid grid;
    const QSize size = GridSize(source.nRotate);
    grid.nWidth = size.width();
    grid.nHeight = size.height();
    // Must come before the reader, whose constructor already scans the plane.
    if (!source.pTempData)
        return grid;

    const ShownPlaneReader reader(source);
    grid.values.resize(static_cast<size_t>(grid.nWidth) * grid.nHeight);
    float* pValue = grid.values.data();
    // Rows form the outer loop to match Grid::At: at width 192, pixel (3, 2) is value 387.
    for (int y = 0; y < grid.nHeight; ++y) {
        for (int x = 0; x < grid.nWidth; ++x)
            *pValue++ = reader.At(reader.FramePoint(QPoint(x, y)));
    }
    return grid;
}

} // namespace TempGrid
