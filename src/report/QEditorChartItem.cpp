/*
 * Ties a chart widget to a page element and holds the photo, area and samples it stands for. Chart
 * content goes through to the widget, either as samples, which are also kept in m_samples, or as a
 * stored chart, which leaves m_samples untouched. That difference decides in copyFrom which of the
 * two a copy receives. Resizing passes the new size on to the widget.
 */
#include "QEditorChartItem.h"

QEditorChartItem::QEditorChartItem(int nChartKind, int nWidth, int nHeight, QGraphicsItem* parent)
    : QWKGraphicsProxyWidget(parent)
    , m_nChartKind(nChartKind)
    , m_pChartWidget(new QEditorChartItemWidget(nullptr, nChartKind, nWidth, nHeight))
    , m_sAreaName(tr("请选择"))
    , m_sPhotoName(tr("请选择"))
{
    SetElementKind(ChartElementKind);
    SetBody(m_pChartWidget, QSize(nWidth, nHeight));
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsGeometryChanges);
    setZValue(0);
}

void QEditorChartItem::copyFrom(QWKGraphicsProxyWidget* other)
{
    CopyBaseFrom(other);
    auto* pSource = qobject_cast<QEditorChartItem*>(other);
    // A source of another element type gives only the base part.
    if (!pSource)
        return;
    CopySizesFrom(pSource);
    // A chart shown from its stored text (its photo could not be measured again) holds no samples: the copy
    // takes the stored chart, so that it shows the same and is saved with it.
    if (pSource->m_samples.isEmpty() && !pSource->ChartJson().isEmpty())
        SetChartJson(pSource->ChartJson());
    else
        SetTemperatureData(pSource->m_samples);
    m_nChartKind = pSource->m_nChartKind;
    m_sAreaName = pSource->m_sAreaName;
    m_nPhotoIndex = pSource->m_nPhotoIndex;
    m_sPhotoName = pSource->m_sPhotoName;
}

QString QEditorChartItem::text() const
{
    return m_sPhotoName;
}

int QEditorChartItem::ChartType() const
{
    return m_nChartKind;
}

// Changes the recorded number only: the chart widget chose its bar or line chart in its
// constructor and keeps it.
void QEditorChartItem::SetChartType(int nChartKind)
{
    m_nChartKind = nChartKind;
}

// -1 until a photo index is set.
int QEditorChartItem::PhotoIndex() const
{
    return m_nPhotoIndex;
}

void QEditorChartItem::SetPhotoIndex(const int& nIndex)
{
    m_nPhotoIndex = nIndex;
}

void QEditorChartItem::SetPhotoName(const QString& sName)
{
    m_sPhotoName = sName;
}

QString QEditorChartItem::AreaName() const
{
    return m_sAreaName;
}

void QEditorChartItem::SetAreaName(const QString& sName)
{
    m_sAreaName = sName;
}

QVector<float> QEditorChartItem::TemperatureData() const
{
    return m_samples;
}

void QEditorChartItem::SetTemperatureData(const QVector<float>& samples)
{
    if (!m_pChartWidget)
        return;
    m_samples = samples;
    m_pChartWidget->SetTemperatureData(samples);
}

QByteArray QEditorChartItem::ChartJson() const
{
    return m_pChartWidget ? m_pChartWidget->ChartJson() : QByteArray();
}

// Does not clear m_samples. Since copyFrom prefers samples when there are some, this suits an
// element that holds none.
void QEditorChartItem::SetChartJson(const QByteArray& json)
{
    if (m_pChartWidget)
        m_pChartWidget->SetChartJson(json);
}

void QEditorChartItem::SetStoredChart(const ReportChartData::StoredChart& stored)
{
    if (m_pChartWidget)
        m_pChartWidget->SetStoredChart(stored);
}

QEditorChartItemWidget* QEditorChartItem::ChartWidget() const
{
    return m_pChartWidget;
}

void QEditorChartItem::BeforeBodyResize(const QSize& size)
{
    // The widget and the chart inside it have fixed sizes, so they do not follow a resize of the
    // element by themselves and are given the new size here.
    m_pChartWidget->SetSize(size.width(), size.height());
}
