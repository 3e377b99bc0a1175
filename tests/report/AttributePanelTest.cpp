/*
 * Checks that the attribute panel of the report editor follows the selected element, and that its
 * buttons and switches act back on that element. A test builds an editor, adds or loads elements,
 * reports a selection through slot_setSelectCtrl and then reads the panel's widgets, found by
 * object name. Tests that assert an unmodified document start from a report that was saved and
 * read back, and those need a TempAppDir in scope first. Thumbnail tests paint the list entries
 * red beforehand, so that a redraw, or its absence, can be told from the colour.
 */
#include "AttributePanelTest.h"

#include "QEditorChartItem.h"
#include "QEditorComboDialog.h"
#include "QEditorComboItemWidget.h"
#include "QEditorPhotoItem.h"
#include "QEditorTableItem.h"
#include "QEditorTextItem.h"
#include "QImageDisplayWidget.h"
#include "QReportEditorDialog.h"
#include "QReportFileItemWidget.h"
#include "QReportGraphicsView.h"
#include "ReportControlType.h"
#include "ReportFiles.h"
#include "ReportTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using ReportTestSupport::TempAppDir;

namespace {

// The dialog gets no parent, so the returned pointer is its only owner. The empty path means that
// no file is loaded, and the name "Boiler room" is what the language change test expects to find
// again in the title label and the window title.
std::unique_ptr<QReportEditorDialog> NewEditor()
{
    auto editor = std::make_unique<QReportEditorDialog>(nullptr);
    editor->InitDocument(ReportFileKind, 4, QString(), "Boiler room", "Boiler room");
    return editor;
}

// An editor on a saved report holding one element of each type, on page 1: nothing changed yet.
std::unique_ptr<QReportEditorDialog> SavedEditor(const QVector<int>& types)
{
    // Saving needs the folder to exist. mkpath creates missing parents too and succeeds when the
    // folder is already there, so repeated use does no harm.
    QDir().mkpath(ReportFiles::Folder(ReportFileKind));
    const QString sPath = ReportFiles::DocumentPath(ReportFileKind, "panel");
    {
        // The inner scope destroys the writing editor before a second one opens the same file, so
        // what a test sees comes from the file and not from leftover state.
        std::unique_ptr<QReportEditorDialog> first = NewEditor();
        for (int nType : types)
            first->AddElement(nType);
        // QVERIFY returns without a value and so can't be used in a function with a result.
        // Failure is passed on as null instead, and callers must check the pointer before using
        // it.
        if (!first->SaveReportFile(sPath, "panel"))
            return nullptr;
    }
    auto editor = std::make_unique<QReportEditorDialog>(nullptr);
    editor->InitDocument(ReportFileKind, 5, sPath, "panel", "panel");
    // Tests pick elements straight away with GetControls().at(0), which needs the elements to be
    // on the page already. A read that fails therefore ends in null here and not in an index out
    // of range later.
    if (!ReportTestSupport::ReadWhole(*editor))
        return nullptr;
    return editor;
}

// Page numbers start at 1 while the rows of the thumbnail list start at 0, so page 2 belongs to
// Entry(editor, 1). A number that isn't in the map gives null.
QReportGraphicsView* Page(QReportEditorDialog& editor, int nNumber)
{
    return editor.GetPageMap().value(nNumber);
}

// Adds an element of the type to the current entry's page and returns it: the one with the highest index.
template <typename T>
T* Add(QReportEditorDialog& editor, int nType)
{
    editor.AddElement(nType);
    ControlPositionInfo newest;
    // Starting below zero lets an element with index 0 win the comparison as well.
    newest.nIndex = -1;
    // All pages are searched, because an added element may land on a page other than the first
    // when that one is full. If two tables of the type have the indexes 3 and 5, the one with 5 is
    // the newest.
    for (QReportGraphicsView* pPage : editor.GetPageMap()) {
        for (const ControlPositionInfo& info : pPage->GetControls()) {
            if (info.nType == nType && info.nIndex > newest.nIndex)
                newest = info;
        }
    }
    // The cast gives null when T isn't the class of the element, so the type number and the
    // template argument have to match.
    return qobject_cast<T*>(newest.pElement);
}

// Searches the whole widget tree below the editor. The helpers below use the result without a null
// check, so the names passed in must be the object names of the form, and T must be the widget's
// class or a base of it.
template <typename T>
T* Child(QReportEditorDialog& editor, const char* pName)
{
    return editor.findChild<T*>(pName);
}

int AttributePage(QReportEditorDialog& editor)
{
    return Child<QStackedWidget>(editor, "swAttributeByReportEditor")->currentIndex();
}

QString LabelText(QReportEditorDialog& editor, const char* pName)
{
    return Child<QLabel>(editor, pName)->text();
}

// Uses isHidden and not isVisible, because most tests never show the window: isVisible would then
// be false for every child, while isHidden tells whether the button itself was hidden.
bool DeleteButtonShown(QReportEditorDialog& editor)
{
    return !Child<QPushButton>(editor, "btnDeleteByAttribute")->isHidden();
}

QReportFileItemWidget* Entry(QReportEditorDialog& editor, int nRow)
{
    auto* pList = Child<QListWidget>(editor, "listWidgetFileListByReportEditor");
    return qobject_cast<QReportFileItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// Thumbnails are painted red here, so that a redraw of the page shows.
void PaintRed(QReportFileItemWidget* pEntry)
{
    QPixmap red(30, 40);
    red.fill(Qt::red);
    pEntry->SetPixmap(red);
}

// Samples only the middle pixel, which is (15, 20) for a 30 by 40 picture. That is enough because
// PaintRed fills the whole area; a redraw counts as seen when the page's picture has another
// colour there.
bool IsRed(QReportFileItemWidget* pEntry)
{
    const QImage image = pEntry->GetPixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2) == QColor(Qt::red);
}

// The editor has several dialogs of this class as children, told apart by their mode alone, so a
// lookup by class wouldn't be enough. The result is null when no dialog has the mode.
QEditorComboDialog* Picker(QReportEditorDialog& editor, int nMode)
{
    for (auto* pPicker : editor.findChildren<QEditorComboDialog*>()) {
        if (pPicker->GetMode() == nMode)
            return pPicker;
    }
    return nullptr;
}

struct SwitchNames {
    const char* pNames[3];
};

// The names are listed in column order: switch i belongs to column first + i, where first is 0 for
// the ambient and device tables and 1 for the temperature table. Any type other than ambient and
// device gets the temperature names.
SwitchNames SwitchesOf(int nTableType)
{
    switch (nTableType) {
    case AmbientTableControl:
        return {{"checkBoxEmissivityByEnvParam", "checkBoxRoomTempByEnvParam", "checkBoxDistanceByEnvParam"}};
    case DeviceTableControl:
        return {{"checkBoxTypeByDeviceInfo", "checkBoxResolutionByDeviceInfo", "checkBoxTimeByDeviceInfo"}};
    default:
        return {{"checkBoxMaxByTemperatureInfo", "checkBoxAverByTemperatureInfo", "checkBoxMinByTemperatureInfo"}};
    }
}

QCheckBox* Switch(QReportEditorDialog& editor, int nTableType, int nSwitch)
{
    return Child<QCheckBox>(editor, SwitchesOf(nTableType).pNames[nSwitch]);
}

// Returns three neighbouring columns in the same order as SwitchesOn, so both can be checked
// against the same kind of list. Passing 1 for a temperature table skips its column of area names.
QVector<bool> ColumnsShown(const QEditorTableItem& table, int nFirst)
{
    return {table.IsColumnVisible(nFirst), table.IsColumnVisible(nFirst + 1), table.IsColumnVisible(nFirst + 2)};
}

QVector<bool> SwitchesOn(QReportEditorDialog& editor, int nTableType)
{
    QVector<bool> on;
    for (int i = 0; i < 3; ++i)
        on.append(Switch(editor, nTableType, i)->isChecked());
    return on;
}

// The order is left, centre, right. The button of the alignment in force is the disabled one, so
// right-aligned text reads as {true, true, false}.
QVector<bool> AlignButtonsEnabled(QReportEditorDialog& editor)
{
    return {Child<QPushButton>(editor, "btnLeftAlignByTextAlign")->isEnabled(),
            Child<QPushButton>(editor, "btnCenterAlignByTextAlign")->isEnabled(),
            Child<QPushButton>(editor, "btnRightAlignByTextAlign")->isEnabled()};
}

} // namespace

