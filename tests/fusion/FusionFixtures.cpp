/*
 * Supplies the fusion tests with inputs that come out the same on each run: a calibration array,
 * three source pictures and a wrapper round fusion_init. Calibration() packs rotation, translation
 * and lens values into the 24 positions that Init() hands to the engine, and Sizes fixes the
 * dimensions that the pictures must share with that set-up. Undistort() stands apart: tests use it
 * to trace source pixels back to rays without asking the engine.
 */
#include "FusionFixtures.h"

#include "FusionEngine.h"
#include "StereoRectification.h"

namespace fusion_fixtures {

std::array<double, 24> Calibration(Baseline eBaseline, double dBaseline)
{
    const cv::Matx33d R = dual_align_fusion::rodrigues(cv::Vec3d(0.01, -0.02, 0.005));
    cv::Vec3d T;
    switch (eBaseline) {
    case Baseline::PositiveX:
        T = {dBaseline, 0.001, 0.0005};
        break;
    case Baseline::NegativeX:
        T = {-dBaseline, 0.001, 0.0005};
        break;
    case Baseline::PositiveY:
        T = {0.001, dBaseline, 0.0005};
        break;
    case Baseline::NegativeY:
        T = {0.001, -dBaseline, 0.0005};
        break;
    }
    std::array<double, 24> values{};
    // Matx stores its values row by row, so 0 to 8 hold R row-major and the translation follows at
    // 9 to 11; tests that spoil single entries depend on these positions.
    for (int n = 0; n < 9; ++n)
        values[n] = R.val[n];
    for (int n = 0; n < 3; ++n)
        values[9 + n] = T[n];
    values[12] = 880.0;  // visible f
    values[13] = 215.0;  // thermal f
    values[14] = -0.06;  // visible k
    values[15] = -0.09;  // thermal k
    values[16] = 515.3;  // visible cx, cy
    values[17] = 380.9;
    values[18] = 128.4;  // thermal cx, cy
    values[19] = 97.2;
    values[20] = 1024.0; // visible calibration width, height
    values[21] = 768.0;
    values[22] = 256.0;  // thermal calibration width, height
    values[23] = 192.0;
    return values;
}

int Init(const Sizes& sizes, const std::array<double, 24>& calibration, float* pTable, float minDistance,
         float maxDistance, int nCapacity)
{
    return dual_align_fusion::fusion_init(sizes.vlRows, sizes.vlCols, sizes.irRows, sizes.irCols, sizes.outRows,
                                          sizes.outCols, calibration.data(), kIdentityAffine, minDistance,
                                          maxDistance, pTable, nCapacity);
}

cv::Vec2d Undistort(double k, double xd, double yd)
{
    // Each step shrinks the error by about 2 |k| r², well under 0.2 for the lenses here.
    double xu = xd, yu = yd;
    // With the error shrinking to under 0.2 of itself each round, twelve rounds leave less than
    // 0.2^12, about 4e-9, of it.
    for (int n = 0; n < 12; ++n) {
        const double d = 1 + k * (xu * xu + yu * yu);
        xu = xd / d;
        yu = yd / d;
    }
    return {xu, yu};
}

std::vector<uint8_t> VisiblePicture(const Sizes& sizes)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(sizes.vlRows) * sizes.vlCols * 3);
    for (int row = 0; row < sizes.vlRows; ++row)
        for (int col = 0; col < sizes.vlCols; ++col) {
            uint8_t* pPixel = rgb.data() + 3 * (static_cast<size_t>(row) * sizes.vlCols + col);
            pPixel[0] = static_cast<uint8_t>(col * 255 / sizes.vlCols);
            pPixel[1] = static_cast<uint8_t>(row * 255 / sizes.vlRows);
            pPixel[2] = ((row / 8 + col / 8) % 2) ? 200 : 40;
        }
    return rgb;
}

std::vector<uint8_t> ThermalPicture(const Sizes& sizes)
{
    std::vector<uint8_t> grey(static_cast<size_t>(sizes.irRows) * sizes.irCols);
    // The largest sum is irRows + irCols - 2, so the ramp cannot overflow a byte: for 48 x 64 it
    // ends at 110 * 255 / 112 = 250.
    for (int row = 0; row < sizes.irRows; ++row)
        for (int col = 0; col < sizes.irCols; ++col)
            grey[static_cast<size_t>(row) * sizes.irCols + col] = static_cast<uint8_t>((row + col) * 255 / (sizes.irRows + sizes.irCols));
    return grey;
}

std::vector<uint16_t> TemperaturePlane(const Sizes& sizes)
{
    std::vector<uint16_t> plane(static_cast<size_t>(sizes.irRows) * sizes.irCols);
    // Values run from 18750 to 18750 + 96 * 5 = 19230, bounds that the engine test checks.
    for (size_t n = 0; n < plane.size(); ++n)
        plane[n] = static_cast<uint16_t>(18750 + (n % 97) * 5); // about 20 Celsius, kelvin x 64
    return plane;
}

} // namespace fusion_fixtures
