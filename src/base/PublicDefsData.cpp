/*
 * Defines the id and SKU tables, the lookups over them, and the start values of the process-wide
 * settings. The lookups never change a table and answer unknown input with a fixed fallback: an
 * empty string, language 0 or VX310Unknown. The settings are plain globals without locking, which
 * relies on the GUI thread being their only writer.
 */
#include "PublicDefsData.h"

#include <QTranslator>

// Ids must agree with LanguageNameMap: 9 is Language_cs here and Čeština there. The tables are
// built during static initialisation, so another file's static initialiser cannot count on them
// being ready.
const QMap<int, QString> LanguageKeyMap = {
    {0, QStringLiteral("Language_en")},    {1, QStringLiteral("Language_ja")},
    {2, QStringLiteral("Language_ru")},    {3, QStringLiteral("Language_de")},
    {4, QStringLiteral("Language_es")},    {5, QStringLiteral("Language_pt")},
    {6, QStringLiteral("Language_fr")},    {7, QStringLiteral("Language_it")},
    {8, QStringLiteral("Language_pl")},    {9, QStringLiteral("Language_cs")},
    {10, QStringLiteral("Language_uk")},   {11, QStringLiteral("Language_nl")},
    {12, QStringLiteral("Language_zh_TW")}, {13, QStringLiteral("Language_zh_CN")},
};

const QMap<int, QString> LanguageNameMap = {
    {0, QStringLiteral("English")},     {1, QStringLiteral("日本語")},
    {2, QStringLiteral("Русский")},     {3, QStringLiteral("Deutsch")},
    {4, QStringLiteral("Español")},     {5, QStringLiteral("Português")},
    {6, QStringLiteral("Français")},    {7, QStringLiteral("Italiano")},
    {8, QStringLiteral("Polski")},      {9, QStringLiteral("Čeština")},
    {10, QStringLiteral("Українська")}, {11, QStringLiteral("Nederlands")},
    {12, QStringLiteral("繁體中文")},   {13, QStringLiteral("简体中文")},
};

// The escapes are the single-character signs for degrees Celsius and Fahrenheit, so each unit is
// one character long.
const QMap<int, QString> TemperatureUnitMap = {
    {0, QStringLiteral("\u2103")},
    {1, QStringLiteral("K")},
    {2, QStringLiteral("\u2109")},
};

// SKUs are compared as text and the leading zeros count: "1" does not match "0001".
const QStringList SkuListVX310 = {"0001", "0002", "0005", "0009", "0019", "0023", "0028",
                                  "0030", "0032", "0034", "0035", "0057", "0071"};
const QStringList SkuListVX310Plus = {"0040", "0055", "0060", "0073"};
const QStringList SkuListVR310 = {"0031", "0049", "0058", "0069"};

QString LanguageKey(int nLanguageId) { return LanguageKeyMap.value(nLanguageId); }
QString LanguageName(int nLanguageId) { return LanguageNameMap.value(nLanguageId); }
QString TemperatureUnitText(int nTemperatureUnitId) { return TemperatureUnitMap.value(nTemperatureUnitId); }

int LanguageIdFromKey(const QString& sKey)
{
    // An unknown key ends in 0, which is also the id of Language_en, so the result alone cannot
    // tell the two apart.
    for (auto it = LanguageKeyMap.cbegin(); it != LanguageKeyMap.cend(); ++it) {
        if (it.value() == sKey)
            return it.key();
    }
    return 0;
}

bool IsChineseLanguage(int nLanguageId)
{
    // Ids 12 and 13 match by their prefix. An unknown id gives an empty key and so false.
    return LanguageKey(nLanguageId).startsWith(QLatin1String("Language_zh_"));
}

PublicDefsData::DeviceType DeviceTypeFromSku(const QString& sSku)
{
    // The three lists share no SKU, so their order does not affect the result: "0055" misses here
    // and is found in the next list. A SKU added to two lists would go to the earlier one.
    if (SkuListVX310.contains(sSku))
        return PublicDefsData::VX310;
    if (SkuListVX310Plus.contains(sSku))
        return PublicDefsData::VX310Plus;
    if (SkuListVR310.contains(sSku))
        return PublicDefsData::VR310;
    return PublicDefsData::VX310Unknown;
}

// The ids start at the first table entries, English and degrees Celsius.
int g_nLanguageId = 0;
int g_nTemperatureUnitId = 0;
int g_nFileSortType = 0;
int g_nFileSortOrder = 0;
int g_eColorizeType = 0;
// Starts at the lower bound itself: kMinDistance is the same float, so IsDistance accepts it. The
// temperature and emissivity below also lie within their MeasureParamLimits ranges.
float g_fDistance = 0.3f;
float g_fAtmosphericTemp = 25.0f;
float g_fEmissivity = 0.98f;
float g_fEmissivityByCustom = 0.98f;
int g_nEmissivityId = 0;
int g_nGain = 1;
int g_bIsRecording = 0;
QString g_sRecordFilePath;
// The update service's address and its key pairs come from the settings file; nothing is built in.
QString g_sServerAddress;
QString g_sAppKey;
QString g_sAppSecret;
int g_nSdkLog = 0;
QString g_sSdkLogPath;
// Null until a translator is assigned.
QTranslator* g_translator = nullptr;
bool g_bAppClosing = false;
// Entries start at zero, which is below kMinDistance, so IsDistance rejects one that has not been
// filled.
float g_fFusionDistanceTable[kFusionDistanceCount] = {};