// Qt Test calls this once, before the first test function runs.
void AttributePanelTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void AttributePanelTest::nothingSelectedShowsThePageSettings()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    // Selecting a chart first moves the panel off the title page and shows the delete button. The
    // checks after the null selection then prove a change and can't pass on the editor's starting
    // state.
    auto* pChart = Add<QEditorChartItem>(*editor, BarChartControl);
    editor->slot_setSelectCtrl(1, pChart);
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::ChartSettingPage));
    QVERIFY(DeleteButtonShown(*editor));
    editor->slot_setSelectCtrl(1, nullptr);
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::TitleSettingPage));
    QVERIFY(!DeleteButtonShown(*editor));
    QCOMPARE(editor->GetSelectedItem(), nullptr);
}

void AttributePanelTest::textShowsItsFontAndAlignment()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pTitle = Add<QEditorTextItem>(*editor, TitleControl);
    // The values are set before the selection is reported, since that is when the panel reads
    // them. The size 40 differs from the form's default of 16, so a label that was never filled
    // would fail the check.
    pTitle->SetFontFamily("Serif");
    pTitle->SetFontSize(40);
    pTitle->SetAlignment(Qt::AlignRight);
    editor->slot_setSelectCtrl(1, pTitle);
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::FontSettingPage));
    QCOMPARE(LabelText(*editor, "labelValueByFontType"), QString("Serif"));
    QCOMPARE(LabelText(*editor, "labelValueByFontSize"), QString("40"));
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({true, true, false}));
    QVERIFY(DeleteButtonShown(*editor));
}

