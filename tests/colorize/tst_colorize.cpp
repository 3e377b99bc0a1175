// The palette picker, its tick rows and the device row.

#include "PublicDefsData.h"
#include "QColorizeDialog.h"
#include "QColorizeItemWidget.h"
#include "QDeviceItemWidget.h"
#include "QRulerWidget.h"
#include "ColorizeTable.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// The list is looked up by its object name at each call. A dialog without a child of that name
// gives null, so the helpers below depend on the name staying as it is.
QListWidget* List(QColorizeDialog& dialog)
{
    return dialog.findChild<QListWidget*>("listWidgetColorize");
}

// The row widget sits on top of a list item, so the item serves only to find it. It is fetched
// anew at each use because InitColorizeList replaces the rows, and a kept pointer would outlive
// its widget.
QColorizeItemWidget* Row(QColorizeDialog& dialog, int nRow)
{
    QListWidget* pList = List(dialog);
    return qobject_cast<QColorizeItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// Rows come out in ascending order, so comparing with {7} shows both that row 7 is ticked and that
// no other row is.
QList<int> TickedRows(QColorizeDialog& dialog)
{
    QList<int> listTicked;
    for (int i = 0; i < List(dialog)->count(); ++i) {
        if (Row(dialog, i)->IsTicked())
            listTicked << i;
    }
    return listTicked;
}

void ClickRow(QColorizeDialog& dialog, int nRow)
{
    QListWidget* pList = List(dialog);
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pList->visualItemRect(pList->item(nRow)).center());
}

} // namespace

// Writes every signal of the picker into one list, so that their order can be checked.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // Signals sent before the log is built are not recorded, so the tests build it after
    // InitColorizeList and show. Passing this as context ends the connections when the log is
    // destroyed, which happens before the dialog goes.
    explicit SignalLog(QColorizeDialog& dialog)
    {
        connect(&dialog, &QColorizeDialog::signal_setColorizeType, this,
                [this](PublicDefsData::ColorizeType eType) { listEntries << QString("type %1").arg(int(eType)); });
        connect(&dialog, &QColorizeDialog::signal_resetColorize, this,
                [this](const QString& sName) { listEntries << "name " + sName; });
        connect(&dialog, &QColorizeDialog::signal_setHidden, this, [this] { listEntries << "hidden"; });
    }
    QStringList listEntries;
};

class TestColorize : public QObject
{
    Q_OBJECT

private slots:
    void paletteNames();
    void ticksOnInit_data();
    void ticksOnInit();
    void chooseRow_data();
    void chooseRow();
    void pressOutsideOnlyHides();
    void tickRowOperations();
    void deviceRow();
    void swatchesMatchPaletteTables_data();
    void swatchesMatchPaletteTables();
};

