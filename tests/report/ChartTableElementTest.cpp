/*
 * Drives the report's chart and table elements through their setters, then reads the outcome from
 * the widgets inside them: the page shown, the layout numbers, the model cells, the painted pixels
 * and the stored JSON. A test with a _data twin runs once for each row the twin adds. Elements are
 * built afresh inside the tests, which share only the constant headers and rows at the top and the
 * small helpers after them. Data goes in as samples, rows or stored JSON, and several tests send
 * it round through the JSON or copyFrom to see that nothing changes. The table sizes rest on a
 * width of 516 and rows 35 high.
 */
#include "ChartTableElementTest.h"

#include "QEditorBarChartWidget.h"
#include "QEditorChartItem.h"
#include "QEditorLineChartWidget.h"
#include "QEditorTableItem.h"
#include "QEditorTableWidget.h"
#include "QReportGraphicsView.h"
#include "ReportChartData.h"
#include "ReportLineCurve.h"
#include "ReportTestSupport.h"
#include "TemperatureItemDelegate.h"

#include <QGraphicsScene>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <cmath>

namespace {

// The order fixes the column numbers used below: 0 is the area, 1 the highest, 2 the average and 3
// the lowest temperature. The number of headers also sets the expected widths, 516 / 4 = 129.
const QStringList kTemperatureHeaders = {QString::fromUtf8("区域"), QString::fromUtf8("最高温"),
                                         QString::fromUtf8("平均温"), QString::fromUtf8("最低温")};
// Cells are text with the unit included, one for each temperature header. Row 2, the R1 row, is
// the one the JSON tests compare cell by cell, so a change here has to be made in their data too.
const QVector<QStringList> kThreeAreas = {{"C1", "30.1℃", "28.0℃", "25.2℃"},
                                          {"L1", "29.0℃", "27.0℃", "26.0℃"},
                                          {"R1", "31.5℃", "28.0℃", "24.3℃"}};

// Rises by half a degree a sample, so Samples(41) runs from 20.0 to 40.0 and Samples(30) ends at
// 34.5. The values differ, which gives the charts a real temperature range.
QVector<float> Samples(int n, float fFrom = 20.0f)
{
    QVector<float> samples;
    for (int i = 0; i < n; ++i)
        samples.append(fFrom + i * 0.5f);
    return samples;
}

// The height of 70 is the title row and the header row at 35 each, with no data rows yet. The
// header is set here so that callers can go straight on to rows, JSON or column switches.
std::unique_ptr<QEditorTableItem> TemperatureTable()
{
    auto pTable = std::make_unique<QEditorTableItem>(516, 70);
    pTable->SetTableHeader(QString::fromUtf8("温度信息"), kTemperatureHeaders);
    return pTable;
}

QEditorTableWidget* TableOf(const QEditorTableItem& item)
{
    return item.TableItemWidget()->TableWidget();
}

// nRow counts data rows only, from 0, leaving out the title and header rows that the model holds
// above them. value() returns an empty list for a row that is not there, so a missing row fails
// the comparison and does not stop the program.
QStringList DataRow(const QEditorTableItem& item, int nRow)
{
    return TableOf(item)->Rows().value(nRow);
}

} // namespace

void ChartTableElementTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void ChartTableElementTest::chartPlaceholderUntilSamples_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("placeholder");
    // The enumerators are cast because a value put into a row must have exactly the type its
    // column was declared with.
    QTest::newRow("bar") << int(BarChartKind) << int(QEditorChartItemWidget::BarPlaceholderPage);
    QTest::newRow("line") << int(LineChartKind) << int(QEditorChartItemWidget::LinePlaceholderPage);
}

