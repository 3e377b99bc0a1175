#include "SharpPicture.h"

#include <QCache>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>

namespace SharpPicture {

namespace {

// Pictures already read, by scale and path. A label's picture is set again and again (a tick at every selection, a
// title at every language switch), and each icon made to read it leaves a pixmap of its own in Qt's pixmap cache,
// which no later read finds: that cache filled with copies of the same few pictures as the program was used. The
// program names a fixed set of pictures, so the table stays small; the limit bounds it all the same.
constexpr int kPicturesKept = 256;

QCache<QString, QPixmap>& Pictures()
{
    static QCache<QString, QPixmap> pictures(kPicturesKept);
    return pictures;
}

QPixmap Read(const QString& sPath)
{
    const QSize size = QImageReader(sPath).size();
    if (!size.isValid())
        return QPixmap();
    return QIcon(sPath).pixmap(size);
}

} // namespace

QPixmap Load(const QString& sPath)
{
    // The scale the icon gives its picture at: a screen of another scale gets its own.
    const QString sKey = QString::number(qGuiApp->devicePixelRatio()) + QLatin1Char('|') + sPath;
    if (const QPixmap* pPicture = Pictures().object(sKey))
        return *pPicture;
    const QPixmap picture = Read(sPath);
    if (!picture.isNull())
        Pictures().insert(sKey, new QPixmap(picture));
    return picture;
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
