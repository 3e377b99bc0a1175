// Opening a file for reading only when it is a plain file: nothing else is opened in a way that could wait. A pipe,
// a device or a socket at the path is left as it is, like a folder; one put in the file's place between the look
// and the open is not read either.
#pragma once

#include <QFile>

namespace PlainFile {

// Opens file (by its name) read-only, with these further flags (QIODevice::Unbuffered, say); false when it is no
// plain file or cannot be opened.
[[nodiscard]] bool OpenForReading(QFile& file, QIODevice::OpenMode extraFlags = {});

} // namespace PlainFile
