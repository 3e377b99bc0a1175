// The files of a recording in the photo folder: the name a new one takes, the note its recorder keeps beside it
// until the file is finished, the standard MP4 that a finished one becomes, and what start-up does with the
// recordings an earlier run began and never finished (cut off before their first pictures reached the disk, or
// begun on a full disk): only those are looked at, and only one that holds no picture is removed.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace RecordingFile {

inline constexpr char kEnding[] = ".mp4";
// The rewrite of a finished recording while it is made.
inline constexpr char kFinishingEnding[] = ".finishing";
// The note of a recording begun and not yet finished: "." before the recording's base name, this after it.
inline constexpr char kNoteEnding[] = ".unfinished";

// Creates the recording file of this local time, empty: "<folder>/yyyyMMddhhmmss.mp4", or the first free
// "yyyyMMddhhmmss_n.mp4" when that is taken, so that no recording ever replaces a file. The path, or an empty
// text when no file can be created in the folder.
[[nodiscard]] QString CreateNew(const QString& sFolder, const QDateTime& time);

// "<folder>/<base name>.finishing" beside the recording.
[[nodiscard]] QString FinishingPath(const QString& sPath);

// "<folder>/.<base name>.unfinished" beside the recording.
[[nodiscard]] QString NotePath(const QString& sPath);
// Notes that a recording into sPath begins (an empty file, which a full disk still takes); nothing for a path that
// exists and is no plain file (a device). True when noted.
bool Note(const QString& sPath);
// The recorder has finished with the file: whole, cut short or removed.
void ClearNote(const QString& sPath);

// At least one picture of the file's video decodes.
[[nodiscard]] bool HoldsPicture(const QString& sPath);

// Removes the file when it holds no picture; true when it did.
bool RemoveIfEmpty(const QString& sPath);

// Copies the video of the recording sSource into a standard MP4 file sTarget; false on any failure.
using CopyFunction = std::function<bool(const QString& sSource, const QString& sTarget)>;
bool CopyStreams(const QString& sSource, const QString& sTarget);

// Rewrites a finished recording, fragmented while it was written, as a standard MP4 whose header carries its
// duration and sample index: a copy (no re-encoding) into FinishingPath, which replaces the recording once whole,
// with the recording's own mode. False, with the recording left as it was (it plays, without its duration in the
// header) and nothing else left, when the copy fails or the recording changed meanwhile.
bool MakeStandard(const QString& sPath, const CopyFunction& copy = CopyStreams);

// The recordings of the folder that were begun and never finished (the program ended in between): their paths,
// read from their recorders' notes. No recording is opened.
[[nodiscard]] QStringList UnfinishedRecordings(const QString& sFolder);
// For each such recording: the rewrite it left is removed, the recording itself when it holds no picture, and its
// note. The names of the files removed.
QStringList RemoveUnfinished(const QStringList& listPaths);

} // namespace RecordingFile
