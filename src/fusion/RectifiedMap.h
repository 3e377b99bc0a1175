// The remap table of one picture into the common rectified view. The thermal picture's table is computed once;
// the visible picture's table is a window onto a wider table (the shift domain) that slides along the baseline
// by the disparity, so that objects at the chosen distance line up with the thermal picture.
#pragma once

#include "Map.h"
#include "StereoRectification.h"

namespace dual_align_fusion {

class RectifiedMap : public Map {
public:
    using Map::Map;

    // The table for the output rows and columns, its mask and fixed-point form.
    void build_rectified_grid(const CameraIntrinsics& lens, const cv::Matx33d& M, const RectifiedCamera& camera);

    // The table for rectified rows and columns from -nMargin to size + nMargin - 1.
    void build_enlarged_grid(const CameraIntrinsics& lens, const cv::Matx33d& M, const RectifiedCamera& camera,
                             int nMargin);
    // Resamples the enlarged grid through the affine (a0 .. a5) into the shift domain. bHorizontal: the baseline
    // lies along the rows; bPositive: the baseline's component along its axis (T.x or T.y) is positive.
    void build_shift_domain(const float* affine, bool bHorizontal, bool bPositive);
    // Takes the window of disparity d (0 .. margin) from the shift domain, then converts to fixed point.
    void shift(int d);

    int margin = 0;
    Array3D<float, 2> enlarged;
    Array3D<float, 2> domain;
    std::vector<uint8_t> domainMask;
    int domRows = 0;
    int domCols = 0;
    int shiftBase = 0;
    bool horizontal = true;
};

} // namespace dual_align_fusion
