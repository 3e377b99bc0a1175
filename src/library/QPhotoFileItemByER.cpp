#include "QPhotoFileItemByER.h"

#include "ui_QPhotoFileItemByER.h"

#include <QPixmap>

#include "LibraryFiles.h"
#include "QDocumentItemWidget.h"

QPhotoFileItemByER::QPhotoFileItemByER(QWidget* parent) : QWidget(parent), ui(new Ui::QPhotoFileItemByER)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

QPhotoFileItemByER::~QPhotoFileItemByER() { delete ui; }

void QPhotoFileItemByER::SetFileImage(QString sFilePath)
{
    m_sImagePath = sFilePath;
    m_bReleased = false;
    QLabel* pLabel = ui->labelDocumentImageByER;
    pLabel->setPixmap(QPixmap::fromImage(LibraryFiles::LoadPicture(sFilePath, pLabel->size(), Qt::KeepAspectRatio)));
    pLabel->setAlignment(Qt::AlignCenter);
}

void QPhotoFileItemByER::ReleaseContent()
{
    if (m_bReleased || m_sImagePath.isEmpty())
        return;
    ui->labelDocumentImageByER->clear();
    m_bReleased = true;
}

bool QPhotoFileItemByER::RestoreContent()
{
    if (!m_bReleased)
        return false;
    SetFileImage(m_sImagePath);
    return true;
}

void QPhotoFileItemByER::SetFileName(QString sFileName, bool bIsThermal)
{
    QDocumentItemWidget::ShowFileName(ui->labelTempIconByER, ui->labelDocumentName1PartByER,
                                      ui->labelDocumentName2PartByER, sFileName, bIsThermal);
}
