// The fifteen emissivity presets by id: 0 is the user's own value, 1-14 are materials with fixed values.
// Names are source texts of the preset list's translation context; the list translates them when it is built.
#pragma once

#include <QMap>
#include <QPair>
#include <QString>

namespace EmissivityPresets {

constexpr int kCustomId = 0;
// The translation context of the preset names.
inline constexpr const char* kContext = "QMeasureParamDialog";

struct Preset {
    int nId;
    const char* pszName; // Chinese source text
    float fEmissivity;
};

// In ascending id order.
[[nodiscard]] const QList<Preset>& All();
// The preset of an id; null for an id that is not in the table.
[[nodiscard]] const Preset* Find(int nId);

} // namespace EmissivityPresets

// Id to (display name, emissivity), with the names translated now.
using EmissivityPresetTable = QMap<int, QPair<QString, float>>;
[[nodiscard]] EmissivityPresetTable MakeEmissivityPresetTable();
