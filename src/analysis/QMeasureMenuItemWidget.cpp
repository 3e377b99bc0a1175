/*
 * Shows one parameter of the measurement menu as a title with, on the value page, its formatted
 * value, and reports a press on the edit icon. SetItemType stores the kind, picks the page and
 * reads the value from the process-wide settings. SetItemValue later replaces just the value text,
 * and it goes by the stored kind, so the type has to be set first. The press is caught by an event
 * filter on the icon label and leaves as signal_measureItemChanged once the event has been
 * handled.
 */
#include "QMeasureMenuItemWidget.h"

#include "ui_QMeasureMenuItemWidget.h"

#include "MeasureParamText.h"
#include "SharpPicture.h"

#include <QEvent>

using namespace PublicDefsData;

namespace {
enum RowPage { PageArrow = 0, PageValue = 1 };
} // namespace

QMeasureMenuItemWidget::QMeasureMenuItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QMeasureMenuItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->stackedWidgetMeasureMenu->setCurrentIndex(PageArrow);
    ui->labelMeasureEditIcon->installEventFilter(this);
}

QMeasureMenuItemWidget::~QMeasureMenuItemWidget()
{
    delete ui;
}

QString QMeasureMenuItemWidget::TitleOfType() const
{
    switch (m_eType) {
    case MeasureEmissivity:
        return tr("发射率");
    case MeasureAtmosphericTemp:
        return tr("环境温度");
    case MeasureDistance:
        return tr("距离");
    default:
        return QString();
    }
}

void QMeasureMenuItemWidget::SetItemType(MeasureMenuItemType eType)
{
    m_eType = eType;
    switch (eType) {
    case MeasureEmissivity:
        ui->stackedWidgetMeasureMenu->setCurrentIndex(PageArrow);
        break;
    case MeasureAtmosphericTemp:
        ui->stackedWidgetMeasureMenu->setCurrentIndex(PageValue);
        ShowAmbient(g_fAtmosphericTemp);
        break;
    case MeasureDistance:
        ui->stackedWidgetMeasureMenu->setCurrentIndex(PageValue);
        ui->labelMeasureEditValue->setText(MeasureParamText::DistanceRowText(g_fDistance));
        break;
    default:
        // A kind without a row returns before the title is set, so the page and both texts stay as
        // they were.
        return;
    }
    ui->labelMeasureMenuType->setText(TitleOfType());
}

void QMeasureMenuItemWidget::SetItemValue(float fValue)
{
    if (m_eType == MeasureAtmosphericTemp)
        ShowAmbient(fValue);
    else if (m_eType == MeasureDistance)
        ui->labelMeasureEditValue->setText(MeasureParamText::DistanceRowText(fValue));
}

void QMeasureMenuItemWidget::ShowAmbient(float fCelsius)
{
    // The number and the text are both derived from the Celsius value, so neither carries the
    // rounding of the other.
    m_fAtmosphericTemp = MeasureParamText::AmbientInUnit(fCelsius, g_nTemperatureUnitId);
    ui->labelMeasureEditValue->setText(MeasureParamText::AmbientRowText(fCelsius, g_nTemperatureUnitId));
}

QString QMeasureMenuItemWidget::GetValueText() const
{
    return ui->labelMeasureEditValue->text();
}

bool QMeasureMenuItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelMeasureEditIcon && event->type() == QEvent::MouseButtonPress)
        // The entry this opens runs a modal loop, in which the row and its opener may go: it starts once the
        // press has been handled.
        QMetaObject::invokeMethod(this, [this] { emit signal_measureItemChanged(m_eType); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void QMeasureMenuItemWidget::changeEvent(QEvent* event)
{
    // The title was fetched with tr() when the type was set and does not follow a language change
    // by itself. The value text is left alone.
    if (event->type() == QEvent::LanguageChange)
        ui->labelMeasureMenuType->setText(TitleOfType());
    QWidget::changeEvent(event);
}
