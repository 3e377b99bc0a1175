/*
 * Turns position and colour-text pairs into gradient stops, and picks the stops for a palette id.
 * The table is built once and shared by reference, while a lookup hands out its own Stops value.
 */
#include "Surface3DGradientTable.h"

namespace Surface3DGradientTable {

namespace {
// The map sorts the stops by position, whatever order they are listed in; a position given twice
// keeps the later colour.
Stops Make(std::initializer_list<std::pair<float, const char*>> stops)
{
    Stops result;
    for (const auto& stop : stops)
        result.insert(stop.first, QColor(QLatin1String(stop.second)));
    return result;
}
} // namespace

const QMap<int, Stops>& Table()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QMap<int, Stops> table = {
        {0, Make({{0.0f, "#000000"}, {1.0f, "#ffffff"}})},
        {1, Make({{0.0f, "#36024A"}, {0.2f, "#0722CB"}, {0.4f, "#269582"}, {0.7f, "#C7EE26"}, {1.0f, "#FF0101"}})},
        {2, Make({{0.0f, "#000A00"}, {0.2f, "#005167"}, {0.4f, "#4AEA6C"}, {0.7f, "#D6ED2D"}, {1.0f, "#FF0F00"}})},
        {3, Make({{0.0f, "#ffffff"}, {1.0f, "#000000"}})},
        {4, Make({{0.0f, "#010101"}, {0.5f, "#c2c2c2"}, {1.0f, "#e83120"}})},
        {5, Make({{0.0f, "#000000"}, {0.2f, "#3A0265"}, {0.4f, "#1E85FB"}, {0.55f, "#3EAA6A"}, {0.7f, "#EA2600"},
                  {0.9f, "#EFCA3F"}, {1.0f, "#F9F8DB"}})},
        {6, Make({{0.0f, "#000012"}, {0.2f, "#959595"}, {0.4f, "#FDFDFD"}, {0.7f, "#FEC724"}, {1.0f, "#FF1200"}})},
        {7, Make({{0.0f, "#000027"}, {0.2f, "#25038D"}, {0.4f, "#99198A"}, {0.6f, "#ED5702"}, {0.8f, "#FAD805"},
                  {1.0f, "#FCFDB1"}})},
        {8, Make({{0.0f, "#000000"}, {0.4f, "#145400"}, {0.8f, "#43A405"}, {1.0f, "#AAF9CC"}})},
        {9, Make({{0.0f, "#11230D"}, {0.1f, "#8C3971"}, {0.2f, "#AE3DD6"}, {0.3f, "#0035DD"}, {0.4f, "#006ABA"},
                  {0.5f, "#4AF507"}, {0.625f, "#9C9000"}, {0.75f, "#F1F10E"}, {0.875f, "#FC234E"},
                  {1.0f, "#FFE3F1"}})},
    };
    return table;
}

Stops Fallback()
{
    // The colours of palette 1, whose inner stops lie at 0.2, 0.4 and 0.7 instead.
    return Make({{0.0f, "#36024A"}, {0.25f, "#0722CB"}, {0.5f, "#269582"}, {0.75f, "#C7EE26"}, {1.0f, "#FF0101"}});
}

Stops ForPalette(int nColorizeType)
{
    // The size serves as the bound because the ids run from 0 without a gap: with ten entries, 9
    // is found, while -1 and 10 get the fallback. A gap would yield an empty gradient.
    if (nColorizeType >= 0 && nColorizeType < Table().size())
        return Table().value(nColorizeType);
    return Fallback();
}

} // namespace Surface3DGradientTable
