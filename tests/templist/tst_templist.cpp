// The temperature list: heights, title eliding, ticking, deleting with its two signals, renumbering.

#include "PublicDefsData.h"
#include "QTempValueItemWidget.h"
#include "QTempValueWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using RemovedMap = QMap<QString, QMap<int, PublicDefsData::WKItemShapeType>>;
// QVariant can only carry a RemovedMap once the type is declared here. The typedef matters because
// a comma inside a bare template argument would split the macro's parameters.
Q_DECLARE_METATYPE(RemovedMap)

namespace {

using PublicDefsData::WKItemShapeType;

// "P1", "L2", "PO3" ... into index and kind.
QPair<int, WKItemShapeType> ParseName(const QString& sName)
{
    // Order matters: "PO" must be tried before "P". Otherwise "PO3" would match "P", leave "O3"
    // for toInt(), and come back as point 0 instead of polygon 3.
    static const QList<QPair<QString, WKItemShapeType>> kPrefixes = {
        {"PO", PublicDefsData::ShapePolygon}, {"P", PublicDefsData::ShapePoint}, {"L", PublicDefsData::ShapeLine},
        {"R", PublicDefsData::ShapeRectangle}, {"C", PublicDefsData::ShapeCircle}};
    for (const auto& prefix : kPrefixes) {
        if (sName.startsWith(prefix.first))
            return {sName.mid(prefix.first.size()).toInt(), prefix.second};
    }
    // A name with no known prefix, the empty string included, falls back to index 0 and the point
    // kind, so a misspelt name in a data row is not reported here.
    return {0, PublicDefsData::ShapePoint};
}

// Finds the inner list by object name, so renaming listWidgetTempValue in the widget makes this
// return null and breaks the helpers built on it.
QListWidget* List(QTempValueWidget& list)
{
    return list.findChild<QListWidget*>("listWidgetTempValue");
}

// Takes the position as displayed, not the index in the row's name. The result is null if the
// widget set on that entry is of another class.
QTempValueItemWidget* Row(QTempValueWidget& list, int nRow)
{
    QListWidget* pList = List(list);
    return qobject_cast<QTempValueItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// Row names in the order the list widget shows them.
QStringList ShownNames(QTempValueWidget& list)
{
    QStringList listNames;
    for (int i = 0; i < List(list)->count(); ++i)
        listNames << Row(list, i)->GetName();
    return listNames;
}

// Row names in the list's own (name) order.
QStringList DataNames(const QTempValueWidget& list)
{
    // GetTempValueData() returns a QMap, so the loop runs in ascending key order. The first string
    // of each entry is the row name.
    QStringList listNames;
    for (const QStringList& entry : list.GetTempValueData())
        listNames << entry.at(0);
    return listNames;
}

// Goes through the same slot for every name and in the given order, which is also the order the
// rows are expected to be shown in.
void AddRows(QTempValueWidget& list, const QStringList& listNames)
{
    for (const QString& sName : listNames) {
        const auto item = ParseName(sName);
        list.slot_addTempValueItem(item.first, item.second);
    }
}

// Finds the row by its current name, so a row that was renumbered must be clicked under its new
// name. With duplicate names the first one shown gets the click.
void ClickRow(QTempValueWidget& list, const QString& sName)
{
    QListWidget* pList = List(list);
    for (int i = 0; i < pList->count(); ++i) {
        if (Row(list, i)->GetName() == sName) {
            // Item views receive mouse input on their viewport, and visualItemRect() is in
            // viewport coordinates, so the click has to go there and not to the list widget
            // itself.
            QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pList->visualItemRect(pList->item(i)).center());
            return;
        }
    }
    // QFAIL records the failure but returns only from this helper. The calling test carries on
    // with its next statement.
    QFAIL(qPrintable("no row " + sName));
}

void PressHeaderTick(QTempValueWidget& list)
{
    // A press without a release is enough here, so one call stands for exactly one flip of the
    // header tick.
    QTest::mousePress(list.findChild<QLabel*>("labelTempValueAllItemStatus"), Qt::LeftButton);
}

} // namespace

