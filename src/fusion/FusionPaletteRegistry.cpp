/*
 * Keeps the palettes in one process-wide map, created on first use; it does no locking itself.
 */
#include "FusionPaletteRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace dual_align_fusion {

namespace {
std::unordered_map<std::string, PaletteTable>& Tables()
{
    static std::unordered_map<std::string, PaletteTable> tables;
    return tables;
}
} // namespace

void FusionPaletteRegistry::add(const std::string& code, const uint8_t* rgb)
{
    // An existing table is overwritten in place, so pointers that find has returned stay valid and
    // show the new colours.
    PaletteTable& table = Tables()[code];
    std::copy(rgb, rgb + kPaletteBytes, table.begin());
}

const PaletteTable* FusionPaletteRegistry::find(const std::string& code)
{
    const auto found = Tables().find(code);
    return found == Tables().end() ? nullptr : &found->second;
}

} // namespace dual_align_fusion
