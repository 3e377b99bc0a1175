// The stereo calibration of the dual-light camera: 24 doubles read from the camera, visible lens first.
#pragma once

#include <opencv2/core/matx.hpp>

namespace dual_align_fusion {

// One lens: focal length and principal point in pixels of a picture of width x height, one radial coefficient.
struct CameraIntrinsics {
    double f = 0;
    double k = 0;
    double cx = 0;
    double cy = 0;
    double height = 0;
    double width = 0;
};

class FusionCalibration {
public:
    static constexpr int kDoubleCount = 24;

    // values: R row by row, T, the two focal lengths, the two radial coefficients, the two principal points,
    // the two calibration sizes (width, height); each pair visible first.
    explicit FusionCalibration(const double* values);

    // Whether the rectification can work with it: every value finite, focal lengths and calibration sizes
    // positive, R a proper rotation and T not zero.
    [[nodiscard]] bool IsUsable() const;

    cv::Matx33d R;
    cv::Vec3d T;
    CameraIntrinsics visible;
    CameraIntrinsics thermal;

private:
    bool m_bFinite = true;
};

} // namespace dual_align_fusion
