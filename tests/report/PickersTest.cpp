/*
 * Builds the tiles, pickers and chooser directly, feeds them names, lists and clicks, and checks
 * the child widgets and the signals that result. Children are looked up by object name, so
 * renaming one in the forms breaks these tests at run time, not at compile time. Signal spies are
 * set up before the action under test, and where a picker has three signals all three are watched,
 * so that a wrong signal is noticed as well as a missing one. Tests that click in a list first
 * show the popup and wait until it is exposed, because the click needs a laid-out list.
 */
#include "PickersTest.h"

#include "QEditorComboDialog.h"
#include "QEditorComboItemWidget.h"
#include "QExportFileItemWidget.h"
#include "QSelectIrPhotoDialog.h"
#include "QSelectIrPhotoItemWidget.h"
#include "ReportTestSupport.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// Single-digit month, day, hour, minute and second, so the expected "2026/03/04 05:06:07" also
// proves the zero padding.
const QDateTime kEditTime(QDate(2026, 3, 4), QTime(5, 6, 7));

using ReportTestSupport::TickedRows;

QLabel* Label(QWidget& widget, const char* sName)
{
    return widget.findChild<QLabel*>(sName);
}

QListWidget* ComboList(QEditorComboDialog& picker)
{
    return picker.findChild<QListWidget*>("listWidgetEditorCombo");
}

// Gives the name of the page now in front: the list or the notice that replaces it.
QString ComboPage(QEditorComboDialog& picker)
{
    return picker.findChild<QStackedWidget*>("stackedWidgetEditorCombo")->currentWidget()->objectName();
}

// Searches the row widgets, as the text is held by them and not by the list items. Returns the
// first matching row, or -1 when no row holds the text.
int RowOfText(QEditorComboDialog& picker, const QString& sText)
{
    QListWidget* pList = ComboList(picker);
    for (int i = 0; i < pList->count(); ++i) {
        auto* pRow = qobject_cast<QEditorComboItemWidget*>(pList->itemWidget(pList->item(i)));
        if (pRow && pRow->GetText() == sText)
            return i;
    }
    return -1;
}

QImage Picture(Qt::GlobalColor color)
{
    QImage image(192, 256, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QListWidget* ChooserList(QSelectIrPhotoDialog& chooser)
{
    return chooser.findChild<QListWidget*>("listWidgetSelectIrPhoto");
}

// Null when the row has no tile widget, or one of another type.
QSelectIrPhotoItemWidget* Tile(QSelectIrPhotoDialog& chooser, int nRow)
{
    QListWidget* pList = ChooserList(chooser);
    return qobject_cast<QSelectIrPhotoItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// Item views take mouse input on their viewport, and visualItemRect is in the viewport's
// coordinates. The row has to be scrolled into view first, or the point falls outside.
void ClickRow(QListWidget* pList, int nRow)
{
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pList->visualItemRect(pList->item(nRow)).center());
}

} // namespace

void PickersTest::initTestCase()
{
    ReportTestSupport::InitTestCase();
}

void PickersTest::tileNameElidedWithTooltip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fits") << "Boiler room" << false;
    QTest::newRow("too long") << "Inspection of the boiler room and the whole heating plant, second floor" << true;
    QTest::newRow("long Chinese") << QString::fromUtf8("配电柜红外检测报告配电柜红外检测报告配电柜红外检测报告") << true;
}

void PickersTest::tileNameElidedWithTooltip()
{
    QFETCH(QString, name);
    QFETCH(bool, elided);
    QExportFileItemWidget tile;
    tile.SetFileInfo(name, kEditTime, false);
    QLabel* pName = Label(tile, "labelExportFileItemName");
    QCOMPARE(pName->width(), QExportFileItemWidget::kNameWidth);
    QCOMPARE(pName->toolTip(), name);
    if (elided) {
        // U+2026 is the single ellipsis character. Without it, the shown text must be an unbroken
        // start of the full name, which rules out a cut in the middle or on the left.
        QVERIFY(pName->text().endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(pName->text().chopped(1)));
    } else {
        QCOMPARE(pName->text(), name);
    }
    QCOMPARE(Label(tile, "labelExportFileItemEditTime")->text(), QString::fromUtf8("编辑于 2026/03/04 05:06:07"));
}

