/*
 * Checks how charts and tables on a report page take their content from a thermal photo. A test
 * writes a photo file with known shapes, reads it back into a ReportPhotoInfo record, binds page
 * elements by photo index and area name, and hands the record to RefreshLinkedElements, which
 * fills them. Sizes, rows, samples and the place of the next control are then compared with that
 * record. The temporary folders and the global temperature unit are shared state that init() and
 * cleanup() renew around a test, so a test sets its unit itself.
 */
#include "LinkedElementsTest.h"

#include "PhotoDataAnalysis.h"
#include "PublicDefsData.h"
#include "QEditorChartItem.h"
#include "QEditorTableItem.h"
#include "QEditorTableWidget.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportTestSupport.h"
#include "TestAppDir.h"

#include <QFile>
#include <QGraphicsTextItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A circle, a line and a rectangle, stored in another order than their names sort in.
const QString kShapes = QStringLiteral(
    R"([{"id":1,"type":"R","x":50,"y":60,"w":40,"h":30},)"
    R"({"id":1,"type":"L","x1":10,"y1":10,"x2":100,"y2":80},)"
    R"({"id":1,"type":"C","x":150,"y":200,"radius":20}])");

std::unique_ptr<TestAppDir> g_appDir;
// Holds the photo files of the running test; WritePhoto() dereferences it, so init() must have
// made it first.
std::unique_ptr<QTemporaryDir> g_files;

// The record the editor keeps for a thermal photo file it placed, read as the editor reads it.
ReportPhotoInfo RecordOf(const QString& sPath, int nPhotoIndex)
{
    ReportPhotoInfo record;
    record.nPhotoIndex = nPhotoIndex;
    record.sPath = sPath;
    record.sName = QFileInfo(sPath).fileName();
    PhotoDataAnalysis reader;
    // A file that cannot be read gives a record with index, path and name but no areas. QVERIFY
    // cannot be used in a function that returns a value, so a comparison in the test has to notice
    // the empty area map.
    if (!reader.analysisPhotoData(sPath, record.image, record.sItemJson, record.sDataJson, record.info))
        return record;
    // The shapes' JSON is an output of analysisPhotoData(), so the areas can be worked out after
    // that call and not before it.
    reader.analysisItemJson(record.sItemJson);
    record.areaMap = reader.getAreaMap();
    return record;
}

QString WritePhoto(const QString& sName)
{
    const QString sPath = g_files->filePath(sName);
    return ReportTestSupport::WriteThermalPhoto(sPath, kShapes) ? sPath : QString();
}

ControlPositionInfo Control(QReportGraphicsView& page, int i)
{
    // value() gives a default record for an index past the end, where at() would stop the whole
    // run with an assertion in a debug build.
    return page.GetControls().value(i);
}

} // namespace

void LinkedElementsTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void LinkedElementsTest::init()
{
    g_appDir = std::make_unique<TestAppDir>();
    g_files = std::make_unique<QTemporaryDir>();
    QVERIFY(g_files->isValid());
    // The unit is a global and outlives the test. A row that left it at 2 would change the
    // temperature texts the next row expects, so it is put back both here and in cleanup().
    g_nTemperatureUnitId = 0;
}

void LinkedElementsTest::cleanup()
{
    g_nTemperatureUnitId = 0;
    g_files.reset();
    g_appDir.reset();
}

void LinkedElementsTest::everyKindAdded_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    // Compared with ChartType() for the two charts and with TableType() for the three tables; the
    // cast that succeeds in the test decides which.
    QTest::addColumn<int>("kind");
    QTest::newRow("bar chart") << int(BarChartControl) << QSize(250, 168) << int(BarChartKind);
    QTest::newRow("line chart") << int(LineChartControl) << QSize(250, 168) << int(LineChartKind);
    QTest::newRow("temperature table") << int(TemperatureTableControl) << QSize(516, 70) << 0;
    QTest::newRow("ambient table") << int(AmbientTableControl) << QSize(516, 70) << 1;
    QTest::newRow("device table") << int(DeviceTableControl) << QSize(516, 70) << 2;
}

