// The pictures of a UVC camera frame: YUYV turned into colour by a palette table or by the YUV formula,
// and the isotherm picture that greys what lies outside the band.
#pragma once

#include "ColorizeTable.h"

#include <QImage>

#include <cstdint>

namespace UvcPicture {

// The chroma factors of the formula colour: R = Y + 1.14 V', G = Y - 0.39 U' - 0.58 V', B = Y + 2.03 U'
// with U' = U - 128 and V' = V - 128.
constexpr double kRedPerV = 1.14;
constexpr double kGreenPerU = 0.39;
constexpr double kGreenPerV = 0.58;
constexpr double kBluePerU = 2.03;

// Colour of one pixel by the YUV formula, in double precision, each channel truncated then limited to 0-255.
[[nodiscard]] QRgb FormulaColour(int nY, int nU, int nV);

// The colour picture (ARGB32, opaque) of a nWidth x nHeight YUYV picture: pixel j takes entry Y of pTable,
// or the formula colour when pTable is null.
[[nodiscard]] QImage CreateImageFromYuyv(const uint8_t* pFrame, int nWidth, int nHeight,
                                         const ColorizeTable::Table* pTable);

// Writes the colour picture into colourImage (kept when it is an nWidth x nHeight 32-bit picture, made ARGB32
// otherwise) and returns the isotherm picture (RGB32): the colour where the pixel's raw value, read from the
// plane that follows the picture at byte FrameContract::kTempDataBytes, lies within [fLower, fUpper], its grey
// elsewhere.
[[nodiscard]] QImage CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLower,
                                                float fUpper, QImage& colourImage,
                                                const ColorizeTable::Table* pTable);

// The same for a frame whose plane of raw values (little-endian uint16, row-major) lies at pPlane.
[[nodiscard]] QImage CreateImageFromYuyvAndPlane(const uint8_t* pPicture, const uint8_t* pPlane, int nWidth,
                                                 int nHeight, float fLower, float fUpper, QImage& colourImage,
                                                 const ColorizeTable::Table* pTable);

} // namespace UvcPicture
