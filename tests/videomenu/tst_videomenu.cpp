// The camera toolbar: debounced clicks, range texts, record time and photo modes.

#include "PublicDefsData.h"
#include "QVideoMenuDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// What the tool bar's window draws: its mask, or its whole rectangle without one.
QRect DrawnArea(const QWidget& window)
{
    // A mask counts by its bounding rectangle, so gaps inside it do not show here.
    return window.mask().isEmpty() ? window.rect() : window.mask().boundingRect();
}

// Every test that needs a toolbar builds its own, reaches the widgets by object name and watches
// the signals with spies. The only state shared between tests is the global temperature unit,
// which init resets.
class TestVideoMenu : public QObject
{
    Q_OBJECT

private:
    // The name must be the widget's object name in the dialog; findChild gives null for an unknown
    // one.
    static QPushButton* Button(QVideoMenuDialog& menu, const char* sName)
    {
        return menu.findChild<QPushButton*>(sName);
    }

private slots:
    // Runs before each test and each data row, so the Fahrenheit set in one test does not reach
    // the next.
    void init() { g_nTemperatureUnitId = 0; }

    void rangeText_data();
    void rangeText();
    void recordTimeText_data();
    void recordTimeText();

    void photoClicksFiftyMsApartAreDebounced();
    void clickDuringRangeSwitchIsIgnored();
    void rangeSwitchTogglesAndShowsUnit();
    void recordTimeOnlyWhileRecording();
    void stopRecordRestoresButton();
    void photoModeIconAndSignal();
    void photoModeVisibilitySetsWidths();
    void windowIsWhatItDraws_data();
    void windowIsWhatItDraws();
};

// The rows follow from -20, 150 and 550 °C: Kelvin adds a whole 273 (-20 gives 253), Fahrenheit is
// times 9 / 5 plus 32 (550 gives 1022).
void TestVideoMenu::rangeText_data()
{
    QTest::addColumn<int>("nRange");
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<QString>("sText");
    QTest::newRow("low C") << 1 << 0 << QStringLiteral("-20-\n150℃");
    QTest::newRow("low K") << 1 << 1 << QStringLiteral("253-\n423K");
    QTest::newRow("low F") << 1 << 2 << QStringLiteral("-4-\n302℉");
    QTest::newRow("high C") << 0 << 0 << QStringLiteral("150-\n550℃");
    QTest::newRow("high K") << 0 << 1 << QStringLiteral("423-\n823K");
    QTest::newRow("high F") << 0 << 2 << QStringLiteral("302-\n1022℉");
    // Only 1 selects the low range; whatever else comes in is shown as the high one.
    QTest::newRow("other value is high") << 7 << 0 << QStringLiteral("150-\n550℃");
    // An unknown unit keeps the Celsius numbers but shows no unit sign.
    QTest::newRow("unknown unit") << 1 << 5 << QStringLiteral("-20-\n150");
}

void TestVideoMenu::rangeText()
{
    QFETCH(int, nRange);
    QFETCH(int, nUnit);
    QFETCH(QString, sText);
    QCOMPARE(QVideoMenuDialog::RangeText(nRange, nUnit), sText);
}

void TestVideoMenu::recordTimeText_data()
{
    QTest::addColumn<int>("nSeconds");
    QTest::addColumn<QString>("sText");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("65 s") << 65 << "00:01:05";
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("3725 s") << 3725 << "01:02:05";
    // Hours do not wrap at 24 and may grow past two digits.
    QTest::newRow("100 h") << 360000 << "100:00:00";
}

void TestVideoMenu::recordTimeText()
{
    QFETCH(int, nSeconds);
    QFETCH(QString, sText);
    QCOMPARE(QVideoMenuDialog::RecordTimeText(nSeconds), sText);
}

// The timer can fire only inside click(), while the handler waits, as the test runs no event loop
// of its own. It calls the slot by name, so the dialog's own guard is tested and not merely a
// disabled button. One accepted click sends both photo signals once.
void TestVideoMenu::photoClicksFiftyMsApartAreDebounced()
{
    QVideoMenuDialog menu;
    QSignalSpy photo(&menu, &QVideoMenuDialog::signal_takePhoto);
    QSignalSpy frequently(&menu, &QVideoMenuDialog::signal_takePhotoByFrequently);
    QPushButton* pButton = Button(menu, "btnTakePhoto");
    // The second click arrives while the first handler still holds the toolbar (its 100 ms wait).
    QTimer::singleShot(50, [&] { menu.metaObject()->invokeMethod(&menu, "slot_btnTakePhoto_clicked"); });
    pButton->click();
    QCOMPARE(photo.count(), 1);
    QCOMPARE(frequently.count(), 1);
    QVERIFY(pButton->isEnabled());
}

