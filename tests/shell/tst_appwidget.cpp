// The frameless top-level window: its geometry rules, title bar, moving, resizing, maximising, the close
// question, the questions of the open work before a quit, and the quit handler.
#include "AppSettings.h"
#include "AppWidget.h"
#include "GivenSizes.h"
#include "MainWindow.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QExportReportWidget.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "QTemplateSelectDialog.h"
#include "QTipMessageBoxByER.h"
#include "ReportControlType.h"
#include "ScreenFit.h"
#include "TipMessageBox.h"
#include "TopLevelWindows.h"
#include "WindowFrame.h"
#include "WindowRestoreWatch.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace WindowFrame;

// QtTest carries these two types through addColumn and QFETCH inside a QVariant, which takes a
// type of the program's own only once it is declared as a metatype. The declaration has to stand
// at global scope, outside any namespace, and before the first addColumn that names the type.
Q_DECLARE_METATYPE(WindowFrame::Region)
Q_DECLARE_METATYPE(QVector<WindowFrame::ScreenArea>)

namespace {

// Exit codes in the order in which they were reported. A list rather than one number, so that a
// test can tell no end at all (empty) from one end with 0, and would notice a second end. It is
// emptied in cleanup(), so no test sees the codes of the one before.
QList<int> g_endedWithCodes;

// Installed by initTestCase() as the function that ends the process. It only notes the code and
// returns, so the test goes on after a quit and can check what was left behind.
void RecordProcessEnd(int nExitCode)
{
    g_endedWithCodes.append(nExitCode);
}

// The global position is worked out from where the widget stands at the moment of the call. After
// a step that moved or resized the window, the same local point therefore means another place on
// the screen. sendEvent delivers at once, so the result can be checked on the next line; an event
// the widget ignores goes on to its parent, as a real one does.
void SendMouse(QWidget* pWidget, QEvent::Type eType, QPoint localPos, Qt::MouseButton eButton,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(eType, localPos, pWidget->mapToGlobal(localPos), eButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &event);
}

void Press(QWidget* pWidget, QPoint localPos)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, localPos, Qt::LeftButton, Qt::LeftButton);
}

// A move has no button of its own, hence NoButton; the left button counts as held because it is in
// the set of pressed buttons. That set is what makes this a drag, where Hover() is the same move
// with an empty set.
void MoveHeld(QWidget* pWidget, QPoint localPos)
{
    SendMouse(pWidget, QEvent::MouseMove, localPos, Qt::NoButton, Qt::LeftButton);
}

// Qt passes a move without a pressed button on only to a widget that tracks the mouse, so the
// tests that use this rely on the window doing so.
void Hover(QWidget* pWidget, QPoint localPos)
{
    SendMouse(pWidget, QEvent::MouseMove, localPos, Qt::NoButton, Qt::NoButton);
}

// The released button is named as the cause but is already missing from the set of pressed ones,
// as in a real release event.
void Release(QWidget* pWidget, QPoint localPos)
{
    SendMouse(pWidget, QEvent::MouseButtonRelease, localPos, Qt::LeftButton, Qt::NoButton);
}

// Lifts the window's size limits and sets it at 100,80 with size 500x400, where the frame tests
// measure from. (On the offscreen platform's 800x600 screen the window takes the screen's width as its minimum.)
void PlaceWindow(AppWidget& window)
{
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setMinimumSize(0, 0);
    window.setGeometry(100, 80, 500, 400);
}

// What the user saw while the close question was up.
struct CloseQuestionSeen {
    // Stays false when the question never came up. The other values are then the defaults, so this
    // is the first one to check.
    bool bSeen = false;
    bool bMaskVisible = false;
    QRect maskGeometry;
    QString sPage;
    QString sTitle;
    QPoint boxPos;
    QSize boxSize;
};

// Answers the close question with the named button once it is up.
void AnswerCloseQuestion(AppWidget& window, const char* sButton, CloseQuestionSeen& seen)
{
    auto* pPoll = new QTimer(&window);
    QObject::connect(pPoll, &QTimer::timeout, &window, [&window, pPoll, sButton, &seen]() {
        auto* pBox = window.findChild<TipMessageBox*>();
        // The box may exist before it is shown, and its position and size are worth reading only
        // once it is up, so the poll simply waits for its next turn.
        if (!pBox || !pBox->isVisible())
            return;
        // Stopped before the click below, so that the poll gives one answer and does not look for
        // another box afterwards.
        pPoll->stop();
        pPoll->deleteLater();
        // The window's own mask: the media library page keeps one of its own further down.
        if (auto* pMask = window.findChild<MaskLayerDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
            seen.bMaskVisible = pMask->isVisible();
            seen.maskGeometry = pMask->geometry();
        }
        // All of this is read before the click, because the answer takes the box and the mask
        // away.
        seen.sPage = pBox->findChild<QStackedWidget*>()->currentWidget()->objectName();
        seen.sTitle = pBox->findChild<QLabel*>("labelMessageQuestionTitle")->text();
        seen.boxPos = pBox->pos();
        seen.boxSize = pBox->size();
        seen.bSeen = true;
        QTest::mouseClick(pBox->findChild<QPushButton*>(sButton), Qt::LeftButton);
    });
    pPoll->start(10);
}

// Answers the report boxes as they come up, one answer each, in order.
void AnswerReportBoxes(QObject* pContext, QList<std::function<void(QTipMessageBoxByER&)>> answers)
{
    auto* pPoll = new QTimer(pContext);
    // The box answered last. The timer may see the same box again while it is closing, and must
    // not spend the next answer on it. A QPointer turns null when its box is deleted, so a later
    // box that happens to get the same address still counts as a new one.
    auto pAnswered = std::make_shared<QPointer<QTipMessageBoxByER>>();
    QObject::connect(pPoll, &QTimer::timeout, pContext, [pPoll, answers, pAnswered]() mutable {
        auto* pBox = qobject_cast<QTipMessageBoxByER*>(QApplication::activeModalWidget());
        if (!pBox || pBox == pAnswered->data())
            return;
        *pAnswered = pBox;
        // Taken out of the list before it runs, and the timer is stopped before the last one runs:
        // the answer usually closes the box, and by then nothing here may depend on it any more.
        const std::function<void(QTipMessageBoxByER&)> fnAnswer = answers.takeFirst();
        if (answers.isEmpty()) {
            pPoll->stop();
            pPoll->deleteLater();
        }
        fnAnswer(*pBox);
    });
    pPoll->start(10);
}

// The button must exist in the box under that name; findChild returns null for an unknown name,
// and nothing here checks for it.
void ClickBoxButton(QTipMessageBoxByER& box, const QString& sButton)
{
    QTest::mouseClick(box.findChild<QPushButton*>(sButton), Qt::LeftButton);
}

// The application directory of a test while it lives.
class AppDirectory
{
public:
    AppDirectory()
        : m_sOld(AppSettings::ApplicationDirectory())
    {
        // Done in the body, after the initialiser list has kept the old directory; the other way
        // round the temporary path would be taken for the old one.
        AppSettings::SetApplicationDirectory(m_dir.path());
    }
    // The body of a destructor runs before the members are destroyed, so the program is pointed
    // back to the old directory first and the temporary one is deleted, with its files, after
    // that.
    ~AppDirectory() { AppSettings::SetApplicationDirectory(m_sOld); }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_sOld;
};

// Compares with the window's geometry as the caller gives it, because after a yes the window is
// already closed. The check macros return from this helper only: a failure is recorded, but the
// calling test continues with its next line.
void VerifyCloseQuestion(const CloseQuestionSeen& seen, const QRect& windowGeometry)
{
    QVERIFY(seen.bSeen);
    QVERIFY(seen.bMaskVisible);
    // The mask has to cover the window exactly, neither the whole screen nor just the page.
    QCOMPARE(seen.maskGeometry, windowGeometry);
    QCOMPARE(seen.sPage, QString("pageQuestion"));
    QCOMPARE(seen.sTitle, QString("确定关闭软件？"));
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // The box is centred on the screen and not on the window, using the size it had while it was
    // visible.
    QCOMPARE(seen.boxPos, CenteredOnScreen(seen.boxSize, pScreen->geometry(), pScreen->availableGeometry()));
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// fills the table for the slot without that ending, which then runs once per row. The first group
// checks the geometry rules as plain functions on given numbers, so screens and scales the test
// machine lacks can be tried; the second group builds real windows, sends them events and looks at
// geometry, signals and the global closing flag.
class TestAppWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void regionAt_data();
    void regionAt();
    void cursorFor_data();
    void cursorFor();
    void resizedGeometry_data();
    void resizedGeometry();
    void centredOnScreen_data();
    void centredOnScreen();
    void ownerScreen_data();
    void ownerScreen();
    void fittedToScreen_data();
    void fittedToScreen();
    void droppedOnScreen_data();
    void droppedOnScreen();
    void gripKeptOnAnotherSize_data();
    void gripKeptOnAnotherSize();
    void centredOnTheScreen_data();
    void centredOnTheScreen();
    void givenSizes_data();
    void givenSizes();
    void restoredOnScreen_data();
    void restoredOnScreen();
    void wholeOnScreens_data();
    void wholeOnScreens();
    void wholeOnTheDisplay_data();
    void wholeOnTheDisplay();
    void inWholeSteps_data();
    void inWholeSteps();
    void keptInAreas_data();
    void keptInAreas();
    void restoreWatch_data();
    void restoreWatch();

    void windowForm();
    void moveToScreenCenter();
    void toolBarFollowsThePage();
    void toolBarLooksAreKept_data();
    void toolBarLooksAreKept();
    void edgeDragResizes_data();
    void edgeDragResizes();
    void hoverShowsTheRegionCursor();
    void titleDragMovesTheWindow();
    void pressOnAWindowButtonNeitherMovesNorResizes();
    void pressOnAButtonThatSlidesOffIt_data();
    void pressOnAButtonThatSlidesOffIt();
    void maximiseAndRestore();
    void minimiseReportsTheState();
    void closeQuestionAnsweredNoKeepsTheWindow();
    void closeQuestionAnsweredYesEndsTheProgram();
    void systemCloseQuitsWithoutQuestion();
    void quitClosesTheOpenDialogFirst();
    void windowsAreClosedOnceAtTheEnd();
    void quitAsksChangedEditors_data();
    void quitAsksChangedEditors();
};

