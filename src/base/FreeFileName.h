// Names for new files that never take the place of a file already there: "<stem><ending>", or when that is
// taken "<stem>_1<ending>", "<stem>_2<ending>", ... (exports and recordings named by the second they were made).
// A name is taken when anything holds it, a link too (even one that leads nowhere): a file is never written
// through a link that someone placed under its name.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace FreeFileName {

// How far the numbering goes before a folder is taken as one that refuses new files.
inline constexpr int kMaxSuffix = 1000;

// Something holds the name: a file of any kind, or a link, even one that leads nowhere.
[[nodiscard]] bool IsHeld(const QString& sPath);

enum class Move { Moved, NameHeld, Failed };

// Gives the file the new name in one step that neither replaces nor follows whatever holds that name, nor copies
// the file anywhere. NameHeld when anything holds the new name (a link that leads nowhere too); the file then
// keeps its name, as it does on a failure.
Move MoveWithoutReplacing(const QString& sFrom, const QString& sTo);

// Name number nSuffix of the row: the plain name for 0 (or less), "_n" before the ending for n.
[[nodiscard]] QString PathFor(const QString& sFolder, const QString& sStem, const QString& sEnding, int nSuffix);

// Creates the first name of the row that is free, as a new empty file left open for writing in file; a name that
// comes into being meanwhile is passed over, never opened. False, with file closed, when none could be created.
bool CreateNew(QFile& file, const QString& sFolder, const QString& sStem, const QString& sEnding);

// Gives a file already written whole the first name of the row that is free, in one step that never replaces a
// file or follows a link, and never copies the file (a name that comes into being meanwhile is passed over). The
// path given, or empty when none could be.
[[nodiscard]] QString MoveToNew(const QString& sWritten, const QString& sFolder, const QString& sStem,
                                const QString& sEnding);

enum class WriteResult {
    Written,
    OpenFailed,  // no file could be made in the folder; nothing written
    WriteFailed, // the bytes could not be written whole, or no name was free; nothing is left
};

// Writes the bytes as a new file of the row: whole into a file of a name of its own in the folder first, which
// then takes the first free name with the mode of a plain new file. The path written in *psPath.
WriteResult WriteNew(const QString& sFolder, const QString& sStem, const QString& sEnding, const QByteArray& bytes,
                     QString* psPath = nullptr);

} // namespace FreeFileName
