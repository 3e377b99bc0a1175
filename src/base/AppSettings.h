// The settings file config.ini beside the program, and the application directory it lives in.
#pragma once

#include <QDateTime>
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

// Reads without a default: a missing key, or a value that is not of the kind asked for, gives 0, 0.0 or an
// empty string. The file is read as text; floats are accepted both as decimal text and as the serialised float
// that earlier versions wrote.
int ReadInt(const QString& sKey);
float ReadFloat(const QString& sKey);
QString ReadString(const QString& sKey);
// Every value is written as text a person can read: numbers in decimal.
void Write(const QString& sKey, const QVariant& value);
// A float or double as the decimal text it is written as (a float's shortest one); other values as they are.
QVariant PlainValue(const QVariant& value);

// Start-up: write every key with its default (no file yet), or only the keys the file lacks.
void WriteAllDefaults();
void AddMissingDefaults();

// Start-up, before anything else opens the file. A file that Qt cannot read completely, or that holds serialised
// data where its key expects none (Qt would decode it while parsing, whatever it holds), is copied beside itself
// under a dated name and then written anew with what could be read of it as text, so that no later reader meets
// its bytes. Nothing is found for a file that is missing or readable.
struct UnreadableFile {
    bool bFound = false;
    QString sPath;
    QString sKeptPath;
    bool bKept = false; // the copy was made

    // The line for the log.
    QString LogText() const;
};
UnreadableFile KeepUnreadableFile(const QDateTime& now);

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

// The dual-light camera's photo mode and fusion distance slider position.
inline const char* const kPhotoModeKey = "device/photomode";
inline const char* const kFusionDistanceKey = "device/fusiondistance";

// The VX320CDuo camera's login password, supplied by the installation; never written with a built-in value.
inline const char* const kVX320CDuoPasswordKey = "device/vx320cduopassword";

} // namespace AppSettings
