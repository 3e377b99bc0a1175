/*
 * Drives the measurement menu, its emissivity preset list and the value entry dialog as a user
 * would, and checks the texts they show and the signals they send. The values in force live in
 * globals of PublicDefsData, so a test sets those first, then builds the widgets, usually through
 * MenuRig. The entry dialog runs modally: its handler is armed with WhenEntryRuns() before the
 * press that opens it, works inside the dialog's own event loop and copies what it sees into
 * locals. Those locals and the signals kept by RecordValues() are compared once the press has
 * returned. Child widgets are found by object name, so the names in the forms are part of what is
 * tested.
 */
#include "MeasureDialogsTest.h"

#include "DebugCapture.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureMenuItemWidget.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QMeasureParamItemWidget.h"
#include "QSettingDialog.h"
#include "QSettingListWidget.h"
#include "WhenModalRuns.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace PublicDefsData;

namespace {

// RowCentre() counts on menu rows of this height in pixels. If the menu's rows change height,
// presses land on a neighbouring row and this has to follow.
constexpr int kRowHeight = 40;

// The page host, the settings popup on it and the menu the popup made, as the program builds them.
struct MenuRig {
    // The host gets its size and is shown before the popup is built on it, because the mask laid
    // over it during an entry is measured from its geometry.
    MenuRig()
    {
        host.resize(1280, 800);
        host.show();
        setting = new QSettingDialog(&host);
        menu = setting->GetMeasureMenu();
    }
    // Held by value and the parent of the popup, so the popup goes with the rig. The two pointers
    // below own nothing, and a test may delete the popup earlier.
    QWidget host;
    QSettingDialog* setting = nullptr;
    QMeasureMenuDialog* menu = nullptr;
};

// A list renamed in the form still compiles here and comes back as a null pointer at run time.
QListWidget* MenuList(const QMeasureMenuDialog& menu)
{
    return menu.findChild<QListWidget*>("listWidgetMeasureMenu");
}

QListWidget* PresetList(const QMeasureParamDialog& dialog)
{
    return dialog.findChild<QListWidget*>("listMeasureParamItemByDialog");
}

// A position in the list's viewport: row 0 gives y 20, row 1 gives 60. Row 3 gives 140, which lies
// below the menu's three rows and so stands for a press on empty space.
QPoint RowCentre(int nRow)
{
    return QPoint(40, nRow * kRowHeight + kRowHeight / 2);
}

// nRow has to be an existing row: callers use the result without checking it for null.
QMeasureParamItemWidget* PresetRow(const QMeasureParamDialog& dialog, int nRow)
{
    QListWidget* pList = PresetList(dialog);
    return qobject_cast<QMeasureParamItemWidget*>(pList->itemWidget(pList->item(nRow)));
}

// The rows of the preset list that show a tick.
QList<int> TickedRows(const QMeasureParamDialog& dialog)
{
    QList<int> rows;
    for (int nRow = 0; nRow < PresetList(dialog)->count(); ++nRow) {
        if (PresetRow(dialog, nRow)->IsTicked())
            rows << nRow;
    }
    return rows;
}

// Records the value signals of the menu or of the settings popup that relays them, in the order they came, for
// as long as the sender lives.
template <typename Sender>
std::shared_ptr<QStringList> RecordValues(Sender* pSender)
{
    // Each connection below holds its own share of the list, so a record can still be read after
    // its sender has been deleted. The sender is also the context object, which ends the
    // connections with it.
    auto pRecord = std::make_shared<QStringList>();
    QObject::connect(pSender, &Sender::signal_setEmissivityId, pSender,
                     [pRecord](int n) { *pRecord << QString("id %1").arg(n); });
    // arg() writes six significant digits by default, so 0.9f, stored as about 0.89999998, is
    // recorded as "custom 0.9" and can be compared as text.
    QObject::connect(pSender, &Sender::signal_setEmissivityByCustom, pSender,
                     [pRecord](float f) { *pRecord << QString("custom %1").arg(double(f)); });
    QObject::connect(pSender, &Sender::signal_setEmissivity, pSender,
                     [pRecord](float f) { *pRecord << QString("emissivity %1").arg(double(f)); });
    QObject::connect(pSender, &Sender::signal_setDistance, pSender,
                     [pRecord](float f) { *pRecord << QString("distance %1").arg(double(f)); });
    QObject::connect(pSender, &Sender::signal_setAtmosphericTemp, pSender,
                     [pRecord](float f) { *pRecord << QString("ambient %1").arg(double(f)); });
    return pRecord;
}

// Once the entry dialog runs modally: fnAct gets it.
void WhenEntryRuns(std::function<void(QMeasureParamEditDialog*)> fnAct)
{
    // Arm this before the press that opens the entry, since that press does not return until the
    // entry is over. The handler has to bring the entry to an end itself, by a button, by reject()
    // or by deleting its owner.
    WhenModalRuns<QMeasureParamEditDialog>(std::move(fnAct));
}

// setText() lets a text stand even if the validator rejects it, unlike QTest::keyClicks(), which
// enters it key by key and loses the refused keys.
void Type(QMeasureParamEditDialog* pEdit, const char* pszLineEdit, const QString& sText)
{
    auto* pLineEdit = pEdit->findChild<QLineEdit*>(pszLineEdit);
    pLineEdit->setText(sText);
}

void Click(QWidget* pParent, const char* pszButton)
{
    QTest::mouseClick(pParent->findChild<QPushButton*>(pszButton), Qt::LeftButton);
}

// Presses an edit icon; what it opens starts once the press has been handled.
void PressIcon(QWidget* pRow, const char* pszIcon)
{
    QTest::mousePress(pRow->findChild<QLabel*>(pszIcon), Qt::LeftButton);
    // The opening waits in the event queue and runs here, with the entry's modal loop nested
    // inside. When this returns, the entry has ended and its signals have been sent, so callers
    // can compare at once.
    QCoreApplication::processEvents();
}

} // namespace

// The globals are shared by the whole process, so each test starts from these defaults, all of
// them within the ranges the entry dialog accepts. A test that needs other values sets them before
// it builds the widgets.
void MeasureDialogsTest::init()
{
    g_nTemperatureUnitId = 0;
    g_fDistance = 0.3f;
    g_fAtmosphericTemp = 25.0f;
    g_fEmissivity = 0.98f;
    g_fEmissivityByCustom = 0.98f;
    // Id 0 is the custom row of the preset list, whose value is g_fEmissivityByCustom.
    g_nEmissivityId = 0;
}

