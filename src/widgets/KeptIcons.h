// The icons of the program's controls, each made once from its file and kept for the rest of the process: a
// control whose look follows a state (usable or not, open or locked, maximised or not) is given the same icon again
// at every change. An icon made anew at each change leaves its pictures in Qt's pixmap cache, which keeps the
// pictures of every icon it was asked to draw under keys that no later icon asks for: the cache filled with copies of
// the same few pictures as the program was used (the tool bars changed look at every photo opened). The program
// names a fixed set of pictures, so what is kept stays small.
#pragma once

#include <QIcon>
#include <QString>

namespace KeptIcons {

// The icon of the picture file.
[[nodiscard]] QIcon Of(const QString& sPath);
// The icon of the picture file that shows the same picture on a disabled control, not a greyed copy.
[[nodiscard]] QIcon SameWhenDisabled(const QString& sPath);

} // namespace KeptIcons
