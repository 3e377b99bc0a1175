/*
 * Adapts the shared UVC picture routines to cameras without a palette table: the null table
 * argument selects the YUV formula.
 */
#include "YuyvPicture.h"

#include "UvcPicture.h"

QImage CreateImageFromYuyv(const uint8_t* pYuyv, int nWidth, int nHeight)
{
    return UvcPicture::CreateImageFromYuyv(pYuyv, nWidth, nHeight, nullptr);
}

QImage CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLow, float fHigh,
                                  QImage& imageSrc)
{
    // The offset is fixed: 256 x 192 x 2 + 1,024 = 99,328.
    return UvcPicture::CreateImageFromYuyvAndPlane(pFrame, pFrame + kYuyvFramePlaneOffset, nWidth, nHeight, fLow,
                                                   fHigh, imageSrc, nullptr);
}
