#include "FusionCalibration.h"

#include <cmath>

namespace dual_align_fusion {

namespace {
// How far RᵀR may stand from the identity: calibrations are stored as doubles, so a real rotation is
// orthonormal far more closely than this, and the rectification tells angles beyond 90 degrees apart by a
// difference of 1e-6.
constexpr double kOrthonormalTolerance = 1e-6;

CameraIntrinsics Intrinsics(const double* values, int nLens)
{
    CameraIntrinsics lens;
    lens.f = values[12 + nLens];
    lens.k = values[14 + nLens];
    lens.cx = values[16 + 2 * nLens];
    lens.cy = values[17 + 2 * nLens];
    lens.width = values[20 + 2 * nLens];
    lens.height = values[21 + 2 * nLens];
    return lens;
}

bool IsPositive(const CameraIntrinsics& lens) { return lens.f > 0 && lens.width > 0 && lens.height > 0; }
} // namespace

FusionCalibration::FusionCalibration(const double* values)
{
    for (int n = 0; n < kDoubleCount; ++n)
        m_bFinite = m_bFinite && std::isfinite(values[n]);
    for (int n = 0; n < 9; ++n)
        R.val[n] = values[n];
    T = cv::Vec3d(values[9], values[10], values[11]);
    visible = Intrinsics(values, 0);
    thermal = Intrinsics(values, 1);
}

bool FusionCalibration::IsUsable() const
{
    if (!m_bFinite || !IsPositive(visible) || !IsPositive(thermal) || cv::norm(T) == 0)
        return false;
    const cv::Matx33d gram = R.t() * R - cv::Matx33d::eye();
    for (double d : gram.val)
        if (std::abs(d) > kOrthonormalTolerance)
            return false;
    return cv::determinant(R) > 0;
}

} // namespace dual_align_fusion