void MeasureDialogsTest::cleanup()
{
    // Puts the defaults back so that values set by the last test do not reach whatever runs next
    // in the same process.
    init();
}

void MeasureDialogsTest::menuRows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("ambient");
    QTest::addColumn<float>("distance");
    QTest::addColumn<QString>("ambientText");
    QTest::addColumn<QString>("distanceText");

    QTest::newRow("C") << 0 << 25.0f << 0.3f << "25℃" << "0.3m";
    // The ambient temperature is cut to a whole number of the unit: 25 °C is 298.15 K and shows as
    // 298K. In the next row 25 * 9 / 5 + 32 gives exactly 77.
    QTest::newRow("K") << 1 << 25.0f << 5.0f << "298K" << "5m";
    QTest::newRow("F") << 2 << 25.0f << 2.5f << "77℉" << "2.5m";
}

void MeasureDialogsTest::menuRows()
{
    QFETCH(int, unit);
    QFETCH(float, ambient);
    QFETCH(float, distance);
    QFETCH(QString, ambientText);
    QFETCH(QString, distanceText);
    // Set before the rig is built: the menu is later refreshed for the ambient temperature alone,
    // so the distance text has to come from the value in force when its row was made.
    g_fAtmosphericTemp = ambient;
    g_fDistance = distance;

    MenuRig rig;
    QListWidget* pList = MenuList(*rig.menu);
    QCOMPARE(pList->count(), 3);
    QVector<int> kinds;
    for (int i = 0; i < pList->count(); ++i) {
        auto* pRow = qobject_cast<QMeasureMenuItemWidget*>(pList->itemWidget(pList->item(i)));
        QVERIFY(pRow);
        // The row widget does all the drawing; a text on the item itself would be painted beneath
        // it.
        QCOMPARE(pList->item(i)->text(), QString());
        kinds << pRow->GetItemType();
    }
    // The order matters beyond this test: others press RowCentre(0) to reach the emissivity row.
    QCOMPARE(kinds, (QVector<int>{MeasureEmissivity, MeasureAtmosphericTemp, MeasureDistance}));
    auto* pEmissivity = rig.menu->GetItem(MeasureEmissivity);
    QCOMPARE(pEmissivity->findChild<QStackedWidget*>("stackedWidgetMeasureMenu")->currentIndex(), 0);
    QCOMPARE(pEmissivity->findChild<QLabel*>("labelMeasureMenuType")->text(), QString("发射率"));

    // The unit is read again each time the settings popup opens the menu.
    g_nTemperatureUnitId = unit;
    rig.menu->RefreshAtmosphericTemp();
    QCOMPARE(rig.menu->GetItem(MeasureAtmosphericTemp)->GetValueText(), ambientText);
    QCOMPARE(rig.menu->GetItem(MeasureDistance)->GetValueText(), distanceText);

    // A value set on the row is in Celsius or metres.
    rig.menu->GetItem(MeasureAtmosphericTemp)->SetItemValue(ambient);
    QCOMPARE(rig.menu->GetItem(MeasureAtmosphericTemp)->GetValueText(), ambientText);
    // 25 m is beyond the 5 m the entry dialog accepts. The row formats what it is given and leaves
    // range checks to the entry.
    rig.menu->GetItem(MeasureDistance)->SetItemValue(25.0f);
    QCOMPARE(rig.menu->GetItem(MeasureDistance)->GetValueText(), QString("25m"));
}

void MeasureDialogsTest::emissivityRowTogglesPresetList()
{
    g_nEmissivityId = 3;
    MenuRig rig;
    // The list opens 380 pixels above the menu's top edge, so a menu at y 500 puts it at y 120,
    // still on the screen.
    rig.menu->move(600, 500);
    rig.menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.menu));
    QMeasureParamDialog* pPresets = rig.menu->GetParamDialog();

    // A list view receives its mouse events on the viewport, and RowCentre() counts in viewport
    // coordinates.
    QTest::mousePress(MenuList(*rig.menu)->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(0));
    QVERIFY(pPresets->isVisible());
    QVERIFY(rig.menu->IsParamDialogOpen());
    // The list stands 8 pixels right of the menu. mapToGlobal() is used instead of the fixed 600
    // and 500 because a window manager may have placed the menu elsewhere.
    QCOMPARE(pPresets->pos(), rig.menu->mapToGlobal(QPoint(0, 0)) + QPoint(rig.menu->width() + 8, -380));
    QCOMPARE(pPresets->height(), 616);
    QListWidget* pList = PresetList(*pPresets);
    QCOMPARE(pList->count(), 15);
    QCOMPARE(pList->currentRow(), 3);
    for (int i = 0; i < pList->count(); ++i) {
        // The row number and the preset's id are the same, which is why the other tests can use an
        // id as a row.
        QCOMPARE(PresetRow(*pPresets, i)->GetId(), i);
        QCOMPARE(PresetRow(*pPresets, i)->IsTicked(), i == 3);
    }
    QCOMPARE(PresetRow(*pPresets, 7)->GetName(), QString("木材"));
    QCOMPARE(PresetRow(*pPresets, 7)->GetValue(), QString("0.85"));
    QCOMPARE(PresetRow(*pPresets, 0)->GetValue(), QString("0.98"));

    // A second press on the row closes the list.
    rig.menu->slot_mousePressPos(RowCentre(0));
    QVERIFY(!pPresets->isVisible());
    QVERIFY(!rig.menu->IsParamDialogOpen());
}

void MeasureDialogsTest::otherRowsIgnorePresses()
{
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    // Rows 1 and 2 hold the ambient temperature and the distance, which are edited through their
    // icons and not by a press on the row. Row 3 does not exist.
    for (int nRow : {1, 2, 3})
        rig.menu->slot_mousePressPos(RowCentre(nRow));
    QVERIFY(!rig.menu->GetParamDialog()->isVisible());
    QVERIFY(!rig.menu->IsParamDialogOpen());
    QCOMPARE(*pRecord, QStringList());
}