void PickersTest::tileDefaultBadge()
{
    QExportFileItemWidget tile;
    // isVisible is false for a child of a hidden window, so without this the badge could not be
    // seen to appear.
    tile.show();
    QLabel* pBadge = Label(tile, "labelExportFileItemDefaultFlag");
    QLabel* pName = Label(tile, "labelExportFileItemName");
    QVERIFY(!pBadge->isVisible());

    const QString sName = "DefaultTemplate with a name too long for the narrower label";
    tile.SetFileInfo(sName, kEditTime, true);
    QVERIFY(pBadge->isVisible());
    QCOMPARE(pName->size(), QSize(QExportFileItemWidget::kNameWidthWithBadge, 24));
    QVERIFY(pName->text().endsWith(QChar(0x2026)));
    // The badge takes room from the name, so the text has to be cut to the narrower width; one cut
    // for the full width would still end in an ellipsis but would not fit.
    QVERIFY(pName->fontMetrics().horizontalAdvance(pName->text()) <= QExportFileItemWidget::kNameWidthWithBadge);

    tile.SetFileInfo("plain", kEditTime, false);
    QVERIFY(!pBadge->isVisible());
    // Losing the badge must give the name its full width back, as a tile can be filled more than
    // once.
    QCOMPARE(pName->size(), QSize(QExportFileItemWidget::kNameWidth, 24));
}

void PickersTest::tileRenameKeepsBadgeAndTime()
{
    QExportFileItemWidget tile;
    tile.show();
    tile.SetIndex(7);
    tile.SetFileInfo("old", kEditTime, true);
    const QString sTime = Label(tile, "labelExportFileItemEditTime")->text();
    // Changes the name alone. The badge, the narrower width, the time text and the index set
    // earlier have to stay as they were.
    tile.SetFileName("new name");
    QLabel* pName = Label(tile, "labelExportFileItemName");
    QCOMPARE(pName->text(), QString("new name"));
    QCOMPARE(pName->toolTip(), QString("new name"));
    QCOMPARE(pName->width(), QExportFileItemWidget::kNameWidthWithBadge);
    QVERIFY(Label(tile, "labelExportFileItemDefaultFlag")->isVisible());
    QCOMPARE(Label(tile, "labelExportFileItemEditTime")->text(), sTime);
    QCOMPARE(tile.itemIndex(), 7);
}

void PickersTest::tileTextsAfterLanguageChange()
{
    QExportFileItemWidget tile;
    const QString sLong = QString(80, 'x');
    tile.SetFileInfo(sLong, kEditTime, false);
    QLabel* pName = Label(tile, "labelExportFileItemName");
    const QString sShown = pName->text();
    // Spoils the label so that the check below passes only if the language change really writes
    // the text again. The tile must cut the name anew from the full one, since the label no longer
    // holds it.
    pName->setText("scribbled");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tile, &change);
    QCOMPARE(pName->text(), sShown);
    QCOMPARE(pName->toolTip(), sLong);
    QCOMPARE(Label(tile, "labelExportFileItemDefaultFlag")->text(), QString::fromUtf8("默认"));
    QCOMPARE(Label(tile, "labelExportFileItemEditTime")->text(), QString::fromUtf8("编辑于 2026/03/04 05:06:07"));
}

// A list is 40 high per row plus 16: one area gives 56, three give 136 and the nine font sizes
// 376. The families stop at 696, which is 17 rows. An empty area list shows a notice instead, with
// a fixed height of 232.
void PickersTest::pickerHeights_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<int>("height");
    QTest::newRow("font families") << 0 << QStringList() << 696;
    QTest::newRow("font sizes") << 1 << QStringList() << 376;
    QTest::newRow("one area") << 2 << QStringList{"R1"} << 56;
    QTest::newRow("three areas") << 2 << QStringList{"C1", "L1", "R1"} << 136;
    QTest::newRow("no area") << 2 << QStringList() << 232;
}

