/*
 * Keeps decoding apart from showing, so a grid can do the first on a worker thread. MakeThumbnail
 * touches no widget and returns a QImage; SetThumbnail puts it on the label in the GUI thread, and
 * SetFileImage does both in a row.
 */
#include "QPhotoFileItemByER.h"

#include "ui_QPhotoFileItemByER.h"

#include <QPixmap>

#include "LibraryFiles.h"
#include "PlainText.h"
#include "QDocumentItemWidget.h"
#include "SharpPicture.h"

namespace {
// The picture label's size in the form.
const QSize kImageSize(160, 212);
} // namespace

QPhotoFileItemByER::QPhotoFileItemByER(QWidget* parent) : QWidget(parent), ui(new Ui::QPhotoFileItemByER)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    PlainText::ForLabelsOf(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

QPhotoFileItemByER::~QPhotoFileItemByER() { delete ui; }

void QPhotoFileItemByER::SetFileImage(QString sFilePath) { SetThumbnail(MakeThumbnail(sFilePath)); }

void QPhotoFileItemByER::ClearThumbnail()
{
    ui->labelDocumentImageByER->clear();
    ui->labelDocumentImageByER->setAlignment(Qt::AlignCenter);
}

void QPhotoFileItemByER::SetThumbnail(const QImage& thumbnail)
{
    // The conversion to QPixmap waits until here because pixmaps belong to the GUI thread.
    ui->labelDocumentImageByER->setPixmap(QPixmap::fromImage(thumbnail));
    ui->labelDocumentImageByER->setAlignment(Qt::AlignCenter);
}

QImage QPhotoFileItemByER::MakeThumbnail(const QString& sFilePath)
{
    // Uses the constant size instead of asking the label, since a worker thread must not read
    // widgets.
    return LibraryFiles::LoadPicture(sFilePath, kImageSize, Qt::KeepAspectRatio);
}

void QPhotoFileItemByER::SetFileName(QString sFileName, bool bIsThermal)
{
    // Shares the name layout and the thermal badge with QDocumentItemWidget, so both kinds of tile
    // show them alike.
    QDocumentItemWidget::ShowFileName(ui->labelTempIconByER, ui->labelDocumentName1PartByER,
                                      ui->labelDocumentName2PartByER, sFileName, bIsThermal);
}
