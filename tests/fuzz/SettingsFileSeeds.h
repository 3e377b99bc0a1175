// Seeds of the settings file fuzz run: the file as the program writes it now and as earlier versions wrote it
// (floats in Qt's serialised form), one written by hand with every form of the INI text (quotes, escapes, lists,
// comments, continued lines, escaped keys, the general section, the media folders), files Qt cannot read in full,
// the file that once stopped every start, and keys that Qt's writer would not write back as themselves. The tokens
// are the sections, keys and the forms of values.
#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace SettingsFileSeeds {

QVector<QPair<QString, QByteArray>> Files();
QVector<QByteArray> Tokens();

} // namespace SettingsFileSeeds
