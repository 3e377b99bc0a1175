/*
 * Writes reports and templates through the editor, reads them back in another editor or with the
 * codec, and compares controls, contents, notices and bytes. FilledReport builds the two-page
 * document that many tests start from, and OpenEditor opens a path and waits until the reading is
 * done. For damaged or unusual files a test saves a good file, alters its JSON with ChangeControl
 * or ChangeContent, and opens the result. Message boxes block the code that raises them, so
 * AnswerNextBox has to be called before the click that brings up the box. Each test works in its
 * own TempAppDir, and helpers that use QVERIFY return void because the macro returns from its
 * function.
 */
#include "ReportFileTest.h"

#include "PhotoFixtures.h"
#include "PictureDoor.h"
#include "ReportFileSize.h"
#include "QEditorPhotoItem.h"
#include "QEditorTableItem.h"
#include "QEditorTextItem.h"
#include "QImageDisplayWidget.h"
#include "LogCapture.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "QTipMessageBoxByER.h"
#include "ReportControlType.h"
#include "ReportFileCodec.h"
#include "ReportFiles.h"
#include "ReportPrintedPicture.h"
#include "ReportPageGeometry.h"
#include "ReportTestSupport.h"
#include "ToastTip.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

using namespace ReportTestSupport;

namespace {

// The parameter text that FilledReport stores with its thermal photo; reportRoundTrip expects it
// back character for character.
QString DataJson()
{
    PhotoParamInfo info = PhotoFixtures::LiveParams();
    info.device_type = "VX340 SE";
    return QString::fromUtf8(ThermalPhotoFile::DataJsonText(info, false));
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file. The
// "missing file" row of refusedFileOpensANewDocument relies on that when it compares with its
// empty content.
QByteArray ReadAll(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties a file that is already there. The bytes are flushed when the
// QFile goes out of scope, so they are on the disk once the helper returns.
void WriteBytes(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The editor has no parent, so the caller owns it and has to delete it. An empty path makes a new
// document. If the reading does not finish, this gives only a warning, and the test's own checks
// then decide.
QReportEditorDialog* OpenEditor(ReportFileType eType, const QString& sPath, const QString& sName)
{
    auto* pEditor = new QReportEditorDialog(nullptr);
    pEditor->InitDocument(eType, 1, sPath, sName, sName);
    if (!ReadWhole(*pEditor))
        qWarning("The editor did not finish reading %s", qPrintable(sPath));
    return pEditor;
}

// Page 1: a bound thermal photo resized to 400 x 200, an unbound one, a visible photo with a picture and one
// without; page 2: a title, a subtitle and a body text with their fonts and alignments. No logo, logo hidden.
QReportEditorDialog* FilledReport()
{
    // Returned to the caller, who owns it, as with OpenEditor.
    QReportEditorDialog* pEditor = OpenEditor(ReportFileKind, QString(), "filled");
    QReportGraphicsView* pFirst = pEditor->GetPageMap().value(1);
    pFirst->AddIrPhoto(1);
    pFirst->AddIrPhoto(2);
    pFirst->AddVlPhoto(3);
    pFirst->AddVlPhoto(4);
    // The controls stand in the order they were added, so 0 and 1 are the thermal photos and 2 and
    // 3 the visible ones. The round trip reads them back by the same positions.
    const QVector<ControlPositionInfo> controls = pFirst->GetControls();

    auto* pIr = qobject_cast<QEditorPhotoItem*>(controls[0].pElement);
    ReportPhotoInfo photo;
    // The number by which tables and charts refer to this photo.
    // photoWithoutAValidNumberBindsNothing binds a table to 4, and the photo counter is expected
    // at 5 after reading.
    photo.nPhotoIndex = 4;
    photo.sPath = "C:\\Photo\\20240101120000.png";
    photo.sName = "20240101120000.png";
    photo.sItemJson = PhotoFixtures::ItemJson();
    photo.sDataJson = DataJson();
    // QImage's comparison also looks at the pixel format, so the fixture is brought to RGB32 here
    // and the pictures read back are converted to the same format before they are compared.
    photo.image = PhotoFixtures::Picture(288, 384, QColor(180, 60, 20)).convertToFormat(QImage::Format_RGB32);
    photo.tempData = PhotoFixtures::Plane(3);
    // The record names its element, and the map below is keyed by that same element. Both have to
    // agree, and reportRoundTrip checks this for the reader's map as well.
    photo.pElement = pIr;
    pIr->SetPhotoPath(photo.sPath);
    pIr->SetImage(photo.image);
    QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> photos;
    photos.insert(pIr, photo);
    pEditor->SetPhotoInfoMap(photos);
    pFirst->SetControlCaption(pIr, true);

    auto* pVl = qobject_cast<QEditorPhotoItem*>(controls[2].pElement);
    ReportImageInfo image{"/photos/wall.jpg", "wall.jpg",
                          PhotoFixtures::Picture(64, 48, QColor(20, 160, 60)).convertToFormat(QImage::Format_RGB32)};
    pVl->SetPhotoPath(image.sPath);
    pVl->SetImage(image.image);
    // Only the first visible photo gets a record. The second stays without one, so the reader is
    // expected to end with exactly one entry.
    QMap<QWKGraphicsProxyWidget*, ReportImageInfo> images;
    images.insert(pVl, image);
    pEditor->SetImageInfoMap(images);
    pFirst->SetControlCaption(pVl, true);

    // Resized as by the corner handle, then laid out.
    pIr->SetSizeLimits(250, 516, 168, 336);
    QGraphicsScene* pScene = pFirst->graphicsScene();
    // The lower right corner of the photo at its default size of 250 x 168, where the handle is
    // taken hold of.
    const QPointF corner = pIr->pos() + QPointF(250, 168);
    Press(*pScene, corner);
    // 250 + 150 and 168 + 32 give the 400 x 200 that templateKeepsOnlyTheControls looks for later.
    Move(*pScene, corner + QPointF(150, 32));
    Release(*pScene, corner + QPointF(150, 32));

    pEditor->on_btnAddNewBytToolBar_clicked();
    QReportGraphicsView* pSecond = pEditor->GetPageMap().value(2);
    pSecond->AddTitle(5);
    pSecond->AddSubtitle(6);
    pSecond->AddBodyText(7);
    const QVector<ControlPositionInfo> texts = pSecond->GetControls();
    auto* pTitle = qobject_cast<QEditorTextItem*>(texts[0].pElement);
    pTitle->SetText(QString::fromUtf8("锅炉房 inspection"));
    // 4 for the horizontal centre and 128 for the vertical one, together the 132 that the round
    // trip reads back.
    pTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* pBody = qobject_cast<QEditorTextItem*>(texts[2].pElement);
    pBody->SetText("Measured at the east wall.\nSecond paragraph.");
    pBody->SetFontSize(16);
    pBody->SetAlignment(Qt::AlignRight);
    // The texts, the font size and the alignments were set after the elements had been placed, so
    // the page is laid out once more. The places written to a file are then the settled ones, and
    // the reader's can be compared with them.
    pSecond->LayoutControls();

    // The click takes the tick away, which hides the logo; the reader is expected to find it
    // unticked.
    pEditor->findChild<QCheckBox*>("checkBoxLogoByTitleSetting")->click();
    return pEditor;
}

// What has to survive a save for an element's place on a page. Contents are left out, since the
// tests compare those one by one.
struct ControlShape {
    int nIndex;
    int nType;
    QPointF pos;
    QSizeF size;
    bool operator==(const ControlShape& other) const
    {
        // QPointF and QSizeF compare with a small tolerance, so rounding on the way through JSON
        // does not count as a move.
        return nIndex == other.nIndex && nType == other.nType && pos == other.pos && size == other.size;
    }
};

// The list keeps the page's order, so comparing two of them also checks that no elements have
// changed places.
QVector<ControlShape> Shapes(const QReportGraphicsView& page)
{
    QVector<ControlShape> shapes;
    for (const ControlPositionInfo& info : page.GetControls())
        shapes.append({info.nIndex, info.nType, QPointF(info.x, info.y), info.size});
    return shapes;
}

// QtTest finds this by argument-dependent lookup when a comparison of shapes fails, and frees the
// returned text. A shape reads like "1/2 at 46,60 size 250x168", index before type.
char* toString(const ControlShape& shape)
{
    return QTest::toString(QString("%1/%2 at %3,%4 size %5x%6")
                               .arg(shape.nIndex)
                               .arg(shape.nType)
                               .arg(shape.pos.x())
                               .arg(shape.pos.y())
                               .arg(shape.size.width())
                               .arg(shape.size.height()));
}

} // namespace

void ReportFileTest::initTestCase()
{
    InitTestCase();
}

void ReportFileTest::reportRoundTrip()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/filled.tpr";
    // Stays alive through the whole test, since the reader's pages and records are compared with
    // the writer's.
    std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
    QVERIFY(pWriter->SaveReportFile(sPath, "filled"));
    const QByteArray written = ReadAll(sPath);

    std::unique_ptr<QReportEditorDialog> pReader(OpenEditor(ReportFileKind, sPath, "filled"));
    QVERIFY(!pReader->IsNewDocument());
    QCOMPARE(pReader->GetPageMap().size(), 2);
    for (int n : {1, 2})
        QCOMPARE(Shapes(*pReader->GetPageMap().value(n)), Shapes(*pWriter->GetPageMap().value(n)));

    const QVector<ControlPositionInfo> first = pReader->GetPageMap().value(1)->GetControls();
    auto* pIr = qobject_cast<QEditorPhotoItem*>(first[0].pElement);
    const ReportPhotoInfo original = pWriter->GetPhotoInfoMap().first();
    // Looked up by the element the reader made for itself. If the record were keyed by anything
    // else, value() would give an empty one and the checks below would fail.
    const ReportPhotoInfo photo = pReader->GetPhotoInfoMap().value(pIr);
    QCOMPARE(photo.pElement, pIr);
    QCOMPARE(photo.nPhotoIndex, 4);
    QCOMPARE(photo.sPath, original.sPath);
    QCOMPARE(photo.sName, original.sName);
    QCOMPARE(photo.sItemJson, original.sItemJson);
    QCOMPARE(photo.sDataJson, original.sDataJson);
    QCOMPARE(photo.image.convertToFormat(QImage::Format_RGB32), original.image);
    QCOMPARE(photo.tempData, original.tempData);
    QCOMPARE(photo.info.correct_ems, 0.95f);
    // The keys come out of the map sorted, whatever the order of the shapes in the photo's JSON.
    QCOMPARE(photo.areaMap.keys(), QStringList({"P1", "PO1", "R2"}));
    QCOMPARE(pIr->GetImage().convertToFormat(QImage::Format_RGB32), original.image);
    QCOMPARE(pIr->text(), QString("20240101120000.png"));
    QVERIFY(first[0].bCaptionShown);
    QCOMPARE(first[0].pCaption->toPlainText(), QString("20240101120000.png"));
    // One past the highest stored number, 4, so that counting on from here does not repeat the
    // number of a photo that came with the file.
    QCOMPARE(pReader->GetPhotoCounter(), 5);
    // The unbound photo shows its placeholder; the visible photo without a picture has no record.
    auto* pUnbound = qobject_cast<QEditorPhotoItem*>(first[1].pElement);
    QCOMPARE(pUnbound->GetPhotoWidget()->CurrentPage(), int(QEditorPhotoItemWidget::IrImagePhoto));
    QVERIFY(!first[1].bCaptionShown);
    // One record for two thermal photos: the unbound one must not come back with an empty record
    // of its own.
    QCOMPARE(pReader->GetPhotoInfoMap().size(), 1);
    QCOMPARE(pReader->GetImageInfoMap().size(), 1);
    QCOMPARE(pReader->GetImageInfoMap().value(first[2].pElement).sName, QString("wall.jpg"));
    QCOMPARE(first[2].pCaption->toPlainText(), QString("wall.jpg"));
    QVERIFY(!first[3].bCaptionShown);

    const QVector<ControlPositionInfo> second = pReader->GetPageMap().value(2)->GetControls();
    auto* pTitle = qobject_cast<QEditorTextItem*>(second[0].pElement);
    QCOMPARE(pTitle->GetText(), QString::fromUtf8("锅炉房 inspection"));
    QCOMPARE(int(pTitle->GetAlignment()), 132);
    auto* pBody = qobject_cast<QEditorTextItem*>(second[2].pElement);
    QCOMPARE(pBody->GetFontSize(), 16);
    QCOMPARE(pBody->GetAlignment(), Qt::AlignRight);
    QCOMPARE(pBody->GetText(), QString("Measured at the east wall.\nSecond paragraph."));

    QVERIFY(!pReader->IsLogoShown());
    QVERIFY(pReader->IsTitleShown());
    QVERIFY(!pReader->findChild<QCheckBox*>("checkBoxLogoByTitleSetting")->isChecked());
    QVERIFY(!pReader->GetPageMap().value(1)->GetLogoItem()->isVisible());
    QVERIFY(pReader->GetPageMap().value(1)->GetLogoItem()->GetImage().isNull());
    QCOMPARE(pReader->findChild<QTextEdit*>("textEditTitleByTitleSetting")->toPlainText(),
             QString("Temperature Report"));
    // Filling the pages from the file goes through the same elements a user edits, yet it must not
    // count as an edit.
    QVERIFY(!pReader->HasChanges());

    // Saved again, the bytes are the same.
    const QString sAgain = app.ReportFolder() + "/again.tpr";
    QVERIFY(pReader->SaveReportFile(sAgain, "again"));
    // This catches losses that the comparisons above do not name: a value the reader dropped or
    // altered would make the second file differ from the first. It also requires the writer to put
    // nothing into the file that varies from one save to the next.
    QCOMPARE(ReadAll(sAgain), written);
}

void ReportFileTest::logoRoundTrip()
{
    TempAppDir app;
    const QString sLogo = app.ReportFolder() + "/logo.png";
    // RGB32 has no transparency, so the logo can be compared pixel by pixel after the round trip.
    QImage logo(120, 50, QImage::Format_RGB32);
    logo.fill(qRgb(0, 95, 252));
    QVERIFY(logo.save(sLogo));
    const QString sPath = app.ReportFolder() + "/logo.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(OpenEditor(ReportFileKind, QString(), "logo"));
        pWriter->GetPageMap().value(1)->SetLogoImagePath(sLogo);
        // The writer goes at the end of this block, so the reader's logo cannot come from an
        // editor that is still open.
        QVERIFY(pWriter->SaveReportFile(sPath, "logo"));
    }
    std::unique_ptr<QReportEditorDialog> pReader(OpenEditor(ReportFileKind, sPath, "logo"));
    const QImage read = pReader->GetPageMap().value(1)->GetLogoItem()->GetImage();
    QCOMPARE(read.size(), logo.size());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), logo);
    // The page settings show the logo that came with the file.
    QVERIFY(pReader->findChild<QImageDisplayWidget*>("widgetLogoByTitleSetting")->HasImage());
}

