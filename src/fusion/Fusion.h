// A fusion strategy: combines the remapped visible picture, thermal grey picture and their masks into the
// fused output words.
#pragma once

#include <cstdint>
#include <string>

#include "Array3D.h"

namespace dual_align_fusion {

// The strategies also write output words as the bytes channel 0, 1, 2, alpha of a little-endian word.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "output words are written as bytes");

class Fusion {
public:
    // Which of the remapped pictures fuse reads: the others need not be remapped for it.
    Fusion(bool bReadsVisible, bool bReadsThermal) : m_bReadsVisible(bReadsVisible), m_bReadsThermal(bReadsThermal)
    {
    }
    virtual ~Fusion() = default;

    // All pictures have the output size; out receives one word per pixel: alpha 255 in bits 24 to 31, then
    // channels 2, 1 and 0 from the high bits down.
    virtual void fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature,
                      uint32_t* out) = 0;
    [[nodiscard]] virtual std::string palette_name() const = 0;
    // 0 when the strategy took the code; a negative lookup result leaves its palette as it was.
    virtual int set_palette(const std::string& code) = 0;
    virtual void set_parameter(int nKind, int nValue)
    {
        (void)nKind;
        (void)nValue;
    }

    // Parameter kinds of set_parameter.
    static constexpr int kMeanWeight = 0;
    static constexpr int kLpyGain = 1;

    static constexpr uint32_t kBlack = 0xFF000000u;
    static constexpr uint32_t Word(uint32_t c0, uint32_t c1, uint32_t c2)
    {
        return kBlack | (c2 << 16) | (c1 << 8) | c0;
    }

    [[nodiscard]] bool ReadsVisible() const { return m_bReadsVisible; }
    [[nodiscard]] bool ReadsThermal() const { return m_bReadsThermal; }

private:
    bool m_bReadsVisible;
    bool m_bReadsThermal;
};

} // namespace dual_align_fusion
