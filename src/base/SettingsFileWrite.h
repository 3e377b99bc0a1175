// How the settings file is written: Qt's settings class makes the file's new text in a folder of the program's own
// beside the file (TemporaryFiles::Folder; never in the system's temporary folder, and never over the file itself),
// and the one writer (FileWriter) puts that text in place, only when Qt says it wrote it. A link at the settings
// file's name is followed only to a plain file of this user's in a folder of this user's, which is then written,
// beside itself; a link to anything else is refused. Widget-free.
#pragma once

#include <QSettings>
#include <QString>

#include <functional>

namespace SettingsFileWrite {

// Where a write of the settings file sPath goes: sPath, or the file that a link there leads to when that is a
// plain file of this user's in a folder of this user's. Empty, with why in *psRefusal, for a link to anything else.
[[nodiscard]] QString Target(const QString& sPath, QString* psRefusal = nullptr);

struct Outcome {
    enum class Kind {
        Written,
        Refused,       // a link, a special file or another user's file holds the name
        Protected,     // the file is one its owner made read-only
        NotPrepared,   // no folder or copy could be made beside the file
        QtFailed,      // Qt's settings class said it could not write the text: nothing was put in place
        NotPutInPlace, // the text could not be written whole at the file's place
    };
    Kind eKind = Kind::Written;
    // A format error met in reading the file: the change is written all the same.
    QSettings::Status eQtStatus = QSettings::NoError;
    QString sError;
};

// Writes the file at sPath (a Target) anew: Qt's settings class is given a copy of the bytes (what the file holds,
// or nothing), the change runs on it, and what Qt wrote takes the file's place.
Outcome Write(const QString& sPath, const QByteArray& bytes, const std::function<void(QSettings&)>& change);

} // namespace SettingsFileWrite