void ReportFileTest::templateKeepsOnlyTheControls()
{
    TempAppDir app;
    const QString sPath = app.TemplateFolder() + "/Base.tpt";
    std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
    QVERIFY(pWriter->SaveTemplateFile(sPath, "Base"));
    const QByteArray bytes = ReadAll(sPath);
    // Searched in the raw bytes, so a content object is found wherever in the file it might stand.
    QVERIFY(!bytes.contains("itemData"));
    QVERIFY(!bytes.contains("imageData"));

    // Opened for editing: default elements in the stored order.
    std::unique_ptr<QReportEditorDialog> pTemplate(OpenEditor(TemplateFileKind, sPath, "Base"));
    QCOMPARE(pTemplate->GetPageMap().size(), 2);
    const QVector<ControlPositionInfo> first = pTemplate->GetPageMap().value(1)->GetControls();
    QCOMPARE(first.size(), 4);
    QCOMPARE(first[0].nType, int(IrPhotoControl));
    // The default size, although the file stores 400 x 200 for this photo. The new report made
    // from the same file at the end of the test does take the stored size.
    QCOMPARE(first[0].pElement->CurrentSize(), QSize(250, 168));
    QCOMPARE(first[2].nType, int(VlPhotoControl));
    QVERIFY(qobject_cast<QEditorPhotoItem*>(first[0].pElement)->GetImage().isNull());
    QVERIFY(pTemplate->GetPhotoInfoMap().isEmpty());
    // The template keeps no text, so the title shows its default prompt in place of the words
    // FilledReport gave it.
    QCOMPARE(qobject_cast<QEditorTextItem*>(pTemplate->GetPageMap().value(2)->GetControls()[0].pElement)->GetText(),
             QString::fromUtf8("双击编辑标题"));

    // A new report from it keeps the stored places and sizes, and has no file yet.
    std::unique_ptr<QReportEditorDialog> pReport(OpenEditor(ReportFileKind, sPath, "Base"));
    // The path is the template's but the kind is a report. That combination makes a new document
    // out of the template, so a later save cannot go to the template's file.
    QVERIFY(pReport->IsNewDocument());
    for (int n : {1, 2})
        QCOMPARE(Shapes(*pReport->GetPageMap().value(n)), Shapes(*pWriter->GetPageMap().value(n)));
    QCOMPARE(pReport->GetPageMap().value(1)->GetControls()[0].pElement->CurrentSize(), QSize(400, 200));
}

void ReportFileTest::reportCover()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(FilledReport());
    // The spy has to exist before the save, because a report's signal has already been sent when
    // SaveReportFile returns.
    QSignalSpy listed(pEditor.get(), &QReportEditorDialog::signal_updateFileList);
    // Selected on purpose: the frame must be gone after the save, so the cover is not drawn with
    // the marks of editing.
    pEditor->GetPageMap().value(1)->GetControls()[0].pElement->SetSelectFrame(true);
    QVERIFY(pEditor->SaveReportFile(app.ReportFolder() + "//Cover.tpr", "Cover"));
    // Counted without waiting, unlike in templateCoverAfterAWhile: a report's cover is written
    // within the save itself.
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.at(0).at(0).value<ReportFileType>(), ReportFileKind);
    QImageReader cover(app.ReportFolder() + "/Cover.jpg");
    QCOMPARE(cover.format(), QByteArray("jpeg"));
    // The cover has the size of the whole page, one pixel for each scene unit.
    QCOMPARE(cover.size(), QSize(608, 855));
    QVERIFY(!pEditor->GetPageMap().value(1)->GetControls()[0].pElement->IsSelectFrame());
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
}

void ReportFileTest::templateCoverAfterAWhile()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(FilledReport());
    QSignalSpy listed(pEditor.get(), &QReportEditorDialog::signal_updateFileList);
    QVERIFY(pEditor->SaveTemplateFile(app.TemplateFolder() + "//Later.tpt", "Later"));
    // Nothing has been announced yet when the save returns, since the cover of a template is drawn
    // later from the event loop. QTRY_COMPARE below runs that loop until the signal arrives or its
    // time is up.
    QCOMPARE(listed.count(), 0);
    QTRY_COMPARE(listed.count(), 1);
    QCOMPARE(listed.at(0).at(0).value<ReportFileType>(), TemplateFileKind);
    QImageReader cover(app.TemplateFolder() + "/Later.jpg");
    QCOMPARE(cover.size(), QSize(608, 855));
    // The cover shows empty default elements: the photo's picture is not on it.
    const QImage image = cover.read();
    // The fixture's picture has the colour (180, 60, 20), where neither red nor green passes 200.
    // If that picture were on the cover at this point, the check would fail.
    QCOMPARE(image.pixelColor(171, 214).red() > 200 || image.pixelColor(171, 214).green() > 200, true);
}

