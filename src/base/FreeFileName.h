// Names for new files that never take the place of a file already there: "<stem><ending>", or when that is
// taken "<stem>_1<ending>", "<stem>_2<ending>", ... (exports and recordings named by the second they were made).
// A name is taken when anything holds it, a link too (even one that leads nowhere): a file is never written
// through a link that someone placed under its name.
#pragma once

#include <QString>

#include <functional>

namespace FreeFileName {

// How far the numbering goes before a folder is taken as one that refuses new files.
inline constexpr int kMaxSuffix = 1000;

// Something holds the name: a file of any kind, or a link, even one that leads nowhere.
[[nodiscard]] bool IsHeld(const QString& sPath);

enum class Move { Moved, NameHeld, Failed };

// Gives the file the new name in one step that neither replaces nor follows whatever holds that name, nor copies
// the file anywhere. NameHeld when anything holds the new name (a link that leads nowhere too); the file then
// keeps its name, as it does on a failure. On a file system without the rename that refuses a name in use and
// without second links, an empty file made new at the name holds it until the file is renamed over it (see the
// source for what that leaves open).
Move MoveWithoutReplacing(const QString& sFrom, const QString& sTo);
// Whether a rename's error says that the file system does not offer the rename's flags.
[[nodiscard]] bool IsRenameFlagUnsupported(int nError);

// Name number nSuffix of the row: the plain name for 0 (or less), "_n" before the ending for n.
[[nodiscard]] QString PathFor(const QString& sFolder, const QString& sStem, const QString& sEnding, int nSuffix);

// The first name of the row that nothing holds (a link that leads nowhere holds its name); empty when none.
[[nodiscard]] QString FirstFree(const QString& sFolder, const QString& sStem, const QString& sEnding);

// The row of names "<stem><ending>", "<stem>_1<ending>", ... up to kMaxSuffix, for FileWriter.
[[nodiscard]] std::function<QString(int nSuffix)> Row(const QString& sFolder, const QString& sStem,
                                                       const QString& sEnding);

} // namespace FreeFileName
