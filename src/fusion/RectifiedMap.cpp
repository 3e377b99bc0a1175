/*
 * Fills remap tables by projecting rectified pixels back into a source picture.
 * build_rectified_grid makes a finished table on its own. The sliding table needs three calls in
 * order: build_enlarged_grid projects a grid with a margin on each side, build_shift_domain
 * resamples it into the domain and its mask, and shift copies one window of both into this table.
 * After the first two, a new disparity costs only copies and the fixed-point conversion.
 */
#include "RectifiedMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dual_align_fusion {

namespace {
// Rectified pixel (col + nOrigin, row + nOrigin) for each element (row, col) of grid.
void FillGrid(Array3D<float, 2>& grid, const CameraIntrinsics& lens, const cv::Matx33d& M,
              const RectifiedCamera& camera, int nOrigin)
{
    const SourceProjection project(lens, M, camera);
    for (int row = 0; row < grid.rows; ++row) {
        float* pRow = grid.Row(row);
        for (int col = 0; col < grid.cols; ++col) {
            const cv::Vec2f position = project(col + nOrigin, row + nOrigin);
            pRow[2 * col] = position[0];
            pRow[2 * col + 1] = position[1];
        }
    }
}

// Bilinear sample of grid at (X, Y) in element indices; the taps are clamped into the grid after the weights
// are taken.
cv::Vec2f Sample(const Array3D<float, 2>& grid, double X, double Y)
{
    // Beyond one element outside, every tap clamps to the edge anyway; bounding X and Y keeps floor representable.
    X = std::clamp(X, -1.0, double(grid.cols));
    Y = std::clamp(Y, -1.0, double(grid.rows));
    const int x0 = static_cast<int>(std::floor(X)), y0 = static_cast<int>(std::floor(Y));
    const int x1 = x0 + 1, y1 = y0 + 1;
    // The four weights add up to 1. At X = 2.25, column 2 gets 0.75 and column 3 gets 0.25; at X =
    // -0.25 both taps clamp to column 0, which gives the edge value unchanged.
    const double w00 = (x1 - X) * (y1 - Y), w10 = (X - x0) * (y1 - Y);
    const double w01 = (x1 - X) * (Y - y0), w11 = (X - x0) * (Y - y0);
    const int c0 = 2 * std::clamp(x0, 0, grid.cols - 1), c1 = 2 * std::clamp(x1, 0, grid.cols - 1);
    const float* pRow0 = grid.Row(std::clamp(y0, 0, grid.rows - 1));
    const float* pRow1 = grid.Row(std::clamp(y1, 0, grid.rows - 1));
    cv::Vec2f value;
    for (int channel = 0; channel < 2; ++channel)
        value[channel] = static_cast<float>(w00 * pRow0[c0 + channel] + w10 * pRow0[c1 + channel] +
                                            w01 * pRow1[c0 + channel] + w11 * pRow1[c1 + channel]);
    return value;
}
} // namespace

void RectifiedMap::build_rectified_grid(const CameraIntrinsics& lens, const cv::Matx33d& M,
                                        const RectifiedCamera& camera)
{
    FillGrid(*this, lens, M, camera, 0);
    compute_mask();
    to_fixed_point();
}

void RectifiedMap::build_enlarged_grid(const CameraIntrinsics& lens, const cv::Matx33d& M,
                                       const RectifiedCamera& camera, int nMargin)
{
    margin = nMargin;
    enlarged.Allocate(rows + 2 * margin, cols + 2 * margin);
    FillGrid(enlarged, lens, M, camera, -margin);
}

void RectifiedMap::build_shift_domain(const float* affine, bool bHorizontal, bool bPositive)
{
    horizontal = bHorizontal;
    // With a positive baseline the spare margin lies before the picture, so the domain starts at
    // position -margin; otherwise it lies behind and the domain starts at 0.
    shiftBase = bPositive ? margin : 0;
    domRows = horizontal ? rows : rows + margin;
    domCols = horizontal ? cols + margin : cols;
    domain.Allocate(domRows, domCols);
    domainMask.assign(static_cast<size_t>(domRows) * domCols, 0);
    for (int i = 0; i < domRows; ++i) {
        float* pRow = domain.Row(i);
        for (int j = 0; j < domCols; ++j) {
            const double c = horizontal ? j - shiftBase : j;
            const double r = horizontal ? i : i - shiftBase;
            // The affine works in rectified pixels, while element 0 of the enlarged grid stands
            // for pixel -margin, hence the added margin.
            const double X = affine[0] * c + affine[1] * r + affine[2] + margin;
            const double Y = affine[3] * c + affine[4] * r + affine[5] + margin;
            const cv::Vec2f position = Sample(enlarged, X, Y);
            pRow[2 * j] = position[0];
            pRow[2 * j + 1] = position[1];
            domainMask[static_cast<size_t>(i) * domCols + j] = Inside(position[0], position[1]) ? 1 : 0;
        }
    }
}

void RectifiedMap::shift(int d)
{
    d = std::clamp(d, 0, margin);
    // With margin 40 and d = 10, a positive baseline starts the window at 30, which is position
    // -10; otherwise it starts at 10, which is position 10. The clamp on d keeps the window inside
    // the domain at both ends.
    const int o = shiftBase != 0 ? shiftBase - d : d;
    const int nFirstRow = horizontal ? 0 : o, nFirstCol = horizontal ? o : 0;
    for (int i = 0; i < rows; ++i) {
        const size_t nDomainIndex = static_cast<size_t>(i + nFirstRow) * domCols + nFirstCol;
        std::memcpy(Row(i), domain.data + 2 * nDomainIndex, sizeof(float) * stride);
        std::memcpy(mask.data() + static_cast<size_t>(i) * cols, domainMask.data() + nDomainIndex, cols);
    }
    // The mask came along with the window, but the fixed-point tables still describe the previous
    // one until they are rebuilt here.
    to_fixed_point();
}

} // namespace dual_align_fusion
