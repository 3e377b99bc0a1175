// The names of saved files: how many bytes a name may take, whether a file of a name can be replaced by one
// written beside it, and a text cut to fit a name.
#pragma once

#include <QString>

namespace SavedFile {

// The bytes a file name may take in the file system's encoding.
inline constexpr int kMaxFileNameBytes = 255;

// Whether a file of the name (without its folder) can be replaced, not only made: any name a file may have, as the
// file written beside it takes a name that fits (TemporaryFiles::NameBeside).
[[nodiscard]] bool IsReplaceableName(const QString& sFileName);

// The text as far as it takes at most nMaxBytes bytes in the file system's encoding, cut between characters.
[[nodiscard]] QString Shortened(const QString& sText, int nMaxBytes);

} // namespace SavedFile