void MeasureDialogsTest::choosingPresetEmitsIdCustomThenEmissivity()
{
    // Differs from the default 0.98 and from the chosen preset's 0.85, so the record tells which
    // of the values each signal carried.
    g_fEmissivityByCustom = 0.9f;
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    QSignalSpy spySettingEmissivity(rig.setting, &QSettingDialog::signal_setEmissivity);
    rig.menu->slot_mousePressPos(RowCentre(0));
    QMeasureParamDialog* pPresets = rig.menu->GetParamDialog();
    QListWidget* pList = PresetList(*pPresets);

    // A press and a release at the centre of the item's real rectangle, so the choice passes
    // through the list's own click handling.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pList->visualItemRect(pList->item(7)).center());

    // The id comes first, then the custom value, which a preset leaves as it was, then the
    // emissivity now in force. The order is part of the contract with the receivers.
    QCOMPARE(*pRecord, (QStringList{"id 7", "custom 0.9", "emissivity 0.85"}));
    QCOMPARE(spySettingEmissivity.count(), 1);
    QCOMPARE(spySettingEmissivity.first().first().toFloat(), 0.85f);
    QCOMPARE(pPresets->GetCurrentEmissivity(), 0.85f);
    QVERIFY(!pPresets->isVisible());
    for (int i = 0; i < pList->count(); ++i)
        QCOMPARE(PresetRow(*pPresets, i)->IsTicked(), i == 7);
}

void MeasureDialogsTest::choosingCustomRowEmitsCustomTwice()
{
    g_nEmissivityId = 5;
    g_fEmissivityByCustom = 0.9f;
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    rig.menu->slot_mousePressPos(RowCentre(0));
    QListWidget* pList = PresetList(*rig.menu->GetParamDialog());

    // Emitting the list's signal directly tests the choice of the row by itself, without the mouse
    // handling of the row widget and its edit icon.
    emit pList->itemClicked(pList->item(0));

    // For the custom row the emissivity in force is the custom value, so 0.9 is sent under both
    // names.
    QCOMPARE(*pRecord, (QStringList{"id 0", "custom 0.9", "emissivity 0.9"}));
    QVERIFY(PresetRow(*rig.menu->GetParamDialog(), 0)->IsTicked());
    QVERIFY(!PresetRow(*rig.menu->GetParamDialog(), 5)->IsTicked());
}

void MeasureDialogsTest::customValueEditedInPresetList()
{
    g_nEmissivityId = 4;
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    float fCustomAtEmit = 0.0f;
    // Notes the global at the moment the signal arrives: it has to hold the new value already, or
    // a receiver that reads the global instead of the argument would work with the old 0.98.
    connect(rig.menu, &QMeasureMenuDialog::signal_setEmissivityByCustom, rig.menu,
            [&fCustomAtEmit] { fCustomAtEmit = g_fEmissivityByCustom; });
    rig.menu->slot_mousePressPos(RowCentre(0));
    QMeasureParamDialog* pPresets = rig.menu->GetParamDialog();

    // What the handler sees is stored and verified later. A QVERIFY that failed inside the lambda
    // would leave just the lambda, with the entry still open and the press still waiting for it.
    bool bMaskShown = false;
    // No page has this index, so a handler that did not run shows up as a failed comparison.
    int nPage = -1;
    QString sInitial;
    WhenEntryRuns([&](QMeasureParamEditDialog* pEdit) {
        // The mask is looked up while the entry runs, as it exists for that time alone: exactly
        // one, and visible.
        const auto masks = rig.host.findChildren<MaskLayerDialog*>();
        bMaskShown = masks.size() == 1 && masks.first()->isVisible();
        nPage = pEdit->findChild<QStackedWidget*>("stackedWidgetMeasureParamEdit")->currentIndex();
        sInitial = pEdit->findChild<QLineEdit*>("lineEditEmissivity")->text();
        Type(pEdit, "lineEditEmissivity", "0.5");
        Click(pEdit, "btnYesEmissivity");
    });
    PressIcon(PresetRow(*pPresets, 0), "labelMeasureParamItemEditIcon");

    QVERIFY(bMaskShown);
    QCOMPARE(nPage, 0);
    QCOMPARE(sInitial, QString("0.98"));
    QCOMPARE(*pRecord, (QStringList{"id 0", "custom 0.5", "emissivity 0.5"}));
    QCOMPARE(fCustomAtEmit, 0.5f);
    QCOMPARE(g_fEmissivityByCustom, 0.5f);
    QCOMPARE(pPresets->GetCurrentEmissivity(), 0.5f);
    // The row writes two decimals whatever was typed: 0.5 becomes "0.50".
    QCOMPARE(PresetRow(*pPresets, 0)->GetValue(), QString("0.50"));
    QVERIFY(PresetRow(*pPresets, 0)->IsTicked());
    QCOMPARE(PresetList(*pPresets)->currentRow(), 0);
    // The preset ticked before is in use no more: one tick, the custom row's.
    QCOMPARE(TickedRows(*pPresets), QList<int>{0});
    // findChildren() finds hidden widgets too, so this asks for the mask, and the next line for
    // the entry, to be deleted and not merely closed.
    QVERIFY(rig.host.findChildren<MaskLayerDialog*>().isEmpty());
    QVERIFY(rig.host.findChildren<QMeasureParamEditDialog*>().isEmpty());
}

void MeasureDialogsTest::clickOnEditIconKeepsPresetList()
{
    g_nEmissivityId = 4;
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    rig.menu->slot_mousePressPos(RowCentre(0));
    QMeasureParamDialog* pPresets = rig.menu->GetParamDialog();
    WhenEntryRuns([](QMeasureParamEditDialog* pEdit) {
        Type(pEdit, "lineEditEmissivity", "0.5");
        Click(pEdit, "btnYesEmissivity");
    });
    // A whole click, as a user makes one: its release comes before the entry opens (or while it runs).
    QTest::mouseClick(PresetRow(*pPresets, 0)->findChild<QLabel*>("labelMeasureParamItemEditIcon"), Qt::LeftButton);
    // Both halves are needed. Before the entry opens there is no dialog either, so the first half
    // alone would pass too early; the record fills once the entry has been confirmed.
    QTRY_VERIFY(rig.host.findChildren<QMeasureParamEditDialog*>().isEmpty() && !pRecord->isEmpty());

    // The entry's value alone: the click chose no row, and the list is still open, the custom row ticked alone.
    QCOMPARE(*pRecord, (QStringList{"id 0", "custom 0.5", "emissivity 0.5"}));
    // Choosing a row closes the list, so a list still open shows that the release was not taken as
    // a choice.
    QVERIFY(pPresets->isVisible());
    QVERIFY(rig.menu->isVisible());
    QCOMPARE(TickedRows(*pPresets), QList<int>{0});
}

