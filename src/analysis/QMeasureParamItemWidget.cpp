/*
 * Draws one preset row in one of two layouts, chosen by the id: a plain one, and one with an edit
 * icon for the custom emissivity. SetItem stores the id and fills the matching page; the other
 * methods pick their label from the pair by the same id, so they give sensible results after
 * SetItem. A press on the edit icon is sent on as signal_measureItemChanged with the row's id,
 * once the press has been handled.
 */
#include "QMeasureParamItemWidget.h"

#include "ui_QMeasureParamItemWidget.h"

#include "EmissivityPresetTable.h"
#include "MeasureParamText.h"
#include "PublicDefsData.h"
#include "SharpPicture.h"

#include <QEvent>

namespace {
enum ItemPage { PagePreset = 0, PageCustom = 1 };
} // namespace

QMeasureParamItemWidget::QMeasureParamItemWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QMeasureParamItemWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    setWindowFlags(windowFlags() ^ Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labelMeasureParamItemEditIcon->installEventFilter(this);
}

QMeasureParamItemWidget::~QMeasureParamItemWidget()
{
    delete ui;
}

void QMeasureParamItemWidget::SetItem(QString sName, QString sValue, bool bIsTicked, int nId)
{
    // Stored first, because IsCustom, and through it SetTicked, chooses the labels by this id.
    m_nId = nId;
    if (!IsCustom()) {
        ui->stackedWidgetMeasureParamItem->setCurrentIndex(PagePreset);
        ui->labelMeasureParamItemTypeName1->setText(sName);
        ui->labelMeasureParamItemValue1->setText(sValue);
    } else {
        ui->stackedWidgetMeasureParamItem->setCurrentIndex(PageCustom);
        ui->labelMeasureParamItemTypeName2->setText(sName);
        ui->labelMeasureParamItemValue2->setText(MeasureParamText::EmissivityText(g_fEmissivityByCustom));
    }
    SetTicked(bIsTicked);
}

bool QMeasureParamItemWidget::IsCustom() const
{
    return m_nId == EmissivityPresets::kCustomId;
}

void QMeasureParamItemWidget::SetTicked(bool bIsTicked)
{
    (IsCustom() ? ui->labelMeasureParamItemIcon2 : ui->labelMeasureParamItemIcon1)->setVisible(bIsTicked);
}

void QMeasureParamItemWidget::SetCustomValue(QString sValue)
{
    // Writes to the custom page's label whatever the row is; on a preset row that page is not the
    // one shown.
    ui->labelMeasureParamItemValue2->setText(sValue);
}

bool QMeasureParamItemWidget::IsTicked() const
{
    // isHidden tells what setVisible last asked for. isVisible would be false for a ticked row as
    // long as one of its parents is not on screen.
    return !(IsCustom() ? ui->labelMeasureParamItemIcon2 : ui->labelMeasureParamItemIcon1)->isHidden();
}

QString QMeasureParamItemWidget::GetName() const
{
    return (IsCustom() ? ui->labelMeasureParamItemTypeName2 : ui->labelMeasureParamItemTypeName1)->text();
}

QString QMeasureParamItemWidget::GetValue() const
{
    return (IsCustom() ? ui->labelMeasureParamItemValue2 : ui->labelMeasureParamItemValue1)->text();
}

bool QMeasureParamItemWidget::IsEditIcon(const QWidget* pWidget) const
{
    // The id is tested too, since the icon label exists in the form of a preset row as well.
    return pWidget && pWidget == ui->labelMeasureParamItemEditIcon && IsCustom();
}

bool QMeasureParamItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelMeasureParamItemEditIcon && event->type() == QEvent::MouseButtonPress)
        // The entry this opens runs a modal loop, in which the row and its opener may go: it starts once the
        // press has been handled.
        QMetaObject::invokeMethod(this, [this] { emit signal_measureItemChanged(m_nId); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}
