// A picture the user chose for the report editor (the header logo, a visible photo, a thermal photo), read and
// decoded on a worker thread through the picture door, while the editor shows that the reading is under way. One
// reading at a time: a new choice drops the one still running. The element the choice was made for is followed; a
// reading whose element went away in the meantime is delivered without it.
#pragma once

#include "ImageDisplayTypeByER.h"
#include "PlainFilePicture.h"
#include "ReportPhotoInfo.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <optional>

struct ReportChosenPicture {
    ImageDisplayTypeByER eKind = LogoImageDisplay;
    QString sPath;
    QImage picture; // what the slot and the element show; null unless the outcome is taken
    PlainFilePicture::Outcome outcome;
    // Thermal photos: the record the photo reader made of the file (picture, texts, parameters, plane and areas;
    // number and element are the editor's to give); none when the reader could not read it.
    std::optional<ReportPhotoInfo> thermal;
    // What the photo reader found in it that the user is told of (readings that cannot be measurements, values
    // not read as the file gave them).
    PhotoReadingNotice::Findings findings;
};

class ReportPictureChoice : public QObject
{
    Q_OBJECT

public:
    explicit ReportPictureChoice(QObject* parent = nullptr);

    // Starts reading the file chosen for a slot of the kind, made for pElement (none for the logo).
    void Start(ImageDisplayTypeByER eKind, const QString& sPath, QObject* pElement);
    [[nodiscard]] bool IsReading() const;
    // The reading's kind; meaningful while IsReading.
    [[nodiscard]] ImageDisplayTypeByER ReadingKind() const;

    // Reads the file on the calling thread: the worker's part.
    [[nodiscard]] static ReportChosenPicture Read(ImageDisplayTypeByER eKind, const QString& sPath);

signals:
    // The reading ended; pElement is the element it was made for, or null when there was none or it went away.
    void signal_read(const ReportChosenPicture& chosen, QObject* pElement);

private:
    void Finished();

    QFutureWatcher<ReportChosenPicture>* m_pWatcher = nullptr;
    ImageDisplayTypeByER m_eKind = LogoImageDisplay;
    QPointer<QObject> m_pElement;
};
