#include "ZipDirectoryCheck.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <optional>

namespace ZipDirectoryCheck {

namespace {

// The records of a zip file this check reads, with the offsets of their fields.
constexpr char kEndSignature[] = "PK\x05\x06";
constexpr qint64 kEndBytes = 22;
constexpr qint64 kEndEntries = 10, kEndDirectorySize = 12, kEndDirectoryOffset = 16;
constexpr qint64 kMaxEndComment = 0xFFFF;

constexpr char kZip64LocatorSignature[] = "PK\x06\x07";
constexpr qint64 kZip64LocatorBytes = 20;
constexpr qint64 kLocatorDisk = 4, kLocatorEndOffset = 8, kLocatorDisks = 16;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr qint64 kZip64EndBytes = 56;
constexpr qint64 kZip64EndEntries = 32, kZip64EndDirectorySize = 40, kZip64EndDirectoryOffset = 48;

constexpr qint64 kEntryBytes = 46;
constexpr qint64 kEntryCompressedSize = 20, kEntrySize = 24, kEntryNameLength = 28, kEntryExtraLength = 30,
                 kEntryCommentLength = 32, kEntryLocalOffset = 42;
constexpr quint16 kZip64ExtraId = 0x0001;
constexpr quint32 kInZip64Extra = 0xFFFFFFFF;

constexpr qint64 kLocalHeaderBytes = 30;

// Where the directory is and how many entries it claims.
struct Directory {
    quint64 nEntries = 0;
    quint64 nSize = 0;
    quint64 nOffset = 0;
    qint64 nEndPos = 0; // where the record that describes it begins
};

QByteArray ReadAt(QIODevice& device, qint64 nPos, qint64 nBytes)
{
    if (!device.seek(nPos))
        return QByteArray();
    QByteArray bytes = device.read(nBytes);
    return bytes.size() == nBytes ? bytes : QByteArray();
}

template <typename T>
T Le(const QByteArray& bytes, qint64 nOffset)
{
    return qFromLittleEndian<T>(bytes.constData() + nOffset);
}
quint16 Le16(const QByteArray& bytes, qint64 nOffset) { return Le<quint16>(bytes, nOffset); }
quint32 Le32(const QByteArray& bytes, qint64 nOffset) { return Le<quint32>(bytes, nOffset); }
quint64 Le64(const QByteArray& bytes, qint64 nOffset) { return Le<quint64>(bytes, nOffset); }

// The directory as a zip reader finds it: through the zip64 end record when a locator at the end leads to one,
// else through the end record nearest the file's end. Nothing when there is no end record, or that record is cut
// by the file's end (where a zip reader fails to read it).
std::optional<Directory> FindDirectory(QIODevice& zip, qint64 nFileSize)
{
    const qint64 nTailPos = qMax<qint64>(0, nFileSize - kEndBytes - kMaxEndComment);
    const QByteArray tail = ReadAt(zip, nTailPos, nFileSize - nTailPos);
    const int nLocator = tail.lastIndexOf(kZip64LocatorSignature);
    if (nLocator >= 0 && nLocator + kZip64LocatorBytes <= tail.size()) {
        const QByteArray locator = tail.mid(nLocator, kZip64LocatorBytes);
        const quint64 nEndPos = Le64(locator, kLocatorEndOffset);
        if (Le32(locator, kLocatorDisk) == 0 && Le32(locator, kLocatorDisks) == 1
            && nEndPos <= static_cast<quint64>(nFileSize)) {
            const QByteArray end = ReadAt(zip, static_cast<qint64>(nEndPos), kZip64EndBytes);
            if (!end.isEmpty() && Le32(end, 0) == kZip64EndSignature)
                return Directory{Le64(end, kZip64EndEntries), Le64(end, kZip64EndDirectorySize),
                                 Le64(end, kZip64EndDirectoryOffset), static_cast<qint64>(nEndPos)};
        }
    }
    const int nEnd = tail.lastIndexOf(kEndSignature);
    if (nEnd < 0 || nEnd + kEndBytes > tail.size())
        return std::nullopt;
    const QByteArray end = tail.mid(nEnd, kEndBytes);
    return Directory{Le16(end, kEndEntries), Le32(end, kEndDirectorySize), Le32(end, kEndDirectoryOffset),
                     nTailPos + nEnd};
}

// The local header's offset an entry gives, from its zip64 extra field where its own field says so.
quint64 LocalOffset(QIODevice& zip, const QByteArray& entry, qint64 nExtraPos)
{
    const quint32 nOffset = Le32(entry, kEntryLocalOffset);
    const quint16 nExtraLength = Le16(entry, kEntryExtraLength);
    if (nOffset != kInZip64Extra || nExtraLength == 0)
        return nOffset;
    const QByteArray extra = ReadAt(zip, nExtraPos, nExtraLength);
    for (int nPos = 0; nPos + 4 <= extra.size();) {
        const quint16 nId = Le16(extra, nPos);
        const int nLength = Le16(extra, nPos + 2);
        if (nId == kZip64ExtraId) {
            // The zip64 values stand in the order size, compressed size, offset, each only where needed.
            int nField = nPos + 4;
            nField += Le32(entry, kEntrySize) == kInZip64Extra ? 8 : 0;
            nField += Le32(entry, kEntryCompressedSize) == kInZip64Extra ? 8 : 0;
            return nField + 8 <= qMin(nPos + 4 + nLength, int(extra.size())) ? Le64(extra, nField) : nOffset;
        }
        nPos += 4 + nLength;
    }
    return nOffset;
}

Verdict CheckEntries(QIODevice& zip, qint64 nFileSize, const Directory& directory)
{
    // As a zip reader reckons it: bytes before the zip (a program it is appended to) shift every offset.
    if (directory.nOffset > static_cast<quint64>(directory.nEndPos)
        || directory.nSize > static_cast<quint64>(directory.nEndPos) - directory.nOffset)
        return Verdict::ClaimsBeyondFile;
    const qint64 nDirectoryEnd = directory.nEndPos;
    const qint64 nBefore = directory.nEndPos - static_cast<qint64>(directory.nOffset + directory.nSize);
    qint64 nPos = nDirectoryEnd - static_cast<qint64>(directory.nSize);
    for (quint64 i = 0; i < directory.nEntries; ++i) {
        if (nPos + kEntryBytes > nDirectoryEnd)
            return Verdict::ClaimsBeyondFile;
        const QByteArray entry = ReadAt(zip, nPos, kEntryBytes);
        if (entry.isEmpty())
            return Verdict::ClaimsBeyondFile;
        const qint64 nNameLength = Le16(entry, kEntryNameLength);
        const qint64 nExtraLength = Le16(entry, kEntryExtraLength);
        const qint64 nEntryEnd = nPos + kEntryBytes + nNameLength + nExtraLength + Le16(entry, kEntryCommentLength);
        if (nEntryEnd > nDirectoryEnd)
            return Verdict::ClaimsBeyondFile;
        const quint64 nLocal = LocalOffset(zip, entry, nPos + kEntryBytes + nNameLength);
        if (nLocal > static_cast<quint64>(nFileSize)
            || nBefore + static_cast<qint64>(nLocal) + kLocalHeaderBytes > nFileSize)
            return Verdict::ClaimsBeyondFile;
        nPos = nEntryEnd;
    }
    return Verdict::Holds;
}

} // namespace

Verdict Check(QIODevice& zip, qint64 nMaxEntries)
{
    const qint64 nFileSize = zip.size();
    const std::optional<Directory> directory = FindDirectory(zip, nFileSize);
    Verdict eVerdict = Verdict::NoDirectory;
    if (directory)
        eVerdict = directory->nEntries > static_cast<quint64>(nMaxEntries)
                       ? Verdict::TooManyEntries
                       : CheckEntries(zip, nFileSize, *directory);
    zip.seek(0);
    return eVerdict;
}

} // namespace ZipDirectoryCheck
