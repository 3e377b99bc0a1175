/*
 * Builds a device row from a styled dot and a name label, with the label itself as the only store
 * of the name: the setter writes its text and the getter reads it back.
 */
#include "QDeviceItemWidget.h"

#include "QTickRowWidget.h"

#include <QLabel>

namespace {

constexpr int kRowWidth = 284;
constexpr int kRowHeight = 48;
const char* const kDotStyle = "#widgetDeviceItemIcon { background: #11F127; border-radius: 4px; }";
const char* const kNameStyle = "font-family: MiSans, MiSans;\nfont-weight: 500;\nfont-size: 16px;\n"
                               "color: #FFFFFF;\nline-height: 19px;\nbackground: transparent;";

} // namespace

QDeviceItemWidget::QDeviceItemWidget(QWidget* parent)
    : QWidget(parent)
{
    SetupUi();
    QTickRowWidget::MakeTranslucent(this);
}

void QDeviceItemWidget::SetupUi()
{
    setObjectName("QDeviceItemWidget");
    resize(kRowWidth, kRowHeight);

    auto* pWidgetItem = new QWidget(this);
    pWidgetItem->setObjectName("widgetDeviceItem");
    pWidgetItem->setGeometry(0, 0, kRowWidth, kRowHeight);
    pWidgetItem->setStyleSheet("#widgetDeviceItem { background: transparent; }");

    auto* pDot = new QWidget(pWidgetItem);
    pDot->setObjectName("widgetDeviceItemIcon");
    // A side of 8 with the style's radius of 4 makes a circle, and 20 + 8 / 2 = 24 centres it in
    // the 48 high row.
    pDot->setGeometry(1, 20, 8, 8);
    pDot->setAttribute(Qt::WA_StyledBackground);
    pDot->setStyleSheet(kDotStyle);

    m_pLabelDeviceItem = new QLabel(pWidgetItem);
    m_pLabelDeviceItem->setObjectName("labelDeviceItem");
    m_pLabelDeviceItem->setGeometry(17, 13, 231, 21);
    m_pLabelDeviceItem->setStyleSheet(kNameStyle);
    // Makes a name that looks like HTML appear letter for letter; by default QLabel guesses the
    // format and might render it.
    m_pLabelDeviceItem->setTextFormat(Qt::PlainText);
    m_pLabelDeviceItem->setText(tr("VX340 Camera"));
}

void QDeviceItemWidget::SetDeviceName(QString sName)
{
    m_pLabelDeviceItem->setText(sName);
}

QString QDeviceItemWidget::GetDeviceName() const
{
    return m_pLabelDeviceItem->text();
}
