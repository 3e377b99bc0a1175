/*
 * Joins the guarded file read to the picture decoding and folds their failures into one Outcome. A
 * file refusal ends the work before decoding, with ePicture still at its default.
 */
#include "PlainFilePicture.h"

#include <QDebug>

namespace PlainFilePicture {

QString Outcome::Reason() const
{
    if (eFile != PlainFileReader::Refusal::None)
        return PlainFileReader::Reason(eFile);
    return PictureDoor::Reason(ePicture);
}

Outcome Read(const QString& sPath, QImage& image, const PictureDoor::Fit& fnFit, PlainFileReader::Links eLinks)
{
    // Cleared here because Decode leaves its image untouched on failure, and an earlier picture
    // would remain.
    image = QImage();
    Outcome outcome;
    QByteArray bytes;
    outcome.eFile = PlainFileReader::ReadAll(sPath, bytes, PictureDoor::kMaxBytes, eLinks);
    // A file above the byte bound is reported as a picture verdict, so IsTooLarge() holds for it
    // as well as for too many pixels.
    if (outcome.eFile == PlainFileReader::Refusal::TooLarge) {
        outcome.eFile = PlainFileReader::Refusal::None;
        outcome.ePicture = PictureDoor::Verdict::TooLarge;
    }
    if (outcome.eFile != PlainFileReader::Refusal::None || outcome.ePicture != PictureDoor::Verdict::Taken)
        return outcome;
    outcome.ePicture = PictureDoor::Decode(bytes, image, PictureDoor::Taken::PngJpegBmp, fnFit);
    return outcome;
}

QImage Load(const QString& sPath, Outcome& outcome, const PictureDoor::Fit& fnFit)
{
    QImage image;
    outcome = Read(sPath, image, fnFit);
    if (!outcome.IsTaken() && !outcome.IsMissing())
        qDebug().noquote() << "Picture" << sPath << "not read:" << outcome.Reason();
    return image;
}

QImage Load(const QString& sPath)
{
    Outcome outcome;
    return Load(sPath, outcome);
}

} // namespace PlainFilePicture