void ReportFileTest::templateCoverWrittenOnClosing()
{
    TempAppDir app;
    // A plain pointer, because the test itself has to delete the editor while the cover is still
    // waiting to be drawn.
    QReportEditorDialog* pEditor = FilledReport();
    QSignalSpy listed(pEditor, &QReportEditorDialog::signal_updateFileList);
    QSignalSpy closed(pEditor, &QReportEditorDialog::signal_closeEditorDialog);
    QVERIFY(pEditor->SaveTemplateFile(app.TemplateFolder() + "//Closing.tpt", "Closing"));
    // No event loop has run since the save, so the cover can only be written by the destructor.
    // The spies keep their counts after the sender is gone.
    delete pEditor;
    QCOMPARE(listed.count(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(QFile::exists(app.TemplateFolder() + "/Closing.jpg"));
}

void ReportFileTest::secondTemplateSaveKeepsTheFirstCover()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(FilledReport());
    QSignalSpy listed(pEditor.get(), &QReportEditorDialog::signal_updateFileList);
    QVERIFY(pEditor->SaveTemplateFile(app.TemplateFolder() + "//One.tpt", "One"));
    // Follows directly on the first save, while the first cover is still pending. The pending
    // cover has to be written before its place is taken by the second.
    QVERIFY(pEditor->SaveTemplateFile(app.TemplateFolder() + "//Two.tpt", "Two"));
    // Checked without waiting, as the first cover must already be there when the second save
    // returns. The second cover arrives through the event loop, which brings the signals to two.
    QVERIFY(QFile::exists(app.TemplateFolder() + "/One.jpg"));
    QTRY_COMPARE(listed.count(), 2);
    QVERIFY(QFile::exists(app.TemplateFolder() + "/Two.jpg"));
}

void ReportFileTest::photoWithoutPlane()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/noplane.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        // A copy of the map is changed and handed back, since the editor saves from its own.
        auto photos = pWriter->GetPhotoInfoMap();
        photos.first().tempData.clear();
        pWriter->SetPhotoInfoMap(photos);
        QVERIFY(pWriter->SaveReportFile(sPath, "noplane"));
    }
    // The key is written with an empty text, not left out. The search includes the blank after the
    // colon, so it also depends on the file being written as indented JSON.
    QVERIFY(ReadAll(sPath).contains("\"tempData\": \"\""));
    std::unique_ptr<QReportEditorDialog> pReader(OpenEditor(ReportFileKind, sPath, "noplane"));
    const ReportPhotoInfo photo = pReader->GetPhotoInfoMap().first();
    QVERIFY(!photo.image.isNull());
    QVERIFY(photo.tempData.isEmpty());
    QCOMPARE(photo.info.correct_ems, 0.95f);
    // The photo's JSON still names its shapes, but without the temperature plane there is nothing
    // to measure them on, so no areas are made. The picture and the parameters are read all the
    // same.
    QVERIFY(photo.areaMap.isEmpty());
}

void ReportFileTest::pagesRenumbered()
{
    TempAppDir app;
    const QString sPath = app.TemplateFolder() + "/Gaps.tpt";
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The pages stand in the file as 5, 3 and one without a number. They are sorted by their
    // number and counted anew: 3 becomes page 1 with its body text, 5 becomes page 2 with its
    // photo, and the page without a number is left out.
    file.write("{\"graphicsViewData\": [{\"graphicsViewIndex\": 5, \"controls\": [{\"index\": 1, \"type\": 2}]},"
               "{\"graphicsViewIndex\": 3, \"controls\": [{\"index\": 2, \"type\": 6}]},"
               "{\"controls\": [{\"index\": 9, \"type\": 3}]}]}");
    file.close();

    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(TemplateFileKind, sPath, "Gaps"));
    QCOMPARE(pEditor->GetPageMap().keys(), QList<int>({1, 2}));
    // The file stores no header title for this page, yet page 1 has one.
    QVERIFY(pEditor->GetPageMap().value(1)->GetTitleItem());
    QCOMPARE(pEditor->GetPageMap().value(1)->GetControls()[0].nType, int(BodyTextControl));
    QCOMPARE(pEditor->GetPageMap().value(2)->GetControls()[0].nType, int(IrPhotoControl));
    // The view has to know its new number too, not only the map that holds it.
    QCOMPARE(pEditor->GetPageMap().value(2)->GetIndex(), 2);
}

void ReportFileTest::overflowOfALoadedPageLosesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("nControls");
    QTest::addColumn<int>("nOnFirstPage"); // as the file has it

    // Controls numbered 1, 2, 3 ... in file order.
    const auto Control = [](int nIndex, int nType, const QJsonObject& data = QJsonObject()) {
        QJsonObject control{{"index", nIndex}, {"type", nType}};
        if (!data.isEmpty())
            control.insert("itemData", data);
        return control;
    };
    const auto Document = [](const QVector<QJsonArray>& pages) {
        QJsonArray array;
        // The pages are numbered from 1 in the order given, so the file's order and the page order
        // are the same.
        for (int i = 0; i < pages.size(); ++i)
            array.append(QJsonObject{{"graphicsViewIndex", i + 1}, {"controls", pages[i]}});
        return QJsonDocument(QJsonObject{{"graphicsViewData", array}}).toJson();
    };

    // Ten photos on page 1, where eight fit.
    QJsonArray photos;
    // Ten on a page that takes eight, so at least two have to move on to page 2, in front of the
    // title stored there.
    for (int i = 1; i <= 10; ++i)
        photos.append(Control(i, IrPhotoControl));
    QTest::newRow("template") << int(TemplateFileKind)
                              << Document({photos, {Control(11, TitleControl), Control(12, SubtitleControl),
                                                    Control(13, BodyTextControl)},
                                           {Control(14, VlPhotoControl)}})
                              << 14 << 10;

    // Six photos and a body text that grows past the page once its text is in, as with the fonts of another
    // machine.
    QJsonArray grown;
    // The photos leave little room, and the 1500 words behind them cannot fit below. The overflow
    // shows only once the text has been put in.
    for (int i = 1; i <= 6; ++i)
        grown.append(Control(i, IrPhotoControl));
    grown.append(Control(7, BodyTextControl, {{"text", Words(1500)}}));
    QTest::newRow("report") << int(ReportFileKind)
                            << Document({grown, {Control(8, SubtitleControl, {{"text", "next"}}),
                                                 Control(9, BodyTextControl, {{"text", "page"}})}})
                            << 9 << 7;

    // A hundred texts of 2,000 characters on three pages, a page each once laid out: what one page hands on goes on
    // over many pages, before the next page's own controls, and nothing is passed by the controls of a later page.
    QVector<QJsonArray> texts(3);
    // (i - 1) / 34 puts texts 1 to 34 on the first page, 35 to 68 on the second and the remaining
    // 32, from 69 to 100, on the third.
    for (int i = 1; i <= 100; ++i)
        texts[(i - 1) / 34].append(Control(i, BodyTextControl, {{"text", Words(2000).left(2000)}}));
    QTest::newRow("report of 100 long texts on three pages") << int(ReportFileKind) << Document(texts) << 100 << 34;
}

void ReportFileTest::overflowOfALoadedPageLosesNothing()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, nControls);
    QFETCH(int, nOnFirstPage);
    TempAppDir app;
    const ReportFileType eKind = ReportFileType(kind);
    const QString sPath = ReportFiles::DocumentPath(eKind, "Full");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(eKind, sPath, "Full"));
    const QMap<int, QReportGraphicsView*> pages = pEditor->GetPageMap();
    // Makes sure that the page really overflowed. If everything had fitted, the checks below would
    // pass without testing anything.
    QVERIFY(pages.value(1)->GetControls().size() < nOnFirstPage);
    // Every control once, in the file's order: what did not fit went in front of the next page's own.
    QVector<int> indexes;
    // A QMap is walked in ascending key order, so the indexes are gathered from page 1 to the
    // last.
    for (QReportGraphicsView* pPage : pages) {
        const QVector<ControlPositionInfo> controls = pPage->GetControls();
        for (int i = 0; i < controls.size(); ++i) {
            indexes.append(controls[i].nIndex);
            // Placed on the page, none over another.
            const auto Place = [](const ControlPositionInfo& info) { return QRectF(QPointF(info.x, info.y), info.size); };
            QVERIFY(pPage->GetContentRect().contains(Place(controls[i])));
            // Each control is compared with those before it on its page, which covers every pair
            // once. QRectF::intersects does not count edges that only touch, so controls may stand
            // directly against each other.
            for (int j = 0; j < i; ++j)
                QVERIFY(!Place(controls[i]).intersects(Place(controls[j])));
        }
    }
    QVector<int> expected;
    for (int i = 1; i <= nControls; ++i)
        expected.append(i);
    // One comparison finds a lost control, a doubled one and one out of order, because the file
    // numbered them 1, 2, 3 and so on.
    QCOMPARE(indexes, expected);
    // Pages numbered 1 .. n, each listed once and none beside the list.
    QCOMPARE(pages.keys().first(), 1);
    // Keys in a map are distinct, so with the first at 1 and the last equal to the count there can
    // be no gap between them.
    QCOMPARE(pages.keys().last(), pages.size());
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        QCOMPARE(it.value()->GetIndex(), it.key());
    // Searches the editor's whole tree of children, so a page view that was made while the
    // overflow was spread but never entered in the map would show up here.
    QCOMPARE(pEditor->findChildren<QReportGraphicsView*>().size(), pages.size());
    auto* pList = pEditor->findChild<QListWidget*>("listWidgetFileListByReportEditor");
    QCOMPARE(pList->count(), pages.size());
    // Reading the file is no change of the document.
    QVERIFY(!pEditor->HasChanges());

    // Saved, the file holds them all.
    QVERIFY(eKind == TemplateFileKind ? pEditor->SaveTemplateFile(sPath, "Full") : pEditor->SaveReportFile(sPath, "Full"));
    ReportFileCodec::DocumentRecord saved;
    // Read with the codec and not with another editor, so that what the file holds is counted
    // without a second layout.
    QVERIFY(ReportFileCodec::Read(ReadAll(sPath), eKind, saved));
    int nSaved = 0;
    for (const ReportFileCodec::PageRecord& page : saved.pages)
        nSaved += page.controls.size();
    // Counted over all pages, since the saved file is spread over more pages than the one that was
    // read.
    QCOMPARE(nSaved, nControls);
}

