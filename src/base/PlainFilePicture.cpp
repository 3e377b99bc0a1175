#include "PlainFilePicture.h"

#include <QDebug>
#include <QFile>
#include <QImageReader>

namespace PlainFilePicture {

using PlainFileReader::Refusal;

Refusal Read(const QString& sPath, QImage& image, PlainFileReader::Links eLinks)
{
    QFile file(sPath);
    const Refusal eOpen = PlainFileReader::Open(file, eLinks);
    if (eOpen != Refusal::None)
        return eOpen;
    QImageReader reader(&file);
    image = reader.read();
    return Refusal::None;
}

QImage Load(const QString& sPath, PlainFileReader::Links eLinks)
{
    QImage image;
    const Refusal eRefusal = Read(sPath, image, eLinks);
    if (eRefusal != Refusal::None && eRefusal != Refusal::Missing)
        qDebug().noquote() << "Picture" << sPath << "not read:" << PlainFileReader::Reason(eRefusal);
    return image;
}

} // namespace PlainFilePicture