// The rows cover values inside, at and beyond each range, and texts that are no number. Distance
// and emissivity do not depend on the unit, so they are listed under unit 0.
void MeasureDialogsTest::entryConfirm_data()
{
    QTest::addColumn<int>("unit");
    // The numeric value of MeasureMenuItemType, used also as the index of the page name: 1
    // emissivity, 2 ambient temperature, 3 distance.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    // The value in Celsius, in metres or as a plain emissivity. Rows that are refused carry 0 as a
    // filler, since the test returns before comparing it.
    QTest::addColumn<float>("value");

    QTest::newRow("emissivity 1") << 0 << 1 << "1" << true << 1.0f;
    QTest::newRow("emissivity 0.5") << 0 << 1 << "0.5" << true << 0.5f;
    QTest::newRow("emissivity 0") << 0 << 1 << "0" << false << 0.0f;
    QTest::newRow("emissivity 0.00") << 0 << 1 << "0.00" << false << 0.0f;
    QTest::newRow("emissivity empty") << 0 << 1 << "" << false << 0.0f;
    QTest::newRow("C 25") << 0 << 2 << "25" << true << 25.0f;
    QTest::newRow("C -10") << 0 << 2 << "-10" << true << -10.0f;
    QTest::newRow("C 50") << 0 << 2 << "50" << true << 50.0f;
    QTest::newRow("C 51") << 0 << 2 << "51" << false << 0.0f;
    // A text that fails to convert yields 0 in Qt, and 0 °C is within the range. Without a check
    // of its own, an empty field would be taken as a real temperature.
    QTest::newRow("C empty is no zero") << 0 << 2 << "" << false << 0.0f;
    QTest::newRow("C - alone is no zero") << 0 << 2 << "-" << false << 0.0f;
    // 263 K is -10.15 °C, slightly below the lower bound of -10. It is nevertheless the bottom the
    // hint shows, cut from 263.15, so it is accepted and becomes -10.
    QTest::newRow("K 263 is the range's end") << 1 << 2 << "263" << true << -10.0f;
    QTest::newRow("K 262") << 1 << 2 << "262" << false << 0.0f;
    // One step above the bottom the plain conversion holds: 264 - 273.15 = -9.15.
    QTest::newRow("K 264") << 1 << 2 << "264" << true << -9.15f;
    // 298 is what the field shows for the 25 °C in force, which it keeps (unchangedEntryKeepsTheStoredValue).
    QTest::newRow("K 299 keeps two decimals") << 1 << 2 << "299" << true << 25.85f;
    // The top cut from 323.15 converts to 323 - 273.15 = 49.85, which is inside the range, so it
    // needs no adjustment.
    QTest::newRow("K 323") << 1 << 2 << "323" << true << 49.85f;
    QTest::newRow("K empty") << 1 << 2 << "" << false << 0.0f;
    QTest::newRow("F 77") << 2 << 2 << "77" << true << 25.0f;
    // 13 °F is about -10.6 °C and is refused; the bottom of the range is 14 °F, exactly -10 °C.
    QTest::newRow("F 13") << 2 << 2 << "13" << false << 0.0f;
    QTest::newRow("F empty") << 2 << 2 << "" << false << 0.0f;
    QTest::newRow("distance 0.3") << 0 << 3 << "0.3" << true << 0.3f;
    QTest::newRow("distance 5") << 0 << 3 << "5" << true << 5.0f;
    QTest::newRow("distance 0") << 0 << 3 << "0" << false << 0.0f;
    QTest::newRow("distance empty") << 0 << 3 << "" << false << 0.0f;
    QTest::newRow("distance . alone is no zero") << 0 << 3 << "." << false << 0.0f;
}

// Judges the confirm button alone: the text is put in whole, past the validator, and the dialog is
// shown without exec(), so the test keeps control and can look at it after a refusal.
void MeasureDialogsTest::entryConfirm()
{
    QFETCH(int, unit);
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(float, value);
    g_nTemperatureUnitId = unit;

    QMeasureParamEditDialog dialog(nullptr);
    const auto eType = static_cast<MeasureMenuItemType>(kind);
    dialog.SetParamType(eType);
    // Kinds start at 1, so index 0 is an empty place. The name is the common part of the field,
    // hint and button names, such as lineEditDistance and btnYesDistance.
    const char* const pszPages[] = {"", "Emissivity", "AtmosphericTemp", "Distance"};
    const QString sPage = QString::fromLatin1(pszPages[kind]);
    dialog.show();
    dialog.findChild<QLineEdit*>("lineEdit" + sPage)->setText(entry);
    auto* pTimer = dialog.findChild<QTimer*>();
    auto* pHint = dialog.findChild<QLabel*>("label" + sPage + "ErrorInfo");
    // Only the confirm button's verdict counts here, not the validator's cues while the text was set.
    QMetaObject::invokeMethod(&dialog, "slot_timerTimeout");
    QVERIFY(!pHint->isVisible());
    QSignalSpy spyAccepted(&dialog, &QDialog::accepted);

    Click(&dialog, qPrintable("btnYes" + sPage));

    QCOMPARE(spyAccepted.count(), accepted ? 1 : 0);
    // A refused entry leaves the dialog open with the text as typed, shows the hint and starts the
    // timer that takes it away again.
    if (!accepted) {
        QVERIFY(pHint->isVisible());
        QVERIFY(pTimer->isActive());
        QCOMPARE(pTimer->interval(), QMeasureParamEditDialog::kHintMs);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit*>("lineEdit" + sPage)->text(), entry);
        return;
    }
    // Each kind has its own getter, and the ambient temperature comes back in Celsius whatever
    // unit it was typed in.
    const float fGot = kind == 1 ? dialog.GetEmissivity()
                                 : (kind == 2 ? dialog.GetAtmosphericTemp() : dialog.GetDistance());
    QCOMPARE(fGot, value);
}

