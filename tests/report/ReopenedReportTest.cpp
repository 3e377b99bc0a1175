#include "ReopenedReportTest.h"

#include "QEditorChartItem.h"
#include "QEditorTableItem.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPageSize>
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
    for (QReportGraphicsView* pPage : editor.GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            if (info.nType == nType)
                return info;
        }
    }
    return {};
}

// An editor whose page 1 holds a thermal photo and a bar chart bound to its rectangle R1.
void BindBarChart(PhotoEditor& editor, const QString& sPhoto)
{
    editor.AddElement(IrPhotoControl);
    editor.slot_setSelectCtrl(1, ControlOf(editor, IrPhotoControl).pElement);
    editor.sIrFile = sPhoto;
    editor.slot_setIrImageByAttribute();
    editor.AddElement(BarChartControl);
    editor.slot_setSelectCtrl(1, ControlOf(editor, BarChartControl).pElement);
    editor.SetIrPhotoChooserTarget(QReportEditorDialog::ChartTarget);
    editor.slot_setIrPhoto(editor.GetPhotoInfoMap().first().nPhotoIndex);
    editor.slot_setIrArea("R1");
}

// The dark pixels of a page rendered from a PDF inside a rectangle of the report page's scene.
int DarkPixelsIn(const QImage& page, const QRectF& sceneRect, const QSizeF& sceneSize)
{
    // The scene fills the page's width, keeping its aspect ratio; the page starts 8 by 16 units in.
    const qreal fUnit = page.width() / (QPageSize(QPageSize::A4).size(QPageSize::Point).width() * 96.0 / 72.0);
    const qreal fScale = qMin(page.width() / fUnit / sceneSize.width(), page.height() / fUnit / sceneSize.height());
    const QRect area(QPointF((sceneRect.left() * fScale + 8) * fUnit, (sceneRect.top() * fScale + 16) * fUnit).toPoint(),
                     QPointF((sceneRect.right() * fScale + 8) * fUnit, (sceneRect.bottom() * fScale + 16) * fUnit).toPoint());
    int nDark = 0;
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

    QVector<float> samples;
    QVector<QStringList> rows;
    {
        PhotoEditor editor;
        editor.InitDocument(ReportFileKind, 1, QString(), "reopened", "reopened");
        BindBarChart(editor, sPhoto);
        const int nPhoto = editor.GetPhotoInfoMap().first().nPhotoIndex;
        samples = qobject_cast<QEditorChartItem*>(ControlOf(editor, BarChartControl).pElement)->TemperatureData();
        QVERIFY(!samples.isEmpty());

        editor.AddElement(TemperatureTableControl);
        auto* pTable = qobject_cast<QEditorTableItem*>(ControlOf(editor, TemperatureTableControl).pElement);
        editor.slot_setSelectCtrl(1, pTable);
        editor.SetIrPhotoChooserTarget(QReportEditorDialog::TemperatureTableTarget);
        editor.slot_setIrPhoto(nPhoto);
        editor.findChild<QCheckBox*>("checkBoxAverByTemperatureInfo")->click();
        rows = pTable->Rows();
        QCOMPARE(rows.size(), 2);
        QVERIFY(editor.SaveReportFile(sReport, "reopened"));
    }

    QReportEditorDialog editor;
    editor.InitDocument(ReportFileKind, 2, sReport, "reopened", "reopened");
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
    QProcess render;
    render.start("pdftoppm", {"-r", "100", "-png", "-f", "1", "-l", "1", sPdf, app.Path() + "/page"});
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    const QFileInfoList pages = QDir(app.Path()).entryInfoList({"page-*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(pages.size(), 1);
    const QImage page(pages.first().filePath());
    const QSizeF sceneSize = editor.GetPageMap().value(1)->graphicsScene()->sceneRect().size();
    // The caption's text, and the axis labels in the chart's lowest rows.
    QVERIFY(DarkPixelsIn(page, chart.pCaption->sceneBoundingRect(), sceneSize) > 0);
    const QRectF body = chart.pElement->sceneBoundingRect();
    QVERIFY(DarkPixelsIn(page, QRectF(body.left(), body.bottom() - 14, body.width(), 14), sceneSize) > 0);
}
