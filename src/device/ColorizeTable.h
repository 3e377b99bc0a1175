// The ten palettes of the UVC cameras, built once from colour stops into 256-entry tables indexed by the
// luminance Y of a pixel.
#pragma once

#include <QColor>
#include <QMap>
#include <QRgb>
#include <QVector>

#include <array>

class ColorizeTable
{
public:
    static constexpr int kPaletteCount = 10;
    static constexpr int kEntryCount = 256;

    using Table = std::array<QRgb, kEntryCount>;
    using StopSet = QMap<float, QColor>; // position 0.0-1.0 -> colour, ascending

    // Builds all ten tables.
    ColorizeTable();

    // Table of palette nId (PublicDefsData::ColorizeType, 0 to 9).
    const Table& operator[](int nId) const { return m_tables[static_cast<size_t>(nId)]; }
    const QMap<int, StopSet>& Stops() const { return m_stops; }

    // One instance for the whole process: the tables never change once built.
    static const ColorizeTable& Shared();

    // The stop sets of the ten palettes, by palette id.
    [[nodiscard]] static QMap<int, StopSet> PaletteStops();
    // The 256 entries of one stop set, interpolated linearly between neighbouring stops.
    [[nodiscard]] static Table BuildTable(const StopSet& stops);

private:
    QMap<int, StopSet> m_stops;
    std::array<Table, kPaletteCount> m_tables;
};

// The 256 opaque ARGB entries of palette nId (0 to 9), as the cameras colour with them; empty for other ids.
[[nodiscard]] QVector<QRgb> ColorizePalette(int nId);