// Goes from no samples to 30 and back to none: the placeholder has to return when the samples are
// taken away, not just be there at the start.
void ChartTableElementTest::chartPlaceholderUntilSamples()
{
    QFETCH(int, kind);
    QFETCH(int, placeholder);
    QEditorChartItem chart(kind, 250, 168);
    QCOMPARE(chart.GetElementKind(), int(ChartElementKind));
    QCOMPARE(chart.ChartType(), kind);
    QEditorChartItemWidget* pBody = chart.ChartWidget();
    QCOMPARE(pBody->CurrentPage(), placeholder);
    // The label is found by its object name, so renaming it in the widget means changing the name
    // here as well.
    QCOMPARE(pBody->findChild<QLabel*>(kind == BarChartKind ? "labelBarTextByChartItem" : "labelLineTextByChartItem")->text(),
             QString::fromUtf8("请选择关联内容"));
    chart.SetTemperatureData(Samples(30));
    // The page with the drawn chart comes directly after its placeholder in the page numbering.
    // This test and the stored chart test both count on that order.
    QCOMPARE(pBody->CurrentPage(), placeholder + 1);
    QCOMPARE(chart.TemperatureData().size(), 30);
    chart.SetTemperatureData({});
    QCOMPARE(pBody->CurrentPage(), placeholder);
}

void ChartTableElementTest::chartBoundToNothing()
{
    QEditorChartItem chart(BarChartKind, 250, 168);
    QCOMPARE(chart.PhotoIndex(), -1);
    QCOMPARE(chart.text(), QString::fromUtf8("请选择"));
    QCOMPARE(chart.AreaName(), QString::fromUtf8("请选择"));
    // An empty area: no stored chart, so the file keeps no chart data for it.
    QVERIFY(chart.ChartJson().isEmpty());
    // Binding a photo changes the text shown for the element but not its page; without samples the
    // placeholder stays.
    chart.SetPhotoIndex(3);
    chart.SetPhotoName("IR_0003.jpg");
    QCOMPARE(chart.ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::BarPlaceholderPage));
    QCOMPARE(chart.text(), QString("IR_0003.jpg"));
}

void ChartTableElementTest::barChartLayout_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("chartRect");
    QTest::addColumn<float>("barWidth");
    // The chart area leaves 15 on the left and 5 on the right, so 250 gives 230, and 5 above and
    // 10 below, so 168 gives 153. Twenty bars with 19 gaps of 2 fill that width: (230 - 38) / 20 =
    // 9.6, and for 516, (496 - 38) / 20 = 22.9.
    QTest::newRow("250") << 250 << QRect(15, 5, 230, 153) << 9.6f;
    QTest::newRow("516") << 516 << QRect(15, 5, 496, 153) << 22.9f;
}

void ChartTableElementTest::barChartLayout()
{
    QFETCH(int, width);
    QFETCH(QRect, chartRect);
    QFETCH(float, barWidth);
    QEditorChartItem chart(BarChartKind, width, 168);
    chart.SetTemperatureData(Samples(41));
    QEditorBarChartWidget* pBar = chart.ChartWidget()->BarChart();
    QCOMPARE(pBar->size(), QSize(width, 168));
    QCOMPARE(pBar->ChartRect(), chartRect);
    // The width is a float result of a division, so it is compared within a tolerance.
    QVERIFY(qAbs(pBar->BarWidth() - barWidth) < 1e-4f);
    // The row of bars is centred.
    const qreal rowWidth = 19 * 2.0 + 20 * pBar->BarWidth();
    // With these widths the row takes up the whole area, 38 + 20 * 9.6 = 230, so the centring
    // offset is about 0 and the first bar starts near 15.
    QVERIFY(qAbs(pBar->BarsLeft() - (chartRect.left() + (chartRect.width() - rowWidth) / 2)) < 1e-3);
}

// The samples are spread evenly in rising order, so the first point must be the lower left corner
// of the chart area and the last the upper right one.
void ChartTableElementTest::lineChartPoints()
{
    QEditorChartItem chart(LineChartKind, 250, 168);
    chart.SetTemperatureData({20.0f, 25.0f, 30.0f});
    const QPolygonF points = chart.ChartWidget()->LineChart()->SamplePoints();
    const QRect rect = chart.ChartWidget()->LineChart()->ChartRect();
    QCOMPARE(points.size(), 3);
    QCOMPARE(points.first(), QPointF(rect.left(), rect.bottom()));
    // Written as left + width and bottom - height because QRect::right() and bottom() are one less
    // than the sum of the origin and the size. The curve spans the full width, one pixel beyond
    // right().
    QCOMPARE(points.last(), QPointF(rect.left() + rect.width(), rect.bottom() - rect.height()));

    // A flat profile lies on the bottom edge, its axis from t to t + 1.
    chart.SetTemperatureData(QVector<float>(5, 26.0f));
    for (const QPointF& point : chart.ChartWidget()->LineChart()->SamplePoints())
        QCOMPARE(point.y(), qreal(rect.bottom()));
    // The lowest and highest samples are both 26.0, which alone would give a range of zero. With
    // the top at 27.0 the range is 1, and each sample lies at (26 - 26) / 1 = 0 of the height.
    QCOMPARE(chart.ChartWidget()->LineChart()->Chart().fMaxTemperature, 27.0f);

    // One sample: nothing to connect.
    chart.SetTemperatureData({26.0f});
    QVERIFY(chart.ChartWidget()->LineChart()->SamplePoints().isEmpty());
}

