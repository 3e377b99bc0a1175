/*
 * Draws a bar chart from bucket percentages that come either from raw samples or from a stored
 * chart. Both ways fill m_chart, lay the chart out again and request a repaint; the paint methods
 * read m_chart and never the samples. The bar width is cached when the chart rectangle changes,
 * and bars and labels are both placed from BarsLeft and that width, so they stay aligned.
 */
#include "QEditorBarChartWidget.h"

#include <QDebug>
#include <QPainter>

using namespace ReportChartData;

QEditorBarChartWidget::QEditorBarChartWidget(QWidget* parent)
    : ReportChartCanvas(parent)
{
}

void QEditorBarChartWidget::SetTemperatureData(const QVector<float>& samples)
{
    m_samples = samples;
    ComputeBuckets(m_samples, m_chart);
    if (!m_samples.isEmpty()) {
        qDebug() << "温度范围:" << m_chart.nMinTemperature << "~" << m_chart.nMaxTemperature;
        qDebug() << "最大百分比:" << m_chart.fMaxPercent;
        qDebug() << "总数据量:" << m_chart.nTotalCount;
        qDebug() << "柱子数量:" << m_chart.percentages.size();
    }
    LayoutChart();
    update();
}

bool QEditorBarChartWidget::HasChartData() const
{
    return m_chart.bHasData;
}

QByteArray QEditorBarChartWidget::ChartJson() const
{
    return BarChartToJson(m_chart);
}

void QEditorBarChartWidget::SetChartJson(const QByteArray& json)
{
    ShowStored(BarChartFromJson(json, m_chart));
}

void QEditorBarChartWidget::SetStoredChart(const StoredChart& stored)
{
    // A failed read leaves m_chart alone here; ShowStored then recomputes it from an empty sample
    // set.
    if (stored.result.bRead)
        m_chart = stored.bar;
    ShowStored(stored.result);
}

void QEditorBarChartWidget::ShowStored(const ReadResult& result)
{
    if (!result.bRead) {
        qWarning().noquote() << result.sWarning;
        // Empty samples take the normal path, so the chart shown before is recomputed and not left
        // standing.
        SetTemperatureData({});
        return;
    }
    // The chart shows the stored buckets; the samples they came from are not stored.
    m_samples.clear();
    LayoutChart();
    update();
}

const BarChart& QEditorBarChartWidget::Chart() const
{
    return m_chart;
}

float QEditorBarChartWidget::BarWidth() const
{
    return m_fBarWidth;
}

void QEditorBarChartWidget::ChartRectChanged()
{
    m_fBarWidth = ReportChartData::BarWidth(ChartRect().width());
}

qreal QEditorBarChartWidget::BarsLeft() const
{
    const QRect chartRect = ChartRect();
    // The row is kBucketCount bars with one gap fewer between them; half of the width left over
    // goes on each side.
    return chartRect.left()
           + (chartRect.width() - ((kBucketCount - 1) * kBarSpacing + kBucketCount * m_fBarWidth)) * 0.5;
}

void QEditorBarChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BeginPaint(painter);
    DrawGrid(painter);
    DrawBars(painter);
    DrawLabels(painter);
}

void QEditorBarChartWidget::DrawBars(QPainter& painter) const
{
    // Written as a negated comparison so that NaN is turned away as well as zero; the bar heights
    // divide by this value.
    if (m_chart.percentages.isEmpty() || !(m_chart.fMaxPercent > 0))
        return;
    const QRect chartRect = ChartRect();
    const qreal startX = BarsLeft();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accentColor);
    // Only the buckets that exist are drawn: a stored chart may hold fewer.
    for (int i = 0; i < std::min<int>(kBucketCount, m_chart.percentages.size()); ++i) {
        // Heights are relative to the largest bucket: with a maximum of 25, a bucket of 10 gets
        // 0.4 of the height and the bucket of 25 fills it.
        const qreal h = m_chart.percentages.at(i) / m_chart.fMaxPercent * chartRect.height();
        const qreal x = startX + i * (m_fBarWidth + kBarSpacing);
        // y grows downwards, so a bar's top is the bottom edge minus its height.
        painter.drawRect(QRectF(x, chartRect.bottom() - h, m_fBarWidth, h));
    }
}

void QEditorBarChartWidget::DrawLabels(QPainter& painter) const
{
    const QRect chartRect = ChartRect();
    UseLabelPen(painter);
    // Both ends of the axis are labelled, hence one label more than there are divisions.
    for (int i = 0; i <= kAxisDivisions; ++i) {
        // A box 16 high centred on its grid line: a line at 100 gives 92 to 108.
        const QRect labelRect(0, static_cast<int>(GridY(i)) - 8, kLeftMargin, 16);
        DrawLabel(painter, labelRect, Qt::AlignRight | Qt::AlignVCenter, AxisLabel(0, m_chart.fMaxPercent, i));
    }
    if (m_chart.labels.isEmpty())
        return;
    const QFontMetrics metrics(m_labelFont);
    const qreal startX = BarsLeft();
    for (int g : LabelIndices(kBucketCount, kBucketCount / kLabelDivisor + 1)) {
        // The indices assume a full set of buckets, while a stored chart may hold fewer labels.
        if (g >= m_chart.labels.size())
            continue;
        const QString& sLabel = m_chart.labels.at(g);
        QRect labelRect = metrics.boundingRect(sLabel);
        // Centred under its bar with a gap of about 3 pixels: a label 14 high has its centre 10
        // below the chart's bottom edge.
        labelRect.moveCenter(QPoint(static_cast<int>(startX + g * (m_fBarWidth + kBarSpacing) + m_fBarWidth * 0.5),
                                    chartRect.bottom() + labelRect.height() / 2 + 3));
        DrawLabel(painter, labelRect, Qt::AlignCenter, sLabel);
    }
}
