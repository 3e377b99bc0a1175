// Zip files written by the tests and the fuzz seeds, entry by entry, with whatever names and file types a
// package may carry.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace TestZip {

struct Entry {
    QString sName;
    QByteArray content;
    quint32 nExternalAttr = 0; // file type and permissions of a Unix entry in the high 16 bits
};

// The external attributes of a Unix symbolic link.
constexpr quint32 kUnixLinkAttr = 0120777u << 16;

// Writes a zip of the entries; false when it could not be written.
bool Write(const QString& sPath, const QList<Entry>& entries);

} // namespace TestZip
