// Base of the two chart painters of a report's chart element: what the body asks of either painter, and a white
// widget with the chart rectangle inside fixed margins, the six horizontal grid lines and the small label font,
// laid out again on every resize.
#pragma once

#include <QColor>
#include <QByteArray>
#include <QFont>
#include <QVector>
#include <QWidget>

class QPainter;

namespace ReportChartData {
struct ReadResult;
struct StoredChart;
}

class ReportChartCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLeftMargin = 15;
    static constexpr int kTopMargin = 5;
    static constexpr int kRightMargin = 5;
    static constexpr int kBottomMargin = 10;
    static constexpr int kMinWidth = 250;
    static constexpr int kMinHeight = 168;

    virtual void SetTemperatureData(const QVector<float>& samples) = 0;
    virtual bool HasChartData() const = 0;
    virtual QByteArray ChartJson() const = 0;
    virtual void SetChartJson(const QByteArray& json) = 0;
    // The chart of a stored text read already (ReportChartData::ReadStoredChart), for a chart that shows nothing yet.
    virtual void SetStoredChart(const ReportChartData::StoredChart& stored) = 0;

    QRect ChartRect() const;

protected:
    explicit ReportChartCanvas(QWidget* parent = nullptr);

    // The chart rectangle of the present size, then what the painter derives from it.
    void LayoutChart();
    virtual void ChartRectChanged();
    // The grid's y of division i of five, from the bottom.
    qreal GridY(int i) const;
    // Antialiasing on, everything white.
    void BeginPaint(QPainter& painter);
    void DrawGrid(QPainter& painter);
    void UseLabelPen(QPainter& painter) const;
    // A label aligned in its box but never clipped to it: a PDF measures the small font a little wider than the
    // screen does, and a clip to the box cut the label there, or lost it whole near the widget's top.
    static void DrawLabel(QPainter& painter, const QRect& box, int nAlignment, const QString& sText);

    void resizeEvent(QResizeEvent* pEvent) override;

    QColor m_accentColor{"#005FFC"};
    QColor m_gridColor{"#F0F0F0"};
    QColor m_textColor{"#000000"};
    QFont m_labelFont;

private:
    QRect m_chartRect;
};
