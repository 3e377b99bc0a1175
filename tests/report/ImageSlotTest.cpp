/*
 * Checks how a logo, thermal photo or visible picture gets into a report, from the box in the
 * attribute panel to the page element, the editor's records, the caption, the page thumbnail and
 * the saved file. The first tests drive a box alone; the later ones drive a whole editor whose
 * file choices come from lists. The usual path is to add an element, select it, queue a file,
 * trigger the choice and wait until the picture has been read, and only then check. Charts and
 * tables are then bound to a placed photo by its number. Files live in folders made anew for each
 * test.
 */
#include "ImageSlotTest.h"

#include "PhotoFixtures.h"
#include "QEditorChartItem.h"
#include "QEditorComboDialog.h"
#include "QTickRowWidget.h"
#include "QEditorPhotoItem.h"
#include "PublicDefsData.h"
#include "QEditorTableItem.h"
#include "QImageDisplayWidget.h"
#include "QReportEditorDialog.h"
#include "QReportFileItemWidget.h"
#include "QReportGraphicsView.h"
#include "QSelectIrPhotoDialog.h"
#include "ReportControlType.h"
#include "ReportTableRows.h"
#include "ReportTestSupport.h"
#include "TestAppDir.h"

#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QGraphicsTextItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A rectangle and a line, as a photo taken with two measured areas holds them.
const QString kShapes = QStringLiteral(
    R"([{"id":1,"type":"R","x":50,"y":60,"w":40,"h":30},)"
    R"({"id":1,"type":"L","x1":10,"y1":10,"x2":100,"y2":80}])");

// Set by init and released by cleanup around each test, so the helpers that write files may only
// be called from within a test. Editors are locals of the tests and are gone before the folders
// are.
std::unique_ptr<ReportTestSupport::TempAppDir> g_appDir;
std::unique_ptr<QTemporaryDir> g_files;

// The editor with the file choices answered from lists instead of dialogs; counts what it was asked.
class ScriptedEditor : public QReportEditorDialog
{
public:
    // Reads the document to its end before returning, so a test can use the pages at once. With no
    // path it starts a new report. A read that does not finish only logs a warning here, and the
    // test goes on to fail at its own checks.
    explicit ScriptedEditor(const QString& sPath = QString())
    {
        InitDocument(ReportFileKind, 1, sPath, "report", "report");
        if (!ReportTestSupport::ReadWhole(*this))
            qWarning("The editor did not finish reading %s", qPrintable(sPath));
    }

    // Answers are taken from the front, one per question. An empty list answers with an empty
    // path, which stands for a cancelled dialog, so a test that queues nothing tests the cancel.
    QStringList imageFiles;
    QStringList irFiles;
    int nImageAsks = 0;
    int nIrAsks = 0;

protected:
    QString ChooseImageFile() override
    {
        // Counted before the list is looked at, so a cancelled choice counts as a question too.
        ++nImageAsks;
        return imageFiles.isEmpty() ? QString() : imageFiles.takeFirst();
    }
    QString ChooseIrPhotoFile() override
    {
        ++nIrAsks;
        return irFiles.isEmpty() ? QString() : irFiles.takeFirst();
    }
};

// Gives an empty path when the file could not be written, which a later choice would take for a
// cancel; a test that must tell the two apart checks the path first.
QString ThermalPhoto(const QString& sName, const QString& sShapes = kShapes)
{
    const QString sPath = g_files->filePath(sName);
    return ReportTestSupport::WriteThermalPhoto(sPath, sShapes) ? sPath : QString();
}

// An ordinary picture file: it loads as a picture, but holds no thermal data.
QString Picture(const QString& sName, const QSize& size = QSize(64, 48))
{
    const QString sPath = g_files->filePath(sName);
    // The suffix of the name selects the picture format, so the same helper writes PNG and JPEG
    // files.
    return PhotoFixtures::Picture(size.width(), size.height(), QColor(20, 160, 60)).save(sPath) ? sPath : QString();
}

QImageDisplayWidget* Box(QReportEditorDialog& editor, const char* pName)
{
    // Finds the box by its object name. An unknown name gives null, which the callers use without
    // a check, so renaming a widget in the form breaks these tests with a crash.
    return editor.findChild<QImageDisplayWidget*>(pName);
}

QPushButton* Button(QImageDisplayWidget& box, const char* pName)
{
    return box.findChild<QPushButton*>(pName);
}

QReportGraphicsView* Page(QReportEditorDialog& editor, int nNumber)
{
    // Page numbers start at 1; a number with no page gives null.
    return editor.GetPageMap().value(nNumber);
}

// Adds an element of the type to page 1 and returns its place in the page's control list.
ControlPositionInfo Added(QReportEditorDialog& editor, int nType)
{
    // The size before the addition is the index of the new control, which holds as long as the
    // page appends to its list. If the element is refused, an empty record is returned.
    const int nBefore = Page(editor, 1)->GetControls().size();
    if (!editor.AddElement(nType))
        return {};
    return Page(editor, 1)->GetControls().value(nBefore);
}

// Looks the element up again in the page's current list. The record returned by Added is a copy
// from the time of adding and does not show a caption set later, so caption checks go through
// here.
ControlPositionInfo ControlOf(QReportGraphicsView& page, QWKGraphicsProxyWidget* pElement)
{
    for (const ControlPositionInfo& info : page.GetControls()) {
        if (info.pElement == pElement)
            return info;
    }
    return {};
}

QEditorPhotoItem* PhotoOf(const ControlPositionInfo& info)
{
    // Null when the element is no photo element.
    return qobject_cast<QEditorPhotoItem*>(info.pElement);
}

// The thumbnail of a page-list entry, by row.
QImage Thumbnail(QReportEditorDialog& editor, int nRow)
{
    auto* pList = editor.findChild<QListWidget*>("listWidgetFileListByReportEditor");
    auto* pEntry = qobject_cast<QReportFileItemWidget*>(pList->itemWidget(pList->item(nRow)));
    // Brought to one pixel format because QImage counts images of different formats as different;
    // the comparisons of thumbnails then depend on their pixels. A row without its widget gives a
    // null image.
    return pEntry ? pEntry->GetPixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

bool ShowsPicture(QEditorPhotoItem* pPhoto)
{
    // Asks for the page the element shows, not for the picture it holds: a deleted logo keeps its
    // picture but goes back to its placeholder page.
    return pPhoto->GetPhotoWidget()->CurrentPage() == QEditorPhotoItemWidget::kPicturePage;
}

// A thermal photo placed in a new element, then a new bar chart bound to it by the photo chooser and selected.
QEditorChartItem* SelectedBarChartOfPhoto(ScriptedEditor& editor, const QString& sName,
                                          const QString& sShapes = kShapes)
{
    // The photo must be placed first, because the chart is bound by the number in the photo's
    // record. Null tells that the photo was not read or got no record. The chart comes back bound
    // to the photo but without an area; the tests choose that themselves.
    const ControlPositionInfo photo = Added(editor, IrPhotoControl);
    editor.slot_setSelectCtrl(1, photo.pElement);
    editor.irFiles = QStringList{ThermalPhoto(sName, sShapes)};
    editor.slot_setIrImageByAttribute();
    if (!ReportTestSupport::WaitForChosenPicture(editor) || !editor.GetPhotoInfoMap().contains(photo.pElement))
        return nullptr;
    auto* pChart = qobject_cast<QEditorChartItem*>(Added(editor, BarChartControl).pElement);
    editor.slot_setSelectCtrl(1, pChart);
    // slot_setIrPhoto receives nothing but a photo number, so the kind of element it is meant for
    // has to be set before the call.
    editor.SetIrPhotoChooserTarget(QReportEditorDialog::ChartTarget);
    editor.slot_setIrPhoto(editor.GetPhotoInfoMap().value(photo.pElement).nPhotoIndex);
    return pChart;
}

} // namespace

void ImageSlotTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void ImageSlotTest::init()
{
    g_appDir = std::make_unique<ReportTestSupport::TempAppDir>();
    g_files = std::make_unique<QTemporaryDir>();
    // A failed check in init makes Qt Test skip the test function, so no test runs without its
    // folder.
    QVERIFY(g_files->isValid());
}

void ImageSlotTest::cleanup()
{
    g_files.reset();
    g_appDir.reset();
}

// ---- The box ----

void ImageSlotTest::emptyBoxAsksForItsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("request");
    // The signal is kept as the text made by SIGNAL, which lets one test body build its spy from a
    // table value.
    QTest::newRow("logo") << 0 << QByteArray(SIGNAL(signal_setLogo()));
    QTest::newRow("thermal photo") << 1 << QByteArray(SIGNAL(signal_setIrImage()));
    QTest::newRow("visible photo") << 2 << QByteArray(SIGNAL(signal_setVlImage()));
}

void ImageSlotTest::emptyBoxAsksForItsKind()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, request);
    QImageDisplayWidget box;
    box.SetImageType(kind);
    box.show();
    // The placeholder pages are numbered like the kinds, so an empty box of kind 1 shows page 1.
    QCOMPARE(box.CurrentPage(), kind);
    QSignalSpy asked(&box, request.constData());
    // Three spies watch every request the box can make, including the expected one. The expected
    // spy counts 2 and all three together count 2, so the other two kinds were not asked for.
    QSignalSpy others[] = {QSignalSpy(&box, SIGNAL(signal_setLogo())), QSignalSpy(&box, SIGNAL(signal_setIrImage())),
                           QSignalSpy(&box, SIGNAL(signal_setVlImage()))};
    // The right button must not ask. It goes first, while the count is still zero, so a wrong
    // request shows up at once.
    QTest::mouseClick(&box, Qt::RightButton);
    QCOMPARE(asked.count(), 0);
    // A press on the placeholder's text reaches the box as well.
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(box.findChildren<QLabel*>().first(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(asked.count(), 2);
    int nAll = 0;
    for (const QSignalSpy& spy : others)
        nAll += spy.count();
    QCOMPARE(nAll, 2);
}

void ImageSlotTest::filledBoxAsksOnlyThroughReplace()
{
    QImageDisplayWidget box;
    box.SetImageType(IrImageDisplay);
    box.show();
    box.SetImage(PhotoFixtures::Picture(64, 48, Qt::red));
    QCOMPARE(box.CurrentPage(), QImageDisplayWidget::kPicturePage);
    QSignalSpy asked(&box, &QImageDisplayWidget::signal_setIrImage);
    // A click on a filled box does nothing, so a picture is not replaced by accident. Replace only
    // asks: the old picture stays until another is set, which the last check confirms.
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(asked.count(), 0);
    Button(box, "btnReplaceByImageDisplay")->click();
    QCOMPARE(asked.count(), 1);
    QVERIFY(box.HasImage());
}

void ImageSlotTest::deleteEmptiesTheBox()
{
    QImageDisplayWidget box;
    box.SetImageType(VlImageDisplay);
    box.SetImage(PhotoFixtures::Picture(64, 48, Qt::red));
    QSignalSpy cleared(&box, &QImageDisplayWidget::signal_clearImage);
    Button(box, "btndeleteByImageDisplay")->click();
    QCOMPARE(cleared.count(), 1);
    // The signal carries the kind of the box, from which a receiver of several boxes can tell
    // which one was emptied.
    QCOMPARE(cleared.first().first().value<ImageDisplayTypeByER>(), VlImageDisplay);
    QVERIFY(!box.HasImage());
    QCOMPARE(box.CurrentPage(), int(VlImageDisplay));
    // The box has not been shown yet, so isVisible would be false for any child and prove nothing.
    // isVisibleTo tells whether the mask would show once the box does.
    QVERIFY(!box.findChild<QWidget*>("widgetMaskByImageDisplay")->isVisibleTo(&box));
    // Empty again, a click asks for a picture.
    box.show();
    QSignalSpy asked(&box, &QImageDisplayWidget::signal_setVlImage);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

void ImageSlotTest::picturesThatDoNotLoadChangeNothing()
{
    QImageDisplayWidget box;
    box.SetImageType(LogoImageDisplay);
    box.SetImage(QImage());
    QVERIFY(!box.HasImage());
    // A real picture is set between the attempts, so the calls after it are tested against
    // something they could wrongly clear. The null image before it tests the empty box.
    box.SetImagePath(Picture("logo.png"));
    const QImage shown = box.Image().toImage();
    QVERIFY(!shown.isNull());
    // Must come before the call that logs. Qt Test also fails the test if the expected warning
    // does not appear, so the missing file has to be reported as well as ignored.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failed to load image: .*missing\\.png"));
    box.SetImagePath(g_files->filePath("missing.png"));
    // An empty path and a null image are what a cancelled choice or a failed read may pass on;
    // neither may clear the picture shown.
    box.SetImagePath(QString());
    box.SetImage(QImage());
    QCOMPARE(box.Image().toImage(), shown);
    QCOMPARE(box.CurrentPage(), QImageDisplayWidget::kPicturePage);
}

void ImageSlotTest::pictureIsScaledIntoTheBox()
{
    QImageDisplayWidget box;
    box.SetImage(PhotoFixtures::Picture(640, 480, Qt::blue));
    // The height of 161 is the limit in both cases and the width follows the ratio, cut to a whole
    // number: 161 * 640 / 480 = 214.67 gives 214, and 161 * 100 / 400 = 40.25 gives 40.
    QCOMPARE(box.Image().size(), QSize(214, 161));
    box.SetImage(PhotoFixtures::Picture(100, 400, Qt::blue));
    QCOMPARE(box.Image().size(), QSize(40, 161));
    auto* pLabel = box.findChild<QLabel*>("labelImageDisplay");
    QCOMPARE(pLabel->alignment(), Qt::AlignCenter);
}

void ImageSlotTest::maskFadesInAndOut()
{
    QImageDisplayWidget box;
    box.show();
    QWidget* pMask = box.findChild<QWidget*>("widgetMaskByImageDisplay");
    auto* pOpacity = qobject_cast<QGraphicsOpacityEffect*>(pMask->graphicsEffect());
    QVERIFY(pOpacity);
    // The events are made by hand and sent straight to the box, so the result does not depend on
    // where the real pointer is.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // An empty box has nothing to replace.
    QCoreApplication::sendEvent(&box, &enter);
    QVERIFY(!pMask->isVisible());

    box.SetImage(PhotoFixtures::Picture(64, 48, Qt::red));
    QCoreApplication::sendEvent(&box, &enter);
    QVERIFY(pMask->isVisible());
    QVERIFY(Button(box, "btnReplaceByImageDisplay")->isVisible());
    QVERIFY(Button(box, "btndeleteByImageDisplay")->isVisible());
    // The opacity changes over time, so the checks wait for the end value. The long limit only
    // matters on a slow machine; a passing check returns as soon as the value is reached.
    QTRY_COMPARE_WITH_TIMEOUT(pOpacity->opacity(), 1.0, 10000);
    QCoreApplication::sendEvent(&box, &leave);
    // The mask is hidden at the end of the fade, not at its start, and the opacity is back at 0 so
    // that the next fade-in begins from nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!pMask->isVisible(), 10000);
    QCOMPARE(pOpacity->opacity(), 0.0);
    // Back under the pointer before the fade-out ends: the mask stays.
    QCoreApplication::sendEvent(&box, &enter);
    QCoreApplication::sendEvent(&box, &leave);
    // No events run between these three calls, so the fade-out begun by the leave is still under
    // way. If its end were still to hide the mask after this enter, the last check would find it
    // gone.
    QCoreApplication::sendEvent(&box, &enter);
    QTRY_COMPARE_WITH_TIMEOUT(pOpacity->opacity(), 1.0, 10000);
    QVERIFY(pMask->isVisible());
}

void ImageSlotTest::placeholdersFollowTheLanguage()
{
    QImageDisplayWidget box;
    auto* pText = box.findChild<QLabel*>("labelText1ByNoPhotoByTitleSetting");
    auto* pReplace = Button(box, "btnReplaceByImageDisplay");
    // The texts in the source are Chinese, so this is what a box shows with no translator
    // installed.
    QCOMPARE(pText->text(), QString::fromUtf8("上传LOGO"));
    QTranslator english;
    QVERIFY(english.load(":/translation/Language_en.qm"));
    // Should a check fail before the translator is removed below, its destructor takes it off the
    // application, so later tests do not run in English.
    QCoreApplication::installTranslator(&english);
    // The application posts the language change to every window.
    QTRY_COMPARE(pText->text(), QString("Upload Logo"));
    QCOMPARE(box.findChild<QLabel*>("labelTextByNoPhotoByIrImage")->text(), QString("Import Thermal Image"));
    QCOMPARE(pReplace->text(), QString("Replace"));
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(pReplace->text(), QString::fromUtf8("替换"));
}

// ---- The editor's binding ----

void ImageSlotTest::logoBoxBindsPageOnesLogo()
{
    ScriptedEditor editor;
    editor.show();
    // Clicks sent to a widget reach it dependably only once its window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QImageDisplayWidget* pBox = Box(editor, "widgetLogoByTitleSetting");
    QCOMPARE(pBox->ImageType(), LogoImageDisplay);
    QCOMPARE(Box(editor, "widgetIRPhotoByIRImage")->ImageType(), IrImageDisplay);
    QCOMPARE(Box(editor, "widgetVLPhotoByVLImage")->ImageType(), VlImageDisplay);

    // A cancelled choice leaves everything as it was.
    QTest::mouseClick(pBox, Qt::LeftButton);
    QCOMPARE(editor.nImageAsks, 1);
    QVERIFY(!pBox->HasImage());
    QVERIFY(!editor.HasChanges());

    const QString sLogo = Picture("logo.png", QSize(200, 80));
    editor.imageFiles = QStringList{sLogo};
    QTest::mouseClick(pBox, Qt::LeftButton);
    QCOMPARE(editor.nImageAsks, 2);
    // The chosen file is read after the click has returned, so the box and the logo element may be
    // checked only after this wait.
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QVERIFY(pBox->HasImage());
    QEditorPhotoItem* pLogo = Page(editor, 1)->GetLogoItem();
    QCOMPARE(pLogo->GetPhotoPath(), sLogo);
    QVERIFY(ShowsPicture(pLogo));
    QVERIFY(editor.HasChanges());
    // A filled box asks again only through Replace.
    QTest::mouseClick(pBox, Qt::LeftButton);
    QCOMPARE(editor.nImageAsks, 2);
    // The list is empty again, so this third choice is cancelled; only the count of questions
    // matters here.
    Button(*pBox, "btnReplaceByImageDisplay")->click();
    QCOMPARE(editor.nImageAsks, 3);
}

void ImageSlotTest::deletingTheLogoOnAnotherPage()
{
    ScriptedEditor editor;
    // Taken before any logo is set, as the picture that page 1's thumbnail must return to after
    // the deletion.
    const QImage withoutLogo = Thumbnail(editor, 0);
    editor.imageFiles = QStringList{Picture("logo.png")};
    editor.slot_setLogoByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QEditorPhotoItem* pLogo = Page(editor, 1)->GetLogoItem();
    QVERIFY(ShowsPicture(pLogo));
    editor.on_btnAddNewBytToolBar_clicked();
    // Selects page 2 with no element on it. The logo box works on page 1's logo whatever page is
    // current, and that is what the deletion below relies on.
    editor.slot_setSelectCtrl(2, nullptr);
    QCOMPARE(editor.GetCurrentPageNumber(), 2);
    // Shows that the logo did reach the thumbnail; without this, the last comparison would pass
    // even if thumbnails were never redrawn.
    QVERIFY(Thumbnail(editor, 0) != withoutLogo);
    Button(*Box(editor, "widgetLogoByTitleSetting"), "btndeleteByImageDisplay")->click();
    QVERIFY(!ShowsPicture(pLogo));
    QCOMPARE(pLogo->GetPhotoWidget()->CurrentPage(), int(QEditorPhotoItemWidget::LogoPhoto));
    // Page 1's thumbnail no longer shows the logo, though another page is current.
    QCOMPARE(Thumbnail(editor, 0), withoutLogo);
}

// The element keeps a deleted logo's picture; the report file does not, and the report reopens without it.
void ImageSlotTest::deletedLogoStaysDeletedAfterReopening()
{
    const QString sReport = g_appDir->ReportFolder() + "/logo.tpr";
    {
        // The first editor lives only in this block, so it is gone before the file is read and the
        // report is opened again.
        ScriptedEditor editor;
        editor.imageFiles = QStringList{Picture("logo.png")};
        editor.slot_setLogoByAttribute();
        QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
        Button(*Box(editor, "widgetLogoByTitleSetting"), "btndeleteByImageDisplay")->click();
        QVERIFY(editor.SaveReportFile(sReport, "logo"));
    }
    QFile file(sReport);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray controls =
        QJsonDocument::fromJson(file.readAll())["graphicsViewData"][0]["controls"].toArray();
    // Makes sure that the second control is the logo before its picture is checked. The next check
    // alone would prove little, as a missing key also reads as an empty string.
    QCOMPARE(controls[1]["type"].toInt(), int(HeaderLogoControl));
    QCOMPARE(controls[1]["imageData"].toString(), QString());

    QReportEditorDialog editor;
    editor.InitDocument(ReportFileKind, 2, sReport, "logo", "logo");
    QVERIFY(ReportTestSupport::ReadWhole(editor));
    QVERIFY(!ShowsPicture(Page(editor, 1)->GetLogoItem()));
    QVERIFY(!Box(editor, "widgetLogoByTitleSetting")->HasImage());
}

void ImageSlotTest::doubleClickChoosesByKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("imageAsks");
    QTest::addColumn<int>("irAsks");
    QTest::newRow("header logo") << int(HeaderLogoControl) << 1 << 0;
    QTest::newRow("thermal photo") << int(IrPhotoControl) << 0 << 1;
    QTest::newRow("visible photo") << int(VlPhotoControl) << 1 << 0;
}

void ImageSlotTest::doubleClickChoosesByKind()
{
    QFETCH(int, type);
    QFETCH(int, imageAsks);
    QFETCH(int, irAsks);
    ScriptedEditor editor;
    QReportGraphicsView* pPage = Page(editor, 1);
    // The header logo is part of the page from the start, while the photo elements have to be
    // added. The cast gives both branches one type.
    QGraphicsItem* pItem = type == HeaderLogoControl ? static_cast<QGraphicsItem*>(pPage->GetLogoItem())
                                                     : Added(editor, type).pElement;
    QVERIFY(pItem);
    // The point is in scene coordinates, so it hits the element wherever the page has placed it.
    // The choice that follows is cancelled, as nothing is queued, and only the counters tell which
    // kind was asked for.
    ReportTestSupport::DoubleClick(*pPage->graphicsScene(), pItem->sceneBoundingRect().center());
    QCOMPARE(editor.nImageAsks, imageAsks);
    QCOMPARE(editor.nIrAsks, irAsks);
}

void ImageSlotTest::irPhotoWithoutSelectionOnlyFillsTheBox()
{
    ScriptedEditor editor;
    const int nCounter = editor.GetPhotoCounter();
    // The element is added but not selected, which is the point of this test: the photo has no
    // element to go to, so it gets no record, uses up no number and leaves this element empty.
    const ControlPositionInfo info = Added(editor, IrPhotoControl);
    editor.irFiles = QStringList{ThermalPhoto("IR_0001.jpg")};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(editor.nIrAsks, 1);
    QVERIFY(Box(editor, "widgetIRPhotoByIRImage")->HasImage());
    QVERIFY(editor.GetPhotoInfoMap().isEmpty());
    QCOMPARE(editor.GetPhotoCounter(), nCounter);
    QVERIFY(!ShowsPicture(PhotoOf(info)));
}

// A report whose photo has the largest number a file keeps, given one more thermal photo: the new photo takes the
// lowest number nothing in the report names (the chart still shows number 0, whose photo is gone), so no number
// runs past the int and no two photos share one.
void ImageSlotTest::photoNumberPastTheLargest()
{
    const QString sPath = g_appDir->ReportFolder() + "/numbers.tpr";
    {
        // A real report is written first and only its numbers are changed, so the rest of the file
        // is as the program saves it.
        ScriptedEditor writer;
        QVERIFY(SelectedBarChartOfPhoto(writer, "IR_0001.jpg"));
        QVERIFY(writer.SaveReportFile(sPath, "numbers"));
    }
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // A QFile that is open cannot be opened again, and the same object is used below to write the
    // changed report.
    file.close();
    // Reading a nested JSON value gives a copy. Every level changed in the loop therefore has to
    // be put back into the one above it, from the item data up to the root, or the file would keep
    // its old numbers.
    QJsonArray pages = root["graphicsViewData"].toArray();
    QJsonObject page = pages[0].toObject();
    QJsonArray controls = page["controls"].toArray();
    for (int i = 0; i < controls.size(); ++i) {
        QJsonObject control = controls[i].toObject();
        QJsonObject data = control["itemData"].toObject();
        // The photo gets 2147483646, one below the largest int, so counting on from it would soon
        // leave the range. The chart is given 0, a number without a photo.
        if (control["type"].toInt() == IrPhotoControl)
            data["photoIndex"] = 2147483646;
        else if (control["type"].toInt() == BarChartControl)
            data["photoIndex"] = 0;
        control["itemData"] = data;
        controls[i] = control;
    }
    page["controls"] = controls;
    pages[0] = page;
    root["graphicsViewData"] = pages;
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
    file.close();

    ScriptedEditor editor(sPath);
    QCOMPARE(editor.GetPhotoInfoMap().size(), 1);
    // Confirms that the reader accepted the large number; otherwise the test would be numbering an
    // ordinary report.
    QCOMPARE(editor.GetPhotoInfoMap().first().nPhotoIndex, 2147483646);
    const ControlPositionInfo added = Added(editor, IrPhotoControl);
    editor.slot_setSelectCtrl(1, added.pElement);
    editor.irFiles = QStringList{ThermalPhoto("IR_0002.jpg")};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(editor.GetPhotoInfoMap().size(), 2);
    // Number 0 is free of photos but still named by the chart, and taking it would make the chart
    // show a photo it was never bound to. So 1 is the lowest number left, and the next photo gets
    // 2.
    QCOMPARE(editor.GetPhotoInfoMap().value(added.pElement).nPhotoIndex, 1);
    // And the next one the next free number.
    const ControlPositionInfo third = Added(editor, IrPhotoControl);
    editor.slot_setSelectCtrl(1, third.pElement);
    editor.irFiles = QStringList{ThermalPhoto("IR_0003.jpg")};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(editor.GetPhotoInfoMap().value(third.pElement).nPhotoIndex, 2);
}

void ImageSlotTest::twoIrPhotosGetConsecutiveNumbers()
{
    ScriptedEditor editor;
    // The counter holds the number the next photo will take. The checks are written relative to
    // it, so they do not depend on where a new report starts.
    const int n = editor.GetPhotoCounter();
    const ControlPositionInfo first = Added(editor, IrPhotoControl);
    const ControlPositionInfo second = Added(editor, IrPhotoControl);
    const QString sFirst = ThermalPhoto("IR_0001.jpg");
    const QString sSecond = ThermalPhoto("IR_0002.jpg");
    // Both files are queued at once and taken in order, so the first choice gets IR_0001.jpg and
    // the second IR_0002.jpg.
    editor.irFiles = QStringList{sFirst, sSecond};
    editor.slot_setSelectCtrl(1, first.pElement);
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    editor.slot_setSelectCtrl(1, second.pElement);
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));

    const QMap<QWKGraphicsProxyWidget*, ReportPhotoInfo> records = editor.GetPhotoInfoMap();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.value(first.pElement).nPhotoIndex, n);
    QCOMPARE(records.value(second.pElement).nPhotoIndex, n + 1);
    QCOMPARE(editor.GetPhotoCounter(), n + 2);
    const ReportPhotoInfo record = records.value(second.pElement);
    QCOMPARE(record.sPath, sSecond);
    QCOMPARE(record.sName, QString("IR_0002.jpg"));
    QCOMPARE(record.pElement, second.pElement);
    QCOMPARE(record.tempData, PhotoFixtures::Plane());
    // An area's name is its type letter and its id. Both shapes have id 1, so the letter alone
    // keeps them apart. The keys come back as L1, R1 although kShapes lists the rectangle first.
    QCOMPARE(record.areaMap.keys(), QStringList({"L1", "R1"}));
    QVERIFY(!record.areaMap.value("R1").temps.isEmpty());
    QVERIFY(!record.image.isNull());
    QCOMPARE(record.sItemJson, kShapes);
    QVERIFY(ShowsPicture(PhotoOf(second)));
    QCOMPARE(PhotoOf(second)->GetPhotoPath(), sSecond);
    const ControlPositionInfo shown = ControlOf(*Page(editor, 1), second.pElement);
    QVERIFY(shown.bCaptionShown);
    QCOMPARE(shown.pCaption->toPlainText(), QString("IR_0002.jpg"));
    QVERIFY(editor.HasChanges());

    // Another photo for the same element replaces its record under a new number.
    editor.irFiles = QStringList{sFirst};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(editor.GetPhotoInfoMap().size(), 2);
    // Records are kept by element, so their count stays at 2, but the number moves on to n + 2
    // instead of staying n + 1. The same file is also in use under n, so numbers belong to a
    // placing and not to a file.
    QCOMPARE(editor.GetPhotoInfoMap().value(second.pElement).nPhotoIndex, n + 2);
    QCOMPARE(editor.GetPhotoInfoMap().value(second.pElement).sName, QString("IR_0001.jpg"));
}

