/*
 * Selects a palette by its code and hands it out as output words. set_palette makes sure the
 * static registry holds the table before it stores the code, and palette_words looks the code up
 * afresh on each call.
 */
#include "PseudoColorFusion.h"

#include <numeric>

#include "FusionPaletteRegistry.h"

namespace dual_align_fusion {

PseudoColorFusion::PseudoColorFusion(bool bReadsVisible) : Fusion(bReadsVisible, true)
{
    register_builtin_palettes();
    set_palette(kDefaultPalette);
}

int PseudoColorFusion::set_palette(const std::string& code)
{
    if (!FusionPaletteRegistry::find(code)) {
        std::array<uint8_t, kPaletteEntries> identity;
        std::iota(identity.begin(), identity.end(), 0);
        PaletteTable table;
        // The input is the ramp 0, 1, 2 and so on, so the three bytes from 3 * g are the colour of
        // grey value g.
        const int nResult = lookup_builtin_palette(code, kPaletteEntries, identity.data(), table.data());
        if (nResult < 0)
            return nResult;
        FusionPaletteRegistry::add(code, table.data());
    }
    m_code = code;
    return 0;
}

std::array<uint32_t, kPaletteEntries> PseudoColorFusion::palette_words() const
{
    const PaletteTable* pTable = FusionPaletteRegistry::find(m_code);
    const PaletteTable table = pTable ? *pTable : PaletteTable{};
    std::array<uint32_t, kPaletteEntries> words;
    for (int g = 0; g < kPaletteEntries; ++g)
        words[g] = Word(table[3 * g], table[3 * g + 1], table[3 * g + 2]);
    return words;
}

} // namespace dual_align_fusion
