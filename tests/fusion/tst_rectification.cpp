/*
 * Checks the stereo set-up stage by stage: scaling the lenses, rotating both cameras onto a common
 * view, undoing distortion, finding the usable box, deriving the disparity range and filling the
 * coordinate grids. Rectify runs the whole chain on a fixture calibration, and the grid tests hand
 * its result to a RectifiedMap. Expected values come from closed forms, from applying the inverse
 * step or from a dense search. A shifted map needs its calls in order: build_enlarged_grid, then
 * build_shift_domain, then shift for each disparity.
 */
#include "tst_rectification.h"

#include <QtTest>

#include <cmath>

#include "FusionFixtures.h"
#include "RectifiedMap.h"
#include "StereoRectification.h"

using namespace dual_align_fusion;
using namespace fusion_fixtures;

// Lets Baseline be a test data column. The macro has to stand at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(fusion_fixtures::Baseline)

namespace {
// Largest element by absolute value, so one comparison with a tolerance covers the whole matrix.
double MaxAbs(const cv::Matx33d& m)
{
    double dMax = 0;
    for (double d : m.val)
        dMax = std::max(dMax, std::abs(d));
    return dMax;
}

// One focal length serves both axes, and k is the single distortion coefficient. All arguments are
// doubles, so the compiler cannot catch a swapped order.
CameraIntrinsics Lens(double f, double k, double cx, double cy, double width, double height)
{
    CameraIntrinsics lens;
    lens.f = f;
    lens.k = k;
    lens.cx = cx;
    lens.cy = cy;
    lens.width = width;
    lens.height = height;
    return lens;
}

Rectification Rectify(const Sizes& sizes, Baseline eBaseline, float minDistance = kMinDistance)
{
    const std::array<double, 24> values = Calibration(eBaseline);
    const std::optional<Rectification> result =
        rectify(FusionCalibration(values.data()), sizes.vlRows, sizes.vlCols, sizes.irRows, sizes.irCols,
                sizes.outRows, sizes.outCols, minDistance, kMaxDistance, kTableCapacity);
    // value() throws when the calibration is refused, so this helper suits only set-ups that must
    // succeed; tests of refusals call rectify directly.
    return result.value();
}
} // namespace

// Pixel centres lie at whole numbers, so a coordinate is scaled as (c + 0.5) * s - 0.5. At 256
// wide s is 0.25, and 515.3 becomes 515.8 * 0.25 - 0.5 = 128.45. At 640 x 640 s is 0.625, the
// picture fills 480 rows, and 80 extra rows above move cy to 381.4 * 0.625 + 80 - 0.5 = 317.875.
void TestStereoRectification::rescaleIntrinsics_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<double>("dF");
    QTest::addColumn<double>("dCx");
    QTest::addColumn<double>("dCy");
    // Calibrated at 1024 x 768 with f 880 and principal point (515.3, 380.9).
    QTest::newRow("same aspect, quarter size") << 256 << 192 << 220.0 << 128.45 << 94.85;
    QTest::newRow("same size") << 1024 << 768 << 880.0 << 515.3 << 380.9;
    // Narrower: scaled by the width, the extra height split above and below.
    QTest::newRow("narrower") << 640 << 640 << 550.0 << 321.875 << 317.875;
    // Wider: scaled by the height, the extra width split left and right.
    QTest::newRow("wider") << 1280 << 480 << 550.0 << 641.875 << 237.875;
}

void TestStereoRectification::rescaleIntrinsics()
{
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(double, dF);
    QFETCH(double, dCx);
    QFETCH(double, dCy);
    const CameraIntrinsics scaled = rescale_intrinsics(Lens(880, -0.06, 515.3, 380.9, 1024, 768), nWidth, nHeight);
    QVERIFY(std::abs(scaled.f - dF) < 1e-9);
    QVERIFY(std::abs(scaled.cx - dCx) < 1e-9);
    QVERIFY(std::abs(scaled.cy - dCy) < 1e-9);
    // Distortion acts on coordinates already divided by the focal length, so scaling the picture
    // leaves k unchanged.
    QCOMPARE(scaled.k, -0.06);
    QCOMPARE(scaled.width, double(nWidth));
    QCOMPARE(scaled.height, double(nHeight));
}