void PickersTest::pickerHeights()
{
    QFETCH(int, mode);
    QFETCH(QStringList, areas);
    QFETCH(int, height);
    QWidget owner;
    QEditorComboDialog picker(&owner, mode);
    // The font pickers fill their own rows; the area picker has none until it is given a list.
    if (mode == QEditorComboDialog::IrAreaMode)
        picker.SetIrAreaList(areas);
    QCOMPARE(picker.height(), height);
    QCOMPARE(picker.width(), 248);
    QVERIFY(picker.windowFlags() & Qt::Popup);
    QVERIFY(picker.windowFlags() & Qt::NoDropShadowWindowHint);
    QCOMPARE(ComboList(picker)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void PickersTest::sizePickerTicksSixteenAtFirst()
{
    QWidget owner;
    QEditorComboDialog sizes(&owner, QEditorComboDialog::FontSizeMode);
    QStringList rows;
    for (int i = 0; i < ComboList(sizes)->count(); ++i)
        rows.append(qobject_cast<QEditorComboItemWidget*>(ComboList(sizes)->itemWidget(ComboList(sizes)->item(i)))->GetText());
    QCOMPARE(rows, QString("8 10 12 14 16 18 24 32 40").split(' '));
    QCOMPARE(TickedRows(sizes), QStringList{"16"});
    // Row 4, counted from 0, is "16" in the list above, so the tick and the current row agree.
    QCOMPARE(ComboList(sizes)->currentRow(), 4);

    QEditorComboDialog families(&owner, QEditorComboDialog::FontFamilyMode);
    // The expected count is read from the font database, as the installed families differ between
    // machines.
    QCOMPARE(ComboList(families)->count(), QFontDatabase().families().size());
    // "MiSans" is ticked only where a face of that family name is installed.
    const QStringList installed = QFontDatabase().families();
    QCOMPARE(TickedRows(families), installed.contains("MiSans") ? QStringList{"MiSans"} : QStringList());
}

// The ticked list is also the expected number of signals: one entry for a value that a row holds,
// none for a value that no row holds.
void PickersTest::setValueTicksAndReEmits_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("size held by a row") << 1 << "24" << QStringList{"24"};
    QTest::newRow("size no row holds") << 1 << "13" << QStringList();
    // Takes a family that the machine really has, so the row does not depend on a certain font.
    const QString sFamily = QFontDatabase().families().value(0);
    QTest::newRow("family held by a row") << 0 << sFamily << QStringList{sFamily};
    QTest::newRow("family no row holds") << 0 << "No Such Family" << QStringList();
    QTest::newRow("area held by a row") << 2 << "L1" << QStringList{"L1"};
    QTest::newRow("area no row holds") << 2 << "PO9" << QStringList();
}

void PickersTest::setValueTicksAndReEmits()
{
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(QStringList, ticked);
    QWidget owner;
    QEditorComboDialog picker(&owner, mode);
    QSignalSpy family(&picker, &QEditorComboDialog::signal_setFontFamily);
    QSignalSpy size(&picker, &QEditorComboDialog::signal_setFontSize);
    QSignalSpy area(&picker, &QEditorComboDialog::signal_setIrArea);
    if (mode == QEditorComboDialog::FontFamilyMode) {
        picker.SetFontFamily(value);
    } else if (mode == QEditorComboDialog::FontSizeMode) {
        picker.SetFontSize(value.toInt());
    } else {
        // The list comes first, so that the area has a row to be matched against when it is set.
        picker.SetIrAreaList({"C1", "L1", "R1"});
        picker.SetIrArea(value);
    }
    QCOMPARE(TickedRows(picker), ticked);
    QSignalSpy& emitted = mode == 0 ? family : mode == 1 ? size : area;
    // The total of all three spies equals the expected one only if the other two stayed silent.
    QCOMPARE(family.count() + size.count() + area.count(), emitted.count());
    QCOMPARE(emitted.count(), ticked.size());
    if (!ticked.isEmpty())
        QCOMPARE(emitted.at(0).at(0).toString(), value);
}

void PickersTest::areaListRebuilt()
{
    QWidget owner;
    QEditorComboDialog picker(&owner, QEditorComboDialog::IrAreaMode);
    // Watches from before the first list, so the count of 1 at the end covers everything:
    // SetIrArea("R1") emits, while the three calls that set a list do not.
    QSignalSpy area(&picker, &QEditorComboDialog::signal_setIrArea);
    picker.SetIrAreaList({"C1", "L1", "R1"});
    picker.SetIrArea("R1");
    picker.SetIrAreaList({"L1", "L2"});
    QCOMPARE(ComboList(picker)->count(), 2);
    // R1 is not in the new list, so nothing is ticked, yet the picker still remembers it for the
    // next list.
    QCOMPARE(TickedRows(picker), QStringList());
    // Two rows: 2 x 40 + 16 = 96.
    QCOMPARE(picker.height(), 96);
    // The current area stays the same through a rebuild; a list that holds it ticks it.
    picker.SetIrAreaList({"C1", "R1"});
    QCOMPARE(TickedRows(picker), QStringList{"R1"});
    QCOMPARE(area.count(), 1);
}

void PickersTest::areaNotices_data()
{
    QTest::addColumn<bool>("photoBound");
    QTest::addColumn<QString>("notice");
    QTest::newRow("no area") << true << QString::fromUtf8("此红外图无标记区域");
    QTest::newRow("no photo") << false << QString::fromUtf8("请先插入红外图");
}

void PickersTest::areaNotices()
{
    QFETCH(bool, photoBound);
    QFETCH(QString, notice);
    QWidget owner;
    QEditorComboDialog picker(&owner, QEditorComboDialog::IrAreaMode);
    // Starts with a filled list, so the notice has to take the place of a list and not merely be
    // the first page shown.
    picker.SetIrAreaList({"R1"});
    if (photoBound)
        picker.SetIrAreaList({});
    else
        picker.ShowNoIrImage();
    QCOMPARE(ComboPage(picker), QString("pageNoEditorCombo"));
    QCOMPARE(Label(picker, "labelNoEditorCombo")->text(), notice);
    QCOMPARE(picker.height(), 232);
    // The notice is not final: a list with areas brings the list page and its height back.
    picker.SetIrAreaList({"R1", "R2"});
    QCOMPARE(ComboPage(picker), QString("pageEditorCombo"));
    QCOMPARE(picker.height(), 96);
}

void PickersTest::clickEmitsOnceAndCloses_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("row");
    QTest::newRow("font family") << 0 << QFontDatabase().families().value(0);
    QTest::newRow("font size") << 1 << "32";
    QTest::newRow("area") << 2 << "R1";
}

