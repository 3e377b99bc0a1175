/*
 * Drives a stack of three placeholder pages and one picture page, with a mask of two buttons that
 * fades over the picture. Each picture goes through ShowPixmap, which keeps only the scaled copy
 * in m_pixmap; whether the box counts as filled is read from that pixmap, and m_bLoading holds
 * back the mask and new requests during a reading. RequestImage turns a press on the empty box or
 * on the replace button into the signal of the box's kind, and the answer comes back later through
 * SetImage.
 */
#include "QImageDisplayWidget.h"

#include "ReportPictureFile.h"
#include "SharpPicture.h"
#include "ui_QImageDisplayWidget.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>

QImageDisplayWidget::QImageDisplayWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QImageDisplayWidget)
{
    qRegisterMetaType<ImageDisplayTypeByER>("ImageDisplayTypeByER");
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // The placeholder pages light up under the pointer, so that the empty box reads as one button.
    for (QWidget* pPage : {ui->pageNoPhotoByTitleSetting, ui->pageNoPhotoByIrImage, ui->pageNoPhotoByVlImage})
        pPage->setAttribute(Qt::WA_Hover);
    ui->stackedWidgetImageDisplay->setCurrentIndex(0);

    QWidget* pMask = ui->widgetMaskByImageDisplay;
    m_pMaskOpacity = new QGraphicsOpacityEffect(pMask);
    m_pMaskOpacity->setOpacity(0.0);
    pMask->setGraphicsEffect(m_pMaskOpacity);
    // windowOpacity serves only as a source of values here: valueChanged passes each one to the
    // effect, so 100 ms into the 200 ms the mask is drawn about half opaque.
    m_pFadeIn = new QPropertyAnimation(pMask, "windowOpacity", this);
    m_pFadeIn->setDuration(kFadeMs);
    m_pFadeIn->setStartValue(0.0);
    m_pFadeIn->setEndValue(1.0);
    m_pFadeOut = new QPropertyAnimation(pMask, "windowOpacity", this);
    m_pFadeOut->setDuration(kFadeMs);
    m_pFadeOut->setStartValue(1.0);
    m_pFadeOut->setEndValue(0.0);
    for (QPropertyAnimation* pFade : {m_pFadeIn, m_pFadeOut}) {
        connect(pFade, &QPropertyAnimation::valueChanged, m_pMaskOpacity,
                [this](const QVariant& value) { m_pMaskOpacity->setOpacity(value.toReal()); });
    }
    // The buttons are the mask's children and hide with it.
    connect(m_pFadeOut, &QPropertyAnimation::finished, pMask, &QWidget::hide);

    // The starting state comes from the ordinary path; nobody outside can be connected yet, so the
    // signal it emits goes unheard.
    ClearImage();
}

QImageDisplayWidget::~QImageDisplayWidget()
{
    delete ui;
}

void QImageDisplayWidget::SetImageType(int nType)
{
    // The kind's value doubles as its placeholder's page index, so the enum's order and the form's
    // page order must agree.
    m_eType = static_cast<ImageDisplayTypeByER>(nType);
    if (nType >= LogoImageDisplay && nType <= VlImageDisplay)
        ui->stackedWidgetImageDisplay->setCurrentIndex(nType);
}

ImageDisplayTypeByER QImageDisplayWidget::ImageType() const
{
    return m_eType;
}

void QImageDisplayWidget::SetImage(const QImage& image)
{
    if (image.isNull())
        return;
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull()) {
        qWarning() << "Failed to load image.";
        return;
    }
    ShowPixmap(pixmap);
}

void QImageDisplayWidget::SetImagePath(const QString& sPath)
{
    const QPixmap pixmap = ReportPictureFile::Load(sPath);
    if (!pixmap.isNull())
        ShowPixmap(pixmap);
}

