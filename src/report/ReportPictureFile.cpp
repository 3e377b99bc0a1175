#include "ReportPictureFile.h"

#include <QDebug>

namespace ReportPictureFile {

QPixmap Load(const QString& sPath)
{
    QPixmap pixmap;
    if (!sPath.isEmpty() && !pixmap.load(sPath))
        qWarning() << "Failed to load image:" << sPath;
    return pixmap;
}

} // namespace ReportPictureFile
