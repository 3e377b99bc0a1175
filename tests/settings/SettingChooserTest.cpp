/*
 * Drives the chooser dialog alone, once as language list and once as unit list, and compares its
 * rows with the id-to-name tables. The data rows carry the kind as a plain number, 1 for languages
 * and 2 for units, which goes to the constructor and decides in Fill which list is built. The
 * tests rely on a row's position being equal to its id, so a clicked row number is also the id
 * expected in the report. Rows and list are reached through the object names of the child widgets.
 */
#include "SettingChooserTest.h"

#include "PublicDefsData.h"
#include "QSettingGeneralDialog.h"
#include "QSettingGeneralItemWidget.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {

QListWidget* ChooserList(const QSettingGeneralDialog& chooser)
{
    // Null if no child list has this object name; the callers use the result unchecked.
    return chooser.findChild<QListWidget*>("listSettingMenuItemByDialog");
}

QSettingGeneralItemWidget* ChooserRow(const QSettingGeneralDialog& chooser, int nRow)
{
    QListWidget* pList = ChooserList(chooser);
    // Valid only for a row within the list, after a fill has put a widget on it.
    return qobject_cast<QSettingGeneralItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

void Fill(QSettingGeneralDialog& chooser, int nCurrentId)
{
    // Each kind other than LanguageKind is filled as units.
    if (chooser.GetKind() == QSettingGeneralDialog::LanguageKind)
        chooser.initLanguageList(nCurrentId);
    else
        chooser.initTemperatureUnitList(nCurrentId);
}

} // namespace

void SettingChooserTest::fillTicksCurrent_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("currentId");
    QTest::addColumn<int>("tickedRow");
    QTest::addColumn<int>("height");
    // The heights agree with 14 rows and 3 rows of 40 pixels plus 16: 14 * 40 + 16 = 576 and 3 *
    // 40 + 16 = 136.
    QTest::newRow("simplified Chinese") << 1 << 13 << 13 << 576;
    QTest::newRow("English") << 1 << 0 << 0 << 576;
    // An id without a row expects -1: no current row, and no tick, since the row counter starts at
    // 0.
    QTest::newRow("unknown language") << 1 << 14 << -1 << 576;
    QTest::newRow("Kelvin") << 2 << 1 << 1 << 136;
    QTest::newRow("unknown unit") << 2 << 7 << -1 << 136;
}

void SettingChooserTest::fillTicksCurrent()
{
    QFETCH(int, kind);
    QFETCH(int, currentId);
    QFETCH(int, tickedRow);
    QFETCH(int, height);
    // Declared before the chooser so that it is destroyed after it; a parent going first would
    // delete a child that lives on the stack.
    QWidget parent;
    QSettingGeneralDialog chooser(&parent, kind);
    // A refill replaces the rows of the one before.
    Fill(chooser, 0);
    Fill(chooser, currentId);
    // The list lets go of the old row widgets later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QMap iterates by ascending key, so the list must show its names in id order.
    const QMap<int, QString>& table = kind == 1 ? LanguageNameMap : TemperatureUnitMap;
    QListWidget* pList = ChooserList(chooser);
    QCOMPARE(pList->count(), table.size());
    QCOMPARE(chooser.findChildren<QSettingGeneralItemWidget*>().size(), table.size());
    QCOMPARE(chooser.height(), height);
    int nRow = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it, ++nRow) {
        QCOMPARE(ChooserRow(chooser, nRow)->GetText(), it.value());
        QCOMPARE(ChooserRow(chooser, nRow)->IsTicked(), nRow == tickedRow);
    }
    QCOMPARE(pList->currentRow(), tickedRow);
}

void SettingChooserTest::choiceReportsThenCloses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("currentId");
    QTest::addColumn<int>("clickedRow");
    QTest::newRow("another language") << 1 << 13 << 0;
    // Choosing what is already ticked still has to report and close.
    QTest::newRow("the ticked language again") << 1 << 13 << 13;
    QTest::newRow("another unit") << 2 << 0 << 2;
    QTest::newRow("the ticked unit again") << 2 << 1 << 1;
}

