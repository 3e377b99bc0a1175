/*
 * Colours the whole thermal picture in a single pass, treating its rows, which follow each other
 * without gaps, as one long row.
 */
#include "IROnly.h"

#include "FusedWords.h"

namespace dual_align_fusion {

void IROnly::fuse(const Image<3>& visible, const Image<1>& thermal, const Temperature& temperature, uint32_t* out)
{
    (void)visible;
    (void)temperature;
    const std::array<uint32_t, kPaletteEntries> words = palette_words();
    fused_words::Colour(thermal.data, thermal.mask, words.data(), thermal.rows * thermal.cols, out);
}

} // namespace dual_align_fusion
