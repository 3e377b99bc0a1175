// What start-up writes in place of a settings file it cannot read in full: the entries it could read, as a
// complete new file that takes the old one's place only once it is whole.
#pragma once

#include "SettingsFileText.h"

#include <QList>
#include <QString>

#include <functional>

namespace SettingsFileRewrite {

// The entries to keep, in the file's order: those that isKept accepts. An array ("name/size" with elements
// "name/<n>/key", n from 1 to the size) keeps the elements that kept a key, numbered again from 1, and its size
// becomes their count; a reader of the array then meets no element that was dropped.
[[nodiscard]] QList<SettingsFileText::Entry>
KeptEntries(const SettingsFileText& text, const std::function<bool(const SettingsFileText::Entry&)>& isKept);

// Whether Qt's settings writer writes the key so that it reads back as the same key. It puts what comes before the
// first "/" in a section of that name and the rest in the section; a key whose rest ends in an odd run of "/" (each
// written as a backslash, the last of which then escapes the "="), or that starts with "/" or names the general
// section in another case, reads back as another key or not at all.
[[nodiscard]] bool KeyReadsBack(const QString& sKey);

// Writes the entries as Qt's settings writer writes them (SettingsFileWrite), and the file takes sPath's place
// (FileWriter): the old file's mode, or a plain new file's. Only a plain file of this user's that its owner may
// write is replaced: a link at sPath (whatever it leads to), a special file or a read-only file is left as it is,
// and the rewrite fails. False when a step fails; sPath is then as it was and nothing is left beside it.
[[nodiscard]] bool Replace(const QString& sPath, const QList<SettingsFileText::Entry>& entries);

} // namespace SettingsFileRewrite
