// The line chart of a report's chart element: the temperature profile along a line area, a polyline over a
// gradient fill with the sample numbers under it.
#pragma once

#include "ReportChartCanvas.h"
#include "ReportChartData.h"
#include "ReportLineCurve.h"

#include <QPolygonF>
#include <QVector>

class QEditorLineChartWidget : public ReportChartCanvas
{
    Q_OBJECT

public:
    explicit QEditorLineChartWidget(QWidget* parent = nullptr);

    void SetTemperatureData(const QVector<float>& samples) override;
    bool HasChartData() const override;
    QByteArray ChartJson() const override;
    void SetChartJson(const QByteArray& json) override;
    void SetStoredChart(const ReportChartData::StoredChart& stored) override;

    const ReportChartData::LineChart& Chart() const;
    // The samples as points of the chart rectangle, first at its left edge, last at its right.
    QPolygonF SamplePoints() const;
    // What the last painting drew of the curve, for the pixel columns of its device (ReportLineCurve::ShapeOf).
    ReportLineCurve::Shape DrawnShape() const;

protected:
    void ChartRectChanged() override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // The curve and the area under it for one device scale, made once for the samples and the chart rectangle and
    // drawn at every painting (the thumbnails, the page on the screen, the PDF) until either changes.
    struct Drawing {
        qreal scale = 0;
        ReportLineCurve::Shape shape;
    };
    // After a stored text was read into the chart: shown as read, or unchanged for one that could not be read.
    void ShowStored(const ReportChartData::ReadResult& result);
    const Drawing& DrawingFor(qreal scale) const;
    void ForgetDrawings();
    void DrawCurve(QPainter& painter) const;
    void DrawLabels(QPainter& painter) const;

    ReportChartData::LineChart m_chart;
    // A few scales at most: the thumbnail's and the screen's, and a PDF's while it is written.
    mutable QVector<Drawing> m_drawings;
    mutable ReportLineCurve::Shape m_drawnShape;
};