void ReportFileTest::positionsMovedOnReadingAreLaidOut()
{
    TempAppDir app;
    // A photo stored above page 1's content, which reading moves down onto the chart stored below it.
    const auto Control = [](int nIndex, int nType, int y) {
        return QJsonObject{{"index", nIndex}, {"type", nType}, {"position", QJsonObject{{"x", 46}, {"y", y}}},
                           {"size", QJsonObject{{"width", 250}, {"height", 168}}}};
    };
    // As stored, the photo reaches from 0 to 168 and the chart begins at 140, so they already
    // overlap by 28. Pushing the photo down to the content's top makes the overlap larger, and the
    // chart has to give way.
    const QJsonArray controls{Control(1, IrPhotoControl, 0), Control(2, BarChartControl, 140)};
    const QJsonArray pages{QJsonObject{{"graphicsViewIndex", 1}, {"controls", controls}}};
    const QString sPath = ReportFiles::DocumentPath(ReportFileKind, "Moved");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"graphicsViewData", pages}}).toJson());
    file.close();

    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(ReportFileKind, sPath, "Moved"));
    QReportGraphicsView* pPage = pEditor->GetPageMap().value(1);
    const QVector<ControlPositionInfo> read = pPage->GetControls();
    QCOMPARE(read.size(), 2);
    QVector<QRectF> places;
    for (const ControlPositionInfo& info : read) {
        places.append(QRectF(QPointF(info.x, info.y), info.size));
        QVERIFY(pPage->GetContentRect().contains(places.last()));
        // The elements stand where their controls say.
        QCOMPARE(info.pElement->pos(), places.last().topLeft());
    }
    // QVERIFY2 prints both places, so a failure shows at once which of the two elements was not
    // moved.
    QVERIFY2(!places[0].intersects(places[1]), qPrintable(QString("photo at %1, %2 over the chart at %3, %4")
                                                              .arg(places[0].x()).arg(places[0].y())
                                                              .arg(places[1].x()).arg(places[1].y())));
    // Moving the elements while reading is the page's doing and must not lead to a question about
    // saving.
    QVERIFY(!pEditor->HasChanges());
}

void ReportFileTest::refusedFileOpensANewDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("notice");
    const QString sFailed = QString::fromUtf8("文件打开失败");
    QTest::newRow("report without pages") << 0 << QByteArray("{\"graphicsViewData\": []}") << sFailed;
    QTest::newRow("template that is no JSON") << 1 << QByteArray("\x89PNG garbage") << sFailed;
    QTest::newRow("missing file") << 0 << QByteArray() << sFailed;
    // A template past the largest the editor writes is left unread, however well it starts.
    QByteArray huge("{\"graphicsViewData\": [{\"controls\": [], \"graphicsViewIndex\": 1}]}");
    // Blanks after the closing brace leave the JSON valid, so its size is the only thing to
    // refuse. The padding brings the whole to exactly one byte over the limit.
    huge.append(QByteArray(ReportFileSize::MaxBytes(TemplateFileKind) + 1 - huge.size(), ' '));
    QTest::newRow("template larger than the editor writes") << 1 << huge
                                                            << QString::fromUtf8("文件过大，无法打开");

    // A small file whose pictures would take gigabytes: seventeen that announce the largest size a picture may
    // have, more pixels than a document may hold.
    const QByteArray bmp = BmpHeader(PictureDoor::kMaxSide, PictureDoor::kMaxSide);
    QJsonArray photos;
    // Each picture is within the limit for a single one; only their sum is too much. This tests
    // the count for the whole document apart from the limit of one picture.
    for (int i = 0; i < 17; ++i) {
        const QJsonObject data{{"imageData", QString::fromLatin1(bmp.toBase64())}, {"photoIndex", i}};
        photos.append(QJsonObject{{"index", i}, {"type", 2}, {"itemData", data}});
    }
    const QJsonObject page{{"graphicsViewIndex", 1}, {"controls", photos}};
    QTest::newRow("report of too many pixels")
        << 0 << QJsonDocument(QJsonObject{{"graphicsViewData", QJsonArray{page}}}).toJson()
        << QString::fromUtf8("文件中的图片过大，无法打开");
}

void ReportFileTest::refusedFileOpensANewDocument()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, notice);
    TempAppDir app;
    const ReportFileType eKind = ReportFileType(kind);
    const QString sPath = (eKind == ReportFileKind ? app.ReportFolder() + "/Broken.tpr" : app.TemplateFolder() + "/Broken.tpt");
    // Empty content stands for a file that does not exist, so nothing is written for that row.
    if (!content.isEmpty()) {
        QFile file(sPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(eKind, sPath, "Broken"));
    pEditor->show();
    QCOMPARE(NoticeText(*pEditor), notice);
    QVERIFY(pEditor->IsNewDocument());
    // With no path kept from the refused file, a plain Save has nothing to overwrite and must ask
    // for a name.
    QVERIFY(pEditor->GetFilePath().isEmpty());
    QCOMPARE(pEditor->GetPageMap().size(), 1);

    // Its first save asks for a name and leaves the broken file as it was.
    QObject guard;
    bool bAsked = false;
    // Set up before the save, since the box blocks inside the click handler and nothing after that
    // call runs until it is closed.
    AnswerNextBox(&guard, [&bAsked](QTipMessageBoxByER& box) {
        bAsked = true;
        AnswerName(box, "Mended");
    });
    pEditor->on_btnExportFileBySave_clicked();
    QVERIFY(bAsked);
    // For the missing file both sides are empty: the save under the new name must not have filled
    // the refused path.
    QCOMPARE(ReadAll(sPath), content);
}

void ReportFileTest::failedWriteLeavesTheOldFile()
{
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/Old.tpr";
    QFile old(sPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    std::unique_ptr<QReportEditorDialog> pEditor(FilledReport());
    // A folder in the way of the temporary file beside the target: nothing can be written there.
    QVERIFY(QDir().mkpath(app.ReportFolder() + "/blocked.tpr"));
    QVERIFY(!pEditor->SaveReportFile(app.ReportFolder() + "/blocked.tpr", "blocked"));
    // The folder of this target does not exist, which has to end in a false return as well.
    QVERIFY(!pEditor->SaveReportFile(app.Path() + "/missing/Old.tpr", "Old"));
    QCOMPARE(ReadAll(sPath), QByteArray("old content"));
}

void ReportFileTest::fullDiskKeepsTheOldFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("cover"); // the file that was there: the cover, or the document itself
    QTest::addColumn<int>("room");   // the bytes a file may take
    // True in the cover rows although the cover fails there: the return value speaks of the
    // document alone.
    QTest::addColumn<bool>("saved");  // what the writer says
    // Room for the document's text but not for its cover: the cover's writes fail half-way.
    QTest::newRow("report cover") << int(ReportFileKind) << true << 4096 << true;
    QTest::newRow("template cover") << int(TemplateFileKind) << true << 4096 << true;
    // The document's text waits whole in the file's buffer until it is committed.
    QTest::newRow("report") << int(ReportFileKind) << false << 256 << false;
    QTest::newRow("template") << int(TemplateFileKind) << false << 256 << false;
}

void ReportFileTest::fullDiskKeepsTheOldFiles()
{
    QFETCH(int, kind);
    QFETCH(bool, cover);
    QFETCH(int, room);
    QFETCH(bool, saved);
    const ReportFileType eKind = ReportFileType(kind);
    TempAppDir app;
    // A new document holding one body text.
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(eKind, QString(), "Short"));
    // A single short text keeps the document above the 256 bytes of the document rows and below
    // the 4096 of the cover rows, so one document serves both kinds of failure.
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    const QString sDocument = ReportFiles::DocumentPath(eKind, "Short");
    const QString sOld = cover ? ReportFiles::DocumentCoverPath(eKind, "Short") : sDocument;
    WriteBytes(sOld, "what was there");
    // The document under its kind's path, and a template's cover at once.
    const auto Save = [&pEditor, eKind, &sDocument]() {
        if (eKind == ReportFileKind)
            return pEditor->SaveReportFile(sDocument, "Short");
        const bool bSaved = pEditor->SaveTemplateFile(sDocument, "Short");
        pEditor->SaveTemplateCover();
        return bSaved;
    };
    bool bSaved;
    {
        // The limit lasts as long as this object. The block ends it before the checks, so that the
        // second Save has room again.
        FileSizeLimit diskFull(room);
        bSaved = Save();
    }
    QCOMPARE(bSaved, saved);
    QCOMPARE(ReadAll(sOld), QByteArray("what was there"));
    // Nothing half-written stays beside it.
    QStringList expected{QFileInfo(sOld).fileName()};
    if (bSaved)
        expected.append(QFileInfo(sDocument).fileName());
    expected.sort();
    // Hidden files are listed as well, and the pattern takes in names that begin with "Short", so
    // a temporary file left beside the target would be found.
    QCOMPARE(QDir(ReportFiles::Folder(eKind)).entryList({"Short*"}, QDir::Files | QDir::Hidden), expected);

    // With room the new files replace it.
    QVERIFY(Save());
    if (cover)
        QCOMPARE(QImageReader(sOld).size(), QSize(608, 855));
    else
        QVERIFY(ReadAll(sOld).contains("graphicsViewData"));
}