// Runs once before all tests. The recorder must be in place before the first quit, or the process
// could end in the middle of the run.
void TestAppWidget::initTestCase()
{
    AppWidget::SetProcessEndFunction(&RecordProcessEnd);
}

// Runs after each test function and also after each row of a table. The closing flag is global to
// the program and a quit leaves it set, so without the reset the following tests would start in a
// program that believes it is closing.
void TestAppWidget::cleanup()
{
    g_endedWithCodes.clear();
    g_bAppClosing = false;
}

void TestAppWidget::regionAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Region>("region");

    // Window 200 x 100: left and top borders are x, y < 10; right and bottom x > 190, y > 90.
    QTest::newRow("top-left corner") << QPoint(9, 9) << RegionTopLeft;
    QTest::newRow("top-right corner") << QPoint(191, 0) << RegionTopRight;
    QTest::newRow("bottom-left corner") << QPoint(0, 91) << RegionBottomLeft;
    QTest::newRow("bottom-right corner") << QPoint(199, 99) << RegionBottomRight;
    QTest::newRow("left edge") << QPoint(0, 50) << RegionLeft;
    QTest::newRow("right edge") << QPoint(191, 50) << RegionRight;
    QTest::newRow("top edge") << QPoint(100, 9) << RegionTop;
    QTest::newRow("bottom edge") << QPoint(100, 91) << RegionBottom;
    QTest::newRow("x = 10 is inside") << QPoint(10, 50) << RegionNone;
    QTest::newRow("y = 10 is inside") << QPoint(100, 10) << RegionNone;
    QTest::newRow("x = 10 at the top is the top edge") << QPoint(10, 5) << RegionTop;
    QTest::newRow("x = w - 10 is inside") << QPoint(190, 50) << RegionNone;
    QTest::newRow("y = h - 10 is inside") << QPoint(100, 90) << RegionNone;
    QTest::newRow("centre") << QPoint(100, 50) << RegionNone;
    // There is no outer bound: a point left of the window still counts as the left border, as 3 px
    // outside does here.
    QTest::newRow("outside left") << QPoint(-3, 50) << RegionLeft;
}

void TestAppWidget::regionAt()
{
    QFETCH(QPoint, point);
    QFETCH(Region, region);
    QCOMPARE(RegionAt(point, QSize(200, 100)), region);
}

void TestAppWidget::cursorFor_data()
{
    QTest::addColumn<Region>("region");
    QTest::addColumn<int>("cursor");

    QTest::newRow("none") << RegionNone << int(Qt::ArrowCursor);
    QTest::newRow("left") << RegionLeft << int(Qt::SizeHorCursor);
    QTest::newRow("right") << RegionRight << int(Qt::SizeHorCursor);
    QTest::newRow("top") << RegionTop << int(Qt::SizeVerCursor);
    QTest::newRow("bottom") << RegionBottom << int(Qt::SizeVerCursor);
    // The two diagonal cursors go by the line the corner moves along: top-left and bottom-right
    // share the falling diagonal, top-right and bottom-left the rising one.
    QTest::newRow("top-left") << RegionTopLeft << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << RegionTopRight << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << RegionBottomLeft << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-right") << RegionBottomRight << int(Qt::SizeFDiagCursor);
}

void TestAppWidget::cursorFor()
{
    QFETCH(Region, region);
    QFETCH(int, cursor);
    // Both sides are compared as int, the type of the table's column, so a failure prints the two
    // numbers.
    QCOMPARE(int(CursorFor(region)), cursor);
}

void TestAppWidget::resizedGeometry_data()
{
    QTest::addColumn<Region>("region");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<QRect>("expected");

    // Window at (100, 100), 400 x 300 (right 499, bottom 399), minimum 200 x 150.
    QTest::newRow("left") << RegionLeft << QPoint(50, 0) << QRect(QPoint(50, 100), QPoint(499, 399));
    // The left side stops at right minus minimum width, 499 - 200 = 299. As QRect's right is the
    // last pixel inside, the result is 201 wide.
    QTest::newRow("left past the minimum stops")
        << RegionLeft << QPoint(450, 0) << QRect(QPoint(299, 100), QPoint(499, 399));
    QTest::newRow("right") << RegionRight << QPoint(700, 0) << QRect(QPoint(100, 100), QPoint(700, 399));
    // The right side follows the cursor below the minimum, to a width of 150 - 100 + 1 = 51. The
    // top-left corner does not move in this case, so the rule leaves the limit to the window's own
    // minimum size.
    QTest::newRow("right is not limited here")
        << RegionRight << QPoint(150, 0) << QRect(QPoint(100, 100), QPoint(150, 399));
    QTest::newRow("top") << RegionTop << QPoint(0, 40) << QRect(QPoint(100, 40), QPoint(499, 399));
    // The same stop for the top side: 399 - 150 = 249.
    QTest::newRow("top past the minimum stops")
        << RegionTop << QPoint(0, 390) << QRect(QPoint(100, 249), QPoint(499, 399));
    QTest::newRow("bottom") << RegionBottom << QPoint(0, 500) << QRect(QPoint(100, 100), QPoint(499, 500));
    QTest::newRow("top-left") << RegionTopLeft << QPoint(80, 90) << QRect(QPoint(80, 90), QPoint(499, 399));
    // A corner applies both rules, each axis for itself: x stops at 299 and y at 249, although the
    // cursor is at 480,380.
    QTest::newRow("top-left clamped")
        << RegionTopLeft << QPoint(480, 380) << QRect(QPoint(299, 249), QPoint(499, 399));
    QTest::newRow("top-right") << RegionTopRight << QPoint(600, 50) << QRect(QPoint(100, 50), QPoint(600, 399));
    QTest::newRow("bottom-left")
        << RegionBottomLeft << QPoint(20, 450) << QRect(QPoint(20, 100), QPoint(499, 450));
    QTest::newRow("bottom-right")
        << RegionBottomRight << QPoint(650, 480) << QRect(QPoint(100, 100), QPoint(650, 480));
    QTest::newRow("none") << RegionNone << QPoint(0, 0) << QRect(100, 100, 400, 300);
}

void TestAppWidget::resizedGeometry()
{
    QFETCH(Region, region);
    QFETCH(QPoint, cursor);
    QFETCH(QRect, expected);
    QCOMPARE(ResizedGeometry(region, QRect(100, 100, 400, 300), cursor, QSize(200, 150)), expected);
}

void TestAppWidget::centredOnScreen_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    // The height is taken from the area without the task bar: (1040 - 216) / 2 = 412, where the
    // full height would give 432. Across, (1920 - 571) / 2 = 674.5 becomes 674.
    QTest::newRow("box on a full HD screen with a task bar")
        << QSize(571, 216) << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1040) << QPoint(674, 412);
    QTest::newRow("odd halves round down")
        << QSize(101, 51) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(349, 274);
    // The area's own corner is added: 1920 + (1280 - 400) / 2 = 2360. Without it the box would
    // land on the first screen.
    QTest::newRow("second screen to the right")
        << QSize(400, 300) << QRect(1920, 0, 1280, 1024) << QRect(1920, 0, 1280, 984) << QPoint(2360, 342);
    // A widget larger than the screen gets a negative position, equal parts hanging over on both
    // sides. Here the half is dropped towards zero: (600 - 1025) / 2 = -212.5 gives -212.
    QTest::newRow("larger than the screen")
        << QSize(1620, 1025) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QPoint(-410, -212);
}

void TestAppWidget::centredOnScreen()
{
    QFETCH(QSize, widget);
    QFETCH(QRect, screen);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(CenteredOnScreen(widget, screen, available), expected);
}

