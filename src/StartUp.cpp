#include "StartUp.h"

#include "AppFonts.h"
#include "AppLog.h"
#include "AppSettings.h"
#include "MeasureParamLimits.h"
#include "PublicDefsData.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <cmath>
#include <type_traits>

namespace StartUp {

namespace {

// Start-up reads of values that must lie in a table or a range: a value that is missing, not a number or rejected
// by isValid gives the key's default instead, with a log line naming the key and the value. The file keeps the
// user's text until a setting is written.
template <typename T, typename Valid>
T ReadChecked(const QString& sKey, Valid isValid)
{
    const QVariant stored = AppSettings::Open()->value(sKey);
    bool bNumber = false;
    T value {};
    if constexpr (std::is_same_v<T, int>)
        value = stored.toInt(&bNumber);
    else
        value = stored.toFloat(&bNumber);
    if (bNumber && isValid(value))
        return value;
    const QVariant fallback = AppSettings::DefaultValue(sKey);
    const QString sStored = stored.isValid() ? stored.toString() : QStringLiteral("(missing)");
    LOG_INFO(QString("setting %1 = \"%2\" is not valid, %3 is used").arg(sKey, sStored, fallback.toString()));
    return fallback.value<T>();
}

template <typename Valid>
int ReadCheckedInt(const QString& sKey, Valid isValid)
{
    return ReadChecked<int>(sKey, isValid);
}

template <typename Valid>
float ReadCheckedFloat(const QString& sKey, Valid isValid)
{
    return ReadChecked<float>(sKey, isValid);
}

} // namespace

QString KeepUnreadableSettingsFile(const QDateTime& now)
{
    const QString sPath = AppSettings::SettingsFilePath();
    if (!QFileInfo(sPath).isFile())
        return {};
    // Sections are parsed as their keys are first read: all of them are read before the status is asked.
    auto settings = AppSettings::Open();
    (void)settings->allKeys();
    if (settings->status() != QSettings::FormatError)
        return {};
    settings.reset();
    // Writing the defaults rewrites the file from what could be read: the user's text is kept beside it first.
    const QString sKept = sPath + ".unreadable-" + now.toString("yyyyMMdd-HHmmss");
    if (!QFile::copy(sPath, sKept))
        return QString("settings file %1 cannot be read, and no copy could be kept at %2").arg(sPath, sKept);
    return QString("settings file %1 cannot be read; it is kept as %2").arg(sPath, sKept);
}

QString PrepareSettingsFile()
{
    const QString sNote = KeepUnreadableSettingsFile(QDateTime::currentDateTime());
    if (QFile::exists(AppSettings::SettingsFilePath()))
        AppSettings::AddMissingDefaults();
    else
        AppSettings::WriteAllDefaults();
    return sNote;
}

void LoadFonts()
{
    AppFonts::Load();
}

void ReadFileSort()
{
    g_nFileSortType = ReadCheckedInt("software/filesorttype", [](int n) {
        return n >= PublicDefsData::SortByName && n <= PublicDefsData::SortByTime;
    });
    g_nFileSortOrder = ReadCheckedInt("software/filesortorder", [](int n) {
        return n == PublicDefsData::SortAscending || n == PublicDefsData::SortDescending;
    });
}

static bool LoadTranslator(const QString& sName)
{
    return g_translator->load(QString(kTranslationPrefix) + sName);
}

void LoadTranslation(QApplication& app, const QStringList& uiLanguages)
{
    if (!g_translator)
        g_translator = new QTranslator(&app);

    const int nLanguageId =
        ReadCheckedInt("software/language", [](int n) { return n == -1 || LanguageKeyMap.contains(n); });
    if (nLanguageId != -1) {
        const QString sKey = LanguageKey(nLanguageId);
        if (!sKey.isEmpty() && LoadTranslator(sKey)) {
            g_nLanguageId = LanguageIdFromKey(sKey);
            app.installTranslator(g_translator);
            return;
        }
    }

    for (const QString& sUiLanguage : uiLanguages) {
        const QString sName = "Language_" + QLocale(sUiLanguage).name();
        if (LoadTranslator(sName)) {
            g_nLanguageId = LanguageIdFromKey(sName);
            AppSettings::Write("software/language", g_nLanguageId);
            app.installTranslator(g_translator);
            return;
        }
    }

    if (LoadTranslator("Language_en")) {
        g_nLanguageId = LanguageIdFromKey("Language_en");
        AppSettings::Write("software/language", g_nLanguageId);
        app.installTranslator(g_translator);
    }
}

void ReadDisplayValues()
{
    g_eColorizeType = ReadCheckedInt("software/colorizetype", &MeasureParamLimits::IsColorizeType);
    g_nTemperatureUnitId =
        ReadCheckedInt("software/tempunit", [](int n) { return TemperatureUnitMap.contains(n); });
}

void ReadServerAddress()
{
    auto settings = AppSettings::Open();
    g_sServerAddress = settings->value(AppSettings::kServerAddressKey).toString();
    g_sAppKey = settings->value(AppSettings::kAppKeyKey).toString();
    g_sAppSecret = settings->value(AppSettings::kAppSecretKey).toString();
    const QString sAltAddress = settings->value(AppSettings::kAltServerAddressKey).toString();
    if (!sAltAddress.isEmpty() && g_sServerAddress.contains(sAltAddress, Qt::CaseSensitive)) {
        g_sAppKey = settings->value(AppSettings::kAltAppKeyKey).toString();
        g_sAppSecret = settings->value(AppSettings::kAltAppSecretKey).toString();
    }
}

void ReadMeasureValues()
{
    using namespace MeasureParamLimits;
    // A distance written by hand below the dialog's smallest one is kept; only what no target can be is refused.
    g_fDistance = ReadCheckedFloat(
        "measure/distance", [](float f) { return std::isfinite(f) && f > 0.0f && f <= kMaxDistance; });
    g_fAtmosphericTemp = ReadCheckedFloat("measure/atmospherictemp", &IsAtmosphericTemp);
    g_fEmissivity = ReadCheckedFloat("measure/emissivity", &IsEmissivity);
    g_nEmissivityId = ReadCheckedInt("measure/emissivityid", [](int n) { return n >= 0; });
    g_fEmissivityByCustom = ReadCheckedFloat("measure/emissivitycustom", &IsEmissivity);
}

QStringList SystemUiLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace StartUp
