// The desktop's trash, where deleted files can be found again.
#pragma once

#include <QString>

namespace DesktopTrash {

// Moves the file into the freedesktop trash that QFile::moveToTrash uses; false, with the reason, when the
// file could not be moved. The trash of the home folder is made first when it is missing: without it the
// move would drop the file into the working folder.
bool MoveToTrash(const QString& sPath, QString* pError = nullptr);

} // namespace DesktopTrash