// The guard covers the whole toolbar: a shutter click 50 ms into the range switch is dropped, not
// kept for later. The same button works once the switch is over, so the later count is 1 and not
// 2.
void TestVideoMenu::clickDuringRangeSwitchIsIgnored()
{
    QVideoMenuDialog menu;
    QSignalSpy shutter(&menu, &QVideoMenuDialog::signal_openShutter);
    QSignalSpy range(&menu, &QVideoMenuDialog::signal_switchRange);
    QTimer::singleShot(50, [&] { menu.metaObject()->invokeMethod(&menu, "slot_btnOpenShutter_clicked"); });
    Button(menu, "btnSwitchRange")->click();
    QCOMPARE(range.count(), 1);
    QCOMPARE(shutter.count(), 0);
    Button(menu, "btnOpenShutter")->click();
    QCOMPARE(shutter.count(), 1);
}

void TestVideoMenu::rangeSwitchTogglesAndShowsUnit()
{
    // Set before the dialog is built, because the text made by its constructor is checked first.
    // That text also shows that the toolbar starts in the low range.
    g_nTemperatureUnitId = 2;
    QVideoMenuDialog menu;
    QSignalSpy range(&menu, &QVideoMenuDialog::signal_switchRange);
    QPushButton* pButton = Button(menu, "btnSwitchRange");
    QCOMPARE(pButton->text(), QStringLiteral("-4-\n302℉"));
    pButton->click();
    QCOMPARE(pButton->text(), QStringLiteral("302-\n1022℉"));
    pButton->click();
    QCOMPARE(range.count(), 2);
    // The signal carries the new range: 0 for high after the first click, 1 for low after the
    // second.
    QCOMPARE(range.at(0).at(0).toInt(), 0);
    QCOMPARE(range.at(1).at(0).toInt(), 1);
    QCOMPARE(menu.GetTempRange(), 1);
    // The argument is the unit, not the range: the low range stays, and Kelvin is shown although
    // the global unit is still Fahrenheit.
    menu.UpdateRangeText(1);
    QCOMPARE(pButton->text(), QStringLiteral("253-\n423K"));
}

void TestVideoMenu::recordTimeOnlyWhileRecording()
{
    QVideoMenuDialog menu;
    auto* pLabel = menu.findChild<QLabel*>("labelRecordTime");
    // No recording runs yet, so the time is ignored and the label keeps its zeros.
    menu.SetRecordTime(3725);
    QCOMPARE(pLabel->text(), QString("00:00:00"));

    QSignalSpy record(&menu, &QVideoMenuDialog::signal_record);
    QPushButton* pButton = Button(menu, "btnRecord");
    pButton->click();
    QCOMPARE(record.count(), 1);
    QCOMPARE(record.at(0).at(0).toBool(), true);
    QVERIFY(!pButton->isEnabled()); // enabled again by the pane two seconds in
    // The order is that of a real recording: the click starts it, then the time box is shown, then
    // times arrive.
    menu.ShowRecordTime();
    menu.SetRecordTime(3725);
    QCOMPARE(pLabel->text(), QString("01:02:05"));
}

void TestVideoMenu::stopRecordRestoresButton()
{
    QVideoMenuDialog menu;
    // A child of a window that is not shown is never visible, so without this the check that the
    // time box is gone would pass whatever StopRecord did.
    menu.show();
    Button(menu, "btnRecord")->click();
    menu.ShowRecordTime();
    menu.SetRecordTime(1);
    // Created after the starting click, so it counts the stop alone, which is sent as false.
    QSignalSpy record(&menu, &QVideoMenuDialog::signal_record);
    menu.StopRecord();
    QCOMPARE(record.count(), 1);
    QCOMPARE(record.at(0).at(0).toBool(), false);
    // The click had disabled the button; stopping must enable it even when the two seconds have
    // not passed, or no further recording could be started.
    QVERIFY(Button(menu, "btnRecord")->isEnabled());
    QVERIFY(!menu.findChild<QWidget*>("widgetRecordTime")->isVisible());
    QCOMPARE(menu.findChild<QLabel*>("labelRecordTime")->text(), QString("00:00:00"));

    // Each look's icon is made once: a second recording shows the same ones.
    const qint64 nIdleIcon = Button(menu, "btnRecord")->icon().cacheKey();
    Button(menu, "btnRecord")->click();
    const qint64 nRecordingIcon = Button(menu, "btnRecord")->icon().cacheKey();
    // Equal cache keys mean the same icon data, while an icon built anew would get another key.
    // The two looks must differ, and each must come back with its old key.
    QVERIFY(nRecordingIcon != nIdleIcon);
    menu.StopRecord();
    QCOMPARE(Button(menu, "btnRecord")->icon().cacheKey(), nIdleIcon);
    Button(menu, "btnRecord")->click();
    QCOMPARE(Button(menu, "btnRecord")->icon().cacheKey(), nRecordingIcon);
}

