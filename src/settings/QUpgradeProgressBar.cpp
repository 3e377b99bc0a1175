/*
 * Paints a rounded track and, over it, a fill whose width follows the stored percentage, while a
 * label of the form carries the text. A new value is stored first, then the text and the repaint
 * both take it from there.
 */
#include "QUpgradeProgressBar.h"

#include "ui_QUpgradeProgressBar.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kRadius = 8;
const QColor kTrackColour(30, 49, 79);
const QColor kFillColour(0, 95, 244);
} // namespace

QUpgradeProgressBar::QUpgradeProgressBar(QWidget* parent)
    : QWidget(parent), ui(new Ui::QUpgradeProgressBar)
{
    ui->setupUi(this);
}

QUpgradeProgressBar::~QUpgradeProgressBar() { delete ui; }

void QUpgradeProgressBar::SetProgressValue(int nValue)
{
    m_nValue = nValue;
    ShowValue();
    update();
}

void QUpgradeProgressBar::ShowValue() { ui->labelUpgradeProgressValue->setText(tr("正在上传 %1%").arg(m_nValue)); }

void QUpgradeProgressBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrackColour);
    painter.drawRoundedRect(rect(), kRadius, kRadius);
    // Truncated to whole pixels: 50 on a width of 301 gives 150. Dividing by 100.0 matters, as 50
    // / 100 in integers would be 0.
    const int nFill = static_cast<int>(m_nValue / 100.0 * width());
    if (nFill > 0) {
        painter.setBrush(kFillColour);
        painter.drawRoundedRect(QRect(0, 0, nFill, height()), kRadius, kRadius);
    }
    painter.end();
    QWidget::paintEvent(event);
}

void QUpgradeProgressBar::changeEvent(QEvent* event)
{
    // The text was translated when it was set, so a new language needs it built again from
    // m_nValue.
    if (event->type() == QEvent::LanguageChange)
        ShowValue();
    QWidget::changeEvent(event);
}
