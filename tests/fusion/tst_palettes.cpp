/*
 * Checks palettes from two sides: the RGB bytes that lookup_builtin_palette copies out, and the
 * packed words an IROnly strategy produces after set_palette. Colours renders one pixel per grey
 * value and Words packs an RGB table, so a rendering and a table compare entry for entry. The
 * built-in tables are registered in initTestCase, before the first test runs. Tables given to
 * fusion_add_palette outlive the test that added them, so a test that expects a code to be unknown
 * depends on no earlier test having added it.
 */
#include "tst_palettes.h"

#include <QtTest>

#include <numeric>

#include "BuiltinPalettes.h"
#include "FusionEngine.h"
#include "IROnly.h"
#include "VLOnly.h"

using namespace dual_align_fusion;

namespace {
// Entry g of the strategy's palette, read back through IROnly: one thermal pixel per grey value.
std::vector<uint32_t> Colours(IROnly& strategy)
{
    Image<3> visible(1, kPaletteEntries);
    Image<1> thermal(1, kPaletteEntries);
    Temperature temperature(1, kPaletteEntries);
    std::vector<uint8_t> mask(kPaletteEntries, 1);
    // All three pictures point at the same buffer, so mask has to stay alive until fuse has
    // returned. It is all ones, which leaves no grey value masked out.
    visible.mask = thermal.mask = temperature.mask = mask.data();
    std::fill(visible.data, visible.data + visible.count, 0);
    // Pixel n holds grey n, so output word n is palette entry n.
    std::iota(thermal.data, thermal.data + kPaletteEntries, 0);
    std::vector<uint32_t> words(kPaletteEntries);
    strategy.fuse(visible, thermal, temperature, words.data());
    return words;
}

// Packs three bytes per entry, red first, with Fusion::Word, the form in which Colours returns its
// result.
std::vector<uint32_t> Words(const std::vector<uint8_t>& table)
{
    std::vector<uint32_t> words(kPaletteEntries);
    for (int g = 0; g < kPaletteEntries; ++g)
        words[g] = Fusion::Word(table[3 * g], table[3 * g + 1], table[3 * g + 2]);
    return words;
}

// Byte n is (n * nSeed + 17) modulo 256. With seed 3 the first entry is 17, 20, 23 and the second
// 26, 29, 32; byte 80 would be 257 and wraps to 1. Another seed gives another table, so a strategy
// that kept the wrong one is noticed.
std::vector<uint8_t> CustomTable(int nSeed)
{
    std::vector<uint8_t> table(kPaletteBytes);
    for (int n = 0; n < kPaletteBytes; ++n)
        table[n] = static_cast<uint8_t>(n * nSeed + 17);
    return table;
}

// Asks for every index in ascending order, which turns the lookup into a copy of the whole table.
// The result code is dropped, so callers pass codes known to have a table.
std::vector<uint8_t> BuiltinTable(const char* pCode)
{
    std::vector<uint8_t> indices(kPaletteEntries), table(kPaletteBytes);
    std::iota(indices.begin(), indices.end(), 0);
    lookup_builtin_palette(pCode, kPaletteEntries, indices.data(), table.data());
    return table;
}
} // namespace

void TestFusionPalettes::initTestCase() { register_builtin_palettes(); }

