/*
 * Fills one row of the photo mode popup from a row type. SetItemData looks the type up in
 * PhotoModeRows and sets check mark, text and icon together.
 */
#include "QPhotoModeItemWidget.h"

#include <QPixmap>

#include "PhotoModeRows.h"
#include "SharpPicture.h"
#include "ui_QPhotoModeItemWidget.h"

QPhotoModeItemWidget::QPhotoModeItemWidget(QWidget* parent) : QWidget(parent), ui(new Ui::QPhotoModeItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labelPhotoModeItemIcon1->hide();
}

QPhotoModeItemWidget::~QPhotoModeItemWidget() { delete ui; }

void QPhotoModeItemWidget::SetItemData(int nType, const QString& sText, bool bIsSelected)
{
    m_nType = nType;
    const PhotoModeRows::Row* pRow = PhotoModeRows::Find(nType);
    // A type that PhotoModeRows doesn't know gets no check mark, whatever bIsSelected says.
    SetSelected(pRow && bIsSelected);
    SetText(sText);
    ui->labelPhotoModeItemIcon2->setPixmap(pRow ? SharpPicture::Load(QString::fromLatin1(pRow->pIcon)) : QPixmap());
}

void QPhotoModeItemWidget::SetSelected(bool bIsSelected) { ui->labelPhotoModeItemIcon1->setVisible(bIsSelected); }

void QPhotoModeItemWidget::SetText(const QString& sText) { ui->labelPhotoModeItemValue->setText(sText); }

// Asks isHidden, not isVisible, which would also be false while the popup itself is closed.
bool QPhotoModeItemWidget::IsSelected() const { return !ui->labelPhotoModeItemIcon1->isHidden(); }
