#include "MeanFusion.h"

#include <algorithm>

namespace dual_align_fusion {

namespace {
constexpr const char* kColourPalettes[] = {"XK0100", "XK0200"};

// Integer luma of a red, green, blue pixel.
inline uint32_t Luma(const uint8_t* pRgb) { return (77u * pRgb[0] + 150u * pRgb[1] + 29u * pRgb[2]) >> 8; }

// The palette's share of the blend per grey value and channel, and its plain colours as words.
struct PaletteShares {
    uint32_t share[3 * kPaletteEntries];
    uint32_t word[kPaletteEntries];
};

template <bool bColour>
void Blend(const Image<3>& visible, const Image<1>& thermal, const PaletteShares& palette, uint32_t w, uint32_t* out)
{
    const uint8_t* pRgb = visible.data;
    const uint8_t* pGrey = thermal.data;
    const uint8_t* pVisibleMask = visible.mask;
    const uint8_t* pThermalMask = thermal.mask;
    const int nPixels = visible.rows * visible.cols;
    for (int n = 0; n < nPixels; ++n) {
        const uint8_t* pPixel = pRgb + 3 * n;
        const uint32_t y = bColour ? 0 : Luma(pPixel);
        const uint32_t v0 = bColour ? pPixel[0] : y, v1 = bColour ? pPixel[1] : y, v2 = bColour ? pPixel[2] : y;
        const uint32_t* pShare = palette.share + 3 * pGrey[n];
        if (pVisibleMask[n] && pThermalMask[n])
            out[n] = Fusion::Word((v0 * w + pShare[0]) >> 8, (v1 * w + pShare[1]) >> 8, (v2 * w + pShare[2]) >> 8);
        else if (pVisibleMask[n])
            out[n] = Fusion::Word(v0, v1, v2);
        else if (pThermalMask[n])
            out[n] = palette.word[pGrey[n]];
        else
            out[n] = Fusion::kBlack;
    }
}
} // namespace

void MeanFusion::set_parameter(int nKind, int nValue)
{
    if (nKind == kMeanWeight)
        m_nWeight = std::clamp(nValue, 0, kFullWeight);
}

void MeanFusion::fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
                      uint32_t* out)
{
    (void)temperature;
    const PaletteTable table = palette_table();
    const uint32_t w = static_cast<uint32_t>(m_nWeight);
    PaletteShares palette;
    for (int g = 0; g < kPaletteEntries; ++g) {
        for (int k = 0; k < 3; ++k)
            palette.share[3 * g + k] = table[3 * g + k] * (kFullWeight - w);
        palette.word[g] = Word(table[3 * g], table[3 * g + 1], table[3 * g + 2]);
    }
    // The weights add up to 256, so each blended channel fits its byte.
    const std::string code = palette_name();
    if (std::find(std::begin(kColourPalettes), std::end(kColourPalettes), code) != std::end(kColourPalettes))
        Blend<true>(visible, thermal, palette, w, out);
    else
        Blend<false>(visible, thermal, palette, w, out);
}

} // namespace dual_align_fusion