// The photo chosen is no thermal photo when the editor reads it (a plain picture written over it since it was
// chosen): it is not used, nothing shows it, and the user is told.
void ImageSlotTest::refusedIrFileStoresNoRecord()
{
    ScriptedEditor editor;
    editor.show();
    const int n = editor.GetPhotoCounter();
    const ControlPositionInfo info = Added(editor, IrPhotoControl);
    editor.slot_setSelectCtrl(1, info.pElement);
    // An ordinary JPEG without thermal data; the choice itself is not refused, so the editor finds
    // out only while reading it.
    editor.irFiles = QStringList{Picture("holiday.jpg")};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(ReportTestSupport::NoticeText(editor), QString("照片无法读取，请重新选择"));
    QVERIFY(editor.GetPhotoInfoMap().isEmpty());
    QCOMPARE(editor.GetPhotoCounter(), n);
    QVERIFY(!Box(editor, "widgetIRPhotoByIRImage")->HasImage());
    QVERIFY(!ShowsPicture(PhotoOf(info)));
    QVERIFY(!ControlOf(*Page(editor, 1), info.pElement).bCaptionShown);
    // A good file afterwards is placed under the number the refused one did not take.
    editor.irFiles = QStringList{ThermalPhoto("IR_0003.jpg")};
    // The element is still selected after the refusal, so the user can choose again without
    // another click on the page.
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(editor.GetPhotoInfoMap().value(info.pElement).nPhotoIndex, n);
    QCOMPARE(editor.GetPhotoCounter(), n + 1);
    QVERIFY(ShowsPicture(PhotoOf(info)));
}

