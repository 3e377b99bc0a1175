// The palettes the strategies colour with, by code: the tables the caller added and a copy of every built-in
// table a strategy has taken. Entries are replaced, never removed. Callers hold the engine lock.
#pragma once

#include <string>

#include "BuiltinPalettes.h"

namespace dual_align_fusion {

class FusionPaletteRegistry {
public:
    // Stores a copy of the kPaletteBytes bytes at rgb under code, replacing a table of that code.
    static void add(const std::string& code, const uint8_t* rgb);
    // The table of code, or null.
    [[nodiscard]] static const PaletteTable* find(const std::string& code);
};

} // namespace dual_align_fusion