// Each bound typed key by key into the dialog the menu opens, in each unit: what the validator lets stand,
// whether the red hint showed while typing, and the confirm button's verdict.
void MeasureDialogsTest::entryTypedBounds_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("cue");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("value");

    const char* const pszUnits[] = {"C", "K", "F"};
    // Emissivity and distance have no temperature unit, so the same eight rows are repeated under
    // each one to show that the unit does not touch them.
    for (int nUnit = 0; nUnit < 3; ++nUnit) {
        // newRow() returns a reference, which a lambda with a deduced return type would turn into
        // a copy; the pointer keeps it. The unit is already filled in, so the rows below start
        // with the kind.
        auto row = [&](const char* pszTag) {
            return &(QTest::newRow(qPrintable(QString("%1 %2").arg(pszUnits[nUnit], pszTag))) << nUnit);
        };
        *row("emissivity lowest") << 1 << "0.01" << "0.01" << false << true << 0.01f;
        *row("emissivity top") << 1 << "1" << "1" << false << true << 1.0f;
        *row("emissivity 0 stands but is refused") << 1 << "0" << "0" << false << false << 0.0f;
        *row("emissivity above top") << 1 << "1.01" << "1.0" << true << true << 1.0f;
        *row("distance bottom") << 3 << "0.3" << "0.3" << false << true << 0.3f;
        *row("distance top") << 3 << "5" << "5" << false << true << 5.0f;
        *row("distance below bottom") << 3 << "0.2" << "0." << true << false << 0.0f;
        *row("distance above top") << 3 << "5.1" << "5." << true << true << 5.0f;
    }
    QTest::newRow("C ambient bottom") << 0 << 2 << "-10" << "-10" << false << true << -10.0f;
    QTest::newRow("C ambient top") << 0 << 2 << "50" << "50" << false << true << 50.0f;
    // The second 1 is refused and "-1" stays behind. That is itself a valid temperature, so
    // confirming gives -1 and not an error.
    QTest::newRow("C ambient below bottom") << 0 << 2 << "-11" << "-1" << true << true << -1.0f;
    QTest::newRow("C ambient above top") << 0 << 2 << "51" << "5" << true << true << 5.0f;
    QTest::newRow("K ambient bottom") << 1 << 2 << "263" << "263" << false << true << -10.0f;
    QTest::newRow("K ambient top") << 1 << 2 << "323" << "323" << false << true << 49.85f;
    // "26" may stand as the beginning of 263, but the last key is refused and 26 K is out of
    // range, so the confirm button refuses what is left.
    QTest::newRow("K ambient below bottom") << 1 << 2 << "262" << "26" << true << false << 0.0f;
    QTest::newRow("K ambient above top") << 1 << 2 << "324" << "32" << true << false << 0.0f;
    QTest::newRow("F ambient bottom") << 2 << 2 << "14" << "14" << false << true << -10.0f;
    QTest::newRow("F ambient top") << 2 << 2 << "122" << "122" << false << true << 50.0f;
    // "13" stands without a cue while it is typed; the refusal comes from the confirm button. In
    // the next row the 3 is dropped, and the "12" left over is below 14.
    QTest::newRow("F ambient below bottom") << 2 << 2 << "13" << "13" << false << false << 0.0f;
    QTest::newRow("F ambient above top") << 2 << 2 << "123" << "12" << true << false << 0.0f;
}

// Runs the whole path from the edit icon to the entry, so it also shows that the menu opens the
// right page for each kind. The text is typed key by key, which brings in the validator that
// entryConfirm() passes by.
void MeasureDialogsTest::entryTypedBounds()
{
    QFETCH(int, unit);
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, cue);
    QFETCH(bool, accepted);
    QFETCH(float, value);
    g_nTemperatureUnitId = unit;

    const auto eType = static_cast<MeasureMenuItemType>(kind);
    {
        // The value in force, a default, opens without a hint.
        QMeasureParamEditDialog dialog(nullptr);
        dialog.SetParamType(eType);
        QVERIFY(!dialog.findChild<QTimer*>()->isActive());
    }

    MenuRig rig;
    const char* const pszPages[] = {"", "Emissivity", "AtmosphericTemp", "Distance"};
    const QString sPage = QString::fromLatin1(pszPages[kind]);
    QString sKept;
    bool bCued = false;
    float fGot = 0.0f;
    // Stays at -1 if the handler did not run, which is checked before the other results are
    // trusted.
    int nAccepted = -1;
    WhenEntryRuns([&](QMeasureParamEditDialog* pEdit) {
        auto* pLineEdit = pEdit->findChild<QLineEdit*>("lineEdit" + sPage);
        auto* pHint = pEdit->findChild<QLabel*>("label" + sPage + "ErrorInfo");
        // Takes down any hint left from the opening, so that bCued reports the typing alone.
        QMetaObject::invokeMethod(pEdit, "slot_timerTimeout");
        pLineEdit->clear();
        pLineEdit->setFocus();
        QTest::keyClicks(pLineEdit, typed);
        sKept = pLineEdit->text();
        // Read before the confirm button is clicked, because a refusal shows the same hint.
        bCued = pHint->isVisible();
        QSignalSpy spyAccepted(pEdit, &QDialog::accepted);
        Click(pEdit, qPrintable("btnYes" + sPage));
        nAccepted = spyAccepted.count();
        // The getters are called while the entry still exists; pEdit is not to be used after the
        // handler.
        fGot = kind == 1 ? pEdit->GetEmissivity() : (kind == 2 ? pEdit->GetAtmosphericTemp() : pEdit->GetDistance());
        // A refused entry stays open in its modal loop, and the press below would wait for it
        // without end.
        if (nAccepted == 0)
            pEdit->reject();
    });
    rig.setting->show();
    rig.menu->show();
    if (eType == MeasureEmissivity) {
        // The custom emissivity is edited from the preset list's custom row.
        rig.menu->slot_mousePressPos(RowCentre(0));
        PressIcon(PresetRow(*rig.menu->GetParamDialog(), 0), "labelMeasureParamItemEditIcon");
    } else {
        PressIcon(rig.menu->GetItem(eType), "labelMeasureEditIcon");
    }
    QVERIFY(nAccepted >= 0);
    QCOMPARE(sKept, kept);
    QCOMPARE(bCued, cue);
    QCOMPARE(nAccepted, accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(fGot, value);
}

