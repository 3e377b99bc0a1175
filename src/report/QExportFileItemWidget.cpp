/*
 * Shows one export file as a list entry with its cover, name, edit time and a badge for the
 * default file. The cover goes through a small state: ShowCoverLoading sets it to loading, and
 * ShowCover draws the image and then records how reading it went, which ShowCoverTexts turns into
 * a text or tool tip. Names and times set by the code are kept in members, so that a language
 * change can put them back beside the newly translated wording.
 */
#include "QExportFileItemWidget.h"

#include "PlainText.h"
#include "ReportElidedText.h"
#include "ui_QExportFileItemWidget.h"

#include <QEvent>

namespace {

constexpr int kNamePixelSize = 16;
constexpr int kNameHeight = 24;

} // namespace

QExportFileItemWidget::QExportFileItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QExportFileItemWidget)
{
    ui->setupUi(this);
    PlainText::ForLabelsOf(this);
    // Mouse tracking is not inherited, so each child needs it set for moves without a pressed
    // button to be noticed over it.
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setMouseTracking(true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->labelExportFileItemDefaultFlag->hide();
}

QExportFileItemWidget::~QExportFileItemWidget()
{
    delete ui;
}

void QExportFileItemWidget::SetIndex(const int& nIndex)
{
    m_nIndex = nIndex;
}

int QExportFileItemWidget::itemIndex() const
{
    return m_nIndex;
}

QSize QExportFileItemWidget::CoverSize() const
{
    return ui->labelExportFileItemImage->size();
}

void QExportFileItemWidget::ShowCoverLoading()
{
    ui->labelExportFileItemImage->clear();
    m_eCover = CoverState::Loading;
    ShowCoverTexts();
}

void QExportFileItemWidget::ShowCover(const QImage& image, const PlainFilePicture::Outcome& outcome)
{
    // Drawing comes first because SetFilePhoto sets the state to Shown; a failure found in the
    // outcome then replaces that. A missing picture stays Shown and gets no tool tip.
    SetFilePhoto(image);
    if (outcome.IsTooLarge())
        m_eCover = CoverState::TooLarge;
    else if (!outcome.IsTaken() && !outcome.IsMissing())
        m_eCover = CoverState::Unreadable;
    ShowCoverTexts();
}

void QExportFileItemWidget::SetFilePhoto(QImage image)
{
    QLabel* pCover = ui->labelExportFileItemImage;
    pCover->clear();
    // Scaled to fit inside the label without distortion: a 400 by 300 image in a 200 by 200 label
    // becomes 200 by 150.
    pCover->setPixmap(QPixmap::fromImage(image).scaled(pCover->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pCover->setAlignment(Qt::AlignCenter);
    m_eCover = CoverState::Shown;
    ShowCoverTexts();
}

void QExportFileItemWidget::ShowCoverTexts()
{
    QLabel* pCover = ui->labelExportFileItemImage;
    // Text is set for the loading state alone, since setting a text on a QLabel removes its pixmap
    // and would wipe a drawn cover.
    if (m_eCover == CoverState::Loading)
        pCover->setText(tr("封面加载中…"));
    switch (m_eCover) {
    case CoverState::Shown:
    case CoverState::Loading: pCover->setToolTip(QString()); break;
    case CoverState::TooLarge: pCover->setToolTip(tr("封面图片过大，未显示")); break;
    case CoverState::Unreadable: pCover->setToolTip(tr("封面图片无法读取，未显示")); break;
    }
}

void QExportFileItemWidget::SetFileInfo(const QString& sFileName, const QDateTime& editTime, bool bIsDefault)
{
    ui->labelExportFileItemDefaultFlag->setVisible(bIsDefault);
    // The width is fixed before SetFileName, which shortens the name for this label; the badge
    // leaves less room for it.
    ui->labelExportFileItemName->setFixedSize(bIsDefault ? kNameWidthWithBadge : kNameWidth, kNameHeight);
    SetFileName(sFileName);
    // Kept as finished text, so a language change has to renew just the words around it. An
    // invalid time gives an empty string.
    m_sEditTime = editTime.toString("yyyy/MM/dd HH:mm:ss");
    ShowEditTime();
}

void QExportFileItemWidget::SetFileName(const QString& sFileName)
{
    m_sFullName = sFileName;
    m_sShownName = ReportElidedText::Show(ui->labelExportFileItemName, sFileName, kNamePixelSize, Qt::ElideRight);
}

void QExportFileItemWidget::ShowEditTime()
{
    ui->labelExportFileItemEditTime->setText(tr("编辑于 %1").arg(m_sEditTime));
}

void QExportFileItemWidget::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->labelExportFileItemDefaultFlag->setText(tr("默认"));
        // The shortened name is put back as it was, without measuring again, and the full name
        // goes into the tool tip.
        ui->labelExportFileItemName->setText(m_sShownName);
        PlainText::SetToolTip(ui->labelExportFileItemName, m_sFullName);
        ShowEditTime();
        ShowCoverTexts();
    }
    QWidget::changeEvent(pEvent);
}