void TestVideoMenu::photoModeIconAndSignal()
{
    QVideoMenuDialog menu;
    QPushButton* pButton = Button(menu, "btnPhotoMode");
    const qint64 nIconBefore = pButton->icon().cacheKey();
    menu.slot_setPhotoModeType(PublicDefsData::ThermalOnly);
    const qint64 nThermalIcon = pButton->icon().cacheKey();
    QVERIFY(nThermalIcon != nIconBefore);
    // Switching away and back makes the setter change the icon twice, so the equal key shows that
    // the thermal icon was reused and not just left in place.
    menu.slot_setPhotoModeType(PublicDefsData::VisibleOnly);
    menu.slot_setPhotoModeType(PublicDefsData::ThermalOnly);
    QCOMPARE(pButton->icon().cacheKey(), nThermalIcon);
    QSignalSpy mode(&menu, &QVideoMenuDialog::signal_setPhotoMode);
    pButton->click();
    QCOMPARE(mode.count(), 1);
    // A click reports the mode that is set and does not move on to another one.
    QCOMPARE(mode.at(0).at(0).value<PublicDefsData::PhotoModeType>(), PublicDefsData::ThermalOnly);
    QVERIFY(pButton->isEnabled());
}

void TestVideoMenu::photoModeVisibilitySetsWidths()
{
    QVideoMenuDialog menu;
    QCOMPARE(menu.width(), 200);
    menu.SetPhotoModeVisible(true, 1);
    // The photo mode button adds 48 to the plain width of 200, and the inner widget has to grow
    // along with the window.
    QCOMPARE(menu.width(), 248);
    QCOMPARE(menu.findChild<QWidget*>("widgetVideoMenu")->width(), 248);
    // The dialog is never shown here, so isVisible would be false in both cases; isHidden tells
    // the button's own state.
    QVERIFY(!Button(menu, "btnPhotoMode")->isHidden());
    menu.SetPhotoModeVisible(false, 3);
    QCOMPARE(menu.width(), 200);
    QVERIFY(Button(menu, "btnPhotoMode")->isHidden());
    QSignalSpy mode(&menu, &QVideoMenuDialog::signal_setPhotoMode);
    // The mode handed over with the hiding call still counts: 3 comes back as MeanFusion although
    // the button is hidden.
    menu.metaObject()->invokeMethod(&menu, "slot_btnPhotoMode_clicked");
    QCOMPARE(mode.at(0).at(0).value<PublicDefsData::PhotoModeType>(), PublicDefsData::MeanFusion);
}

// A compositor shades a window's whole rectangle: the tool bar's window is no larger than what it draws, with and
// without the photo mode button, and while recording (the record time box above the buttons, the buttons staying
// where they are on the screen).
void TestVideoMenu::windowIsWhatItDraws_data()
{
    QTest::addColumn<bool>("bPhotoMode");
    QTest::newRow("without the photo mode button") << false;
    QTest::newRow("with the photo mode button") << true;
}

void TestVideoMenu::windowIsWhatItDraws()
{
    QFETCH(bool, bPhotoMode);
    QVideoMenuDialog menu;
    menu.SetPhotoModeVisible(bPhotoMode, 1);
    // The time box opens above buttons that stay in place, so the window's top edge has to move
    // up; this position leaves it room.
    menu.move(300, 400);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(DrawnArea(menu), menu.rect());
    // Measured on the screen because the buttons' place inside the window changes when the box
    // appears above them. The size is part of the rectangle, so a resize would show too.
    const auto buttonsOnScreen = [&menu] {
        const QWidget* pButtons = menu.findChild<QWidget*>("widgetVideoMenu");
        return QRect(pButtons->mapToGlobal(QPoint()), pButtons->size());
    };
    // Taken once the window is exposed and before recording starts; both later comparisons go back
    // to it.
    const QRect buttons = buttonsOnScreen();

    Button(menu, "btnRecord")->click();
    menu.ShowRecordTime();
    QCOMPARE(DrawnArea(menu), menu.rect());
    QVERIFY(menu.findChild<QWidget*>("widgetRecordTime")->isVisible());
    // The window system may carry out a move later, so the comparison is repeated with events
    // running until it holds or times out.
    QTRY_COMPARE(buttonsOnScreen(), buttons);

    menu.StopRecord();
    QVERIFY(!menu.findChild<QWidget*>("widgetRecordTime")->isVisible());
    // The window must shrink again with the box gone, or an empty strip above the buttons would
    // still be shaded.
    QCOMPARE(DrawnArea(menu), menu.rect());
    QTRY_COMPARE(buttonsOnScreen(), buttons);
}

// The class with Q_OBJECT stands in this source file itself, so its moc output has to be included
// after it.
QTEST_MAIN(TestVideoMenu)
#include "tst_videomenu.moc"
