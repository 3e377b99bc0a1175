#include "QEditorComboItemWidget.h"

#include "ui_QEditorComboItemWidget.h"

QEditorComboItemWidget::QEditorComboItemWidget(QWidget* parent)
    : QTickRowWidget(parent)
    , ui(new Ui::QEditorComboItemWidget)
{
    ui->setupUi(this);
    SetRowLabels(ui->labelComboItemTick, ui->labelComboItemType);
    SetTranslucent();
}

QEditorComboItemWidget::~QEditorComboItemWidget()
{
    delete ui;
}