void ReportFileTest::shippedDefaultTemplate()
{
    const QString sFolder = QString(CORVALE_APP_DIR) + "/Export/Template";
    const QByteArray bytes = ReadAll(sFolder + "/DefaultTemplate.tpt");
    QVERIFY(!bytes.contains("itemData"));
    ReportFileCodec::DocumentRecord document;
    QVERIFY(ReportFileCodec::Read(bytes, TemplateFileKind, document));
    // An entry here would mean that the template brings a notice about unread parts whenever it is
    // opened.
    QCOMPARE(document.unreadParts, QStringList());
    QCOMPARE(document.pages.size(), 1);
    QVector<int> types;
    for (const ReportFileCodec::ControlRecord& control : document.pages[0].controls) {
        types.append(control.nType);
        // The page is 855 high, so this leaves the lowest 40 units free of controls.
        QVERIFY(control.pos.y() + control.size.height() <= 815);
    }
    // Each type occurs once, which is what lets the loop at the end find a control's stored place
    // from its type alone.
    QCOMPARE(types, QVector<int>({2, 3, 9, 7, 8, 10, 6}));
    QImageReader cover(sFolder + "/DefaultTemplate.jpg");
    QCOMPARE(cover.size(), QSize(608, 855));

    // Opened for editing, its controls come in the stored order.
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(TemplateFileKind, sFolder + "/DefaultTemplate.tpt",
                                                            "DefaultTemplate"));
    QVERIFY(!pEditor->IsNewDocument());
    const QVector<ControlPositionInfo> controls = pEditor->GetPageMap().value(1)->GetControls();
    QVERIFY(!controls.isEmpty());
    // The places may go up but not back. An element of a type that the file does not hold gives -1
    // and fails against the starting 0. Controls that moved to another page are not looked at, so
    // gaps are allowed.
    int nLast = 0;
    for (const ControlPositionInfo& info : controls) {
        const int nPosition = types.indexOf(info.nType);
        QVERIFY(nPosition >= nLast);
        nLast = nPosition;
    }
}

namespace {

// A file that is missing or is no JSON gives an empty object. The callers then index into pages
// that are not there, so they use this only on files they have just saved.
QJsonObject RootOfFile(const QString& sPath)
{
    return QJsonDocument::fromJson(ReadAll(sPath)).object();
}

// Control i (counting the header objects) of page nPage (from 1), changed by fChange.
void ChangeControl(QJsonObject& root, int nPage, int i, const std::function<void(QJsonObject&)>& fChange)
{
    // Qt's JSON classes hand out copies, so a change to the inner object does not reach the root.
    // The control, the array, the page and the list of pages are therefore written back one by
    // one, from the inside out.
    QJsonArray pages = root["graphicsViewData"].toArray();
    QJsonObject page = pages[nPage - 1].toObject();
    QJsonArray controls = page["controls"].toArray();
    // On page 1 the header title is 0 and the logo 1, so the first photo is 2. Page 2 has no
    // header objects, so there 2 is the third element, the body text.
    QJsonObject control = controls[i].toObject();
    fChange(control);
    controls[i] = control;
    page["controls"] = controls;
    pages[nPage - 1] = page;
    root["graphicsViewData"] = pages;
}

// The content object of control i of page nPage, changed by fChange.
void ChangeContent(QJsonObject& root, int nPage, int i, const std::function<void(QJsonObject&)>& fChange)
{
    ChangeControl(root, nPage, i, [&fChange](QJsonObject& control) {
        // A control without contents gives an empty object here, and it is then stored with
        // whatever fChange has put in.
        QJsonObject data = control["itemData"].toObject();
        fChange(data);
        control["itemData"] = data;
    });
}

// Stored chart or table contents that the element shows otherwise than stored, by the case's name.
QByteArray DamagedContents(const QString& sValue)
{
    QJsonArray shares;
    QJsonArray labels;
    // Twenty buckets of 5 percent each make 100, with labels from 20.0 to 39.0 for a range of 20
    // to 40. This is a sound chart, in which each case below spoils one value.
    for (int i = 0; i < 20; ++i) {
        shares.append(5.0);
        labels.append(QString::number(20 + i) + ".0");
    }
    QJsonObject bar{{"isHaveChartData", true}, {"min_temperature", 20}, {"max_temperature", 40},
                    {"total_count", 400}, {"max_percent", 5.0}};
    if (sValue.contains("buckets")) {
        // The added buckets are all 0, so the shares still sum to 100 and only the number of
        // buckets is out of bounds.
        while (shares.size() < 100000)
            shares.append(0.0);
    } else if (sValue.contains("axis top")) {
        bar["max_percent"] = 1e-30;
    } else if (sValue.contains("total")) {
        bar["total_count"] = -1;
    } else if (sValue.contains("label")) {
        labels[3] = Words(5000);
    }
    bar["bucket_percentages"] = shares;
    bar["bucket_labels"] = labels;
    QJsonArray samples{20.0, 21.0, 22.5};
    QJsonObject line{{"isHaveChartData", true}, {"minTemperature", 20.0}, {"maxTemperature", 22.5}};
    if (sValue.contains("range"))
        line["minTemperature"] = "a";
    // The case's name is tested on each round, so the list stays at three samples for the other
    // cases. Where it applies, the samples grow to 200003, all within the stated range.
    while (sValue.contains("samples") && samples.size() < 200003)
        samples.append(21.0);
    line["temperatureData"] = samples;
    QJsonArray rows;
    // One row for the cases where the table itself is in order, 3000 for those whose name speaks
    // of rows, and none when the case is no table.
    for (int i = 0; sValue.contains("table") && i < (sValue.contains("rows") ? 3000 : 1); ++i)
        rows.append(QJsonArray{QString("R%1").arg(i + 1), "30.0", "25.0", "20.0"});
    const QJsonObject table{{"isHaveChartData", !rows.isEmpty()}, {"dataRows", rows}};
    // Has to come before the general test for a table, since this case's name holds both words.
    // The text claims to have data and brings none.
    if (sValue.contains("no rows"))
        return R"({"isHaveChartData": true})";
    if (sValue.contains("table"))
        return QJsonDocument(table).toJson(QJsonDocument::Compact);
    // Tested before the general "line" for the same reason: the name of this case would match
    // both.
    if (sValue.contains("line chart without"))
        return R"({"isHaveChartData": true})";
    if (sValue.contains("line"))
        return QJsonDocument(line).toJson(QJsonDocument::Compact);
    // The bar chart is the one content wrapped in an outer object; the line chart and the table
    // are stored bare.
    return QJsonDocument(QJsonObject{{"chart_data", bar}}).toJson(QJsonDocument::Compact);
}

// The elements of a type on every page of the editor, in page order.
QVector<QWKGraphicsProxyWidget*> ElementsOf(const QReportEditorDialog& editor, int nType)
{
    // The callers take value(0), which gives null when no page holds such an element, so a missing
    // element shows as a failed check.
    QVector<QWKGraphicsProxyWidget*> elements;
    for (const QReportGraphicsView* pPage : editor.GetPageMap())
        for (const ControlPositionInfo& info : pPage->GetControls())
            if (info.nType == nType)
                elements.append(info.pElement);
    return elements;
}

} // namespace

void ReportFileTest::newerFormatToldAndAskedBeforeReplacing()
{
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    const QString sPath = app.ReportFolder() + "/Site 15.12.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        QVERIFY(pWriter->SaveReportFile(sPath, "Site 15.12"));
    }
    // A later version's file: a root formatVersion, a page's orientation, rich text beside a body text, an element
    // of a kind this version does not know, and a thermal photo whose picture this version cannot decode (its
    // plane, shapes and parameters stand beside it).
    QJsonObject root = RootOfFile(sPath);
    root["formatVersion"] = 3;
    QJsonArray pages = root["graphicsViewData"].toArray();
    QJsonObject second = pages[1].toObject();
    second["orientation"] = "landscape";
    QJsonArray controls = second["controls"].toArray();
    // The type and its contents are unknown to this editor, so it cannot make an element of them.
    // Such a control has to count as a part not read.
    controls.append(QJsonObject{{"index", 20}, {"type", 13}, {"itemData", QJsonObject{{"formula", "a+b"}}}});
    second["controls"] = controls;
    pages[1] = second;
    root["graphicsViewData"] = pages;
    ChangeContent(root, 2, 2, [](QJsonObject& data) { data["richText"] = "<b>Measured</b>"; });
    ChangeContent(root, 1, 2, [](QJsonObject& data) {
        // Makes sure that the plane is really in the file. The case is a photo with good
        // measurements whose picture alone cannot be decoded.
        QVERIFY(data["tempData"].toString().size() > 100000);
        data["imageData"] = "AAAAHGZ0eXBhdmlmAAAAAGF2aWZtaWYxbWlhZg==";
    });
    const QByteArray newer = QJsonDocument(root).toJson();
    WriteBytes(sPath, newer);

    // Told when it opens.
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(ReportFileKind, sPath, "Site 15.12"));
    pEditor->show();
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容"));
    // Unlike a refused file, one read in part keeps its path, which is why a Save could destroy
    // what was not read.
    QVERIFY(!pEditor->IsNewDocument());

    // Save asks before it replaces the file; declined or cancelled, the file stays as it was.
    auto* pSave = pEditor->findChild<QPushButton*>("btnExportFileBySave");
    // Both ways of saying no are tried. An answer serves a single box, so a new one is set up on
    // each round.
    for (const char* sButton : {"btnNoSaveCloseSaveTipByER", "btnCanceCloseSaveTipByER"}) {
        int nAsked = 0;
        AnswerNextBox(&guard, [&nAsked, sButton](QTipMessageBoxByER& box) {
            ++nAsked;
            ClickButton(box, sButton);
        });
        pSave->click();
        QCOMPARE(nAsked, 1);
        QCOMPARE(ReadAll(sPath), newer);
        // Declining is no failure and no success, so neither may be told.
        QVERIFY(NoticeText(*pEditor).isEmpty());
    }

    // Save As keeps the original and asks nothing.
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "copy"); });
    pEditor->slot_setSaveAsReport();
    QVERIFY(QFile::exists(app.ReportFolder() + "/copy.tpr"));
    // The copy was written elsewhere and the original is untouched. The editor stays with the
    // original, since the next click on Save asks about this file again and replaces it.
    QCOMPARE(ReadAll(sPath), newer);

    // Agreed, the file holds what the editor has, and the next save asks nothing.
    int nAsked = 0;
    AnswerNextBox(&guard, [&nAsked](QTipMessageBoxByER& box) {
        ++nAsked;
        ClickButton(box, "btnYesSaveCloseSaveTipByER");
    });
    pSave->click();
    QCOMPARE(nAsked, 1);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
    QVERIFY(ReadAll(sPath) != newer);
    // The file is written from what the editor holds, so a root key that it did not understand is
    // gone after the save.
    QVERIFY(!ReadAll(sPath).contains("formatVersion"));
    // If a box did appear, this would count it and close it, so a mistake ends in a failed
    // comparison and not in a test that hangs.
    AnswerNextBox(&guard, [&nAsked](QTipMessageBoxByER& box) {
        ++nAsked;
        box.reject();
    });
    pSave->click();
    QCOMPARE(nAsked, 1);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));

    // A file read whole tells nothing when it opens.
    std::unique_ptr<QReportEditorDialog> pAgain(OpenEditor(ReportFileKind, sPath, "Site 15.12"));
    // The save wrote only things the editor understands, so nothing is left to warn about.
    QVERIFY(NoticeText(*pAgain).isEmpty());
}