void ImageSlotTest::cancelledChoiceChangesNothing()
{
    ScriptedEditor editor;
    const ControlPositionInfo ir = Added(editor, IrPhotoControl);
    const ControlPositionInfo vl = Added(editor, VlPhotoControl);
    const int n = editor.GetPhotoCounter();
    editor.slot_setSelectCtrl(1, ir.pElement);
    editor.slot_setIrImageByAttribute();
    // The wait must also succeed when the choice was cancelled and there is nothing to read.
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    editor.slot_setSelectCtrl(1, vl.pElement);
    editor.slot_setVlImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    // One question for each kind shows that the choices were really offered and then cancelled,
    // not skipped.
    QCOMPARE(editor.nIrAsks, 1);
    QCOMPARE(editor.nImageAsks, 1);
    QCOMPARE(editor.GetPhotoCounter(), n);
    QVERIFY(editor.GetPhotoInfoMap().isEmpty());
    QVERIFY(editor.GetImageInfoMap().isEmpty());
    QVERIFY(!ShowsPicture(PhotoOf(ir)));
    QVERIFY(!ShowsPicture(PhotoOf(vl)));
}

void ImageSlotTest::visiblePictureIsRecordedAndCleared()
{
    ScriptedEditor editor;
    const ControlPositionInfo info = Added(editor, VlPhotoControl);
    editor.slot_setSelectCtrl(1, info.pElement);
    const QString sPath = Picture("street.png", QSize(80, 60));
    editor.imageFiles = QStringList{sPath};
    editor.slot_setVlImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    const ReportImageInfo record = editor.GetImageInfoMap().value(info.pElement);
    QCOMPARE(record.sPath, sPath);
    QCOMPARE(record.sName, QString("street.png"));
    // The record keeps the picture at its full size of 80 x 60, not the copy scaled for the box.
    QCOMPARE(record.image.size(), QSize(80, 60));
    QVERIFY(ShowsPicture(PhotoOf(info)));
    QCOMPARE(ControlOf(*Page(editor, 1), info.pElement).pCaption->toPlainText(), QString("street.png"));
    const QImage withPicture = Thumbnail(editor, 0);

    // Delete in the panel acts on the selected element: its record, its picture and its caption
    // all go, and the thumbnail is drawn again.
    Button(*Box(editor, "widgetVLPhotoByVLImage"), "btndeleteByImageDisplay")->click();
    QVERIFY(editor.GetImageInfoMap().isEmpty());
    QVERIFY(!ShowsPicture(PhotoOf(info)));
    QVERIFY(!ControlOf(*Page(editor, 1), info.pElement).bCaptionShown);
    QVERIFY(Thumbnail(editor, 0) != withPicture);
}

