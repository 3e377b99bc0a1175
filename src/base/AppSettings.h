// The settings file config.ini beside the program, and the application directory it lives in.
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace AppSettings {

// The folder of the executable; tests may point it elsewhere.
QString ApplicationDirectory();
void SetApplicationDirectory(const QString& sDir);
QString SettingsFilePath();

// A fresh settings object on config.ini (INI format, UTF-8). Every reader or writer uses its own and lets it go.
std::unique_ptr<QSettings> Open();

// Reads without a default: a missing key gives 0, 0.0 or an empty string. Floats are accepted both as Qt's
// serialised variant form and as decimal text.
int ReadInt(const QString& sKey);
float ReadFloat(const QString& sKey);
QString ReadString(const QString& sKey);
void Write(const QString& sKey, const QVariant& value);

// Start-up: write every key with its default (no file yet), or only the keys the file lacks.
void WriteAllDefaults();
void AddMissingDefaults();

// The keys with their defaults, in the order the default routines write them.
struct DefaultEntry {
    QString sKey;
    QVariant defaultValue;
};
QList<DefaultEntry> DefaultEntries();
// The default of a key of the table; an invalid value for another key.
QVariant DefaultValue(const QString& sKey);

// Keys of the update service that the operator supplies; never written with a built-in value.
inline const char* const kServerAddressKey = "software/serveraddress";
inline const char* const kAppKeyKey = "software/appkey";
inline const char* const kAppSecretKey = "software/appsecret";
inline const char* const kAltServerAddressKey = "software/altserveraddress";
inline const char* const kAltAppKeyKey = "software/altappkey";
inline const char* const kAltAppSecretKey = "software/altappsecret";

// The VX320CDuo camera's login password, supplied by the installation; never written with a built-in value.
inline const char* const kVX320CDuoPasswordKey = "device/vx320cduopassword";

} // namespace AppSettings