void TestStereoRectification::rodriguesQuarterTurn()
{
    // Takes the x axis to the y axis, which pins down the direction of rotation as well as its
    // size.
    const cv::Matx33d quarter(0, -1, 0, 1, 0, 0, 0, 0, 1);
    QVERIFY(MaxAbs(rodrigues(cv::Vec3d(0, 0, CV_PI / 2)) - quarter) < 1e-12);
    // A zero vector has no axis to normalise; the result must be exactly the identity, hence no
    // tolerance.
    QVERIFY(MaxAbs(rodrigues(cv::Vec3d(0, 0, 0)) - cv::Matx33d::eye()) == 0);
}

// The larger of |T.x| and |T.y| decides whether the pair is horizontal. The signs and angles vary
// independently of that choice.
void TestStereoRectification::rectifyingRotations_data()
{
    QTest::addColumn<double>("dAngle");
    QTest::addColumn<double>("dTx");
    QTest::addColumn<double>("dTy");
    QTest::addColumn<bool>("bHorizontal");
    QTest::newRow("none") << 0.0 << 0.02 << 0.0 << true;
    QTest::newRow("slight, x baseline") << 0.03 << 0.02 << 0.001 << true;
    QTest::newRow("slight, negative x baseline") << 0.03 << -0.02 << 0.001 << true;
    QTest::newRow("slight, y baseline") << 0.03 << 0.001 << 0.02 << false;
    QTest::newRow("slight, negative y baseline") << 0.03 << 0.001 << -0.02 << false;
    QTest::newRow("60 degrees") << CV_PI / 3 << 0.02 << 0.001 << true;
    // Beyond 90 degrees the sine alone gives the supplement; the rebuild check must catch it.
    QTest::newRow("120 degrees") << 2 * CV_PI / 3 << 0.02 << 0.001 << true;
    QTest::newRow("170 degrees") << 170 * CV_PI / 180 << 0.02 << 0.001 << true;
}

void TestStereoRectification::rectifyingRotations()
{
    QFETCH(double, dAngle);
    QFETCH(double, dTx);
    QFETCH(double, dTy);
    QFETCH(bool, bHorizontal);
    // Turning about an axis near the baseline keeps the baseline's direction for any angle.
    const cv::Vec3d axis = cv::normalize(cv::Vec3d(1.0, 0.1, -0.05));
    const cv::Matx33d R = rodrigues(axis * dAngle);
    // The small z part keeps the baseline out of the image plane, so the rotations have to remove
    // it even when R is the identity.
    const cv::Vec3d T(dTx, dTy, 0.0005);
    const std::optional<RectifyingRotations> rotations = rectifying_rotations(R, T);
    QVERIFY(rotations);
    QCOMPARE(rotations->horizontal, bHorizontal);
    // Both rectified cameras look the same way ...
    QVERIFY(MaxAbs(rotations->thermal * R - rotations->visible) < 1e-9);
    // Shows that the visible rotation is orthonormal; with the check above and R being a rotation,
    // the thermal one is too.
    QVERIFY(MaxAbs(rotations->visible.t() * rotations->visible - cv::Matx33d::eye()) < 1e-12);
    // ... and the baseline lies along the rectified rows (or columns), pointing the positive way.
    const cv::Vec3d t = rotations->thermal * T;
    // Index of the component that carries the baseline; 1 - nAlong is the other one in the image
    // plane and must vanish together with z.
    const int nAlong = bHorizontal ? 0 : 1;
    QVERIFY(std::abs(t[1 - nAlong]) < 1e-12 && std::abs(t[2]) < 1e-12);
    QVERIFY(std::abs(std::abs(t[nAlong]) - cv::norm(T)) < 1e-12);
    // The sign of the baseline survives rectification: T.x = -0.02 gives a t[0] of about -0.02003,
    // not a positive length. The shift direction depends on this sign.
    QVERIFY((t[nAlong] > 0) == ((bHorizontal ? dTx : dTy) > 0));
}

