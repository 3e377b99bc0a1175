// Whether a name typed for a report or template can be its file's base name. The box that asks for a new name or
// a name to save under refuses what the folder could not show or hold: a name that is empty once trimmed, made
// only of dots or starting with one (a hidden file, whose tile would have no name), holding a character the file
// system or the other desktop systems refuse, or too long for a file name. Widget-free.
#pragma once

#include <QString>

namespace ReportFileName {

enum class Refusal {
    None,
    Invalid,
    TooLong, // with "." and the suffix, longer than a file name may be (SavedFile::IsReplaceableName)
};

// The name as the file will have it, followed by "." and sSuffix ("tpr", "tpt"); its cover has a suffix of the
// same length.
[[nodiscard]] Refusal Check(const QString& sName, const QString& sSuffix);

} // namespace ReportFileName
