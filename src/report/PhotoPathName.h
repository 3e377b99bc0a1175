// The name a report shows for a photo or picture path. A file that is here is named as the folder names it: a
// backslash is a letter of a name on this system. A path that names no file here, such as one a report made on
// another system stored ("C:\Photo\x.png"), is named by what follows its last slash or backslash.
#pragma once

#include <QString>

namespace PhotoPathName {

[[nodiscard]] QString Of(const QString& sPath);

} // namespace PhotoPathName