// A chosen logo or visible picture whose header claims 30000 x 30000 pixels is refused before it is decoded and told;
// the slot, the element and the document stay as they were.
void ImageSlotTest::oversizedChosenPictureIsRefusedAndTold_data()
{
    QTest::addColumn<QString>("sBox");
    QTest::newRow("logo") << QString("widgetLogoByTitleSetting");
    QTest::newRow("visible photo") << QString("widgetVLPhotoByVLImage");
}

void ImageSlotTest::oversizedChosenPictureIsRefusedAndTold()
{
    QFETCH(QString, sBox);
    const QString sBomb = g_files->filePath("Bomb.jpg");
    {
        // The file object lives only in this block, so the bytes are on disk before the editor
        // opens the file.
        QFile file(sBomb);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // At four bytes a pixel, 30000 x 30000 would take 3.6 GB once decoded, though the file
        // itself is small. The size therefore has to be judged from the header.
        QVERIFY(file.write(ReportTestSupport::JpegClaiming(30000)) > 0);
    }
    ScriptedEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // The logo element is the one to check unless the row is about a visible picture, which needs
    // an element added and selected first.
    QEditorPhotoItem* pPhoto = Page(editor, 1)->GetLogoItem();
    if (sBox == "widgetVLPhotoByVLImage") {
        const ControlPositionInfo info = Added(editor, VlPhotoControl);
        editor.slot_setSelectCtrl(1, info.pElement);
        pPhoto = PhotoOf(info);
    }
    QImageDisplayWidget* pBox = Box(editor, qPrintable(sBox));
    editor.imageFiles = QStringList{sBomb};
    // Read after the element was added, since adding may itself mark the report as changed. The
    // refusal is then compared with the state just before it.
    const bool bChangedBefore = editor.HasChanges();
    QTest::mouseClick(pBox, Qt::LeftButton);
    QCOMPARE(editor.nImageAsks, 1);
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QCOMPARE(ReportTestSupport::NoticeText(editor), QString::fromUtf8("图片过大，无法使用"));
    QVERIFY(!pBox->HasImage());
    QVERIFY(!ShowsPicture(pPhoto));
    QVERIFY(pPhoto->GetPhotoPath().isEmpty());
    QVERIFY(editor.GetImageInfoMap().isEmpty());
    QCOMPARE(editor.HasChanges(), bChangedBefore);
}

