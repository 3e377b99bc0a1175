// The strategies that colour the thermal grey value through a palette named by its code.
#pragma once

#include <array>

#include "BuiltinPalettes.h"
#include "Fusion.h"

namespace dual_align_fusion {

class PseudoColorFusion : public Fusion {
public:
    // Registers the built-in palettes and takes "XK0100". The engine lock is held.
    explicit PseudoColorFusion(bool bReadsVisible);

    [[nodiscard]] std::string palette_name() const override { return m_code; }
    // Takes a code the registry holds; otherwise copies the built-in table of that code into the registry
    // first. A code with neither keeps the current palette and gives the lookup's negative result.
    int set_palette(const std::string& code) override;

    static constexpr const char* kDefaultPalette = "XK0100";

protected:
    // The palette as output words, one per grey value: copied once per fuse call, black when the registry has
    // no table of the code.
    [[nodiscard]] std::array<uint32_t, kPaletteEntries> palette_words() const;

private:
    std::string m_code;
};

} // namespace dual_align_fusion