void ReportFileTest::valuesTheEditorCannotTakeAreTold_data()
{
    QTest::addColumn<QString>("sValue");
    // The names are more than labels: the test and DamagedContents choose the damage by looking
    // for words in them, such as "line", "rows" or "label". Rewording a row can therefore change
    // what it tests.
    for (const char* sValue : {"a header title of 595 characters",
                               "a font size of 100000", "a text of 2100 characters", "a chart's contents not JSON",
                               "a line chart without its samples", "a table's contents not JSON",
                               "a table with data but no rows", "3000 body texts on page 2",
                               "a bar chart of 100000 buckets", "a bar chart's axis top of 1e-30",
                               "a bar chart's total of -1", "a bar chart's label of 5000 characters",
                               "a line chart's range not numbers", "a line chart of 200003 samples",
                               "a table hiding its area column", "a table of 3000 stored rows",
                               "an alignment of 4294967295"})
        QTest::newRow(sValue) << QString(sValue);
}

// A value the editor cannot take as it stands in the file (beyond its limits) is told as a part not read: the
// editor shows what it can of it, counts nothing as the user's change, asks before Save replaces the file, and
// closes without a question.
void ReportFileTest::valuesTheEditorCannotTakeAreTold()
{
    QFETCH(QString, sValue);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    const QString sPath = app.ReportFolder() + "/limits.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        QVERIFY(pWriter->SaveReportFile(sPath, "limits"));
    }
    // Page 1 holds the header title, the logo and a thermal photo after them; page 2 a title, a subtitle and a
    // body text.
    const QString sTitle = Words(595, 't');
    const QString sText = Words(2100, 'b');
    QJsonObject root = RootOfFile(sPath);
    // The order of these tests counts, because the names share words. The label case speaks of
    // characters, as the long text does, but is caught earlier by "chart"; the long text falls
    // through to the last branch.
    if (sValue.contains("header title")) {
        ChangeControl(root, 1, 0, [&sTitle](QJsonObject& title) { title["text"] = sTitle; });
    } else if (sValue.contains("chart") || sValue.contains("table")) {
        // One more element on page 2, in a free place, whose stored contents its element cannot read or shows
        // otherwise.
        const bool bTable = sValue.contains("table");
        const int nType = bTable ? int(TemperatureTableControl) : sValue.contains("line") ? int(LineChartControl)
                                                                                         : int(BarChartControl);
        // The text breaks off after a brace, so it fails in the parser. The other cases parse well
        // and fail on a value.
        const QByteArray contents = sValue.contains("not JSON") ? QByteArray("{broken") : DamagedContents(sValue);
        QJsonObject data{{"photoIndex", -1}, {bTable ? "tableData" : "chartData", QString::fromUtf8(contents)}};
        // One flag for each of the table's four columns, all off, so even the column naming the
        // area would be hidden.
        if (sValue.contains("area column"))
            data.insert("columnVisible", "0000");
        if (!bTable)
            data.insert("chartType", nType == LineChartControl ? 1 : 0);
        QJsonArray pages = root["graphicsViewData"].toArray();
        QJsonObject page = pages[1].toObject();
        QJsonArray controls = page["controls"].toArray();
        // Stored with a place and a size of its own, so that its contents are what the reader has
        // to object to.
        controls.append(QJsonObject{{"index", 9}, {"type", nType},
                                    {"position", QJsonObject{{"x", 46}, {"y", 560}}},
                                    {"size", QJsonObject{{"width", bTable ? 516 : 300}, {"height", bTable ? 70 : 200}}},
                                    {"itemData", data}});
        page["controls"] = controls;
        pages[1] = page;
        root["graphicsViewData"] = pages;
    } else if (sValue.contains("body texts")) {
        // More elements on a page than the editor makes: copies of page 2's body text.
        QJsonArray pages = root["graphicsViewData"].toArray();
        QJsonObject second = pages[1].toObject();
        QJsonArray controls = second["controls"].toArray();
        const QJsonValue body = controls[2];
        // Three controls are there already, so 2997 copies are added. They carry the same index,
        // type and place as the original.
        while (controls.size() < 3000)
            controls.append(body);
        second["controls"] = controls;
        pages[1] = second;
        root["graphicsViewData"] = pages;
    } else if (sValue.contains("font size")) {
        ChangeContent(root, 2, 2, [](QJsonObject& body) { body["fontSize"] = 100000; });
    } else if (sValue.contains("alignment")) {
        // 4294967295 is 2 to the 32nd less 1 and does not fit into a signed 32-bit number, so it
        // cannot be taken over as an alignment. JSON holds it exactly, as a double.
        ChangeContent(root, 2, 2, [](QJsonObject& body) { body["alignment"] = 4294967295.0; });
    } else {
        ChangeContent(root, 2, 2, [&sText](QJsonObject& body) { body["text"] = sText; });
    }
    const QByteArray stored = QJsonDocument(root).toJson();
    WriteBytes(sPath, stored);

    // A QPointer, because closing the editor deletes it. The pointer then turns null, which the
    // test waits for further down.
    QPointer<QReportEditorDialog> pEditor(OpenEditor(ReportFileKind, sPath, "limits"));
    pEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(pEditor));
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("文件中有部分内容无法读取，保存覆盖此文件将丢失这些内容"));
    // What the page does once shown, its deferred layouts and refreshes, is not the user's either.
    QTest::qWait(500);
    QVERIFY(!pEditor->HasChanges());
    // The case of 3000 texts must not grow into page after page: both the number of pages and the
    // number of controls on each are bounded.
    QVERIFY(pEditor->GetPageMap().size() <= QReportEditorDialog::kPageLimit);
    for (const QReportGraphicsView* pPage : pEditor->GetPageMap())
        QVERIFY(pPage->GetControls().size() <= ReportPageGeometry::kMaxPageControls);

    // What the editor shows of it.
    QReportGraphicsView* pFirst = pEditor->GetPageMap().value(1);
    QReportGraphicsView* pSecond = pEditor->GetPageMap().value(2);
    // Found by its type and not by its position, since an added element or a new layout may have
    // changed what stands where.
    auto* pBody = qobject_cast<QEditorTextItem*>(ElementsOf(*pEditor, BodyTextControl).value(0));
    QVERIFY(pFirst && pSecond && pBody);
    if (sValue.contains("header title")) {
        // The first 500 of the 595 characters are kept. The page, the settings field and its
        // counter have to show the same cut text, so that leaving the field does not alter the
        // title.
        QCOMPARE(pFirst->GetTitleItem()->GetText(), sTitle.left(500));
        QCOMPARE(pEditor->findChild<QTextEdit*>("textEditTitleByTitleSetting")->toPlainText(), sTitle.left(500));
        QCOMPARE(pEditor->findChild<QLabel*>("labelTitleCountByTitleSetting")->text(), QString("500/500"));
    } else if (sValue.contains("text of")) {
        // 2000 of the 2100 characters are kept.
        QCOMPARE(pBody->GetText(), sText.left(2000));
    } else {
        // The body text keeps its words and a font the page shows, on the page.
        QVERIFY(pBody->GetText().startsWith(QString::fromUtf8("Measured")));
        QVERIFY(pBody->GetFontSize() >= ReportFileCodec::kMinFontSize
                && pBody->GetFontSize() <= ReportFileCodec::kMaxFontSize);
        for (QReportGraphicsView* pPage : {pFirst, pSecond}) {
            for (const ControlPositionInfo& info : pPage->GetControls()) {
                const QRectF placed(QPointF(info.x, info.y), info.size);
                // Checked against the whole page of 608 x 855 and not against its content area, so
                // this holds for elements anywhere on the sheet.
                QVERIFY2(QRectF(0, 0, 608, 855).contains(placed), qPrintable(sValue));
            }
        }
    }

    // Save asks as for any file read in part; declined, the file stays as it was.
    int nAsked = 0;
    AnswerNextBox(&guard, [&nAsked](QTipMessageBoxByER& box) {
        ++nAsked;
        ClickButton(box, "btnNoSaveCloseSaveTipByER");
    });
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    // Asked although the user has changed nothing: the reason is the unread part, not an edit.
    QCOMPARE(nAsked, 1);
    QCOMPARE(ReadAll(sPath), stored);

    // Nothing to ask on closing.
    {
        // A holder of its own, ended with the block. The answer set up here is expected to stay
        // unused, and if it lived on it would reject the box that the second editor brings up
        // below.
        QObject closing; // ends the answer that was not asked for
        AnswerNextBox(&closing, [&nAsked](QTipMessageBoxByER& box) {
            ++nAsked;
            box.reject();
        });
        pEditor->findChild<QPushButton*>("btnAppCloseByEditor")->click();
        // The editor is deleted from the event loop after the click, so its end has to be waited
        // for.
        QTRY_VERIFY(!pEditor);
    }
    QCOMPARE(nAsked, 1);
    QCOMPARE(ReadAll(sPath), stored);

    // Saved over once the user agrees, the file holds what the editor showed: it reads whole.
    std::unique_ptr<QReportEditorDialog> pSaver(OpenEditor(ReportFileKind, sPath, "limits"));
    pSaver->show();
    QVERIFY(QTest::qWaitForWindowExposed(pSaver.get()));
    int nSaveAsked = 0;
    AnswerNextBox(&guard, [&nSaveAsked](QTipMessageBoxByER& box) {
        ++nSaveAsked;
        ClickButton(box, "btnYesSaveCloseSaveTipByER");
    });
    pSaver->findChild<QPushButton*>("btnExportFileBySave")->click();
    QCOMPARE(nSaveAsked, 1);
    pSaver.reset();
    QVERIFY(ReadAll(sPath) != stored);
    std::unique_ptr<QReportEditorDialog> pReopened(OpenEditor(ReportFileKind, sPath, "limits"));
    // The saved values were already cut to the limits, so a second reading finds nothing to object
    // to. Without this, every opening would bring the same warning.
    QCOMPARE(NoticeText(*pReopened), QString());
}

