#include "QFusionDistanceDialog.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "FusionDistanceScale.h"
#include "FusionDistanceTable.h"
#include "RoundedRegion.h"
#include "ScreenChangeWatch.h"
#include "ui_QFusionDistanceDialog.h"

namespace {
constexpr qreal kCornerRadius = 8; // the panel's border radius
} // namespace

QFusionDistanceDialog::QFusionDistanceDialog(QWidget* parent) : QDialog(parent), ui(new Ui::QFusionDistanceDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size());
    setMask(RoundedRegion(rect(), kCornerRadius));
    new ScreenChangeWatch(this, [this] { setMask(RoundedRegion(rect(), kCornerRadius)); });
    ui->sliderFusionDistance->installEventFilter(this);
    connect(ui->sliderFusionDistance, &QSlider::sliderMoved, this, &QFusionDistanceDialog::slot_sliderMoved);
    // The wheel, the arrow and page keys, Home and End move the handle without a drag: they change the value only.
    // A drag is sliderMoved's (the value follows it while the handle is down), a press the event filter's.
    connect(ui->sliderFusionDistance, &QSlider::valueChanged, this, [this](int nValue) {
        if (!ui->sliderFusionDistance->isSliderDown())
            slot_sliderMoved(nValue);
    });
}

QFusionDistanceDialog::~QFusionDistanceDialog() { delete ui; }

void QFusionDistanceDialog::SetDistanceRange(int nMinDisparity, int nMaxDisparity, int nPosition)
{
    // A stored position may lie outside the camera's range: show the end it is nearest to.
    m_nMinDisparity = nMinDisparity;
    m_nMaxDisparity = qMax(nMinDisparity, nMaxDisparity);
    m_nPosition = qBound(m_nMinDisparity, nPosition, m_nMaxDisparity);
    m_bIsRangeSet = true;
    const QSignalBlocker quiet(ui->sliderFusionDistance);
    ui->sliderFusionDistance->setRange(m_nMinDisparity, m_nMaxDisparity);
    ui->sliderFusionDistance->setValue(m_nPosition);
    ShowDistance(m_nPosition);
}

void QFusionDistanceDialog::slot_sliderMoved(int nValue)
{
    ShowDistance(nValue);
    emit signal_setFusionDistance(nValue);
}

void QFusionDistanceDialog::ShowDistance(int nPosition)
{
    // A copy taken under the engine's lock: a new camera may be filling the table while the popup is open.
    ui->labelFusionDistanceValue->setText(
        FusionDistanceScale::DistanceText(FusionDistanceTable::Read(), m_nMaxDisparity, nPosition));
}

bool QFusionDistanceDialog::eventFilter(QObject* pWatched, QEvent* event)
{
    if (pWatched != ui->sliderFusionDistance || event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(pWatched, event);
    const auto* pMouseEvent = static_cast<QMouseEvent*>(event);
    if (pMouseEvent->button() != Qt::LeftButton)
        return false;
    QSlider* pSlider = ui->sliderFusionDistance;
    const std::optional<int> nPosition = FusionDistanceScale::ClickedPosition(
        pMouseEvent->pos().x(), pSlider->width(), pSlider->minimum(), pSlider->maximum());
    if (!nPosition)
        return false;
    {
        // The press sends its position below, also when the handle is already there.
        const QSignalBlocker quiet(pSlider);
        pSlider->setValue(*nPosition);
    }
    ShowDistance(*nPosition);
    emit signal_setFusionDistance(*nPosition);
    qDebug() << "Slider clicked (via event filter):" << *nPosition;
    // The slider handles the press too: it lands on the handle, which a drag can then move on.
    return false;
}

bool QFusionDistanceDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Hide)
        emit signal_setHidden();
    return QDialog::event(event);
}

void QFusionDistanceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's text stands until a range is set; afterwards the label keeps showing the distance.
        if (m_bIsRangeSet)
            ShowDistance(ui->sliderFusionDistance->value());
    }
    QDialog::changeEvent(event);
}