void ImageSlotTest::backslashIsALetterOfAName_data()
{
    QTest::addColumn<int>("nType");
    QTest::newRow("thermal photo") << int(IrPhotoControl);
    QTest::newRow("visible picture") << int(VlPhotoControl);
}

// "c\d.png" is one file of the folder, beside a folder "c" holding another "d.png": the element takes the file
// chosen, under its own name.
void ImageSlotTest::backslashIsALetterOfAName()
{
    QFETCH(int, nType);
    const bool bIr = nType == IrPhotoControl;
    QVERIFY(QDir(g_files->path()).mkpath("c"));
    // The chosen file is 80 x 60 and the other one 30 x 20, so the size in the record tells which
    // was read. In the thermal case the other file holds no thermal data, so the check of the
    // temperature data tells them apart.
    const QString sChosen = bIr ? ThermalPhoto("c\\d.png") : Picture("c\\d.png", QSize(80, 60));
    QVERIFY(!sChosen.isEmpty());
    // Written into the folder "c", which therefore has to exist by now. If this write failed,
    // there would be no second file to mix up with the first and the test would prove nothing.
    QVERIFY(!Picture("c/d.png", QSize(30, 20)).isEmpty());

    ScriptedEditor editor;
    const ControlPositionInfo info = Added(editor, nType);
    editor.slot_setSelectCtrl(1, info.pElement);
    if (bIr) {
        editor.irFiles = QStringList{sChosen};
        editor.slot_setIrImageByAttribute();
        QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
        const ReportPhotoInfo record = editor.GetPhotoInfoMap().value(info.pElement);
        QCOMPARE(record.sPath, sChosen);
        QCOMPARE(record.sName, QString("c\\d.png"));
        QCOMPARE(record.tempData, PhotoFixtures::Plane());
    } else {
        editor.imageFiles = QStringList{sChosen};
        editor.slot_setVlImageByAttribute();
        QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
        const ReportImageInfo record = editor.GetImageInfoMap().value(info.pElement);
        QCOMPARE(record.sPath, sChosen);
        QCOMPARE(record.sName, QString("c\\d.png"));
        QCOMPARE(record.image.size(), QSize(80, 60));
    }
    // The whole "c\d.png" must appear as the name. Cutting at the backslash would leave "d.png",
    // the name of the other file.
    QCOMPARE(PhotoOf(info)->text(), QString("c\\d.png"));
    QCOMPARE(ControlOf(*Page(editor, 1), info.pElement).pCaption->toPlainText(), QString("c\\d.png"));
}

void ImageSlotTest::barChartBindsToAnArea()
{
    ScriptedEditor editor;
    QEditorChartItem* pChart = SelectedBarChartOfPhoto(editor, "IR_0001.jpg");
    QVERIFY(pChart);
    // The helper placed a single photo, so the first record is the one the chart is bound to.
    const ReportPhotoInfo record = editor.GetPhotoInfoMap().first();

    QTranslator english;
    QVERIFY(english.load(":/translation/Language_en.qm"));
    // English is in force only around the choice of the area, as the caption's "From:" is built in
    // that call. The values below are compared before the event loop runs again.
    QCoreApplication::installTranslator(&english);
    editor.slot_setIrArea("R1");
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(pChart->AreaName(), QString("R1"));
    // The chart has to take the temperatures of this one area and not those of the whole photo.
    QCOMPARE(pChart->TemperatureData(), record.areaMap.value("R1").temps);
    QCOMPARE(editor.findChild<QLabel*>("labelValueBySelectedArea")->text(), QString("R1"));
    const ControlPositionInfo shown = ControlOf(*Page(editor, 1), pChart);
    QVERIFY(shown.bCaptionShown);
    QCOMPARE(shown.pCaption->toPlainText(), QString("From: IR_0001.jpg R1"));
}

// Shapes of types the program does not draw are no measured areas: a photo naming one with markup offers only its
// real areas to a chart, as the offline page shows only them.
void ImageSlotTest::shapesOfUnknownTypesAreNoAreas()
{
    const QString sShapes = QStringLiteral(
        R"([{"id":1,"type":"<img src=\"/dev/zero\">","x":50,"y":60,"w":40,"h":30},)"
        R"({"id":1,"type":"R","x":50,"y":60,"w":40,"h":30},)"
        R"({"id":2,"type":"<b>Bold</b>","x":10,"y":10,"w":20,"h":20}])");
    ScriptedEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QEditorChartItem* pChart = SelectedBarChartOfPhoto(editor, "IR_0002.jpg", sShapes);
    QVERIFY(pChart);
    // The first shape has the same id as the real rectangle, so it must not take that one's place
    // under any name. The third has an id of its own and must not add an area either.
    QCOMPARE(editor.GetPhotoInfoMap().first().areaMap.keys(), QStringList{"R1"});
    QTest::mousePress(editor.findChild<QWidget*>("widgetSelectedAreaByChartSetting"), Qt::LeftButton);
    QEditorComboDialog* pPicker = nullptr;
    // The editor owns several of these dialogs, so the one that lists areas is found by its mode.
    for (auto* pCandidate : editor.findChildren<QEditorComboDialog*>()) {
        if (pCandidate->GetMode() == QEditorComboDialog::IrAreaMode)
            pPicker = pCandidate;
    }
    QVERIFY(pPicker && pPicker->isVisible());
    QListWidget* pList = pPicker->findChild<QListWidget*>("listWidgetEditorCombo");
    // A single row shows that the dropped shapes do not reach the list through another path than
    // the photo's record.
    QCOMPARE(pList->count(), 1);
    QCOMPARE(qobject_cast<QTickRowWidget*>(pList->itemWidget(pList->item(0)))->GetText(), QString("R1"));
}

