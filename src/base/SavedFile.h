// The commit of a file written beside its target (QSaveFile): the target is replaced only by a file the disk
// took whole.
#pragma once

#include <QString>

class QSaveFile;

namespace SavedFile {

// The bytes a file name may take in the file system's encoding.
inline constexpr int kMaxFileNameBytes = 255;

// Whether a file of the name (without its folder) can be replaced, not only made: any name a file may have, as the
// file written beside it takes a name that fits (TemporaryFiles::NameBeside).
[[nodiscard]] bool IsReplaceableName(const QString& sFileName);

// The text as far as it takes at most nMaxBytes bytes in the file system's encoding, cut between characters.
[[nodiscard]] QString Shortened(const QString& sText, int nMaxBytes);

// Commits a file that took every write so far. The last writes may still wait in the file's buffer, and the
// commit itself does not see a failed flush of them (a full disk): the file's state once flushed decides. A
// failed file is removed and the target keeps what it held.
bool CommitWhole(QSaveFile& file);

} // namespace SavedFile