void PickersTest::clickEmitsOnceAndCloses()
{
    QFETCH(int, mode);
    QFETCH(QString, row);
    QWidget owner;
    QEditorComboDialog picker(&owner, mode);
    if (mode == QEditorComboDialog::IrAreaMode) {
        picker.SetIrAreaList({"C1", "L1", "R1"});
        // Set before the spies exist, because setting an area that a row holds emits by itself and
        // would be counted with the click.
        picker.SetIrArea("C1");
    }
    QSignalSpy family(&picker, &QEditorComboDialog::signal_setFontFamily);
    QSignalSpy size(&picker, &QEditorComboDialog::signal_setFontSize);
    QSignalSpy area(&picker, &QEditorComboDialog::signal_setIrArea);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    const int nRow = RowOfText(picker, row);
    QVERIFY(nRow >= 0);
    // The family list can be longer than the picker, and its scroll bar is switched off, so the
    // row may lie outside the viewport until scrolled to.
    ComboList(picker)->scrollToItem(ComboList(picker)->item(nRow));
    ClickRow(ComboList(picker), nRow);
    QSignalSpy& emitted = mode == 0 ? family : mode == 1 ? size : area;
    // Exactly one signal in total: the click must not emit once for the row and once more for the
    // tick that moves to it.
    QCOMPARE(family.count() + size.count() + area.count(), 1);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.at(0).at(0).toString(), row);
    QCOMPARE(TickedRows(picker), QStringList{row});
    QVERIFY(!picker.isVisible());
}

void PickersTest::pressOutsidePickerEmitsNothing()
{
    QWidget owner;
    QEditorComboDialog picker(&owner, QEditorComboDialog::FontSizeMode);
    QSignalSpy size(&picker, &QEditorComboDialog::signal_setFontSize);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // A point up and to the left of the popup, outside its rectangle, which closes it without a
    // choice.
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    // Retries for a while, as the popup may close only once events are processed.
    QTRY_VERIFY(!picker.isVisible());
    QCOMPARE(size.count(), 0);
    // The size ticked at the start is still ticked after the picker is dismissed.
    QCOMPARE(TickedRows(picker), QStringList{"16"});
}

