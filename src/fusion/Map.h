// A remap table: for each output pixel the position in the source picture that it shows, whether that position
// lies inside the source, and the same table in the fixed-point form that OpenCV's remap is fastest with.
#pragma once

#include <opencv2/core/mat.hpp>

#include <vector>

#include "Array3D.h"

namespace dual_align_fusion {

class Map : public Array3D<float, 2> {
public:
    Map(int nOutRows, int nOutCols, int nSrcRows, int nSrcCols);

    // Strictly inside the source picture, whose pixels cover -0.5 to size - 0.5.
    [[nodiscard]] bool Inside(float x, float y) const { return x > xmin && x < xmax && y > ymin && y < ymax; }

    // The mask from the grid.
    void compute_mask();
    // The fixed-point tables from the grid.
    void to_fixed_point();

    // Bilinear remap with replicated border into dst (outRows x outCols, same type as src).
    void remap(const cv::Mat& src, cv::Mat& dst) const;

    [[nodiscard]] const uint8_t* Mask() const { return mask.data(); }

    float xmin, xmax, ymin, ymax;
    std::vector<uint8_t> mask; // one byte per output pixel, 1 inside

private:
    cv::Mat m_fixedXY;     // 16-bit signed source pixel pairs
    cv::Mat m_fixedWeights; // 16-bit indices into the interpolation table
};

} // namespace dual_align_fusion