void LinkedElementsTest::everyKindAdded()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QReportGraphicsView page(nullptr, 2, true);
    switch (type) {
    case BarChartControl: page.AddBarChart(7); break;
    case LineChartControl: page.AddLineChart(7); break;
    case TemperatureTableControl: page.AddTemperatureTable(7); break;
    case AmbientTableControl: page.AddAmbientTable(7); break;
    default: page.AddDeviceTable(7); break;
    }
    const ControlPositionInfo info = Control(page, 0);
    QCOMPARE(page.GetControls().size(), 1);
    QCOMPARE(info.nType, type);
    // The control's own number, handed in as 7 so that it cannot be mistaken for its list
    // position, 0.
    QCOMPARE(info.nIndex, 7);
    QVERIFY(info.pCaption);
    QCOMPARE(info.pElement->CurrentSize(), size);
    if (auto* pChart = qobject_cast<QEditorChartItem*>(info.pElement)) {
        QCOMPARE(pChart->ChartType(), kind);
        QVERIFY(pChart->IsResizable());
    } else {
        auto* pTable = qobject_cast<QEditorTableItem*>(info.pElement);
        QVERIFY(pTable);
        QCOMPARE(pTable->TableType(), kind);
        QVERIFY(!pTable->IsResizable());
        QCOMPARE(pTable->ColumnCount(), kind == 0 ? 4 : 3);
    }
}

void LinkedElementsTest::tableRowsPushTheNextControlDown_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("lastRow");
    QTest::newRow("temperatures") << int(TemperatureTableControl) << 0 << QStringList();
    QTest::newRow("temperatures in Fahrenheit") << int(TemperatureTableControl) << 2 << QStringList();
    // 77.0℉ is 25 °C, as 25 × 1.8 + 32 = 77. The kelvin row below expects the same temperature,
    // 298.15 K, as 298.1K.
    QTest::newRow("ambient, Fahrenheit") << int(AmbientTableControl) << 2 << QStringList{"0.95", "77.0℉", "1.7m"};
    QTest::newRow("ambient, kelvin") << int(AmbientTableControl) << 1 << QStringList{"0.95", "298.1K", "1.7m"};
    QTest::newRow("device") << int(DeviceTableControl) << 0 << QStringList();
}

void LinkedElementsTest::tableRowsPushTheNextControlDown()
{
    QFETCH(int, type);
    QFETCH(int, unit);
    QFETCH(QStringList, lastRow);
    // Set before the photo is read and the page refreshed, so that both work in the row's unit.
    // The expected cell below takes maxTemp from the record without converting it.
    g_nTemperatureUnitId = unit;
    const QString sPath = WritePhoto("IR_0001.jpg");
    const ReportPhotoInfo record = RecordOf(sPath, 0);
    QCOMPARE(record.areaMap.keys(), QStringList({"C1", "L1", "R1"}));

    QReportGraphicsView page(nullptr, 2, true);
    page.AddControl(type, 1);
    page.AddBodyText(2);
    auto* pTable = qobject_cast<QEditorTableItem*>(Control(page, 0).pElement);
    // Taken before the refresh, as the starting point for the shift the new rows cause.
    const qreal textY = Control(page, 1).y;
    pTable->SetPhotoIndex(0);
    // The map key, an element, is null here: the table finds its record by the nPhotoIndex inside
    // it, 0, which SetPhotoIndex() gave the table too.
    page.RefreshLinkedElements({{nullptr, record}});

    const QVector<QStringList> rows = pTable->Rows();
    const int nRows = type == TemperatureTableControl ? 3 : 1;
    QCOMPARE(rows.size(), nRows);
    // An empty table is 70 high and a row adds 35: three areas make 3 × 35 + 70 = 175, and the
    // text below moves down by 105.
    QCOMPARE(pTable->CurrentSize(), QSize(516, nRows * 35 + 70));
    QCOMPARE(Control(page, 1).y, textY + nRows * 35);
    if (type == TemperatureTableControl) {
        QCOMPARE(rows.at(0).at(0), QString("C1"));
        QCOMPARE(rows.at(2).at(0), QString("R1"));
        const PhotoAreaInfo r1 = record.areaMap.value("R1");
        QCOMPARE(rows.at(2).at(1), QString::number(r1.maxTemp, 'f', 1) + TemperatureUnitText(unit));
        QVERIFY(rows.at(2).at(3).endsWith(TemperatureUnitText(unit)));
    } else if (type == DeviceTableControl) {
        QCOMPARE(rows.at(0).mid(0, 2), QStringList({"VX310", "256*192"}));
        QCOMPARE(rows.at(0).at(2), QFileInfo(sPath).lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    } else {
        QCOMPARE(rows.last(), lastRow);
    }
}

void LinkedElementsTest::chartGetsItsAreaSamples()
{
    // Photo index 4 differs from the control numbers 1 and 2, so a chart that looked up its own
    // number would find nothing.
    const ReportPhotoInfo record = RecordOf(WritePhoto("IR_0002.jpg"), 4);
    QReportGraphicsView page(nullptr, 2, true);
    page.AddBarChart(1);
    page.AddLineChart(2);
    auto* pBar = qobject_cast<QEditorChartItem*>(Control(page, 0).pElement);
    auto* pLine = qobject_cast<QEditorChartItem*>(Control(page, 1).pElement);
    pBar->SetPhotoIndex(4);
    pBar->SetAreaName("R1");
    pLine->SetPhotoIndex(4);
    pLine->SetAreaName("L1");
    page.RefreshLinkedElements({{nullptr, record}});
    QCOMPARE(pBar->TemperatureData(), record.areaMap.value("R1").temps);
    // Without this, two empty sample lists would pass the comparison above.
    QVERIFY(!pBar->TemperatureData().isEmpty());
    QCOMPARE(pBar->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::BarChartPage));
    QCOMPARE(pLine->TemperatureData(), record.areaMap.value("L1").temps);
    QCOMPARE(pLine->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::LineChartPage));
}

