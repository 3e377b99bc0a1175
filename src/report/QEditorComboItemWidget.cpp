/*
 * Builds a picker row from its form and hands the tick and text labels to QTickRowWidget once
 * setupUi has created them.
 */
#include "QEditorComboItemWidget.h"

#include "ui_QEditorComboItemWidget.h"
#include "SharpPicture.h"

QEditorComboItemWidget::QEditorComboItemWidget(QWidget* parent)
    : QTickRowWidget(parent)
    , ui(new Ui::QEditorComboItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    SetRowLabels(ui->labelComboItemTick, ui->labelComboItemType);
    SetTranslucent();
}

QEditorComboItemWidget::~QEditorComboItemWidget()
{
    delete ui;
}
