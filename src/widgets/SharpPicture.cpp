#include "SharpPicture.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>

namespace SharpPicture {

QPixmap Load(const QString& sPath)
{
    const QSize size = QImageReader(sPath).size();
    if (!size.isValid())
        return QPixmap();
    return QIcon(sPath).pixmap(size);
}

void ShowNamedPictures(QWidget* pRoot)
{
    const auto labels = pRoot->findChildren<QLabel*>();
    for (QLabel* pLabel : labels) {
        const QString sPath = pLabel->property(kProperty).toString();
        if (!sPath.isEmpty())
            pLabel->setPixmap(Load(sPath));
    }
}

} // namespace SharpPicture
