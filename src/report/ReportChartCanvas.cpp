/*
 * Gives the chart painters their shared geometry and drawing steps. Each resize runs LayoutChart,
 * which sets the chart rectangle and then calls ChartRectChanged, where a painter can renew what
 * depends on it, before a repaint is requested. The grid reads the same rectangle, so it needs a
 * layout first.
 */
#include "ReportChartCanvas.h"

#include "ReportChartData.h"

#include <QPainter>

namespace {

constexpr int kLabelPixelSize = 6;

} // namespace

ReportChartCanvas::ReportChartCanvas(QWidget* parent)
    : QWidget(parent)
{
    m_labelFont.setFamily("MiSans");
    m_labelFont.setPixelSize(kLabelPixelSize);
    setMinimumSize(kMinWidth, kMinHeight);
    setStyleSheet("background-color: white;");
}

QRect ReportChartCanvas::ChartRect() const
{
    return m_chartRect;
}

void ReportChartCanvas::LayoutChart()
{
    m_chartRect = QRect(kLeftMargin, kTopMargin, width() - kRightMargin - kLeftMargin,
                        height() - kBottomMargin - kTopMargin);
    ChartRectChanged();
}

void ReportChartCanvas::ChartRectChanged() {}

qreal ReportChartCanvas::GridY(int i) const
{
    // Cut to a whole pixel. A widget 168 high has a chart height of 153 and a bottom() of 157, so
    // division 2 gives 157 - 61.2 = 95.8, cut to 95. Division 5 gives 4, one above top(), because
    // bottom() is top + height - 1.
    return static_cast<int>(m_chartRect.bottom() - i * static_cast<qreal>(m_chartRect.height())
                                                       / ReportChartData::kAxisDivisions);
}

void ReportChartCanvas::BeginPaint(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
}

void ReportChartCanvas::DrawGrid(QPainter& painter)
{
    painter.setPen(QPen(m_gridColor, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i <= ReportChartData::kAxisDivisions; ++i) {
        const qreal y = GridY(i);
        painter.drawLine(QPointF(m_chartRect.left(), y), QPointF(m_chartRect.right(), y));
    }
}

void ReportChartCanvas::UseLabelPen(QPainter& painter) const
{
    painter.setPen(m_textColor);
    painter.setFont(m_labelFont);
}

void ReportChartCanvas::DrawLabel(QPainter& painter, const QRect& box, int nAlignment, const QString& sText)
{
    painter.drawText(box, nAlignment | Qt::TextDontClip, sText);
}

void ReportChartCanvas::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayoutChart();
    update();
}