void TestFusionPalettes::builtinAnchors_data()
{
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<uint>("nEntry0");
    QTest::addColumn<uint>("nEntry128");
    QTest::addColumn<uint>("nEntry255");
    // Both ends and the middle of each table, as 0xRRGGBB. Together they reveal a reversed table,
    // an offset or swapped channels without storing every entry.
    const struct {
        const char* pCode;
        uint nEntry0, nEntry128, nEntry255;
    } anchors[] = {
        {"XK0100", 0x000000, 0x808080, 0xFFFFFF}, {"XK0103", 0x000205, 0x7F8285, 0xFDFFFF},
        {"XK0200", 0xFFFFFF, 0x7F7F7F, 0x000000}, {"XK0203", 0xEBEBEB, 0x989898, 0x000000},
        {"XK0204", 0xE6EEF3, 0x939BA0, 0x000308}, {"XK0300", 0x000027, 0xE14225, 0xFEFFC3},
        {"XK0301", 0x010101, 0xE74516, 0xFFFFF5}, {"XK0303", 0x010042, 0xFF0076, 0xFFFFFF},
        {"XK0304", 0x101010, 0xEF2E0F, 0xEBEBB7}, {"XK0400", 0x000000, 0x919191, 0xFE0000},
        {"XK0401", 0x000000, 0x727272, 0xFE0000}, {"XK0402", 0x010101, 0xAAAAAA, 0xFF0202},
        {"XK0500", 0x3C003C, 0xB2ED3B, 0xFE0000}, {"XK0501", 0x50145A, 0xB6ED3A, 0xB40001},
        {"XK0502", 0x000000, 0x00C820, 0xFE0000}, {"XK0503", 0x850A7F, 0x01FFC9, 0xE70012},
        {"XK0506", 0x000002, 0x00C1FF, 0xFE0000}, {"XK0600", 0x000A00, 0x54F069, 0xFF0300},
        {"XK0601", 0x000000, 0xA6C742, 0xFE0000}, {"XK0700", 0x000000, 0x1DC298, 0xFFFFFF},
        {"XK0800", 0x0000FE, 0x6DB18A, 0xFFFFFF}, {"XK0900", 0x000000, 0x194E00, 0xB4FFDC},
        {"XK0901", 0x000000, 0x373B00, 0x00E5A0}, {"XK1000", 0x000000, 0x8F3B00, 0xFFE63C},
        {"XK1100", 0x000000, 0xF96000, 0xFEFFF9}, {"XK1200", 0x012000, 0x59F025, 0xFFFFFF},
        {"XK1201", 0x010101, 0x89FF21, 0xFEFEFE}, {"XK1204", 0x000008, 0x9966FF, 0xFEFEFE},
        {"XK1205", 0x010101, 0x81FE00, 0xFFF9F9}, {"XK1300", 0x000000, 0xB6B6B6, 0x000000},
        {"XK1303", 0x000000, 0xB6B6B6, 0xFF0000}, {"XK1304", 0x000205, 0xB4B9BD, 0xFF0000},
        {"XK1400", 0x000046, 0x939393, 0xFFFFFF},
    };
    // Qt Test stores a const char* as a QString, hence the column type. The code is also the row
    // name, so a failure names its palette.
    for (const auto& anchor : anchors)
        QTest::newRow(anchor.pCode) << anchor.pCode << anchor.nEntry0 << anchor.nEntry128 << anchor.nEntry255;
}

void TestFusionPalettes::builtinAnchors()
{
    QFETCH(QString, sCode);
    QFETCH(uint, nEntry0);
    QFETCH(uint, nEntry128);
    QFETCH(uint, nEntry255);
    const uint8_t indices[] = {0, 128, 255};
    uint8_t rgb[9] = {};
    QCOMPARE(lookup_builtin_palette(sCode.toStdString(), 3, indices, rgb), 0);
    const uint expected[] = {nEntry0, nEntry128, nEntry255};
    // Puts the bytes together with red highest: 225, 66, 37 become 0xE14225, the middle entry of
    // XK0300.
    for (int n = 0; n < 3; ++n)
        QCOMPARE(uint(rgb[3 * n] << 16 | rgb[3 * n + 1] << 8 | rgb[3 * n + 2]), expected[n]);
}

void TestFusionPalettes::greyRamps()
{
    const std::vector<uint8_t> grey = BuiltinTable("XK0100"), inverted = BuiltinTable("XK0200");
    const std::vector<uint8_t> lightGrey = BuiltinTable("XK0203");
    for (int g = 0; g < kPaletteEntries; ++g)
        for (int nByte = 0; nByte < 3; ++nByte) {
            // The casts to int give both sides one type, which QCOMPARE requires.
            QCOMPARE(int(grey[3 * g + nByte]), g);
            QCOMPARE(int(inverted[3 * g + nByte]), 255 - g);
            // XK0203 is not 255 - g: it starts at 235 and has 152 at entry 128. Only its
            // neutrality is checked here, that is, equal red, green and blue.
            QCOMPARE(lightGrey[3 * g + nByte], lightGrey[3 * g]);
        }
}

// The rows separate two refusals: -1 for a code with the wrong length or prefix, and -2 for a
// well-formed code without a built-in table.
void TestFusionPalettes::lookupCodes_data()
{
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<int>("nResult");
    QTest::newRow("built in") << "XK0100" << 0;
    QTest::newRow("last built in") << "XK1400" << 0;
    QTest::newRow("four characters") << "XK01" << -1;
    QTest::newRow("seven characters") << "XK01000" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("other prefix") << "AB0100" << -1;
    QTest::newRow("lower case prefix") << "xk0100" << -1;
    QTest::newRow("well formed, no table") << "XK0102" << -2;
    QTest::newRow("camera code") << "XK9000" << -2;
}

void TestFusionPalettes::lookupCodes()
{
    QFETCH(QString, sCode);
    QFETCH(int, nResult);
    const uint8_t index = 0;
    uint8_t rgb[3] = {};
    QCOMPARE(lookup_builtin_palette(sCode.toStdString(), 1, &index, rgb), nResult);
}