// Each test builds its own QTempValueWidget, drives it through slots and simulated mouse input,
// and then compares three views of it: the rows shown, the data map and the emitted signals.
// Signal spies are created after the setup steps whose signals should not be counted. Functions
// ending in _data supply the rows for the test of the same name.
class TestTempList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots. QSignalSpy looks up argument types by name,
    // so both types must be registered under the spelling used in signal signatures before any spy
    // is created.
    void initTestCase()
    {
        qRegisterMetaType<WKItemShapeType>("PublicDefsData::WKItemShapeType");
        qRegisterMetaType<RemovedMap>("QMap<QString,QMap<int,PublicDefsData::WKItemShapeType> >");
    }

    void heights_data();
    void heights();
    void elideTitle_data();
    void elideTitle();
    void deleteTicked_data();
    void deleteTicked();
    void removeFromScene_data();
    void removeFromScene();

    void rowLooksAndNames();
    void valuesReachOnlyKnownRows();
    void dataInNameOrder();
    void clickTogglesRow();
    void headerTick();
    void clearKeepsHeaderTick();
    void duplicateNameReplacesMapEntryOnly();
    void languageChangeRestoresTitle();
};

void TestTempList::heights_data()
{
    QTest::addColumn<bool>("bShowTitle");
    QTest::addColumn<int>("nRows");
    // Expected height is 40 for the header, 40 for each row and 80 more with the title: three rows
    // with a title give 40 + 120 + 80 = 240.
    QTest::addColumn<int>("nHeight");
    QTest::newRow("no title, empty") << false << 0 << 40;
    QTest::newRow("no title, three rows") << false << 3 << 160;
    QTest::newRow("title, empty") << true << 0 << 120;
    QTest::newRow("title, three rows") << true << 3 << 240;
    QTest::newRow("no title, fifteen rows") << false << 15 << 640;
}

void TestTempList::heights()
{
    QFETCH(bool, bShowTitle);
    QFETCH(int, nRows);
    QFETCH(int, nHeight);
    QTempValueWidget list(nullptr, bShowTitle);
    // Gives every row a distinct index and kind pair: the index cycles through 1 to 3 and the kind
    // rises after every third row. The last of fifteen rows, i = 14, gets index 3 and kind 4.
    for (int i = 0; i < nRows; ++i)
        list.slot_addTempValueItem(i % 3 + 1, static_cast<WKItemShapeType>(i / 3));
    QCOMPARE(list.height(), nHeight);
    // Minimum and maximum both equal to the height means the widget is fixed in size, so a
    // surrounding layout cannot stretch or squeeze it.
    QCOMPARE(list.minimumHeight(), nHeight);
    QCOMPARE(list.maximumHeight(), nHeight);
    QCOMPARE(list.findChild<QWidget*>("widgetTempValueTitle")->maximumHeight(), bShowTitle ? 80 : 0);
}

void TestTempList::elideTitle_data()
{
    // Widths count 1 for a narrow character and 2 for a wide one. A title of up to 30 units stays
    // as it is; a longer one keeps the longest start that fits in 29 units and gets "...)" added.
    QTest::addColumn<QString>("sTitle");
    QTest::addColumn<QString>("sShown");
    const QString sLatin40 = QString("abcdefghij").repeated(4);
    const QString sHan16 = QString(16, QChar(0x6E29));
    QTest::newRow("40 narrow") << sLatin40 << sLatin40.left(29) + "...)";
    QTest::newRow("31 narrow") << sLatin40.left(31) << sLatin40.left(29) + "...)";
    QTest::newRow("30 narrow stays") << sLatin40.left(30) << sLatin40.left(30);
    QTest::newRow("15 wide stays") << sHan16.left(15) << sHan16.left(15);
    // 16 wide characters make 32 units, which is too many. 14 of them take 28 units and a 15th
    // would reach 30, past the 29 allowed before the dots.
    QTest::newRow("16 wide") << sHan16 << sHan16.left(14) + "...)";
    // These two rows pin the upper edge of the wide range: 0x9FA5 still counts 2, while 0x9FA6
    // counts 1, so 30 of the latter just fit.
    QTest::newRow("range ends count wide") << QString(16, QChar(0x9FA5)) << QString(14, QChar(0x9FA5)) + "...)";
    QTest::newRow("past the range counts narrow") << QString(30, QChar(0x9FA6)) << QString(30, QChar(0x9FA6));
    // 14 wide and 3 narrow characters make 31 units. The cut keeps 28 + 1 = 29, so only the "a"
    // survives.
    QTest::newRow("wide then narrow") << QString(14, QChar(0x6E29)) + "abc" << QString(14, QChar(0x6E29)) + "a...)";
    QTest::newRow("empty") << QString() << QString();
    // Exactly at the limit: four wide characters are 8 units, the space, the degree sign and the
    // bracket bring it to 11, and the file name with its closing bracket adds 19.
    QTest::newRow("page title") << QStringLiteral("区域温度 ℃(20240102030405.png)") << QStringLiteral("区域温度 ℃(20240102030405.png)");
    QTest::newRow("long page title")
        << QStringLiteral("区域温度 ℃(a_very_long_photo_file_name.png)") << QStringLiteral("区域温度 ℃(a_very_long_photo_...)");
}

