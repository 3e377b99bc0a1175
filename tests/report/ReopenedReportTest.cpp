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
#include <QGraphicsTextItem>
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
        editor.AddElement(IrPhotoControl);
        editor.slot_setSelectCtrl(1, ControlOf(editor, IrPhotoControl).pElement);
        editor.sIrFile = sPhoto;
        editor.slot_setIrImageByAttribute();
        const int nPhoto = editor.GetPhotoInfoMap().first().nPhotoIndex;

        editor.AddElement(BarChartControl);
        editor.slot_setSelectCtrl(1, ControlOf(editor, BarChartControl).pElement);
        editor.SetIrPhotoChooserTarget(QReportEditorDialog::ChartTarget);
        editor.slot_setIrPhoto(nPhoto);
        editor.slot_setIrArea("R1");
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
