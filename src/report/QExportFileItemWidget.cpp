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

void QExportFileItemWidget::SetFilePhoto(QImage image)
{
    QLabel* pCover = ui->labelExportFileItemImage;
    pCover->clear();
    pCover->setPixmap(QPixmap::fromImage(image).scaled(pCover->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pCover->setAlignment(Qt::AlignCenter);
}

void QExportFileItemWidget::TellCoverTooLarge()
{
    m_bCoverTooLarge = true;
    ShowCoverTip();
}

void QExportFileItemWidget::ShowCoverTip()
{
    if (m_bCoverTooLarge)
        ui->labelExportFileItemImage->setToolTip(tr("封面图片过大，未显示"));
}

void QExportFileItemWidget::SetFileInfo(const QString& sFileName, const QDateTime& editTime, bool bIsDefault)
{
    ui->labelExportFileItemDefaultFlag->setVisible(bIsDefault);
    ui->labelExportFileItemName->setFixedSize(bIsDefault ? kNameWidthWithBadge : kNameWidth, kNameHeight);
    SetFileName(sFileName);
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
        ui->labelExportFileItemName->setText(m_sShownName);
        PlainText::SetToolTip(ui->labelExportFileItemName, m_sFullName);
        ShowEditTime();
        ShowCoverTip();
    }
    QWidget::changeEvent(pEvent);
}
