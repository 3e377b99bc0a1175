#include "QFusionDistanceDialog.h"

#include <QEvent>

#include "ui_QFusionDistanceDialog.h"

QFusionDistanceDialog::QFusionDistanceDialog(QWidget* parent) : QDialog(parent), ui(new Ui::QFusionDistanceDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->sliderFusionDistance->installEventFilter(this);
    connect(ui->sliderFusionDistance, &QSlider::sliderMoved, this, &QFusionDistanceDialog::slot_sliderMoved);
}

QFusionDistanceDialog::~QFusionDistanceDialog() { delete ui; }

// The range, the slider's click handling and the distance label come with the dual-light camera.
void QFusionDistanceDialog::SetDistanceRange(int nMinDisparity, int nMaxDisparity, int nPosition)
{
    Q_UNUSED(nMinDisparity)
    Q_UNUSED(nMaxDisparity)
    Q_UNUSED(nPosition)
}

void QFusionDistanceDialog::slot_sliderMoved(int nValue) { Q_UNUSED(nValue) }

bool QFusionDistanceDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(event);
}

void QFusionDistanceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
