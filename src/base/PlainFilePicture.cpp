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
    image = QImage();
    // A picture whose size the header does not tell is not decoded: nothing bounds what it would take.
    const QSize size = reader.size();
    if (!size.isValid())
        return Refusal::None;
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        return Refusal::TooLarge;
    image = reader.read();
    return Refusal::None;
}

namespace {

QImage LoadLogged(const QString& sPath, PlainFileReader::Links eLinks, Refusal& eRefusal)
{
    QImage image;
    eRefusal = Read(sPath, image, eLinks);
    if (eRefusal != Refusal::None && eRefusal != Refusal::Missing)
        qDebug().noquote() << "Picture" << sPath << "not read:" << PlainFileReader::Reason(eRefusal);
    return image;
}

} // namespace

QImage Load(const QString& sPath, PlainFileReader::Links eLinks)
{
    Refusal eRefusal = Refusal::None;
    return LoadLogged(sPath, eLinks, eRefusal);
}

QImage Load(const QString& sPath, Refusal& eRefusal)
{
    return LoadLogged(sPath, PlainFileReader::Links::Follow, eRefusal);
}

} // namespace PlainFilePicture
