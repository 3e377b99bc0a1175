/*
 * Builds the settings menu with chosen language, unit and flags, presses its rows and checks which
 * popups, boxes and signals follow. Apart from the about box's own test, each test creates its own
 * MenuHost, so no menu state passes between them; the update settings and the installed translator
 * are process-wide and are undone before a test ends. Rows are addressed by item id, since their
 * position shifts when the measurement row is shown. Modal boxes block the press that opens them,
 * so their contents are read in the callback given to AnswerModal and compared after it returns.
 */
#include "SettingMenuTest.h"

#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QAppAboutDialog.h"
#include "QMeasureMenuDialog.h"
#include "QSettingDialog.h"
#include "QSettingGeneralDialog.h"
#include "QSettingListWidget.h"
#include "QSettingMenuItemWidget.h"
#include "SettingTestRig.h"
#include "TipMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace PublicDefsData;
using namespace SettingTestRig;

namespace {

QSettingMenuItemWidget* Row(const QSettingDialog& menu, int nItemId)
{
    // Null when the menu was built without this row, which is how the tests check that a row is
    // absent.
    return menu.GetItem(nItemId);
}

// The defaults are simplified Chinese (13) and Celsius (0).
void OpenMenu(QSettingDialog& menu, bool bShowMeasureParam, int nLanguageId = 13, int nUnitId = 0)
{
    menu.initSettingMenu(nLanguageId, nUnitId, false, bShowMeasureParam);
    // A fixed place, so that the popups' positions can be worked out from the menu's.
    menu.move(400, 300);
    menu.show();
    // On failure this returns from the helper only; the calling test continues.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
}

// Every label of the menu's rows shows its whole text.
void VerifyLabelsFit(const QSettingDialog& menu)
{
    for (QSettingMenuItemWidget* pRow : MenuList(menu)->findChildren<QSettingMenuItemWidget*>()) {
        for (const char* pName : {"labelSettingMenuType", "labelSettingMenuItemType"}) {
            auto* pLabel = pRow->findChild<QLabel*>(pName);
            QVERIFY(pLabel);
            // Without this the label may still have its unstyled font, and the measured width
            // would be wrong.
            pLabel->ensurePolished();
            const int nNeeded = pLabel->fontMetrics().horizontalAdvance(pLabel->text());
            // A text exactly as wide as its label still fits.
            QVERIFY2(nNeeded <= pLabel->width(),
                     qPrintable(QString("'%1' needs %2 px, has %3").arg(pLabel->text()).arg(nNeeded)
                                    .arg(pLabel->width())));
        }
    }
}

} // namespace

void SettingMenuTest::rowsAndHeight_data()
{
    QTest::addColumn<bool>("showMeasureParam");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("height");
    // One more row adds 40 pixels: 4 * 40 + 20 = 180 and 5 * 40 + 20 = 220.
    QTest::newRow("without measurement row") << false << QList<int>{2, 4, 6, 7} << 180;
    QTest::newRow("with measurement row") << true << QList<int>{1, 2, 4, 6, 7} << 220;
}

void SettingMenuTest::rowsAndHeight()
{
    QFETCH(bool, showMeasureParam);
    QFETCH(QList<int>, ids);
    QFETCH(int, height);
    MenuHost host;
    // A second build replaces the rows of the first.
    host.menu->initSettingMenu(0, 0, false, !showMeasureParam);
    // The first build used the opposite setting, so a measurement row left over, or one not added,
    // changes the ids and the height.
    host.menu->initSettingMenu(0, 0, false, showMeasureParam);
    QCOMPARE(RowIds(*host.menu), ids);
    QCOMPARE(host.menu->height(), height);
    // No deferred deletions are flushed here, so the old row widgets must be gone as soon as the
    // rebuild returns.
    QCOMPARE(host.menu->findChildren<QSettingMenuItemWidget*>().size(), ids.size());
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemMeasureParam) != nullptr, showMeasureParam);
    // These two items have ids but get no row in either form of the menu.
    QVERIFY(!Row(*host.menu, QSettingDialog::ItemFirmwareUpdate));
    QVERIFY(!Row(*host.menu, QSettingDialog::ItemHelp));
    // Arrows on the rows that open a popup beside the menu.
    for (int nId : ids) {
        // Leaves ids 2 and 7 without an arrow.
        const bool bArrow = nId == 1 || nId == 4 || nId == 6;
        QCOMPARE(Row(*host.menu, nId)->IsArrowShown(), bArrow);
        QCOMPARE(Row(*host.menu, nId)->GetItemName(), QSettingDialog::ItemName(nId));
    }
}

