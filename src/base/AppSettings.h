// The settings file config.ini beside the program, and the application directory it lives in.
#pragma once

#include "SettingsFileText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace AppSettings {

// The folder of the executable; tests may point it elsewhere (the file there is read anew, and no write to it has
// failed yet).
QString ApplicationDirectory();
void SetApplicationDirectory(const QString& sDir);
QString SettingsFilePath();

// The file as the program reads it: read and parsed once (at start-up, or at the first read), and again after
// each write of the program; every read in between is answered from it. A new application directory is read anew.
std::shared_ptr<const SettingsFileText> File();
// How often this process has read and parsed the settings file.
int FileReadCount();
// Whether Qt's settings class may be given the file to write it: the file is missing, or it could be read in full
// and holds nothing that Qt's reader would decode (serialised data where its key expects none) and no key that
// Qt's writer would write so that it reads back as another key or not at all. Otherwise every write is left out
// (and logged), and the file stays as it is.
bool IsHandedToQt();

// Whether a write of this run was left out: the file is not handed to Qt, or did not take it (a read-only folder or
// file, a full disk). Each such write is logged.
[[nodiscard]] bool HasWriteFailed();
// Why the first write of this run that was left out was: the file did not take it, or its owner made it read-only.
enum class WriteFailure { None, NotTaken, ReadOnly };
[[nodiscard]] WriteFailure FirstWriteFailure();
// Sets the one call that tells the user that settings cannot be kept: it is made once, at the first write that is
// left out, or at once when one was left out before. The call is made in the thread of that write.
void OnFirstWriteFailure(std::function<void()> fnTell);

// Reads without a default: a missing key, or a value that is not of the kind asked for, gives 0, 0.0 or an
// empty string. Floats are accepted both as decimal text and as the serialised float that earlier versions
// wrote; no other serialised value is taken as a text.
int ReadInt(const QString& sKey);
float ReadFloat(const QString& sKey);
QString ReadString(const QString& sKey);
// The values of sKey in the elements of an array, in order; an element without the key gives an empty text.
QStringList ReadArray(const QString& sArray, const QString& sKey);
// Every value is written as text a person can read: numbers in decimal.
void Write(const QString& sKey, const QVariant& value);
// Removes the array and writes it again with one element per value, its size their count.
void WriteArray(const QString& sArray, const QString& sKey, const QStringList& values);
// A float or double as the decimal text it is written as (a float's shortest one); other values as they are.
QVariant PlainValue(const QVariant& value);

// Start-up: write every key with its default (no file yet), or only the keys the file lacks.
void WriteAllDefaults();
void AddMissingDefaults();

// Start-up, before anything else reads the file: reads it afresh. A file that cannot be read in full, that holds
// serialised data where its key expects none (Qt would decode it while parsing, whatever it holds), a key that
// Qt would not write back as itself (the next start could not read the file Qt wrote), or more keys that the program
// does not read by name than a reading keeps (junk by the thousand: every start would hold them all), is copied
// beside itself under a dated name and then replaced by a new file with what could be read of it as text, so that
// no later reader meets its bytes (at the file a link of the user's leads to, SettingsFileWrite::Target). A file
// its owner made read-only, or one no copy could be made of, is left as it is and never given to Qt's settings
// class: the program runs on what its own reader accepts of it. Nothing is found for a file that is missing or
// readable. A path that is there but cannot be opened for reading (a folder, no permission), or a file larger than
// any the program writes by far, is left as it is, unread.
struct UnreadableFile {
    bool bFound = false;
    QString sPath;
    QString sKeptPath;
    bool bKept = false;       // the copy was made
    bool bRewritten = false;  // the new file took the old one's place
    bool bNoAccess = false;   // the path cannot be opened for reading: the defaults are used
    bool bProtected = false;  // its owner made it read-only: it is neither copied nor written, and takes no change
    bool bValuesRead = false; // the program runs on values of the file, not on the defaults alone
    bool bTooLarge = false;   // with bNoAccess: the file is larger than the program reads
    int nUnkeptEntries = 0;   // keys beyond those a reading keeps: not read, and not written back

    // The line for the log; empty when there is nothing to say.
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

// The media folders the user added to the library: an array of elements with one key each.
inline const char* const kDocumentPathArray = "documentpath";
inline const char* const kDocumentPathKey = "dir";

// The VX320CDuo camera's login password, supplied by the installation; never written with a built-in value.
inline const char* const kVX320CDuoPasswordKey = "device/vx320cduopassword";

} // namespace AppSettings
