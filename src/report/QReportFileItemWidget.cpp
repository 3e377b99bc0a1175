/*
 * Builds a fixed-size entry with a thumbnail label above a centred number label. SetImagePath
 * passes the loaded picture to SetPixmap, which keeps a scaled copy and shows it; a null picture
 * leaves the former one in place.
 */
#include "QReportFileItemWidget.h"

#include "ReportPictureFile.h"

#include <QLabel>

QReportFileItemWidget::QReportFileItemWidget(QWidget* parent)
    : QWidget(parent)
    , m_pImageLabel(new QLabel(this))
    , m_pIndexLabel(new QLabel(this))
{
    setObjectName("QReportFileItemWidget");
    setFixedSize(kWidth, kHeight);
    m_pImageLabel->setObjectName("labelImageByReportFileItem");
    m_pImageLabel->setGeometry(25, 10, 99, 138);
    m_pImageLabel->setStyleSheet("background: #FFFFFF;");
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_pIndexLabel->setObjectName("labelIndexByReportFileItem");
    m_pIndexLabel->setGeometry(10, 154, 130, 16);
    m_pIndexLabel->setStyleSheet("font-family: MiSans; font-weight: 500; font-size: 12px; color: #FFFFFF; "
                                 "line-height: 14px; background: transparent;");
    m_pIndexLabel->setAlignment(Qt::AlignCenter);
    m_pIndexLabel->setText("1");
}

void QReportFileItemWidget::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
    m_pIndexLabel->setText(QString("%1").arg(nIndex));
}

int QReportFileItemWidget::GetIndex() const
{
    return m_nIndex;
}

void QReportFileItemWidget::SetPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    // The label is 99 by 138, so a 640 by 480 picture becomes 99 by 74 and is centred in it.
    // GetPixmap later returns this reduced copy, not the picture that was passed in.
    m_pixmap = pixmap.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pImageLabel->setPixmap(m_pixmap);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
}

void QReportFileItemWidget::SetImagePath(const QString& sPath)
{
    SetPixmap(ReportPictureFile::Load(sPath));
}

QPixmap QReportFileItemWidget::GetPixmap() const
{
    return m_pixmap;
}