void SettingMenuTest::updateDotAndNotice_data()
{
    QTest::addColumn<bool>("hasNewVersion");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // Why the start-up check failed (an HTTP status), 0 when it did not.
    QTest::addColumn<int>("failure");
    const QString sAddress = "https://update.example";
    // With both settings present and no failure, the flag alone chooses between this notice and
    // the next one.
    QTest::newRow("newer version") << true << sAddress << "KEY" << QStringLiteral("当前软件有新版本，请到官网下载最新版本！")
                                   << 0;
    QTest::newRow("up to date") << false << sAddress << "KEY" << QStringLiteral("当前软件是最新版本，无需更新！") << 0;
    // The check failed: the notice says so, and why, never that the program is up to date.
    QTest::newRow("check failed") << false << sAddress << "KEY"
                                  << QStringLiteral("检查更新失败：更新服务以HTTP状态502（Bad Gateway）应答") << 502;
    // The check asked nothing: no update service is set up, or not wholly; the notice says so.
    QTest::newRow("no service address") << false << "" << "KEY" << QStringLiteral("未设置更新服务，未检查更新。") << 0;
    // The address is set but the key is not, so the notice names the missing setting instead of
    // calling the service unset.
    QTest::newRow("no app key") << false << sAddress << ""
                                << QStringLiteral("更新服务的设置不完整，缺少software/appkey，未检查更新。") << 0;
}

void SettingMenuTest::updateDotAndNotice()
{
    QFETCH(bool, hasNewVersion);
    QFETCH(QString, address);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, failure);
    g_sServerAddress = address;
    g_sAppKey = key;
    // Filled in for each data row, so that a missing secret can't be the cause of a notice.
    g_sAppSecret = "SECRET";
    // A failing check returns early; the guard still clears the globals, which would otherwise
    // reach the tests after this one.
    const auto forget = qScopeGuard([] {
        g_sServerAddress.clear();
        g_sAppKey.clear();
        g_sAppSecret.clear();
    });
    MenuHost host;
    // The outcome is given to the menu before its rows are built; with failure 0 the menu keeps
    // the outcome it started with.
    if (failure != 0)
        host.menu->SetUpdateCheckOutcome(
            UpdateCheckOutcome::FailedFor(UpdateCheckOutcome::HttpError, failure, QStringLiteral("Bad Gateway")));
    host.menu->initSettingMenu(0, 0, hasNewVersion, true);
    for (int nId : RowIds(*host.menu))
        QCOMPARE(Row(*host.menu, nId)->IsNewTipShown(), nId == QSettingDialog::ItemSoftwareUpdate && hasNewVersion);
    host.menu->show();

    QStringList texts;
    // The press does not return until the box is answered, so the label texts are collected while
    // the box still exists.
    const QString sBox = AnswerModal([&]() { PressItem(*host.menu, QSettingDialog::ItemSoftwareUpdate); },
                                     [&](QDialog* pBox) {
                                         for (QLabel* pLabel : pBox->findChildren<QLabel*>())
                                             texts << pLabel->text();
                                     });
    QCOMPARE(sBox, QStringLiteral("TipMessageBox"));
    // Searches all labels, so the check does not depend on which one holds the notice; on failure
    // it prints the texts found.
    QVERIFY2(texts.contains(text), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("软件更新")));
    // The box and its mask are gone, and so is the menu.
    QVERIFY(host.window.findChildren<TipMessageBox*>().isEmpty());
    // The mask may go only after the event loop has run, so this check is retried, while the box
    // must be gone at once.
    QTRY_VERIFY(host.window.findChildren<MaskLayerDialog*>().isEmpty());
    QVERIFY(!host.menu->isVisible());
}

