// The palette colours of the thermal picture with the fine detail of the visible picture added: the visible
// grey minus its 9 x 9 box blur, times the gain.
#pragma once

#include <opencv2/core/mat.hpp>

#include "PseudoColorFusion.h"

namespace dual_align_fusion {

class LPYFusion : public PseudoColorFusion {
public:
    LPYFusion() : PseudoColorFusion(true) {}

    void fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
              uint32_t* out) override;
    // kLpyGain: clamped to 0 .. kMaxGain, so that the 16-bit detail never wraps.
    void set_parameter(int nKind, int nValue) override;

    [[nodiscard]] int gain() const { return m_nGain; }

    static constexpr int kDefaultGain = 4;
    static constexpr int kMaxGain = 128;
    static constexpr int kBlurSize = 9;

private:
    int m_nGain = kDefaultGain;
    cv::Mat m_grey;    // visible grey, reused from frame to frame
    cv::Mat m_blurred; // its box blur
};

} // namespace dual_align_fusion