void TestAppWidget::ownerScreen_data()
{
    // A full HD screen with a task bar, and a laptop screen to its right.
    const QVector<ScreenArea> screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                         {QRect(1920, 0, 1366, 768), QRect(1920, 0, 1366, 728)}};
    QTest::addColumn<QVector<ScreenArea>>("screens");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<int>("expected");

    QTest::newRow("owner on the second screen") << screens << QRect(2000, 40, 1200, 700) << 1;
    QTest::newRow("owner on the first screen") << screens << QRect(100, 40, 1620, 1000) << 0;
    // The centre decides, not the left edge: x runs from 1500 to 2699, its centre is 2099, and the
    // first screen ends at 1919.
    QTest::newRow("owner across both, its centre on the second")
        << screens << QRect(1500, 0, 1200, 700) << 1;
    QTest::newRow("owner left of every screen: the nearest") << screens << QRect(-3000, 0, 800, 600) << 0;
    // The centre is at 2799,1349. It lies straight below the second screen, 582 px under its last
    // row, while the first screen is also 880 px away sideways.
    QTest::newRow("owner below the second screen: the nearest") << screens << QRect(2600, 1200, 400, 300) << 1;
    // An empty owner rectangle falls to the first screen of the list.
    QTest::newRow("no owner") << screens << QRect() << 0;
    // Two 1920 x 1080 monitors at 1.5: each keeps its place and shrinks, leaving a gap at 1280-1919. The main window
    // centred on the desktop (0-3200) has its centre at 1599, in the gap, 320 px from the first screen.
    const QVector<ScreenArea> scaled = {{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 720)},
                                        {QRect(1920, 0, 1280, 720), QRect(1920, 0, 1280, 720)}};
    // Decided by a single pixel: the centre 1599 is 320 px from the first screen's last column
    // 1279 and 321 px from the second screen's first column 1920.
    QTest::newRow("centre in the gap between scaled screens") << scaled << QRect(790, -152, 1620, 1025) << 0;
    QTest::newRow("centre in the gap, nearer the second") << scaled << QRect(1700, 0, 400, 300) << 1;
    // The centre is at about 1899,-750, outside both screens on both axes. The vertical distance
    // is the same for the two, so the horizontal one decides: 21 px to the second against 620 px
    // to the first.
    QTest::newRow("centre in the gap and above it, nearer the second")
        << scaled << QRect(1700, -900, 400, 300) << 1;
}

void TestAppWidget::ownerScreen()
{
    QFETCH(QVector<ScreenArea>, screens);
    QFETCH(QRect, owner);
    QFETCH(int, expected);
    // Compares the geometry of the screen returned, which tells the screens apart because no two
    // in a list share one.
    QCOMPARE(OwnerScreen(owner, screens).geometry, screens.at(expected).geometry);
}

void TestAppWidget::fittedToScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    // The second of two 1920 x 1080 monitors, in Qt's pixels at its scale: 1920 + 1280 x 720 at 1.5, 1536 x 864 at
    // 1.25. The program's window: 1620 x 1025 wanted, a layout minimum of 1240 x 700.
    const QRect at150(1920, 0, 1280, 720);
    const QRect at125(1920, 0, 1536, 864);
    const QSize wanted(1620, 1025);
    const QSize minimum(1240, 700);
    // The size is limited to the area first, 1280 x 720, and the window then shrinks about its
    // centre: x goes from 1845 to about 2015. Only after that is it moved in, and as it is as wide
    // as the area, that leaves x = 1920.
    QTest::newRow("dragged to 1.5: the size it kept, shrunk about its centre and moved in")
        << QRect(1845, 11, 1620, 1025) << wanted << minimum << at150 << QRect(1920, 0, 1280, 720);
    // 1080 x 683 is the wanted size divided by 1.5, a size that was never chosen. The result is
    // built from the wanted size instead, so it grows to as much of that as the screen holds.
    QTest::newRow("moved by the manager to 1.5: the display's size grown back to fit the screen")
        << QRect(1960, 40, 1080, 683) << wanted << minimum << at150 << QRect(1920, 0, 1280, 720);
    QTest::newRow("dragged to 1.25, 38 px off its right and 19 off its bottom")
        << QRect(1974, 19, 1520, 864) << wanted << minimum << at125 << QRect(1920, 0, 1536, 864);
    QTest::newRow("a wanted size the screen holds is kept whole")
        << QRect(2000, 50, 1000, 600) << QSize(1000, 600) << QSize(800, 500) << at125
        << QRect(2000, 50, 1000, 600);
    // Grown about the centre: 340 px more width moves x back by 170, from 300 to 130, and 305 px
    // more height moves y back by half of that, from 200 to 48.
    QTest::newRow("back on a large screen: the wanted size, not the last screen's")
        << QRect(300, 200, 1280, 720) << wanted << minimum << QRect(0, 0, 1920, 1080)
        << QRect(130, 48, 1620, 1025);
    // The minimum is applied to the wanted size before the window is placed. 900 becomes 1240 and
    // x goes back by 170 to 1930; 500 becomes 700 and y goes back by 100 to 0.
    QTest::newRow("smaller than its minimum: grown to it")
        << QRect(2100, 100, 900, 500) << QSize(900, 500) << minimum << at150 << QRect(1930, 0, 1240, 700);
    // The limits are ranked: the screen's area wins over the minimum, because a window that cannot
    // be seen whole is the worse result.
    QTest::newRow("a minimum larger than the screen gives way to it")
        << QRect(1920, 0, 1280, 720) << wanted << QSize(1400, 800) << at150 << at150;
    // The size fits, so only the position changes: the last x at which 1620 px still fit into 1920
    // is 300.
    QTest::newRow("left on a screen that went, right of the one left")
        << QRect(3456, 0, 1620, 1025) << wanted << minimum << QRect(0, 0, 1920, 1040)
        << QRect(300, 0, 1620, 1025);
    QTest::newRow("above and left of the area: moved down and right")
        << QRect(-200, -100, 800, 600) << QSize(800, 600) << minimum << QRect(0, 40, 1920, 1040)
        << QRect(0, 40, 1240, 700);
    // An empty area means that no screen is known. The window is left alone rather than shrunk to
    // nothing.
    QTest::newRow("no screen: left as it is")
        << QRect(10, 20, 300, 200) << wanted << minimum << QRect() << QRect(10, 20, 300, 200);
}

void TestAppWidget::fittedToScreen()
{
    QFETCH(QRect, window);
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect fitted = ScreenFit::Fitted(window, wanted, minimum, available);
    QCOMPARE(fitted, expected);
    if (!available.isEmpty()) {
        // Two rules for every row with a screen: the result lies wholly in the area, and fitting
        // it a second time changes nothing. The second one matters where a fit leads to a geometry
        // change that calls for another fit: without it the window could creep a little further
        // each time.
        QVERIFY(available.contains(fitted));
        QCOMPARE(ScreenFit::Fitted(fitted, wanted, minimum, available), fitted);
    }
}

// Let go after a drag to a screen of another scale, at whatever size the window manager last gave it: the size it
// was given as far as the screen holds it, the title bar where it was let go, whole on the screen.
void TestAppWidget::droppedOnScreen_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QSize wanted(1620, 1025);
    // The size is restored with the top-left corner held, unlike in a fit, which works from the
    // centre: y stays 20. Then 317 + 1620 = 1937 is 17 px past the right end of 1920, so x moves
    // to 300.
    QTest::newRow("back at 1, with the width the last screen's least size gave and its height")
        << QRect(317, 20, 1603, 864) << wanted << QRect(0, 0, 1920, 1080) << QRect(300, 20, 1620, 1025);
    QTest::newRow("at 1.25, at its least size there")
        << QRect(1950, 30, 1282, 554) << wanted << QRect(1920, 0, 1536, 864) << QRect(1920, 0, 1536, 864);
    // Nothing has to move: 2000 + 1300 = 3300 is inside the right end 3456, and 50 + 750 = 800 is
    // inside 864.
    QTest::newRow("a wanted size the screen holds keeps its top-left corner")
        << QRect(2000, 50, 1240, 700) << QSize(1300, 750) << QRect(1920, 0, 1536, 864)
        << QRect(2000, 50, 1300, 750);
    QTest::newRow("no screen: left as it is")
        << QRect(10, 20, 300, 200) << wanted << QRect() << QRect(10, 20, 300, 200);
}

void TestAppWidget::droppedOnScreen()
{
    QFETCH(QRect, window);
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::Dropped(window, wanted, QSize(1240, 700), available), expected);
}