void SettingMenuTest::valuesFromTables_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<int>("unitId");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("unit");
    // Ids are looked up as keys: 13 gives the Chinese name and unit 0 the degree sign with C.
    QTest::newRow("simplified Chinese, Celsius") << 13 << 0 << QStringLiteral("简体中文") << QStringLiteral("\u2103");
    QTest::newRow("English, Kelvin") << 0 << 1 << QStringLiteral("English") << QStringLiteral("K");
    // Just past the ends of the tables: the rows are still built, with empty values.
    QTest::newRow("ids missing from the tables") << 14 << 3 << QString() << QString();
    QTest::newRow("negative ids") << -1 << -1 << QString() << QString();
}

void SettingMenuTest::valuesFromTables()
{
    QFETCH(int, languageId);
    QFETCH(int, unitId);
    QFETCH(QString, language);
    QFETCH(QString, unit);
    MenuHost host;
    host.menu->initSettingMenu(languageId, unitId, false, false);
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemLanguage)->GetItemValue(), language);
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemTemperatureUnit)->GetItemValue(), unit);
    // The about row exists but shows no value, whatever the ids.
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemAbout)->GetItemValue(), QString());
}

void SettingMenuTest::pressOnNoRowDoesNothing()
{
    MenuHost host;
    OpenMenu(*host.menu, false);
    // Four rows here, so the press lands at 4 * kRowHeight + 5, just under the last one.
    QListWidget* pList = MenuList(*host.menu);
    QSignalSpy spyHidden(host.menu, &QSettingDialog::signal_setHidden);
    // Below the last row.
    emit host.menu->GetList()->signal_mousePressPos(QPoint(60, pList->count() * QSettingDialog::kRowHeight + 5));
    // Gives a delayed reaction time to happen before the checks that nothing did.
    QTest::qWait(20);
    QVERIFY(host.menu->isVisible());
    QVERIFY(!host.menu->GetMeasureMenu()->isVisible());
    QVERIFY(!host.menu->GetLanguageDialog()->isVisible());
    QVERIFY(!host.menu->GetTemperatureUnitDialog()->isVisible());
    // Covers the rows that answer with a modal box and not with a popup.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(spyHidden.count(), 0);
}

void SettingMenuTest::languageRowOpensAndCloses()
{
    MenuHost host;
    OpenMenu(*host.menu, true);
    QSettingGeneralDialog* pLanguage = host.menu->GetLanguageDialog();
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    QVERIFY(pLanguage->isVisible());
    QVERIFY(host.menu->isVisible());
    // A second press on the same row closes what the first one opened.
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    QVERIFY(!pLanguage->isVisible());
    // The unit row the same way, and opening one chooser closes the other.
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    PressItem(*host.menu, QSettingDialog::ItemTemperatureUnit);
    QVERIFY(!pLanguage->isVisible());
    QVERIFY(host.menu->GetTemperatureUnitDialog()->isVisible());
    PressItem(*host.menu, QSettingDialog::ItemTemperatureUnit);
    QVERIFY(!host.menu->GetTemperatureUnitDialog()->isVisible());
    QVERIFY(host.menu->isVisible());
}

void SettingMenuTest::measureRowSwapsWithChooser()
{
    MenuHost host;
    OpenMenu(*host.menu, true);
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    QVERIFY(host.menu->GetLanguageDialog()->isVisible());
    // The measurement menu takes part in the same exclusion: one popup at a time beside the menu.
    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    QVERIFY(!host.menu->GetLanguageDialog()->isVisible());
    QVERIFY(host.menu->GetMeasureMenu()->isVisible());
    // And back: the chooser closes the measurement menu.
    PressItem(*host.menu, QSettingDialog::ItemTemperatureUnit);
    QVERIFY(!host.menu->GetMeasureMenu()->isVisible());
    QVERIFY(host.menu->GetTemperatureUnitDialog()->isVisible());
    // The first press replaces the unit chooser with the measurement menu, the second closes that.
    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    QVERIFY(!host.menu->GetMeasureMenu()->isVisible());
    QVERIFY(host.menu->isVisible());
}