// A line chart of the most samples a chart holds is drawn with a few points a pixel column, made once for its samples
// and size and reused at every painting of its page (its thumbnail, the page on the screen), until they change.
void ChartTableElementTest::lineChartDrawnOnceAndReused()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.AddLineChart(1);
    // The chart just added is expected to be the page's first control. qobject_cast gives null for
    // another kind of element, and the check after it ends the test before the pointer is used.
    auto* pChart = qobject_cast<QEditorChartItem*>(page.GetControls().first().pElement);
    QVERIFY(pChart);
    QVector<float> samples(ReportChartData::kMaxLineSamples);
    // A slow wave between 5 and 35 with a small tooth of 0 to 0.6 on it, repeating every seven
    // samples. Neighbouring samples differ, so the many samples that share a pixel column cover a
    // range of heights.
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 20.0f + 15.0f * std::sin(i * 0.01f) + 0.1f * (i % 7);
    pChart->SetTemperatureData(samples);
    QEditorLineChartWidget* pLine = pChart->ChartWidget()->LineChart();
    const int nColumns = pLine->ChartRect().width();

    page.RenderToImage();
    // This copy shares its buffer with the widget's shape through Qt's implicit sharing, which is
    // what makes the address comparisons below meaningful. Holding it also keeps the old buffer
    // alive, so a rebuilt shape cannot land at the same address by chance.
    const ReportLineCurve::Shape first = pLine->DrawnShape();
    QVERIFY(!first.bandRects.isEmpty());
    // At most one rectangle a pixel column, however many samples there are. The line part stays
    // empty because a chart this dense is drawn as bands.
    QVERIFY(first.bandRects.size() <= nColumns);
    QVERIFY(first.line.isEmpty());
    page.RenderToImage();
    // Equal addresses mean that the second painting used the same buffer; equal contents alone
    // would not tell a reused shape from one worked out again.
    QCOMPARE(pLine->DrawnShape().bandRects.constData(), first.bandRects.constData());

    // New samples, a new drawing.
    samples[0] = 80.0f;
    pChart->SetTemperatureData(samples);
    page.RenderToImage();
    QVERIFY(pLine->DrawnShape().bandRects.constData() != first.bandRects.constData());
    QVERIFY(pLine->DrawnShape().bandRects.size() <= nColumns);
}

// The rows flagged false still carry samples or percentages, so it is the flag and not the lack of
// data that decides. A line chart keeps its keys at the top level, while a bar chart nests them
// under chart_data.
void ChartTableElementTest::storedChartShownWhenItSaysSo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("shown");
    QTest::newRow("line with data")
        << int(LineChartKind) << QByteArray(R"({"isHaveChartData":true,"minTemperature":1,"maxTemperature":2,"temperatureData":[20,21,22]})")
        << true;
    QTest::newRow("line flagged without data")
        << int(LineChartKind) << QByteArray(R"({"isHaveChartData":false,"minTemperature":1,"maxTemperature":2,"temperatureData":[20,21,22]})")
        << false;
    QTest::newRow("bar with data")
        << int(BarChartKind)
        << QByteArray(R"({"chart_data":{"isHaveChartData":true,"max_percent":60,"bucket_percentages":[50,50],"bucket_labels":["1.0","2.0"]}})")
        << true;
    QTest::newRow("bar flagged without data")
        << int(BarChartKind) << QByteArray(R"({"chart_data":{"isHaveChartData":false,"bucket_percentages":[50,50]}})")
        << false;
}