void AttributePanelTest::chartShowsItsPhotoAndArea_data()
{
    QTest::addColumn<int>("type");
    // Qt Test requires the type of the value to be that of the column, and QFETCH reads it back as
    // an int, hence the casts of the enumerators.
    QTest::newRow("bar") << int(BarChartControl);
    QTest::newRow("line") << int(LineChartControl);
}

void AttributePanelTest::chartShowsItsPhotoAndArea()
{
    QFETCH(int, type);
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pChart = Add<QEditorChartItem>(*editor, type);
    pChart->SetPhotoIndex(1);
    pChart->SetPhotoName("IR_0001.jpg");
    // The two chart types get different area names, L1 for the line chart and R1 for the bar
    // chart, and the panel has to show whichever one the chart holds.
    pChart->SetAreaName(type == LineChartControl ? "L1" : "R1");
    editor->slot_setSelectCtrl(1, pChart);
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::ChartSettingPage));
    QCOMPARE(LabelText(*editor, "labelValueBySelectedPhoto"), QString("IR_0001.jpg"));
    QCOMPARE(LabelText(*editor, "labelValueBySelectedArea"), pChart->AreaName());
}

void AttributePanelTest::tableShowsItsPhotoAndColumns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("firstColumn");
    // The temperature table is the only row with a first column of 1: its column 0 holds the area
    // names and has no switch.
    QTest::newRow("temperature") << int(TemperatureTableControl) << int(QReportEditorDialog::TemperatureInfoPage)
                                 << "labelValueByTemperatureInfo" << 1;
    QTest::newRow("ambient") << int(AmbientTableControl) << int(QReportEditorDialog::EnvParamPage)
                             << "labelValueByEnvParam" << 0;
    QTest::newRow("device") << int(DeviceTableControl) << int(QReportEditorDialog::DeviceInfoPage)
                            << "labelValueByDeviceInfo" << 0;
}

