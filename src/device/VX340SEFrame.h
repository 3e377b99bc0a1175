// The VX340SE's capture frame as the decoder delivers it: YUYV rows 256 pixels wide, at least 386 of them,
// holding the picture (rows 0-191), the parameter block (byte 0x18000) and the raw temperature plane
// (byte 0x18400); and the pictures, plane and parameters taken out of it.
#pragma once

#include "BasicParameter.h"
#include "YuyvPicture.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace VX340SEFrame {

constexpr int kWidth = 256;
constexpr int kRows = 386;
constexpr int kPictureRows = 192;
constexpr size_t kRowBytes = static_cast<size_t>(kWidth) * 2;
constexpr size_t kBytes = kRowBytes * kRows; // 197,632
constexpr size_t kParameterOffset = 0x18000;
constexpr size_t kPlaneOffset = kYuyvFramePlaneOffset;
static_assert(kPlaneOffset == 0x18400);
// The pictures are turned by 270 degrees (clockwise on screen): 192 wide, 256 high.
constexpr int kTurnDegrees = 270;

// Copies the first kRows rows of a decoded frame's first plane (nLineSize bytes apart) into pOut, kBytes long.
// False, copying nothing, when the frame is not of the camera's layout: 256 wide, at least 386 rows.
[[nodiscard]] bool Compact(const uint8_t* pData, int nLineSize, int nWidth, int nHeight, uint8_t* pOut);

// The two pictures of a compact frame, turned: imageSrc in colour, imageDest greyed outside the isotherm band
// [fLower, fUpper] (raw kelvin x 64) when bIsotherm, else the same picture.
void BuildPictures(const uint8_t* pFrame, bool bIsotherm, float fLower, float fUpper, QImage& imageSrc,
                   QImage& imageDest);

// The parameter block of a compact frame.
[[nodiscard]] inline BasicParameter Parameters(const uint8_t* pFrame)
{
    return BasicParameter::FromBytes(pFrame + kParameterOffset);
}

} // namespace VX340SEFrame