// m_pixmap stays untouched, which is what lets EndLoading bring the picture back. The mask goes at
// once, so its buttons cannot be pressed during a reading.
void QImageDisplayWidget::ShowLoading()
{
    m_bLoading = true;
    m_pFadeIn->stop();
    m_pFadeOut->stop();
    ui->widgetMaskByImageDisplay->hide();
    ui->stackedWidgetImageDisplay->setCurrentIndex(kPicturePage);
    ui->labelImageDisplay->clear();
    ui->labelImageDisplay->setText(tr("图片加载中…"));
}

void QImageDisplayWidget::EndLoading()
{
    if (!m_bLoading)
        return;
    m_bLoading = false;
    ui->labelImageDisplay->clear();
    if (HasImage())
        ShowPixmap(m_pixmap);
    else
        SetImageType(m_eType);
}

bool QImageDisplayWidget::IsLoading() const
{
    return m_bLoading;
}

void QImageDisplayWidget::ShowPixmap(const QPixmap& pixmap)
{
    m_bLoading = false;
    ui->stackedWidgetImageDisplay->setCurrentIndex(kPicturePage);
    QLabel* pLabel = ui->labelImageDisplay;
    // The picture is fitted inside the label: 400 x 300 in a label of 200 x 200 becomes 200 x 150,
    // and Image() returns those pixels, not the original.
    m_pixmap = pixmap.scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pLabel->clear();
    pLabel->setPixmap(m_pixmap);
    pLabel->setAlignment(Qt::AlignCenter);
}

void QImageDisplayWidget::ClearImage()
{
    m_bLoading = false;
    m_pixmap = QPixmap();
    ui->labelImageDisplay->clear();
    m_pFadeIn->stop();
    m_pFadeOut->stop();
    ui->widgetMaskByImageDisplay->hide();
    ui->btnReplaceByImageDisplay->hide();
    ui->btndeleteByImageDisplay->hide();
    SetImageType(m_eType);
    // Sent last, when HasImage is already false. A directly connected slot runs inside this call,
    // so whoever calls ClearImage must expect the bound element to be emptied before it returns.
    emit signal_clearImage(m_eType);
}

bool QImageDisplayWidget::HasImage() const
{
    return !m_pixmap.isNull();
}

QPixmap QImageDisplayWidget::Image() const
{
    return m_pixmap;
}

int QImageDisplayWidget::CurrentPage() const
{
    return ui->stackedWidgetImageDisplay->currentIndex();
}

void QImageDisplayWidget::RequestImage()
{
    switch (m_eType) {
    case LogoImageDisplay: emit signal_setLogo(); break;
    case IrImageDisplay: emit signal_setIrImage(); break;
    case VlImageDisplay: emit signal_setVlImage(); break;
    }
}

void QImageDisplayWidget::mousePressEvent(QMouseEvent* pEvent)
{
    if (!HasImage() && !m_bLoading && (pEvent->buttons() & Qt::LeftButton))
        RequestImage();
    QWidget::mousePressEvent(pEvent);
}

void QImageDisplayWidget::enterEvent(QEvent* pEvent)
{
    if (HasImage() && !m_bLoading) {
        // A fade-out left running would hide the mask at its end, under the pointer. A stopped
        // animation does not emit finished.
        m_pFadeOut->stop();
        ui->widgetMaskByImageDisplay->show();
        ui->btnReplaceByImageDisplay->show();
        ui->btndeleteByImageDisplay->show();
        m_pFadeIn->start();
    }
    QWidget::enterEvent(pEvent);
}

void QImageDisplayWidget::leaveEvent(QEvent* pEvent)
{
    if (HasImage()) {
        m_pFadeIn->stop();
        m_pFadeOut->start();
    }
    QWidget::leaveEvent(pEvent);
}

void QImageDisplayWidget::on_btnReplaceByImageDisplay_clicked()
{
    RequestImage();
}

void QImageDisplayWidget::on_btndeleteByImageDisplay_clicked()
{
    ClearImage();
}

void QImageDisplayWidget::changeEvent(QEvent* pEvent)
{
    // The form's only translated texts are the placeholders and the two buttons.
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(pEvent);
}
