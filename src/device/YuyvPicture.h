// The pictures of the cameras that colour their frames themselves (VQ72, VX310Max, VX340SE): a YUYV picture
// turned into colour by the YUV formula, and the isotherm picture of a whole raw frame.
#pragma once

#include <QImage>

#include <cstdint>

// Where a combined raw frame (picture, 1,024 bytes of information lines, temperatures) holds its temperatures.
constexpr int kYuyvFramePlaneOffset = 99328;

// The colour picture (ARGB32, opaque) of an nWidth x nHeight YUYV picture.
[[nodiscard]] QImage CreateImageFromYuyv(const uint8_t* pYuyv, int nWidth, int nHeight);

// Writes the colour picture of the frame's YUYV picture into imageSrc, which the caller made (a 32-bit picture of
// nWidth x nHeight), and returns the isotherm picture (RGB32): the colour where the pixel's raw temperature, read
// at byte kYuyvFramePlaneOffset of the frame, lies within [fLow, fHigh], its grey elsewhere.
[[nodiscard]] QImage CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLow,
                                                float fHigh, QImage& imageSrc);