void TestColorize::paletteNames()
{
    QColorizeDialog dialog(nullptr);
    const QMap<int, QString> names = dialog.GetColorizeMap();
    // QMap keeps its keys sorted, so this one comparison rules out gaps as well as extra palettes.
    QCOMPARE(names.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(names.value(PublicDefsData::WhiteHot), QStringLiteral("白热"));
    QCOMPARE(names.value(PublicDefsData::Arctic), QStringLiteral("极光"));
    QCOMPARE(names.value(PublicDefsData::IronRed), QStringLiteral("铁红"));
    QCOMPARE(names.value(PublicDefsData::Medical), QStringLiteral("医疗"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Popup));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QCOMPARE(dialog.size(), QSize(344, 416));
}

void TestColorize::ticksOnInit_data()
{
    QTest::addColumn<int>("eCurrent");
    QTest::addColumn<QList<int>>("listTicked");
    QTest::addColumn<int>("nCurrentRow");
    QTest::newRow("white hot") << 0 << QList<int>{0} << 0;
    QTest::newRow("iron red") << 7 << QList<int>{7} << 7;
    QTest::newRow("medical") << 9 << QList<int>{9} << 9;
    // -1 and 10 lie just outside the ids 0 to 9. No row is ticked then, and the current row is -1,
    // which is how QListWidget says that there is none.
    QTest::newRow("below range") << -1 << QList<int>{} << -1;
    QTest::newRow("above range") << 10 << QList<int>{} << -1;
}

void TestColorize::ticksOnInit()
{
    QFETCH(int, eCurrent);
    QFETCH(QList<int>, listTicked);
    QFETCH(int, nCurrentRow);
    QColorizeDialog dialog(nullptr);
    // Built twice: the second build replaces the rows of the first.
    dialog.InitColorizeList(3);
    dialog.InitColorizeList(eCurrent);
    // Ten rows and not twenty: the second build must not append. The tick that the first build put
    // on row 3 must be gone as well.
    QCOMPARE(List(dialog)->count(), 10);
    QCOMPARE(TickedRows(dialog), listTicked);
    QCOMPARE(List(dialog)->currentRow(), nCurrentRow);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(Row(dialog, i)->GetText(), dialog.GetColorizeMap().value(i));
}

void TestColorize::chooseRow_data()
{
    QTest::addColumn<int>("eCurrent");
    QTest::addColumn<int>("nClicked");
    QTest::newRow("another palette") << 0 << 7;
    // Choosing the palette already in use is no special case: it sends the same three signals and
    // closes the picker.
    QTest::newRow("the ticked palette again") << 7 << 7;
    QTest::newRow("first row") << 5 << 0;
}

void TestColorize::chooseRow()
{
    QFETCH(int, eCurrent);
    QFETCH(int, nClicked);
    QColorizeDialog dialog(nullptr);
    dialog.InitColorizeList(eCurrent);
    dialog.show();
    // The click is aimed at a row's place on screen, so the window must be shown and laid out
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SignalLog log(dialog);

    ClickRow(dialog, nClicked);
    // The order is part of the check. A click on row 7 must log "type 7", then the name of palette
    // 7, then "hidden".
    QCOMPARE(log.listEntries, (QStringList{QString("type %1").arg(nClicked),
                                           "name " + dialog.GetColorizeMap().value(nClicked), "hidden"}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(TickedRows(dialog), QList<int>{nClicked});
    QCOMPARE(List(dialog)->currentRow(), nClicked);
}

void TestColorize::pressOutsideOnlyHides()
{
    QColorizeDialog dialog(nullptr);
    dialog.InitColorizeList(2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SignalLog log(dialog);

    // With the dialog at 344 x 416 this is the point (364, 436), 20 pixels beyond its lower right
    // corner. A popup receives presses outside its own area, so the event is sent to the dialog
    // itself.
    const QPoint outside(dialog.width() + 20, dialog.height() + 20);
    QMouseEvent press(QEvent::MouseButtonPress, outside, dialog.mapToGlobal(outside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the event can live on the stack and
    // the result can be checked at once.
    QApplication::sendEvent(&dialog, &press);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(log.listEntries, QStringList{"hidden"});
    // The press that closed the picker is not handed on to the widget under it.
    QVERIFY(dialog.testAttribute(Qt::WA_NoMouseReplay));
    QCOMPARE(TickedRows(dialog), QList<int>{2});
}

void TestColorize::tickRowOperations()
{
    QColorizeItemWidget row;
    QVERIFY(row.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(row.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(row.size(), QSize(328, 40));
    QVERIFY(!row.findChild<QLabel*>("labelColorizeItemTick")->pixmap(Qt::ReturnByValue).isNull());

    row.SetItem("A", true);
    QCOMPARE(row.GetText(), QString("A"));
    QVERIFY(row.IsTicked());
    row.SetItem("B", false);
    QCOMPARE(row.GetText(), QString("B"));
    QVERIFY(!row.IsTicked());
    // SetTicked changes the tick alone; the text from the last SetItem stays.
    row.SetTicked(true);
    QCOMPARE(row.GetText(), QString("B"));
    QVERIFY(row.IsTicked());

    // The frameless bit is turned over, so a second call gives the frame back.
    row.SetTranslucent();
    QVERIFY(!row.windowFlags().testFlag(Qt::FramelessWindowHint));
}

void TestColorize::deviceRow()
{
    QDeviceItemWidget row;
    QCOMPARE(row.GetDeviceName(), QString("VX340 Camera"));
    QVERIFY(row.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(row.testAttribute(Qt::WA_TranslucentBackground));
    QWidget* pDot = row.findChild<QWidget*>("widgetDeviceItemIcon");
    QCOMPARE(pDot->geometry(), QRect(1, 20, 8, 8));
    const QImage image = row.grab().toImage();
    // The dot covers x 1 to 8 and y 20 to 27, so (5, 24) is near its middle, away from any
    // smoothed edge.
    QCOMPARE(image.pixelColor(5, 24), QColor("#11F127"));
    row.SetDeviceName("VX310 Camera");
    QCOMPARE(row.GetDeviceName(), QString("VX310 Camera"));
}

// Each row is named after the picture's file name, the part after the last slash, so a failure
// names the swatch.
void TestColorize::swatchesMatchPaletteTables_data()
{
    QTest::addColumn<int>("nId");
    for (int nId = 0; nId < ColorizeTable::kPaletteCount; ++nId)
        QTest::newRow(qPrintable(QRulerWidget::ColorizePicturePath(nId).section('/', -1))) << nId;
}

void TestColorize::swatchesMatchPaletteTables()
{
    QFETCH(int, nId);
    // The ruler's pictures are drawn from the cameras' tables (corvale_make_swatches): hottest entry on top.
    const QImage image(QRulerWidget::ColorizePicturePath(nId));
    QVERIFY(!image.isNull());
    QCOMPARE(image.height(), ColorizeTable::kEntryCount);
    const QVector<QRgb> palette = ColorizePalette(nId);
    QCOMPARE(palette.size(), ColorizeTable::kEntryCount);
    // Picture rows run against the table: y = 0 shows entry kEntryCount - 1 and the bottom row
    // shows entry 0. Checking the first and last column catches a picture whose colours stop short
    // of either side.
    for (int y = 0; y < image.height(); ++y) {
        for (int x : {0, image.width() - 1})
            QCOMPARE(image.pixel(x, y), palette.at(ColorizeTable::kEntryCount - 1 - y));
    }
}

// The tests create widgets, so they need the QApplication that this macro sets up. The moc file is
// included below because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(TestColorize)
#include "tst_colorize.moc"
