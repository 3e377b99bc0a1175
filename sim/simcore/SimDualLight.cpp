/*
 * Works out once, in the constructor, which thermal sensor position each visible pixel shows on a
 * flat wall, and draws pictures through that map. The constructor then encodes the picture without
 * the moving object as a background. Render copies this background and encodes again only the
 * pixel pairs near the object of the requested frame. It changes no member, so the frames can be
 * asked for in any order.
 */
#include "SimDualLight.h"

#include "SimScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sim {

namespace {

struct Vec3 {
    double x, y, z;
};

// Rotation matrix of the rotation vector w (Rodrigues).
std::array<double, 9> Rotation(const Vec3& w)
{
    const double a = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    // A zero vector has no axis, and dividing by its length would give NaN, so it yields the
    // identity.
    if (a == 0.0)
        return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double nx = w.x / a, ny = w.y / a, nz = w.z / a, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    return {c + t * nx * nx,      t * nx * ny - s * nz, t * nx * nz + s * ny,
            t * nx * ny + s * nz, c + t * ny * ny,      t * ny * nz - s * nx,
            t * nx * nz - s * ny, t * ny * nz + s * nx, c + t * nz * nz};
}

// The undistorted normalized point whose one-coefficient radial distortion is (xd, yd).
void Undistort(double k, double xd, double yd, double& xu, double& yu)
{
    xu = xd;
    yu = yd;
    // The distortion is inverted by repeated substitution: each round divides the distorted point
    // by the factor at the latest estimate. With k = -0.015 and the point (0.5, 0) the first
    // factor is 0.99625 and xu becomes about 0.5019.
    for (int i = 0; i < 20; ++i) {
        const double s = 1.0 + k * (xu * xu + yu * yu);
        xu = xd / s;
        yu = yd / s;
    }
}

// Colours of the scene as the eye sees it: a tiled wall, a red ball where the warm object is, a lamp on the hot
// spot.
void VisibleRgb(const SceneLayout* pLayout, float x, float y, float rgb[3])
{
    // Tested before the object, so the lamp stays visible when the ball passes over it.
    if (InHotSpot(x, y)) {
        rgb[0] = 255.0f, rgb[1] = 236.0f, rgb[2] = 160.0f;
        return;
    }
    if (pLayout) {
        const float fDistance = std::hypot(x - pLayout->fObjectX, y - pLayout->fObjectY) / pLayout->fObjectRadius;
        if (fDistance < 1.0f) {
            const float fShade = 1.0f - 0.4f * fDistance * fDistance;
            rgb[0] = 205.0f * fShade, rgb[1] = 58.0f * fShade, rgb[2] = 42.0f * fShade;
            return;
        }
    }
    constexpr float kTileWidth = 32.0f, kTileHeight = 24.0f, kJoint = 0.8f;
    // Taking the floor keeps the position inside the tile for negative x too: -5 gives -5 + 32 =
    // 27.
    const float fTx = x - kTileWidth * std::floor(x / kTileWidth);
    const float fTy = y - kTileHeight * std::floor(y / kTileHeight);
    const float fLight = 1.0f - 0.12f * std::clamp(y / kSensorHeight, 0.0f, 1.0f);
    if (fTx < kJoint || fTy < kJoint) {
        rgb[0] = 128.0f * fLight, rgb[1] = 124.0f * fLight, rgb[2] = 118.0f * fLight;
        return;
    }
    rgb[0] = 196.0f * fLight, rgb[1] = 188.0f * fLight, rgb[2] = 172.0f * fLight;
}

} // namespace

Calibration DefaultCalibration()
{
    // The vector's length is the angle in radians: 0.0035, or about 0.2 degrees.
    const std::array<double, 9> r = Rotation({0.0015, -0.003, 0.001});
    Calibration calibration{};
    std::copy(r.begin(), r.end(), calibration.begin());
    const double rest[] = {-0.025, 0.0004, 0.0008,   // T
                           880.0,  250.0,            // focal lengths
                           -0.015, 0.008,            // radial coefficients
                           514.7,  381.4,            // visible principal point
                           128.3,  94.9,             // thermal principal point
                           kVisibleWidth, kVisibleHeight, kSensorWidth, kSensorHeight};
    // R fills entries 0 to 8 and these 15 values fill 9 to 23. The constructor of VisibleView
    // reads them by fixed index, so their order must not change.
    std::copy(std::begin(rest), std::end(rest), calibration.begin() + 9);
    return calibration;
}

