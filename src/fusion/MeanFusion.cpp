/*
 * Turns the visible picture into words, in colour or as luma, then has Colour fill out from the
 * thermal grey and the palette, and Blend mix the words in at the set weight. The two calls depend
 * on this order, because the blend works on the palette colours already in out.
 */
#include "MeanFusion.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

#include "FusedWords.h"

namespace dual_align_fusion {

namespace {
constexpr const char* kColourPalettes[] = {"XK0100", "XK0200"};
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
    const int nPixels = visible.rows * visible.cols;
    m_visibleWords.resize(static_cast<size_t>(nPixels));
    const std::string code = palette_name();
    if (std::find(std::begin(kColourPalettes), std::end(kColourPalettes), code) != std::end(kColourPalettes)) {
        const cv::Mat rgb(visible.rows, visible.cols, CV_8UC3, visible.data);
        // A header over m_visibleWords whose size and type match the conversion's result, so
        // cvtColor writes into the vector instead of allocating.
        cv::Mat words(visible.rows, visible.cols, CV_8UC4, m_visibleWords.data());
        cv::cvtColor(rgb, words, cv::COLOR_RGB2RGBA); // bytes 0, 1, 2, 255: the word, little-endian
    } else {
        for (int n = 0; n < nPixels; ++n) {
            const uint8_t* pPixel = visible.data + 3 * n;
            // The weights add up to 256, so white stays white: 255 * 256 >> 8 = 255.
            const uint32_t y = (77u * pPixel[0] + 150u * pPixel[1] + 29u * pPixel[2]) >> 8;
            m_visibleWords[n] = Word(y, y, y);
        }
    }
    const std::array<uint32_t, kPaletteEntries> palette = palette_words();
    fused_words::Colour(thermal.data, thermal.mask, palette.data(), nPixels, out);
    fused_words::Blend(m_visibleWords.data(), visible.mask, thermal.mask, static_cast<uint32_t>(m_nWeight), nPixels,
                       out);
}

} // namespace dual_align_fusion