// Restored from the maximised state: on the screen it left, where it was as far as that screen's area (perhaps
// changed meanwhile) holds it; on another screen, at the same place on it and the size the user chose as far as it
// holds it; from a screen that is gone, fitted to the one it is on.
void TestAppWidget::restoredOnScreen_data()
{
    QTest::addColumn<QRect>("normal");
    QTest::addColumn<QRect>("normalArea");
    QTest::addColumn<QRect>("normalAreaNow");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    const QRect first(0, 0, 1920, 1080);
    const QRect second(1920, 0, 1920, 1080);
    const QSize wanted(1620, 1025);
    QTest::newRow("on the screen it left: where it was")
        << QRect(150, 27, 1620, 1025) << first << first << wanted << first << QRect(150, 27, 1620, 1025);
    QTest::newRow("that screen's resolution made smaller: whole on it")
        << QRect(150, 27, 1620, 1025) << first << QRect(0, 0, 1280, 1024) << wanted << QRect(0, 0, 1280, 1024)
        << QRect(0, 0, 1280, 1024);
    // The window keeps its offset from the corner of the area it left: 150,27 on the first screen
    // becomes 1920 + 150 = 2070 and 27 on the second.
    QTest::newRow("taken to the other screen by the manager: the same place and size there")
        << QRect(150, 27, 1620, 1025) << first << first << wanted << second << QRect(2070, 27, 1620, 1025);
    QTest::newRow("taken to a screen of 1.25: the size it holds of the one chosen")
        << QRect(150, 27, 1300, 750) << first << first << QSize(1300, 750) << QRect(1920, 0, 1536, 864)
        << QRect(2070, 27, 1300, 750);
    // The chosen size is larger than the screen on both axes, so it is cut to the whole area and
    // the offset of 150,27 has no room left.
    QTest::newRow("taken to a screen of 1.5: as much of the chosen size as it holds")
        << QRect(150, 27, 1620, 1025) << first << first << wanted << QRect(1920, 0, 1280, 720)
        << QRect(1920, 0, 1280, 720);
    // The empty rectangle says that the area the window was maximised from exists no longer. Its
    // old offset then means nothing, and the window is only moved in: x from 2070 to 300, with y
    // kept at 27.
    QTest::newRow("from a screen that is gone: fitted to the one left")
        << QRect(2070, 27, 1620, 1025) << second << QRect() << wanted << first << QRect(300, 27, 1620, 1025);
}

void TestAppWidget::restoredOnScreen()
{
    QFETCH(QRect, normal);
    QFETCH(QRect, normalArea);
    QFETCH(QRect, normalAreaNow);
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect restored =
        ScreenFit::Restored(normal, normalArea, normalAreaNow, wanted, QSize(1240, 700), available);
    QCOMPARE(restored, expected);
    QVERIFY(available.contains(restored));
}

// Whole on the screens taken together: across two screens side by side, but not past the end of one that went.
void TestAppWidget::gripKeptOnAnotherSize_data()
{
    // The grip is the point at which the cursor holds the window while it is dragged, in the
    // window's own coordinates. When the size changes under the drag, the grip has to be found
    // again so that the cursor stays on the same part of the title bar.
    QTest::addColumn<QPoint>("grip");
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<QPoint>("expected");
    const QSize atOne(1620, 1025);
    const QSize atOneAndAHalf(1280, 720);
    QTest::newRow("the logo, near the left edge: as far from it") << QPoint(102, 36) << atOne << atOneAndAHalf
                                                                  << QPoint(102, 36);
    // Measured from the nearer side: 1540 is 80 px from the right end of 1620, so it becomes 1280
    // - 80 = 1200.
    QTest::newRow("by the buttons, near the right edge: as far from it")
        << QPoint(1540, 36) << atOne << atOneAndAHalf << QPoint(1200, 36);
    // Each axis chooses its own side: y = 1000 is 25 px from the bottom of 1025 and becomes 720 -
    // 25 = 695, while x keeps its 10 px from the left.
    QTest::newRow("near the bottom, on a window shorter than that: as far from the bottom")
        << QPoint(10, 1000) << atOne << atOneAndAHalf << QPoint(10, 695);
    // 800 is slightly nearer the left side of 1620, so it would stay 800, but the new window is
    // 300 wide; the last pixel inside, 299, is used.
    QTest::newRow("a size smaller than the distance: inside the window")
        << QPoint(800, 36) << atOne << QSize(300, 200) << QPoint(299, 36);
}

void TestAppWidget::gripKeptOnAnotherSize()
{
    QFETCH(QPoint, grip);
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(QPoint, expected);
    QCOMPARE(ScreenFit::Grip(grip, from, to), expected);
}

void TestAppWidget::centredOnTheScreen_data()
{
    // The first monitor at 1 (0,0 1920x1080), the second at 1.5 beside it (1920,0 1280x720 in Qt's pixels).
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    const QRect second(1920, 0, 1280, 720);
    // Judged by the centre alone: the window begins 220 px left of the screen, but its centre 2339
    // is on it, so it is not moved.
    QTest::newRow("its centre on the screen: as it is")
        << QRect(1700, 10, 1280, 720) << second << QRect(1700, 10, 1280, 720);
    // Moved by the least that brings the centre on: the centre 1639 has to reach 1920, which is
    // 281 px, so x goes from 1000 to 1281. y is untouched.
    QTest::newRow("its centre left of the screen: just onto it")
        << QRect(1000, 10, 1280, 720) << second << QRect(1281, 10, 1280, 720);
    // The same on the vertical axis: the centre 859 goes up to the last row 719, 140 px, and y
    // from 500 to 360.
    QTest::newRow("its centre below the shorter screen: just up onto it")
        << QRect(2000, 500, 1280, 720) << second << QRect(2000, 360, 1280, 720);
    // The centre 2009 goes back to the last column 1919, 90 px, and x from 1200 to 1110.
    QTest::newRow("its centre right of the first screen: just back onto it")
        << QRect(1200, 27, 1620, 1025) << QRect(0, 0, 1920, 1080) << QRect(1110, 27, 1620, 1025);
    QTest::newRow("no screen: as it is") << QRect(1000, 10, 1280, 720) << QRect() << QRect(1000, 10, 1280, 720);
}

void TestAppWidget::centredOnTheScreen()
{
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::CentredOn(window, screen), expected);
}

// The sizes the window manager may answer the program with: those it asked for, the bounds of its limits, and a
// request held to limits (those of the screen the window has just left, perhaps, and then the new screen's), a pixel
// either way; any other size is the user's, also one made of the width of one noted size and the height of another.
void TestAppWidget::givenSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("bExplained");
    QTest::newRow("a request") << QSize(1620, 1025) << true;
    // One pixel less on both axes is still taken as the request.
    QTest::newRow("a request, a pixel off") << QSize(1619, 1024) << true;
    QTest::newRow("the least size") << QSize(1282, 554) << true;
    QTest::newRow("the greatest size") << QSize(1920, 1080) << true;
    // Comes from the request 2400 x 600: its width is cut to the greatest width 1920 and its
    // height is within the limits.
    QTest::newRow("a request held to the greatest width") << QSize(1920, 600) << true;
    // Comes from the request 1500 x 300: its height is raised to the least height 554.
    QTest::newRow("a request held to the least height") << QSize(1500, 554) << true;
    // Two steps: the first limits turn 1620 x 1025 into 1280 x 720, and the least width of the
    // second limits then raises 1280 to 1282.
    QTest::newRow("a request held to the last screen's limits, then to the new one's") << QSize(1282, 720) << true;
    // Each half is known, 1620 from one request and 720 from another, but no single request held
    // to limits gives the pair. Width and height are therefore matched together, not each by
    // itself.
    QTest::newRow("the width of one request, the height of another") << QSize(1620, 720) << false;
    QTest::newRow("the least width, a request's height") << QSize(1282, 1025) << false;
    QTest::newRow("the greatest width, the least height") << QSize(1920, 554) << false;
    QTest::newRow("the user's") << QSize(1420, 875) << false;
    QTest::newRow("a request's width, the user's height") << QSize(1620, 875) << false;
}

void TestAppWidget::givenSizes()
{
    QFETCH(QSize, size);
    QFETCH(bool, bExplained);
    GivenSizes given;
    // With nothing noted no size is explained, so every size would count as the user's.
    QVERIFY(!given.Explains(size));
    given.Note(QSize(1620, 1025));
    given.Note(QSize(2400, 600));
    given.Note(QSize(1500, 300));
    given.Note(QSize(1280, 720));
    // Limits are noted as a pair, least size first, then greatest. The order of the two calls
    // follows the screens: those of the screen just left, then those of the new one.
    given.NoteLimits(QSize(1280, 554), QSize(1280, 720));
    given.NoteLimits(QSize(1282, 554), QSize(1920, 1080));
    QCOMPARE(given.Explains(size), bExplained);
    // Limits set again at each change of screens are noted once: however often, they push out none noted before.
    for (int n = 0; n < 20; ++n)
        given.NoteLimits(QSize(100, 100), QSize(110, 110));
    QCOMPARE(given.Explains(size), bExplained);
    // Only the last ones: the manager answers within a few requests.
    for (int n = 0; n < 20; ++n) {
        // Twenty different requests and twenty different limits replace all the earlier ones, so
        // even the rows that were explained above no longer are. The new values are far from the
        // sizes in the table and explain none of them.
        given.Note(QSize(100 + n, 100 + n));
        given.NoteLimits(QSize(50 + n, 50 + n), QSize(200 + n, 200 + n));
    }
    QVERIFY(!given.Explains(size));
}

