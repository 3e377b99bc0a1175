// The body of a chart element: a placeholder card for its kind until the chart has data, then the bar or the
// line painter.
#pragma once

#include <QWidget>

class QEditorBarChartWidget;
class QEditorLineChartWidget;
class ReportChartCanvas;

namespace ReportChartData {
struct StoredChart;
}

namespace Ui {
class QEditorChartItemWidget;
}

// The kind of chart an element shows, fixed when it is built.
enum ChartKind {
    BarChartKind = 0,
    LineChartKind = 1,
};

class QEditorChartItemWidget : public QWidget
{
    Q_OBJECT

public:
    // Pages of the body.
    enum ChartPage {
        BarPlaceholderPage = 0,
        BarChartPage = 1,
        LinePlaceholderPage = 2,
        LineChartPage = 3,
    };

    QEditorChartItemWidget(QWidget* parent, int nChartKind, int nWidth, int nHeight);
    ~QEditorChartItemWidget() override;

    // Non-empty samples show the chart; an empty list shows the placeholder and leaves the painter as it was.
    void SetTemperatureData(const QVector<float>& samples);
    // A stored chart; it is shown when it says it has data.
    void SetChartJson(const QByteArray& json);
    // The same, read already (ReportChartData::ReadStoredChart), for a body that shows no chart yet.
    void SetStoredChart(const ReportChartData::StoredChart& stored);
    QByteArray ChartJson() const;
    void SetSize(int nWidth, int nHeight);

    int CurrentPage() const;
    QEditorBarChartWidget* BarChart() const;
    QEditorLineChartWidget* LineChart() const;

protected:
    void changeEvent(QEvent* pEvent) override;

private:
    void ShowPage(bool bChart);

    Ui::QEditorChartItemWidget* ui;
    int m_nChartKind;
    ReportChartCanvas* m_pChart = nullptr;
    int m_nWidth;
    int m_nHeight;
};
