/*
 * Switches a stacked widget between a placeholder and a picture label. The unscaled picture stays
 * in m_image, and UpdateImage makes the label's pixmap from it again on each call, so repeated
 * resizing does not add up losses.
 */
#include "QEditorPhotoItemWidget.h"

#include "ui_QEditorPhotoItemWidget.h"

#include "PlainFilePicture.h"
#include "ReportPictureLabel.h"
#include "SharpPicture.h"

#include <QEvent>

QEditorPhotoItemWidget::QEditorPhotoItemWidget(PhotoItemType eType, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QEditorPhotoItemWidget)
    , m_eType(eType)
{
    // Registering the type under this name lets a signal carry it through a queued connection.
    qRegisterMetaType<QEditorPhotoItemWidget::PhotoItemType>("QEditorPhotoItemWidget::PhotoItemType");
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ResetImage();
}

QEditorPhotoItemWidget::~QEditorPhotoItemWidget()
{
    delete ui;
}

void QEditorPhotoItemWidget::SetImage(const QImage& image)
{
    m_image = image;
    // This picture came without a file, so the path of an earlier one must not remain.
    m_sPath.clear();
    ui->swEditorPhotoItemWidget->setCurrentIndex(kPicturePage);
    UpdateImage();
}

void QEditorPhotoItemWidget::SetImagePath(const QString& sPath)
{
    m_image = PlainFilePicture::Load(sPath);
    m_sPath = sPath;
    ui->swEditorPhotoItemWidget->setCurrentIndex(kPicturePage);
    UpdateImage();
}

void QEditorPhotoItemWidget::UpdateImage()
{
    ReportPictureLabel* pLabel = ui->labelShowImageByPhotoItem;
    // Handed over before the null check, so that a null image also replaces the picture set here
    // earlier.
    pLabel->SetPrintedPicture(m_image);
    if (m_image.isNull()) {
        pLabel->clear();
        return;
    }
    // The label fills the body without margins; the body's own size is the one already current while the
    // resize is still on its way down the layouts.
    const QPixmap pixmap =
        QPixmap::fromImage(m_image).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pLabel->setPixmap(pixmap);
    // A 400 x 300 picture in a 200 x 200 body is scaled to 200 x 150, and centring leaves 25
    // pixels above and below.
    pLabel->setAlignment(Qt::AlignCenter);
}

void QEditorPhotoItemWidget::ResetImage()
{
    ui->labelShowImageByPhotoItem->clear();
    ui->labelShowImageByPhotoItem->SetPrintedPicture(QImage());
    ui->swEditorPhotoItemWidget->setCurrentIndex(m_eType);
}

int QEditorPhotoItemWidget::CurrentPage() const
{
    return ui->swEditorPhotoItemWidget->currentIndex();
}

void QEditorPhotoItemWidget::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(pEvent);
}

void QEditorPhotoItemWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // ResetImage leaves m_image in place, so without this test a resize would put the hidden
    // picture back into the label.
    if (CurrentPage() == kPicturePage)
        UpdateImage();
}
