/*
 * Runs a report through the two ways it leaves the editor, a saved file and an exported PDF, and
 * checks that the chart and the table survive. BindChart drives the editor's slots in the order a
 * user would, and ControlOf then finds the elements to compare. For the PDF, RenderedFirstPage
 * turns page one into a picture with pdftoppm, and DarkPixelsIn converts a scene rectangle into
 * that picture's pixels and counts the ink there. The tests share no state: each makes its own
 * temporary application folder and its own editors.
 */
#include "ReopenedReportTest.h"

#include "QEditorBarChartWidget.h"
#include "QEditorChartItem.h"
#include "QEditorChartItemWidget.h"
#include "QEditorLineChartWidget.h"
#include "QEditorTableItem.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "ReportChartData.h"
#include "ReportControlType.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// A rectangle and a line, as a photo taken with two measured areas holds them.
const QString kShapes = QStringLiteral(
    R"([{"id":1,"type":"R","x":50,"y":60,"w":40,"h":30},)"
    R"({"id":1,"type":"L","x1":10,"y1":10,"x2":100,"y2":80}])");

// The editor with the thermal photo picker answered by a path.
class PhotoEditor : public QReportEditorDialog
{
public:
    // Has to be set before slot_setIrImageByAttribute runs, because the override below hands back
    // whatever stands here at that moment.
    QString sIrFile;

protected:
    QString ChooseIrPhotoFile() override
    {
        return sIrFile;
    }
};

// The control of the type on the page, or an empty record.
ControlPositionInfo ControlOf(QReportEditorDialog& editor, int nType)
{
    // The first match in page order wins, so a test that puts two elements of one type in a report
    // gets the earlier one.
    for (QReportGraphicsView* pPage : editor.GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            if (info.nType == nType)
                return info;
        }
    }
    // The callers put pElement through qobject_cast, which passes a null pointer on as null, and
    // then check the result.
    return {};
}

// An editor whose page 1 holds a thermal photo and a chart of the type bound to one of its areas.
void BindChart(PhotoEditor& editor, const QString& sPhoto, int nChartType, const QString& sArea)
{
    // The order matters: the photo is added and selected before its file is chosen, and the chart
    // is added and selected before it is bound, since the slots are given no element and work on
    // the selected one.
    editor.AddElement(IrPhotoControl);
    editor.slot_setSelectCtrl(1, ControlOf(editor, IrPhotoControl).pElement);
    editor.sIrFile = sPhoto;
    editor.slot_setIrImageByAttribute();
    // The chosen picture is read in the background, and first() below needs its record in the map.
    // QVERIFY returns from the function it stands in, which is why this helper returns void.
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    editor.AddElement(nChartType);
    editor.slot_setSelectCtrl(1, ControlOf(editor, nChartType).pElement);
    // Tells slot_setIrPhoto which kind of element takes the photo. The table in
    // chartAndTableShowTheirPhotoAgain uses the same slot with another target.
    editor.SetIrPhotoChooserTarget(QReportEditorDialog::ChartTarget);
    editor.slot_setIrPhoto(editor.GetPhotoInfoMap().first().nPhotoIndex);
    editor.slot_setIrArea(sArea);
}

// The bar chart bound to the rectangle R1.
void BindBarChart(PhotoEditor& editor, const QString& sPhoto)
{
    BindChart(editor, sPhoto, BarChartControl, "R1");
}

// The first page of a PDF rendered at the resolution, or a null picture.
QImage RenderedFirstPage(const QString& sPdf, const QString& sFolder, int nDpi)
{
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(nDpi), "-png", "-f", "1", "-l", "1", sPdf, sFolder + "/page"});
    // waitForFinished gives false both when the program cannot be started and when two minutes run
    // out, so a machine without pdftoppm ends in a null picture and a failed check in the caller.
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return QImage();
    // The wildcard is needed because pdftoppm pads the page number by the length of the document,
    // as in page-1.png or page-01.png. Exactly one match is asked for, so a second rendering into
    // the same folder would give a null picture.
    const QFileInfoList pages = QDir(sFolder).entryInfoList({"page-*.png"}, QDir::Files, QDir::Name);
    return pages.size() == 1 ? QImage(pages.first().filePath()) : QImage();
}