VisibleView::VisibleView(const Calibration& c, double fDistanceM)
    : m_sensor(2 * kVisibleWidth * kVisibleHeight), m_background(kVisibleYuyvBytes)
{
    const double* R = c.data();
    const Vec3 T{c[9], c[10], c[11]};
    const double fv = c[12], ft = c[13], kv = c[14], kt = c[15];
    const double cxv = c[16], cyv = c[17], cxt = c[18], cyt = c[19];
    for (int v = 0; v < kVisibleHeight; ++v) {
        for (int u = 0; u < kVisibleWidth; ++u) {
            double xu = 0, yu = 0;
            Undistort(kv, (u - cxv) / fv, (v - cyv) / fv, xu, yu);
            // The ray (xu, yu, 1) in thermal coordinates, and where it meets the wall z = distance.
            const Vec3 ray{R[0] * xu + R[1] * yu + R[2], R[3] * xu + R[4] * yu + R[5], R[6] * xu + R[7] * yu + R[8]};
            // The rotated ray is stretched until adding T brings its z to the wall: s * ray.z +
            // T.z = distance.
            const double s = (fDistanceM - T.z) / ray.z;
            const Vec3 p{s * ray.x + T.x, s * ray.y + T.y, fDistanceM};
            // The thermal side goes from the true point to the distorted one, so the factor
            // applies directly and no iteration is needed.
            const double x = p.x / p.z, y = p.y / p.z, d = 1.0 + kt * (x * x + y * y);
            m_sensor[2 * Index(u, v)] = static_cast<float>(ft * d * x + cxt);
            m_sensor[2 * Index(u, v) + 1] = static_cast<float>(ft * d * y + cyt);
        }
    }
    // Must follow the loop above, because EncodePair reads the finished m_sensor.
    for (int v = 0; v < kVisibleHeight; ++v)
        for (int u = 0; u < kVisibleWidth; u += 2)
            EncodePair(nullptr, u, v, m_background.data() + 2 * Index(u, v));
}

void VisibleView::EncodePair(const SceneLayout* pLayout, int u, int v, uint8_t* pPair) const
{
    uint8_t yuv[2][3];
    for (int i = 0; i < 2; ++i) {
        float rgb[3];
        VisibleRgb(pLayout, SensorX(u + i, v), SensorY(u + i, v), rgb);
        RgbToYuv(rgb[0], rgb[1], rgb[2], yuv[i]);
    }
    pPair[0] = yuv[0][0];
    // A pair shares its colour values, so they are averaged, with halves rounded up: 100 and 101
    // give 101.
    pPair[1] = static_cast<uint8_t>((yuv[0][1] + yuv[1][1] + 1) / 2);
    pPair[2] = yuv[1][0];
    pPair[3] = static_cast<uint8_t>((yuv[0][2] + yuv[1][2] + 1) / 2);
}

void VisibleView::Render(long long nFrame, uint8_t* pYuyv) const
{
    // Starting from the background also removes whatever picture the buffer held before.
    std::memcpy(pYuyv, m_background.data(), kVisibleYuyvBytes);
    // Only the pixels that show the object change from frame to frame.
    const SceneLayout layout = LayoutOf(nFrame);
    // Only the left pixel of a pair is tested. The margin of one sensor position catches pairs
    // whose right pixel alone touches the object, since neighbouring pixels lie only about 250 /
    // 880 = 0.28 apart.
    const float fReach = layout.fObjectRadius + 1.0f;
    for (int v = 0; v < kVisibleHeight; ++v) {
        for (int u = 0; u < kVisibleWidth; u += 2) {
            const bool bNear = std::abs(SensorX(u, v) - layout.fObjectX) < fReach
                               && std::abs(SensorY(u, v) - layout.fObjectY) < fReach;
            if (bNear)
                EncodePair(&layout, u, v, pYuyv + 2 * Index(u, v));
        }
    }
}

} // namespace sim