// The samples or percentages are counted for the flagged rows as well: a chart marked as having no
// data is still read in full and only its page stays on the placeholder.
void ChartTableElementTest::storedChartShownWhenItSaysSo()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, json);
    QFETCH(bool, shown);
    QEditorChartItem chart(kind, 250, 168);
    const int nPlaceholder = kind == BarChartKind ? QEditorChartItemWidget::BarPlaceholderPage
                                                  : QEditorChartItemWidget::LinePlaceholderPage;
    chart.SetChartJson(json);
    QCOMPARE(chart.ChartWidget()->CurrentPage(), nPlaceholder + (shown ? 1 : 0));
    // Stored charts come back as they were written.
    if (kind == LineChartKind)
        QCOMPARE(chart.ChartWidget()->LineChart()->Chart().samples.size(), 3);
    else
        QCOMPARE(chart.ChartWidget()->BarChart()->Chart().percentages.size(), 2);
}

void ChartTableElementTest::brokenStoredBarChartShowsNothing()
{
    QEditorChartItem chart(BarChartKind, 250, 168);
    // Samples go in first so that there is a chart to lose. Unreadable text clears it, unlike a
    // table, which keeps its rows in that case.
    chart.SetTemperatureData(Samples(10));
    chart.SetChartJson("not json");
    QVERIFY(chart.ChartWidget()->BarChart()->Chart().percentages.isEmpty());
    QVERIFY(chart.ChartJson().isEmpty());
}

void ChartTableElementTest::chartCopies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromStoredText");
    QTest::newRow("bar with samples") << int(BarChartKind) << false;
    QTest::newRow("bar from its stored text") << int(BarChartKind) << true;
    QTest::newRow("line with samples") << int(LineChartKind) << false;
    QTest::newRow("line from its stored text") << int(LineChartKind) << true;
}

// A chart can hold its data as samples or as stored text, and copyFrom has to carry over both. The
// source differs from the copy in size, photo and area, so values left at their defaults would
// show up.
void ChartTableElementTest::chartCopies()
{
    QFETCH(int, kind);
    QFETCH(bool, fromStoredText);
    // The source was resized by its corner.
    QEditorChartItem source(kind, 300, 200);
    // A third chart of the ordinary size supplies the stored text and the expected result. It has
    // no photo or area, so the comparison with it also shows that neither these nor the size enter
    // ChartJson.
    QEditorChartItem written(kind, 250, 168);
    written.SetTemperatureData(Samples(41));
    if (fromStoredText) {
        source.SetChartJson(written.ChartJson());
    } else {
        source.SetTemperatureData(Samples(41));
    }
    source.SetPhotoIndex(4);
    source.SetPhotoName("IR_0004.jpg");
    source.SetAreaName(kind == BarChartKind ? "R1" : "L1");

    QEditorChartItem copy(kind, 250, 168);
    copy.copyFrom(&source);
    QCOMPARE(copy.PhotoIndex(), 4);
    QCOMPARE(copy.text(), QString("IR_0004.jpg"));
    QCOMPARE(copy.AreaName(), source.AreaName());
    QCOMPARE(copy.ChartWidget()->CurrentPage(), source.ChartWidget()->CurrentPage());
    QCOMPARE(copy.ChartJson(), written.ChartJson());
    QCOMPARE(copy.CurrentSize(), QSize(300, 200));
    // The inner widget is checked apart from the element, since a copy that changed only the outer
    // size would draw its chart at the old one.
    QCOMPARE(copy.ChartWidget()->size(), QSize(300, 200));
}

