#include "LivePhoto.h"

#include <QPainter>

namespace {

QImage StoredSize(const QImage& image)
{
    return image.scaled(LivePhoto::kPictureWidth, LivePhoto::kPictureHeight, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

bool LivePhoto::MakePictures(QImage& image, QImage& source) const
{
    if (!bTaken || picture.isNull() || sceneSize.isEmpty())
        return false;
    // The picture alone, drawn into the scene as the view draws it; the shapes over a copy of it.
    QImage shown(sceneSize, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    {
        QPainter painter(&shown);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, bSmoothPicture);
        painter.setTransform(pictureTransform);
        painter.drawImage(0, 0, picture);
    }
    // Playing a recording moves the read position of its buffer, which its copies share: this one plays its own.
    QPicture recording;
    recording.setData(overlay.data(), overlay.size());
    QImage withShapes = shown.copy();
    {
        QPainter painter(&withShapes);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPicture(0, 0, recording);
    }
    const QImage madeImage = StoredSize(withShapes).convertToFormat(QImage::Format_ARGB32);
    const QImage madeSource =
        imageSrc.isNull() ? StoredSize(shown).convertToFormat(QImage::Format_ARGB32) : StoredSize(imageSrc);
    if (madeImage.isNull() || madeSource.isNull())
        return false;
    image = madeImage;
    source = madeSource;
    return true;
}