void ImageSlotTest::areaThePhotoLacksLeavesTheChart()
{
    ScriptedEditor editor;
    QEditorChartItem* pChart = SelectedBarChartOfPhoto(editor, "IR_0001.jpg");
    QVERIFY(pChart);
    // A valid area is bound first, so that the refused one has something to overwrite.
    editor.slot_setIrArea("R1");
    const QVector<float> samples = pChart->TemperatureData();

    // kShapes holds a rectangle and a line, so the photo has R1 and L1 but no C1. The area, its
    // temperatures and the name in the panel must then stay together as they were.
    editor.slot_setIrArea("C1");
    QCOMPARE(pChart->AreaName(), QString("R1"));
    QCOMPARE(pChart->TemperatureData(), samples);
    QCOMPARE(editor.findChild<QLabel*>("labelValueBySelectedArea")->text(), QString("R1"));
}

// A table bound to the photo of a slot follows the slot when another photo takes its place: its number, its
// "From:" name and its rows are the new photo's. A table bound to another slot's photo stays as it was.
void ImageSlotTest::boundTableFollowsTheSlotsPhoto()
{
    ScriptedEditor editor;
    const ControlPositionInfo photo = Added(editor, IrPhotoControl);
    const ControlPositionInfo other = Added(editor, IrPhotoControl);
    // Taken in order: IR_A goes to the first slot and IR_C to the other.
    editor.irFiles = QStringList{ThermalPhoto("IR_A.jpg"), ThermalPhoto("IR_C.jpg")};
    editor.slot_setSelectCtrl(1, photo.pElement);
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    editor.slot_setSelectCtrl(1, other.pElement);
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    QEditorTableItem* tables[2] = {};
    // A reference to the array's pointer, so the assignment fills the array itself.
    for (QEditorTableItem*& pTable : tables) {
        pTable = qobject_cast<QEditorTableItem*>(Added(editor, TemperatureTableControl).pElement);
        QVERIFY(pTable);
    }
    QWKGraphicsProxyWidget* const pSlots[2] = {photo.pElement, other.pElement};
    for (int i = 0; i < 2; ++i) {
        editor.slot_setSelectCtrl(1, tables[i]);
        editor.SetIrPhotoChooserTarget(QReportEditorDialog::TemperatureTableTarget);
        // Each table is selected before it is bound, as the number goes to the selected element.
        // Table 0 follows the first slot and table 1 the other.
        editor.slot_setIrPhoto(editor.GetPhotoInfoMap().value(pSlots[i]).nPhotoIndex);
    }
    // Kept as they are before the change: the first table's rows must differ from these later, the
    // second table's must equal them.
    const QVector<QStringList> rowsOfA = tables[0]->Rows();
    const QVector<QStringList> rowsOfOther = tables[1]->Rows();

    // Photo B, with one point only, in place of A.
    const QString sB = g_files->filePath("IR_B.jpg");
    // The shapes differ from those of photo A, so its rows differ too. With the same shapes, a
    // table that was never updated could pass unnoticed.
    QVERIFY(ReportTestSupport::WriteThermalPhoto(sB, R"([{"id":1,"type":"P","x":20,"y":30}])"));
    editor.slot_setSelectCtrl(1, photo.pElement);
    editor.irFiles = QStringList{sB};
    editor.slot_setIrImageByAttribute();
    QVERIFY(ReportTestSupport::WaitForChosenPicture(editor));
    const ReportPhotoInfo recordB = editor.GetPhotoInfoMap().value(photo.pElement);
    QCOMPARE(recordB.sName, QString("IR_B.jpg"));
    // The new photo came with a new number. A table still holding the old one would point at a
    // photo that is no longer in the report.
    QCOMPARE(tables[0]->PhotoIndex(), recordB.nPhotoIndex);
    QCOMPARE(tables[0]->text(), QString("IR_B.jpg"));
    // The expected rows are computed from the new record in the current unit, so the check does
    // not repeat the table's text by hand.
    QCOMPARE(tables[0]->Rows(), ReportTableRows::RowsFor(0, recordB, g_nTemperatureUnitId));
    QVERIFY(tables[0]->Rows() != rowsOfA);
    const ControlPositionInfo shown = ControlOf(*Page(editor, 1), tables[0]);
    QVERIFY(shown.bCaptionShown);
    QVERIFY2(shown.pCaption->toPlainText().contains("IR_B.jpg"), qPrintable(shown.pCaption->toPlainText()));

    QCOMPARE(tables[1]->text(), QString("IR_C.jpg"));
    QCOMPARE(tables[1]->Rows(), rowsOfOther);
}

