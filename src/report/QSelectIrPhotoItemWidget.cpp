/*
 * Shows a picture and a name in two labels and carries an index that the tile itself never
 * interprets. The chooser sets all three when it builds the tile and reads the index back on a
 * click.
 */
#include "QSelectIrPhotoItemWidget.h"

#include "PlainText.h"
#include "ReportElidedText.h"
#include "ui_QSelectIrPhotoItemWidget.h"

namespace {

constexpr int kNamePixelSize = 14;
const QSize kNameSize(86, 20);

} // namespace

QSelectIrPhotoItemWidget::QSelectIrPhotoItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QSelectIrPhotoItemWidget)
{
    ui->setupUi(this);
    PlainText::ForLabelsOf(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The tile's own background comes from its style sheet.
    setAttribute(Qt::WA_StyledBackground);
}

QSelectIrPhotoItemWidget::~QSelectIrPhotoItemWidget()
{
    delete ui;
}

void QSelectIrPhotoItemWidget::SetImage(QImage image)
{
    // The picture is fitted into the label's size at the time of this call, keeping its
    // proportions: 640x480 in a 100x100 label would become 100x75, centred.
    QLabel* pIcon = ui->labelSelectIrPhotoItemIcon;
    pIcon->setPixmap(QPixmap::fromImage(image).scaled(pIcon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pIcon->setAlignment(Qt::AlignCenter);
}

void QSelectIrPhotoItemWidget::SetName(QString name)
{
    ui->labelSelectIrPhotoItemText->setFixedSize(kNameSize);
    ReportElidedText::Show(ui->labelSelectIrPhotoItemText, name, kNamePixelSize, Qt::ElideRight);
}

void QSelectIrPhotoItemWidget::SetIndex(const int& index)
{
    m_nIndex = index;
}

int QSelectIrPhotoItemWidget::itemIndex() const
{
    return m_nIndex;
}