void AttributePanelTest::tableShowsItsPhotoAndColumns()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(int, firstColumn);
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pTable = Add<QEditorTableItem>(*editor, type);
    pTable->SetPhotoIndex(2);
    pTable->SetPhotoName("IR_0002.jpg");
    // Hides the column of the middle switch. For the temperature table that is column 1 + 1 = 2,
    // for the others column 0 + 1 = 1; in each case the switches must read {true, false, true}.
    pTable->SetColumnVisible(firstColumn + 1, false);
    editor->slot_setSelectCtrl(1, pTable);
    QCOMPARE(AttributePage(*editor), page);
    // The byte array made by toLatin1 lives until the end of the full expression, so its pointer
    // may be passed to the helper here but not kept for a later statement.
    QCOMPARE(LabelText(*editor, label.toLatin1().constData()), QString("IR_0002.jpg"));
    QCOMPARE(SwitchesOn(*editor, type), QVector<bool>({true, false, true}));

    // Another table of the kind with all columns shown turns the switch on again.
    auto* pOther = Add<QEditorTableItem>(*editor, type);
    // Guards the helper's choice: if Add returned the first table again, the switch checks below
    // would be looking at the wrong element.
    QVERIFY(pOther != pTable);
    editor->slot_setSelectCtrl(1, pOther);
    QCOMPARE(SwitchesOn(*editor, type), QVector<bool>({true, true, true}));
    // An unbound table asks for a photo.
    QCOMPARE(LabelText(*editor, label.toLatin1().constData()), pOther->text());
}

void AttributePanelTest::photoShowsItsPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("slot");
    QTest::newRow("IR photo") << int(IrPhotoControl) << int(QReportEditorDialog::IrImagePage)
                              << "widgetIRPhotoByIRImage";
    QTest::newRow("visible photo") << int(VlPhotoControl) << int(QReportEditorDialog::VlImagePage)
                                   << "widgetVLPhotoByVLImage";
}

void AttributePanelTest::photoShowsItsPage()
{
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QString, slot);
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pRecorded = Add<QEditorPhotoItem>(*editor, type);
    auto* pUnrecorded = Add<QEditorPhotoItem>(*editor, type);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Both elements get the same picture and only the first gets a record, so the difference in
    // what the panel shows can come from the record alone.
    pRecorded->SetImage(picture);
    pUnrecorded->SetImage(picture);
    // The two photo types keep their records in separate maps, both keyed by the element. The
    // record has to be in place before the selection, as the panel looks it up then.
    if (type == IrPhotoControl) {
        ReportPhotoInfo record;
        record.nPhotoIndex = 0;
        record.sName = "IR_0000.jpg";
        editor->SetPhotoInfoMap({{pRecorded, record}});
    } else {
        ReportImageInfo record;
        record.sName = "site.png";
        editor->SetImageInfoMap({{pRecorded, record}});
    }
    auto* pSlot = Child<QImageDisplayWidget>(*editor, slot.toLatin1().constData());

    // A photo with its record shows its picture in the slot.
    editor->slot_setSelectCtrl(1, pRecorded);
    QCOMPARE(AttributePage(*editor), page);
    QVERIFY(DeleteButtonShown(*editor));
    QVERIFY(pSlot->HasImage());
    QCOMPARE(pSlot->CurrentPage(), QImageDisplayWidget::kPicturePage);

    // One without: the slot is emptied, and the element with it.
    QSignalSpy cleared(pSlot, &QImageDisplayWidget::signal_clearImage);
    // The spy was connected after the recorded photo had been selected, so the count of 1 covers
    // this selection only.
    editor->slot_setSelectCtrl(1, pUnrecorded);
    QCOMPARE(AttributePage(*editor), page);
    QVERIFY(!pSlot->HasImage());
    QCOMPARE(cleared.count(), 1);
    // The element's body is back on the placeholder of its kind.
    QCOMPARE(pUnrecorded->GetPhotoWidget()->CurrentPage(), int(pUnrecorded->GetPhotoType()));
    // Clearing must reach the newly selected element alone. The photo selected before it still
    // shows its picture and not the placeholder.
    QVERIFY(pRecorded->GetPhotoWidget()->CurrentPage() != int(pRecorded->GetPhotoType()));

    // The header logo leaves the shown page as it is.
    editor->slot_setSelectCtrl(1, Page(*editor, 1)->GetLogoItem());
    QCOMPARE(AttributePage(*editor), page);
    QVERIFY(DeleteButtonShown(*editor));
}

