// The list that reports presses: the press comes out before the list's own handling makes the row current.
#include "QSettingListWidget.h"

#include "DebugCapture.h"

#include <QListWidgetItem>
#include <QSignalSpy>
#include <QtTest>

// Sends simulated left presses to a list's viewport and checks what its press signal carries and
// when it fires. Both tests start from FillList, which leaves no row current, so a current row
// seen later can only come from the press. One test runs once per data row and presses inside an
// item; the other presses the empty area under the items.
class TestSettingListWidget : public QObject
{
    Q_OBJECT

private slots:
    void pressReportsPositionBeforeRowBecomesCurrent_data();
    void pressReportsPositionBeforeRowBecomesCurrent();
    void pressBelowLastRowStillReported();
};

namespace {

constexpr int kRowHeight = 40;
constexpr int kRowCount = 3;

// A shown list of three 40-pixel rows with no current row.
void FillList(QSettingListWidget& list)
{
    // Three rows take 120 pixels; the extra 60 leave empty space below them for the press that
    // hits no item.
    list.resize(200, kRowCount * kRowHeight + 60);
    for (int i = 0; i < kRowCount; ++i) {
        auto* pItem = new QListWidgetItem(QStringLiteral("row %1").arg(i), &list);
        pItem->setSizeHint(QSize(180, kRowHeight));
    }
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Showing gives the list focus, which makes a row current.
    list.setCurrentRow(-1);
}

} // namespace

void TestSettingListWidget::pressReportsPositionBeforeRowBecomesCurrent_data()
{
    QTest::addColumn<int>("nRow");
    QTest::newRow("first row") << 0;
    QTest::newRow("middle row") << 1;
    QTest::newRow("last row") << 2;
}

void TestSettingListWidget::pressReportsPositionBeforeRowBecomesCurrent()
{
    QFETCH(int, nRow);
    QSettingListWidget list;
    FillList(list);

    // The middle of the row: 20, 60 or 100 pixels down for rows 0, 1 and 2.
    const QPoint pos(20, nRow * kRowHeight + kRowHeight / 2);
    QList<QPoint> listPressed;
    // currentRow() gives -1 when there is none, so -2 shows that the signal never came.
    int nCurrentRowAtPress = -2;
    connect(&list, &QSettingListWidget::signal_mousePressPos, &list, [&](QPoint point) {
        listPressed.append(point);
        nCurrentRowAtPress = list.currentRow();
    });
    QList<QListWidgetItem*> listItemPressed;
    connect(&list, &QListWidget::itemPressed, &list, [&](QListWidgetItem* pItem) { listItemPressed.append(pItem); });

    DebugCapture capture;
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(listPressed, QList<QPoint>{pos});
    QCOMPARE(nCurrentRowAtPress, -1);
    // itemAt() takes viewport coordinates, so the reported point must be usable there without
    // mapping.
    QCOMPARE(list.itemAt(listPressed.first()), list.item(nRow));
    QCOMPARE(list.currentRow(), nRow);
    QCOMPARE(listItemPressed, QList<QListWidgetItem*>{list.item(nRow)});
    QVERIFY(capture.Has(QStringLiteral("QSettingListWidget::mousePressEvent")));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void TestSettingListWidget::pressBelowLastRowStillReported()
{
    QSettingListWidget list;
    FillList(list);
    QSignalSpy spy(&list, &QSettingListWidget::signal_mousePressPos);

    // At y = 140, 20 pixels past the end of the last row.
    const QPoint pos(20, kRowCount * kRowHeight + 20);
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toPoint(), pos);
    QVERIFY(!list.itemAt(pos));
    QCOMPARE(list.currentRow(), -1);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

QTEST_MAIN(TestSettingListWidget)
#include "tst_settinglistwidget.moc"