void TestStereoRectification::baselineTieIsVertical()
{
    // Horizontal needs |T.x| strictly greater than |T.y|, so equal parts count as vertical and a
    // slight excess in x tips the choice.
    const std::optional<RectifyingRotations> tie = rectifying_rotations(cv::Matx33d::eye(), {0.01, 0.01, 0});
    QVERIFY(tie && !tie->horizontal);
    const std::optional<RectifyingRotations> wider = rectifying_rotations(cv::Matx33d::eye(), {0.0101, 0.01, 0});
    QVERIFY(wider && wider->horizontal);
}

void TestStereoRectification::halfTurnRefused_data()
{
    QTest::addColumn<double>("dX");
    QTest::addColumn<double>("dY");
    QTest::addColumn<double>("dZ");
    QTest::newRow("about x") << 1.0 << 0.0 << 0.0;
    QTest::newRow("about y") << 0.0 << 1.0 << 0.0;
    QTest::newRow("about z") << 0.0 << 0.0 << 1.0;
}

void TestStereoRectification::halfTurnRefused()
{
    QFETCH(double, dX);
    QFETCH(double, dY);
    QFETCH(double, dZ);
    // An exact half turn has no antisymmetric part to take an axis from.
    const cv::Vec3d n(dX, dY, dZ);
    // This is the half turn about the unit vector n: for the x axis it is diag(1, -1, -1). It is
    // symmetric, so R minus its transpose is zero.
    const cv::Matx33d R = 2 * (n * n.t()) - cv::Matx33d::eye();
    QVERIFY(!rectifying_rotations(R, {0.02, 0.001, 0}));
    // The calibration as a whole is refused too.
    std::array<double, 24> values = Calibration();
    // The first nine of the 24 calibration values are the rotation.
    std::copy(R.val, R.val + 9, values.begin());
    // A half turn is still a proper rotation, so the calibration passes its own check and the
    // refusal has to come from rectify.
    QVERIFY(FusionCalibration(values.data()).IsUsable());
    QVERIFY(!rectify(FusionCalibration(values.data()), 192, 256, 48, 64, 192, 256, kMinDistance, kMaxDistance,
                     kTableCapacity));
}

void TestStereoRectification::undistortInvertsDistortion_data()
{
    QTest::addColumn<double>("dK");
    QTest::addColumn<double>("dX");
    QTest::addColumn<double>("dY");
    QTest::newRow("barrel, corner") << -0.09 << -0.6 << -0.45;
    QTest::newRow("barrel, edge") << -0.06 << 0.58 << 0.0;
    QTest::newRow("pincushion") << 0.05 << 0.4 << -0.3;
    QTest::newRow("none") << 0.0 << 0.3 << 0.2;
    QTest::newRow("centre") << -0.09 << 0.0 << 0.0;
}

void TestStereoRectification::undistortInvertsDistortion()
{
    QFETCH(double, dK);
    QFETCH(double, dX);
    QFETCH(double, dY);
    const cv::Vec2d u = undistort_point(dK, dX, dY);
    // Distortion multiplies a point by 1 + k r², with r taken from the undistorted point. For k =
    // -0.06 and x = 0.58, u is about 0.5925 and s about 0.979, and their product is 0.58 again.
    const double s = 1 + dK * (u[0] * u[0] + u[1] * u[1]);
    QVERIFY(std::abs(u[0] * s - dX) < 1e-12);
    QVERIFY(std::abs(u[1] * s - dY) < 1e-12);
}

