/*
 * Builds a tick row of fixed size with hand-placed labels and hands them to the base class, whose
 * methods later set the text and show or hide the tick.
 */
#include "QColorizeItemWidget.h"

#include "SharpPicture.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr int kRowWidth = 328;
constexpr int kRowHeight = 40;
const char* const kTextStyle =
    "font-family: MiSans, MiSans;\nfont-weight: 400;\nfont-size: 14px;\ncolor: #FFFFFF;\nbackground: transparent;";

} // namespace

QColorizeItemWidget::QColorizeItemWidget(QWidget* parent)
    : QTickRowWidget(parent)
{
    SetupUi();
    SetTranslucent();
}

void QColorizeItemWidget::SetupUi()
{
    setObjectName("QColorizeItemWidget");
    setFixedSize(kRowWidth, kRowHeight);

    auto* pWidgetItem = new QWidget(this);
    pWidgetItem->setObjectName("widgetColorizeItem");
    pWidgetItem->setGeometry(0, 0, kRowWidth, kRowHeight);
    // The id selector confines the rule to this widget; without a selector the labels inside would
    // take it too.
    pWidgetItem->setStyleSheet("#widgetColorizeItem { background: transparent; }");

    auto* pLabelTick = new QLabel(pWidgetItem);
    pLabelTick->setObjectName("labelColorizeItemTick");
    pLabelTick->setGeometry(8, 10, 20, 20);
    pLabelTick->setFixedSize(20, 20);
    pLabelTick->setPixmap(SharpPicture::Load(":/icon/image/icon/yes.png"));

    auto* pLabelText = new QLabel(pWidgetItem);
    pLabelText->setObjectName("labelColorizeItemType");
    pLabelText->setGeometry(36, 8, 281, 24);
    pLabelText->setFixedHeight(24);
    pLabelText->setStyleSheet(kTextStyle);

    // Has to come before SetItem, SetTicked, IsTicked or GetText is called, since they work on
    // these two labels.
    SetRowLabels(pLabelTick, pLabelText);
}