// A new report made from a template whose header title is longer than the editor takes shows what it can of it
// and tells that the rest of the template could not be taken; the template stays as it is.
void ReportFileTest::geometryThePageDoesNotAllowIsNotTold_data()
{
    QTest::addColumn<QString>("sGeometry");
    // As in the value tests, the words "position" and "size" in the name choose the branch, and
    // any other name takes the last one.
    for (const char* sGeometry : {"a position of 1e300", "a size of 1e300", "every element at the top of page 1"})
        QTest::newRow(sGeometry) << QString(sGeometry);
}

// A stored position or size that the page does not allow loses nothing: the page lays the element out and shows it
// whole. The report opens without a word of parts not read, and is saved over without a question.
void ReportFileTest::geometryThePageDoesNotAllowIsNotTold()
{
    QFETCH(QString, sGeometry);
    TempAppDir app;
    QObject guard; // ends the answers still waiting
    const QString sPath = app.ReportFolder() + "/placed.tpr";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        QVERIFY(pWriter->SaveReportFile(sPath, "placed"));
    }
    QJsonObject root = RootOfFile(sPath);
    int nElements = 0;
    for (const QJsonValue& page : root["graphicsViewData"].toArray()) {
        // Counts from IrPhotoControl up, which leaves out the header title and the logo.
        // ElementCount is compared with this number later.
        for (const QJsonValue& control : page.toObject()["controls"].toArray())
            nElements += control.toObject()["type"].toInt() >= IrPhotoControl ? 1 : 0;
    }
    if (sGeometry.contains("position")) {
        // The body text on page 2. The value is a valid double but far beyond any page, so it
        // would overflow if it were turned into an int as it stands.
        ChangeControl(root, 2, 2, [](QJsonObject& body) { body["position"] = QJsonObject{{"x", 1e300}, {"y", 1e300}}; });
    } else if (sGeometry.contains("size")) {
        // The bound thermal photo on page 1, behind the header title and the logo.
        ChangeControl(root, 1, 2, [](QJsonObject& photo) {
            photo["size"] = QJsonObject{{"width", 1e300}, {"height", 1e300}};
        });
    } else {
        // As a report made by another program stacks its elements: all where page 2's content begins, above page 1's.
        const int nFirstPage = root["graphicsViewData"].toArray()[0].toObject()["controls"].toArray().size();
        // Begins at 2 to leave the header title and the logo where they are; the four photos all
        // get the same place.
        for (int i = 2; i < nFirstPage; ++i)
            ChangeControl(root, 1, i, [](QJsonObject& control) { control["position"] = QJsonObject{{"x", 46}, {"y", 40}}; });
    }
    WriteBytes(sPath, QJsonDocument(root).toJson());

    // Started before the file is opened, so that messages written during the reading are caught.
    LogCapture log;
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(ReportFileKind, sPath, "placed"));
    pEditor->show();
    QVERIFY(QTest::qWaitForWindowExposed(pEditor.get()));
    QCOMPARE(NoticeText(*pEditor), QString());
    QCOMPARE(log.Texts().filter("read in part"), QStringList());
    // Compared with the count taken from the file: an element that cannot stand where it was
    // stored is moved, not dropped.
    QCOMPARE(pEditor->ElementCount(), nElements);
    for (const QReportGraphicsView* pPage : pEditor->GetPageMap()) {
        const QVector<ControlPositionInfo> controls = pPage->GetControls();
        for (int i = 0; i < controls.size(); ++i) {
            const QRectF placed(QPointF(controls[i].x, controls[i].y), controls[i].size);
            QVERIFY2(pPage->GetContentRect().contains(placed), qPrintable(sGeometry));
            // Covers each pair of a page once, so the stacked photos have to have been spread
            // apart.
            for (int j = 0; j < i; ++j)
                QVERIFY(!placed.intersects(QRectF(QPointF(controls[j].x, controls[j].y), controls[j].size)));
        }
    }
    QVERIFY(!pEditor->HasChanges());

    // Saved over without a question: nothing of the file is lost.
    int nAsked = 0;
    AnswerNextBox(&guard, [&nAsked](QTipMessageBoxByER& box) {
        ++nAsked;
        box.reject();
    });
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    // The answer above was never used, which shows that no box came up; the notice that follows
    // shows that the file was really written.
    QCOMPARE(nAsked, 0);
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存成功"));
}

void ReportFileTest::templateReadInPartIsTold()
{
    TempAppDir app;
    const QString sPath = app.TemplateFolder() + "/Long.tpt";
    {
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        QVERIFY(pWriter->SaveTemplateFile(sPath, "Long"));
    }
    const QString sTitle = Words(595, 't');
    QJsonObject root = RootOfFile(sPath);
    // Control 0 of page 1 is the header title, which is kept in a template as well.
    ChangeControl(root, 1, 0, [&sTitle](QJsonObject& title) { title["text"] = sTitle; });
    const QByteArray stored = QJsonDocument(root).toJson();
    WriteBytes(sPath, stored);

    std::unique_ptr<QReportEditorDialog> pReport(OpenEditor(ReportFileKind, sPath, "Long"));
    // The report has no file of its own, so saving it cannot harm the template. The notice
    // therefore speaks of what the new report lacks, not of what an overwrite would lose.
    QVERIFY(pReport->IsNewDocument());
    QCOMPARE(pReport->GetPageMap().value(1)->GetTitleItem()->GetText(), sTitle.left(500));
    QCOMPARE(NoticeText(*pReport), QString::fromUtf8("模板中有部分内容无法读取，新报告中不含这些内容"));
    // The title was cut while reading, not by the user, so closing the new report at once needs no
    // question.
    QVERIFY(!pReport->HasChanges());
    QCOMPARE(ReadAll(sPath), stored);
}

void ReportFileTest::photoWithoutAValidNumberBindsNothing_data()
{
    QTest::addColumn<QJsonValue>("number");
    QTest::addColumn<bool>("bBound");
    // The counterpart to the rows below: with its number left as it was, the table has to find the
    // photo. Without this row a table that never binds would pass.
    QTest::newRow("its own number") << QJsonValue(4) << true;
    QTest::newRow("no number") << QJsonValue(QJsonValue::Undefined) << false;
    // The right digit as a text: only a JSON number counts.
    QTest::newRow("a text") << QJsonValue("4") << false;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false;
    // Also the number that an unbound element carries. If a photo were accepted under -1, the
    // ambient table, which is bound to none, would fill itself from it.
    QTest::newRow("minus one") << QJsonValue(-1) << false;
    QTest::newRow("another negative number") << QJsonValue(-3) << false;
}

void ReportFileTest::photoWithoutAValidNumberBindsNothing()
{
    QFETCH(QJsonValue, number);
    QFETCH(bool, bBound);
    TempAppDir app;
    const QString sPath = app.ReportFolder() + "/numbers.tpr";
    {
        // Page 2 gets a temperature table bound to the photo (number 4) and an ambient table bound to none.
        std::unique_ptr<QReportEditorDialog> pWriter(FilledReport());
        QReportGraphicsView* pSecond = pWriter->GetPageMap().value(2);
        pSecond->AddTemperatureTable(8);
        pSecond->AddAmbientTable(9);
        // Bound by number directly, without the photo chooser. The link between table and photo in
        // the file is this number alone.
        qobject_cast<QEditorTableItem*>(ElementsOf(*pWriter, TemperatureTableControl).value(0))->SetPhotoIndex(4);
        QVERIFY(pWriter->SaveReportFile(sPath, "numbers"));
    }
    QJsonObject root = RootOfFile(sPath);
    ChangeContent(root, 1, 2, [&number](QJsonObject& data) {
        // Makes sure that control 2 is the numbered photo before its number is changed, so a shift
        // in the file's order cannot make the test pass on the wrong object.
        QCOMPARE(data["photoIndex"].toInt(), 4);
        // The undefined value stands for a key that is absent from the file, in contrast to the
        // row where it is present and null.
        if (number.isUndefined())
            data.remove("photoIndex");
        else
            data["photoIndex"] = number;
    });
    WriteBytes(sPath, QJsonDocument(root).toJson());

    std::unique_ptr<QReportEditorDialog> pReader(OpenEditor(ReportFileKind, sPath, "numbers"));
    // The photo is read in every row and keeps its record. An invalid number costs it only the
    // link from other elements.
    QCOMPARE(pReader->GetPhotoInfoMap().size(), 1);
    auto* pBound = qobject_cast<QEditorTableItem*>(ElementsOf(*pReader, TemperatureTableControl).value(0));
    auto* pUnbound = qobject_cast<QEditorTableItem*>(ElementsOf(*pReader, AmbientTableControl).value(0));
    QVERIFY(pBound && pUnbound);
    // The table's rows are worked out from the photo it is bound to, so their presence tells
    // whether the link was found.
    QCOMPARE(!pBound->Rows().isEmpty(), bBound);
    QVERIFY(pUnbound->Rows().isEmpty());
    QCOMPARE(pUnbound->PhotoIndex(), -1);
}

