// The bar chart of a report's chart element: the share of an area's temperature samples in each of twenty
// buckets over the samples' range, as bars over a percentage axis with every fourth bucket labelled.
#pragma once

#include "ReportChartCanvas.h"
#include "ReportChartData.h"

class QEditorBarChartWidget : public ReportChartCanvas
{
    Q_OBJECT

public:
    explicit QEditorBarChartWidget(QWidget* parent = nullptr);

    void SetTemperatureData(const QVector<float>& samples) override;
    bool HasChartData() const override;
    QByteArray ChartJson() const override;
    void SetChartJson(const QByteArray& json) override;
    void SetStoredChart(const ReportChartData::StoredChart& stored) override;

    const ReportChartData::BarChart& Chart() const;
    float BarWidth() const;
    // The left edge of the row of bars, which is centred in the chart rectangle.
    qreal BarsLeft() const;

protected:
    void ChartRectChanged() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // After a stored text was read into the chart: shown, or nothing for one that could not be read.
    void ShowStored(const ReportChartData::ReadResult& result);
    void DrawBars(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;

    QVector<float> m_samples;
    ReportChartData::BarChart m_chart;
    float m_fBarWidth = 20.0f;
};
