/*
 * Builds a fixed-size row in code, without a form: a transparent container with a tick picture at
 * the left and white text beside it. The two labels are handed to the QTickRowWidget base, and no
 * pointer to them is kept here.
 */
#include "QSettingGeneralItemWidget.h"

#include "SharpPicture.h"

#include <QLabel>
#include <QPixmap>

namespace {

const char* const kTextStyle =
    "font-family: MiSans, MiSans;\nfont-weight: 400;\nfont-size: 14px;\ncolor: #FFFFFF;\nbackground: transparent;";

} // namespace

QSettingGeneralItemWidget::QSettingGeneralItemWidget(QWidget* parent)
    : QTickRowWidget(parent)
{
    SetupUi();
}

void QSettingGeneralItemWidget::SetupUi()
{
    setObjectName("QSettingGeneralItemWidget");
    setFixedSize(kRowWidth, kRowHeight);

    auto* pWidgetItem = new QWidget(this);
    pWidgetItem->setObjectName("widgetSettingItem");
    pWidgetItem->setGeometry(0, 0, kRowWidth, kRowHeight);
    pWidgetItem->setStyleSheet("#widgetSettingItem { background: transparent; border-radius: 8px; }");

    auto* pLabelTick = new QLabel(pWidgetItem);
    pLabelTick->setObjectName("labelSettingItemIcon");
    pLabelTick->setGeometry(10, 10, 20, 20);
    pLabelTick->setFixedSize(20, 20);
    pLabelTick->setPixmap(SharpPicture::Load(":/icon/image/icon/yes.png"));

    auto* pLabelText = new QLabel(pWidgetItem);
    pLabelText->setObjectName("labelSettingItemType");
    // Centred in the row: 8 above, 24 high and 8 below make 40. The text starts 10 right of the
    // tick, which ends at 30.
    pLabelText->setGeometry(40, 8, 131, 24);
    pLabelText->setStyleSheet(kTextStyle);

    SetRowLabels(pLabelTick, pLabelText);
}