void SettingChooserTest::choiceReportsThenCloses()
{
    QFETCH(int, kind);
    QFETCH(int, currentId);
    QFETCH(int, clickedRow);
    QWidget parent;
    QSettingGeneralDialog chooser(&parent, kind);
    Fill(chooser, currentId);
    chooser.show();
    // One list for all three signals keeps their order, which separate spies would not show.
    QStringList reports;
    connect(&chooser, &QSettingGeneralDialog::signal_resetLanguage, &chooser,
            [&](int n) { reports << QString("language %1").arg(n); });
    connect(&chooser, &QSettingGeneralDialog::signal_resetTemperatureUnit, &chooser,
            [&](int n) { reports << QString("unit %1").arg(n); });
    connect(&chooser, &QSettingGeneralDialog::signal_setOpenMenuItemDialogFlag, &chooser,
            [&](bool b) { reports << QString("open %1").arg(b); });

    QListWidget* pList = ChooserList(chooser);
    // The rectangle is in viewport coordinates, hence the click on the viewport and not on the
    // list.
    const QRect rect = pList->visualItemRect(pList->item(clickedRow));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());

    // The choice first, then the report that the chooser is no longer open.
    const QString sChoice = QString(kind == 1 ? "language %1" : "unit %1").arg(clickedRow);
    // Comparing the whole list also rules out a repeated or additional report.
    QCOMPARE(reports, QStringList({sChoice, "open 0"}));
    QVERIFY(!chooser.isVisible());
    for (int i = 0; i < pList->count(); ++i)
        QCOMPARE(ChooserRow(chooser, i)->IsTicked(), i == clickedRow);
    QCOMPARE(pList->currentRow(), clickedRow);
}

void SettingChooserTest::clickOnUnknownItemReportsNothing()
{
    QWidget parent;
    QSettingGeneralDialog chooser(&parent, QSettingGeneralDialog::LanguageKind);
    chooser.initLanguageList(3);
    chooser.show();
    QSignalSpy spyLanguage(&chooser, &QSettingGeneralDialog::signal_resetLanguage);
    // Never added to the list, so it has no row; the handler is called directly because no click
    // could deliver this item.
    QListWidgetItem stranger(QStringLiteral("stranger"));
    chooser.on_listSettingMenuItemByDialog_itemClicked(&stranger);
    // Id 0 is English: an unknown item must not turn into it.
    QCOMPARE(spyLanguage.count(), 0);
    QVERIFY(!chooser.isVisible());

    // The unit chooser holds no language rows: a language list click in it reports nothing either.
    QSettingGeneralDialog unitChooser(&parent, QSettingGeneralDialog::TemperatureUnitKind);
    unitChooser.initTemperatureUnitList(0);
    QSignalSpy spyUnit(&unitChooser, &QSettingGeneralDialog::signal_resetTemperatureUnit);
    unitChooser.on_listSettingMenuItemByDialog_itemClicked(nullptr);
    QCOMPARE(spyUnit.count(), 0);
}

void SettingChooserTest::closingReportsOnlyTheFlag()
{
    QWidget parent;
    QSettingGeneralDialog chooser(&parent, QSettingGeneralDialog::TemperatureUnitKind);
    chooser.initTemperatureUnitList(0);
    chooser.show();
    QSignalSpy spyUnit(&chooser, &QSettingGeneralDialog::signal_resetTemperatureUnit);
    QSignalSpy spyFlag(&chooser, &QSettingGeneralDialog::signal_setOpenMenuItemDialogFlag);
    // Closing without a choice must not pass for choosing the current unit.
    chooser.close();
    QCOMPARE(spyUnit.count(), 0);
    QCOMPARE(spyFlag.count(), 1);
    QCOMPARE(spyFlag.at(0).at(0).toBool(), false);
}

void SettingChooserTest::namesFitTheirRows()
{
    QWidget parent;
    QSettingGeneralDialog chooser(&parent, QSettingGeneralDialog::LanguageKind);
    chooser.initLanguageList(0);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    for (QLabel* pLabel : chooser.findChildren<QLabel*>("labelSettingItemType")) {
        // The style sheet's font applies only once the label is polished; measuring earlier could
        // use another font.
        pLabel->ensurePolished();
        QVERIFY2(pLabel->fontMetrics().horizontalAdvance(pLabel->text()) <= pLabel->width(),
                 qPrintable(pLabel->text()));
    }
}
