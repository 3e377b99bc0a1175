/*
 * Prepares the home trash's two subfolders, then lets Qt move the file; a failure of either step
 * returns its reason.
 */
#include "DesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace DesktopTrash {

bool MoveToTrash(const QString& sPath, QString* pError)
{
    const QString sTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    // mkpath also returns true for a folder that already exists, so only a real failure stops
    // here, with the file untouched.
    if (!QDir().mkpath(sTrash + "/files") || !QDir().mkpath(sTrash + "/info")) {
        if (pError)
            *pError = QStringLiteral("The trash folder %1 cannot be made").arg(sTrash);
        return false;
    }
    QFile file(sPath);
    if (file.moveToTrash())
        return true;
    if (pError)
        *pError = file.errorString();
    return false;
}

} // namespace DesktopTrash