// XK0200 holds 255 - g, so index 255 gives 0, index 0 gives 255 and index 7 gives 248. The
// unordered and repeated indices show that output follows the request, not the table's order.
void TestFusionPalettes::lookupFollowsIndices()
{
    const uint8_t indices[] = {255, 0, 7, 7};
    uint8_t rgb[12] = {};
    QCOMPARE(lookup_builtin_palette("XK0200", 4, indices, rgb), 0);
    const uint8_t expected[] = {0, 0, 0, 255, 255, 255, 248, 248, 248, 248, 248, 248};
    QVERIFY(std::equal(std::begin(rgb), std::end(rgb), std::begin(expected)));
    // A missing output is refused, an empty request writes nothing.
    QCOMPARE(lookup_builtin_palette("XK0200", 4, indices, nullptr), -1);
    // With a count of zero the null output is no error, unlike in the call above.
    QCOMPARE(lookup_builtin_palette("XK0200", 0, nullptr, nullptr), 0);
}

// Compares the colours as well as the name, because the name alone would not show that the table
// was loaded.
void TestFusionPalettes::newStrategyTakesGreyRamp()
{
    IROnly strategy;
    QCOMPARE(strategy.palette_name(), std::string("XK0100"));
    QCOMPARE(Colours(strategy), Words(BuiltinTable("XK0100")));
}

void TestFusionPalettes::addedCodeTakenOnlyOnceAdded()
{
    IROnly strategy;
    // A refused code must leave the default palette in place, and the same code must work once its
    // table has been added.
    QCOMPARE(strategy.set_palette("XK9001"), -2);
    QCOMPARE(strategy.palette_name(), std::string("XK0100"));

    const std::vector<uint8_t> table = CustomTable(3);
    fusion_add_palette("XK9001", table.data());
    QCOMPARE(strategy.set_palette("XK9001"), 0);
    QCOMPARE(strategy.palette_name(), std::string("XK9001"));
    QCOMPARE(Colours(strategy), Words(table));

    // Null codes and tables are ignored.
    fusion_add_palette(nullptr, table.data());
    fusion_add_palette("XK9001", nullptr);
    QCOMPARE(Colours(strategy), Words(table));
}

void TestFusionPalettes::addedTableWinsOverBuiltin_data()
{
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<bool>("bTakenBefore");
    // Each row uses a code of its own: the registry lives as long as the process.
    QTest::newRow("added before first use") << "XK1303" << false;
    // Here the built-in table is already in use under this code when the added one arrives, so the
    // added table has to replace it.
    QTest::newRow("added after the built-in was copied") << "XK1304" << true;
}

void TestFusionPalettes::addedTableWinsOverBuiltin()
{
    QFETCH(QString, sCode);
    QFETCH(bool, bTakenBefore);
    const std::string code = sCode.toStdString();
    IROnly strategy;
    if (bTakenBefore) {
        QCOMPARE(strategy.set_palette(code), 0);
        QCOMPARE(Colours(strategy), Words(BuiltinTable(code.c_str())));
    }
    const std::vector<uint8_t> table = CustomTable(5);
    fusion_add_palette(code.c_str(), table.data());
    // Taking the code again uses the added table: the built-in one is not copied a second time.
    QCOMPARE(strategy.set_palette(code), 0);
    QCOMPARE(Colours(strategy), Words(table));
    // A second strategy gets the added table as well: it belongs to the code, not to the strategy
    // that first took it.
    IROnly another;
    QCOMPARE(another.set_palette(code), 0);
    QCOMPARE(Colours(another), Words(table));
}

void TestFusionPalettes::unknownCodeKeepsPalette_data()
{
    QTest::addColumn<QString>("sCode");
    QTest::addColumn<int>("nResult");
    QTest::newRow("too short") << "XK01" << -1;
    QTest::newRow("other prefix") << "YK0300" << -1;
    QTest::newRow("no such table") << "XK0102" << -2;
}

void TestFusionPalettes::unknownCodeKeepsPalette()
{
    QFETCH(QString, sCode);
    QFETCH(int, nResult);
    IROnly strategy;
    // Starts from a palette other than the default, so that a silent return to XK0100 after a
    // refused code would be noticed.
    QCOMPARE(strategy.set_palette("XK0300"), 0);
    const std::vector<uint32_t> before = Colours(strategy);
    QCOMPARE(strategy.set_palette(sCode.toStdString()), nResult);
    QCOMPARE(strategy.palette_name(), std::string("XK0300"));
    QCOMPARE(Colours(strategy), before);
}

// Setting a palette succeeds without effect, so a caller can pass one on without asking which
// strategy is active; the empty name tells that none is held.
void TestFusionPalettes::visibleOnlyHasNoPalette()
{
    VLOnly strategy;
    QCOMPARE(strategy.set_palette("XK0300"), 0);
    QCOMPARE(strategy.palette_name(), std::string());
}