// A coefficient smaller than 1e-6 in size counts as no distortion. Straight edges stay straight
// under the rotation, so their extremes lie at the corners; exactly 1e-6 already takes the border
// search.
void TestStereoRectification::boxRuleFollowsDistortion_data()
{
    QTest::addColumn<double>("dK");
    QTest::addColumn<bool>("bCorners");
    QTest::newRow("k = 0: corners") << 0.0 << true;
    QTest::newRow("k just below 1e-6: corners") << 0.99e-6 << true;
    QTest::newRow("k = -0.99e-6: corners") << -0.99e-6 << true;
    QTest::newRow("k = 1e-6: border search") << 1e-6 << false;
    QTest::newRow("k = -0.06: border search") << -0.06 << false;
}

void TestStereoRectification::boxRuleFollowsDistortion()
{
    QFETCH(double, dK);
    QFETCH(bool, bCorners);
    const CameraIntrinsics lens = Lens(220, dK, 128.45, 94.85, 256, 192);
    const cv::Matx33d M = rodrigues(cv::Vec3d(0.01, -0.02, 0.005));
    const RectifiedBox box = valid_box(lens, M);
    // Picture bounds in normalised coordinates, half a pixel beyond the outer pixel centres: left
    // is (-0.5 - 128.45) / 220, about -0.586, and right is (255.5 - 128.45) / 220 = 0.5775.
    const double xl = (-0.5 - lens.cx) / lens.f, xr = (lens.width - 0.5 - lens.cx) / lens.f;
    const double yt = (-0.5 - lens.cy) / lens.f, yb = (lens.height - 0.5 - lens.cy) / lens.f;
    if (bCorners) {
        const auto project = [&M](double x, double y) {
            const cv::Vec3d p = M * cv::Vec3d(x, y, 1);
            return cv::Vec2d(p[0] / p[2], p[1] / p[2]);
        };
        // Each side takes the innermost of its two corners, the larger x on the left and the
        // smaller on the right, so that the box stays within the tilted picture.
        QCOMPARE(box.left, std::max(project(xl, yt)[0], project(xl, yb)[0]));
        QCOMPARE(box.right, std::min(project(xr, yt)[0], project(xr, yb)[0]));
        QCOMPARE(box.top, std::max(project(xl, yt)[1], project(xr, yt)[1]));
        QCOMPARE(box.bottom, std::min(project(xl, yb)[1], project(xr, yb)[1]));
    } else {
        // The search for each side starts where that edge crosses the lens axis, with the other
        // coordinate at zero.
        QCOMPARE(box.left, border_extreme(lens, M, BoxSide::Left, {xl, 0}));
        QCOMPARE(box.right, border_extreme(lens, M, BoxSide::Right, {xr, 0}));
        QCOMPARE(box.top, border_extreme(lens, M, BoxSide::Top, {0, yt}));
        QCOMPARE(box.bottom, border_extreme(lens, M, BoxSide::Bottom, {0, yb}));
    }
}

void TestStereoRectification::borderSearchFindsInnermostPoint()
{
    // Barrel distortion bows the undistorted edges outwards at the corners: the innermost point of each edge
    // lies near its middle, where the search starts.
    const CameraIntrinsics lens = Lens(220, -0.09, 128.45, 94.85, 256, 192);
    const cv::Matx33d M = rodrigues(cv::Vec3d(0.01, -0.02, 0.005));
    const double xl = (-0.5 - lens.cx) / lens.f;
    double dInnermost = -1e9;
    // Samples y from -0.4 to 0.4 in steps of 0.0002, which stays within the edge's range of about
    // -0.433 to 0.439.
    for (int n = -2000; n <= 2000; ++n) {
        const double yd = n * 0.0002;
        const cv::Vec2d u = Undistort(lens.k, xl, yd);
        const cv::Vec3d p = M * cv::Vec3d(u[0], u[1], 1);
        // For the left side innermost means the largest x.
        dInnermost = std::max(dInnermost, p[0] / p[2]);
    }
    // The curve is flat around its extreme, so the sampling step costs far less than the tolerance
    // of 1e-5.
    const double dFound = border_extreme(lens, M, BoxSide::Left, {xl, 0});
    QVERIFY2(std::abs(dFound - dInnermost) < 1e-5, qPrintable(QString("%1 %2").arg(dFound).arg(dInnermost)));
}

