/*
 * Packs a decoded camera frame into a contiguous buffer, then derives the two turned display
 * pictures from it. BuildPictures relies on the fixed byte offsets that Compact's packing
 * establishes, so padded rows must go through Compact first.
 */
#include "VX340SEFrame.h"

#include "FrameContract.h"

#include <cstring>

namespace VX340SEFrame {

bool Compact(const uint8_t* pData, int nLineSize, int nWidth, int nHeight, uint8_t* pOut)
{
    // The signed comparison also turns away negative line sizes.
    if (!pData || nWidth != kWidth || nHeight < kRows || nLineSize < static_cast<int>(kRowBytes))
        return false;
    if (nLineSize == static_cast<int>(kRowBytes)) {
        std::memcpy(pOut, pData, kBytes);
        return true;
    }
    // Each source row may end in padding, which is dropped here.
    for (int nRow = 0; nRow < kRows; ++nRow)
        std::memcpy(pOut + nRow * kRowBytes, pData + static_cast<size_t>(nRow) * nLineSize, kRowBytes);
    return true;
}

void BuildPictures(const uint8_t* pFrame, bool bIsotherm, float fLower, float fUpper, QImage& imageSrc,
                   QImage& imageDest)
{
    if (bIsotherm) {
        QImage colour(kWidth, kPictureRows, QImage::Format_ARGB32);
        const QImage isotherm = CreateImageFromYuyvByRuler(pFrame, kWidth, kPictureRows, fLower, fUpper, colour);
        imageSrc = FrameContract::TurnPicture(colour, kTurnDegrees);
        imageDest = FrameContract::TurnPicture(isotherm, kTurnDegrees);
        return;
    }
    imageSrc = FrameContract::TurnPicture(CreateImageFromYuyv(pFrame, kWidth, kPictureRows), kTurnDegrees);
    // QImage shares pixels until one copy is modified, so this is cheap.
    imageDest = imageSrc;
}

} // namespace VX340SEFrame
