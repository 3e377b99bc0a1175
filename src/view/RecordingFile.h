// The files of a recording in the photo folder: the name a new one takes, the note its recorder keeps beside it
// until the file is finished (saying which process writes it), the standard MP4 that a finished one becomes, and
// what start-up does with the recordings an earlier run began and never finished (cut off by a crash, before or
// after their first pictures reached the disk, or begun on a full disk): only those are looked at; one whose
// writer still runs is left alone, one that holds no picture is removed, one with pictures is finished as a
// normal stop finishes it, and one that cannot be read is kept.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace RecordingFile {

inline constexpr char kEnding[] = ".mp4";
// The rewrite of a finished recording while it is made.
inline constexpr char kFinishingEnding[] = ".finishing";
// The note of a recording begun and not yet finished: "." before the recording's base name, this after it.
inline constexpr char kNoteEnding[] = ".unfinished";

// Creates the recording file of this local time, empty: "<folder>/yyyyMMddhhmmss.mp4", or the first free
// "yyyyMMddhhmmss_n.mp4" when that is taken (a link, even one that leads nowhere, takes its name), made new there
// so that no recording ever replaces or writes through anything (FileWriter::CreateInPlace). The path, or an empty
// text when no file can be created in the folder; its descriptor, open for writing, in *pnFile (the recording is
// written through it, never by its name again), else closed.
[[nodiscard]] QString CreateNew(const QString& sFolder, const QDateTime& time, int* pnFile = nullptr);

// "<folder>/<base name>.finishing" beside the recording.
[[nodiscard]] QString FinishingPath(const QString& sPath);

// "<folder>/.<base name>.unfinished" beside the recording.
[[nodiscard]] QString NotePath(const QString& sPath);
// Notes that a recording into sPath begins, by this process (RecordingNote; a note of a few bytes, written by
// FileWriter, which replaces only a note of this user's; an empty one, naming no writer, on a full disk); nothing
// for a path that exists and is no plain file (a device, a link), nor, given the recorder's descriptor nFile, for
// a path that no longer names the file it writes. True when noted.
bool Note(const QString& sPath, int nFile = -1);
// The recorder has finished with the file: whole, cut short or removed.
void ClearNote(const QString& sPath);

enum class Content {
    Picture,    // at least one picture of the file's video decodes
    NoPicture,  // the file was read: it is empty, holds no video, or none of its pictures decodes
    Unreadable, // what it holds cannot be told: no plain file, not opened, a read refused, a video not decodable here
};
[[nodiscard]] Content ContentOf(const QString& sPath);
[[nodiscard]] bool HoldsPicture(const QString& sPath);

// Removes the file when it was read and holds no picture; true when it did.
bool RemoveIfEmpty(const QString& sPath);

// Copies the video of the recording sSource as a standard MP4 file into the file open for writing as nTarget (at
// its start; the descriptor stays open); false on any failure, with what failed in *psCause.
bool CopyStreams(const QString& sSource, int nTarget, QString* psCause = nullptr);
using CopyFunction = std::function<bool(const QString& sSource, int nTarget)>;

// Rewrites a finished recording, fragmented while it was written, as a standard MP4 whose header carries its
// duration and sample index: a copy (no re-encoding) into FinishingPath, made there new (anything already holding
// that name, a link or a pipe too, is neither opened nor replaced, and the rewrite fails), written through its own
// descriptor and given the recording's own mode there, which replaces the recording once whole. False, with the
// recording left as it was (it plays, without its duration in the header), nothing of the rewrite left and the
// cause in *psCause, when the copy fails or the recording changed meanwhile.
bool MakeStandard(const QString& sPath, QString* psCause = nullptr);
// The same with another copy (a failure of which is told as "the copy failed").
bool MakeStandard(const QString& sPath, const CopyFunction& copy, QString* psCause = nullptr);

// The recordings of the folder that were begun and never finished (the program ended in between, or another one
// still writes them): their paths, read from their recorders' notes. No recording is opened.
[[nodiscard]] QStringList UnfinishedRecordings(const QString& sFolder);

// What became of such recordings, by file name.
struct LeftUnfinished {
    struct NotFinished {
        QString sName;
        QString sCause;
    };
    QStringList listRemoved;             // recordings without a picture, and rewrites cut off
    QStringList listFinished;            // recordings with pictures, now standard MP4 files with their length
    QVector<NotFinished> listNotFinished; // with pictures, the rewrite failed: kept as written (they play)
    QStringList listUnreadable;          // cannot be read: kept, with their notes, which now say the user was told
    QStringList listUnreadableTold;      // the same, told at an earlier start: named in the log only
    QStringList listOwnedByOthers;       // with pictures, another user's: left, with their notes, for their owners
    QStringList listBeingWritten;        // a program that still runs writes them: left alone
    QStringList listWriterUnknown;       // their notes cannot be read: left alone
};
// For each such recording whose writer no longer runs: the rewrite it left is removed; the recording itself when
// it was read and holds no picture because it was cut off before its first one (empty, a header cut off, or no
// packet of its video), or else it is rewritten as MakeStandard does; its note is cleared. A recording that cannot
// be read or decoded (other bytes than a recorder's, packets none of which decodes), or another user's with
// pictures, keeps its note (one that cannot be read is marked in it as told to the user, once); one whose writer runs
// or cannot be told is not touched.
LeftUnfinished FinishUnfinished(const QStringList& listPaths);

} // namespace RecordingFile