void TestAppWidget::wholeOnScreens_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("bWhole");
    QTest::newRow("on the first") << QRect(150, 27, 1620, 1025) << true;
    // The window lies on neither screen alone, but the two together cover it: its last row 826 is
    // still above the end of the lower screen at 864.
    QTest::newRow("across both") << QRect(1000, 27, 1620, 800) << true;
    // The second screen is 864 high and the window ends at 1100, below it. A check against the
    // rectangle around both screens would miss this.
    QTest::newRow("below the shorter second") << QRect(2000, 100, 1000, 1000) << false;
    QTest::newRow("past the right end") << QRect(3000, 27, 1620, 1025) << false;
}

void TestAppWidget::wholeOnScreens()
{
    QFETCH(QRect, window);
    QFETCH(bool, bWhole);
    QCOMPARE(ScreenFit::IsWholeIn(window, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1536, 864)}), bWhole);
}

// A screen's available area as Qt rounds it from the display's pixels, and the part of it a window takes: on the
// display, at the screen's scale, that window lies inside the display's work area whichever it was.
void TestAppWidget::wholeOnTheDisplay_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("workArea"); // in the display's pixels
    QTest::addColumn<QRect>("room");
    const QRect second(1920, 0, 1280, 720);
    // 1060 / 1.5 = 706.67 is rounded up to 707, and back on the display 707 * 1.5 = 1060.5 becomes
    // 1061, one pixel over the task bar. 706 gives 1059, which is inside.
    QTest::newRow("1.5, a task bar of 20 along the bottom") << second << 1.5 << QRect(1920, 0, 1920, 1060)
                                                              << QRect(1920, 0, 1280, 706);
    // Both ends are rounded: the top 40 / 1.5 becomes 27, which is 41 on the display, and the
    // height 1040 / 1.5 becomes 693, which is 1040. 41 + 1040 = 1081 passes the end at 1080, so
    // the height is 692.
    QTest::newRow("1.5, a panel of 40 along the top") << second << 1.5 << QRect(1920, 40, 1920, 1040)
                                                        << QRect(1920, 27, 1280, 692);
    // Here 693 would still fit, as it comes to 1040. But a work area of 1039 is rounded to 693 as
    // well, and the function sees only the rounded area, so it takes the height that suits both:
    // 692.
    QTest::newRow("1.5, a panel of 40 along the bottom") << second << 1.5 << QRect(1920, 0, 1920, 1040)
                                                           << QRect(1920, 0, 1280, 692);
    // 1060 / 1.25 is exactly 848, so nothing is lost in either direction and nothing has to be
    // given up.
    QTest::newRow("1.25, a task bar of 20 along the bottom") << QRect(1920, 0, 1536, 864) << 1.25
                                                               << QRect(1920, 0, 1920, 1060)
                                                               << QRect(1920, 0, 1536, 848);
    QTest::newRow("1, a task bar of 20: as Qt has it") << QRect(0, 0, 1920, 1080) << 1.0 << QRect(0, 0, 1920, 1060)
                                                         << QRect(0, 0, 1920, 1060);
    // An area that reaches the screen's own edges needs no reserve, since no bar lies beyond them.
    QTest::newRow("the whole screen: as it is") << second << 1.5 << QRect(1920, 0, 1920, 1080) << second;
}

void TestAppWidget::wholeOnTheDisplay()
{
    QFETCH(QRect, screen);
    QFETCH(qreal, scale);
    QFETCH(QRect, workArea);
    QFETCH(QRect, room);
    // As Qt reads the work area: its corner from the screen's and its size, each divided by the scale and rounded.
    const QPoint corner = screen.topLeft() + ((workArea.topLeft() - screen.topLeft()) / scale);
    // QSize divided by a scale rounds each side to the nearest whole number, up as well as down.
    // That is why the area can come out slightly larger than the real work area.
    const QRect available(corner, workArea.size() / scale);
    const QRect taken = ScreenFit::WholeOnDisplay(available, screen, scale);
    QCOMPARE(taken, room);
    // The window of that rectangle, on the display.
    const QRect onDisplay(screen.topLeft() + (taken.topLeft() - screen.topLeft()) * scale, taken.size() * scale);
    QVERIFY2(workArea.contains(onDisplay), qPrintable(QString("%1,%2 %3x%4").arg(onDisplay.x()).arg(onDisplay.y())
                                                          .arg(onDisplay.width()).arg(onDisplay.height())));
}

// The room of a screen of each scale at lengths a window keeps there: Qt has the window manager size a window in
// steps of one of its pixels in the display's, rounded, and openbox gives a window of another length the step below.
void TestAppWidget::inWholeSteps_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("kept");
    const QRect second(1920, 0, 1280, 706);
    // 706 * 1.5 = 1059 is not a multiple of the step of 2 display pixels, so the height goes down
    // by one: 705 * 1.5 = 1057.5 is rounded to 1058, which is.
    QTest::newRow("1.5: 1059 display pixels high, taken in to 1058") << second << 1.5 << QRect(1920, 0, 1280, 705);
    QTest::newRow("1.5: whole steps as it is") << QRect(1920, 0, 1280, 720) << 1.5 << QRect(1920, 0, 1280, 720);
    QTest::newRow("1.5: 1279.5 rounded to 1280, as it is") << QRect(0, 0, 853, 704) << 1.5 << QRect(0, 0, 853, 704);
    // 1097 * 1.75 is rounded to 1920, an even number, and the width stays. 707 * 1.75 is rounded
    // to 1237, which is odd, and the height becomes 706, or 1236 on the display. The corner is not
    // touched.
    QTest::newRow("1.75: steps of 2") << QRect(10, 20, 1097, 707) << 1.75 << QRect(10, 20, 1097, 706);
    // At 1.25 the step is rounded to 1, so any length will do, and even the odd 1059 display
    // pixels of the height are kept.
    QTest::newRow("1.25: steps of 1, as it is") << QRect(1920, 0, 1536, 847) << 1.25 << QRect(1920, 0, 1536, 847);
    QTest::newRow("1: as it is") << QRect(0, 0, 1919, 1059) << 1.0 << QRect(0, 0, 1919, 1059);
    QTest::newRow("empty: as it is") << QRect() << 1.5 << QRect();
}

void TestAppWidget::inWholeSteps()
{
    QFETCH(QRect, area);
    QFETCH(qreal, scale);
    QFETCH(QRect, kept);
    QCOMPARE(ScreenFit::InWholeSteps(area, scale), kept);
}

// A window of the program's own frame once the screens' areas have changed (the first monitor's work area now ends
// above a panel of 40).
void TestAppWidget::keptInAreas_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<bool>("bMaximised");
    QTest::addColumn<QRect>("kept");
    const QRect first(0, 0, 1920, 1040);
    // A maximised window takes the whole new area, whatever its own rectangle was.
    QTest::newRow("maximised: the area as it is now") << QRect(0, 0, 1920, 1080) << true << first;
    QTest::newRow("whole in it: where it is") << QRect(100, 50, 1200, 900) << false << QRect(100, 50, 1200, 900);
    // The window leaves the first area at the right, but the two areas together hold it, so a
    // place the user chose across two monitors is respected.
    QTest::newRow("across both monitors: where it is") << QRect(1500, 50, 1000, 700) << false
                                                        << QRect(1500, 50, 1000, 700);
    // The window ends at 300 + 900 = 1200, 160 px below the area. Its size fits, so it moves up by
    // that much, to y = 140.
    QTest::newRow("over the panel: moved up") << QRect(100, 300, 1200, 900) << false << QRect(100, 140, 1200, 900);
    QTest::newRow("taller than the area: as tall as it") << QRect(100, 0, 1620, 1080) << false
                                                          << QRect(100, 0, 1620, 1040);
}

void TestAppWidget::keptInAreas()
{
    QFETCH(QRect, window);
    QFETCH(bool, bMaximised);
    QFETCH(QRect, kept);
    const QRect first(0, 0, 1920, 1040);
    // The two equal rectangles are areas of the first monitor, and the list holds all areas side
    // by side. The minimum of 800 x 600 is smaller than any window in the table, so it does not
    // affect the results.
    QCOMPARE(ScreenFit::KeptInAreas(window, bMaximised, QSize(800, 600), first, first,
                                    {first, QRect(1920, 0, 1536, 864)}),
             kept);
}

