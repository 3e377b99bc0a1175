/*
 * Hands the form's tick and text labels to QTickRowWidget, which then handles text and tick, and
 * keeps just the id itself. SetRowLabels has to follow setupUi, which creates the labels.
 */
#include "QFileSortItemWidget.h"

#include "ui_QFileSortItemWidget.h"
#include "SharpPicture.h"

QFileSortItemWidget::QFileSortItemWidget(QWidget* parent) : QTickRowWidget(parent), ui(new Ui::QFileSortItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    SetRowLabels(ui->labelFileSortTick, ui->labelFileSortType);
    SetTranslucent();
}

QFileSortItemWidget::~QFileSortItemWidget() { delete ui; }

void QFileSortItemWidget::SetItem(const QString& sText, const int& nTypeId, const bool& bIsTicked)
{
    m_nTypeId = nTypeId;
    QTickRowWidget::SetItem(sText, bIsTicked);
}
