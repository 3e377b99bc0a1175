/*
 * Takes a setting's text from the parsed settings file, decodes it as int or float and puts the
 * number to the rule that one of two tables holds for its key. Both kinds take the same path
 * through the template Read; a failure at any stage leads to the default from AppSettings and one
 * log line. Nothing is kept between reads: each one asks AppSettings::File() again, so a value
 * written meanwhile counts at the next read.
 */
#include "CheckedSettings.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "MeasureParamLimits.h"
#include "PublicDefsData.h"
#include "SettingsFileText.h"

#include <optional>
#include <type_traits>

namespace CheckedSettings {

namespace {

template <typename T>
struct Rule {
    const char* pszKey;
    bool (*pfnIsValid)(T);
};

// Enum ranges are tested by their end members, so a new member is accepted only if its number lies
// between them. Language -1 passes without a look at the map. IntKeys lists the keys in this
// order.
const Rule<int> kIntRules[] = {
    {"software/language", [](int n) { return n == -1 || LanguageKeyMap.contains(n); }},
    {"software/tempunit", [](int n) { return TemperatureUnitMap.contains(n); }},
    {"software/filesorttype",
     [](int n) { return n >= PublicDefsData::SortByName && n <= PublicDefsData::SortByTime; }},
    {"software/filesortorder",
     [](int n) { return n == PublicDefsData::SortAscending || n == PublicDefsData::SortDescending; }},
    {"software/colorizetype", &MeasureParamLimits::IsColorizeType},
    {AppSettings::kPhotoModeKey,
     [](int n) { return n >= PublicDefsData::DetailFusion && n <= PublicDefsData::VisibleOnly; }},
    // A slider position is a disparity, below the size of the distance table; the dual-light camera checks it
    // against its own calibration's range when it opens.
    {AppSettings::kFusionDistanceKey, [](int n) { return n >= 0 && n < kFusionDistanceCount; }},
    {"measure/emissivityid", [](int n) { return n >= 0; }},
};

const Rule<float> kFloatRules[] = {
    // A distance written by hand below the dialog's smallest one is kept; only what no target can be is refused.
    {"measure/distance",
     [](float f) { return std::isfinite(f) && f > 0.0f && f <= MeasureParamLimits::kMaxDistance; }},
    {"measure/atmospherictemp", &MeasureParamLimits::IsAtmosphericTemp},
    {"measure/emissivity", &MeasureParamLimits::IsEmissivity},
    {"measure/emissivitycustom", &MeasureParamLimits::IsEmissivity},
};

// The first rule with the same key decides, so a second entry for a key would have no effect.
template <typename T, size_t N>
bool IsAccepted(const Rule<T> (&rules)[N], const QString& sKey, T value)
{
    for (const Rule<T>& rule : rules) {
        if (sKey == QLatin1String(rule.pszKey))
            return rule.pfnIsValid(value);
    }
    return true;
}

template <typename T, size_t N>
QStringList Keys(const Rule<T> (&rules)[N])
{
    QStringList keys;
    for (const Rule<T>& rule : rules)
        keys.append(QLatin1String(rule.pszKey));
    return keys;
}

// The text for the log line: characters that are not printable are shown as \xHH.
QString Printable(const QString& sText)
{
    QString sShown;
    for (const QChar c : sText) {
        // A tab becomes \x09; two digits are only the least width, so U+200B becomes \x200b.
        if (c.isPrint())
            sShown += c;
        else
            sShown += QString("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    return sShown;
}

template <typename T>
T Read(const QString& sKey)
{
    // One snapshot serves the whole call: pEntry below points into it, and the text logged is the
    // text that was judged.
    const std::shared_ptr<const SettingsFileText> pFile = AppSettings::File();
    const std::optional<QString> text = pFile->Text(sKey);
    std::optional<T> value;
    if (text) {
        if constexpr (std::is_same_v<T, int>)
            value = SettingsFileText::ToInt(*text);
        else
            value = SettingsFileText::ToFloat(*text);
    }
    bool bAccepted = false;
    if (value) {
        if constexpr (std::is_same_v<T, int>)
            bAccepted = IsAcceptedInt(sKey, *value);
        else
            bAccepted = IsAcceptedFloat(sKey, *value);
    }
    if (bAccepted)
        return *value;
    // A key outside the defaults table yields an invalid QVariant here, which the return below
    // turns into 0.
    const QVariant fallback = AppSettings::DefaultValue(sKey);
    const SettingsFileText::Entry* pEntry = pFile->Find(sKey);
    // A value stored as the parts 1 and 2 is logged as "1, 2".
    const QString sStored = pEntry ? Printable(pEntry->parts.join(QLatin1String(", "))) : QStringLiteral("(missing)");
    LOG_INFO(QString("setting %1 = \"%2\" is not valid, %3 is used")
                 .arg(sKey, sStored, AppSettings::PlainValue(fallback).toString()));
    return fallback.value<T>();
}

} // namespace

int ReadInt(const QString& sKey) { return Read<int>(sKey); }

float ReadFloat(const QString& sKey) { return Read<float>(sKey); }

bool IsAcceptedInt(const QString& sKey, int nValue) { return IsAccepted(kIntRules, sKey, nValue); }

bool IsAcceptedFloat(const QString& sKey, float fValue) { return IsAccepted(kFloatRules, sKey, fValue); }

QStringList IntKeys() { return Keys(kIntRules); }

QStringList FloatKeys() { return Keys(kFloatRules); }

} // namespace CheckedSettings
