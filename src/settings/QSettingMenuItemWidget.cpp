/*
 * Shows one menu entry on the labels of a form and reads it back from them. The labels are the
 * only store of the texts and of the arrow and dot state; besides the form, just the item id is
 * kept as a member.
 */
#include "QSettingMenuItemWidget.h"

#include "ui_QSettingMenuItemWidget.h"
#include "SharpPicture.h"

QSettingMenuItemWidget::QSettingMenuItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QSettingMenuItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
}

QSettingMenuItemWidget::~QSettingMenuItemWidget()
{
    delete ui;
}

void QSettingMenuItemWidget::SetItemInfo(int nItemId, QString sName, QString sValue, bool bShowArrow,
                                         bool bShowNewTip)
{
    m_nItemId = nItemId;
    ui->labelSettingMenuType->setText(sName);
    ui->labelSettingMenuItemType->setText(sValue);
    ui->labelSettingMenuItemIcon->setVisible(bShowArrow);
    ui->labelSettingTipIcon->setVisible(bShowNewTip);
}

void QSettingMenuItemWidget::SetItemValue(QString sValue)
{
    ui->labelSettingMenuItemType->setText(sValue);
}

void QSettingMenuItemWidget::SetItemName(QString sName)
{
    ui->labelSettingMenuType->setText(sName);
}

QString QSettingMenuItemWidget::GetItemName() const
{
    return ui->labelSettingMenuType->text();
}

QString QSettingMenuItemWidget::GetItemValue() const
{
    return ui->labelSettingMenuItemType->text();
}

bool QSettingMenuItemWidget::IsArrowShown() const
{
    // isHidden looks at the label's own flag. isVisible would also be false while the row or the
    // menu around it is not shown, and the arrow would seem missing.
    return !ui->labelSettingMenuItemIcon->isHidden();
}

bool QSettingMenuItemWidget::IsNewTipShown() const
{
    return !ui->labelSettingTipIcon->isHidden();
}