void AttributePanelTest::selectingAnEmptyPhotoChangesNothing()
{
    // Declared before the editor and so destroyed after it: the folder outlives the editor that
    // works on the file inside it. The other tests on a saved report keep the same order.
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({IrPhotoControl, VlPhotoControl});
    QVERIFY(editor);
    for (const ControlPositionInfo& control : Page(*editor, 1)->GetControls())
        editor->slot_setSelectCtrl(1, control.pElement);
    editor->slot_setSelectCtrl(1, nullptr);
    // Nothing was there to empty: closing must not ask to save.
    QVERIFY(!editor->HasChanges());
}

void AttributePanelTest::alignmentButtons()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({TitleControl});
    QVERIFY(editor);
    auto* pTitle = qobject_cast<QEditorTextItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    editor->slot_setSelectCtrl(1, pTitle);
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({false, true, true}));
    QVERIFY(!editor->HasChanges());

    Child<QPushButton>(*editor, "btnCenterAlignByTextAlign")->click();
    // Centring also sets the vertical flag, while the left and right buttons set the horizontal
    // flag alone. The comparisons are exact, so adding or dropping a vertical flag in the editor
    // would fail here.
    QCOMPARE(int(pTitle->GetAlignment()), int(Qt::AlignHCenter | Qt::AlignVCenter));
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({true, false, true}));
    QVERIFY(editor->HasChanges());

    Child<QPushButton>(*editor, "btnRightAlignByTextAlign")->click();
    QCOMPARE(int(pTitle->GetAlignment()), int(Qt::AlignRight));
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({true, true, false}));
    // Going back to left is a check in itself and also gives the known button state that the
    // unsupported alignment below must leave untouched.
    Child<QPushButton>(*editor, "btnLeftAlignByTextAlign")->click();
    QCOMPARE(int(pTitle->GetAlignment()), int(Qt::AlignLeft));
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({false, true, true}));

    // An alignment without a button changes nothing.
    editor->SetTextAlignButtons(Qt::AlignJustify);
    QCOMPARE(AlignButtonsEnabled(*editor), QVector<bool>({false, true, true}));
}

void AttributePanelTest::fontAndAlignmentNeedATextElement()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({BarChartControl});
    QVERIFY(editor);
    editor->slot_setSelectCtrl(1, Page(*editor, 1)->GetControls().at(0).pElement);
    // The slots are called directly because the panel shows the chart page, not the font page.
    // They must check the kind of the selected element themselves: the document stays unmodified
    // and the size label keeps the form's 16.
    editor->on_btnCenterAlignByTextAlign_clicked();
    editor->slot_setFontSize(40);
    editor->slot_setFontFamily("Serif");
    QVERIFY(!editor->HasChanges());
    QCOMPARE(LabelText(*editor, "labelValueByFontSize"), QString("16"));
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::ChartSettingPage));
}

void AttributePanelTest::lastColumnOfAmbientOrDeviceTableStays_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("ambient") << int(AmbientTableControl);
    QTest::newRow("device") << int(DeviceTableControl);
}

void AttributePanelTest::lastColumnOfAmbientOrDeviceTableStays()
{
    QFETCH(int, type);
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pTable = Add<QEditorTableItem>(*editor, type);
    editor->slot_setSelectCtrl(1, pTable);
    // All three columns start out shown. Turning off switches 1 and 2 leaves {true, false, false},
    // which makes switch 0 the last one on.
    Switch(*editor, type, 1)->click();
    Switch(*editor, type, 2)->click();
    QCOMPARE(ColumnsShown(*pTable, 0), QVector<bool>({true, false, false}));
    // The first switch, now the last one on, comes straight back on and the table keeps its column.
    Switch(*editor, type, 0)->click();
    // The check box has already toggled itself by the time the editor can refuse the click, so the
    // switch and the column are checked separately: one could be restored without the other.
    QCOMPARE(SwitchesOn(*editor, type), QVector<bool>({true, false, false}));
    QCOMPARE(ColumnsShown(*pTable, 0), QVector<bool>({true, false, false}));
    // Another one turned on again shows its column.
    Switch(*editor, type, 2)->click();
    QCOMPARE(ColumnsShown(*pTable, 0), QVector<bool>({true, false, true}));
}

