/*
 * Turns short lists of colour stops into full lookup tables, so that colouring a pixel costs one
 * array access. The constructor takes the stop sets and builds a table from each, Shared keeps one
 * such object for all callers, and ColorizePalette copies a table out of it.
 */
#include "ColorizeTable.h"

#include <algorithm>
#include <utility>
#include <vector>

ColorizeTable::ColorizeTable()
    : m_stops(PaletteStops())
{
    // An id without a stop set would yield an empty set here, and so a table of zeros.
    for (int nId = 0; nId < kPaletteCount; ++nId)
        m_tables[static_cast<size_t>(nId)] = BuildTable(m_stops.value(nId));
}

const ColorizeTable& ColorizeTable::Shared()
{
    // Built on the first call; C++ initialises a local static once even when several threads
    // arrive together.
    static const ColorizeTable table;
    return table;
}

QMap<int, ColorizeTable::StopSet> ColorizeTable::PaletteStops()
{
    const auto set = [](std::initializer_list<std::pair<float, const char*>> stops) {
        StopSet result;
        for (const auto& [fPos, pszColour] : stops)
            result.insert(fPos, QColor(pszColour));
        return result;
    };
    return {
        {0, set({{0.0f, "#000000"}, {1.0f, "#ffffff"}})},
        {1, set({{0.0f, "#36024A"}, {0.2f, "#0722CB"}, {0.4f, "#269582"}, {0.7f, "#C7EE26"}, {1.0f, "#FF0101"}})},
        {2, set({{0.0f, "#000A00"}, {0.2f, "#005167"}, {0.4f, "#4AEA6C"}, {0.7f, "#D6ED2D"}, {1.0f, "#FF0F00"}})},
        {3, set({{0.0f, "#ffffff"}, {1.0f, "#000000"}})},
        {4, set({{0.0f, "#010101"}, {0.5f, "#c2c2c2"}, {1.0f, "#e83120"}})},
        {5, set({{0.0f, "#000000"}, {0.2f, "#3A0265"}, {0.4f, "#1E85FB"}, {0.55f, "#3EAA6A"}, {0.7f, "#EA2600"},
                 {0.9f, "#EFCA3F"}, {1.0f, "#F9F8DB"}})},
        {6, set({{0.0f, "#000012"}, {0.2f, "#959595"}, {0.4f, "#FDFDFD"}, {0.7f, "#FEC724"}, {1.0f, "#FF1200"}})},
        {7, set({{0.0f, "#000027"}, {0.2f, "#25038D"}, {0.4f, "#99198A"}, {0.6f, "#ED5702"}, {0.8f, "#FAD805"},
                 {1.0f, "#FCFDB1"}})},
        {8, set({{0.0f, "#000000"}, {0.4f, "#145400"}, {0.8f, "#43A405"}, {1.0f, "#AAF9CC"}})},
        {9, set({{0.0f, "#11230D"}, {0.1f, "#8C3971"}, {0.2f, "#AE3DD6"}, {0.3f, "#0035DD"}, {0.4f, "#006ABA"},
                 {0.5f, "#4AF507"}, {0.625f, "#9C9000"}, {0.75f, "#F1F10E"}, {0.875f, "#FC234E"},
                 {1.0f, "#FFE3F1"}})},
    };
}

ColorizeTable::Table ColorizeTable::BuildTable(const StopSet& stops)
{
    std::vector<std::pair<float, QColor>> sorted;
    for (auto it = stops.cbegin(); it != stops.cend(); ++it)
        sorted.emplace_back(it.key(), it.value());
    // The binary search below needs ascending positions.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Table table{};
    // These entries are all zero, so their alpha is 0 too, unlike the opaque ones built below.
    if (sorted.empty())
        return table;
    for (int j = 0; j < kEntryCount; ++j) {
        const float t = static_cast<float>(j / 255.0);
        // The first stop not below t.
        const auto next = std::lower_bound(sorted.begin(), sorted.end(), t,
                                           [](const auto& stop, float fPos) { return stop.first < fPos; });
        QColor colour;
        if (next == sorted.begin()) {
            colour = next->second;
        } else if (next == sorted.end()) {
            // Beyond the last stop its colour is held, as the first stop's colour is up to its
            // position.
            colour = sorted.back().second;
        } else {
            const auto& [p0, c0] = *std::prev(next);
            const auto& [p1, c1] = *next;
            // Here p0 < t <= p1, so the divisor is never zero, and a t exactly on a stop gives f =
            // 1 and that stop's own colour.
            const float f = (t - p0) / (p1 - p0);
            // Example from palette 4: entry 51 has t = 0.2 between stops 0.0 and 0.5, so f = 0.4
            // and red is 193 * 0.4 + 1 = 78.2, cut to 78.
            const auto mix = [f](int a, int b) { return static_cast<int>(static_cast<float>(b - a) * f + a) & 0xFF; };
            colour = QColor(mix(c0.red(), c1.red()), mix(c0.green(), c1.green()), mix(c0.blue(), c1.blue()));
        }
        table[static_cast<size_t>(j)] = qRgba(colour.red(), colour.green(), colour.blue(), 255);
    }
    return table;
}

QVector<QRgb> ColorizePalette(int nId)
{
    // The table's operator[] does not check its index, so the range has to be tested first.
    if (nId < 0 || nId >= ColorizeTable::kPaletteCount)
        return {};
    const ColorizeTable::Table& table = ColorizeTable::Shared()[nId];
    return QVector<QRgb>(table.begin(), table.end());
}
