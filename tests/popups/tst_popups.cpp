/*
 * Drives the two popups of the camera tool bar, the fusion distance slider and the photo mode
 * list, from their arithmetic up to the pane that opens them. The distance tests share one
 * process-wide table: initTestCase fills it, the dialog reads it to label a slider position, and
 * the one test that sets the engine up differently puts it back. Widgets are reached by object
 * name, input is sent as Qt events, and signal spies count what the popups report. The last tests
 * open the popups through a pane, to check how they close along with the tool bar or on a press
 * outside.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include "FusionDistanceScale.h"
#include "FusionDistanceTable.h"
#include "FusionEngine.h"
#include "FusionFixtures.h"
#include "PublicDefsData.h"
#include "QFusionDistanceDialog.h"
#include "QPhotoModeDialog.h"
#include "QPhotoModeItemWidget.h"
#include "QVideoMenuDialog.h"
#include "QVideoViewWidget.h"
#include "StereoRectification.h"

using namespace PublicDefsData;

namespace {
// The table of the example: fB 20 over 0.2 to 4.0 m, disparities 5 to 100, 96 entries.
FusionDistanceTable ExampleTable()
{
    // Entry n is 20 / (5 + n): entry 0 is 20 / 5 = 4.00 m and entry 95 is 20 / 100 = 0.20 m.
    // distanceText_data relies on these numbers.
    const std::vector<float> entries =
        dual_align_fusion::distance_table(dual_align_fusion::disparity_range(20.0, 0.2f, 4.0f, 200), 4.0f);
    return FusionDistanceTable(entries.data(), int(entries.size()));
}

// Fills the process-wide table the way the dual-light camera does; returns the number of entries.
int SetUpEngine()
{
    return fusion_fixtures::Init(fusion_fixtures::kSmall, fusion_fixtures::Calibration(), FusionDistanceTable::Data());
}

// Goes through the same DistanceText function as distanceText, which checks it against fixed
// numbers. The dialog tests can therefore take its result as the text to expect from the
// process-wide table.
QString Expected(int nMax, int nPosition)
{
    return FusionDistanceScale::DistanceText(FusionDistanceTable::Read(), nMax, nPosition);
}

// Searches the whole tree of children. An unknown name gives null, so an object renamed in a form
// has to be renamed in these tests too.
template <typename T> T* Child(QObject* pParent, const char* pszName)
{
    return pParent->findChild<T*>(QString::fromLatin1(pszName));
}

// An item without a row widget gives a null entry and is not skipped, so indexes here match the
// list. listRebuiltAtEachOpening uses this to see that the widgets are gone.
QVector<QPhotoModeItemWidget*> Rows(QPhotoModeDialog& dialog)
{
    auto* pList = Child<QListWidget>(&dialog, "listWidgetPhotoMode");
    QVector<QPhotoModeItemWidget*> rows;
    for (int n = 0; n < pList->count(); ++n)
        rows << qobject_cast<QPhotoModeItemWidget*>(pList->itemWidget(pList->item(n)));
    return rows;
}

// The row that carries the check mark (1 to 4), or 0.
int CheckedRow(QPhotoModeDialog& dialog)
{
    // Two or more ticked rows give -1: with rows 1 and 3 ticked the value goes 0, 1, -1, and a
    // further tick keeps it at -1. Comparing with one row number therefore also proves that no
    // other row is ticked.
    int nChecked = 0;
    for (QPhotoModeItemWidget* pRow : Rows(dialog))
        if (pRow->IsSelected())
            nChecked = nChecked ? -1 : pRow->GetType();
    return nChecked;
}

// Takes the type as a position, type 1 at index 0, which holds only while all five rows are
// listed. With the thermal row alone, type 3 sits at index 0 and the test has to press it
// directly.
void PressRow(QPhotoModeDialog& dialog, int nType)
{
    QPhotoModeItemWidget* pRow = Rows(dialog).at(nType - 1);
    QTest::mousePress(pRow, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseRelease(pRow, Qt::LeftButton, {}, QPoint(100, 20));
}

// The pane on screen with its camera tool bar, as for a dual-light camera (the photo mode button shown).
bool ShowDualLightToolBar(QVideoViewWidget& pane)
{
    // The pane has to be on screen before the tool bar is shown, as the popup tests go on to check
    // visibility and send presses to a real window.
    pane.resize(800, 600);
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return false;
    pane.ShowVideoMenu(true);
    // ThermalOnly is the mode set here, so the list opened from the button is expected with row 3
    // ticked.
    pane.SetFusionParams(true, ThermalOnly, 5, 100, 60);
    return true;
}

} // namespace

class TestPopups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void clickedPosition_data();
    void clickedPosition();
    void distanceText_data();
    void distanceText();

    void valueLabelBeforeRange();
    void rangeShowsDistance_data();
    void rangeShowsDistance();
    void labelIsTheDistanceInUse_data();
    void labelIsTheDistanceInUse();
    void clickMovesHandle_data();
    void clickMovesHandle();
    void clickIgnoredWithoutWidthOrLeftButton();
    void dragSendsEachStep();
    void stepsSendTheirDistance_data();
    void stepsSendTheirDistance();
    void languageChangeKeepsDistance();
    void hideIsReported();

    void rowsAndCheckMark_data();
    void rowsAndCheckMark();
    void rowsTickAndEmitInOrder();
    void fusedRowsOnlyWhenOffered();
    void calibrationRowOpensDistance();
    void pressBesideRowsIgnored();
    void listRebuiltAtEachOpening();
    void languageChangeKeepsRows();
    void pressOutsideOnToolbarButtonCloses();
    void popupsLeaveWithTheToolBar_data();
    void popupsLeaveWithTheToolBar();
};

// QTest calls this once before the other tests. The type is registered so that signal spies can
// store PhotoModeType arguments, and the table must have entries before a dialog looks up a
// distance.
void TestPopups::initTestCase()
{
    qRegisterMetaType<PhotoModeType>("PublicDefsData::PhotoModeType");
    QVERIFY(SetUpEngine() > 0);
}

void TestPopups::clickedPosition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nMin");
    QTest::addColumn<int>("nMax");
    QTest::addColumn<int>("nExpected"); // -1: no position
    // The position is qRound((nMax - nMin) x / (nWidth - 1)) + nMin. Dividing by the width less
    // one makes pixel 223 of 224 land exactly on the maximum.
    QTest::newRow("left end") << 0 << 224 << 5 << 100 << 5;
    QTest::newRow("right end") << 223 << 224 << 5 << 100 << 100;
    QTest::newRow("a quarter: qRound(95 x 56 / 223) + 5") << 56 << 224 << 5 << 100 << 29;
    // 95 x 112 / 223 is 47.7, which rounds to 48 and gives 53; cutting off the fraction would give
    // 52.
    QTest::newRow("half way") << 112 << 224 << 5 << 100 << 53;
    // Pixels outside the slider, on either side, are held to the nearest end of the range.
    QTest::newRow("beyond the right end") << 300 << 224 << 5 << 100 << 100;
    QTest::newRow("left of the slider") << -20 << 224 << 5 << 100 << 5;
    QTest::newRow("slider without width") << 10 << 0 << 5 << 100 << -1;
    // The width less one is zero here, so the formula has nothing to divide by. The smallest
    // position is expected, unlike the slider without width, which has no position at all.
    QTest::newRow("one pixel wide") << 0 << 1 << 5 << 100 << 5;
    // More positions than pixels: the last pixel is still the largest position, not the one before it.
    QTest::newRow("right end of 300 steps") << 223 << 224 << 0 << 300 << 300;
    QTest::newRow("left end of 300 steps") << 0 << 224 << 0 << 300 << 0;
    QTest::newRow("right end of a camera's range") << 223 << 224 << 10 << 133 << 133;
}

void TestPopups::clickedPosition()
{
    QFETCH(int, x);
    QFETCH(int, nWidth);
    QFETCH(int, nMin);
    QFETCH(int, nMax);
    QFETCH(int, nExpected);
    const std::optional<int> nPosition = FusionDistanceScale::ClickedPosition(x, nWidth, nMin, nMax);
    // No row expects a negative position, so -1 is free to stand for an empty optional.
    QCOMPARE(nPosition.value_or(-1), nExpected);
}

void TestPopups::distanceText_data()
{
    QTest::addColumn<int>("nMax");
    QTest::addColumn<int>("nPosition");
    QTest::addColumn<QString>("sText");
    // The entry index is nMax - nPosition, held to the written entries. Position 25 gives 100 - 25
    // = 75, position 130 gives -30 and becomes 0, and position 0 of 300 gives 300 and becomes 95.
    QTest::newRow("maximum position: entry 0") << 100 << 100 << "4.00 m";
    QTest::newRow("minimum position: entry 95") << 100 << 5 << "0.20 m";
    QTest::newRow("entry 1: 20 / 6") << 100 << 99 << "3.33 m";
    QTest::newRow("entry 75: 20 / 80") << 100 << 25 << "0.25 m";
    QTest::newRow("position beyond the maximum: entry 0") << 100 << 130 << "4.00 m";
    QTest::newRow("index past the written entries: the last one") << 300 << 0 << "0.20 m";
}

void TestPopups::distanceText()
{
    QFETCH(int, nMax);
    QFETCH(int, nPosition);
    QFETCH(QString, sText);
    QCOMPARE(FusionDistanceScale::DistanceText(ExampleTable(), nMax, nPosition), sText);
    // Without a set-up there is no distance to show.
    QCOMPARE(FusionDistanceScale::DistanceText(FusionDistanceTable(), nMax, nPosition), QString("0.00 m"));
}

void TestPopups::valueLabelBeforeRange()
{
    QFusionDistanceDialog dialog;
    // One decimal and no space tell the form's own text from a computed distance, which is written
    // with two decimals and a space, such as 4.00 m.
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceValue")->text(), QString("4.0m"));
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceText")->text(), QString("融合距离"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::Popup));
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
}

void TestPopups::rangeShowsDistance_data()
{
    QTest::addColumn<int>("nMin");
    QTest::addColumn<int>("nMax");
    QTest::addColumn<int>("nPosition");
    QTest::addColumn<int>("nShown"); // the slider position that results
    QTest::newRow("maximum: the largest distance") << 5 << 100 << 100 << 100;
    QTest::newRow("minimum") << 5 << 100 << 5 << 5;
    QTest::newRow("inside") << 5 << 100 << 60 << 60;
    // A stored position outside the range is moved to the nearest end, and the label must follow
    // the moved position: -20 is shown as position 5.
    QTest::newRow("stored position below the range") << 5 << 100 << -20 << 5;
    QTest::newRow("stored position above the range") << 5 << 100 << 150 << 100;
    QTest::newRow("300 steps, far end") << 0 << 300 << 0 << 0;
    QTest::newRow("300 steps, middle") << 0 << 300 << 150 << 150;
    QTest::newRow("300 steps, near end") << 0 << 300 << 300 << 300;
}

void TestPopups::rangeShowsDistance()
{
    QFETCH(int, nMin);
    QFETCH(int, nMax);
    QFETCH(int, nPosition);
    QFETCH(int, nShown);
    QFusionDistanceDialog dialog;
    // The spy is attached before the range is set, so that a signal sent from within
    // SetDistanceRange would be counted.
    QSignalSpy spy(&dialog, &QFusionDistanceDialog::signal_setFusionDistance);
    dialog.SetDistanceRange(nMin, nMax, nPosition);
    auto* pSlider = Child<QSlider>(&dialog, "sliderFusionDistance");
    QCOMPARE(pSlider->minimum(), nMin);
    QCOMPARE(pSlider->maximum(), nMax);
    QCOMPARE(pSlider->value(), nShown);
    const FusionDistanceTable table = FusionDistanceTable::Read();
    // The slider runs against the table: position 60 of 100 reads entry 40. A range with more
    // steps than the table has entries stays on the last one.
    const int nIndex = std::min(nMax - nShown, table.Count() - 1);
    // Read straight from the table data and not through Expected, so a mistake in DistanceText
    // cannot hide in both sides of the comparison.
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceValue")->text(),
             QString::asprintf("%.2f m", double(FusionDistanceTable::Data()[nIndex])));
    // Setting the range is the program's doing, not the user's, so it must not be sent back as a
    // new distance.
    QCOMPARE(spy.count(), 0);
}

void TestPopups::labelIsTheDistanceInUse_data()
{
    // A longer baseline spreads the same distances over more disparities, so the two rows try the
    // label on ranges of different length.
    QTest::addColumn<double>("dBaseline");
    QTest::addColumn<int>("nSpan"); // at least
    QTest::newRow("disparities spanning 500") << 0.0807 << 499;
    QTest::newRow("disparities spanning about 1000") << 0.1205 << 990;
}

void TestPopups::labelIsTheDistanceInUse()
{
    QFETCH(double, dBaseline);
    QFETCH(int, nSpan);
    // The engine set up as the dual-light camera sets it up: its picture sizes, its table; the small set-up of
    // the other cases is put back afterwards.
    struct Restore {
        // A failing check returns from the test at once. The destructor runs on that path too, so
        // the following tests still find the small table.
        ~Restore() { SetUpEngine(); }
    } restore;
    using namespace fusion_fixtures;
    const int nCount = Init(kCamera, Calibration(Baseline::PositiveX, dBaseline), FusionDistanceTable::Data(),
                            kMinDistance, kMaxDistance, FusionDistanceTable::kCapacity);
    const int nMin = dual_align_fusion::fusion_get_min_disparity();
    const int nMax = dual_align_fusion::fusion_get_max_disparity();
    QVERIFY2(nMax - nMin >= nSpan, qPrintable(QString("%1 to %2").arg(nMin).arg(nMax)));

    QFusionDistanceDialog dialog;
    const auto* pLabel = Child<QLabel>(&dialog, "labelFusionDistanceValue");
    // Tries every position, since position and disparity mirror each other within the range. With
    // 5 to 100, position 60 stands for disparity 5 + 100 - 60 = 45, and position 5 for disparity
    // 100, the nearest distance.
    for (int nPosition = nMin; nPosition <= nMax; ++nPosition) {
        dialog.SetDistanceRange(nMin, nMax, nPosition);
        // Where the pictures line up at the disparity the camera takes for this position; the far end of the
        // slider shows the table's first entry, the largest distance.
        const double dInUse = nPosition == nMax ? double(kMaxDistance)
                                                : dual_align_fusion::fusion_set_disparity(nMin + nMax - nPosition);
        const QString sLabel = pLabel->text();
        // Two decimals can be off by 0.005 through rounding alone; the extra 0.0001 leaves room
        // for floating-point error. The last two characters, the space and the m, are cut off
        // before the number is read.
        QVERIFY2(sLabel.endsWith(" m") && std::abs(sLabel.chopped(2).toDouble() - dInUse) < 0.0051,
                 qPrintable(QString("position %1 shows %2 for %3 m").arg(nPosition).arg(sLabel).arg(dInUse)));
    }
    // A table entry for every disparity of the range.
    QCOMPARE(nCount, nMax - nMin + 1);
}

void TestPopups::clickMovesHandle_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("nPosition");
    QTest::newRow("a quarter") << 56 << 29;
    QTest::newRow("left end") << 0 << 5;
    QTest::newRow("right end") << 223 << 100;
}

void TestPopups::clickMovesHandle()
{
    QFETCH(int, x);
    QFETCH(int, nPosition);
    QFusionDistanceDialog dialog;
    dialog.SetDistanceRange(5, 100, 100);
    dialog.show();
    auto* pSlider = Child<QSlider>(&dialog, "sliderFusionDistance");
    // The x values of the rows are worked out for this width, as in clickedPosition_data. If the
    // form changes, this fails first and says why.
    QCOMPARE(pSlider->width(), 224);
    QSignalSpy spy(&dialog, &QFusionDistanceDialog::signal_setFusionDistance);
    QTest::mousePress(pSlider, Qt::LeftButton, {}, QPoint(x, pSlider->height() / 2));
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, QPoint(x, pSlider->height() / 2));
    // Press and release together must send one signal: neither the release nor the change of the
    // slider's value may add a second.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), nPosition);
    QCOMPARE(pSlider->value(), nPosition);
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceValue")->text(), Expected(100, nPosition));
}

// Both refusals are checked against one starting position: the right button while the slider has
// its width, then the left button when there is none and ClickedPosition gives nothing. Value 60
// at the end shows that neither moved the handle.
void TestPopups::clickIgnoredWithoutWidthOrLeftButton()
{
    QFusionDistanceDialog dialog;
    dialog.SetDistanceRange(5, 100, 60);
    dialog.show();
    auto* pSlider = Child<QSlider>(&dialog, "sliderFusionDistance");
    QSignalSpy spy(&dialog, &QFusionDistanceDialog::signal_setFusionDistance);
    QTest::mousePress(pSlider, Qt::RightButton, {}, QPoint(20, 11));
    QTest::mouseRelease(pSlider, Qt::RightButton, {}, QPoint(20, 11));
    pSlider->resize(0, pSlider->height());
    QTest::mousePress(pSlider, Qt::LeftButton, {}, QPoint(0, 11));
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, QPoint(0, 11));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(pSlider->value(), 60);
}

void TestPopups::dragSendsEachStep()
{
    QFusionDistanceDialog dialog;
    dialog.SetDistanceRange(5, 100, 100);
    auto* pSlider = Child<QSlider>(&dialog, "sliderFusionDistance");
    QSignalSpy spy(&dialog, &QFusionDistanceDialog::signal_setFusionDistance);
    // A drag: the handle held down while it moves.
    pSlider->setSliderDown(true);
    for (const int nPosition : {90, 70, 5})
        pSlider->setSliderPosition(nPosition);
    // Letting go of the handle must not send the last position again. By default QSlider also
    // raises both sliderMoved and valueChanged for each step of a drag, yet one signal per step is
    // expected.
    pSlider->setSliderDown(false);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 90);
    QCOMPARE(spy.at(1).at(0).toInt(), 70);
    QCOMPARE(spy.at(2).at(0).toInt(), 5);
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceValue")->text(), Expected(100, 5));
}

void TestPopups::stepsSendTheirDistance_data()
{
    QTest::addColumn<int>("nKey"); // 0: a turn of the wheel
    QTest::addColumn<int>("nWheelDelta");
    QTest::addColumn<int>("nPosition"); // from 60 on a 5 to 100 slider, single step 20, page step 10
    // One notch is 120. At three lines a notch that would be 3 x 20 = 60 steps, but
    // QAbstractSlider limits a turn to the page step, so 60 becomes 70.
    QTest::newRow("wheel forward") << 0 << 120 << 70;
    QTest::newRow("wheel back") << 0 << -120 << 50;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 40;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 80;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 80;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 70;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 50;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 5;
    QTest::newRow("End") << int(Qt::Key_End) << 0 << 100;
}

// Every way of moving the handle shows the distance of where it stops and sends that position once.
void TestPopups::stepsSendTheirDistance()
{
    QFETCH(int, nKey);
    QFETCH(int, nWheelDelta);
    QFETCH(int, nPosition);
    QFusionDistanceDialog dialog;
    dialog.SetDistanceRange(5, 100, 60);
    dialog.show();
    auto* pSlider = Child<QSlider>(&dialog, "sliderFusionDistance");
    QSignalSpy spy(&dialog, &QFusionDistanceDialog::signal_setFusionDistance);
    // No Qt key has the value 0, so it can mark the wheel rows.
    if (nKey) {
        QTest::keyClick(pSlider, Qt::Key(nKey));
    } else {
        const QPoint centre = pSlider->rect().center();
        // Only the angle delta is filled, as from a plain mouse wheel. The event is delivered
        // synchronously, so the result can be checked straight afterwards.
        QWheelEvent wheel(centre, pSlider->mapToGlobal(centre), QPoint(), QPoint(0, nWheelDelta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pSlider, &wheel);
    }
    QCOMPARE(pSlider->value(), nPosition);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), nPosition);
    QCOMPARE(Child<QLabel>(&dialog, "labelFusionDistanceValue")->text(), Expected(100, nPosition));
}

void TestPopups::languageChangeKeepsDistance()
{
    QTranslator english;
    QVERIFY(english.load(":/translation/Language_en.qm"));
    // Two dialogs, because the label has two states: without a range it shows the form's text,
    // with one it shows a distance that a new translation must not overwrite.
    QFusionDistanceDialog before, after;
    after.SetDistanceRange(5, 100, 70);
    const QString sDistance = Child<QLabel>(&after, "labelFusionDistanceValue")->text();
    qApp->installTranslator(&english); // posts the language change to every window
    // The language change is only posted, so the labels still hold the old text until the events
    // are processed.
    QCoreApplication::processEvents();
    QCOMPARE(Child<QLabel>(&after, "labelFusionDistanceText")->text(), QString("Fusion distance"));
    QCOMPARE(Child<QLabel>(&after, "labelFusionDistanceValue")->text(), sDistance);
    // Before a range is set the form's text is shown, translated.
    QCOMPARE(Child<QLabel>(&before, "labelFusionDistanceValue")->text(), QString("4.0m"));
    // Removing the translator checks the way back to the form's own language, which later tests
    // expect. If a check above fails, the destructor of QTranslator removes it instead.
    qApp->removeTranslator(&english);
    QCoreApplication::processEvents();
    QCOMPARE(Child<QLabel>(&after, "labelFusionDistanceText")->text(), QString("融合距离"));
    QCOMPARE(Child<QLabel>(&after, "labelFusionDistanceValue")->text(), sDistance);
}

void TestPopups::hideIsReported()
{
    QFusionDistanceDialog distance;
    QPhotoModeDialog photoMode;
    QSignalSpy spyDistance(&distance, &QFusionDistanceDialog::signal_setHidden);
    QSignalSpy spyPhotoMode(&photoMode, &QPhotoModeDialog::signal_setHidden);
    for (QDialog* pDialog : {static_cast<QDialog*>(&distance), static_cast<QDialog*>(&photoMode)}) {
        // A popup can go by hide() or by close(), and each must be reported once, which makes two
        // reports per dialog.
        pDialog->show();
        pDialog->hide();
        pDialog->show();
        pDialog->close();
    }
    QCOMPARE(spyDistance.count(), 2);
    QCOMPARE(spyPhotoMode.count(), 2);
}

void TestPopups::rowsAndCheckMark_data()
{
    QTest::addColumn<int>("nMode");
    QTest::addColumn<int>("nCheckedRow");
    QTest::newRow("detail fusion") << int(DetailFusion) << 1;
    QTest::newRow("mean fusion") << int(MeanFusion) << 2;
    QTest::newRow("thermal only") << int(ThermalOnly) << 3;
    QTest::newRow("visible only") << int(VisibleOnly) << 4;
    // An unknown mode still lists all five rows but ticks none.
    QTest::newRow("no such mode") << 7 << 0;
}

void TestPopups::rowsAndCheckMark()
{
    QFETCH(int, nMode);
    QFETCH(int, nCheckedRow);
    QPhotoModeDialog dialog;
    // The list is empty until ResetPhotoModeList is called; the constructor adds no rows.
    QVERIFY(Rows(dialog).isEmpty());
    dialog.ResetPhotoModeList(nMode);
    const QVector<QPhotoModeItemWidget*> rows = Rows(dialog);
    // The order is fixed: the text at index n belongs to the row of type n + 1. The first four
    // rows are modes, while the fifth opens the calibration and does not carry the tick.
    const QStringList texts = {"双光1", "双光2", "红外", "可见光", "配准"};
    QCOMPARE(rows.size(), 5);
    for (int n = 0; n < 5; ++n) {
        QVERIFY(rows[n]);
        QCOMPARE(rows[n]->GetType(), n + 1);
        QCOMPARE(Child<QLabel>(rows[n], "labelPhotoModeItemValue")->text(), texts[n]);
        QVERIFY(!Child<QLabel>(rows[n], "labelPhotoModeItemIcon2")->pixmap(Qt::ReturnByValue).isNull());
    }
    QCOMPARE(CheckedRow(dialog), nCheckedRow);
}

void TestPopups::rowsTickAndEmitInOrder()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(ThermalOnly);
    dialog.show();
    QSignalSpy spyMode(&dialog, &QPhotoModeDialog::signal_setPhotoModeType);
    QSignalSpy spyCalibration(&dialog, &QPhotoModeDialog::signal_setPhotoModeByCalibration);
    // Each choice closes the list.
    for (const int nRow : {4, 1, 2, 3}) {
        dialog.show();
        PressRow(dialog, nRow);
        QCOMPARE(CheckedRow(dialog), nRow);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(spyMode.count(), 4);
    const QList<PhotoModeType> expected = {VisibleOnly, DetailFusion, MeanFusion, ThermalOnly};
    for (int n = 0; n < 4; ++n)
        QCOMPARE(spyMode.at(n).at(0).value<PhotoModeType>(), expected[n]);
    QCOMPARE(spyCalibration.count(), 0);
}

void TestPopups::fusedRowsOnlyWhenOffered()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(ThermalOnly);
    // Five rows of 40 with a margin of 8 above and below: 8 + 5 x 40 + 8 = 216.
    QCOMPARE(dialog.size(), QSize(248, 216));

    // A camera that cannot fuse: the thermal row alone (only the fusion puts a plane under the visible picture),
    // the popup fitted to it.
    dialog.SetFusedModesOffered(false);
    // The offer takes effect when the list is built, so it has to be set before this call.
    dialog.ResetPhotoModeList(ThermalOnly);
    QVector<int> types;
    for (QPhotoModeItemWidget* pRow : Rows(dialog))
        types << pRow->GetType();
    QCOMPARE(types, (QVector<int>{3}));
    QCOMPARE(CheckedRow(dialog), 3);
    QCOMPARE(dialog.size(), QSize(248, 8 + 40 + 8));
    // The mask clips the window, so it has to be fitted again along with the size; one left from
    // five rows would still be 216 high.
    QCOMPARE(dialog.mask().boundingRect(), QRect(0, 0, 248, 56));
    dialog.show();
    QSignalSpy spyMode(&dialog, &QPhotoModeDialog::signal_setPhotoModeType);
    // The press alone chooses the mode, without waiting for the release.
    QTest::mousePress(Rows(dialog).at(0), Qt::LeftButton, {}, QPoint(100, 20));
    QCOMPARE(spyMode.count(), 1);
    QCOMPARE(spyMode.at(0).at(0).value<PhotoModeType>(), ThermalOnly);
    dialog.hide();

    // Offered again from the next opening.
    dialog.SetFusedModesOffered(true);
    dialog.ResetPhotoModeList(MeanFusion);
    QCOMPARE(Rows(dialog).size(), 5);
    QCOMPARE(CheckedRow(dialog), 2);
    QCOMPARE(dialog.size(), QSize(248, 216));
}

void TestPopups::calibrationRowOpensDistance()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(ThermalOnly);
    dialog.show();
    QStringList events;
    connect(&dialog, &QPhotoModeDialog::signal_setPhotoModeType, this,
            [&](PhotoModeType eMode) { events << QString("mode %1").arg(int(eMode)); });
    connect(&dialog, &QPhotoModeDialog::signal_setHidden, this, [&] { events << "hidden"; });
    connect(&dialog, &QPhotoModeDialog::signal_setPhotoModeByCalibration, this, [&] { events << "calibration"; });
    PressRow(dialog, 5);
    // The order counts: the list reports itself hidden before it asks for the calibration, so the
    // distance popup does not open while the list is still up.
    QCOMPARE(events, QStringList({"mode 0", "hidden", "calibration"}));
    QVERIFY(!dialog.isVisible());
    // The calibration row is an action and not a mode, so the tick stays on the thermal row.
    QCOMPARE(CheckedRow(dialog), 3);
}

void TestPopups::pressBesideRowsIgnored()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(MeanFusion);
    QSignalSpy spyMode(&dialog, &QPhotoModeDialog::signal_setPhotoModeType);
    // One point lies above and left of the list, the other far below its last row; neither meets a
    // row, so nothing is sent and the tick stays.
    dialog.slot_mousePressPos(QPoint(-10, -10));
    dialog.slot_mousePressPos(QPoint(100, 1000));
    QCOMPARE(spyMode.count(), 0);
    QCOMPARE(CheckedRow(dialog), 2);
}

void TestPopups::listRebuiltAtEachOpening()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(DetailFusion);
    const QPointer<QPhotoModeItemWidget> pOld = Rows(dialog).first();
    dialog.ResetPhotoModeList(VisibleOnly);
    // No events are processed in between, so the old row must be destroyed within the call itself;
    // a deferred deletion would leave the pointer set.
    QVERIFY(pOld.isNull());
    QCOMPARE(Rows(dialog).size(), 5);
    QCOMPARE(CheckedRow(dialog), 4);
    dialog.ClearItems();
    // ClearItems takes the row widgets away but leaves the items, so the list still has a first
    // entry and that entry is null.
    QVERIFY(!Rows(dialog).first());
}

void TestPopups::languageChangeKeepsRows()
{
    QPhotoModeDialog dialog;
    dialog.ResetPhotoModeList(MeanFusion);
    QEvent languageChange(QEvent::LanguageChange);
    // The event is sent without a translator, so the texts must come out as before, along with all
    // five rows and the tick.
    QCoreApplication::sendEvent(&dialog, &languageChange);
    QCOMPARE(Rows(dialog).size(), 5);
    QCOMPARE(Child<QLabel>(Rows(dialog)[4], "labelPhotoModeItemValue")->text(), QString("配准"));
    QCOMPARE(CheckedRow(dialog), 2);
    QCOMPARE(dialog.windowTitle(), QString("QPhotoModeDialog"));
}

void TestPopups::pressOutsideOnToolbarButtonCloses()
{
    QVideoViewWidget pane(0, false, true);
    QVERIFY(ShowDualLightToolBar(pane));
    auto* pMenu = pane.findChild<QVideoMenuDialog*>();
    auto* pPopup = pane.findChild<QPhotoModeDialog*>();
    QVERIFY(pMenu && pPopup);
    auto* pButton = Child<QPushButton>(pMenu, "btnPhotoMode");
    QVERIFY(pButton->isVisible());
    QSignalSpy spyOpen(pMenu, &QVideoMenuDialog::signal_setPhotoMode);

    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(pPopup->isVisible());
    QCOMPARE(CheckedRow(*pPopup), 3);

    // The press on the button reaches the open popup first, as the window system delivers it; a press that
    // closes a popup is replayed (as a new window system event) to the widget under it unless the popup says not.
    QWindow* pWindow = pMenu->windowHandle();
    // The press is sent to the window in its own coordinates. Sent to the button as a widget
    // event, it would bypass the open popup and prove nothing.
    const QPoint posInWindow = pButton->mapTo(pMenu, pButton->rect().center());
    QTest::mousePress(pWindow, Qt::LeftButton, {}, posInWindow);
    QVERIFY(!pPopup->isVisible());
    QVERIFY(pPopup->testAttribute(Qt::WA_NoMouseReplay));
    // A replayed press would arrive as a window system event, so it is given the chance to come in
    // before the popup is checked again. The signal count of 1 below shows that the button saw no
    // second click.
    QCoreApplication::processEvents();
    QTest::mouseRelease(pWindow, Qt::LeftButton, {}, posInWindow);
    QCoreApplication::processEvents();
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(spyOpen.count(), 1);

    // The next press on the button opens it again.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(pPopup->isVisible());
    QCOMPARE(spyOpen.count(), 2);
    pPopup->close();
}

void TestPopups::popupsLeaveWithTheToolBar_data()
{
    QTest::addColumn<bool>("fusionDistance");
    QTest::newRow("photo modes") << false;
    QTest::newRow("fusion distance") << true;
}

void TestPopups::popupsLeaveWithTheToolBar()
{
    QFETCH(bool, fusionDistance);
    QVideoViewWidget pane(0, false, true);
    QVERIFY(ShowDualLightToolBar(pane));
    QWidget* pPopup = fusionDistance ? static_cast<QWidget*>(pane.findChild<QFusionDistanceDialog*>())
                                     : static_cast<QWidget*>(pane.findChild<QPhotoModeDialog*>());
    if (fusionDistance)
        QMetaObject::invokeMethod(&pane, "slot_setPhotoModeByCalibration");
    else
        QTest::mouseClick(Child<QPushButton>(pane.findChild<QVideoMenuDialog*>(), "btnPhotoMode"), Qt::LeftButton);
    // The popup has to be up first, or its absence after the tool bar has gone would prove
    // nothing.
    QVERIFY(pPopup->isVisible());

    // The tool bar goes (the window is minimised, the page left): the popup that hangs from it goes too.
    pane.ShowVideoMenu(false);
    QVERIFY(!pPopup->isVisible());
}

// The widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
