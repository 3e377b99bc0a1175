/*
 * Derives from a stereo calibration one virtual camera that both pictures are remapped to, and the
 * disparities to expect in it. rectify runs the steps in order: fit each lens to its picture size,
 * split the relative rotation between the cameras, find the box each picture fills in the
 * rectified plane, fit the camera into the overlap, and turn the distance limits into disparities.
 * Boxes and baseline shifts are in units of the focal length until the camera's F turns them into
 * pixels. A step without a usable answer gives nullopt, which rectify passes on. The functions
 * share no state.
 */
#include "StereoRectification.h"

#include <algorithm>
#include <cmath>

namespace dual_align_fusion {

namespace {
// Below this radial coefficient the box is taken from the corners.
constexpr double kDistortionThreshold = 1e-6;
// A rotation rebuilt from its vector that differs from R by more than this turns by more than 90 degrees.
constexpr double kRebuildTolerance = 1e-6;
constexpr int kBorderIterations = 1000;
constexpr double kBorderStep = 0.01;
constexpr int kNewtonSteps = 10;

double MaxAbsDifference(const cv::Matx33d& a, const cv::Matx33d& b)
{
    double dMax = 0;
    for (int n = 0; n < 9; ++n)
        dMax = std::max(dMax, std::abs(a.val[n] - b.val[n]));
    return dMax;
}

cv::Vec2d Project(const cv::Matx33d& M, double x, double y)
{
    const cv::Vec3d p = M * cv::Vec3d(x, y, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

bool IsFinite(const RectifiedCamera& camera)
{
    // A camera with zero or negative F is refused here too, not only one with infinite or NaN
    // values.
    return std::isfinite(camera.F) && std::isfinite(camera.cx) && std::isfinite(camera.cy) && camera.F > 0;
}
} // namespace

CameraIntrinsics rescale_intrinsics(const CameraIntrinsics& lens, int nWidth, int nHeight)
{
    const double W = nWidth, H = nHeight;
    const double sW = W / lens.width, sH = H / lens.height, ac = lens.width / lens.height;
    CameraIntrinsics scaled = lens;
    if (W / H == ac) {
        scaled.f = lens.f * sW;
        // Pixel centres sit at whole numbers and the picture starts at -0.5, so a coordinate
        // scales as (c + 0.5) * s - 0.5. Halving a width of 640 takes cx from 319.5 to 159.5,
        // still the middle.
        scaled.cx = lens.cx * sW + (sW - 1) / 2;
        scaled.cy = lens.cy * sW + (sW - 1) / 2;
    } else if (W / H < ac) {
        // Narrower than calibrated: the width sets the scale, the extra height is shared above and below.
        scaled.f = lens.f * sW;
        scaled.cx = lens.cx * sW + (sW - 1) / 2;
        scaled.cy = (H - W / ac) / 2 + lens.cy * sW + (sW - 1) / 2;
    } else {
        // Wider than calibrated: the height sets the scale and the extra width is shared left and
        // right. From 640 x 480 to 960 x 480 the scale is 1 and cx moves by 160.
        scaled.f = lens.f * sH;
        scaled.cx = (W - ac * H) / 2 + lens.cx * sH + (sH - 1) / 2;
        scaled.cy = lens.cy * sH + (sH - 1) / 2;
    }
    scaled.width = W;
    scaled.height = H;
    return scaled;
}

cv::Matx33d rodrigues(const cv::Vec3d& w)
{
    const double a = cv::norm(w);
    // A zero vector has no direction to divide out, and means no rotation.
    if (a == 0)
        return cv::Matx33d::eye();
    const cv::Vec3d n = w / a;
    const cv::Matx33d cross(0, -n[2], n[1], n[2], 0, -n[0], -n[1], n[0], 0);
    return std::cos(a) * cv::Matx33d::eye() + (1 - std::cos(a)) * (n * n.t()) + std::sin(a) * cross;
}

std::optional<RectifyingRotations> rectifying_rotations(const cv::Matx33d& R, const cv::Vec3d& T)
{
    // The antisymmetric part of R is the rotation axis times the sine of the angle, so the length
    // of v is that sine.
    cv::Vec3d v((R(2, 1) - R(1, 2)) / 2, (R(0, 2) - R(2, 0)) / 2, (R(1, 0) - R(0, 1)) / 2);
    const double s = cv::norm(v);
    if (s != 0)
        v /= s;
    // Rounding can push the sine just above 1, where asin would give NaN.
    const double theta = std::asin(std::min(s, 1.0));
    v *= theta;
    if (MaxAbsDifference(rodrigues(v), R) > kRebuildTolerance) {
        // Beyond 90 degrees the sine gave the supplement; a half turn has no axis to take it from.
        if (theta == 0)
            return std::nullopt;
        // Lengthens v from the supplement to the true angle. For 120 degrees the sine gives 60,
        // and the factor (180 - 60) / 60 = 2 restores 120.
        v *= (CV_PI - theta) / theta;
    }
    // Half the rotation, backwards. Each camera takes one half, so thermal * R equals visible and
    // both end up with the same orientation.
    const cv::Matx33d Rh = rodrigues(-v / 2);
    cv::Vec3d t = Rh * T;

    RectifyingRotations rotations;
    // The baseline's larger component decides which picture axis it is laid along; a tie counts as
    // vertical.
    rotations.horizontal = std::abs(t[0]) > std::abs(t[1]);
    const double dAcross = std::hypot(t[0], t[1]);
    if (dAcross == 0)
        return std::nullopt;
    cv::Vec3d e1, e2;
    if (rotations.horizontal) {
        // Only the axis matters here, not its sign. Pointing it towards positive x keeps the
        // rectified view from being turned by half a circle.
        if (t[0] < 0)
            t = -t;
        e1 = t / cv::norm(t);
        // Perpendicular to e1 and without a z component; dividing by dAcross, already known not to
        // be zero, gives it unit length.
        e2 = cv::Vec3d(-t[1], t[0], 0) / dAcross;
    } else {
        if (t[1] < 0)
            t = -t;
        e2 = t / cv::norm(t);
        e1 = cv::Vec3d(t[1], -t[0], 0) / dAcross;
    }
    const cv::Vec3d e3 = e1.cross(e2);
    const cv::Matx33d Rrect(e1[0], e1[1], e1[2], e2[0], e2[1], e2[2], e3[0], e3[1], e3[2]);
    rotations.visible = Rrect * Rh.t();
    rotations.thermal = Rrect * Rh;
    return rotations;
}

// Inverts xd = xu * (1 + k * r^2), with r the undistorted radius, by Newton's method. It starts
// from the distorted point and takes a fixed number of steps, with no test for convergence.
cv::Vec2d undistort_point(double k, double xd, double yd)
{
    double xu = xd, yu = yd;
    for (int n = 0; n < kNewtonSteps; ++n) {
        const double d = 1 + k * (xu * xu + yu * yu);
        const double Fx = xd - xu * d, Fy = yd - yu * d;
        const double J00 = 1 + k * (3 * xu * xu + yu * yu);
        const double J11 = 1 + k * (xu * xu + 3 * yu * yu);
        const double J01 = 2 * k * xu * yu;
        const double det = J00 * J11 - J01 * J01;
        // Solves the 2 x 2 system by Cramer's rule; the matrix is symmetric, so J01 serves for
        // both off-diagonal terms. With k = 0.1 and the point (1, 0), Fx is -0.1 and J00 is 1.3,
        // so the first step moves xu to about 0.923.
        const double dx = (J11 * Fx - J01 * Fy) / det;
        const double dy = (J00 * Fy - J01 * Fx) / det;
        xu += dx;
        yu += dy;
    }
    return {xu, yu};
}

// Walks along one picture border by gradient steps to the point that reaches furthest into the
// rectified view: the largest y on the top, the smallest on the bottom, the largest x on the left,
// the smallest on the right. The coordinate across the border stays as given in start.
double border_extreme(const CameraIntrinsics& lens, const cv::Matx33d& M, BoxSide eSide, cv::Vec2d start)
{
    const double k = lens.k;
    const bool bAcrossRows = eSide == BoxSide::Left || eSide == BoxSide::Right; // y moves, rectified x read
    const double dDirection = (eSide == BoxSide::Top || eSide == BoxSide::Left) ? 1.0 : -1.0;
    double xd = start[0], yd = start[1], r = 0;
    for (int n = 0; n < kBorderIterations; ++n) {
        const cv::Vec2d u = undistort_point(k, xd, yd);
        const double xu = u[0], yu = u[1];
        const cv::Vec3d p = M * cv::Vec3d(xu, yu, 1);
        r = bAcrossRows ? p[0] / p[2] : p[1] / p[2];
        const double J00 = 1 + k * (3 * xu * xu + yu * yu);
        const double J11 = 1 + k * (xu * xu + 3 * yu * yu);
        const double J01 = 2 * k * xu * yu;
        const double det = J00 * J11 - J01 * J01;
        // The chain rule: the inverse of the distortion's Jacobian gives the undistorted point's
        // motion for a step along the border, and the quotient rule carries it through the
        // division by p[2].
        const double dDerivative =
            bAcrossRows ? (J00 * M(0, 1) - J01 * M(0, 0) - (J00 * M(2, 1) - J01 * M(2, 0)) * r) / (p[2] * det)
                        : (J11 * M(1, 0) - J01 * M(1, 1) - (J11 * M(2, 0) - J01 * M(2, 1)) * r) / (p[2] * det);
        (bAcrossRows ? yd : xd) += dDirection * kBorderStep * dDerivative;
    }
    return r;
}

RectifiedBox valid_box(const CameraIntrinsics& lens, const cv::Matx33d& M)
{
    // The picture's outer edges, half a pixel beyond the first and last pixel centres, in units of
    // the focal length.
    const double xl = (-0.5 - lens.cx) / lens.f, xr = (lens.width - 0.5 - lens.cx) / lens.f;
    const double yt = (-0.5 - lens.cy) / lens.f, yb = (lens.height - 0.5 - lens.cy) / lens.f;
    RectifiedBox box;
    if (std::abs(lens.k) < kDistortionThreshold) {
        const cv::Vec2d tl = Project(M, xl, yt), tr = Project(M, xr, yt);
        const cv::Vec2d bl = Project(M, xl, yb), br = Project(M, xr, yb);
        // Without distortion the borders stay straight lines, so each one's innermost point is a
        // corner. The inner of the two corners is taken, which leaves no uncovered area within the
        // box.
        box.left = std::max(tl[0], bl[0]);
        box.right = std::min(tr[0], br[0]);
        box.top = std::max(tl[1], tr[1]);
        box.bottom = std::min(bl[1], br[1]);
    } else {
        box.top = border_extreme(lens, M, BoxSide::Top, {0, yt});
        box.bottom = border_extreme(lens, M, BoxSide::Bottom, {0, yb});
        box.left = border_extreme(lens, M, BoxSide::Left, {xl, 0});
        box.right = border_extreme(lens, M, BoxSide::Right, {xr, 0});
    }
    return box;
}

std::optional<RectifiedCamera> fit_rectified_camera(RectifiedBox visible, const RectifiedBox& thermal,
                                                    const cv::Vec3d& T, bool bHorizontal, double u, int nOutRows,
                                                    int nOutCols)
{
    // Near objects appear shifted along the baseline in the visible picture: keep room for them.
    if (bHorizontal && T[0] > 0)
        visible.left += u;
    else if (bHorizontal)
        visible.right -= u;
    else if (T[1] > 0)
        visible.top += u;
    else
        visible.bottom -= u;

    RectifiedBox box;
    box.left = std::max(visible.left, thermal.left);
    box.right = std::min(visible.right, thermal.right);
    box.top = std::max(visible.top, thermal.top);
    box.bottom = std::min(visible.bottom, thermal.bottom);
    // Written as negated comparisons so that a NaN in the box is refused as well.
    if (!(box.right - box.left > 0) || !(box.bottom - box.top > 0))
        return std::nullopt;

    const double a = double(nOutCols) / nOutRows;
    if (a <= (box.right - box.left) / (box.bottom - box.top)) {
        // The overlap is too wide for the output, so it is cropped about its centre. A box 4 wide
        // and 2 high with a 640 x 480 output keeps a width of 2 * 4 / 3, about 2.67.
        const double dCentre = (box.left + box.right) / 2, dHalfWidth = (box.bottom - box.top) * a / 2;
        box.left = dCentre - dHalfWidth;
        box.right = dCentre + dHalfWidth;
    } else {
        // Too tall: the top moves down to crop about the centre. The bottom can stay as it is,
        // because the camera is computed from left, right and top alone.
        box.top = (box.top + box.bottom) / 2 - (box.right - box.left) / (2 * a);
    }

    RectifiedCamera camera;
    // Maps the box's left edge to -0.5 and its right edge to nOutCols - 0.5. From -1 to 1 over 640
    // columns, F is 320 and cx is 319.5.
    camera.F = nOutCols / (box.right - box.left);
    camera.cx = -camera.F * box.left - 0.5;
    camera.cy = -camera.F * box.top - 0.5;
    if (!IsFinite(camera))
        return std::nullopt;
    return camera;
}

DisparityRange disparity_range(double fB, float minDistance, float maxDistance, int nCapacity)
{
    DisparityRange range;
    range.fB = fB;
    // Disparity is fB over distance, so the far limit gives the smallest value and the near limit
    // the largest.
    range.min = static_cast<int>(std::round(fB / maxDistance));
    range.max = static_cast<int>(std::round(fB / minDistance));
    // The capacity cuts the count but leaves max alone, so min + count - 1 can lie below max.
    range.count = std::min(nCapacity, range.max - range.min + 1);
    return range;
}

std::vector<float> distance_table(const DisparityRange& range, float maxDistance)
{
    std::vector<float> table(static_cast<size_t>(std::max(range.count, 0)));
    if (!table.empty())
        table[0] = maxDistance;
    for (int i = 1; i < range.count; ++i)
        table[i] = static_cast<float>(range.fB / (range.min + i));
    return table;
}

std::optional<Rectification> rectify(const FusionCalibration& calib, int nVlRows, int nVlCols, int nIrRows,
                                     int nIrCols, int nOutRows, int nOutCols, float minDistance,
                                     float maxDistance, int nCapacity)
{
    Rectification result;
    result.visible = rescale_intrinsics(calib.visible, nVlCols, nVlRows);
    result.thermal = rescale_intrinsics(calib.thermal, nIrCols, nIrRows);
    const std::optional<RectifyingRotations> rotations = rectifying_rotations(calib.R, calib.T);
    if (!rotations)
        return std::nullopt;
    result.rotations = *rotations;

    const RectifiedBox visibleBox = valid_box(result.visible, rotations->visible);
    const RectifiedBox thermalBox = valid_box(result.thermal, rotations->thermal);
    // Baseline over distance is a disparity in focal lengths, which is all that can be said before
    // the fit yields F.
    const double dBaseline = cv::norm(calib.T);
    const std::optional<RectifiedCamera> camera = fit_rectified_camera(
        visibleBox, thermalBox, calib.T, rotations->horizontal, dBaseline / minDistance, nOutRows, nOutCols);
    if (!camera)
        return std::nullopt;
    result.camera = *camera;

    const double fB = dBaseline * camera->F;
    // The largest disparity is the margin of the visible picture's shift tables; one more covers its rounding.
    // Checked before rounding, so that no value out of an int's range is ever turned into one.
    if (!(shift_table_bytes(nOutRows, nOutCols, rotations->horizontal, fB / minDistance + 1) <= kMaxShiftTableBytes))
        return std::nullopt;
    result.disparity = disparity_range(fB, minDistance, maxDistance, nCapacity);
    return result;
}

} // namespace dual_align_fusion