void TestStereoRectification::disparityRangeAndTable()
{
    // Disparity is fB / distance, rounded: 20 / 4 = 5 at the far end and 20 / 0.2 = 100 at the
    // near end. Both ends count, which makes 96 entries, and entry i holds the distance for
    // disparity 5 + i.
    const DisparityRange range = disparity_range(20.0, 0.2f, 4.0f, 200);
    QCOMPARE(range.min, 5);
    QCOMPARE(range.max, 100);
    QCOMPARE(range.count, 96);
    const std::vector<float> table = distance_table(range, 4.0f);
    QCOMPARE(int(table.size()), 96);
    QCOMPARE(table[0], 4.0f);
    QCOMPARE(table[1], float(20.0 / 6));
    QCOMPARE(table[95], 0.2f);
    // Halves round away from zero.
    QCOMPARE(disparity_range(10.0, 0.2f, 4.0f, 200).min, 3);
}

// With room for 50 entries the table keeps the far end, disparities 5 to 54. Its last distance is
// 20 / 54, about 0.37, so nearer distances have no entry.
void TestStereoRectification::capacityLimitsTable()
{
    const DisparityRange range = disparity_range(20.0, 0.2f, 4.0f, 50);
    QCOMPARE(range.count, 50);
    const std::vector<float> table = distance_table(range, 4.0f);
    QCOMPARE(int(table.size()), 50);
    QCOMPARE(table[49], float(20.0 / 54));
}

void TestStereoRectification::wideDisparityRanges_data()
{
    QTest::addColumn<float>("minDistance");
    QTest::addColumn<bool>("bAccepted");
    // About 21 / minDistance at the camera's sizes while the crop is wide: 189 at 0.11 m, 212 at 0.1 m.
    QTest::newRow("largest disparity under 200") << 0.11f << true;
    QTest::newRow("largest disparity over 200") << 0.1f << true;
    QTest::newRow("largest disparity over 500") << 0.05f << true;
    QTest::newRow("largest disparity over 1000") << 0.03f << true;
    // About 6200: the visible picture's shift tables would take well over a gigabyte.
    QTest::newRow("shift tables beyond the budget") << 0.02f << false;
    // A parallax allowance wider than the picture leaves no crop.
    QTest::newRow("no crop left") << 0.01f << false;
}

void TestStereoRectification::wideDisparityRanges()
{
    QFETCH(float, minDistance);
    QFETCH(bool, bAccepted);
    const std::array<double, 24> values = Calibration();
    const FusionCalibration calibration(values.data());
    // Takes the sizes as its argument so that a refused distance can be tried again on smaller
    // pictures.
    const auto rectifyAt = [&](const Sizes& sizes) {
        return rectify(calibration, sizes.vlRows, sizes.vlCols, sizes.irRows, sizes.irCols, sizes.outRows,
                       sizes.outCols, minDistance, kMaxDistance, kTableCapacity);
    };
    const std::optional<Rectification> result = rectifyAt(kCamera);
    QCOMPARE(bool(result), bAccepted);
    // The two refused rows have different causes, and the small sizes tell them apart: only the
    // one over the budget is accepted there.
    if (!result) {
        // The budget refuses what the crop allows: a quarter of the size needs a sixteenth of the tables.
        QCOMPARE(bool(rectifyAt(kSmall)), QString(QTest::currentDataTag()) == "shift tables beyond the budget");
        return;
    }
    const DisparityRange& range = result->disparity;
    QCOMPARE(range.min, int(std::round(range.fB / kMaxDistance)));
    QCOMPARE(range.max, int(std::round(range.fB / minDistance)));
    // The capacity limits count but not max, so shifts can go further than the table has entries.
    QCOMPARE(range.count, std::min(kTableCapacity, range.max - range.min + 1));
    QVERIFY(shift_table_bytes(kCamera.outRows, kCamera.outCols, result->rotations.horizontal, range.max)
            <= kMaxShiftTableBytes);
    const std::vector<float> table = distance_table(range, kMaxDistance);
    QCOMPARE(int(table.size()), range.count);
    // The last entry belongs to disparity min + count - 1, which lies below max when the capacity
    // has cut the table.
    QCOMPARE(table.back(), float(range.fB / (range.min + range.count - 1)));
}