void ChartTableElementTest::chartsDraw()
{
    for (int kind : {int(BarChartKind), int(LineChartKind)}) {
        QEditorChartItem chart(kind, 250, 168);
        chart.SetTemperatureData(Samples(41));
        // The two chart widgets are different classes, so both branches are cast to the common
        // base for the conditional to have one type.
        QWidget* pPainter = kind == BarChartKind ? static_cast<QWidget*>(chart.ChartWidget()->BarChart())
                                                 : static_cast<QWidget*>(chart.ChartWidget()->LineChart());
        // grab() paints the widget into a pixmap without it being shown on a screen.
        const QImage image = pPainter->grab().toImage();
        // The accent colour appears where bars or the curve are.
        bool bAccent = false;
        // Both loop conditions test bAccent, so the search ends at the first match. The colour
        // must match exactly, so at least one pixel has to be painted without blending into the
        // background.
        for (int y = 0; y < image.height() && !bAccent; ++y) {
            for (int x = 0; x < image.width() && !bAccent; ++x)
                bAccent = image.pixelColor(x, y) == QColor("#005FFC");
        }
        QVERIFY2(bAccent, kind == BarChartKind ? "bar" : "line");
        // For the bar chart this pixel lies in the margin, outside the area that starts at 15, 5,
        // so nothing but the background may be there.
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    }
}

void ChartTableElementTest::tableTitleAndHeaders_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<int>("kind");
    QTest::newRow("temperature") << QString::fromUtf8("温度信息") << kTemperatureHeaders << 0;
    QTest::newRow("ambient") << QString::fromUtf8("环境参数")
                             << QString::fromUtf8("发射率 环境温度 距离").split(' ') << 1;
    QTest::newRow("device") << QString::fromUtf8("设备信息") << QString::fromUtf8("设备型号 分辨率 时间").split(' ')
                            << 2;
    // A title that is none of the three known ones gives kind 0, the same as the temperature
    // table, and its headers are taken as they come.
    QTest::newRow("other title") << "Other" << QStringList{"a", "b"} << 0;
}

// The model starts with two rows: row 0 holds the title in one cell spanning the full set of
// columns, row 1 the headers. Data rows therefore begin at model row 2.
void ChartTableElementTest::tableTitleAndHeaders()
{
    QFETCH(QString, title);
    QFETCH(QStringList, headers);
    QFETCH(int, kind);
    QEditorTableItem table(516, 70);
    table.SetTableHeader(title, headers);
    QCOMPARE(table.GetElementKind(), int(TableElementKind));
    QCOMPARE(table.TableType(), kind);
    QCOMPARE(table.ColumnCount(), headers.size());
    QCOMPARE(table.text(), QString::fromUtf8("请选择"));
    QStandardItemModel* pModel = TableOf(table)->Model();
    QCOMPARE(pModel->rowCount(), 2);
    QCOMPARE(pModel->item(0, 0)->text(), title);
    QCOMPARE(TableOf(table)->View()->columnSpan(0, 0), headers.size());
    for (int i = 0; i < headers.size(); ++i)
        QCOMPARE(pModel->item(1, i)->text(), headers.at(i));
    QCOMPARE(TableOf(table)->View()->height(), 70);
}

void ChartTableElementTest::tableGrowsWithRows()
{
    QGraphicsScene scene(0, 0, 608, 855);
    auto pTable = TemperatureTable();
    scene.addItem(pTable.get());
    pTable->SetItemPos(QPointF(46, 200));
    // The spy is attached after the table has been placed, so it counts only the signal from
    // SetRows, which must come once and not once a row.
    QSignalSpy sizeChanged(pTable.get(), &QWKGraphicsProxyWidget::signal_sizeChanged);
    pTable->SetRows(kThreeAreas);
    // Title, header and three data rows make 5 * 35 = 175; two data rows further down make 4 * 35
    // = 140. The table grows downwards, so its position must not move.
    QCOMPARE(pTable->CurrentSize(), QSize(516, 175));
    QCOMPARE(pTable->GetItemPos(), QPointF(46, 200));
    QCOMPARE(sizeChanged.count(), 1);
    QCOMPARE(TableOf(*pTable)->View()->height(), 5 * 35);
    QCOMPARE(DataRow(*pTable, 2), kThreeAreas.at(2));
    // Rows replace rows; longer rows lose their extra cells, shorter ones get empty cells.
    pTable->SetRows({{"R1", "1", "2", "3", "extra"}, {"R2"}});
    QCOMPARE(pTable->CurrentSize(), QSize(516, 140));
    QCOMPARE(DataRow(*pTable, 0), QStringList({"R1", "1", "2", "3"}));
    QCOMPARE(DataRow(*pTable, 1), QStringList({"R2", "", "", ""}));
    // addItem made the scene an owner of the table. Taking it out again leaves the unique_ptr as
    // the only one.
    scene.removeItem(pTable.get());
}