namespace {

// A thermal photo as ReportTestSupport::WriteThermalPhoto writes it, with the first nPixels of its plane set to nRaw
// and its parameter section changed from one text to another.
QString PhotoWith(const QString& sName, int nPixels, int nRaw, const QByteArray& from, const QByteArray& to)
{
    PhotoParamInfo info = PhotoFixtures::LiveParams();
    info.device_type = QStringLiteral("VX310");
    QByteArray plane = PhotoFixtures::Plane();
    for (int n = 0; n < nPixels; ++n) {
        // Each pixel takes two bytes, low byte first: 52682 is 0xCDCA and is stored as 0xCA, 0xCD.
        // nPixels may be at most half the plane's size in bytes.
        plane[2 * n] = static_cast<char>(nRaw & 0xFF);
        plane[2 * n + 1] = static_cast<char>(nRaw >> 8);
    }
    QByteArray dataJson = ThermalPhotoFile::DataJsonText(info, false);
    // With an empty text, or one the section does not hold, the parameters stay as they are. With
    // no pixels changed either, the result is an ordinary whole photo.
    if (!from.isEmpty() && dataJson.contains(from))
        dataJson.replace(from, to);
    const QByteArray bytes =
        PhotoFixtures::FullPhoto(PhotoFixtures::Png(288, 384), PhotoFixtures::Png(), kShapes, dataJson, plane);
    const QString sPath = g_files->filePath(sName);
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? sPath : QString();
}

// A new element of the type, selected, bound to the report's last photo through the photo chooser that a press on
// the attribute panel's box opens; what the editor told, in *psNotice.
QWKGraphicsProxyWidget* BoundToLastPhoto(ScriptedEditor& editor, int nType, const char* pBox, QString* psNotice)
{
    QWKGraphicsProxyWidget* pElement = Added(editor, nType).pElement;
    editor.slot_setSelectCtrl(1, pElement);
    // The result is dropped on purpose: a notice from an earlier step must not be taken for one
    // about this binding.
    ReportTestSupport::NoticeText(editor);
    QTest::mousePress(editor.findChild<QWidget*>(pBox), Qt::LeftButton);
    auto* pChooser = editor.findChild<QSelectIrPhotoDialog*>();
    auto* pList = pChooser ? pChooser->findChild<QListWidget*>("listWidgetSelectIrPhoto") : nullptr;
    // Without a chooser or with an empty list there is nothing to bind to. Null is returned, and
    // *psNotice keeps whatever it held.
    if (!pList || pList->count() == 0)
        return nullptr;
    // The last row is the photo placed last, so with two photos in the report the newer one is
    // chosen.
    const int nRow = pList->count() - 1;
    // The rectangle of a row is given in the viewport's coordinates, and the viewport is also the
    // widget that receives the list's mouse events.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pList->visualItemRect(pList->item(nRow)).center());
    *psNotice = ReportTestSupport::NoticeText(editor);
    return pElement;
}

// The photo placed into a new photo element by a click on the attribute panel's box, then a new temperature table
// bound to it; the table.
QEditorTableItem* TableOfPlacedPhoto(ScriptedEditor& editor, const QString& sPath, QString* psImportNotice,
                                     QString* psBindingNotice)
{
    const ControlPositionInfo photo = Added(editor, IrPhotoControl);
    editor.slot_setSelectCtrl(1, photo.pElement);
    editor.irFiles = QStringList{sPath};
    ReportTestSupport::NoticeText(editor);
    // A box asks on a click only while it is empty. When a photo was placed before, selecting the
    // new element must have emptied the box, or this click would do nothing.
    QTest::mouseClick(Box(editor, "widgetIRPhotoByIRImage"), Qt::LeftButton);
    if (!ReportTestSupport::WaitForChosenPicture(editor))
        return nullptr;
    *psImportNotice = ReportTestSupport::NoticeText(editor);
    // The notice of the import has been taken by now, as the binding starts by discarding what was
    // told before it.
    return qobject_cast<QEditorTableItem*>(BoundToLastPhoto(editor, TemperatureTableControl,
                                                            "widgetSelectedPhotoByTemperatureInfo", psBindingNotice));
}

} // namespace

void ImageSlotTest::photoFindingsToldAtImportAndBinding_data()
{
    QTest::addColumn<int>("nPixels"); // pixels of raw value nRaw at the plane's start
    QTest::addColumn<int>("nRaw");
    QTest::addColumn<QByteArray>("from"); // a text of the parameters, changed to "to"
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("sImport");
    QTest::addColumn<QString>("sBinding");
    const QString sBelow = QStringLiteral("图片的温度数据已损坏，读数低于绝对零度");
    const QString sAbove = QStringLiteral("图片的温度数据已损坏，读数高于相机的测温范围");
    // A pixel takes two bytes, so half the plane's size in bytes is its number of pixels, and the
    // first two rows change every one of them.
    const int nPlane = ThermalPhotoFile::kTempDataSize / 2;
    // The issue's photos: a plane zeroed, and one of 0xFF bytes.
    QTest::newRow("a zeroed plane") << nPlane << 0 << QByteArray() << QByteArray() << sBelow << sBelow;
    QTest::newRow("a plane of 0xFF bytes") << nPlane << 0xFFFF << QByteArray() << QByteArray() << sAbove << sAbove;
    // A single bad pixel is enough for the notice, whatever the rest of the plane holds.
    QTest::newRow("one pixel above the range") << 1 << 52682 << QByteArray() << QByteArray() << sAbove << sAbove;
    // A parameter section with a note of a byte that is not UTF-8: the measurement values are read all the same.
    QTest::newRow("a note not UTF-8") << 0 << 0 << QByteArray("\"correct_ems\"")
                                      << QByteArray("\"note\": \"caf\xe9\",\n    \"correct_ems\"")
                                      << QStringLiteral("图片参数中以下内容无法读取：“note”") << QString();
    QTest::newRow("a whole photo") << 0 << 0 << QByteArray() << QByteArray() << QString() << QString();
}

// Readings that cannot be measurements are told as the photo is placed and again as a table takes them; a parameter
// section read in part keeps what it could read (the table reads as that of the same photo written whole) and tells
// what it could not.
void ImageSlotTest::photoFindingsToldAtImportAndBinding()
{
    QFETCH(int, nPixels);
    QFETCH(int, nRaw);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, sImport);
    QFETCH(QString, sBinding);
    // With the correction of the build, as the program reads photos (a zeroed plane then reads -387.5 C).
    TestAppDir correction;
    QVERIFY(correction.IsValid());
    ScriptedEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QString sPath = PhotoWith("IR_odd.jpg", nPixels, nRaw, from, to);
    QVERIFY(!sPath.isEmpty());
    QString sImportNotice;
    QString sBindingNotice;
    QEditorTableItem* pTable = TableOfPlacedPhoto(editor, sPath, &sImportNotice, &sBindingNotice);
    QVERIFY(pTable);
    // Both notices are compared in full, and empty texts count too: a whole photo must be placed
    // and bound without any notice.
    QCOMPARE(sImportNotice, sImport);
    QCOMPARE(sBindingNotice, sBinding);
    QCOMPARE(pTable->text(), QString("IR_odd.jpg"));
    // A finding warns but does not refuse: the table is bound and filled even when the readings
    // are impossible.
    QVERIFY(!pTable->Rows().isEmpty());
    // A chart takes the readings too; a table of the ambient values does not, and is bound without a word.
    auto* pChart = qobject_cast<QEditorChartItem*>(
        BoundToLastPhoto(editor, BarChartControl, "widgetSelectedPhotoByChart", &sBindingNotice));
    QVERIFY(pChart);
    QCOMPARE(pChart->text(), QString("IR_odd.jpg"));
    // sBindingNotice is filled anew by each binding, so this is what was told for the chart, not a
    // leftover from the table.
    QCOMPARE(sBindingNotice, sBinding);
    QVERIFY(BoundToLastPhoto(editor, AmbientTableControl, "widgetSelectedPhotoByEnvParam", &sBindingNotice));
    QCOMPARE(sBindingNotice, QString());
    // Rows with changed pixels have other temperatures than a whole photo and end here. The two
    // rows with an unchanged plane go on to the comparison.
    if (nPixels > 0)
        return;
    // The same photo written whole reads the same.
    QEditorTableItem* pWhole =
        TableOfPlacedPhoto(editor, PhotoWith("IR_whole.jpg", 0, 0, QByteArray(), QByteArray()), &sImportNotice,
                           &sBindingNotice);
    QVERIFY(pWhole);
    QCOMPARE(sImportNotice, QString());
    // The note that could not be read must not cost the other parameters: if any measurement value
    // had fallen back to a default, the temperatures of the two tables could differ.
    QCOMPARE(pTable->Rows(), pWhole->Rows());
}