// The dark pixels of a page rendered from a PDF inside a rectangle of the report page's scene.
int DarkPixelsIn(const QImage& page, const QRectF& sceneRect, const QSizeF& sceneSize)
{
    // The scene fills the writer's paint area (inside the page's margins) keeping its aspect ratio, 8 by 16 units
    // in; the units are pixels at 96 dpi.
    QPdfWriter writer(QString{});
    // This writer is only asked for its page layout; nothing is painted with it.
    writer.setResolution(96);
    writer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF paint = writer.pageLayout().paintRectPixels(96);
    // Pixels of the rendering per pixel at 96 dpi. An A4 page is about 794 wide at 96 dpi and
    // about 2480 at 300 dpi, which gives about 3.12.
    const qreal fUnit = qreal(page.width()) / writer.pageLayout().fullRectPixels(96).width();
    const qreal fScale = qMin(paint.width() / sceneSize.width(), paint.height() / sceneSize.height());
    const auto ToPage = [&](const QPointF& point) {
        return QPointF((paint.left() + 8 + point.x() * fScale) * fUnit, (paint.top() + 16 + point.y() * fScale) * fUnit)
            .toPoint();
    };
    const QRect area(ToPage(sceneRect.topLeft()), ToPage(sceneRect.bottomRight()));
    int nDark = 0;
    // The loops are cut to the picture, so a rectangle partly outside the page counts what lies
    // inside, and one wholly outside gives 0.
    for (int y = qMax(0, area.top()); y <= qMin(page.height() - 1, area.bottom()); ++y) {
        for (int x = qMax(0, area.left()); x <= qMin(page.width() - 1, area.right()); ++x)
            nDark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
    return nDark;
}

} // namespace

void ReopenedReportTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void ReopenedReportTest::chartAndTableShowTheirPhotoAgain()
{
    ReportTestSupport::TempAppDir app;
    const QString sPhoto = app.Path() + "/IR_0001.jpg";
    QVERIFY(ReportTestSupport::WriteThermalPhoto(sPhoto, kShapes));
    QDir().mkpath(ReportFiles::Folder(ReportFileKind));
    const QString sReport = ReportFiles::DocumentPath(ReportFileKind, "reopened");

    // Kept outside the block so that they outlive the first editor, which is gone before the
    // second one opens the file.
    QVector<float> samples;
    QVector<QStringList> rows;
    {
        PhotoEditor editor;
        editor.InitDocument(ReportFileKind, 1, QString(), "reopened", "reopened");
        BindBarChart(editor, sPhoto);
        const int nPhoto = editor.GetPhotoInfoMap().first().nPhotoIndex;
        samples = qobject_cast<QEditorChartItem*>(ControlOf(editor, BarChartControl).pElement)->TemperatureData();
        // Two empty lists would compare equal further down and prove nothing.
        QVERIFY(!samples.isEmpty());

        editor.AddElement(TemperatureTableControl);
        auto* pTable = qobject_cast<QEditorTableItem*>(ControlOf(editor, TemperatureTableControl).pElement);
        editor.slot_setSelectCtrl(1, pTable);
        editor.SetIrPhotoChooserTarget(QReportEditorDialog::TemperatureTableTarget);
        editor.slot_setIrPhoto(nPhoto);
        editor.findChild<QCheckBox*>("checkBoxAverByTemperatureInfo")->click();
        rows = pTable->Rows();
        // One row for each of the two shapes in kShapes.
        QCOMPARE(rows.size(), 2);
        QVERIFY(editor.SaveReportFile(sReport, "reopened"));
    }

    QReportEditorDialog editor;
    editor.InitDocument(ReportFileKind, 2, sReport, "reopened", "reopened");
    QVERIFY(ReportTestSupport::ReadWhole(editor));
    const ControlPositionInfo chart = ControlOf(editor, BarChartControl);
    auto* pChart = qobject_cast<QEditorChartItem*>(chart.pElement);
    QVERIFY(pChart);
    QCOMPARE(pChart->AreaName(), QString("R1"));
    QCOMPARE(pChart->TemperatureData(), samples);
    QCOMPARE(pChart->ChartWidget()->CurrentPage(), int(QEditorChartItemWidget::BarChartPage));
    QVERIFY(chart.bCaptionShown);

    const ControlPositionInfo table = ControlOf(editor, TemperatureTableControl);
    auto* pTable = qobject_cast<QEditorTableItem*>(table.pElement);
    QVERIFY(pTable);
    QCOMPARE(pTable->Rows(), rows);
    // The click on the average checkbox in the first editor hid this column, so the choice has
    // travelled through the file.
    QVERIFY(!pTable->IsColumnVisible(2));
    QVERIFY(pTable->IsColumnVisible(1));
    QVERIFY(table.bCaptionShown);
    QCOMPARE(pTable->text(), QString("IR_0001.jpg"));
}

