// The dual-light camera's optics: the stereo calibration of its visible and thermal lenses, and the visible
// picture of the scene as the visible lens sees it when the scene is a wall at one distance. The scene is laid
// out in thermal sensor positions, so the two pictures line up where the fusion shifts the visible one by the
// disparity of that distance.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

struct SceneLayout;

constexpr int kVisibleWidth = 1024;
constexpr int kVisibleHeight = 768;
constexpr int kVisibleYuyvBytes = kVisibleWidth * kVisibleHeight * 2;
constexpr int kCalibrationDoubles = 24;

// R (3 x 3, row by row) and T (metres) take a point of the visible lens to the thermal one (thermal = R visible
// + T); then the focal lengths, radial coefficients, principal points and calibration sizes, visible first.
using Calibration = std::array<double, kCalibrationDoubles>;

// A rotation of a few tenths of a degree and a baseline of 25 mm, the thermal lens left of the visible one.
Calibration DefaultCalibration();

class VisibleView
{
public:
    // The wall stands at fDistanceM in front of the thermal lens, square to its axis.
    VisibleView(const Calibration& calibration, double fDistanceM);

    // The thermal sensor position that visible pixel (u, v) shows.
    [[nodiscard]] float SensorX(int u, int v) const { return m_sensor[2 * Index(u, v)]; }
    [[nodiscard]] float SensorY(int u, int v) const { return m_sensor[2 * Index(u, v) + 1]; }

    // The visible picture of frame nFrame in YUYV (kVisibleYuyvBytes).
    void Render(long long nFrame, uint8_t* pYuyv) const;

private:
    static int Index(int u, int v) { return v * kVisibleWidth + u; }
    // One YUYV pixel pair; without a layout the wall alone.
    void EncodePair(const SceneLayout* pLayout, int u, int v, uint8_t* pPair) const;

    std::vector<float> m_sensor;        // per visible pixel: thermal sensor x, y
    std::vector<uint8_t> m_background;  // YUYV of the picture without the moving object
};

} // namespace sim