void MeasureDialogsTest::entryHints()
{
    // Kelvin is chosen because its numbers differ from the Celsius bounds: -10 and 50 become
    // 263.15 and 323.15, shown as 263 and 323.
    g_nTemperatureUnitId = 1;
    QMeasureParamEditDialog dialog(nullptr);
    dialog.SetParamType(MeasureAtmosphericTemp);
    dialog.show();
    auto* pAmbientHint = dialog.findChild<QLabel*>("labelAtmosphericTempErrorInfo");
    QCOMPARE(pAmbientHint->text(), QString("请输入263K～323K的区间"));
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditAtmosphericTemp")->placeholderText(), pAmbientHint->text());
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditAtmosphericTemp")->text(), QString("298"));
    // Three characters are enough for each end of the range: "-10", "323" and "122". The
    // emissivity takes four, as in "0.95".
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditAtmosphericTemp")->maxLength(), 3);
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditEmissivity")->maxLength(), 4);
    // The distance hint is already in place though the ambient page is chosen, so the hints do not
    // wait for their page.
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditDistance")->placeholderText(), QString("请输入0.3m~5m的区间"));
    QVERIFY(!pAmbientHint->isVisible());

    // The validators give their cues while the user types; a corrected entry replaces what was typed.
    dialog.SetParamType(MeasureDistance);
    auto* pDistance = dialog.findChild<QLineEdit*>("lineEditDistance");
    auto* pDistanceHint = dialog.findChild<QLabel*>("labelDistanceErrorInfo");
    pDistance->clear();
    // 6 is above 5 and cannot begin a valid distance, so the field stays empty.
    QTest::keyClicks(pDistance, "6");
    QCOMPARE(pDistance->text(), QString());
    QVERIFY(pDistanceHint->isVisible());
    // Calling the slot by name stands in for the end of the hint's time, without waiting for it.
    QMetaObject::invokeMethod(&dialog, "slot_timerTimeout");
    QVERIFY(!pDistanceHint->isVisible());
    QVERIFY(!dialog.findChild<QTimer*>()->isActive());

    // The 0 may stand, since it can begin 0.3. With the 7 the field holds a number above the
    // range, which is replaced by the top, 5, and the hint is shown.
    QTest::keyClicks(pDistance, "07");
    QCOMPARE(pDistance->text(), QString("5"));
    QVERIFY(pDistanceHint->isVisible());
}

void MeasureDialogsTest::rangeHintsWriteAPoint_data()
{
    QTest::addColumn<QString>("sLanguageKey");
    // The rows come from the program's own language map, so a language added there is tested
    // without a change here.
    for (auto it = LanguageKeyMap.cbegin(); it != LanguageKeyMap.cend(); ++it)
        QTest::newRow(qPrintable(it.value())) << it.value();
}

void MeasureDialogsTest::rangeHintsWriteAPoint()
{
    QFETCH(QString, sLanguageKey);
    QTranslator translator;
    QVERIFY(translator.load(":/translation/" + sLanguageKey));
    // The translator is a local: its destructor takes it out of the application again, so the
    // language does not carry over to the next row or test.
    QCoreApplication::installTranslator(&translator);
    // The decimal fields take a point only: their hints write the range so in every language.
    const QString sEmissivity = QCoreApplication::translate("QMeasureParamEditDialog", "请输入0.01～1的区间");
    // translate() returns the source text when it finds no entry, so context and text have to
    // equal the dialog's own to the letter. The emissivity text has the wide ～ and this one the
    // plain ~.
    const QString sDistance = QCoreApplication::translate("QMeasureParamEditDialog", "请输入0.3m~5m的区间");
    // The pattern matches a comma between two digits, as in "0,01", and lets commas elsewhere in
    // the sentence pass.
    QVERIFY2(sEmissivity.contains("0.01") && !sEmissivity.contains(QRegularExpression("\\d,\\d")),
             qPrintable(sEmissivity));
    QVERIFY2(sDistance.contains("0.3") && !sDistance.contains(QRegularExpression("\\d,\\d")), qPrintable(sDistance));
}

void MeasureDialogsTest::entryCommaUnderGerman_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("number"); // as the hint writes the bottom of the range
    QTest::newRow("emissivity") << 1 << "0,95" << "0.95" << 0.95f << "0.01";
    QTest::newRow("distance") << 3 << "1,5" << "1.5" << 1.5f << "0.3";
}

void MeasureDialogsTest::entryCommaUnderGerman()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(float, value);
    QFETCH(QString, number);
    QTranslator german;
    QVERIFY(german.load(":/translation/Language_de"));
    // Installed before the dialog is built, so that its texts are looked up in German.
    QCoreApplication::installTranslator(&german);
    const auto eType = static_cast<MeasureMenuItemType>(kind);
    QMeasureParamEditDialog dialog(nullptr);
    dialog.SetParamType(eType);
    dialog.show();
    const QString sPage = kind == 1 ? "Emissivity" : "Distance";
    auto* pLineEdit = dialog.findChild<QLineEdit*>("lineEdit" + sPage);
    auto* pHint = dialog.findChild<QLabel*>("label" + sPage + "ErrorInfo");

    // The hints write numbers as the field takes them.
    for (const QString& sHint : {pHint->text(), pLineEdit->placeholderText()}) {
        // "Bitte" shows that the German text is in use and not the source text. The spaces around
        // the number make sure it stands alone and is not part of a longer one.
        QVERIFY2(sHint.startsWith("Bitte") && sHint.contains(" " + number + " "), qPrintable(sHint));
        QVERIFY2(!sHint.contains(QRegularExpression("\\d,\\d")), qPrintable(sHint));
    }
    // A decimal comma typed enters the decimal point, and the value is taken whole.
    QMetaObject::invokeMethod(&dialog, "slot_timerTimeout");
    pLineEdit->clear();
    pLineEdit->setFocus();
    // Typed key by key, since the comma is turned into a point as it is entered: "0,95" ends as
    // "0.95". A comma that was dropped would leave 095 instead.
    QTest::keyClicks(pLineEdit, typed);
    QCOMPARE(pLineEdit->text(), kept);
    QVERIFY(!pHint->isVisible());
    QSignalSpy spyAccepted(&dialog, &QDialog::accepted);
    Click(&dialog, qPrintable("btnYes" + sPage));
    QCOMPARE(spyAccepted.count(), 1);
    QCOMPARE(kind == 1 ? dialog.GetEmissivity() : dialog.GetDistance(), value);
}

void MeasureDialogsTest::entryInitialValueOutOfRangeCues()
{
    // Above the top of 50 °C, as can happen when the value in force did not come from this dialog.
    g_fAtmosphericTemp = 60.0f;
    QMeasureParamEditDialog dialog(nullptr);
    dialog.show();
    dialog.SetParamType(MeasureAtmosphericTemp);
    // The value is shown as it is, not pulled to the nearest bound, and the hint says why it
    // cannot stay.
    QCOMPARE(dialog.findChild<QLineEdit*>("lineEditAtmosphericTemp")->text(), QString("60"));
    QVERIFY(dialog.findChild<QLabel*>("labelAtmosphericTempErrorInfo")->isVisible());
    QVERIFY(dialog.findChild<QTimer*>()->isActive());
    QSignalSpy spyAccepted(&dialog, &QDialog::accepted);
    Click(&dialog, "btnYesAtmosphericTemp");
    // Leaving the field unchanged is no way round the range: the stored value is kept on OK if it
    // is valid, and 60 is not.
    QCOMPARE(spyAccepted.count(), 0);
}

