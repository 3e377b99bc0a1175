// The commit of a file written beside its target (QSaveFile): the target is replaced only by a file the disk
// took whole.
#pragma once

class QSaveFile;

namespace SavedFile {

// Commits a file that took every write so far. The last writes may still wait in the file's buffer, and the
// commit itself does not see a failed flush of them (a full disk): the file's state once flushed decides. A
// failed file is removed and the target keeps what it held.
bool CommitWhole(QSaveFile& file);

} // namespace SavedFile
