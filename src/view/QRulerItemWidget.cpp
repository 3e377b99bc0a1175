/*
 * Draws one draggable temperature marker and turns mouse movement into a proposed top edge. A drag
 * emits signal_valueChanged first and moves the window afterwards, so a directly connected
 * receiver can veto the move through slot_stopMove. The value is kept with the unit it was stored
 * in, which lets ResetTemperatureUnit convert it after the global unit has changed.
 */
#include "QRulerItemWidget.h"

#include "OwnedWindow.h"
#include "PublicDefsData.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kMarkerWidth = 67;
constexpr int kMarkerHeight = 30;
// The selector names the object, so it has to match the object name given in SetupUi; the value
// label inside doesn't match it and gets its own style.
const char* const kMarkerStyle =
    "#widgetRulerItem { background: transparent; border-image: url(:/icon/image/icon/ruleritem.png); }";
const char* const kValueStyle = "font-family: MiSans, MiSans;\nfont-weight: 400;\nfont-size: 16px;\n"
                                "color: #FFFFFF;\nline-height: 19px;\nbackground: transparent;";

} // namespace

QRulerItemWidget::QRulerItemWidget(QWidget* parent, RulerItemWidgetType eType)
    : QDialog(parent)
    , m_eType(eType)
{
    SetupUi();
    // A panel of the ruler: dragged with the mouse, never the window with the focus.
    OwnedWindow::MakePanel(this);
    setAttribute(Qt::WA_TranslucentBackground);
}

void QRulerItemWidget::SetupUi()
{
    setObjectName("QRulerItemWidget");
    setFixedSize(kMarkerWidth, kMarkerHeight);

    m_pWidgetRulerItem = new QWidget(this);
    m_pWidgetRulerItem->setObjectName("widgetRulerItem");
    m_pWidgetRulerItem->setGeometry(0, 0, kMarkerWidth, kMarkerHeight);
    m_pWidgetRulerItem->setAttribute(Qt::WA_StyledBackground);
    m_pWidgetRulerItem->setStyleSheet(kMarkerStyle);

    m_pLabelRulerItemValue = new QLabel(m_pWidgetRulerItem);
    m_pLabelRulerItemValue->setObjectName("labelRulerItemValue");
    m_pLabelRulerItemValue->setGeometry(1, 4, 58, 21);
    m_pLabelRulerItemValue->setAlignment(Qt::AlignCenter);
    m_pLabelRulerItemValue->setStyleSheet(kValueStyle);
    m_pLabelRulerItemValue->setText(tr("0℃"));
}

void QRulerItemWidget::SetValue(float fValue)
{
    m_fValue = fValue;
    ShowValue();
}

QString QRulerItemWidget::GetText() const
{
    return m_pLabelRulerItemValue->text();
}

void QRulerItemWidget::ResetTemperatureUnit()
{
    // The conversion has to precede ShowValue, which overwrites m_nValueUnit with the current
    // unit.
    m_fValue = ConvertTemperatureUnit(m_fValue, m_nValueUnit, g_nTemperatureUnitId);
    ShowValue();
}

// Rounds only the text: 21.46 shows as 21.5, while GetValue still returns the stored number.
void QRulerItemWidget::ShowValue()
{
    m_nValueUnit = g_nTemperatureUnitId;
    m_pLabelRulerItemValue->setText(
        QString("%1%2").arg(QString::number(m_fValue, 'f', 1), TemperatureUnitText(g_nTemperatureUnitId)));
}

void QRulerItemWidget::slot_stopMove(RulerItemWidgetType eType)
{
    if (eType == m_eType)
        m_bIsStopped = true;
}

void QRulerItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A new press lifts the stop that an earlier drag ran into; nothing else clears it.
        m_bIsStopped = false;
        m_lastGlobalPos = event->globalPos();
    }
    event->accept();
}

void QRulerItemWidget::keyPressEvent(QKeyEvent* event)
{
    // A marker stands for as long as its ruler is in isotherm mode: no key closes it (Escape would, in a dialog).
    event->ignore();
}

void QRulerItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Adds just the step since the last event: at y 200, a cursor going from 500 to 508
        // proposes 208. If that move is stopped, y stays 200 and a further step to 511 proposes
        // 203.
        const int nTop = y() + event->globalPos().y() - m_lastGlobalPos.y();
        emit signal_valueChanged(m_eType, nTop);
        if (!m_bIsStopped)
            move(x(), nTop);
    }
    m_lastGlobalPos = event->globalPos();
    event->accept();
}
