// Reading a file from a folder the user fills (photos, recordings, covers, reports, templates): whatever stands at
// the name is opened only if it is a plain file, and never in a way that waits. A pipe there would hold the open
// (and every read) until something writes into it, a device may act on being opened or never end, a folder has no
// content: each is refused without a wait, and the caller tells the user and passes it over.
//
// Links are followed unless the caller says otherwise: reading through a link to a plain file of the user's
// changes nothing, while what the link leads to is held to the same rule as the name itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace PlainFileReader {

enum class Links { Follow, NotFollowed };

enum class Refusal {
    None,
    Missing,      // nothing at the name (a link that leads nowhere too)
    Link,         // a link where links are not followed
    NotPlainFile, // a folder, a pipe, a device or a socket
    Unreadable,   // no permission, or the system refused the open or a read
    TooLarge,     // larger than the caller takes
};

// A descriptor open for reading on what stands at sPath, checked to be a plain file, or -1 with the refusal in
// *peRefusal. The caller closes it. A device is not even opened, and nothing is opened in a way that waits.
[[nodiscard]] int OpenDescriptor(const QString& sPath, Links eLinks, Refusal* peRefusal);

// Opens file (named by its fileName()) for reading, with extraFlags (QIODevice::Unbuffered, say), on a descriptor
// that was checked to be a plain file. A device is not even opened. The file is closed again on a refusal.
[[nodiscard]] Refusal Open(QFile& file, Links eLinks = Links::Follow, QIODevice::OpenMode extraFlags = {});

// The whole file, when it is a plain file of at most nMaxBytes (no bound when negative). What the file grows by
// while it is read is not taken.
[[nodiscard]] Refusal ReadAll(const QString& sPath, QByteArray& content, qint64 nMaxBytes = -1,
                              Links eLinks = Links::Follow);

// Words for the log: "it is no plain file" and the like; empty for Refusal::None.
[[nodiscard]] QString Reason(Refusal eRefusal);

} // namespace PlainFileReader
