#include "Map.h"

#include <opencv2/imgproc.hpp>

namespace dual_align_fusion {

Map::Map(int nOutRows, int nOutCols, int nSrcRows, int nSrcCols)
    : Array3D<float, 2>(nOutRows, nOutCols),
      xmin(-0.5f),
      xmax(nSrcCols - 0.5f),
      ymin(-0.5f),
      ymax(nSrcRows - 0.5f),
      mask(static_cast<size_t>(nOutRows) * nOutCols, 0)
{
}

void Map::compute_mask()
{
    const int nPixels = rows * cols;
    for (int n = 0; n < nPixels; ++n)
        mask[n] = Inside(data[2 * n], data[2 * n + 1]) ? 1 : 0;
}

void Map::to_fixed_point()
{
    const cv::Mat grid(rows, cols, CV_32FC2, data);
    cv::convertMaps(grid, cv::noArray(), m_fixedXY, m_fixedWeights, CV_16SC2, false);
}

void Map::remap(const cv::Mat& src, cv::Mat& dst) const
{
    cv::remap(src, dst, m_fixedXY, m_fixedWeights, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}

} // namespace dual_align_fusion