void TestAppWidget::restoreWatch_data()
{
    // Exposure changes in turn, each with the state Qt holds then ("minimised" or "normal"); "back" marks the one
    // on which the window counts as brought back while Qt still holds it minimised.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("back");
    QTest::newRow("minimised, gone, back still minimised")
        << QStringList{"shown normal", "gone minimised", "shown minimised"} << 2;
    // The first step shows the window while Qt already holds it minimised, before it has gone.
    // That is no return, so a return needs a disappearance while minimised first.
    QTest::newRow("exposed between the minimise and its taking effect")
        << QStringList{"shown minimised", "gone minimised", "shown minimised"} << 2;
    // The value -1 matches no step, so in such a row no step may report a return.
    QTest::newRow("Qt saw the restore itself") << QStringList{"gone minimised", "shown normal"} << -1;
    QTest::newRow("gone without a minimise") << QStringList{"gone normal", "shown minimised"} << -1;
    // A return is reported once; the second showing needs a new disappearance before it can count.
    QTest::newRow("back once, then shown again") << QStringList{"gone minimised", "shown minimised", "shown minimised"}
                                                   << 1;
}

void TestAppWidget::restoreWatch()
{
    QFETCH(QStringList, steps);
    QFETCH(int, back);
    WindowRestoreWatch watch;
    for (int i = 0; i < steps.size(); ++i) {
        // Every step is checked and not just the marked one, so a report that comes too early
        // fails as well. The watch carries its state from step to step and is new for each row.
        const bool bBack = watch.ExposureChanged(steps[i].startsWith("shown"), steps[i].endsWith("minimised"));
        QCOMPARE(bBack, i == back);
    }
}

void TestAppWidget::windowForm()
{
    AppWidget window;
    QCOMPARE(window.windowTitle(), QString("Corvale"));
    QVERIFY(window.isWindow());
    const Qt::WindowFlags frameless = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    // Masked with the expected flags, so that all of them must be set while further flags of the
    // window are allowed.
    QCOMPARE(window.windowFlags() & frameless, frameless);

    auto* pTitle = window.findChild<QWidget*>("widgetTitle");
    QCOMPARE(pTitle->maximumHeight(), 72);
    QCOMPARE(pTitle->minimumHeight(), 72);
    auto* pLogo = window.findChild<QLabel*>("labelLogo");
    QCOMPARE(pLogo->minimumSize(), QSize(165, 40));
    // Asked for by value: the older form of pixmap() returns a pointer, which may be null when
    // there is no picture.
    QVERIFY(!pLogo->pixmap(Qt::ReturnByValue).isNull());
    for (const char* sName : {"btnAppMin", "btnAppMax", "btnAppClose"}) {
        auto* pButton = window.findChild<QPushButton*>(sName);
        QCOMPARE(pButton->minimumSize(), QSize(40, 40));
        QCOMPARE(pButton->iconSize(), QSize(24, 24));
        QVERIFY(!pButton->icon().isNull());
    }
    auto* pToolBars = window.findChild<QStackedWidget*>("stackedWidgetToolBar");
    QCOMPARE(pToolBars->count(), 3);
    QCOMPARE(pToolBars->currentWidget()->objectName(), QString("pageNoneToolBar"));

    auto* pMainWindow = window.findChild<MainWindow*>();
    QVERIFY(pMainWindow);
    QCOMPARE(pMainWindow->parentWidget(), window.findChild<QWidget*>("widgetMainWindow"));
    // A child widget embedded in the frame, not a second top-level window behind it.
    QVERIFY(!pMainWindow->isWindow());

    // Sized to the page host plus the title bar, then capped to the screen and centred on it.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    // The width limit is the full screen's, the height limit that of the area without the task
    // bar.
    QCOMPARE(window.maximumSize(), QSize(pScreen->geometry().width(), pScreen->availableGeometry().height()));
    // 953 is the page's height and 72 the title bar's, together 1025. On a screen of 800 x 600
    // without a bar, boundedTo turns 1620 x 1025 into 800 x 600.
    QCOMPARE(window.size(), window.maximumSize().boundedTo(QSize(1620, 953 + 72)));
}

void TestAppWidget::moveToScreenCenter()
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    QWidget small;
    small.resize(300, 200);
    AppWidget::MoveToScreenCenter(&small);
    QCOMPARE(small.pos(), CenteredOnScreen(QSize(300, 200), pScreen->geometry(), pScreen->availableGeometry()));
    // Centring also sets a greatest size, even on a widget small enough not to need it, so a later
    // growth stays within the screen too.
    QCOMPARE(small.maximumSize(), QSize(pScreen->geometry().width(), pScreen->availableGeometry().height()));

    QWidget large;
    large.resize(pScreen->geometry().width() + 400, pScreen->geometry().height() + 300);
    AppWidget::MoveToScreenCenter(&large);
    // The resize above went beyond the screen on both axes. Setting the greatest size shrinks the
    // widget to it, which has to happen before the position is worked out.
    QCOMPARE(large.size(), large.maximumSize());
    // Centred at the size it was capped to, so it lies wholly on the screen.
    QCOMPARE(large.pos(), CenteredOnScreen(large.size(), pScreen->geometry(), pScreen->availableGeometry()));
    QVERIFY(pScreen->geometry().contains(large.geometry()));
}

void TestAppWidget::toolBarFollowsThePage()
{
    AppWidget window;
    auto* pToolBars = window.findChild<QStackedWidget*>("stackedWidgetToolBar");
    const struct {
        const char* sButton;
        int nToolBar;
    } steps[] = {{"btnOnlineAnalysis", 1}, {"btnOfflineAnalysis", 2}, {"btnExportReport", 0}, {"btnOnlineAnalysis", 1},
                 {"btnDocument", 0}};
    for (const auto& step : steps) {
        window.findChild<QPushButton*>(step.sButton)->click();
        QCOMPARE(pToolBars->currentIndex(), step.nToolBar);
    }
}

// The tool bars' buttons change their look (usable or not) as the pages tell, at every camera found and every file
// opened: the looks they come back to are the icons they had. An icon made anew at each change left its pictures
// in Qt's pixmap cache under keys that no later icon asks for, a few kilobytes more at every photo opened.
void TestAppWidget::toolBarLooksAreKept_data()
{
    QTest::addColumn<int>("nToolBar"); // page of stackedWidgetToolBar
    QTest::newRow("live tool bar, cameras found and gone") << 1;
    QTest::newRow("offline tool bar, photos and videos opened and closed") << 2;
}

void TestAppWidget::toolBarLooksAreKept()
{
    QFETCH(int, nToolBar);
    AppWidget window;
    auto* pMain = window.findChild<MainWindow*>();
    // The buttons of the chosen bar only; those of the other pages are not affected by the signal
    // and would pass without proving anything.
    const QList<QPushButton*> buttons =
        window.findChild<QStackedWidget*>("stackedWidgetToolBar")->widget(nToolBar)->findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    // One set of icon keys for each button. cacheKey() is the same for copies of one icon and
    // differs for an icon made anew, so the size of the set is the number of different icons seen.
    QHash<QPushButton*, QSet<qint64>> looks;
    constexpr int kChanges = 9;
    for (int n = 0; n < kChanges; ++n) {
        // The live bar switches between on and off. The offline bar goes through three states in
        // turn, true and false, then true and true, then false and false, so nine changes show
        // each of them three times.
        if (nToolBar == 1)
            emit pMain->GetOnlineAnalysisWidget()->signal_setOnlineTitleStatus(n % 2 == 0);
        else
            emit pMain->GetOfflineAnalysisWidget()->signal_setOfflineTitleStatus(n % 3 != 2, n % 3 == 1);
        for (QPushButton* pButton : buttons)
            looks[pButton].insert(pButton->icon().cacheKey());
    }
    // Usable or not: two looks at most.
    for (auto it = looks.cbegin(); it != looks.cend(); ++it)
        QVERIFY2(it.value().size() <= 2, qPrintable(QStringLiteral("%1: %2 icons in %3 changes")
                                                         .arg(it.key()->objectName())
                                                         .arg(it.value().size())
                                                         .arg(kChanges)));
}

void TestAppWidget::edgeDragResizes_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected");

    // The window stands at (100, 80), 500 x 400; offsets are relative to its top-left corner.
    QTest::newRow("right edge") << QPoint(495, 200) << QPoint(560, 210) << QRect(100, 80, 561, 400);
    QTest::newRow("bottom edge") << QPoint(250, 395) << QPoint(250, 430) << QRect(100, 80, 500, 431);
    // Local -50 is 50 on the screen. The right side stays at 599, so the width becomes 550.
    QTest::newRow("left edge") << QPoint(2, 200) << QPoint(-50, 200) << QRect(50, 80, 550, 400);
    // Both sides follow to 120,110 while the opposite corner stays at 599,479, which leaves 480 x
    // 370.
    QTest::newRow("top-left corner") << QPoint(3, 3) << QPoint(20, 30) << QRect(120, 110, 480, 370);
    QTest::newRow("bottom-right corner") << QPoint(497, 397) << QPoint(519, 419) << QRect(100, 80, 520, 420);
}

