#include "QEditorLineChartWidget.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

using namespace ReportChartData;

namespace {

constexpr int kFillAlpha = 100;
constexpr qreal kLineWidth = 2;
// A few device scales at most: the thumbnail's and the screen's, and a PDF's while it is written.
constexpr int kKeptDrawings = 3;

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
    ForgetDrawings();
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
    ShowStored(LineChartFromJson(json, m_chart));
}

void QEditorLineChartWidget::SetStoredChart(const StoredChart& stored)
{
    // Read into a new chart: what a text that stopped short changed of it is what it changes of this one.
    m_chart = stored.line;
    ShowStored(stored.result);
}

void QEditorLineChartWidget::ShowStored(const ReadResult& result)
{
    if (!result.sWarning.isEmpty())
        qWarning().noquote() << result.sWarning;
    if (!result.bRead)
        return;
    ForgetDrawings();
    LayoutChart();
    update();
}

const LineChart& QEditorLineChartWidget::Chart() const
{
    return m_chart;
}

void QEditorLineChartWidget::ChartRectChanged()
{
    ForgetDrawings();
    qDebug() << "窗口尺寸:" << width() << height();
}

QPolygonF QEditorLineChartWidget::SamplePoints() const
{
    return ReportLineCurve::Points(m_chart.samples, m_chart.fMinTemperature, m_chart.fMaxTemperature, ChartRect());
}

ReportLineCurve::Shape QEditorLineChartWidget::DrawnShape() const
{
    return m_drawnShape;
}

void QEditorLineChartWidget::ForgetDrawings()
{
    m_drawings.clear();
    m_drawnShape = ReportLineCurve::Shape();
}

const QEditorLineChartWidget::Drawing& QEditorLineChartWidget::DrawingFor(qreal scale) const
{
    for (const Drawing& drawing : m_drawings) {
        if (qFuzzyCompare(drawing.scale, scale))
            return drawing;
    }
    if (m_drawings.size() >= kKeptDrawings)
        m_drawings.removeFirst();
    Drawing drawing;
    drawing.scale = scale;
    const QRect chartRect = ChartRect();
    drawing.shape = ReportLineCurve::ShapeOf(SamplePoints(), chartRect, qCeil(chartRect.width() * scale), kLineWidth);
    m_drawings.append(drawing);
    return m_drawings.last();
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
    // Device pixels per unit of the chart: 1 for a thumbnail, the screen's ratio on the screen, many for a PDF.
    const qreal scale = qMax<qreal>(1, std::sqrt(qAbs(painter.deviceTransform().determinant())));
    const ReportLineCurve::Shape& shape = DrawingFor(scale).shape;
    m_drawnShape = shape;
    if (shape.area.isEmpty())
        return;
    const QRect chartRect = ChartRect();
    QLinearGradient gradient(0, chartRect.top(), 0, chartRect.bottom());
    QColor top = m_accentColor;
    top.setAlpha(kFillAlpha);
    QColor bottom = m_accentColor;
    bottom.setAlpha(0);
    // A PDF keeps a gradient's colours but not their transparency: there the fill is mixed with the white
    // background beforehand, which looks the same.
    const bool bVector = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    if (bVector) {
        top = OverWhite(top);
        bottom = OverWhite(bottom);
    }
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    if (!shape.line.isEmpty()) {
        painter.drawPolygon(shape.area);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_accentColor, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(shape.line);
        return;
    }
    // A curve denser than the pixels, a column at a time (ReportLineCurve::ShapeOf).
    if (bVector)
        painter.drawPolygon(shape.area);
    else
        painter.drawRects(shape.areaRects);
    painter.setBrush(m_accentColor);
    if (bVector)
        painter.drawPolygon(shape.band);
    else
        painter.drawRects(shape.bandRects);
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
