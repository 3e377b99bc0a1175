#include "IROnly.h"

namespace dual_align_fusion {

void IROnly::fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature, uint32_t* out)
{
    (void)visible;
    (void)temperature;
    const std::array<uint32_t, kPaletteEntries> words = palette_words();
    const uint8_t* pGrey = thermal.data;
    const uint8_t* pMask = thermal.mask;
    const int nPixels = thermal.rows * thermal.cols;
    for (int n = 0; n < nPixels; ++n)
        out[n] = pMask[n] ? words[pGrey[n]] : kBlack;
}

} // namespace dual_align_fusion
