#include "SharpPicture.h"

#include <QIcon>
#include <QImageReader>

namespace SharpPicture {

QPixmap Load(const QString& sPath)
{
    const QSize size = QImageReader(sPath).size();
    if (!size.isValid())
        return QPixmap();
    return QIcon(sPath).pixmap(size);
}

} // namespace SharpPicture