void SettingMenuTest::popupsBesideTheMenu()
{
    MenuHost host;
    OpenMenu(*host.menu, true);
    // Taken in global coordinates, because the popups are placed as windows of their own.
    const QRect menuRect(host.menu->mapToGlobal(QPoint(0, 0)), host.menu->size());

    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    QSettingGeneralDialog* pLanguage = host.menu->GetLanguageDialog();
    QCOMPARE(pLanguage->height(), 576);
    // QRect::right() is the last pixel inside, so 1 is added to get the edge: a menu at x 400 and
    // 344 wide has right() 743 and ends at 744, where the gap begins.
    QCOMPARE(pLanguage->x(), menuRect.right() + 1 + QSettingDialog::kChildGap);
    QCOMPARE(pLanguage->y() + pLanguage->height(), menuRect.bottom() + 1);

    PressItem(*host.menu, QSettingDialog::ItemTemperatureUnit);
    QSettingGeneralDialog* pUnit = host.menu->GetTemperatureUnitDialog();
    QCOMPARE(pUnit->height(), 136);
    QCOMPARE(pUnit->x(), menuRect.right() + 1 + QSettingDialog::kChildGap);
    // The choosers share the menu's bottom edge: a menu at y 300 and 220 high ends at 520, so the
    // 136 high unit chooser starts at 384.
    QCOMPARE(pUnit->y() + pUnit->height(), menuRect.bottom() + 1);

    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    QMeasureMenuDialog* pMeasure = host.menu->GetMeasureMenu();
    // The measurement menu lines up with the top of the menu, unlike the choosers.
    QCOMPARE(pMeasure->pos(), QPoint(menuRect.right() + 1 + QSettingDialog::kChildGap, menuRect.top()));
}

void SettingMenuTest::menuStaysUpBesideOpenPopup()
{
    MenuHost host;
    OpenMenu(*host.menu, false);
    QSignalSpy spyHidden(host.menu, &QSettingDialog::signal_setHidden);
    // A popup beside the menu is open (its flag set) when the menu loses its popup role: the menu stays on
    // screen as a frameless tool window of the main window and does not report itself hidden.
    host.menu->slot_setOpenSetLanguageDialogFlag(true);
    // Stands for the hiding a popup gets when another window takes over.
    host.menu->hide();
    // The type bits must be masked and compared whole: Qt::Tool contains the bits of Qt::Popup, so
    // testing for the popup flag would succeed for both.
    QCOMPARE(host.menu->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(host.menu->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(host.menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(host.menu->isVisible());
    QCOMPARE(spyHidden.count(), 0);
    // The popup reports that it closed: the menu is a popup again, and its own hiding is reported.
    host.menu->slot_setOpenSetLanguageDialogFlag(false);
    QCOMPARE(host.menu->windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    // Changing window flags hides a widget in Qt, so being visible here means the menu was shown
    // again afterwards.
    QVERIFY(host.menu->isVisible());
    host.menu->hide();
    QVERIFY(!host.menu->isVisible());
    // Only the second hiding counts; the one beside the open popup was not reported.
    QCOMPARE(spyHidden.count(), 1);
}

void SettingMenuTest::choiceUpdatesItsOwnRow()
{
    MenuHost host;
    OpenMenu(*host.menu, false, 13, 0);
    QSignalSpy spyLanguage(host.menu, &QSettingDialog::signal_resetLanguage);
    QSignalSpy spyUnit(host.menu, &QSettingDialog::signal_resetTemperatureUnit);

    // The language row was pressed last, so it is the list's current row when the unit arrives.
    PressItem(*host.menu, QSettingDialog::ItemTemperatureUnit);
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    // Emitted directly on the chooser, so the menu's handling is tested without a click and the
    // language chooser stays open.
    emit host.menu->GetTemperatureUnitDialog()->signal_resetTemperatureUnit(1);
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemTemperatureUnit)->GetItemValue(), QStringLiteral("K"));
    // The value must go to the row with the unit's id; writing to the current row would have
    // replaced the language.
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemLanguage)->GetItemValue(), QStringLiteral("简体中文"));
    // The menu passes the choice on once, with the same id.
    QCOMPARE(spyUnit.count(), 1);
    QCOMPARE(spyUnit.at(0).at(0).toInt(), 1);

    emit host.menu->GetLanguageDialog()->signal_resetLanguage(0);
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemLanguage)->GetItemValue(), QStringLiteral("English"));
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemTemperatureUnit)->GetItemValue(), QStringLiteral("K"));
    QCOMPARE(spyLanguage.count(), 1);
    QCOMPARE(spyLanguage.at(0).at(0).toInt(), 0);

    // The next opening of the chooser ticks the stored choice.
    host.menu->GetLanguageDialog()->close();
    // The chooser was closed just before, because a press while it is open would only close it.
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    QListWidget* pList = host.menu->GetLanguageDialog()->findChild<QListWidget*>("listSettingMenuItemByDialog");
    // English has id 0 and stands in row 0; row 13 here would mean the menu still passed its first
    // language.
    QCOMPARE(pList->currentRow(), 0);
}

