/*
 * Converts the visible picture's RGB pixels to four-byte words, then blacks out those whose mask
 * is zero.
 */
#include "VLOnly.h"

#include <opencv2/imgproc.hpp>

namespace dual_align_fusion {

void VLOnly::fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature, uint32_t* out)
{
    (void)thermal;
    (void)temperature;
    const cv::Mat rgb(visible.rows, visible.cols, CV_8UC3, visible.data);
    // Wraps out without copying; size and type already match the conversion's result, so cvtColor
    // writes into the caller's memory.
    cv::Mat words(visible.rows, visible.cols, CV_8UC4, out);
    cv::cvtColor(rgb, words, cv::COLOR_RGB2RGBA);
    const uint8_t* pMask = visible.mask;
    const int nPixels = visible.rows * visible.cols;
    for (int n = 0; n < nPixels; ++n)
        out[n] = pMask[n] ? out[n] : kBlack;
}

int VLOnly::set_palette(const std::string& code)
{
    (void)code;
    return 0;
}

} // namespace dual_align_fusion
