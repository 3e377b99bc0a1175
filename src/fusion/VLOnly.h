// The visible picture alone; black where it has no pixel. It has no palette.
#pragma once

#include "Fusion.h"

namespace dual_align_fusion {

class VLOnly : public Fusion {
public:
    VLOnly() : Fusion(true, false) {}

    void fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
              uint32_t* out) override;
    [[nodiscard]] std::string palette_name() const override { return {}; }
    int set_palette(const std::string& code) override;
};

} // namespace dual_align_fusion
