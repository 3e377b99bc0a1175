// The central directory of a zip file held against the file itself, before any entry of it is read. A zip reader
// trusts the directory's sizes and offsets and reads (or seeks, or allocates) what they claim: an entry claiming
// a 64 KB extra field in a file of 151 bytes costs seconds there. Here every claim is checked to lie within the
// file by one walk over the directory, whose cost is bounded by the file's size and the number of entries taken.
// Widget-free.
#pragma once

#include <QtGlobal>

class QIODevice;

namespace ZipDirectoryCheck {

enum class Verdict {
    Holds,            // the directory and each entry's local header lie within the file
    NoDirectory,      // no end record of a central directory: no zip
    TooManyEntries,   // more entries than the caller takes (the directory is not walked)
    ClaimsBeyondFile, // the directory, an entry's name, extra field or comment, or a local header lies beyond
                      // the directory or the file
};

// Checks the zip in zip, an open random-access device read from its start to its end; the device's position is
// back at 0 afterwards.
[[nodiscard]] Verdict Check(QIODevice& zip, qint64 nMaxEntries);

} // namespace ZipDirectoryCheck