void SettingMenuTest::choiceWithoutRowDoesNothing()
{
    MenuHost host;
    QSignalSpy spyLanguage(host.menu, &QSettingDialog::signal_resetLanguage);
    QSignalSpy spyUnit(host.menu, &QSettingDialog::signal_resetTemperatureUnit);
    // No rows built yet.
    host.menu->slot_resetLanguage(3);
    host.menu->slot_resetTemperatureUnit(2);
    // Both ids are valid ones, so it is the missing rows that keep the choice from being passed
    // on.
    QCOMPARE(spyLanguage.count(), 0);
    QCOMPARE(spyUnit.count(), 0);
}

void SettingMenuTest::relaysMeasureValues()
{
    MenuHost host;
    // A shared list shows the order and would also show a value relayed through the wrong signal.
    QStringList relayed;
    connect(host.menu, &QSettingDialog::signal_setDistance, host.menu,
            [&](float f) { relayed << QString("distance %1").arg(double(f)); });
    connect(host.menu, &QSettingDialog::signal_setAtmosphericTemp, host.menu,
            [&](float f) { relayed << QString("ambient %1").arg(double(f)); });
    connect(host.menu, &QSettingDialog::signal_setEmissivity, host.menu,
            [&](float f) { relayed << QString("emissivity %1").arg(double(f)); });
    connect(host.menu, &QSettingDialog::signal_setEmissivityId, host.menu,
            [&](int n) { relayed << QString("id %1").arg(n); });
    connect(host.menu, &QSettingDialog::signal_setEmissivityByCustom, host.menu,
            [&](float f) { relayed << QString("custom %1").arg(double(f)); });
    QMeasureMenuDialog* pMeasure = host.menu->GetMeasureMenu();
    // The values used are exact in binary, so converting float to double adds no digits to the
    // text.
    emit pMeasure->signal_setDistance(2.5f);
    emit pMeasure->signal_setAtmosphericTemp(-10.0f);
    // The emissivity, its id and the custom emissivity have a signal each and must not be merged.
    emit pMeasure->signal_setEmissivity(0.75f);
    emit pMeasure->signal_setEmissivityId(4);
    emit pMeasure->signal_setEmissivityByCustom(0.5f);
    QCOMPARE(relayed, QStringList({"distance 2.5", "ambient -10", "emissivity 0.75", "id 4", "custom 0.5"}));
}

