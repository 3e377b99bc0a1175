/*
 * Decodes a picture file and converts it to a pixmap, logging failures; QPixmap ties the callers
 * to the GUI thread.
 */
#include "ReportPictureFile.h"

#include "PlainFilePicture.h"

#include <QDebug>

namespace ReportPictureFile {

QPixmap Load(const QString& sPath)
{
    if (sPath.isEmpty())
        return QPixmap();
    const QPixmap pixmap = QPixmap::fromImage(PlainFilePicture::Load(sPath));
    if (pixmap.isNull())
        qWarning() << "Failed to load image:" << sPath;
    return pixmap;
}

} // namespace ReportPictureFile