void ReopenedReportTest::pdfShowsTheChartsCaption()
{
    ReportTestSupport::TempAppDir app;
    const QString sPhoto = app.Path() + "/IR_0001.jpg";
    QVERIFY(ReportTestSupport::WriteThermalPhoto(sPhoto, kShapes));
    PhotoEditor editor;
    editor.InitDocument(ReportFileKind, 1, QString(), "pdf", "pdf");
    BindBarChart(editor, sPhoto);
    const ControlPositionInfo chart = ControlOf(editor, BarChartControl);
    QVERIFY(chart.bCaptionShown);

    const QString sPdf = app.Path() + "/report.pdf";
    QVERIFY(editor.ExportPdf(sPdf));
    const QImage page = RenderedFirstPage(sPdf, app.Path(), 100);
    QVERIFY(!page.isNull());
    const QSizeF sceneSize = editor.GetPageMap().value(1)->graphicsScene()->sceneRect().size();
    // The caption's text, and the axis labels in the chart's lowest rows.
    QVERIFY(DarkPixelsIn(page, chart.pCaption->sceneBoundingRect(), sceneSize) > 0);
    const QRectF body = chart.pElement->sceneBoundingRect();
    QVERIFY(DarkPixelsIn(page, QRectF(body.left(), body.bottom() - 14, body.width(), 14), sceneSize) > 0);
}

void ReopenedReportTest::pdfPrintsEveryAxisLabel_data()
{
    QTest::addColumn<int>("nChartType");
    QTest::addColumn<QVector<float>>("samples");
    QVector<float> rising;
    // Dividing by 59 makes the last of the sixty samples 21.7 + 130 = 151.7, the widest label.
    for (int i = 0; i < 60; ++i)
        rising.append(21.7f + 130.0f * i / 59);
    // Labels as wide as the margin left of the chart: "151.7", "100.0".
    QTest::newRow("line chart, 21.7 to 151.7") << int(LineChartControl) << rising;
    // All samples are equal here, so the lowest and the highest temperature coincide and the axis
    // has no range of its own.
    QTest::newRow("line chart, a flat profile") << int(LineChartControl) << QVector<float>(40, 25.0f);
    QTest::newRow("bar chart, up to 100 percent") << int(BarChartControl) << QVector<float>(40, 25.0f);
    QTest::newRow("bar chart, 21.7 to 151.7") << int(BarChartControl) << rising;
}

void ReopenedReportTest::pdfPrintsEveryAxisLabel()
{
    QFETCH(int, nChartType);
    QFETCH(QVector<float>, samples);
    ReportTestSupport::TempAppDir app;
    QReportEditorDialog editor;
    editor.InitDocument(ReportFileKind, 1, QString(), "pdf", "pdf");
    QVERIFY(editor.AddElement(nChartType));
    auto* pChart = qobject_cast<QEditorChartItem*>(ControlOf(editor, nChartType).pElement);
    QVERIFY(pChart);
    pChart->SetTemperatureData(samples);
    QEditorChartItemWidget* pBody = pChart->ChartWidget();
    const ReportChartCanvas* pCanvas = nChartType == LineChartControl
                                           ? static_cast<const ReportChartCanvas*>(pBody->LineChart())
                                           : static_cast<const ReportChartCanvas*>(pBody->BarChart());
    QVERIFY(pCanvas->isVisible());

    const QString sPdf = app.Path() + "/report.pdf";
    QVERIFY(editor.ExportPdf(sPdf));
    const QImage page = RenderedFirstPage(sPdf, app.Path(), 300);
    QVERIFY(!page.isNull());
    const QSizeF sceneSize = editor.GetPageMap().value(1)->graphicsScene()->sceneRect().size();

    // Each of the six values of the vertical axis, in the margin left of the chart, around its grid line; the top
    // one in the widget's first rows.
    const QRect chartRect = pCanvas->ChartRect();
    // Integer division: a height of 152 with five divisions gives steps of 30. The loop includes
    // both ends, so i = 0 is the label at the bottom and the last i the one at the top.
    const int nStep = chartRect.height() / ReportChartData::kAxisDivisions;
    for (int i = 0; i <= ReportChartData::kAxisDivisions; ++i) {
        const int nCentre = chartRect.bottom() - i * nStep;
        // Near the top edge half a step would start above the widget: a centre of 10 with a step
        // of 30 gives -5, which is cut to row 0 and leaves a rectangle 12 high.
        const int nTop = qMax(0, nCentre - nStep / 2);
        const QRect label(0, nTop, ReportChartCanvas::kLeftMargin, nCentre + 2 - nTop);
        // Two steps lead to the scene: from the canvas to the widget the proxy holds, then from
        // the proxy to the scene. The label's size is taken over unchanged, one widget pixel for
        // one scene unit.
        const QPoint topLeft = pCanvas->mapTo(pChart->widget(), label.topLeft());
        const QRectF sceneLabel(pChart->mapToScene(QPointF(topLeft)), QSizeF(label.size()));
        QVERIFY2(DarkPixelsIn(page, sceneLabel, sceneSize) > 0, qPrintable(QString("label %1").arg(i)));
    }
}
