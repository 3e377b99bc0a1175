// A believable dual-light calibration, picture sizes and set-up calls shared by the fusion tests. No Qt, so that
// the thread-checking build can use it too.
#pragma once

#include <opencv2/core/matx.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace fusion_fixtures {

struct Sizes {
    int vlRows, vlCols;
    int irRows, irCols;
    int outRows, outCols;
};
// What the camera sets up.
inline constexpr Sizes kCamera{768, 1024, 192, 256, 768, 1024};
// A quarter of each side, for fast tests.
inline constexpr Sizes kSmall{192, 256, 48, 64, 192, 256};
// Smaller still, for many frames under a thread checker.
inline constexpr Sizes kTiny{96, 128, 24, 32, 96, 128};

// Where the thermal lens sits as seen by the translation T between the lenses.
enum class Baseline { PositiveX, NegativeX, PositiveY, NegativeY };

inline constexpr float kIdentityAffine[6] = {1, 0, 0, 0, 1, 0};
inline constexpr float kMinDistance = 0.2f;
inline constexpr float kMaxDistance = 4.0f;
inline constexpr int kTableCapacity = 200;

// Lenses calibrated at the camera's picture sizes, a slight relative rotation and a baseline of dBaseline metres
// (2 cm; at the camera's sizes 8.07 cm gives disparities spanning 500 and 12.05 cm about 1000).
std::array<double, 24> Calibration(Baseline eBaseline = Baseline::PositiveX, double dBaseline = 0.02);

// fusion_init with the identity affine; the table is nCapacity entries.
int Init(const Sizes& sizes, const std::array<double, 24>& calibration, float* pTable,
         float minDistance = kMinDistance, float maxDistance = kMaxDistance, int nCapacity = kTableCapacity);

// The undistorted normalized point that the radial model distorts to (xd, yd), by the fixed point
// xu = xd / (1 + k r²): independent of the engine's own Newton steps.
cv::Vec2d Undistort(double k, double xd, double yd);

// Test pictures: a visible picture with structure in both directions, a thermal grey ramp, a temperature plane.
std::vector<uint8_t> VisiblePicture(const Sizes& sizes);
std::vector<uint8_t> ThermalPicture(const Sizes& sizes);
std::vector<uint16_t> TemperaturePlane(const Sizes& sizes);

} // namespace fusion_fixtures