void AttributePanelTest::temperatureColumnsMayAllGoOff()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({TemperatureTableControl});
    QVERIFY(editor);
    auto* pTable = qobject_cast<QEditorTableItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    editor->slot_setSelectCtrl(1, pTable);
    QVERIFY(!editor->HasChanges());
    // No last column is protected here, unlike in the ambient and device tables. Column 0 has no
    // switch, so the table still has something to show after the third click.
    for (int i = 0; i < 3; ++i)
        Switch(*editor, TemperatureTableControl, i)->click();
    QCOMPARE(SwitchesOn(*editor, TemperatureTableControl), QVector<bool>({false, false, false}));
    QCOMPARE(ColumnsShown(*pTable, 1), QVector<bool>({false, false, false}));
    // The area names stay.
    QVERIFY(pTable->IsColumnVisible(0));
    QVERIFY(editor->HasChanges());
}

void AttributePanelTest::columnSwitchNeedsATableOfItsKind()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({DeviceTableControl, TemperatureTableControl});
    QVERIFY(editor);
    // The elements come back in the order in which their types were given to SavedEditor: the
    // device table at 0, the temperature table at 1.
    auto* pDevice = qobject_cast<QEditorTableItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    auto* pTemperature = qobject_cast<QEditorTableItem*>(Page(*editor, 1)->GetControls().at(1).pElement);
    // Nothing selected, then the temperature table: a device switch changes no table.
    Switch(*editor, DeviceTableControl, 1)->click();
    editor->slot_setSelectCtrl(1, pTemperature);
    Switch(*editor, DeviceTableControl, 2)->click();
    // The clicks covered two cases, no selection and a selection of the wrong kind. Both tables
    // are checked because a switch that ignored the kind would hide a column of the temperature
    // table, and one that searched by type would hide one of the device table.
    QCOMPARE(ColumnsShown(*pDevice, 0), QVector<bool>({true, true, true}));
    QCOMPARE(ColumnsShown(*pTemperature, 0), QVector<bool>({true, true, true}));
    QVERIFY(!editor->HasChanges());
}

void AttributePanelTest::logoSwitchHidesTheLogoAndRedrawsThumbnails()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    editor->on_btnAddNewBytToolBar_clicked();
    QCOMPARE(editor->GetPageMap().size(), 2);
    // The spies must be connected before the click, or an early signal would be missed. Both pages
    // are watched because the logo switch applies to the whole report and not just to the current
    // page.
    QSignalSpy first(Page(*editor, 1), &QReportGraphicsView::signal_updateSenceImage);
    QSignalSpy second(Page(*editor, 2), &QReportGraphicsView::signal_updateSenceImage);
    PaintRed(Entry(*editor, 0));
    PaintRed(Entry(*editor, 1));

    Child<QCheckBox>(*editor, "checkBoxLogoByTitleSetting")->click();
    QVERIFY(!editor->IsLogoShown());
    QVERIFY(!Page(*editor, 1)->GetLogoItem()->isVisible());
    // The logo and the title have separate switches, so hiding one must leave the other on the
    // page.
    QVERIFY(Page(*editor, 1)->GetTitleItem()->isVisible());
    QVERIFY(editor->HasChanges());

    // The thumbnails follow once the pages have settled.
    QTRY_VERIFY_WITH_TIMEOUT(!first.isEmpty() && !second.isEmpty(), 10000);
    QVERIFY(!IsRed(Entry(*editor, 0)));
    QVERIFY(!IsRed(Entry(*editor, 1)));

    // A second click restores the logo, which shows that the item was only hidden and not removed
    // from the page.
    Child<QCheckBox>(*editor, "checkBoxLogoByTitleSetting")->click();
    QVERIFY(editor->IsLogoShown());
    QVERIFY(Page(*editor, 1)->GetLogoItem()->isVisible());
}

