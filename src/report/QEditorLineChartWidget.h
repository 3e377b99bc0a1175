// The line chart of a report's chart element: the temperature profile along a line area, a polyline over a
// gradient fill with the sample numbers under it.
#pragma once

#include "ReportChartCanvas.h"
#include "ReportChartData.h"

#include <QPolygonF>

class QEditorLineChartWidget : public ReportChartCanvas
{
    Q_OBJECT

public:
    explicit QEditorLineChartWidget(QWidget* parent = nullptr);

    void SetTemperatureData(const QVector<float>& samples) override;
    bool HasChartData() const override;
    QByteArray ChartJson() const override;
    void SetChartJson(const QByteArray& json) override;

    const ReportChartData::LineChart& Chart() const;
    // The samples as points of the chart rectangle, first at its left edge, last at its right.
    QPolygonF SamplePoints() const;

protected:
    void ChartRectChanged() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void DrawCurve(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;

    ReportChartData::LineChart m_chart;
};
