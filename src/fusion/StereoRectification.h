// The geometry of the common rectified view of the two lenses: both cameras turned by half their relative
// rotation and then onto the baseline, one rectified camera of the output size for both pictures, and the
// disparities of the object distances between a minimum and a maximum.
#pragma once

#include <opencv2/core/matx.hpp>

#include <optional>
#include <vector>

#include "FusionCalibration.h"

namespace dual_align_fusion {

struct RectifyingRotations {
    cv::Matx33d visible; // rectified direction = visible * camera direction
    cv::Matx33d thermal;
    bool horizontal = true; // the baseline lies along the rectified rows
};

// A box in rectified normalized coordinates.
struct RectifiedBox {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

enum class BoxSide { Left, Right, Top, Bottom };

// Rectified pixel (col, row) is the direction ((col - cx) / F, (row - cy) / F, 1).
struct RectifiedCamera {
    double F = 0;
    double cx = 0;
    double cy = 0;
};

struct DisparityRange {
    double fB = 0; // rectified focal length times baseline: distance = fB / disparity
    int min = 0;
    int max = 0;
    int count = 0; // distance table entries: min(capacity, max - min + 1)
};

struct Rectification {
    CameraIntrinsics visible;
    CameraIntrinsics thermal;
    RectifyingRotations rotations;
    RectifiedCamera camera;
    DisparityRange disparity;
};

// The visible picture's shift tables grow with the largest disparity (their margin); a set-up whose tables would
// take more than this is refused as unusable.
inline constexpr double kMaxShiftTableBytes = 512.0 * 1024 * 1024;

// Bytes of the visible picture's shift tables for an output of nOutRows x nOutCols and a margin of dMargin: the
// enlarged grid and the shift domain of float pairs, and the domain's mask.
constexpr double shift_table_bytes(int nOutRows, int nOutCols, bool bHorizontal, double dMargin)
{
    constexpr double kPositionBytes = 2 * sizeof(float);
    const double dEnlarged = (nOutRows + 2 * dMargin) * (nOutCols + 2 * dMargin);
    const double dDomain = bHorizontal ? nOutRows * (nOutCols + dMargin) : (nOutRows + dMargin) * nOutCols;
    return kPositionBytes * dEnlarged + (kPositionBytes + 1) * dDomain;
}

// A lens's intrinsics for a picture of nWidth x nHeight, from those of its calibration size.
CameraIntrinsics rescale_intrinsics(const CameraIntrinsics& lens, int nWidth, int nHeight);

// The rotation by |w| about w.
cv::Matx33d rodrigues(const cv::Vec3d& w);

// Empty when R is a half turn or T has no component across the optical axis.
std::optional<RectifyingRotations> rectifying_rotations(const cv::Matx33d& R, const cv::Vec3d& T);

// The undistorted normalized point that the radial model distorts to (xd, yd).
cv::Vec2d undistort_point(double k, double xd, double yd);

// The innermost rectified coordinate of one edge of a distorted picture, by a gradient search along the edge
// from start (normalized distorted coordinates).
double border_extreme(const CameraIntrinsics& lens, const cv::Matx33d& M, BoxSide eSide, cv::Vec2d start);

// The rectified box that the picture covers entirely.
RectifiedBox valid_box(const CameraIntrinsics& lens, const cv::Matx33d& M);

// The rectified camera that shows the part both pictures cover, less the largest parallax u on the visible
// side, at the output's aspect. Empty when nothing is left.
std::optional<RectifiedCamera> fit_rectified_camera(RectifiedBox visible, const RectifiedBox& thermal,
                                                    const cv::Vec3d& T, bool bHorizontal, double u, int nOutRows,
                                                    int nOutCols);

// Disparities of the distances maxDistance (min) to minDistance (max), each rounded half away from zero.
DisparityRange disparity_range(double fB, float minDistance, float maxDistance, int nCapacity);

// Entry 0 the maximum distance, entry i the distance at disparity min + i.
std::vector<float> distance_table(const DisparityRange& range, float maxDistance);

// The whole rectification, whatever its disparity range; empty when the calibration or the distances leave no
// usable geometry or the largest disparity needs shift tables beyond kMaxShiftTableBytes.
std::optional<Rectification> rectify(const FusionCalibration& calib, int nVlRows, int nVlCols, int nIrRows,
                                     int nIrCols, int nOutRows, int nOutCols, float minDistance,
                                     float maxDistance, int nCapacity);

// The source pixel position (x, y) that a rectified pixel (col, row) shows through one lens with rotation M.
class SourceProjection {
public:
    SourceProjection(const CameraIntrinsics& lens, const cv::Matx33d& M, const RectifiedCamera& camera)
        : m_lens(lens), m_camera(camera), m_Mt(M.t())
    {
    }

    cv::Vec2f operator()(double col, double row) const
    {
        const double x = (col - m_camera.cx) / m_camera.F, y = (row - m_camera.cy) / m_camera.F;
        const double* t = m_Mt.val;
        const double rz = t[6] * x + t[7] * y + t[8];
        const double xp = (t[0] * x + t[1] * y + t[2]) / rz, yp = (t[3] * x + t[4] * y + t[5]) / rz;
        const double s = 1 + m_lens.k * (xp * xp + yp * yp);
        return {static_cast<float>(s * xp * m_lens.f + m_lens.cx), static_cast<float>(s * yp * m_lens.f + m_lens.cy)};
    }

private:
    CameraIntrinsics m_lens;
    RectifiedCamera m_camera;
    cv::Matx33d m_Mt; // the ray in the camera is Mᵀ (x, y, 1)
};

} // namespace dual_align_fusion
