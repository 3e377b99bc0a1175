#include "QEditorLineChartWidget.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

using namespace ReportChartData;

namespace {

constexpr int kFillAlpha = 100;

// The colour a translucent colour shows over white.
QColor OverWhite(const QColor& color)
{
    const auto mix = [&color](int nChannel) { return (nChannel * color.alpha() + 255 * (255 - color.alpha())) / 255; };
    return QColor(mix(color.red()), mix(color.green()), mix(color.blue()));
}

} // namespace

QEditorLineChartWidget::QEditorLineChartWidget(QWidget* parent)
    : ReportChartCanvas(parent)
{
}

void QEditorLineChartWidget::SetTemperatureData(const QVector<float>& samples)
{
    SetLineSamples(samples, m_chart);
    qDebug() << "温度范围:" << m_chart.fMinTemperature << "~" << m_chart.fMaxTemperature;
    qDebug() << "总数据量:" << m_chart.samples.size();
    LayoutChart();
    update();
    m_chart.bHasData = true;
}

bool QEditorLineChartWidget::HasChartData() const
{
    return m_chart.bHasData;
}

QByteArray QEditorLineChartWidget::ChartJson() const
{
    return LineChartToJson(m_chart);
}

void QEditorLineChartWidget::SetChartJson(const QByteArray& json)
{
    const ReadResult result = LineChartFromJson(json, m_chart);
    if (!result.sWarning.isEmpty())
        qWarning().noquote() << result.sWarning;
    if (!result.bRead)
        return;
    LayoutChart();
    update();
}

const LineChart& QEditorLineChartWidget::Chart() const
{
    return m_chart;
}

void QEditorLineChartWidget::ChartRectChanged()
{
    qDebug() << "窗口尺寸:" << width() << height();
}

QPolygonF QEditorLineChartWidget::SamplePoints() const
{
    QPolygonF points;
    const int nCount = m_chart.samples.size();
    if (nCount < 2)
        return points;
    const QRect chartRect = ChartRect();
    float fSpan = m_chart.fMaxTemperature - m_chart.fMinTemperature;
    if (fSpan <= 0)
        fSpan = 1.0f;
    const qreal step = static_cast<qreal>(chartRect.width()) / (nCount - 1);
    for (int i = 0; i < nCount; ++i) {
        points.append(QPointF(chartRect.left() + i * step,
                              chartRect.bottom()
                                  - chartRect.height() * (m_chart.samples.at(i) - m_chart.fMinTemperature) / fSpan));
    }
    return points;
}

void QEditorLineChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BeginPaint(painter);
    if (m_chart.samples.isEmpty())
        return;
    DrawGrid(painter);
    DrawCurve(painter);
    DrawLabels(painter);
}

void QEditorLineChartWidget::DrawCurve(QPainter& painter) const
{
    const QPolygonF points = SamplePoints();
    if (points.size() < 2)
        return;
    const QRect chartRect = ChartRect();
    QPainterPath area(QPointF(chartRect.left(), chartRect.bottom()));
    for (const QPointF& point : points)
        area.lineTo(point);
    area.lineTo(QPointF(points.last().x(), chartRect.bottom()));
    area.closeSubpath();
    QLinearGradient gradient(0, chartRect.top(), 0, chartRect.bottom());
    QColor top = m_accentColor;
    top.setAlpha(kFillAlpha);
    QColor bottom = m_accentColor;
    bottom.setAlpha(0);
    // A PDF keeps a gradient's colours but not their transparency: there the fill is mixed with the white
    // background beforehand, which looks the same.
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) {
        top = OverWhite(top);
        bottom = OverWhite(bottom);
    }
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(area);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_accentColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
}

void QEditorLineChartWidget::DrawLabels(QPainter& painter) const
{
    const QRect chartRect = ChartRect();
    UseLabelPen(painter);
    // The labels step by whole pixels, unlike the grid.
    const int nStep = chartRect.height() / kAxisDivisions;
    for (int i = 0; i <= kAxisDivisions; ++i) {
        const QRect labelRect(0, chartRect.bottom() - i * nStep - 10, kLeftMargin, 15);
        DrawLabel(painter, labelRect, Qt::AlignRight | Qt::AlignVCenter,
                  AxisLabel(m_chart.fMinTemperature, m_chart.fMaxTemperature, i));
    }
    const int nCount = m_chart.samples.size();
    const QFontMetrics metrics(m_labelFont);
    for (int nIndex : LineAxisIndices(nCount)) {
        const QString sText = QString::number(nIndex);
        const int nAdvance = metrics.horizontalAdvance(sText);
        const int nLeft = static_cast<int>(chartRect.left() + static_cast<qreal>(chartRect.width()) / (nCount - 1) * nIndex
                                           - nAdvance / 2);
        DrawLabel(painter, QRect(nLeft, chartRect.bottom(), nAdvance, 15), Qt::AlignCenter, sText);
    }
}
