// The two pictures of a UVC camera frame made in one pass: each row of the YUYV picture coloured by a palette
// table or by the YUV formula, greyed outside the isotherm band, and written turned into pictures that are
// reused once nobody holds them any more. Byte for byte what UvcPicture and FrameContract::TurnPicture make,
// in RGB32, which the view shows without a conversion.
#pragma once

#include "ColorizeTable.h"

#include <QImage>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

class UvcFramePainter
{
public:
    // The instructions the rows are made with: the best the processor has (AVX-512 or AVX2), at most AVX2, or
    // portable code only.
    enum class Kernels { Best, Avx2, Portable };

    // Isotherm limits on the raw scale: a pixel whose raw value lies within keeps its colour.
    struct IsothermBand {
        float fLower;
        float fUpper;
    };

    struct Pictures {
        QImage imageSrc;  // the colour picture
        QImage imageDest; // the isotherm picture; the colour picture itself when there is no band
    };

    explicit UvcFramePainter(Kernels eKernels = Kernels::Best);

    // pFrame: an nWidth x nHeight YUYV picture, its raw plane at byte FrameContract::kTempDataBytes.
    // pTable: the palette, or null for the formula. pBand: the isotherm band, or null. nDegrees: 0, 90, 180 or
    // 270, clockwise on screen. The pictures are null when memory runs out.
    [[nodiscard]] Pictures Paint(const uint8_t* pFrame, int nWidth, int nHeight, const ColorizeTable::Table* pTable,
                                 const IsothermBand* pBand, int nDegrees);

private:
    // Rows coloured (and greyed) at a time, then turned: 16 turned pixels fill a cache line.
    static constexpr int kStripRows = 16;
    // Pictures kept per kind: one shown, one on its way, one being painted, one spare.
    static constexpr size_t kPoolSize = 4;

    // A picture of the size that only this painter holds, from the pool when one is free; nNext: the kept
    // picture that a new one replaces when none is.
    static QImage* Canvas(std::vector<QImage>& pool, size_t& nNext, QSize size);

    Kernels m_eKernels;
    std::vector<QImage> m_colourPool;
    std::vector<QImage> m_isothermPool;
    size_t m_nNextColour = 0;
    size_t m_nNextIsotherm = 0;
    std::vector<uint32_t> m_colourStrip;
    std::vector<uint32_t> m_isothermStrip;
    // The palette's blue, green and red bytes, for the byte-permute lookups.
    alignas(64) std::array<uint8_t, 3 * ColorizeTable::kEntryCount> m_planarTable{};
};