void AttributePanelTest::titleSwitchHidesTheTitle()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({});
    QVERIFY(editor);
    QVERIFY(!editor->HasChanges());
    QSignalSpy redrawn(Page(*editor, 1), &QReportGraphicsView::signal_updateSenceImage);
    Child<QCheckBox>(*editor, "checkBoxTitleByTitleSetting")->click();
    QVERIFY(!editor->IsTitleShown());
    QVERIFY(!Page(*editor, 1)->GetTitleItem()->isVisible());
    QVERIFY(Page(*editor, 1)->GetLogoItem()->isVisible());
    QVERIFY(editor->HasChanges());
    // wait runs the event loop and counts only signals sent while it is waiting. It passes because
    // the redraw comes after the click has returned; a redraw done during the click would make it
    // time out.
    QVERIFY(redrawn.wait(10000));
}

void AttributePanelTest::selectingOnAnotherPageRedrawsTheOldThumbnail()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    // Eight IR photos fill page 1 and start page 2.
    for (int i = 0; i < 8; ++i)
        editor->AddElement(IrPhotoControl);
    QCOMPARE(editor->GetPageMap().size(), 2);
    QWKGraphicsProxyWidget* pOnFirst = Page(*editor, 1)->GetControls().at(0).pElement;
    QWKGraphicsProxyWidget* pOnSecond = Page(*editor, 2)->GetControls().at(0).pElement;
    editor->slot_setSelectCtrl(1, pOnFirst);
    // The frame is set by hand because the test calls the slot itself instead of clicking on the
    // element. Without it the later check that the frame is gone would prove nothing.
    pOnFirst->SetSelectFrame(true);
    PaintRed(Entry(*editor, 0));
    PaintRed(Entry(*editor, 1));

    editor->slot_setSelectCtrl(2, pOnSecond);
    QVERIFY(!pOnFirst->IsSelectFrame());
    QVERIFY(!IsRed(Entry(*editor, 0)));
    // Only the page being left is redrawn, to drop the frame from its thumbnail. The entry of the
    // page being entered keeps the red picture.
    QVERIFY(IsRed(Entry(*editor, 1)));
    auto* pList = Child<QListWidget>(*editor, "listWidgetFileListByReportEditor");
    // Row 1 is page 2. The list, the current page item, the page number and the selected element
    // all have to move together, since the editor keeps them separately.
    QCOMPARE(pList->currentRow(), 1);
    QVERIFY(pList->item(1)->isSelected());
    QCOMPARE(editor->GetCurrentPageItem(), pList->item(1));
    QCOMPARE(editor->GetCurrentPageNumber(), 2);
    QCOMPARE(editor->GetSelectedItem(), pOnSecond);

    // Another element on the same page redraws no thumbnail.
    PaintRed(Entry(*editor, 1));
    editor->slot_setSelectCtrl(2, Page(*editor, 2)->GetControls().at(1).pElement);
    QVERIFY(IsRed(Entry(*editor, 1)));
}

void AttributePanelTest::elementCarriedAwayLosesItsFrame()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pAmbient = Add<QEditorTableItem>(*editor, AmbientTableControl);
    auto* pDevice = Add<QEditorTableItem>(*editor, DeviceTableControl);
    // The ambient table is selected and framed, then (as when its rows grow over the page's bottom) the page
    // that now holds it reports another of its elements: the old one loses its frame all the same.
    pAmbient->SetSelectFrame(true);
    // Both tables are framed by the time the device table is reported, so the editor has to take
    // the frame off the element it remembers as selected and leave the new one's alone.
    editor->slot_setSelectCtrl(1, pAmbient);
    pDevice->SetSelectFrame(true);
    editor->slot_setSelectCtrl(1, pDevice);
    QVERIFY(!pAmbient->IsSelectFrame());
    QVERIFY(pDevice->IsSelectFrame());
    // Reporting the same element again keeps its frame.
    editor->slot_setSelectCtrl(1, pDevice);
    QVERIFY(pDevice->IsSelectFrame());
}