void LinkedElementsTest::recordOfAnotherPhotoChangesNothing()
{
    const ReportPhotoInfo record = RecordOf(WritePhoto("IR_0003.jpg"), 1);
    QReportGraphicsView page(nullptr, 2, true);
    page.AddBarChart(1);
    page.AddTemperatureTable(2);
    auto* pBar = qobject_cast<QEditorChartItem*>(Control(page, 0).pElement);
    auto* pTable = qobject_cast<QEditorTableItem*>(Control(page, 1).pElement);
    // The record has photo index 1, so neither element, both bound to 2, may take anything from
    // it.
    pBar->SetPhotoIndex(2);
    pBar->SetAreaName("R1");
    pTable->SetPhotoIndex(2);
    // A bound photo whose area is gone leaves the chart as it was, too.
    auto* pOther = qobject_cast<QEditorChartItem*>(Control(page, 0).pElement);
    page.RefreshLinkedElements({{nullptr, record}});
    QVERIFY(pOther->TemperatureData().isEmpty());
    QCOMPARE(pBar->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::BarPlaceholderPage));
    QVERIFY(pTable->Rows().isEmpty());
    QCOMPARE(pTable->CurrentSize(), QSize(516, 70));

    pBar->SetPhotoIndex(1);
    // Now the photo matches but it has no area R9, only C1, L1 and R1, so the chart still gets no
    // samples.
    pBar->SetAreaName("R9");
    page.RefreshLinkedElements({{nullptr, record}});
    QVERIFY(pBar->TemperatureData().isEmpty());
}

void LinkedElementsTest::captions()
{
    QReportGraphicsView page(nullptr, 2, true);
    page.AddBarChart(1);
    page.AddTemperatureTable(2);
    auto* pBar = qobject_cast<QEditorChartItem*>(Control(page, 0).pElement);
    auto* pTable = qobject_cast<QEditorTableItem*>(Control(page, 1).pElement);
    pBar->SetPhotoName("IR_0001.jpg");
    pBar->SetAreaName("R1");
    pTable->SetPhotoName("IR_0001.jpg");
    page.SetControlCaption(pBar, true);
    page.SetControlCaption(pTable, true);
    const ControlPositionInfo chart = Control(page, 0);
    const ControlPositionInfo table = Control(page, 1);
    QCOMPARE(chart.pCaption->toPlainText(), QString::fromUtf8("源自: IR_0001.jpg R1"));
    QVERIFY(chart.pCaption->isVisible());
    // A chart's caption is narrower than the chart and does not begin at its left edge, unlike the
    // table's below.
    QVERIFY(chart.pCaption->x() > chart.x);
    QCOMPARE(table.pCaption->toPlainText(), QString::fromUtf8("源自: IR_0001.jpg"));
    // A table's caption starts at its left edge.
    QCOMPARE(table.pCaption->x(), table.x);
}
