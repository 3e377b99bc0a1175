/*
 * Shows either a placeholder text or a chart, as pages of one stacked widget. The kind given to
 * the constructor decides which chart is created and which pair of pages is used. Samples and
 * stored charts are passed to that chart, and the page is switched to it once there is something
 * to show. Sizes are fixed, so SetSize has to set both this widget and the chart.
 */
#include "QEditorChartItemWidget.h"

#include "QEditorBarChartWidget.h"
#include "QEditorLineChartWidget.h"
#include "SharpPicture.h"
#include "ui_QEditorChartItemWidget.h"

#include <QEvent>

QEditorChartItemWidget::QEditorChartItemWidget(QWidget* parent, int nChartKind, int nWidth, int nHeight)
    : QWidget(parent)
    , ui(new Ui::QEditorChartItemWidget)
    , m_nChartKind(nChartKind)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // Any other kind creates no chart, which is why the methods below test m_pChart before using
    // it.
    if (m_nChartKind == BarChartKind) {
        m_pChart = new QEditorBarChartWidget(this);
        ui->vlBarShowByChartItem->addWidget(m_pChart);
    } else if (m_nChartKind == LineChartKind) {
        m_pChart = new QEditorLineChartWidget(this);
        ui->vlLineShowByChartItem->addWidget(m_pChart);
    }
    if (m_pChart)
        m_pChart->setFixedSize(nWidth, nHeight);
    ShowPage(false);
}

QEditorChartItemWidget::~QEditorChartItemWidget()
{
    delete ui;
}

// Null when the widget holds a line chart or no chart; LineChart mirrors this.
QEditorBarChartWidget* QEditorChartItemWidget::BarChart() const
{
    return qobject_cast<QEditorBarChartWidget*>(m_pChart);
}

QEditorLineChartWidget* QEditorChartItemWidget::LineChart() const
{
    return qobject_cast<QEditorLineChartWidget*>(m_pChart);
}

int QEditorChartItemWidget::CurrentPage() const
{
    return ui->swChartItemWidget->currentIndex();
}

void QEditorChartItemWidget::ShowPage(bool bChart)
{
    const int nPlaceholder = m_nChartKind == LineChartKind ? LinePlaceholderPage : BarPlaceholderPage;
    // Each chart page directly follows its placeholder in the stack, so adding 1 selects it.
    // Reordering the pages in the form would break this. Kinds other than line use the bar
    // placeholder.
    ui->swChartItemWidget->setCurrentIndex(nPlaceholder + (bChart ? 1 : 0));
}

void QEditorChartItemWidget::SetTemperatureData(const QVector<float>& samples)
{
    // The placeholder comes first, so the early return for empty samples leaves it showing.
    ShowPage(false);
    if (samples.isEmpty() || !m_pChart)
        return;
    m_pChart->SetTemperatureData(samples);
    ShowPage(true);
}

void QEditorChartItemWidget::SetChartJson(const QByteArray& json)
{
    if (!m_pChart)
        return;
    m_pChart->SetChartJson(json);
    // A text that yields no data leaves the current page as it is, which on a new widget is the
    // placeholder.
    if (m_pChart->HasChartData())
        ShowPage(true);
}

void QEditorChartItemWidget::SetStoredChart(const ReportChartData::StoredChart& stored)
{
    if (!m_pChart)
        return;
    m_pChart->SetStoredChart(stored);
    // Same page rule as for the JSON text; only the parsing was done beforehand.
    if (m_pChart->HasChartData())
        ShowPage(true);
}

QByteArray QEditorChartItemWidget::ChartJson() const
{
    return m_pChart ? m_pChart->ChartJson() : QByteArray();
}

void QEditorChartItemWidget::SetSize(int nWidth, int nHeight)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    setFixedSize(nWidth, nHeight);
    if (m_pChart)
        m_pChart->setFixedSize(nWidth, nHeight);
}

void QEditorChartItemWidget::changeEvent(QEvent* pEvent)
{
    // Texts set from code do not follow a language change by themselves, so they are translated
    // again here.
    if (pEvent->type() == QEvent::LanguageChange) {
        setWindowTitle("QEditorChartItemWidget");
        ui->labelBarTextByChartItem->setText(tr("请选择关联内容"));
        ui->labelLineTextByChartItem->setText(tr("请选择关联内容"));
    }
    QWidget::changeEvent(pEvent);
}
