#include "MaskLayerDialog.h"

#include "ui_MaskLayerDialog.h"

#include <QPainter>

MaskLayerDialog::MaskLayerDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MaskLayerDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

MaskLayerDialog::~MaskLayerDialog()
{
    delete ui;
}

void MaskLayerDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, kMaskAlpha));
}
