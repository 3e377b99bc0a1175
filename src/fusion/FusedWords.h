// Passes over whole rows of output words (alpha 255 in the top byte, channels 2, 1 and 0 below) that the
// strategies build their pictures from.
#pragma once

#include <cstdint>

namespace dual_align_fusion::fused_words {

// out[n] = palette[grey[n]] where thermalMask[n] is set, black elsewhere.
void Colour(const uint8_t* grey, const uint8_t* thermalMask, const uint32_t* palette, int nCount, uint32_t* out);

// Adds detail[n] to each channel of out[n], saturated to 0 .. 255; alpha stays.
void AddDetail(const int16_t* detail, int nCount, uint32_t* out);

// Where visibleMask[n] is set: with thermalMask[n] too, each channel becomes (visible * w + out * (256 - w)) >> 8
// (w 0 .. 256); without it, the visible word. Elsewhere out stays.
void Blend(const uint32_t* visible, const uint8_t* visibleMask, const uint8_t* thermalMask, uint32_t w, int nCount,
           uint32_t* out);

} // namespace dual_align_fusion::fused_words
