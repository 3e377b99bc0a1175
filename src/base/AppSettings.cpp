#include "AppSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace AppSettings {

namespace {
QString g_sApplicationDirectory;
}

QString ApplicationDirectory()
{
    if (!g_sApplicationDirectory.isEmpty())
        return g_sApplicationDirectory;
    return QCoreApplication::applicationDirPath();
}

void SetApplicationDirectory(const QString& sDir) { g_sApplicationDirectory = sDir; }

QString SettingsFilePath() { return ApplicationDirectory() + "/config/config.ini"; }

std::unique_ptr<QSettings> Open()
{
    auto settings = std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    return settings;
}

int ReadInt(const QString& sKey) { return Open()->value(sKey).toInt(); }

float ReadFloat(const QString& sKey) { return Open()->value(sKey).toFloat(); }

QString ReadString(const QString& sKey) { return Open()->value(sKey).toString(); }

void Write(const QString& sKey, const QVariant& value) { Open()->setValue(sKey, value); }

QList<DefaultEntry> DefaultEntries()
{
    return {
        {"software/language", -1},
        {"software/tempunit", 0},
        {"software/filesorttype", 0},
        {"software/filesortorder", 0},
        {"software/colorizetype", 0},
        // Supplied by the operator of the update service; empty until then.
        {kServerAddressKey, QString()},
        {"software/sdklog", 0},
        {"software/sdklogpath", ApplicationDirectory() + "/logs"},
        {"device/photomode", 0},
        {"device/fusiondistance", 10},
        // Float-typed on purpose: Qt stores these in its serialised variant form until the user changes them.
        {"measure/distance", QVariant::fromValue(0.3f)},
        {"measure/atmospherictemp", QVariant::fromValue(25.0f)},
        {"measure/emissivity", QVariant::fromValue(0.98f)},
        {"measure/emissivityid", 0},
        {"measure/emissivitycustom", QVariant::fromValue(0.98f)},
    };
}

QVariant DefaultValue(const QString& sKey)
{
    for (const DefaultEntry& entry : DefaultEntries()) {
        if (entry.sKey == sKey)
            return entry.defaultValue;
    }
    return {};
}

void WriteAllDefaults()
{
    auto settings = Open();
    for (const DefaultEntry& entry : DefaultEntries())
        settings->setValue(entry.sKey, entry.defaultValue);
}

void AddMissingDefaults()
{
    auto settings = Open();
    for (const DefaultEntry& entry : DefaultEntries()) {
        if (!settings->contains(entry.sKey))
            settings->setValue(entry.sKey, entry.defaultValue);
    }
}

} // namespace AppSettings
