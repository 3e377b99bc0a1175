// The mode of a file the program writes under a name of its own and then moves into place (or gets from a copy):
// the mode of the file it replaces, or else the one a plain new file gets in that folder (0666 less the umask,
// or what the folder's default access list gives), never the owner-only mode that temporary files are made with.
#pragma once

#include <QFileDevice>
#include <QString>

#include <optional>

namespace NewFileMode {

// The permissions a plain new file gets in the folder: those of an empty file made there for the purpose and
// removed again. Nothing when no file can be made there.
[[nodiscard]] std::optional<QFileDevice::Permissions> PlainIn(const QString& sFolder);

// Gives sWritten the permissions of sReplaced when that file exists, else those of a plain new file in
// sWritten's folder. False when it cannot.
bool Give(const QString& sWritten, const QString& sReplaced = QString());

} // namespace NewFileMode
