/*
 * Builds colour tables from three-colour ramps at compile time and serves them by code.
 * Registration pairs codes with tables by position and publishes the index through an atomic flag;
 * lookups check that flag before touching the map, so they need no lock. Until registration has
 * run, each well-formed code is reported as not found.
 */
#include "BuiltinPalettes.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace dual_align_fusion {

namespace {
constexpr size_t kCodeLength = 6;
constexpr char kCodePrefix[] = "XK";

// A ramp through three colours at entries 0, 128 and 255, each 0xBBBBBB with byte 0 in the high bits.
struct Anchors {
    uint32_t first;
    uint32_t middle;
    uint32_t last;
};

// Row n belongs to code n of BuiltinPaletteCodes, so both lists must change together. A missing
// row would silently become an all-black ramp.
constexpr Anchors kAnchors[kBuiltinPaletteCount] = {
    {0x000000, 0x808080, 0xFFFFFF}, {0x000205, 0x7F8285, 0xFDFFFF}, {0xFFFFFF, 0x7F7F7F, 0x000000},
    {0xEBEBEB, 0x989898, 0x000000}, {0xE6EEF3, 0x939BA0, 0x000308}, {0x000027, 0xE14225, 0xFEFFC3},
    {0x010101, 0xE74516, 0xFFFFF5}, {0x010042, 0xFF0076, 0xFFFFFF}, {0x101010, 0xEF2E0F, 0xEBEBB7},
    {0x000000, 0x919191, 0xFE0000}, {0x000000, 0x727272, 0xFE0000}, {0x010101, 0xAAAAAA, 0xFF0202},
    {0x3C003C, 0xB2ED3B, 0xFE0000}, {0x50145A, 0xB6ED3A, 0xB40001}, {0x000000, 0x00C820, 0xFE0000},
    {0x850A7F, 0x01FFC9, 0xE70012}, {0x000002, 0x00C1FF, 0xFE0000}, {0x000A00, 0x54F069, 0xFF0300},
    {0x000000, 0xA6C742, 0xFE0000}, {0x000000, 0x1DC298, 0xFFFFFF}, {0x0000FE, 0x6DB18A, 0xFFFFFF},
    {0x000000, 0x194E00, 0xB4FFDC}, {0x000000, 0x373B00, 0x00E5A0}, {0x000000, 0x8F3B00, 0xFFE63C},
    {0x000000, 0xF96000, 0xFEFFF9}, {0x012000, 0x59F025, 0xFFFFFF}, {0x010101, 0x89FF21, 0xFEFEFE},
    {0x000008, 0x9966FF, 0xFEFEFE}, {0x010101, 0x81FE00, 0xFFF9F9}, {0x000000, 0xB6B6B6, 0x000000},
    {0x000000, 0xB6B6B6, 0xFF0000}, {0x000205, 0xB4B9BD, 0xFF0000}, {0x000046, 0x939393, 0xFFFFFF},
};

// Byte 1 of 0xE14225 is shifted down by 8 and masked, giving 0x42.
constexpr int Byte(uint32_t colour, int nByte) { return int((colour >> (16 - 8 * nByte)) & 0xFF); }

// a + (b - a) * n / d, rounded half away from zero.
constexpr uint8_t Blend(int a, int b, int n, int d)
{
    const int nNumerator = (b - a) * n;
    // Integer division truncates toward zero, so a falling ramp is rounded on its magnitude and
    // negated. From 255 to 127 at step 1 of 128: (128 + 64) / 128 = 1, giving 254.
    const int nStep = nNumerator >= 0 ? (nNumerator + d / 2) / d : -((-nNumerator + d / 2) / d);
    return static_cast<uint8_t>(a + nStep);
}

constexpr PaletteTable Ramp(const Anchors& anchors)
{
    constexpr int kMiddle = 128, kLast = 255;
    PaletteTable table{};
    for (int g = 0; g < kPaletteEntries; ++g)
        for (int nByte = 0; nByte < 3; ++nByte) {
            const int nFirst = Byte(anchors.first, nByte), nMiddle = Byte(anchors.middle, nByte);
            const int nEnd = Byte(anchors.last, nByte);
            // Entry 128 takes the first branch and equals the middle colour exactly; entry 255 is
            // step 127 of 127, exactly the last. For 0x000000, 0x808080, 0xFFFFFF each entry g
            // comes out as grey g.
            table[3 * g + nByte] = g <= kMiddle ? Blend(nFirst, nMiddle, g, kMiddle)
                                                : Blend(nMiddle, nEnd, g - kMiddle, kLast - kMiddle);
        }
    return table;
}

constexpr std::array<PaletteTable, kBuiltinPaletteCount> Ramps()
{
    std::array<PaletteTable, kBuiltinPaletteCount> tables{};
    for (int n = 0; n < kBuiltinPaletteCount; ++n)
        tables[n] = Ramp(kAnchors[n]);
    return tables;
}

// Filled once; read without a lock after the flag is seen set.
std::unordered_map<std::string, const PaletteTable*>& BuiltinPaletteIndex()
{
    static std::unordered_map<std::string, const PaletteTable*> index;
    return index;
}
std::once_flag g_indexFill;
std::atomic<bool> g_bIndexFilled{false};
} // namespace

const std::array<const char*, kBuiltinPaletteCount> BuiltinPaletteCodes = {
    "XK0100", "XK0103", "XK0200", "XK0203", "XK0204", "XK0300", "XK0301", "XK0303", "XK0304",
    "XK0400", "XK0401", "XK0402", "XK0500", "XK0501", "XK0502", "XK0503", "XK0506", "XK0600",
    "XK0601", "XK0700", "XK0800", "XK0900", "XK0901", "XK1000", "XK1100", "XK1200", "XK1201",
    "XK1204", "XK1205", "XK1300", "XK1303", "XK1304", "XK1400",
};

constexpr std::array<PaletteTable, kBuiltinPaletteCount> BuiltinPaletteTable = Ramps();

void register_builtin_palettes()
{
    std::call_once(g_indexFill, [] {
        for (int n = 0; n < kBuiltinPaletteCount; ++n)
            BuiltinPaletteIndex().emplace(BuiltinPaletteCodes[n], &BuiltinPaletteTable[n]);
        // The release store follows the last insertion, so a reader that sees true through its
        // acquire load also sees the complete map.
        g_bIndexFilled.store(true, std::memory_order_release);
    });
}

int lookup_builtin_palette(const std::string& code, int count, const uint8_t* indices, uint8_t* rgbOut)
{
    // Only length and prefix are tested; a code such as "XKabcd" passes and fails later with -2.
    if (code.size() != kCodeLength || code.compare(0, 2, kCodePrefix) != 0)
        return -1;
    // With a count of zero or less the pointers may be null, and the call merely tests whether the
    // code exists.
    if (count > 0 && (!indices || !rgbOut))
        return -1;
    if (!g_bIndexFilled.load(std::memory_order_acquire))
        return -2;
    const auto found = BuiltinPaletteIndex().find(code);
    if (found == BuiltinPaletteIndex().end())
        return -2;
    const PaletteTable& table = *found->second;
    // A byte index reaches at most 3 * 255 + 2 = 767, the table's last byte, so no range check is
    // needed. The output must not overlap the indices, since three bytes are written per index
    // read.
    for (int i = 0; i < count; ++i)
        for (int nByte = 0; nByte < 3; ++nByte)
            rgbOut[3 * i + nByte] = table[3 * indices[i] + nByte];
    return 0;
}

} // namespace dual_align_fusion
