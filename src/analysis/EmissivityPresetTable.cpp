/*
 * Holds the presets in one static list that Find searches, and builds a translated map from it on
 * request.
 */
#include "EmissivityPresetTable.h"

#include <QCoreApplication>

namespace EmissivityPresets {

const QList<Preset>& All()
{
    // Built at the first call and never changed, so pointers handed out by Find stay valid.
    // QT_TRANSLATE_NOOP only marks the text for extraction; its literal context must equal
    // kContext, or the translate call below finds no translation.
    static const QList<Preset> presets = {
        {0, QT_TRANSLATE_NOOP("QMeasureParamDialog", "自定义"), 0.98f},
        {1, QT_TRANSLATE_NOOP("QMeasureParamDialog", "人体皮肤"), 0.98f},
        {2, QT_TRANSLATE_NOOP("QMeasureParamDialog", "印刷电路板"), 0.91f},
        {3, QT_TRANSLATE_NOOP("QMeasureParamDialog", "水泥混凝土"), 0.95f},
        {4, QT_TRANSLATE_NOOP("QMeasureParamDialog", "陶瓷"), 0.92f},
        {5, QT_TRANSLATE_NOOP("QMeasureParamDialog", "橡胶"), 0.95f},
        {6, QT_TRANSLATE_NOOP("QMeasureParamDialog", "油漆"), 0.93f},
        {7, QT_TRANSLATE_NOOP("QMeasureParamDialog", "木材"), 0.85f},
        {8, QT_TRANSLATE_NOOP("QMeasureParamDialog", "沥青"), 0.96f},
        {9, QT_TRANSLATE_NOOP("QMeasureParamDialog", "砖"), 0.95f},
        {10, QT_TRANSLATE_NOOP("QMeasureParamDialog", "沙"), 0.90f},
        {11, QT_TRANSLATE_NOOP("QMeasureParamDialog", "土壤"), 0.92f},
        {12, QT_TRANSLATE_NOOP("QMeasureParamDialog", "棉布"), 0.98f},
        {13, QT_TRANSLATE_NOOP("QMeasureParamDialog", "纸"), 0.90f},
        {14, QT_TRANSLATE_NOOP("QMeasureParamDialog", "水"), 0.96f},
    };
    return presets;
}

const Preset* Find(int nId)
{
    for (const Preset& preset : All())
        if (preset.nId == nId)
            return &preset;
    return nullptr;
}

} // namespace EmissivityPresets

EmissivityPresetTable MakeEmissivityPresetTable()
{
    // The map holds finished strings, so after a change of language it has to be made again.
    EmissivityPresetTable table;
    for (const EmissivityPresets::Preset& preset : EmissivityPresets::All())
        table.insert(preset.nId,
                     {QCoreApplication::translate(EmissivityPresets::kContext, preset.pszName), preset.fEmissivity});
    return table;
}
