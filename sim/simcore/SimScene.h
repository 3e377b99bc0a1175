// What the simulated sensor sees: an ambient gradient with a warm object that moves, a small hot spot and
// a little sensor noise, limited to the measuring range; and the encoders of the cameras' output formats.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sim {

constexpr int kSensorWidth = 256;
constexpr int kSensorHeight = 192;
constexpr int kSensorPixels = kSensorWidth * kSensorHeight;

constexpr float kZeroCelsius = 273.15f;

// Measuring ranges as the cameras number them.
enum TempRange { kRangeHigh = 0, kRangeLow = 1 };

// The lowest temperature the cameras measure, and the highest of a range, in degrees Celsius.
constexpr float kRangeLowestCelsius = -20.0f;
float RangeHighestCelsius(int nRange);

// Camera colour indices 1 to kCameraColourCount; colour 1 is the grey output.
constexpr int kCameraColourGrey = 1;
constexpr int kCameraColourCount = 11;

struct SceneState {
    int nRange = kRangeLow;
    bool bShutterClosed = false;
};

// Where the moving object is in frame nFrame, in sensor pixels.
struct SceneLayout {
    float fObjectX;
    float fObjectY;
    float fObjectRadius;
};
SceneLayout LayoutOf(long long nFrame);

// Whether sensor position (x, y) lies on the hot spot (a sensor pixel covers its whole numbers +- 0.5).
bool InHotSpot(float x, float y);

// The scene's temperature in degrees Celsius at sensor position (x, y), pixel centres at whole numbers, without
// noise or range limits.
float SceneCelsius(const SceneLayout& layout, float x, float y);

// Y, U, V of a colour by the inverse of the analogue YUV rule that the receivers' formula undoes.
void RgbToYuv(float r, float g, float b, uint8_t* pYuv);

// Renders frame nFrame of the scene into kSensorPixels temperatures in kelvin, row-major.
// The same frame number and state always give the same plane.
void RenderScene(long long nFrame, const SceneState& state, float* pKelvin);

// Little-endian uint16 kelvin x 64, rounded and limited to 16 bits (2 x kSensorPixels bytes).
void EncodeKelvin64(const float* pKelvin, uint8_t* pDst);

// The picture of the plane in YUYV (Y0 U Y1 V per pixel pair, 2 x kSensorPixels bytes): the plane's own
// span stretched over 0-255 and coloured by the camera colour nColour (an unknown colour draws grey).
void EncodeYuyv(const float* pKelvin, int nColour, uint8_t* pDst);

// 64-bit FNV-1a of a buffer: how tests tell which produced frame they received.
uint64_t PlaneHash(const uint8_t* pData, size_t nBytes);

} // namespace sim