void SettingMenuTest::cameraStatusWithoutWizard()
{
    MenuHost host;
    // Before the first status the stored type is 0.
    QCOMPARE(int(host.menu->GetDeviceType()), 0);
    host.menu->slot_setCameraStatus(true, QStringLiteral("VX310"), VX310);
    QCOMPARE(host.menu->GetDeviceType(), VX310);
    QVERIFY(!host.menu->GetFirmwareDialog());
    // The serial form of the VX340SE counts only while the wizard is open.
    host.menu->slot_setCameraStatusByVX340SE(true);
    // Still the VX310: without a wizard the serial report must not overwrite the stored type.
    QCOMPARE(host.menu->GetDeviceType(), VX310);
    // The upgrade request carries the stored type.
    QSignalSpy spyUpgrade(host.menu, &QSettingDialog::signal_startUpgrade);
    // Called directly, as no wizard is open to ask for it.
    host.menu->slot_startUpgrade();
    QCOMPARE(spyUpgrade.count(), 1);
    QCOMPARE(spyUpgrade.at(0).at(0).value<DeviceType>(), VX310);
}

void SettingMenuTest::aboutBoxOverMask()
{
    MenuHost host;
    OpenMenu(*host.menu, true);
    PressItem(*host.menu, QSettingDialog::ItemLanguage);
    // Filled while the box is open and compared later, when box and mask may be gone.
    QRect maskRect;
    QPoint boxCentre;
    const QString sBox = AnswerModal([&]() { PressItem(*host.menu, QSettingDialog::ItemAbout); },
                                     [&](QDialog* pBox) {
                                         const auto masks = host.window.findChildren<MaskLayerDialog*>();
                                         // One mask per box; a second would stay behind or darken
                                         // the window twice.
                                         QCOMPARE(masks.size(), 1);
                                         QVERIFY(masks.first()->isVisible());
                                         maskRect = masks.first()->geometry();
                                         boxCentre = pBox->geometry().center();
                                         // The menu and its open chooser are closed before the box
                                         // appears, so they can't lie above the mask.
                                         QVERIFY(!host.menu->isVisible());
                                         QVERIFY(!host.menu->GetLanguageDialog()->isVisible());
                                         // Ends the modal loop, which lets the press that opened
                                         // the box return.
                                         pBox->findChild<QPushButton*>("btnAboutKnow")->click();
                                     });
    QCOMPARE(sBox, QStringLiteral("QAppAboutDialog"));
    const QPoint origin = host.window.mapToGlobal(QPoint(0, 0));
    // The mask starts 72 pixels above the window's contents and is higher by the same amount: from
    // origin.y() - 72 it runs 872 pixels and ends at the window's bottom edge.
    QCOMPARE(maskRect, QRect(origin.x(), origin.y() - 72, 1280, 800 + 72));
    const QRect screen = host.window.screen()->geometry();
    // Centres are whole pixels, so an even and an odd width can differ by one.
    QVERIFY(qAbs(boxCentre.x() - screen.center().x()) <= 1);
    QVERIFY(host.window.findChildren<QAppAboutDialog*>().isEmpty());
    QTRY_VERIFY(host.window.findChildren<MaskLayerDialog*>().isEmpty());
}

void SettingMenuTest::closeAllClosesEverything()
{
    MenuHost host;
    OpenMenu(*host.menu, true);
    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    QVERIFY(host.menu->GetMeasureMenu()->isVisible());
    QSignalSpy spyHidden(host.menu, &QSettingDialog::signal_setHidden);
    // Closes the menu together with its popup and returns true.
    QVERIFY(host.menu->closeAllDialog());
    QVERIFY(!host.menu->isVisible());
    QVERIFY(!host.menu->GetMeasureMenu()->isVisible());
    // One report, although two windows were closed.
    QCOMPARE(spyHidden.count(), 1);
    // The next opening starts with nothing open: one press opens the chooser.
    OpenMenu(*host.menu, true);
    // Were the measurement menu still recorded as open, this press would close it and the next
    // check would fail.
    PressItem(*host.menu, QSettingDialog::ItemMeasureParam);
    QVERIFY(host.menu->GetMeasureMenu()->isVisible());
}