void ChartTableElementTest::hiddenColumns()
{
    auto pTable = TemperatureTable();
    pTable->SetRows(kThreeAreas);
    pTable->SetColumnVisible(2, false);
    QTableView* pView = TableOf(*pTable)->View();
    QVERIFY(pView->isColumnHidden(2));
    QVERIFY(!pTable->IsColumnVisible(2));
    // The remaining columns share the full width: 516 / 3 = 172, and 129 again once the fourth is
    // back.
    for (int c : {0, 1, 3})
        QCOMPARE(pView->columnWidth(c), 172);
    // Rows replaced: the column stays hidden.
    pTable->SetRows(kThreeAreas.mid(0, 1));
    QVERIFY(pView->isColumnHidden(2));
    pTable->SetColumnVisible(2, true);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(pView->columnWidth(c), 129);
}

void ChartTableElementTest::hidingEveryColumnHidesTheView()
{
    auto pTable = TemperatureTable();
    for (int c = 0; c < 4; ++c)
        pTable->SetColumnVisible(c, false);
    // isHidden() tells whether the view itself was hidden. isVisible() would be no use here, as
    // the widgets are not shown on a screen and it would be false either way.
    QVERIFY(TableOf(*pTable)->View()->isHidden());
    pTable->SetColumnVisible(1, true);
    QVERIFY(!TableOf(*pTable)->View()->isHidden());
    QCOMPARE(TableOf(*pTable)->View()->columnWidth(1), 516);
}

void ChartTableElementTest::tableJsonKeepsVisibleCells_data()
{
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("readBack");
    QTest::newRow("all visible") << -1 << QStringList{"R1", "31.5℃", "28.0℃", "24.3℃"}
                                 << QStringList{"R1", "31.5℃", "28.0℃", "24.3℃"};
    // The hidden cell is left out of the text, so four cells become three. Reading back puts an
    // empty cell at column 2 and 24.3℃ returns to column 3, but the average itself is not kept. A
    // hidden value of -1, as in the row above, hides nothing.
    QTest::newRow("average hidden") << 2 << QStringList{"R1", "31.5℃", "24.3℃"}
                                    << QStringList{"R1", "31.5℃", "", "24.3℃"};
    QTest::newRow("area hidden") << 0 << QStringList{"31.5℃", "28.0℃", "24.3℃"}
                                 << QStringList{"", "31.5℃", "28.0℃", "24.3℃"};
}

void ChartTableElementTest::tableJsonKeepsVisibleCells()
{
    QFETCH(int, hidden);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, readBack);
    auto pTable = TemperatureTable();
    pTable->SetRows(kThreeAreas);
    if (hidden >= 0)
        pTable->SetColumnVisible(hidden, false);
    const QByteArray json = pTable->TableJson();
    // The text must be compact JSON on a single line.
    QVERIFY(!json.contains('\n'));
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    QCOMPARE(root.value("isHaveChartData").toBool(), true);
    QCOMPARE(root.value("dataRows").toArray().size(), 3);
    QStringList cells;
    for (const QJsonValue& cell : root.value("dataRows").toArray().at(2).toArray())
        cells.append(cell.toString());
    QCOMPARE(cells, stored);

    // Read back as a report file does: the column flags first, then the rows.
    auto pRead = TemperatureTable();
    if (hidden >= 0)
        pRead->SetColumnVisible(hidden, false);
    // A stored row of three cells does not say which column is missing. With column 2 already
    // hidden the third cell goes to column 3, which is why the flags have to be set before the
    // rows are read.
    pRead->SetTableJson(json);
    QCOMPARE(DataRow(*pRead, 2), readBack);
    // And written again, nothing is lost.
    QCOMPARE(pRead->TableJson(), json);
}

