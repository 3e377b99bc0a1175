/*
 * Colours the thermal picture and adds the local contrast of the visible one. The visible picture
 * is turned to grey and blurred as a whole first; then each row is coloured and gets its detail,
 * in that order, because colouring overwrites the output. Rows are independent and run in
 * parallel, but the grey and blurred pictures are members, so one object fuses one frame at a
 * time.
 */
#include "LPYFusion.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

#include "FusedWords.h"

namespace dual_align_fusion {

void LPYFusion::set_parameter(int nKind, int nValue)
{
    if (nKind == kLpyGain)
        m_nGain = std::clamp(nValue, 0, kMaxGain);
}

void LPYFusion::fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
                     uint32_t* out)
{
    (void)temperature;
    const cv::Mat rgb(visible.rows, visible.cols, CV_8UC3, visible.data);
    cv::cvtColor(rgb, m_grey, cv::COLOR_RGB2GRAY);
    cv::blur(m_grey, m_blurred, cv::Size(kBlurSize, kBlurSize), cv::Point(-1, -1), cv::BORDER_REFLECT_101);

    const std::array<uint32_t, kPaletteEntries> palette = palette_words();
    const int16_t nGain = static_cast<int16_t>(m_nGain);
    const int nCols = visible.cols;
    cv::parallel_for_(cv::Range(0, visible.rows), [&](const cv::Range& rows) {
        // One buffer per range of rows, so ranges running in parallel never share it.
        std::vector<int16_t> detail(static_cast<size_t>(nCols));
        for (int row = rows.start; row < rows.end; ++row) {
            const size_t nFirst = static_cast<size_t>(row) * nCols;
            const uint8_t* pThermalMask = thermal.mask + nFirst;
            const uint8_t* pVisibleMask = visible.mask + nFirst;
            fused_words::Colour(thermal.data + nFirst, pThermalMask, palette.data(), nCols, out + nFirst);
            // The detail as a 16-bit value; the gain is bounded so that the product never wraps. Without a
            // visible pixel the palette colour stays as it is, and black stays black.
            const uint8_t* pGrey = m_grey.ptr<uint8_t>(row);
            const uint8_t* pBlurred = m_blurred.ptr<uint8_t>(row);
            for (int col = 0; col < nCols; ++col) {
                // The difference lies within -255 .. 255, so the largest gain, 128, gives at most
                // 32640, below the limit of 32767. Grey 120 over blur 110 at gain 4 adds 40 to
                // each colour channel.
                const auto d = static_cast<int16_t>(static_cast<int16_t>(pGrey[col] - pBlurred[col]) * nGain);
                detail[col] = (pThermalMask[col] && pVisibleMask[col]) ? d : 0;
            }
            fused_words::AddDetail(detail.data(), nCols, out + nFirst);
        }
    });
}

} // namespace dual_align_fusion
