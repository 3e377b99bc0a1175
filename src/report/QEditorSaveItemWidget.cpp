/*
 * Builds a row with a translucent background from its form and puts the given text into its label.
 */
#include "QEditorSaveItemWidget.h"

#include "ui_QEditorSaveItemWidget.h"
#include "SharpPicture.h"

QEditorSaveItemWidget::QEditorSaveItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QEditorSaveItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // The xor adds the flag when it is unset; applied twice, it would remove it again.
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

QEditorSaveItemWidget::~QEditorSaveItemWidget()
{
    delete ui;
}

void QEditorSaveItemWidget::SetText(const QString& sText)
{
    ui->labelEditorSaveItemText->setText(sText);
}
