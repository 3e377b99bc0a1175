// The palettes compiled into the engine, known by six-character codes "XK" and four digits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dual_align_fusion {

// 256 entries of three bytes (red, green, blue for the built-in tables).
inline constexpr int kPaletteEntries = 256;
inline constexpr int kPaletteBytes = 3 * kPaletteEntries;
using PaletteTable = std::array<uint8_t, kPaletteBytes>;

inline constexpr int kBuiltinPaletteCount = 33;
// The codes, in the order of BuiltinPaletteTable.
extern const std::array<const char*, kBuiltinPaletteCount> BuiltinPaletteCodes;
extern const std::array<PaletteTable, kBuiltinPaletteCount> BuiltinPaletteTable;

// Enters every built-in code into the index of built-in tables; entering them again changes nothing.
void register_builtin_palettes();

// Writes the three bytes of entry indices[i] of the built-in table of code to rgbOut[3i .. 3i + 2], for each
// i below count. Returns 0; -1 when code is not "XK" and four more characters (or an output is missing);
// -2 when the index holds no table of that code (it is empty until register_builtin_palettes).
int lookup_builtin_palette(const std::string& code, int count, const uint8_t* indices, uint8_t* rgbOut);

} // namespace dual_align_fusion
