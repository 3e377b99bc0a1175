// The name a file is shown, compared and renamed by in the libraries: its file name without the last dot and the
// suffix after it. A name may itself hold dots ("Site 15.12.tpr" is "Site 15.12"), which the name up to the first
// dot would cut off, and then two files would share one name.
#pragma once

#include <QString>

namespace FileBaseName {

// sFileName without its folder; a name without a dot is returned whole.
[[nodiscard]] QString Of(const QString& sFileName);

} // namespace FileBaseName