void MeasureDialogsTest::menuEditsDistance()
{
    MenuRig rig;
    rig.setting->show();
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    QSignalSpy spyFlag(rig.menu, &QMeasureMenuDialog::signal_setOpenMenuItemDialogFlag);
    QSignalSpy spyRelay(rig.setting, &QSettingDialog::signal_setDistance);

    QRect rectMask;
    Qt::WindowFlags flagsDuring;
    bool bMenuVisibleDuring = false;
    QString sInitial;
    WhenEntryRuns([&](QMeasureParamEditDialog* pEdit) {
        const auto masks = rig.host.findChildren<MaskLayerDialog*>();
        if (masks.size() == 1)
            rectMask = masks.first()->geometry();
        // The menu's window flags differ while the entry runs, so they are taken here and compared
        // with those after it.
        flagsDuring = rig.menu->windowFlags();
        bMenuVisibleDuring = rig.menu->isVisible();
        sInitial = pEdit->findChild<QLineEdit*>("lineEditDistance")->text();
        Type(pEdit, "lineEditDistance", "2.5");
        Click(pEdit, "btnYesDistance");
    });
    PressIcon(rig.menu->GetItem(MeasureDistance), "labelMeasureEditIcon");

    const QPoint posHost = rig.host.mapToGlobal(QPoint(0, 0));
    // The mask covers the host and a strip of 72 pixels above it. For the host of 1280 by 800 that
    // is 872 pixels high, starting 72 above the host's top edge.
    QCOMPARE(rectMask, QRect(posHost.x(), posHost.y() - 72, rig.host.width(), rig.host.height() + 72));
    QVERIFY(flagsDuring.testFlag(Qt::FramelessWindowHint));
    // A tool window of its parent, which window managers keep above it, and one that takes no focus.
    QCOMPARE(flagsDuring & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flagsDuring.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(bMenuVisibleDuring);
    QCOMPARE(sInitial, QString("0.3"));
    // One signal and no more: confirming the distance must not send the other values again.
    QCOMPARE(*pRecord, QStringList{"distance 2.5"});
    QCOMPARE(spyRelay.count(), 1);
    QCOMPARE(spyRelay.first().first().toFloat(), 2.5f);
    QCOMPARE(rig.menu->GetItem(MeasureDistance)->GetValueText(), QString("2.5m"));
    QVERIFY(!spyFlag.isEmpty());
    QCOMPARE(spyFlag.last().first().toBool(), true);
    QCOMPARE(rig.menu->windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    // Qt hides a widget when its window flags change, so after the return to a popup the menu has
    // to be shown again explicitly.
    QVERIFY(rig.menu->isVisible());
    QVERIFY(rig.host.findChildren<MaskLayerDialog*>().isEmpty());
}

void MeasureDialogsTest::cancelledEditEmitsNothing()
{
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    QSignalSpy spyFlag(rig.menu, &QMeasureMenuDialog::signal_setOpenMenuItemDialogFlag);
    WhenEntryRuns([](QMeasureParamEditDialog* pEdit) {
        // A valid value that differs from the 25 in force, so that the cancel button is the one
        // reason for nothing being sent.
        Type(pEdit, "lineEditAtmosphericTemp", "30");
        Click(pEdit, "btnCancelAtmosphericTemp");
    });
    PressIcon(rig.menu->GetItem(MeasureAtmosphericTemp), "labelMeasureEditIcon");
    QCOMPARE(*pRecord, QStringList());
    QCOMPARE(rig.menu->GetItem(MeasureAtmosphericTemp)->GetValueText(), QString("25℃"));
    // The flag is true after a cancel too: it reports that the entry is over and the menu goes on,
    // not that a value changed.
    QCOMPARE(spyFlag.last().first().toBool(), true);
}

void MeasureDialogsTest::unchangedEntryKeepsTheStoredValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("typed"); // empty: OK on the field as it opened
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("relayed");
    // As an int, because the values streamed into a row have to have the type of their column, and
    // the column is declared as int.
    const int nAmbient = MeasureAtmosphericTemp;
    // 18 °C is 64.4 °F and shows as 64. Converting 64 back would give 17.78, so each OK on an
    // untouched field would shift the stored value.
    QTest::newRow("F unchanged") << nAmbient << 2 << 18.0f << QString() << "64" << QStringList{"ambient 18"};
    // The same loss in Kelvin: 291.15 shows as 291, which would come back as 17.85.
    QTest::newRow("K unchanged") << nAmbient << 1 << 18.0f << QString() << "291" << QStringList{"ambient 18"};
    QTest::newRow("C unchanged, a decimal stored") << nAmbient << 0 << 25.3f << QString() << "25"
                                                   << QStringList{"ambient 25.3"};
    // What counts is the text at OK, not whether keys were pressed: typing the same 64 again keeps
    // 18.
    QTest::newRow("F typed anew as it was") << nAmbient << 2 << 18.0f << "64" << "64" << QStringList{"ambient 18"};
    // A text that differs is converted: (65 - 32) * 5 / 9 = 18.333, kept with two decimals as
    // 18.33.
    QTest::newRow("F changed") << nAmbient << 2 << 18.0f << "65" << "64" << QStringList{"ambient 18.33"};
    // A camera's values with more decimals than can be typed show whole, and stay.
    QTest::newRow("distance unchanged, two decimals stored") << int(MeasureDistance) << 0 << 1.25f << QString()
                                                             << "1.25" << QStringList{"distance 1.25"};
    QTest::newRow("distance changed") << int(MeasureDistance) << 0 << 1.25f << "1.3" << "1.25"
                                      << QStringList{"distance 1.3"};
    QTest::newRow("emissivity unchanged, three decimals stored")
        << int(MeasureEmissivity) << 0 << 0.955f << QString() << "0.955"
        << QStringList{"id 0", "custom 0.955", "emissivity 0.955"};
}

// The field shows the value in force (the ambient temperature truncated to a whole number of the unit): OK on it
// as it stands keeps the value, through the menu and the settings popup that relays it.
void MeasureDialogsTest::unchangedEntryKeepsTheStoredValue()
{
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(float, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, relayed);
    const char* const pszPages[] = {"", "Emissivity", "AtmosphericTemp", "Distance"};
    const QString sPage = QString::fromLatin1(pszPages[kind]);
    g_nTemperatureUnitId = unit;
    // The kind under test gets the stored value and the other two their defaults, so a signal with
    // the wrong value cannot pass unnoticed.
    g_fAtmosphericTemp = kind == MeasureAtmosphericTemp ? stored : 25.0f;
    g_fDistance = kind == MeasureDistance ? stored : 0.3f;
    g_fEmissivityByCustom = kind == MeasureEmissivity ? stored : 0.98f;
    MenuRig rig;
    rig.menu->show();
    const auto pRecord = RecordValues(rig.menu);
    // Recorded at the settings popup as well as at the menu, since the same values have to arrive
    // in the same order on both.
    const auto pRelayed = RecordValues(rig.setting);
    QString sInitial;
    // Starts as true so that a handler that did not run fails the check below.
    bool bHintShown = true;
    WhenEntryRuns([&](QMeasureParamEditDialog* pEdit) {
        auto* pLineEdit = pEdit->findChild<QLineEdit*>("lineEdit" + sPage);
        sInitial = pLineEdit->text();
        bHintShown = pEdit->findChild<QLabel*>("label" + sPage + "ErrorInfo")->isVisible();
        if (!typed.isEmpty()) {
            // The typed text replaces the selection; without it the keys would be added to the
            // number already shown.
            pLineEdit->selectAll();
            QTest::keyClicks(pLineEdit, typed);
        }
        Click(pEdit, qPrintable("btnYes" + sPage));
    });
    if (kind == MeasureEmissivity) {
        rig.menu->slot_mousePressPos(RowCentre(0));
        PressIcon(PresetRow(*rig.menu->GetParamDialog(), 0), "labelMeasureParamItemEditIcon");
    } else {
        PressIcon(rig.menu->GetItem(static_cast<MeasureMenuItemType>(kind)), "labelMeasureEditIcon");
    }
    QCOMPARE(sInitial, shown);
    // A value in range is not refused for showing more decimals than can be typed.
    QVERIFY(!bHintShown);
    QCOMPARE(*pRecord, relayed);
    QCOMPARE(*pRelayed, relayed);
}

void MeasureDialogsTest::menuGoneDuringEntry()
{
    // The settings popup, and the menu with it, goes while an entry runs: nothing touches them afterwards.
    {
        MenuRig rig;
        rig.menu->show();
        // Becomes null when the menu is deleted, which proves that the deletion happened while the
        // entry was running.
        QPointer<QMeasureMenuDialog> pMenu(rig.menu);
        // Deletes the popup from inside the entry's event loop, below the menu code that opened
        // the entry. That code has to notice on its return that its object is gone.
        WhenEntryRuns([&rig](QMeasureParamEditDialog*) { delete rig.setting; });
        PressIcon(rig.menu->GetItem(MeasureDistance), "labelMeasureEditIcon");
        QVERIFY(!pMenu);
        // The host outlives the popup here, so a mask left behind would still lie over the page.
        QVERIFY(rig.host.findChildren<MaskLayerDialog*>().isEmpty());
    }
    {
        MenuRig rig;
        rig.menu->show();
        rig.menu->slot_mousePressPos(RowCentre(0));
        QPointer<QMeasureParamDialog> pPresets(rig.menu->GetParamDialog());
        // Fetched before the press. The row dies with the list during the entry, and PressIcon()
        // does not touch it after it has let the events run.
        QMeasureParamItemWidget* pCustomRow = PresetRow(*pPresets, 0);
        WhenEntryRuns([&rig](QMeasureParamEditDialog*) { delete rig.setting; });
        PressIcon(pCustomRow, "labelMeasureParamItemEditIcon");
        QVERIFY(!pPresets);
        // No value was confirmed, so the global keeps its default.
        QCOMPARE(g_fEmissivityByCustom, 0.98f);
    }
}

void MeasureDialogsTest::menuStaysUpWhileChildOpen()
{
    MenuRig rig;
    rig.menu->show();
    // Connected after the menu is shown, so that the spy holds reports from the hiding and closing
    // below and none from the showing.
    QSignalSpy spyFlag(rig.menu, &QMeasureMenuDialog::signal_setOpenMenuItemDialogFlag);
    rig.menu->slot_mousePressPos(RowCentre(0));

    DebugCapture capture;
    rig.menu->hide();
    // With the list open the menu does not report itself closed.
    QVERIFY(capture.Has("event hide, close child dialog"));
    // The capture is not cleared in between, so the absence of this message now gives meaning to
    // its presence after CloseMenu().
    QVERIFY(!capture.Has("event hide, close self dialog"));
    QVERIFY(spyFlag.isEmpty());
    QCoreApplication::processEvents();

    // Closing everything from the settings popup takes the list down, then the menu.
    QVERIFY(rig.menu->CloseMenu());
    QVERIFY(!rig.menu->GetParamDialog()->isVisible());
    QVERIFY(!rig.menu->IsParamDialogOpen());
    QVERIFY(!rig.menu->isVisible());
    QVERIFY(capture.Has("event hide, close self dialog"));
    QCOMPARE(rig.menu->windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    QVERIFY(!spyFlag.isEmpty());
    // False tells the receiver that the menu has closed, the opposite of the true sent after an
    // entry.
    QCOMPARE(spyFlag.last().first().toBool(), false);
}

void MeasureDialogsTest::settingPopupRelaysValues()
{
    MenuRig rig;
    const auto pRelayed = RecordValues(rig.setting);

    // The arguments are id, emissivity and custom value, but the signals go out as id, custom
    // value and emissivity.
    rig.menu->slot_resetEmissivityParam(7, 0.85f, 0.9f);
    // The menu's signals are emitted directly, which tests the relay without opening an entry.
    emit rig.menu->signal_setDistance(1.5f);
    emit rig.menu->signal_setAtmosphericTemp(-3.5f);
    QCOMPARE(*pRelayed,
             (QStringList{"id 7", "custom 0.9", "emissivity 0.85", "distance 1.5", "ambient -3.5"}));

    // The menu's report of an edit shows the settings popup again; closing all closes the menu too.
    emit rig.menu->signal_setOpenMenuItemDialogFlag(true);
    // The rig does not show the popup itself, so it can be visible here only because of the
    // report.
    QVERIFY(rig.setting->isVisible());
    rig.menu->show();
    rig.setting->closeAllDialog();
    QVERIFY(!rig.menu->isVisible());
    QVERIFY(!rig.setting->isVisible());
}