void TestTempList::elideTitle()
{
    QFETCH(QString, sTitle);
    QFETCH(QString, sShown);
    QCOMPARE(QTempValueWidget::ElideTitle(sTitle), sShown);
    // Checks the same result through the label, so SetTitle() must apply the eliding and not only
    // the static function.
    QTempValueWidget list(nullptr, true);
    list.SetTitle(sTitle);
    QCOMPARE(list.findChild<QLabel*>("labelTempValueFileTitle")->text(), sShown);
}

void TestTempList::deleteTicked_data()
{
    QTest::addColumn<QStringList>("listAdded");
    QTest::addColumn<QStringList>("listTicked");
    QTest::addColumn<QString>("sSingle");     // expected single removal, empty when none
    QTest::addColumn<QStringList>("listMore"); // names in the multiple removal, empty when none
    QTest::addColumn<QStringList>("listShown"); // remaining rows as shown
    QTest::newRow("two of three points")
        << QStringList{"P1", "P2", "P3"} << QStringList{"P1", "P2"} << QString() << QStringList{"P1", "P2"}
        << QStringList{"P1"};
    QTest::newRow("single line in the middle")
        << QStringList{"L1", "L2", "L3"} << QStringList{"L2"} << "L2" << QStringList{} << QStringList{"L1", "L2"};
    QTest::newRow("first of two")
        << QStringList{"R1", "R2"} << QStringList{"R1"} << "R1" << QStringList{} << QStringList{"R1"};
    // With nothing ticked neither removal signal is expected, yet the delete button signal still
    // comes once, as the test checks for every data row.
    QTest::newRow("nothing ticked")
        << QStringList{"C1", "C2"} << QStringList{} << QString() << QStringList{} << QStringList{"C1", "C2"};
    // Numbers close up within each kind only: C2 becomes C1 and PO2 becomes PO1, while P1 and L1
    // keep both name and place.
    QTest::newRow("kinds mixed")
        << QStringList{"P1", "C1", "C2", "PO1", "PO2", "L1"} << QStringList{"C1", "PO1"} << QString()
        << QStringList{"C1", "PO1"} << QStringList{"P1", "C1", "PO1", "L1"};
    QTest::newRow("full kind keeps its numbers")
        << QStringList{"P1", "P2", "P3", "L1", "L2"} << QStringList{"L1"} << "L1" << QStringList{}
        << QStringList{"P1", "P2", "P3", "L1"};
    QTest::newRow("all")
        << QStringList{"P1", "R1"} << QStringList{"P1", "R1"} << QString() << QStringList{"P1", "R1"}
        << QStringList{};
}