void TestAppWidget::edgeDragResizes()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);

    AppWidget window;
    window.setMinimumSize(200, 150);
    PlaceWindow(window);
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);

    Press(&window, press);
    MoveHeld(&window, drag);
    QCOMPARE(window.geometry(), expected);
    QCOMPARE(moves.count(), 1);
    // The second value of the signal is false for a resize and true for a move by the title bar,
    // so a receiver can tell the two apart.
    QCOMPARE(moves.first().at(1).toBool(), false);
    Release(&window, drag);
    // The arrow returns with the release itself, before any further move arrives.
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

    // Released: moving on changes nothing.
    Hover(&window, drag + QPoint(5, 5));
    QCOMPARE(window.geometry(), expected);
}

void TestAppWidget::hoverShowsTheRegionCursor()
{
    AppWidget window;
    PlaceWindow(window);
    const struct {
        QPoint point;
        Qt::CursorShape eCursor;
    } cases[] = {{QPoint(2, 200), Qt::SizeHorCursor},      {QPoint(250, 2), Qt::SizeVerCursor},
                 {QPoint(2, 2), Qt::SizeFDiagCursor},      {QPoint(497, 2), Qt::SizeBDiagCursor},
                 {QPoint(250, 200), Qt::ArrowCursor}};
    // The same window is used for all points, so each cursor has to replace the one before; the
    // last point, in the middle, shows that the arrow comes back.
    for (const auto& hover : cases) {
        Hover(&window, hover.point);
        QCOMPARE(window.cursor().shape(), hover.eCursor);
    }
}

void TestAppWidget::titleDragMovesTheWindow()
{
    AppWidget window;
    PlaceWindow(window);
    auto* pTitle = window.findChild<QWidget*>("widgetTitle");
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);

    Press(pTitle, QPoint(200, 30));
    MoveHeld(pTitle, QPoint(260, 50));
    // The window moves by the cursor's way, 60 to the right and 20 down, so the press point stays
    // under the cursor and the size is unchanged.
    QCOMPARE(window.geometry(), QRect(160, 100, 500, 400));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first().at(0).toPoint(), QPoint(160, 100));
    QCOMPARE(moves.first().at(1).toBool(), true);

    // A held move that reaches the window rather than the title bar does not drag it.
    MoveHeld(&window, QPoint(300, 200));
    QCOMPARE(window.pos(), QPoint(160, 100));
    // The release goes to the title bar, which took the press, so the drag is properly ended
    // before the window is destroyed.
    Release(pTitle, QPoint(260, 50));
}

void TestAppWidget::pressOnAWindowButtonNeitherMovesNorResizes()
{
    AppWidget window;
    PlaceWindow(window);
    auto* pButton = window.findChild<QPushButton*>("btnAppMin");
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);

    // Near the button's own corner, but far from the window's edges.
    Press(pButton, QPoint(2, 2));
    MoveHeld(pButton, QPoint(30, 25));
    // Released off the button, so it does not click.
    Release(pButton, QPoint(-100, 100));
    QCOMPARE(window.geometry(), QRect(100, 80, 500, 400));
    QCOMPARE(moves.count(), 0);
}

void TestAppWidget::pressOnAButtonThatSlidesOffIt_data()
{
    QTest::addColumn<QString>("sButton");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("leave");

    // Points in the button's own coordinates; the buttons are 40 x 40, far from the window's edges. Held off the
    // button, the moves pass from it to the title bar.
    QTest::newRow("minimise, left edge, off to the left") << "btnAppMin" << QPoint(2, 20) << QPoint(-60, 20);
    QTest::newRow("minimise, top edge, off to the top") << "btnAppMin" << QPoint(20, 2) << QPoint(20, -12);
    QTest::newRow("minimise, middle, off below") << "btnAppMin" << QPoint(20, 20) << QPoint(20, 90);
    QTest::newRow("close, top-left corner, off to the left") << "btnAppClose" << QPoint(3, 3) << QPoint(-30, 3);
    QTest::newRow("tool-bar button, left edge, off to the left") << "btnOnlineTrack" << QPoint(2, 20)
                                                                << QPoint(-80, 25);
}

// A press on a title-bar or tool-bar button that slides off it while held neither resizes nor moves the window.
void TestAppWidget::pressOnAButtonThatSlidesOffIt()
{
    QFETCH(QString, sButton);
    QFETCH(QPoint, press);
    QFETCH(QPoint, leave);

    AppWidget window;
    window.setMinimumSize(200, 150);
    PlaceWindow(window);
    // The tool-bar button of the last row is on this page, and a button on a hidden page is not
    // visible. The signal on the next line makes it usable; both are needed for the check of the
    // button below.
    window.findChild<QStackedWidget*>("stackedWidgetToolBar")->setCurrentIndex(1);
    emit window.findChild<MainWindow*>()->signal_setOnlineTitleStatus(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken after showing, because the window may be placed again when it is shown.
    const QRect before = window.geometry();
    auto* pButton = window.findChild<QPushButton*>(sButton);
    QVERIFY(pButton && pButton->isEnabled() && pButton->isVisible());
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);

    Press(pButton, press);
    // Shows that the press really reached the button, without which the rest of the test would
    // pass for the wrong reason.
    QVERIFY(pButton->isDown());
    // Four steps instead of one jump, so that moves arrive on the button and beside it. From 20,20
    // to 20,90 y goes 38, 55, 73, 90: the first is still on the button of 40 px, the others are
    // off it. Off it, the button ignores the moves and Qt hands them to its parent.
    for (int nStep = 1; nStep <= 4; ++nStep)
        MoveHeld(pButton, press + (leave - press) * nStep / 4);
    // Not down any more, so the moves did leave the button, and the release beside it will not
    // click. For the minimise and close buttons a click here would change or end the test.
    QVERIFY(!pButton->isDown());
    QCOMPARE(window.geometry(), before);
    QCOMPARE(moves.count(), 0);
    Release(pButton, leave);
    QCOMPARE(window.geometry(), before);
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void TestAppWidget::maximiseAndRestore()
{
    AppWidget window;
    PlaceWindow(window);
    auto* pMax = window.findChild<QPushButton*>("btnAppMax");
    QSignalSpy moves(&window, &AppWidget::signal_moveApp);
    const QScreen* pScreen = QGuiApplication::primaryScreen();

    pMax->click();
    QCOMPARE(window.geometry(), pScreen->availableGeometry());
    // Maximising is done by geometry alone and Qt's window state stays normal, so code that asks
    // Qt whether the window is maximised gets no for an answer.
    QCOMPARE(window.windowState(), Qt::WindowNoState);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.first().at(0).toPoint(), QPoint(0, 0));
    // Reported as no move by the title bar, though the position changes from 100,80 to the area's
    // corner.
    QCOMPARE(moves.first().at(1).toBool(), false);

    // Maximised: borders show the arrow and neither edges nor the title bar change the window.
    Hover(&window, QPoint(2, 200));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    Press(&window, QPoint(2, 200));
    MoveHeld(&window, QPoint(60, 200));
    Release(&window, QPoint(60, 200));
    auto* pTitle = window.findChild<QWidget*>("widgetTitle");
    Press(pTitle, QPoint(300, 30));
    MoveHeld(pTitle, QPoint(350, 60));
    Release(pTitle, QPoint(350, 60));
    QCOMPARE(window.geometry(), pScreen->availableGeometry());

    pMax->click();
    QCOMPARE(window.geometry(), QRect(100, 80, 500, 400));
    // The greatest size was lifted by PlaceWindow() and is the screen's again after restoring.
    QCOMPARE(window.maximumSize(), QSize(pScreen->geometry().width(), pScreen->availableGeometry().height()));
    // One signal for maximising and one for restoring. The presses and drags in between have sent
    // none.
    QCOMPARE(moves.count(), 2);
}

void TestAppWidget::minimiseReportsTheState()
{
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy states(&window, &AppWidget::signal_setWindowStatus);
    window.findChild<QPushButton*>("btnAppMin")->click();
    // The window system reports the new state later, through the event loop, so the test waits for
    // it; QTRY_VERIFY keeps events running until the condition holds or its time is up.
    QTRY_VERIFY(!states.isEmpty());
    QCOMPARE(states.last().first().toBool(), true);
    // A button left disabled by the minimise would be dead once the window is back.
    QVERIFY(window.findChild<QPushButton*>("btnAppMin")->isEnabled());
    window.showNormal();
    QTRY_COMPARE(states.last().first().toBool(), false);
}