void SettingMenuTest::retranslatesRowNames()
{
    MenuHost host;
    // Built before the translator is installed, so the English names below can only come from
    // retranslating existing rows.
    host.menu->initSettingMenu(13, 0, false, true);
    EnglishTranslator english;
    QApplication::installTranslator(&english);
    // Qt posts the language change to the top-level widgets, so the names change only once events
    // are processed.
    QTRY_COMPARE(Row(*host.menu, QSettingDialog::ItemMeasureParam)->GetItemName(),
                 QStringLiteral("Measure Parameter"));
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemTemperatureUnit)->GetItemName(), QStringLiteral("Unit"));
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemAbout)->GetItemName(), QStringLiteral("About"));
    // Values stay as they are.
    QCOMPARE(Row(*host.menu, QSettingDialog::ItemLanguage)->GetItemValue(), QStringLiteral("简体中文"));
    // Also tests the way back: the rows must return to their source texts without a rebuild.
    QApplication::removeTranslator(&english);
    QTRY_COMPARE(Row(*host.menu, QSettingDialog::ItemAbout)->GetItemName(), QStringLiteral("关于"));
}

void SettingMenuTest::grabbedMenuLooksRight_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("showMeasureParam");
    QTest::newRow("Chinese") << false << false;
    QTest::newRow("Chinese with measurement row") << false << true;
    QTest::newRow("English") << true << false;
    QTest::newRow("English with measurement row") << true << true;
}

void SettingMenuTest::grabbedMenuLooksRight()
{
    QFETCH(bool, english);
    QFETCH(bool, showMeasureParam);
    // Installed before the host is created, so the rows are built in the language under test.
    EnglishTranslator translator;
    if (english)
        QApplication::installTranslator(&translator);
    // Declared after the translator, so it runs while that still exists, also when a check fails;
    // removing one that was never installed does nothing.
    const auto removeTranslator = qScopeGuard([&translator]() { QApplication::removeTranslator(&translator); });
    MenuHost host;
    // The longest language name.
    OpenMenu(*host.menu, showMeasureParam, 10, 0);
    const QImage image = host.menu->grab().toImage();

    // Same heights as in rowsAndHeight, now measured on the drawn image.
    QCOMPARE(image.size(), QSize(344, showMeasureParam ? 220 : 180));
    // A point near the left edge at half height, where the background is expected.
    QCOMPARE(image.pixelColor(5, image.height() / 2), QColor("#262626"));
    // Opposite corners must be fully transparent, as the rounded background does not reach them.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1).alpha(), 0);
    VerifyLabelsFit(*host.menu);
}

void SettingMenuTest::aboutBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("version");
    QTest::newRow("Chinese") << false << QStringLiteral("当前版本号：V1.20");
    QTest::newRow("English") << true << QStringLiteral("Current Version:V1.20");
}

void SettingMenuTest::aboutBox()
{
    QFETCH(bool, english);
    QFETCH(QString, version);
    EnglishTranslator translator;
    if (english)
        QApplication::installTranslator(&translator);
    QWidget window;
    // Created while the translator is installed, so the texts set during construction are in the
    // language under test.
    auto* pAbout = new QAppAboutDialog(&window);
    if (english)
        QApplication::removeTranslator(&translator);
    // No events have run since the translator was removed, so this is still the text from
    // construction.
    QCOMPARE(pAbout->findChild<QLabel*>("labelAboutAppVersion")->text(), version);
    QCOMPARE(pAbout->findChild<QLabel*>("labelAboutAppName")->text(), QStringLiteral("Corvale"));
    // A null pixmap would mean that the icon could not be loaded.
    QVERIFY(!pAbout->findChild<QLabel*>("labelAboutAppIcon")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(pAbout->size(), QSize(442, 328));
    QVERIFY(pAbout->windowFlags().testFlag(Qt::FramelessWindowHint));

    // Queued before exec() and delivered by its event loop; clicking earlier would find no running
    // dialog to end.
    QTimer::singleShot(0, pAbout, [pAbout]() { pAbout->findChild<QPushButton*>("btnAboutKnow")->click(); });
    // The button ends the dialog with 0, which is QDialog::Rejected, so callers can't read it as
    // acceptance.
    QCOMPARE(pAbout->exec(), 0);
    delete pAbout;
}