void TestStereoRectification::usableCalibration_data()
{
    QTest::addColumn<int>("nIndex");
    QTest::addColumn<double>("dValue");
    QTest::addColumn<bool>("bUsable");
    // Writes the value already there back to its place, so this row tests the unchanged
    // calibration.
    QTest::newRow("as calibrated") << 0 << Calibration()[0] << true;
    QTest::newRow("not a number") << 5 << std::nan("") << false;
    QTest::newRow("infinite principal point") << 16 << HUGE_VAL << false;
    QTest::newRow("zero visible focal length") << 12 << 0.0 << false;
    QTest::newRow("zero thermal focal length") << 13 << 0.0 << false;
    QTest::newRow("zero calibration width") << 20 << 0.0 << false;
    QTest::newRow("stretched rotation") << 0 << Calibration()[0] * 1.01 << false;
    // An error of 1e-5 in one element is already too much, so rotations rounded to a few decimals
    // are refused.
    QTest::newRow("slightly off rotation") << 1 << Calibration()[1] + 1e-5 << false;
}

void TestStereoRectification::usableCalibration()
{
    QFETCH(int, nIndex);
    QFETCH(double, dValue);
    QFETCH(bool, bUsable);
    std::array<double, 24> values = Calibration();
    // Replaces one value at a time, so a refusal can only come from that value.
    values[nIndex] = dValue;
    QCOMPARE(FusionCalibration(values.data()).IsUsable(), bUsable);
}

void TestStereoRectification::maskIsStrict_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("bInside");
    // A 64 x 48 source covers -0.5 to 63.5 and -0.5 to 47.5.
    QTest::newRow("centre") << 31.0f << 23.0f << true;
    QTest::newRow("on the left bound") << -0.5f << 10.0f << false;
    QTest::newRow("on the right bound") << 63.5f << 10.0f << false;
    QTest::newRow("on the top bound") << 10.0f << -0.5f << false;
    QTest::newRow("on the bottom bound") << 10.0f << 47.5f << false;
    QTest::newRow("just inside the corner") << -0.49f << 47.49f << true;
}

void TestStereoRectification::maskIsStrict()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, bInside);
    // One output pixel over a source of 48 rows and 64 columns; its entry is the x, y pair written
    // below. The bounds -0.5, 47.5 and 63.5 are exact as floats, so the rows on a bound test
    // strict comparison and not rounding.
    Map map(1, 1, 48, 64);
    map.data[0] = x;
    map.data[1] = y;
    map.compute_mask();
    QCOMPARE(bool(map.mask[0]), bInside);
}

void TestStereoRectification::gridShowsRectifiedPixel()
{
    // Each grid entry, taken back through the lens and the rotation, is the rectified pixel it belongs to.
    const Rectification rectification = Rectify(kSmall, Baseline::PositiveX);
    RectifiedMap map(kSmall.outRows, kSmall.outCols, kSmall.irRows, kSmall.irCols);
    // Fills the grid and the mask together, so no separate compute_mask call is needed before the
    // mask is read.
    map.build_rectified_grid(rectification.thermal, rectification.rotations.thermal, rectification.camera);
    const CameraIntrinsics& lens = rectification.thermal;
    const RectifiedCamera& camera = rectification.camera;
    // The steps of 37 rows and 41 columns sample the whole picture cheaply.
    for (int row = 0; row < map.rows; row += 37)
        for (int col = 0; col < map.cols; col += 41) {
            // Two floats per pixel, x then y, in pixels of the thermal source.
            const float* pEntry = map.Row(row) + 2 * col;
            // Runs the build backwards: from source pixel to normalised coordinates, through the
            // lens, then by the rotation and the common camera to the output pixel.
            const cv::Vec2d u = Undistort(lens.k, (pEntry[0] - lens.cx) / lens.f, (pEntry[1] - lens.cy) / lens.f);
            const cv::Vec3d p = rectification.rotations.thermal * cv::Vec3d(u[0], u[1], 1);
            QVERIFY(std::abs(camera.F * p[0] / p[2] + camera.cx - col) < 1e-3);
            QVERIFY(std::abs(camera.F * p[1] / p[2] + camera.cy - row) < 1e-3);
            QCOMPARE(bool(map.mask[size_t(row) * map.cols + col]), map.Inside(pEntry[0], pEntry[1]));
        }
    // The crop lies inside the thermal picture: its centre is covered.
    QVERIFY(map.mask[size_t(map.rows / 2) * map.cols + map.cols / 2]);
}