void TestTempList::deleteTicked()
{
    QFETCH(QStringList, listAdded);
    QFETCH(QStringList, listTicked);
    QFETCH(QString, sSingle);
    QFETCH(QStringList, listMore);
    QFETCH(QStringList, listShown);

    QTempValueWidget list(nullptr, false);
    AddRows(list, listAdded);
    for (const QString& sName : listTicked)
        ClickRow(list, sName);
    // Created after the clicks, because each click on a row also emits the delete button signal
    // and would spoil the count of one expected below.
    QSignalSpy single(&list, &QTempValueWidget::signal_removeTempValueItem);
    QSignalSpy more(&list, &QTempValueWidget::signal_removeMoreTempValueItem);
    QSignalSpy deleteBtn(&list, &QTempValueWidget::signal_setDeleteBtnEnabled);

    list.slot_removeTempValueItem();

    QCOMPARE(single.count(), sSingle.isEmpty() ? 0 : 1);
    if (!sSingle.isEmpty()) {
        // The signal must carry the index the row had before renumbering. In the L2 case it
        // reports 2, although a row named L2 exists again afterwards.
        const auto item = ParseName(sSingle);
        QCOMPARE(single.at(0).at(0).toInt(), item.first);
        QCOMPARE(single.at(0).at(1).value<WKItemShapeType>(), item.second);
    }
    QCOMPARE(more.count(), listMore.isEmpty() ? 0 : 1);
    if (!listMore.isEmpty()) {
        // Outer key is the old row name, inner map goes from index to kind: ticking C1 and PO1
        // gives C1 with 1 and circle, PO1 with 1 and polygon.
        RemovedMap expected;
        for (const QString& sName : listMore) {
            const auto item = ParseName(sName);
            expected[sName].insert(item.first, item.second);
        }
        QCOMPARE(more.at(0).at(0).value<RemovedMap>(), expected);
    }
    QCOMPARE(deleteBtn.count(), 1);
    QCOMPARE(ShownNames(list), listShown);
    // The data comes in name order while listShown is in display order, so the expectation is
    // sorted first. P1, C1, PO1, L1 becomes C1, L1, P1, PO1.
    QStringList listSorted = listShown;
    listSorted.sort();
    QCOMPARE(DataNames(list), listSorted);
    QCOMPARE(list.height(), 40 * listShown.size() + 40);
    QVERIFY(!list.IsHaveSelectedItem());
}

void TestTempList::removeFromScene_data()
{
    QTest::addColumn<QStringList>("listAdded");
    QTest::addColumn<QString>("sRemoved");
    QTest::addColumn<QStringList>("listShown");
    QTest::newRow("oldest of three") << QStringList{"P1", "P2", "P3"} << "P1" << QStringList{"P1", "P2"};
    QTest::newRow("middle of three") << QStringList{"L1", "L2", "L3"} << "L2" << QStringList{"L1", "L2"};
    QTest::newRow("last of three") << QStringList{"R1", "R2", "R3"} << "R3" << QStringList{"R1", "R2"};
    QTest::newRow("other kinds untouched")
        << QStringList{"C1", "P1", "C2", "P2"} << "C1" << QStringList{"P1", "C1", "P2"};
    // Removing PO1, which is not in the list, still closes the gap: PO2 and PO3 become PO1 and
    // PO2.
    QTest::newRow("no such row still renumbers")
        << QStringList{"PO2", "PO3"} << "PO1" << QStringList{"PO1", "PO2"};
}

void TestTempList::removeFromScene()
{
    QFETCH(QStringList, listAdded);
    QFETCH(QString, sRemoved);
    QFETCH(QStringList, listShown);
    QTempValueWidget list(nullptr, true);
    AddRows(list, listAdded);
    QSignalSpy deleteBtn(&list, &QTempValueWidget::signal_setDeleteBtnEnabled);
    QSignalSpy single(&list, &QTempValueWidget::signal_removeTempValueItem);

    const auto item = ParseName(sRemoved);
    list.slot_removeItemFromScene(item.first, item.second);

    QCOMPARE(ShownNames(list), listShown);
    QStringList listSorted = listShown;
    listSorted.sort();
    QCOMPARE(DataNames(list), listSorted);
    QCOMPARE(list.height(), 40 * listShown.size() + 40 + 80);
    QCOMPARE(deleteBtn.count(), 1);
    QCOMPARE(single.count(), 0); // the view already knows

    // Values follow the new names.
    const auto first = ParseName(listShown.first());
    // Uses the first shown name after renumbering, so listShown must not be empty in any data row.
    // The value reaches row 0 only if the lookup was renamed along with the row.
    list.slot_setTempValue(first.first, first.second, "9.0℃", "1.0℃", "5.0℃");
    QCOMPARE(Row(list, 0)->GetMaxTempValue(), QString("9.0℃"));
}

