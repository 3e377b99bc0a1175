// The files of a recording in the photo folder: the name a new one takes, the standard MP4 that a finished one
// becomes, and finding the recordings that hold no picture (cut off before their first pictures reached the
// disk, or started on a full disk).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace RecordingFile {

inline constexpr char kEnding[] = ".mp4";
// The rewrite of a finished recording while it is made; one left over was cut off and is removed at start.
inline constexpr char kFinishingEnding[] = ".finishing";
// Start-up looks into recordings below this size only: a larger one has its pictures.
inline constexpr qint64 kProbeBelowBytes = 256 * 1024;

// Creates the recording file of this local time, empty: "<folder>/yyyyMMddhhmmss.mp4", or the first free
// "yyyyMMddhhmmss_n.mp4" when that is taken, so that no recording ever replaces a file. The path, or an empty
// text when no file can be created in the folder.
[[nodiscard]] QString CreateNew(const QString& sFolder, const QDateTime& time);

// A name CreateNew gives; bFinishing: the name of such a recording's rewrite instead.
[[nodiscard]] bool IsRecordingName(const QString& sFileName, bool bFinishing = false);

// "<folder>/<base name>.finishing" beside the recording.
[[nodiscard]] QString FinishingPath(const QString& sPath);

// At least one picture of the file's video decodes.
[[nodiscard]] bool HoldsPicture(const QString& sPath);

// Removes the file when it holds no picture; true when it did.
bool RemoveIfEmpty(const QString& sPath);

// Rewrites a finished recording, fragmented while it was written, as a standard MP4 whose header carries its
// duration and sample index: a stream copy (no re-encoding) into FinishingPath, which replaces the recording once
// whole. False, with the recording left as it was, when the copy fails or the recording changed meanwhile.
bool MakeStandard(const QString& sPath);

// At start: removes the folder's recordings that hold no picture and the rewrites that were cut off; the names
// removed.
QStringList RemoveEmptyRecordings(const QString& sFolder);

} // namespace RecordingFile
