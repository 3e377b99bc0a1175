// The thermal picture in palette colours; black where the thermal picture has no pixel.
#pragma once

#include "PseudoColorFusion.h"

namespace dual_align_fusion {

class IROnly : public PseudoColorFusion {
public:
    IROnly() : PseudoColorFusion(false) {}

    void fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
              uint32_t* out) override;
};

} // namespace dual_align_fusion