void PickersTest::chooserWithoutPhotos()
{
    QWidget owner;
    QSelectIrPhotoDialog chooser(&owner);
    QVERIFY(chooser.windowFlags() & Qt::Popup);
    QCOMPARE(chooser.minimumWidth(), 232);
    QCOMPARE(chooser.maximumWidth(), 232);
    // Filled first and then emptied, so the chooser must leave the list page again and not just
    // start on the notice.
    chooser.SetPhotoList({{0, {"a.jpg", Picture(Qt::red)}}});
    chooser.SetPhotoList({});
    auto* pStack = chooser.findChild<QStackedWidget*>("stackedWidgetSelectIrPhoto");
    QCOMPARE(pStack->currentWidget()->objectName(), QString("pageShowNoSelectIrPhoto"));
    QCOMPARE(Label(chooser, "labelNoSelectIrPhoto")->text(), QString::fromUtf8("请先插入红外图"));
}

void PickersTest::chooserListsEachPhotoOnce()
{
    QWidget owner;
    QSelectIrPhotoDialog chooser(&owner);
    // Keys in another order than inserted: tiles follow the indexes.
    QMap<int, IrPhotoChoice> photos;
    photos.insert(5, {"IR_0005.jpg", Picture(Qt::red)});
    photos.insert(2, {"IR_0002.jpg", Picture(Qt::blue)});
    photos.insert(9, {"IR_0009.jpg", Picture(Qt::green)});
    chooser.SetPhotoList(photos);
    // The same list a second time: the tiles must be replaced, giving 3 and not 6.
    chooser.SetPhotoList(photos);
    QCOMPARE(ChooserList(chooser)->count(), 3);
    QVector<int> indexes;
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        indexes.append(Tile(chooser, i)->itemIndex());
        names.append(Label(*Tile(chooser, i), "labelSelectIrPhotoItemText")->text());
    }
    // QMap runs through its keys in ascending order, so 5, 2, 9 as inserted come out as 2, 5, 9,
    // with the names moved along.
    QCOMPARE(indexes, QVector<int>({2, 5, 9}));
    QCOMPARE(names, QStringList({"IR_0002.jpg", "IR_0005.jpg", "IR_0009.jpg"}));
    auto* pStack = chooser.findChild<QStackedWidget*>("stackedWidgetSelectIrPhoto");
    QCOMPARE(pStack->currentWidget()->objectName(), QString("pageShowSelectIrPhoto"));
    QVERIFY(!Label(*Tile(chooser, 0), "labelSelectIrPhotoItemIcon")->pixmap(Qt::ReturnByValue).isNull());
}

void PickersTest::chooserSameNamesOwnIndexes()
{
    QWidget owner;
    QSelectIrPhotoDialog chooser(&owner);
    // Equal names with different indexes: the signal can be right only if it carries the tile's
    // index, not something looked up by name.
    chooser.SetPhotoList({{3, {"same.jpg", Picture(Qt::red)}}, {4, {"same.jpg", Picture(Qt::blue)}}});
    QSignalSpy chosen(&chooser, &QSelectIrPhotoDialog::signal_setIrPhoto);
    // The lower row is clicked first, so the indexes arrive as 4 and then 3. The chooser is shown
    // again in each round because a click closes it.
    for (int nRow : {1, 0}) {
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        ClickRow(ChooserList(chooser), nRow);
        QVERIFY(!chooser.isVisible());
    }
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toInt(), 4);
    QCOMPARE(chosen.at(1).at(0).toInt(), 3);

    // An item without a tile does nothing.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    // An item built with the list as parent is added to that list and owned by it, but no widget
    // is set for it. The slot is called directly, and the chooser has to stay open without
    // emitting.
    chooser.on_listWidgetSelectIrPhoto_itemClicked(new QListWidgetItem(ChooserList(chooser)));
    QCOMPARE(chosen.count(), 2);
    QVERIFY(chooser.isVisible());
}

void PickersTest::chooserLongNameElided()
{
    QSelectIrPhotoItemWidget tile;
    const QString sLong = "IR_20260314_101112_boiler_room.jpg";
    tile.SetName(sLong);
    QLabel* pName = Label(tile, "labelSelectIrPhotoItemText");
    // The label keeps its fixed size however long the name is; the full name moves to the tool
    // tip.
    QCOMPARE(pName->size(), QSize(86, 20));
    QVERIFY(pName->text().endsWith(QChar(0x2026)));
    QCOMPARE(pName->toolTip(), sLong);
}
