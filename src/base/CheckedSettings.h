// Reads of the settings whose values must lie in a table or a range. A value is read as text and decoded only as
// its key's kind (a whole number, or a number for the keys whose default is one); a value that is missing, of
// another form or outside the key's range gives the key's default instead, with a log line naming the key and the
// value. The file keeps the user's text until the setting is written.
#pragma once

#include <QString>
#include <QStringList>

namespace CheckedSettings {

int ReadInt(const QString& sKey);
float ReadFloat(const QString& sKey);

// Whether the program accepts the value for the key; a key without a rule accepts every value of its kind.
bool IsAcceptedInt(const QString& sKey, int nValue);
bool IsAcceptedFloat(const QString& sKey, float fValue);

// The keys that have a rule, whole-number keys first.
QStringList IntKeys();
QStringList FloatKeys();

} // namespace CheckedSettings