void TestAppWidget::closeQuestionAnsweredNoKeepsTheWindow()
{
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CloseQuestionSeen seen;
    AnswerCloseQuestion(window, "btnCancelQuestion", seen);
    // This call blocks until the question is answered, so on the next line everything is already
    // over.
    window.findChild<QPushButton*>("btnAppClose")->click();

    VerifyCloseQuestion(seen, window.geometry());
    QVERIFY(window.isVisible());
    // The box and the mask are destroyed, not just hidden. Otherwise a pair would be left in the
    // window after every no, and the next search for the box could find the old one.
    QVERIFY(!window.findChild<TipMessageBox*>());
    QVERIFY(!window.findChild<MaskLayerDialog*>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(!g_bAppClosing);
    QVERIFY(g_endedWithCodes.isEmpty());
}

void TestAppWidget::closeQuestionAnsweredYesEndsTheProgram()
{
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CloseQuestionSeen seen;
    // Read while the window is still open, for the check after the end.
    const QRect windowGeometry = window.geometry();
    AnswerCloseQuestion(window, "btnYesQuestion", seen);
    // Queued instead of called, so that the click happens inside exec() below and the quit it
    // causes has a running loop to end.
    QTimer::singleShot(0, window.findChild<QPushButton*>("btnAppClose"), &QPushButton::click);

    // This is a check too: the test fails if the expected message does not appear, so the clean-up
    // at the quit must have run.
    QTest::ignoreMessage(QtDebugMsg, "Cleaning up resources...");
    // The real event loop: yes closes the window, which ends the loop and runs the quit handler.
    QCOMPARE(QApplication::exec(), 0);
    VerifyCloseQuestion(seen, windowGeometry);
    QVERIFY(!window.isVisible());
    QVERIFY(g_bAppClosing);
    // Exactly one end, with code 0.
    QCOMPARE(g_endedWithCodes, QList<int>{0});
}

void TestAppWidget::systemCloseQuitsWithoutQuestion()
{
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Closes the window directly, as the system would, without the program's own close button and
    // therefore without the question.
    QTimer::singleShot(0, &window, &QWidget::close);

    QTest::ignoreMessage(QtDebugMsg, "Cleaning up resources...");
    QCOMPARE(QApplication::exec(), 0);
    // No answer was prepared here: if the question did come up, exec() would not return.
    QVERIFY(!window.findChild<TipMessageBox*>());
    QVERIFY(!window.isVisible());
    QCOMPARE(g_endedWithCodes, QList<int>{0});
}

void TestAppWidget::quitClosesTheOpenDialogFirst()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both start with values that the checks below refuse, so the test cannot pass when the dialog
    // never ran.
    int nResult = -1;
    bool bShownAfterItsLoop = true;
    QTimer::singleShot(0, &window, [&] {
        QDialog dialog(&window);
        // Queued before exec(), so the request to quit arrives in the dialog's own loop, nested in
        // the application's. Quitting must end the inner loop first, as the outer one cannot
        // return while the function that runs the dialog is still on the stack.
        QTimer::singleShot(0, &dialog, &AppWidget::RequestQuit);
        nResult = dialog.exec();
        // Read at once after the inner loop ends and before the dialog is destroyed, since that is
        // the moment the test is about.
        bShownAfterItsLoop = dialog.isVisible();
    });
    QCOMPARE(QApplication::exec(), 0);
    // The dialog was closed as by its own button before its loop ended: hidden, and rejected.
    QCOMPARE(nResult, int(QDialog::Rejected));
    QVERIFY(!bShownAfterItsLoop);
    QVERIFY(g_bAppClosing);
}

namespace {

// A window that shows itself again whenever it is hidden, as the settings menu did beside an open child.
class ReturningWindow : public QWidget
{
public:
    // Counts the attempts to close. Visibility alone would not tell whether the window was closed
    // once or many times, because it always comes back.
    int nCloses = 0;

protected:
    void closeEvent(QCloseEvent* pEvent) override
    {
        ++nCloses;
        QWidget::closeEvent(pEvent);
    }
    // Closing hides the window and this shows it at once, so a loop that closes windows until none
    // is visible would never end on it.
    void hideEvent(QHideEvent*) override { show(); }
};

} // namespace

void TestAppWidget::windowsAreClosedOnceAtTheEnd()
{
    ReturningWindow returning;
    QWidget plain;
    // The cast gives both entries the same pointer type, which the braced list needs. The
    // returning window is shown first, so the test also sees whether it keeps the plain one from
    // being closed.
    for (QWidget* pWindow : {static_cast<QWidget*>(&returning), &plain}) {
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    }
    TopLevelWindows::CloseEachOnce();
    // Closed once although it is visible again afterwards; the plain window stays closed.
    QCOMPARE(returning.nCloses, 1);
    QVERIFY(returning.isVisible());
    QVERIFY(!plain.isVisible());
}

void TestAppWidget::quitAsksChangedEditors_data()
{
    QTest::addColumn<QString>("sAnswer");
    QTest::newRow("cancel stops the quit") << "btnCanceCloseSaveTipByER";
    QTest::newRow("save, then the quit") << "btnYesSaveCloseSaveTipByER";
    QTest::newRow("do not save, then the quit") << "btnNoSaveCloseSaveTipByER";
}

void TestAppWidget::quitAsksChangedEditors()
{
    QFETCH(QString, sAnswer);
    const bool bSave = sAnswer == QLatin1String("btnYesSaveCloseSaveTipByER");
    // Declared before the window, so that the reports are written into a directory of this row's
    // own and the file check at the end finds nothing from an earlier row.
    AppDirectory appDir;
    AppWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Two new reports, one of them changed.
    auto* pReports = window.findChild<QExportReportWidget*>();
    QTemplateSelectDialog blank(nullptr, 0, 0);
    // The click records the choice of a blank template in the dialog, which is never shown. The
    // two calls after it pass the same dialog, and each opens one new report.
    blank.findChild<QPushButton*>("btnAddNewTemplateBlank")->click();
    pReports->slot_openReportDialog(&blank);
    pReports->slot_openReportDialog(&blank);
    const QList<QReportEditorDialog*> editors = pReports->OpenEditors(ReportFileKind).values();
    QCOMPARE(editors.size(), 2);
    // Guarded pointers, because a quit may delete the editors: they become null then instead of
    // pointing at freed memory.
    QPointer<QReportEditorDialog> pChanged = editors.at(0);
    QPointer<QReportEditorDialog> pUnchanged = editors.at(1);
    // Adds an element to the first report and so gives it unsaved changes. The second stays as it
    // was made and must not be asked about.
    QVERIFY(pChanged->AddElement(BodyTextControl));
    // Read before the quit, since saving gives the report another name while the question shows
    // the one it had.
    const QString sChanged = pChanged->GetBaseName();

    QStringList listAsked;
    QList<std::function<void(QTipMessageBoxByER&)>> answers;
    answers << [&listAsked, sAnswer](QTipMessageBoxByER& box) {
        // The question's text is taken from the tool tip of the box's text field. It is collected
        // in a list, so the number of questions can be checked as well as their words.
        listAsked << box.findChild<QWidget*>("textEditCloseSaveTipByER")->toolTip();
        ClickBoxButton(box, sAnswer);
    };
    // A new report asks for its name.
    if (bSave) {
        // The second answer belongs to the box that asks for a name, which follows the first when
        // the changes are to be saved. Without it that box would stay open and the quit would
        // never finish.
        answers << [](QTipMessageBoxByER& box) {
            box.findChild<QLineEdit*>("lineEditSaveAsByER")->setText("Kept at quit");
            ClickBoxButton(box, "btnYesSaveAsByER");
        };
    }
    AnswerReportBoxes(&window, answers);
    if (sAnswer == QLatin1String("btnCanceCloseSaveTipByER")) {
        // A plain call is enough for cancel: the question runs its own loop inside close(), where
        // the timer answers it, and no quit follows that would need exec().
        window.close();
        QCOMPARE(listAsked.size(), 1);
        // Nothing closed, nothing ended.
        QVERIFY(window.isVisible());
        // Cancelling has to leave the changed report open and its changes unsaved, so a cancelled
        // quit costs no work.
        QVERIFY(pChanged && pChanged->isVisible() && pChanged->HasChanges());
        QVERIFY(pUnchanged && pUnchanged->isVisible());
        QVERIFY(!g_bAppClosing);
        QVERIFY(g_endedWithCodes.isEmpty());
    } else {
        // The other two answers do lead to a quit, so the close is queued to run inside the
        // application's loop.
        QTimer::singleShot(0, &window, &QWidget::close);
        QTest::ignoreMessage(QtDebugMsg, "Cleaning up resources...");
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(g_endedWithCodes, QList<int>{0});
    }
    // One question in all three rows, and it names the changed report. The text asks whether to
    // save the changes to it.
    QCOMPARE(listAsked, QStringList{QString::fromUtf8("是否保存对“%1”的更改？").arg(sChanged)});
    // The file exists in the save row and nowhere else, so the answer not to save and the cancel
    // are checked for leaving nothing on disk.
    QCOMPARE(QFile::exists(appDir.Path() + "/Export/Report/Kept at quit.tpr"), bSave);
    // Removes what the quit left of the editors before the window goes. Deleting null is allowed,
    // so a report that was already deleted does no harm.
    delete pChanged.data();
    delete pUnchanged.data();
}

// Supplies main() with a QApplication, which the widgets here need. The generated file has to be
// included after it because the test class with its Q_OBJECT is defined in a source file and not
// in a header.
QTEST_MAIN(TestAppWidget)
#include "tst_appwidget.moc"