void ReportFileTest::linksAtTheNamesAreNeverWrittenThrough_data()
{
    QTest::addColumn<int>("eType");
    QTest::addColumn<QString>("sPlanted"); // "file" or "cover"
    QTest::addColumn<bool>("bDangling");
    // Two kinds, each with the link at the document or at the cover and with or without a target
    // behind it, make eight rows.
    for (const int eType : {int(ReportFileKind), int(TemplateFileKind)}) {
        const QString sKind = eType == ReportFileKind ? "report" : "template";
        QTest::addRow("%s: a dangling link at the file", qPrintable(sKind)) << eType << "file" << true;
        QTest::addRow("%s: a link at the file", qPrintable(sKind)) << eType << "file" << false;
        QTest::addRow("%s: a dangling link at the cover", qPrintable(sKind)) << eType << "cover" << true;
        QTest::addRow("%s: a link at the cover", qPrintable(sKind)) << eType << "cover" << false;
    }
}

void ReportFileTest::linksAtTheNamesAreNeverWrittenThrough()
{
    QFETCH(int, eType);
    QFETCH(QString, sPlanted);
    QFETCH(bool, bDangling);
    const auto eKind = static_cast<ReportFileType>(eType);
    TempAppDir app;
    QTemporaryDir elsewhere; // another user's folder
    QObject guard; // ends the answers still waiting
    const QString sFolder = ReportFiles::Folder(eKind);
    const QString sTarget = elsewhere.filePath("theirs");
    const QByteArray theirs = "another user's file";
    // Without this file the link leads nowhere. QFile::exists follows links and says false for
    // such a one, so a plain check whether the name is free would miss it.
    if (!bDangling)
        WriteBytes(sTarget, theirs);
    // The marker is the ending of the document for its kind. The link sits at exactly the path
    // that saving as "R1" would write to, either the document or its cover.
    const QString sLink = sFolder + "/R1" + (sPlanted == "file" ? ReportFiles::Marker(eKind) : QString(".jpg"));
    QVERIFY(QFile::link(sTarget, sLink));

    // A new document saved as "R1": the name is taken.
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(eKind, QString(), "Untitled"));
    pEditor->show();
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "R1"); });
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    // Also when only the cover's name is occupied: the document could be written, but its cover
    // could not.
    QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("已存在相同的名称，请更换名称"));
    QVERIFY(pEditor->IsNewDocument());
    // QDir::System is needed for the listing to include links without a target. The link has to be
    // the only entry, so neither a document nor a temporary file was left.
    QCOMPARE(QDir(sFolder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(sLink).fileName()});
    // A write through a dangling link would have created its target, so the target must still be
    // missing.
    QCOMPARE(QFileInfo(sTarget).exists(), !bDangling);
    if (!bDangling)
        QCOMPARE(ReadAll(sTarget), theirs);

    // A saved document whose file or cover is replaced by a link afterwards: the save writes through neither.
    QVERIFY(QFile::remove(sLink));
    AnswerNextBox(&guard, [](QTipMessageBoxByER& box) { AnswerName(box, "R1"); });
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    QVERIFY(!pEditor->IsNewDocument());
    // A template's cover comes from the event loop. Waiting for it also makes sure that no cover
    // is still pending when the link is put in place.
    QTRY_VERIFY(QFile::exists(ReportFiles::DocumentCoverPath(eKind, "R1")));
    const QByteArray saved = ReadAll(ReportFiles::DocumentPath(eKind, "R1"));
    // By now this path holds the real document or cover from the save, which makes way for the
    // link.
    QVERIFY(QFile::remove(sLink));
    QVERIFY(QFile::link(sTarget, sLink));
    // The notice of the save before is put away, so that the next one shows anew.
    pEditor->findChild<ToastTip*>()->hide();
    NoticeText(*pEditor);
    // Real changes, so that the next save has something new to write and the document can be told
    // from the one saved before.
    pEditor->GetPageMap().value(1)->AddBodyText(1);
    pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    pEditor->findChild<QPushButton*>("btnExportFileBySave")->click();
    if (sPlanted == "file") {
        QCOMPARE(NoticeText(*pEditor), QString::fromUtf8("保存失败"));
        // A failed save must not mark the document as stored, or closing it would drop the changes
        // without a question.
        QVERIFY(pEditor->HasChanges());
    } else {
        // The file is saved; its cover is not, and that is told (for a template once the cover is drawn).
        const QString sWithout = QString::fromUtf8("已保存，但未能保存封面图片");
        // Waits in a loop because a template is first saved and its cover fails only afterwards,
        // when the event loop draws it.
        QVERIFY(QTest::qWaitFor([&] { return NoticeText(*pEditor) == sWithout; }));
        QVERIFY(ReadAll(ReportFiles::DocumentPath(eKind, "R1")) != saved);
    }
    // The link itself is still there, so the save has neither followed it nor put a file in its
    // place.
    QVERIFY(QFileInfo(sLink).isSymLink());
    QCOMPARE(QFileInfo(sTarget).exists(), !bDangling);
    if (!bDangling)
        QCOMPARE(ReadAll(sTarget), theirs);
}

void ReportFileTest::printedPictureSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("targetDots");
    QTest::addColumn<QSize>("printed");
    // The picture is scaled by the smaller of the two side ratios, but not enlarged. Here 900 /
    // 240 and 1200 / 320 are both 3.75, so the picture keeps its 240 x 320.
    QTest::newRow("a thermal photo in a small place keeps its pixels")
        << QSize(240, 320) << QSizeF(900, 1200) << QSize(240, 320);
    QTest::newRow("exactly as many dots") << QSize(240, 320) << QSizeF(240, 320) << QSize(240, 320);
    QTest::newRow("a large photo takes the place's dots") << QSize(4000, 3000) << QSizeF(1600, 1200)
                                                          << QSize(1600, 1200);
    // 2000 / 4000 is 0.5 and 600 / 3000 is 0.2. The smaller one holds for both sides and gives 800
    // x 600, so the proportions stay.
    QTest::newRow("the narrower side decides") << QSize(4000, 3000) << QSizeF(2000, 600) << QSize(800, 600);
    // The factor is 3 / 3000 = 0.001, which would leave the height at 0.01 of a pixel; it is
    // raised to 1.
    QTest::newRow("never below one pixel") << QSize(3000, 10) << QSizeF(3, 3) << QSize(3, 1);
    QTest::newRow("an empty picture") << QSize(0, 0) << QSizeF(100, 100) << QSize(0, 0);
    // The lower bound of one pixel holds here too, while the empty picture in the row above stays
    // empty and is not raised to 1 x 1.
    QTest::newRow("a place of no size") << QSize(20, 10) << QSizeF(0, 0) << QSize(1, 1);
}

void ReportFileTest::printedPictureSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSizeF, targetDots);
    QFETCH(QSize, printed);
    QCOMPARE(ReportPrintedPicture::PrintedSize(picture, targetDots), printed);
}

void ReportFileTest::pdfCarriesPhotosAtTheirResolution()
{
    TempAppDir app;
    // A thermal photo of 240 x 320 in a place of 250 x 168, and a visible photo of 4000 x 3000 in one of 400 x 300:
    // the one keeps its pixels, the other gets as many as its place takes at the print resolution.
    std::unique_ptr<QReportEditorDialog> pEditor(OpenEditor(ReportFileKind, QString(), "pdf"));
    QReportGraphicsView* pFirst = pEditor->GetPageMap().value(1);
    pFirst->AddVlPhoto(1);
    pFirst->AddIrPhoto(2);
    const QVector<ControlPositionInfo> controls = pFirst->GetControls();
    auto* pVl = qobject_cast<QEditorPhotoItem*>(controls[0].pElement);
    auto* pIr = qobject_cast<QEditorPhotoItem*>(controls[1].pElement);
    QImage thermal(240, 320, QImage::Format_RGB32);
    // Rows go up to 319, past what a colour channel holds, hence the remainder by 256. Columns end
    // at 239 and need none.
    for (int y = 0; y < thermal.height(); ++y)
        for (int x = 0; x < thermal.width(); ++x)
            thermal.setPixel(x, y, qRgb(x, y % 256, (x * y) % 256));
    pIr->SetImage(thermal);
    QImage visible(4000, 3000, QImage::Format_RGB32);
    visible.fill(qRgb(20, 160, 60));
    pVl->SetImage(visible);
    // The default element is 250 x 168. These limits leave room for the drag below to reach 400 x
    // 300.
    pVl->SetSizeLimits(250, 516, 168, 336);
    const QPointF corner = pVl->pos() + QPointF(250, 168);
    Press(*pFirst->graphicsScene(), corner);
    // 250 + 150 and 168 + 132 give 400 x 300, the photo's own proportion of 4 to 3, so the picture
    // fills its place.
    Move(*pFirst->graphicsScene(), corner + QPointF(150, 132));
    Release(*pFirst->graphicsScene(), corner + QPointF(150, 132));
    QCOMPARE(pVl->CurrentSize(), QSize(400, 300));

    const QString sPdf = app.Path() + "/photos.pdf";
    QVERIFY(pEditor->ExportPdf(sPdf));
    // A set, so a picture that the file mentions more than once counts as one size.
    QSet<QPair<int, int>> sizes;
    // Relies on the order in which the PDF writer puts out an image's entries, with the subtype
    // first, then the width, then the height.
    const QRegularExpression image("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)");
    const QByteArray pdf = ReadAll(sPdf);
    // Latin-1 turns each byte into one character, so the compressed parts of the file do not
    // disturb the search. The length is given because the data may hold zero bytes.
    for (auto it = image.globalMatch(QString::fromLatin1(pdf.constData(), pdf.size())); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        sizes.insert({match.captured(1).toInt(), match.captured(2).toInt()});
    }
    QCOMPARE(sizes.size(), 2);
    QVERIFY(sizes.contains({240, 320}));
    sizes.remove({240, 320});
    // With the thermal photo's size taken out, the one left is the visible photo's.
    const QPair<int, int> large = *sizes.cbegin();
    // 400 scene units are about 5.4 inches on the A4 page: about 1,630 dots at 300 dpi.
    QVERIFY2(large.first > 1500 && large.first < 1750, qPrintable(QString::number(large.first)));
    // The height has to follow the width at 4 to 3, with one pixel allowed for rounding: a width
    // of 1630 gives 1222 in whole numbers.
    QVERIFY(qAbs(large.second - large.first * 3 / 4) <= 1);
}
