// What one deletion of the media library removes: the files the user confirmed, each only while its name still
// holds the very file the listing recorded, as the listing recorded it (its device and inode, and its contents'
// stamp). A file put in its place since (renamed onto it) or written over in place (copied over it) is left alone;
// one already gone is told apart from one that could not be removed. The files are
// looked at and removed on a worker thread, one folder descriptor for the files of one folder. Widget-free.
#pragma once

#include <QString>
#include <QVector>

#include "LibraryFiles.h"

namespace LibraryDeletion {

struct Target {
    QString sPath; // native or "/" separators
    FileIdentity identity;
};

enum class Outcome {
    Removed,
    Gone,     // nothing holds the name any more
    Replaced, // the name holds another file (or a link, or a folder), or the file was written over: left alone
    Failed,   // the file is there but the system refused to remove it
};

// Worker thread: uses nothing but its arguments. One outcome for each target, in their order.
[[nodiscard]] QVector<Outcome> RemoveAll(const QVector<Target>& vTargets);

} // namespace LibraryDeletion