void ChartTableElementTest::tableJsonWithoutData()
{
    auto pTable = TemperatureTable();
    // The text holds a row but is flagged as having no data, so the model keeps just its title and
    // header rows.
    pTable->SetTableJson(R"({"isHaveChartData":false,"dataRows":[["R1","1","2","3"]]})");
    QCOMPARE(TableOf(*pTable)->Model()->rowCount(), 2);
    pTable->SetRows(kThreeAreas);
    // Broken texts leave the rows as they are.
    for (const QByteArray& json : {QByteArray("[1]"), QByteArray("{"), QByteArray(R"({"isHaveChartData":true})")}) {
        // The three texts fail in different ways: an array in place of an object, JSON that is cut
        // off, and an object flagged as having data but without dataRows.
        pTable->SetTableJson(json);
        QCOMPARE(TableOf(*pTable)->Rows(), kThreeAreas);
    }
}

void ChartTableElementTest::invalidColumnRefused()
{
    auto pTable = TemperatureTable();
    // With four columns, 4 is the first number past the end. The calls must be ignored without
    // hiding a valid column.
    pTable->SetColumnVisible(4, false);
    pTable->SetColumnVisible(-1, false);
    pTable->SetColumnVisible(100, false);
    for (int c = 0; c < 4; ++c)
        QVERIFY(!TableOf(*pTable)->View()->isColumnHidden(c));
}

void ChartTableElementTest::tableCopies()
{
    auto pSource = TemperatureTable();
    pSource->SetRows(kThreeAreas);
    pSource->SetColumnVisible(2, false);
    pSource->SetPhotoIndex(2);
    pSource->SetPhotoName("IR_0002.jpg");
    // Built without a header, so the title, columns and flags the checks rely on have to come from
    // copyFrom.
    QEditorTableItem copy(516, 70);
    copy.copyFrom(pSource.get());
    QCOMPARE(copy.TableType(), 0);
    // The rows are copied whole, with the hidden average still in them, so showing the column
    // again in the copy can bring it back. Only the JSON leaves it out.
    QCOMPARE(copy.Rows(), kThreeAreas);
    QVERIFY(!copy.IsColumnVisible(2));
    QCOMPARE(copy.CurrentSize(), QSize(516, 175));
    QCOMPARE(copy.PhotoIndex(), 2);
    QCOMPARE(copy.text(), QString("IR_0002.jpg"));
    QCOMPARE(copy.TableJson(), pSource->TableJson());

    // A table shown from its stored text holds no rows of its own; its copy still shows and saves them.
    auto pStored = TemperatureTable();
    pStored->SetTableJson(pSource->TableJson());
    QEditorTableItem storedCopy(516, 70);
    storedCopy.copyFrom(pStored.get());
    QCOMPARE(storedCopy.Rows().size(), 3);
    QCOMPARE(storedCopy.TableJson(), pStored->TableJson());
}

void ChartTableElementTest::rowFills()
{
    // Even rows are grey and odd rows white. As two rows stand above the data, data row n and
    // model row n + 2 get the same fill.
    QCOMPARE(TemperatureItemDelegate::RowFill(0), QColor("#F3F3F3"));
    QCOMPARE(TemperatureItemDelegate::RowFill(1), QColor("#FFFFFF"));
    QCOMPARE(TemperatureItemDelegate::RowFill(2), QColor("#F3F3F3"));
    QCOMPARE(TemperatureItemDelegate::RowFill(3), QColor("#FFFFFF"));
    QCOMPARE(TemperatureItemDelegate::RowFill(4), QColor("#F3F3F3"));

    auto pTable = TemperatureTable();
    pTable->SetRows(kThreeAreas);
    QTableView* pView = TableOf(*pTable)->View();
    // The delegate's height of 35 is the figure behind the 70, 140 and 175 expected of the tables
    // above.
    QCOMPARE(pView->itemDelegate()->sizeHint(QStyleOptionViewItem(), pView->model()->index(2, 0)), QSize(100, 35));
    const QImage image = pView->grab().toImage();
    // The first data row is grey, the second white.
    QCOMPARE(image.pixelColor(3, 2 * 35 + 3), QColor("#F3F3F3"));
    // The y value is 3 * 35 + 3 = 108, three pixels into model row 3, which keeps the sample off
    // the row's border.
    QCOMPARE(image.pixelColor(3, 3 * 35 + 3), QColor("#FFFFFF"));
}