// Covers both axes and both directions. At disparity 10, output column 40 shows rectified column
// 30 when T.x > 0 and column 50 when T.x < 0.
void TestStereoRectification::shiftWindow_data()
{
    QTest::addColumn<Baseline>("eBaseline");
    QTest::addColumn<int>("nSign");      // output column c shows rectified column c + nSign d
    QTest::addColumn<bool>("bHorizontal");
    QTest::newRow("T.x > 0") << Baseline::PositiveX << -1 << true;
    QTest::newRow("T.x < 0") << Baseline::NegativeX << 1 << true;
    QTest::newRow("T.y > 0") << Baseline::PositiveY << -1 << false;
    QTest::newRow("T.y < 0") << Baseline::NegativeY << 1 << false;
}

void TestStereoRectification::shiftWindow()
{
    QFETCH(Baseline, eBaseline);
    QFETCH(int, nSign);
    QFETCH(bool, bHorizontal);
    const Rectification rectification = Rectify(kSmall, eBaseline);
    QCOMPARE(rectification.rotations.horizontal, bHorizontal);
    const DisparityRange& range = rectification.disparity;
    RectifiedMap map(kSmall.outRows, kSmall.outCols, kSmall.vlRows, kSmall.vlCols);
    // The enlarged grid is built for the largest disparity, so that a window moved by up to
    // range.max in either direction still finds entries.
    map.build_enlarged_grid(rectification.visible, rectification.rotations.visible, rectification.camera,
                            range.max);
    // With the identity alignment the domain holds the enlarged grid's own coordinates, which
    // allows a direct comparison below. The last argument chooses the direction of the shift.
    map.build_shift_domain(kIdentityAffine, bHorizontal, nSign < 0);

    for (const int d : {range.min, (range.min + range.max) / 2, range.max}) {
        // Each shift replaces the map's entries and mask, so they are checked before the next
        // disparity is set.
        map.shift(d);
        for (int i = 0; i < map.rows; i += 13)
            for (int c = 0; c < map.cols; c += 17) {
                const int nRow = bHorizontal ? i : i + nSign * d, nCol = bHorizontal ? c + nSign * d : c;
                // Adding the margin turns a rectified position into an index of the enlarged grid;
                // at column 0 with nSign -1 the position is -d, which would otherwise be negative.
                const float* pExpected = map.enlarged.Row(nRow + map.margin) + 2 * (nCol + map.margin);
                const float* pEntry = map.Row(i) + 2 * c;
                QCOMPARE(pEntry[0], pExpected[0]);
                QCOMPARE(pEntry[1], pExpected[1]);
                QCOMPARE(bool(map.mask[size_t(i) * map.cols + c]), map.Inside(pEntry[0], pEntry[1]));
            }
    }
    if (nSign < 0) {
        // At the largest disparity the window starts at the domain's first column (or row).
        map.shift(range.max);
        // Compares the first map.stride floats bit for bit. At a smaller disparity d the window
        // would start range.max - d columns (or rows) further in.
        QCOMPARE(std::memcmp(map.data, map.domain.data, sizeof(float) * map.stride), 0);
    }
}