void TestTempList::rowLooksAndNames()
{
    QTempValueItemWidget row(2, PublicDefsData::ShapePolygon);
    QCOMPARE(row.GetName(), QString("PO2"));
    QCOMPARE(row.findChild<QLabel*>("labelTempValueItemIndex")->text(), QString("PO2"));
    QVERIFY(!row.findChild<QLabel*>("labelTempValueItemIndexIcon")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!row.findChild<QLabel*>("labelTempValueItemStatus")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(row.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(row.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(row.GetMaxTempValue(), QString("0"));

    // ToggleSelected() and SetSelected() must each emit once, with index, kind and new state,
    // hence two records: true, then false.
    QSignalSpy selected(&row, &QTempValueItemWidget::signal_setTempValueItemIsSelected);
    row.ToggleSelected();
    QVERIFY(row.IsSelected());
    row.SetSelected(false);
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    QCOMPARE(selected.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapePolygon);
    QCOMPARE(selected.at(0).at(2).toBool(), true);
    QCOMPARE(selected.at(1).at(2).toBool(), false);

    row.SetIndex(1);
    QCOMPARE(row.GetName(), QString("PO1"));
    QCOMPARE(QTempValueItemWidget::ItemName(3, PublicDefsData::ShapeCircle), QString("C3"));
    // A kind outside the known ones yields an empty name.
    QCOMPARE(QTempValueItemWidget::ItemName(1, 9), QString());
}

void TestTempList::valuesReachOnlyKnownRows()
{
    QTempValueWidget list(nullptr, false);
    AddRows(list, {"L1"});
    list.slot_setTempValue(1, PublicDefsData::ShapeLine, "40.5℃", "20.1℃", "30.2℃");
    // Neither L2 nor P1 exists. Both calls must be ignored, and L1 must keep its values even
    // though one call shares its kind and the other its index.
    list.slot_setTempValue(2, PublicDefsData::ShapeLine, "1", "2", "3");
    list.slot_setTempValue(1, PublicDefsData::ShapePoint, "1", "2", "3");
    QTempValueItemWidget* pRow = Row(list, 0);
    QCOMPARE(pRow->GetMaxTempValue(), QString("40.5℃"));
    QCOMPARE(pRow->GetMinTempValue(), QString("20.1℃"));
    QCOMPARE(pRow->GetAverageTempValue(), QString("30.2℃"));
}

void TestTempList::dataInNameOrder()
{
    QTempValueWidget list(nullptr, false);
    AddRows(list, {"P1", "C1", "L1"});
    list.slot_setTempValue(1, PublicDefsData::ShapeLine, "3.0K", "1.0K", "2.0K");
    QCOMPARE(ShownNames(list), (QStringList{"P1", "C1", "L1"}));
    const QMap<int, QStringList> data = list.GetTempValueData();
    QCOMPARE(data.keys(), (QList<int>{0, 1, 2}));
    QCOMPARE(data.value(0).at(0), QString("C1"));
    // The order differs from the slot's: values go in as maximum, minimum, average but come out as
    // name, maximum, average, minimum.
    QCOMPARE(data.value(1), (QStringList{"L1", "3.0K", "2.0K", "1.0K"}));
    QCOMPARE(data.value(2).at(0), QString("P1"));
}

void TestTempList::clickTogglesRow()
{
    QTempValueWidget list(nullptr, false);
    AddRows(list, {"R2"});
    QSignalSpy selected(&list, &QTempValueWidget::signal_setTempValueItemIsSeleted);
    QSignalSpy deleteBtn(&list, &QTempValueWidget::signal_setDeleteBtnEnabled);
    ClickRow(list, "R2");
    QVERIFY(list.IsHaveSelectedItem());
    ClickRow(list, "R2");
    QVERIFY(!list.IsHaveSelectedItem());
    QCOMPARE(selected.count(), 2);
    QCOMPARE(selected.at(0).at(0).toInt(), 2);
    QCOMPARE(selected.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapeRectangle);
    QCOMPARE(selected.at(0).at(2).toBool(), true);
    QCOMPARE(selected.at(1).at(2).toBool(), false);
    // The delete button signal is emitted on unticking as well as on ticking.
    QCOMPARE(deleteBtn.count(), 2);
}

void TestTempList::headerTick()
{
    QTempValueWidget list(nullptr, false);
    QSignalSpy selected(&list, &QTempValueWidget::signal_setTempValueItemIsSeleted);
    QSignalSpy deleteBtn(&list, &QTempValueWidget::signal_setDeleteBtnEnabled);

    // Before any row was ever added the header tick does nothing.
    PressHeaderTick(list);
    QVERIFY(!list.IsAllSelected());
    QCOMPARE(deleteBtn.count(), 0);

    AddRows(list, {"P1", "C1"});
    PressHeaderTick(list);
    QVERIFY(list.IsAllSelected());
    QCOMPARE(selected.count(), 2);
    // The header reports rows in name order, so C1 comes first although P1 was added first.
    QCOMPARE(selected.at(0).at(1).value<WKItemShapeType>(), PublicDefsData::ShapeCircle); // name order
    QVERIFY(selected.at(1).at(2).toBool());
    // One press ticks two rows but emits the delete button signal once, not once per row.
    QCOMPARE(deleteBtn.count(), 1);

    // Deleting every ticked row clears the header tick.
    list.slot_removeTempValueItem();
    QVERIFY(!list.IsAllSelected());
    QCOMPARE(List(list)->count(), 0);

    // The list has had rows: the header tick still flips, with no row to report.
    selected.clear();
    PressHeaderTick(list);
    QVERIFY(list.IsAllSelected());
    QCOMPARE(selected.count(), 0);
    PressHeaderTick(list);
    QVERIFY(!list.IsAllSelected());
}

void TestTempList::clearKeepsHeaderTick()
{
    QTempValueWidget list(nullptr, true);
    AddRows(list, {"P1", "L1", "L2"});
    PressHeaderTick(list);
    QSignalSpy deleteBtn(&list, &QTempValueWidget::signal_setDeleteBtnEnabled);
    list.ClearTempValueItem();
    QCOMPARE(deleteBtn.count(), 1);
    QCOMPARE(List(list)->count(), 0);
    QVERIFY(list.GetTempValueData().isEmpty());
    QCOMPARE(list.height(), 120);
    // Clearing the rows leaves the header tick set, unlike deleting all ticked rows, which resets
    // it.
    QVERIFY(list.IsAllSelected());
    // Cleared: the header tick waits for a new row again.
    PressHeaderTick(list);
    // Still ticked shows the press was ignored; had it been handled, the tick would have flipped
    // to false.
    QVERIFY(list.IsAllSelected());
    // Old row widgets go away with their list entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No event loop runs in this test, so the deferred deletes have to be flushed by hand first.
    // findChildren() searches recursively and so also finds row widgets parented to the viewport.
    QCOMPARE(List(list)->findChildren<QTempValueItemWidget*>().size(), 0);
}

void TestTempList::duplicateNameReplacesMapEntryOnly()
{
    QTempValueWidget list(nullptr, false);
    AddRows(list, {"P1", "P1"});
    QCOMPARE(List(list)->count(), 2);
    QCOMPARE(list.GetTempValueData().size(), 1);
    // Height follows the rows shown, not the map: 40 + 2 * 40 = 120, although the map holds one
    // entry.
    QCOMPARE(list.height(), 120);
    list.slot_setTempValue(1, PublicDefsData::ShapePoint, "7.0℃", "7.0℃", "7.0℃");
    // The later P1 has taken over the name in the map, so values reach it alone and the earlier
    // row keeps its initial "0".
    QCOMPARE(Row(list, 0)->GetMaxTempValue(), QString("0"));
    QCOMPARE(Row(list, 1)->GetMaxTempValue(), QString("7.0℃"));
}

void TestTempList::languageChangeRestoresTitle()
{
    QTempValueWidget list(nullptr, true);
    QLabel* pTitle = list.findChild<QLabel*>("labelTempValueFileTitle");
    QCOMPARE(pTitle->text(), QStringLiteral("区域温度 ℃（文件名）"));
    list.SetTitle(QStringLiteral("区域温度 K(a.png)"));
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&list, &event);
    // A title set by the caller must survive the language change instead of falling back to the
    // default text.
    QCOMPARE(pTitle->text(), QStringLiteral("区域温度 K(a.png)"));
    QCOMPARE(list.findChild<QLabel*>("labelMaxTempValueTitle")->text(), QStringLiteral("最高"));

    QTempValueWidget plain(nullptr, false);
    // Without the title area, a title passed to SetTitle() does not show up in the label after a
    // language change; the default text does.
    plain.SetTitle("x");
    QCoreApplication::sendEvent(&plain, &event);
    QCOMPARE(plain.findChild<QLabel*>("labelTempValueFileTitle")->text(), QStringLiteral("区域温度 ℃（文件名）"));
}

// Supplies main() with the application object that must exist before any widget is created. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTempList)
#include "tst_templist.moc"