void AttributePanelTest::oldThumbnailGoesToItsOwnEntry()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    editor->on_btnAddNewBytToolBar_clicked();
    editor->on_btnAddNewBytToolBar_clicked();
    QCOMPARE(editor->GetPageMap().size(), 3);
    auto* pList = Child<QListWidget>(*editor, "listWidgetFileListByReportEditor");
    // Makes page 1 the current one without selecting an element, so that it is the page left
    // behind further down.
    editor->slot_setSelectCtrl(1, nullptr);
    // A click on page 2's thumbnail, then a selection on page 3: page 1 was current and gets redrawn into
    // its own entry; page 2's keeps its picture.
    editor->slot_listWidgetFileListByReportEditor_itemClicked(pList->item(1));
    // Painting comes after the click, so a redraw caused by the click itself can't be mistaken for
    // one caused by the selection that follows.
    PaintRed(Entry(*editor, 0));
    PaintRed(Entry(*editor, 1));
    editor->slot_setSelectCtrl(3, nullptr);
    QVERIFY(!IsRed(Entry(*editor, 0)));
    // The clicked row is 1 while the page left behind is in row 0. Writing the old page's picture
    // into the list's current row would overwrite this entry.
    QVERIFY(IsRed(Entry(*editor, 1)));
    QCOMPARE(pList->currentRow(), 2);
}

void AttributePanelTest::fontSizePickerOnASubtitleMarksModified()
{
    TempAppDir app;
    std::unique_ptr<QReportEditorDialog> editor = SavedEditor({SubtitleControl});
    QVERIFY(editor);
    // The window has to be on screen here: the picker's isVisible check and the mouse press on the
    // label depend on it.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    auto* pSubtitle = qobject_cast<QEditorTextItem*>(Page(*editor, 1)->GetControls().at(0).pElement);
    QCOMPARE(pSubtitle->GetFontSize(), 24);
    editor->slot_setSelectCtrl(1, pSubtitle);
    QVERIFY(!editor->HasChanges());
    // A press alone opens the picker; no release is sent and no row is chosen.
    QTest::mousePress(Child<QLabel>(*editor, "labelValueByFontSize"), Qt::LeftButton);
    QEditorComboDialog* pPicker = Picker(*editor, QEditorComboDialog::FontSizeMode);
    QVERIFY(pPicker->isVisible());
    QCOMPARE(ReportTestSupport::TickedRows(*pPicker), QStringList{"24"});
    QCOMPARE(pSubtitle->GetFontSize(), 24);
    // Opening the picker is enough to mark the document modified, although the size is 24 before
    // and after.
    QVERIFY(editor->HasChanges());
}

void AttributePanelTest::languageChangeKeepsNameAndSelection()
{
    std::unique_ptr<QReportEditorDialog> editor = NewEditor();
    auto* pChart = Add<QEditorChartItem>(*editor, BarChartControl);
    pChart->SetPhotoIndex(1);
    pChart->SetPhotoName("IR_0001.jpg");
    pChart->SetAreaName("R1");
    auto* pBody = Add<QEditorTextItem>(*editor, BodyTextControl);
    // One event on the stack serves all three rounds, since sendEvent delivers it at once and
    // doesn't take ownership.
    QEvent change(QEvent::LanguageChange);

    editor->slot_setSelectCtrl(1, pChart);
    // A language change sets the form's texts again, which would wipe the document's name and the
    // values of the selection. The checks below require the editor to fill them in afterwards.
    QApplication::sendEvent(editor.get(), &change);
    QCOMPARE(LabelText(*editor, "labelReportEditorTitle"), QString("Boiler room"));
    QCOMPARE(editor->windowTitle(), QString("Boiler room"));
    QCOMPARE(LabelText(*editor, "labelValueBySelectedPhoto"), QString("IR_0001.jpg"));
    QCOMPARE(LabelText(*editor, "labelValueBySelectedArea"), QString("R1"));
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::ChartSettingPage));

    editor->slot_setSelectCtrl(1, pBody);
    QApplication::sendEvent(editor.get(), &change);
    // The body text's size of 14 differs from the form's 16, so the label shows whether the value
    // came from the element or from the form.
    QCOMPARE(LabelText(*editor, "labelValueByFontSize"), QString("14"));
    QCOMPARE(LabelText(*editor, "labelValueByFontType"), pBody->GetFontFamily());

    // Without a selection the form's defaults come back.
    editor->slot_setSelectCtrl(1, nullptr);
    QApplication::sendEvent(editor.get(), &change);
    QCOMPARE(LabelText(*editor, "labelValueByFontSize"), QString("16"));
    QCOMPARE(AttributePage(*editor), int(QReportEditorDialog::TitleSettingPage));
}
