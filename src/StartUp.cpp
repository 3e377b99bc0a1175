#include "StartUp.h"

#include "AppFonts.h"
#include "AppSettings.h"
#include "PublicDefsData.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

namespace StartUp {

void PrepareSettingsFile()
{
    if (QFile::exists(AppSettings::SettingsFilePath()))
        AppSettings::AddMissingDefaults();
    else
        AppSettings::WriteAllDefaults();
}

void LoadFonts()
{
    AppFonts::Load();
}

void ReadFileSort()
{
    g_nFileSortType = AppSettings::ReadInt("software/filesorttype");
    g_nFileSortOrder = AppSettings::ReadInt("software/filesortorder");
}

static bool LoadTranslator(const QString& sName)
{
    return g_translator->load(QString(kTranslationPrefix) + sName);
}

void LoadTranslation(QApplication& app, const QStringList& uiLanguages)
{
    if (!g_translator)
        g_translator = new QTranslator(&app);

    const int nLanguageId = AppSettings::ReadInt("software/language");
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
    g_eColorizeType = AppSettings::ReadInt("software/colorizetype");
    g_nTemperatureUnitId = AppSettings::ReadInt("software/tempunit");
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
    g_fDistance = AppSettings::ReadFloat("measure/distance");
    g_fAtmosphericTemp = AppSettings::ReadFloat("measure/atmospherictemp");
    g_fEmissivity = AppSettings::ReadFloat("measure/emissivity");
    g_nEmissivityId = AppSettings::ReadInt("measure/emissivityid");
    g_fEmissivityByCustom = AppSettings::ReadFloat("measure/emissivitycustom");
}

QStringList SystemUiLanguages()
{
    return QLocale::system().uiLanguages();
}

} // namespace StartUp
