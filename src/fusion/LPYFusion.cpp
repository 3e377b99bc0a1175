#include "LPYFusion.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace dual_align_fusion {

namespace {
inline uint32_t Channel(int nValue) { return static_cast<uint32_t>(std::min(std::max(nValue, 0), 255)); }
} // namespace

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

    const PaletteTable palette = palette_table();
    const std::array<uint32_t, kPaletteEntries> words = palette_words();
    const int16_t nGain = static_cast<int16_t>(m_nGain);
    const int nCols = visible.cols;
    cv::parallel_for_(cv::Range(0, visible.rows), [&](const cv::Range& rows) {
        std::vector<int16_t> detail(nCols);
        for (int row = rows.start; row < rows.end; ++row) {
            // The detail as a 16-bit value: the gain is bounded so that the product never wraps.
            const uint8_t* pGrey = m_grey.ptr<uint8_t>(row);
            const uint8_t* pBlurred = m_blurred.ptr<uint8_t>(row);
            for (int col = 0; col < nCols; ++col)
                detail[col] = static_cast<int16_t>(static_cast<int16_t>(pGrey[col] - pBlurred[col]) * nGain);

            const size_t nFirst = static_cast<size_t>(row) * nCols;
            const uint8_t* pThermal = thermal.data + nFirst;
            const uint8_t* pThermalMask = thermal.mask + nFirst;
            const uint8_t* pVisibleMask = visible.mask + nFirst;
            uint32_t* pOut = out + nFirst;
            for (int col = 0; col < nCols; ++col) {
                const uint8_t g = pThermal[col];
                if (!pThermalMask[col]) {
                    pOut[col] = kBlack;
                } else if (!pVisibleMask[col]) {
                    pOut[col] = words[g];
                } else {
                    const uint8_t* pEntry = palette.data() + 3 * g;
                    const int d = detail[col];
                    pOut[col] = Word(Channel(pEntry[0] + d), Channel(pEntry[1] + d), Channel(pEntry[2] + d));
                }
            }
        }
    });
}

} // namespace dual_align_fusion
