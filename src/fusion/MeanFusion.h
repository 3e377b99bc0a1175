// A weighted blend of the visible picture and the palette colours. Only the grey ramps "XK0100" and "XK0200"
// blend the visible colours; any other palette blends the visible luma.
#pragma once

#include <vector>

#include "PseudoColorFusion.h"

namespace dual_align_fusion {

class MeanFusion : public PseudoColorFusion {
public:
    MeanFusion() : PseudoColorFusion(true) {}

    void fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
              uint32_t* out) override;
    // kMeanWeight: the visible picture's weight in 256ths, clamped to 0 .. 256.
    void set_parameter(int nKind, int nValue) override;

    [[nodiscard]] int weight() const { return m_nWeight; }

    static constexpr int kDefaultWeight = 128;
    static constexpr int kFullWeight = 256;

private:
    int m_nWeight = kDefaultWeight;
    std::vector<uint32_t> m_visibleWords; // the visible colours or luma as words, reused from frame to frame
};

} // namespace dual_align_fusion
