// The chart element of a report page: a bar chart of the temperatures inside one area of an IR photo of the
// report, or a line chart of the profile along a line area. Remembers the photo and the area it is bound to and
// keeps a copy of the area's samples.
#pragma once

#include "QEditorChartItemWidget.h"
#include "QWKGraphicsProxyWidget.h"

class QEditorChartItem : public QWKGraphicsProxyWidget
{
    Q_OBJECT

public:
    QEditorChartItem(int nChartKind, int nWidth, int nHeight, QGraphicsItem* parent = nullptr);

    // A copy shows what the source shows: its samples, or its stored chart when it holds none.
    void copyFrom(QWKGraphicsProxyWidget* other) override;
    // The bound photo's name.
    QString text() const override;

    int ChartType() const;
    void SetChartType(int nChartKind);
    int PhotoIndex() const;
    void SetPhotoIndex(const int& nIndex);
    void SetPhotoName(const QString& sName);
    QString AreaName() const;
    void SetAreaName(const QString& sName);
    QVector<float> TemperatureData() const;

    void SetTemperatureData(const QVector<float>& samples);
    QByteArray ChartJson() const;
    void SetChartJson(const QByteArray& json);
    // A stored chart read already off the window's thread, for an element just made.
    void SetStoredChart(const ReportChartData::StoredChart& stored);

    QEditorChartItemWidget* ChartWidget() const;

protected:
    void BeforeBodyResize(const QSize& size) override;

private:
    int m_nChartKind;
    QEditorChartItemWidget* m_pChartWidget;
    QVector<float> m_samples;
    QString m_sAreaName;
    int m_nPhotoIndex = -1;
    QString m_sPhotoName;
};
