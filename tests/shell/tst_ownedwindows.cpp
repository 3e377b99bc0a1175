// The program's windows on a desktop with a window manager, as a user meets them: the camera tool bar, the boxes,
// the full-screen view, the menus, the ruler's markers and the notices belong to the program's window (or the
// report editor), stay above it, leave and come back with it when it is minimised, keep out of the task list and
// carry the program's title; a mask dims the windows under a box inside them. The program runs as main builds it,
// with the simulated VX310 of the default scenario; the user's clicks go through the real pointer, the minimise and
// the activation through the window manager; each check waits for what the window system did, never for a while.
#include "AppSettings.h"
#include "AppWidget.h"
#include "DesktopTestDisplay.h"
#include "DesktopWindows.h"
#include "MainWindow.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QEditorSaveDialog.h"
#include "QEditorTextItem.h"
#include "QExportReportMenuDialog.h"
#include "QExportReportWidget.h"
#include "QFullScreenShow.h"
#include "QIsothermalRulerWidget.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QMeasureParamItemWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QReportEditorDialog.h"
#include "QReportGraphicsView.h"
#include "QRulerItemWidget.h"
#include "QSettingDialog.h"
#include "QVideoMenuDialog.h"
#include "QCameraGraphicsView.h"
#include "QDocumentWidget.h"
#include "QSettingListWidget.h"
#include "QVideoViewWidget.h"
#include "ReportFileType.h"
#include "ShownWindow.h"
#include "SingleApplication.h"
#include "SimTestHost.h"
#include "StartUp.h"
#include "TipMessageBox.h"
#include "ToastTip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The application folder of the instance that this test process is.
QString g_sInstanceFolder;

// The program in sDir, as the build made it (hard links where the file system allows them, else copies).
QString ProgramIn(const QString& sDir)
{
    const QFileInfo exe(CORVALE_EXE);
    QFileInfoList files = exe.dir().entryInfoList({"*.so", "*.so.*"}, QDir::Files);
    files.prepend(exe);
    for (const QFileInfo& file : qAsConst(files)) {
        const QString sTo = QDir(sDir).filePath(file.fileName());
        if (!QFile::exists(sTo)
            && ::link(QFile::encodeName(file.absoluteFilePath()).constData(), QFile::encodeName(sTo).constData()) != 0)
            QFile::copy(file.absoluteFilePath(), sTo);
    }
    return QDir(sDir).filePath(exe.fileName());
}

// Only catches a hang: a sanitizer build on a loaded machine takes many seconds to start a camera or map a window.
constexpr int kHangMs = 120000;
constexpr int kPollMs = 20;
const char* const kProgramTitle = "Corvale";
const char* const kHidden = "_NET_WM_STATE_HIDDEN";

bool WaitUntil(const std::function<bool()>& fnCondition)
{
    return QTest::qWaitFor(fnCondition, kHangMs);
}

QPoint Centre(const QWidget* pWidget)
{
    return pWidget->mapToGlobal(pWidget->rect().center());
}

// The program's windows that the window system knows.
QList<WId> ProgramWindows()
{
    QList<WId> windows;
    for (const QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->windowHandle() && pWidget->windowHandle()->handle())
            windows.append(DesktopWindows::WindowOf(pWidget));
    }
    return windows;
}

bool NoneOnScreen(const DesktopWindows& desktop)
{
    for (WId window : ProgramWindows()) {
        if (desktop.IsOnScreen(window))
            return false;
    }
    return true;
}

// The program's windows that the window manager manages.
QList<WId> ManagedProgramWindows(const DesktopWindows& desktop)
{
    QList<WId> windows;
    const QList<WId> program = ProgramWindows();
    for (WId window : desktop.Stacking()) {
        if (program.contains(window))
            windows.append(window);
    }
    return windows;
}

// The program's window that the window manager keeps on top of the others.
WId TopWindowOfProgram(const DesktopWindows& desktop)
{
    const QList<WId> managed = ManagedProgramWindows(desktop);
    return managed.isEmpty() ? 0 : managed.last();
}

// Returns once the manager and the program are done with what each asked of the other: the manager has handled
// every request, the program every event they caused, and the manager the requests those events made in turn (Qt
// may ask for a modal box's activation once more after the box has the focus). False when the manager does not
// answer.
bool Settle(DesktopWindows& desktop)
{
    for (int nRound = 0; nRound < 2; ++nRound) {
        if (!desktop.SyncWithWindowManager())
            return false;
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    return desktop.SyncWithWindowManager();
}

// Waits until the box has the focus and keeps it: the popups that closed when it showed gave the focus to the
// program's window on their way, and the window system hands it on to the box only after that request.
bool FocusSettlesOn(DesktopWindows& desktop, const QWidget* pBox)
{
    const auto HasFocus = [&] {
        return QGuiApplication::focusWindow() == pBox->windowHandle()
               && desktop.ActiveWindow() == DesktopWindows::WindowOf(pBox);
    };
    return WaitUntil(HasFocus) && desktop.SyncWithWindowManager() && WaitUntil(HasFocus);
}

// Waits until the window system is done placing the window (a maximise or restore may move it in more than one
// step): its place as the program knows it holds across a round trip to the manager and the events that follow,
// so a click aimed by it lands where it is aimed.
bool PlaceSettles(DesktopWindows& desktop, const QWidget* pWindow)
{
    QRect last;
    return WaitUntil([&] {
        const QRect now(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
        if (now == last)
            return true;
        last = now;
        desktop.SyncWithWindowManager();
        return false;
    });
}

// Whether the window is minimised now; bEverHidden keeps whether it has been, for a failure's message.
bool IsHidden(const DesktopWindows& desktop, WId window, bool& bEverHidden)
{
    const bool bHidden = desktop.States(window).contains(kHidden);
    bEverHidden = bEverHidden || bHidden;
    return bHidden;
}

// The kinds of the program's windows on screen, for a failure's message.
QString OnScreenKinds(const DesktopWindows& desktop)
{
    QStringList kinds;
    for (const QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->windowHandle() && pWidget->windowHandle()->handle()
            && desktop.IsOnScreen(DesktopWindows::WindowOf(pWidget)))
            kinds << pWidget->metaObject()->className();
    }
    return kinds.join(", ");
}

// What became of a minimise that did not take the program off the desktop, for a failure's message.
QString MinimiseOutcome(const DesktopWindows& desktop, bool bEverHidden)
{
    return QString("%1; on the desktop: %2")
        .arg(bEverHidden ? "minimised, then back" : "never minimised", OnScreenKinds(desktop));
}

// Runs fnCheck inside the loop of a window that an action opens (its dialog's or box's own), once fnFind finds it
// on screen. fnCheck closes it (its scope guard does, whatever fails on the way); fnCheck never running makes the
// caller's wait for bDone fail at its deadline.
void WhileOpen(const DesktopWindows& desktop, QObject* pContext, const std::function<QWidget*()>& fnFind,
               const std::function<void(QWidget*)>& fnCheck, bool& bDone)
{
    auto* pPoll = new QTimer(pContext);
    QObject::connect(pPoll, &QTimer::timeout, pContext, [&desktop, pPoll, fnFind, fnCheck, &bDone] {
        QWidget* pOpen = fnFind();
        if (!pOpen || !desktop.IsOnScreen(DesktopWindows::WindowOf(pOpen)))
            return;
        pPoll->stop();
        pPoll->deleteLater();
        fnCheck(pOpen);
        bDone = true;
    });
    pPoll->start(kPollMs);
}

QPoint RowCentre(const QListWidget* pList, int nRow)
{
    return pList->viewport()->mapToGlobal(pList->visualItemRect(pList->item(nRow)).center());
}

// What the screen shows at a point, as a user sees it (no compositing manager runs on this desktop).
QColor ScreenAt(QPoint globalPos)
{
    const QPixmap point = QGuiApplication::primaryScreen()->grabWindow(0, globalPos.x(), globalPos.y(), 1, 1);
    return point.toImage().pixelColor(0, 0);
}

// A colour under the mask's black.
QColor Dimmed(const QColor& colour)
{
    const auto Channel = [](int nValue) { return nValue * (255 - MaskLayerDialog::kMaskAlpha) / 255; };
    return QColor(Channel(colour.red()), Channel(colour.green()), Channel(colour.blue()));
}

bool IsNear(const QColor& seen, const QColor& expected)
{
    constexpr int kTolerance = 8;
    return qAbs(seen.red() - expected.red()) <= kTolerance && qAbs(seen.green() - expected.green()) <= kTolerance
           && qAbs(seen.blue() - expected.blue()) <= kTolerance;
}

// The brightest point of a widget on the screen, once it shows something bright there: where a dimmed window and
// a black one differ most.
bool BrightPointOf(const QWidget* pWidget, QPoint& at, QColor& colour)
{
    return WaitUntil([&] {
        const QPoint topLeft = pWidget->mapToGlobal(QPoint(0, 0));
        const QImage picture = QGuiApplication::primaryScreen()
                                   ->grabWindow(0, topLeft.x(), topLeft.y(), pWidget->width(), pWidget->height())
                                   .toImage();
        int nBest = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor each = picture.pixelColor(x, y);
                if (each.lightness() > nBest) {
                    nBest = each.lightness();
                    at = topLeft + QPoint(x, y);
                    colour = each;
                }
            }
        }
        return nBest >= 128;
    });
}

// Waits until the screen shows, at a point, a colour under the mask's black.
bool ShowsDimmed(QPoint at, const QColor& colour, QColor& seen)
{
    return WaitUntil([&] {
        seen = ScreenAt(at);
        return IsNear(seen, Dimmed(colour));
    });
}

// The boxes of the table belong to the program's window and to the report editor.
void BoxTable()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("close question") << "close question";
    QTest::newRow("about box") << "about box";
    QTest::newRow("report save question") << "report save question";
}

bool IsEditor(const QWidget* pOwner)
{
    return qobject_cast<const QReportEditorDialog*>(pOwner) != nullptr;
}

// The logo in the window's title bar: nothing in it changes while a box runs.
QWidget* LogoOf(const QWidget* pOwner)
{
    return pOwner->findChild<QLabel*>(IsEditor(pOwner) ? "labelReportEditorLogo" : "labelLogo");
}

// The boxes the library and report library pages open, each page with the file it asks about.
void PageBoxRows()
{
    QTest::newRow("report library: a report's delete question") << "report delete question";
    QTest::newRow("report library: the template chooser") << "template chooser";
    QTest::newRow("media library: a photo's delete question") << "library delete question";
}

bool IsReportPageBox(const QString& sBox)
{
    return sBox == "report delete question" || sBox == "template chooser";
}

bool IsPageBox(const QString& sBox)
{
    return IsReportPageBox(sBox) || sBox == "library delete question";
}

// A window of another application, named so, on the desktop.
WId WindowNamed(const DesktopWindows& desktop, const QString& sName)
{
    for (WId window : desktop.Stacking()) {
        if (desktop.Name(window) == sName)
            return window;
    }
    return 0;
}

// Where a panel of the window lies against what it belongs to, to the pixel (a centre may round either way).
bool SamePlaces(const QList<QPoint>& now, const QList<QPoint>& before)
{
    if (now.size() != before.size())
        return false;
    for (int i = 0; i < now.size(); ++i) {
        if ((now[i] - before[i]).manhattanLength() > 1)
            return false;
    }
    return true;
}

QString PlacesText(const QList<QPoint>& places)
{
    QStringList texts;
    for (const QPoint& place : places)
        texts << QString("(%1, %2)").arg(place.x()).arg(place.y());
    return texts.join(' ');
}

// What the screen shows of a window and the pixels around it: the window's rectangle grown by one pixel.
QImage ScreenAround(const QWidget* pWindow)
{
    const QRect around = pWindow->frameGeometry().adjusted(-1, -1, 1, 1);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, around.x(), around.y(), around.width(), around.height())
        .toImage();
}

// The screen shows the window as the window paints itself, wherever it paints opaque pixels.
bool ShowsItsPicture(QWidget* pWindow)
{
    const QImage own = pWindow->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage around = ScreenAround(pWindow);
    for (int y = 0; y < own.height() && y + 1 < around.height(); ++y) {
        for (int x = 0; x < own.width() && x + 1 < around.width(); ++x) {
            if (qAlpha(own.pixel(x, y)) == 255 && !IsNear(around.pixelColor(x + 1, y + 1), own.pixelColor(x, y)))
                return false;
        }
    }
    return true;
}

// Faults of a translucent window's picture on the screen: a corner that does not show what lies behind the
// window (the pixel diagonally outside it), a black pixel anywhere in it (a clear pixel without a compositor).
QStringList BlackAroundThePanel(const QImage& around)
{
    QStringList faults;
    const int nRight = around.width() - 2;
    const int nBottom = around.height() - 2;
    const QPoint corners[] = {{1, 1}, {nRight, 1}, {1, nBottom}, {nRight, nBottom}};
    for (const QPoint& corner : corners) {
        const QPoint outside(corner.x() == 1 ? 0 : nRight + 1, corner.y() == 1 ? 0 : nBottom + 1);
        if (!IsNear(around.pixelColor(corner), around.pixelColor(outside)))
            faults << QString("corner (%1, %2) shows %3 beside %4").arg(corner.x() - 1).arg(corner.y() - 1)
                          .arg(around.pixelColor(corner).name(), around.pixelColor(outside).name());
    }
    int nBlack = 0;
    for (int y = 1; y <= nBottom; ++y) {
        for (int x = 1; x <= nRight; ++x) {
            const QColor colour = around.pixelColor(x, y);
            if (colour.red() <= 4 && colour.green() <= 4 && colour.blue() <= 4)
                ++nBlack;
        }
    }
    if (nBlack > 0)
        faults << QString("%1 black pixels").arg(nBlack);
    return faults;
}


} // namespace

class TestOwnedWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void toolBarStaysAboveItsWindow();
    void minimiseLeavesNothingOnScreen_data();
    void minimiseLeavesNothingOnScreen();
    void fullScreenViewIsModal();
    void fullScreenViewStaysOverThePageAfterAnotherApplication();
    void windowBackInItsLayerAfterTheFullScreenView();
    void boxLiesAboveItsDimmedWindow_data();
    void boxLiesAboveItsDimmedWindow();
    void clickBehindABoxLeavesItActive_data();
    void clickBehindABoxLeavesItActive();
    void minimiseWithABoxOpenBringsItBack_data();
    void minimiseWithABoxOpenBringsItBack();
    void maskDimsWhatTheWindowShowsNow();
    void maskShowsEachWindowAsItIsNow_data();
    void maskShowsEachWindowAsItIsNow();
    void measurementMenusStayThroughTheirEntries();
    void menuPanelsKeepTheirOwners_data();
    void menuPanelsKeepTheirOwners();
    void ownedWindowsHaveNoTaskListEntry();
    void rulerMarkersArePanels();
    void noticeFromAContextMenuShowsWithoutFocus();
    void stackedStartNoticesAnswerTheKeys();
    void windowsCarryTheProgramsTitle();
    void unplugDuringAnEntryLeavesTheMenusClosed();
    void unplugLeavesAnotherWindowActive_data();
    void unplugLeavesAnotherWindowActive();
    void toolBarCentredOnItsPaneForEachModel_data();
    void toolBarCentredOnItsPaneForEachModel();
    void secondStartBringsTheToolBarBack_data();
    void secondStartBringsTheToolBarBack();
    void panelsFollowTheWindowManagersChanges();
    void unplugDuringAnEntryLeavesAnotherApplicationActive();
    void clicksAfterTheMenusDoWhatTheySay_data();
    void clicksAfterTheMenusDoWhatTheySay();
    void translucentWindowsShowNothingBlack_data();
    void translucentWindowsShowNothingBlack();

private:
    // The program's window on screen with the focus.
    std::unique_ptr<AppWidget> ShownWindow();
    // The same on the live page, its camera streaming and the tool bar on screen.
    std::unique_ptr<AppWidget> LivePage();
    // The same on the report library page with a report listed, or on the media library page with its photo folder
    // listing a photo, selected.
    std::unique_ptr<AppWidget> PageWithAFile(bool bReports);
    // A report editor on screen with the focus, its document changed.
    QReportEditorDialog* ChangedEditor();
    // The window a box of the table belongs to, on screen, and where asked the brightest point of its logo (nullptr
    // when it shows none); OpenBox opens the box over it as a user does.
    QWidget* BoxOwner(const QString& sBox, QPoint* pBrightAt = nullptr, QColor* pBright = nullptr);
    void OpenBox(const QString& sBox, QWidget* pOwner);
    // Opens the box over its window and runs fnCheck while the box is on screen; the box is closed after. False
    // when the box did not run its course.
    bool WhileBoxOpen(const QString& sBox, QWidget* pOwner, const std::function<void(QWidget*)>& fnCheck);
    // Opens the settings menu and its measurement parameters, then an entry of them (the ambient temperature's,
    // or the custom emissivity's from the preset list), through the real pointer, and runs fnCheck while the entry
    // runs; fnCheck closes it.
    void WhileMeasureEntryOpen(bool bCustomEmissivity, const std::function<void(QWidget*)>& fnCheck);

    QTemporaryDir m_appDir;
    std::unique_ptr<DesktopWindows> m_pDesktop;
    std::unique_ptr<AppWidget> m_pWindow;
    QPointer<QReportEditorDialog> m_pEditor;
};

void TestOwnedWindows::initTestCase()
{
    CORVALE_REQUIRE_DESKTOP();
    qRegisterMetaType<PublicDefsData::DeviceType>();
    m_pDesktop = std::make_unique<DesktopWindows>();
    QVERIFY(m_pDesktop->IsOpen());
    // An application directory of its own, with the build's drivers, tables and simulated hardware.
    QVERIFY(m_appDir.isValid());
    QVERIFY(QDir().mkpath(m_appDir.filePath("config")));
    QVERIFY(QDir().mkpath(m_appDir.filePath("Export/Report")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/dll", m_appDir.filePath("dll")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/config/tpform", m_appDir.filePath("config/tpform")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/cfg", m_appDir.filePath("cfg")));
    QVERIFY(QFile::link(QString(CORVALE_APP_DIR) + "/libcorvale_sim.so", m_appDir.filePath("libcorvale_sim.so")));
    AppSettings::SetApplicationDirectory(m_appDir.path());
    AppSettings::WriteAllDefaults();
    g_sServerAddress.clear();
    SimTestHost::InstallCapture();
    SimTestHost::UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/default.json");
}

void TestOwnedWindows::cleanup()
{
    delete m_pEditor;
    m_pWindow.reset();
}

std::unique_ptr<AppWidget> TestOwnedWindows::ShownWindow()
{
    auto pWindow = std::make_unique<AppWidget>();
    pWindow->show();
    const WId main = DesktopWindows::WindowOf(pWindow.get());
    // Placed by the window manager and given the focus, as a user finds it, before anything is clicked.
    if (!WaitUntil([this, main] { return m_pDesktop->IsOnScreen(main) && m_pDesktop->ActiveWindow() == main; }))
        qWarning("the program's window did not show");
    m_pDesktop->SyncWithWindowManager();
    return pWindow;
}

std::unique_ptr<AppWidget> TestOwnedWindows::LivePage()
{
    auto pWindow = ShownWindow();
    m_pDesktop->Click(Centre(pWindow->findChild<QPushButton*>("btnOnlineAnalysis")));
    auto* pToolBar = pWindow->findChild<QVideoMenuDialog*>();
    if (!WaitUntil([this, pToolBar] {
            return pToolBar->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pToolBar));
        }))
        qWarning("the camera tool bar did not show");
    m_pDesktop->SyncWithWindowManager();
    return pWindow;
}

void TestOwnedWindows::toolBarStaysAboveItsWindow()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    const WId toolBar = DesktopWindows::WindowOf(m_pWindow->findChild<QVideoMenuDialog*>());
    QVERIFY(m_pDesktop->IsOnScreen(toolBar));
    QCOMPARE(m_pDesktop->TransientFor(toolBar), main);
    // It showed without taking the focus.
    QVERIFY(m_pDesktop->ActiveWindow() != toolBar);

    // A click on the picture raises the program's window, and the tool bar with it.
    QWidget* pPicture = m_pWindow->findChild<QOnlineAnalysisWidget*>()->GetVideoView()->GetCameraGraphicsView();
    m_pDesktop->Click(Centre(pPicture));
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(m_pDesktop->StackingIndex(toolBar) > m_pDesktop->StackingIndex(main));
    QVERIFY(m_pDesktop->ActiveWindow() != toolBar);
}

void TestOwnedWindows::minimiseLeavesNothingOnScreen_data()
{
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("the title bar's button") << true;
    QTest::newRow("the window manager") << false;
}

void TestOwnedWindows::minimiseLeavesNothingOnScreen()
{
    QFETCH(bool, byTitleBar);
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    const QVideoMenuDialog* pToolBar = m_pWindow->findChild<QVideoMenuDialog*>();
    const WId toolBar = DesktopWindows::WindowOf(pToolBar);
    if (byTitleBar)
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppMin")));
    else
        m_pDesktop->Minimise(main);
    // Nothing on screen, and the tool bar hidden by the program itself: a window manager need not take an owned
    // window away with its owner.
    QVERIFY2(WaitUntil([this, main, pToolBar] {
                 return m_pDesktop->States(main).contains(kHidden) && NoneOnScreen(*m_pDesktop)
                        && !pToolBar->isVisible();
             }),
             "a window of the program stays");

    // Restored from the task list: the tool bar comes back above the window.
    m_pDesktop->Activate(main);

    QVERIFY(WaitUntil([this, main, toolBar] {
        return m_pDesktop->IsOnScreen(main) && m_pDesktop->IsOnScreen(toolBar);
    }));
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(m_pDesktop->StackingIndex(toolBar) > m_pDesktop->StackingIndex(main));
}

void TestOwnedWindows::fullScreenViewIsModal()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    bool bDone = false;
    bool bModal = false;
    bool bFullScreen = false;
    WId owner = 0;
    bool bAboveAfterActivation = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QFullScreenShow>, [&](QWidget* pView) {
        const auto closing = qScopeGuard([pView] { pView->close(); });
        const WId view = DesktopWindows::WindowOf(pView);
        bModal = QApplication::activeModalWidget() == pView;
        bFullScreen = m_pDesktop->States(view).contains("_NET_WM_STATE_FULLSCREEN");
        owner = m_pDesktop->TransientFor(view);
        // The task list turns to the program's window: the view stays over it.
        m_pDesktop->Activate(main);
        m_pDesktop->SyncWithWindowManager();
        bAboveAfterActivation = m_pDesktop->StackingIndex(view) > m_pDesktop->StackingIndex(main);
    }, bDone);
    m_pDesktop->Click(Centre(m_pWindow->findChild<QOnlineAnalysisWidget*>()->GetVideoView()->findChild<QPushButton*>(
        "btnFullScreen")));
    QVERIFY(WaitUntil([&bDone] { return bDone && !Shown<QFullScreenShow>(); }));
    QVERIFY(bModal);
    QVERIFY(bFullScreen);
    QCOMPARE(owner, main);
    QVERIFY(bAboveAfterActivation);
}

// The user works in another application while the live picture shows full screen, and comes back to it: the page's
// own windows (the camera tool bar, the ruler's markers) show over the view neither meanwhile nor after, and are back
// over the page once the view closes. The window is maximised by its own button: a frameless window that fills the
// screen is raised as a full-screen window by the window manager, with the windows it owns.
void TestOwnedWindows::fullScreenViewStaysOverThePageAfterAnotherApplication()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    auto* pPage = m_pWindow->findChild<QOnlineAnalysisWidget*>();
    auto* pRuler = pPage->findChild<QIsothermalRulerWidget*>();
    m_pDesktop->Click(Centre(pRuler->findChild<QPushButton*>("btnRulerLock")));
    QList<QWidget*> panels{m_pWindow->findChild<QVideoMenuDialog*>()};
    for (QRulerItemWidget* pMarker : pRuler->findChildren<QRulerItemWidget*>())
        panels.append(pMarker);
    QCOMPARE(panels.size(), 3);
    const auto AllOnScreen = [&] {
        return std::all_of(panels.cbegin(), panels.cend(), [&](const QWidget* pPanel) {
            return pPanel->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pPanel));
        });
    };
    QVERIFY(WaitUntil(AllOnScreen));
    const QRect screen = m_pWindow->screen()->availableGeometry();
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppMax")));
    QVERIFY2(WaitUntil([&] { return m_pWindow->geometry() == screen; }), "the window does not fill the screen");
    QVERIFY(PlaceSettles(*m_pDesktop, m_pWindow.get()));

    const QString sOther = "another application";
    QProcess other;
    const auto stop = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    // The page's windows that show above the view, named for the failure's message.
    const auto PanelsAbove = [&](WId view) {
        QStringList above;
        for (const QWidget* pPanel : qAsConst(panels)) {
            const WId panel = DesktopWindows::WindowOf(pPanel);
            if (m_pDesktop->IsOnScreen(panel) && m_pDesktop->StackingIndex(panel) > m_pDesktop->StackingIndex(view))
                above << pPanel->metaObject()->className();
        }
        return above.join(", ");
    };
    bool bDone = false;
    bool bAway = false;
    bool bBack = false;
    QString sAboveWhileAway;
    QString sAboveAfter;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QFullScreenShow>, [&](QWidget* pView) {
        const auto closing = qScopeGuard([pView] { pView->close(); });
        const WId view = DesktopWindows::WindowOf(pView);
        other.start("xmessage", {"-title", sOther, "-geometry", "+40+40", sOther});
        WId otherWindow = 0;
        WaitUntil([&] { return (otherWindow = WindowNamed(*m_pDesktop, sOther)) != 0; });
        m_pDesktop->Activate(otherWindow);
        bAway = WaitUntil([&] {
            return otherWindow && m_pDesktop->ActiveWindow() == otherWindow && !QGuiApplication::focusWindow();
        });
        m_pDesktop->SyncWithWindowManager();
        sAboveWhileAway = PanelsAbove(view);
        // Back through the task list: the manager hands the focus on to the view.
        m_pDesktop->Activate(main);
        bBack = WaitUntil([&] {
            return m_pDesktop->ActiveWindow() == view && QGuiApplication::focusWindow() == pView->windowHandle();
        });
        QCoreApplication::processEvents();
        m_pDesktop->SyncWithWindowManager();
        sAboveAfter = PanelsAbove(view);
    }, bDone);
    m_pDesktop->Click(Centre(pPage->GetVideoView()->findChild<QPushButton*>("btnFullScreen")));
    QVERIFY(WaitUntil([&bDone] { return bDone && !Shown<QFullScreenShow>(); }));
    QVERIFY(bAway);
    QVERIFY(bBack);
    QVERIFY2(sAboveWhileAway.isEmpty() && sAboveAfter.isEmpty(),
             qPrintable(QString("over the view in the other application's turn: (%1); when back: (%2)")
                            .arg(sAboveWhileAway, sAboveAfter)));
    // Back over the page once the view has closed.
    QVERIFY(WaitUntil(AllOnScreen));
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    for (const QWidget* pPanel : qAsConst(panels))
        QVERIFY(m_pDesktop->StackingIndex(DesktopWindows::WindowOf(pPanel)) > m_pDesktop->StackingIndex(main));
}

// The full-screen view of the live picture opened and closed by its own button: the program's window is back among
// the normal windows, in no layer above them (a window manager may lift the view's owner into the view's full-screen
// layer), and a window another application opens later shows above it.
void TestOwnedWindows::windowBackInItsLayerAfterTheFullScreenView()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    auto* pVideoView = m_pWindow->findChild<QOnlineAnalysisWidget*>()->GetVideoView();
    bool bDone = false;
    bool bClosedByItsButton = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QFullScreenShow>, [&](QWidget* pView) {
        // Closed all the same should the click not close it.
        const auto closing = qScopeGuard([pView] { pView->close(); });
        // The button is where the view draws it once the manager has made the view fill the screen.
        const WId view = DesktopWindows::WindowOf(pView);
        const QRect screen = pView->screen()->geometry();
        WaitUntil([&] { return m_pDesktop->Geometry(view) == screen && pView->geometry() == screen; });
        m_pDesktop->SyncWithWindowManager();
        QCoreApplication::processEvents();
        m_pDesktop->Click(Centre(pView->findChild<QPushButton*>("btnCloseFullScreen")));
        bClosedByItsButton = WaitUntil([pView] { return !pView->isVisible(); });
    }, bDone);
    m_pDesktop->Click(Centre(pVideoView->findChild<QPushButton*>("btnFullScreen")));
    QVERIFY(WaitUntil([&bDone] { return bDone && !Shown<QFullScreenShow>(); }));
    QVERIFY(bClosedByItsButton);
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    // The manager takes the window out of the layer when it comes to the program's request.
    QStringList states;
    const bool bNormal = WaitUntil([&] {
        states = m_pDesktop->States(main);
        return !states.contains("_NET_WM_STATE_ABOVE") && !states.contains("_NET_WM_STATE_FULLSCREEN");
    });
    QVERIFY2(bNormal, qPrintable("the window's states: " + states.join(' ')));

    const QString sOther = "another application";
    QProcess other;
    const auto stop = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    other.start("xmessage", {"-title", sOther, "-geometry", "+200+200", sOther});
    WId otherWindow = 0;
    QVERIFY(WaitUntil([&] {
        otherWindow = WindowNamed(*m_pDesktop, sOther);
        return otherWindow && m_pDesktop->IsOnScreen(otherWindow);
    }));
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY2(m_pDesktop->StackingIndex(otherWindow) > m_pDesktop->StackingIndex(main),
             qPrintable("the other application's window lies under the program's; the window's states: "
                        + m_pDesktop->States(main).join(' ')));
}

QReportEditorDialog* TestOwnedWindows::ChangedEditor()
{
    m_pEditor = new QReportEditorDialog(nullptr);
    m_pEditor->InitDocument(ReportFileKind, 1, QString(), "report", "report");
    m_pEditor->show();
    const WId editor = DesktopWindows::WindowOf(m_pEditor);
    if (!WaitUntil([this, editor] { return m_pDesktop->IsOnScreen(editor) && m_pDesktop->ActiveWindow() == editor; }))
        qWarning("the report editor did not show");
    m_pDesktop->SyncWithWindowManager();
    m_pEditor->GetPageMap().value(1)->GetTitleItem()->GetEditor()->setPlainText("changed");
    return m_pEditor;
}

QWidget* TestOwnedWindows::BoxOwner(const QString& sBox, QPoint* pBrightAt, QColor* pBright)
{
    QWidget* pOwner = nullptr;
    if (sBox == "report save question") {
        pOwner = ChangedEditor();
    } else if (IsPageBox(sBox)) {
        m_pWindow = PageWithAFile(IsReportPageBox(sBox));
        pOwner = m_pWindow.get();
    } else {
        m_pWindow = LivePage();
        pOwner = m_pWindow.get();
    }
    if (pBrightAt && !BrightPointOf(LogoOf(pOwner), *pBrightAt, *pBright))
        return nullptr;
    return pOwner;
}

void TestOwnedWindows::OpenBox(const QString& sBox, QWidget* pOwner)
{
    // A loaded machine's window manager may still be placing the window: a click where Qt has a button that the
    // window does not show there yet opens nothing.
    PlaceSettles(*m_pDesktop, pOwner);
    if (sBox == "close question") {
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnAppClose")));
    } else if (sBox == "about box") {
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnSetting")));
        auto* pMenu = pOwner->findChild<QSettingDialog*>();
        // Shown by the program is not yet on screen: a click before the window manager has mapped the menu lands
        // on the window beneath it.
        QVERIFY(WaitUntil([this, pMenu] {
            return pMenu->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pMenu));
        }));
        m_pDesktop->SyncWithWindowManager();
        QListWidget* pRows = pMenu->GetList();
        m_pDesktop->Click(RowCentre(pRows, pRows->count() - 1));
    } else if (sBox == "report delete question") {
        // The delete row of the report's menu, opened by a right click on its tile.
        auto* pTiles = pOwner->findChild<QListWidget*>("listWidgetERByReport");
        m_pDesktop->Click(RowCentre(pTiles, 0), Qt::RightButton);
        auto* pMenu = pOwner->findChild<QExportReportMenuDialog*>();
        QVERIFY(WaitUntil([this, pMenu] {
            return pMenu->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pMenu));
        }));
        m_pDesktop->Click(RowCentre(pMenu->findChild<QListWidget*>(), 4));
    } else if (sBox == "template chooser") {
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnAddNewReport")));
    } else if (sBox == "library delete question") {
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnDeleteFile")));
    } else {
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnAppCloseByEditor")));
    }
}

std::unique_ptr<AppWidget> TestOwnedWindows::PageWithAFile(bool bReports)
{
    // The file the page lists, alone in its folder.
    const QString sFolder = m_appDir.filePath(bReports ? "Export/Report" : "Photo");
    QDir(sFolder).removeRecursively();
    QDir().mkpath(sFolder);
    std::unique_ptr<AppWidget> pWindow;
    if (bReports) {
        QFile report(sFolder + "/Site A.tpr");
        report.open(QIODevice::WriteOnly);
        report.write(R"({"graphicsViewData": [{"controls": [], "graphicsViewIndex": 1}]})");
        report.close();
        pWindow = ShownWindow();
        m_pDesktop->Click(Centre(pWindow->findChild<QPushButton*>("btnExportReport")));
        auto* pTiles = pWindow->findChild<QListWidget*>("listWidgetERByReport");
        if (!WaitUntil([pTiles] { return pTiles->isVisible() && pTiles->count() == 1 && pTiles->itemWidget(pTiles->item(0)); }))
            qWarning("the report is not listed");
    } else {
        // A photo taken on the live page, then the photo folder shown and every file of it chosen.
        pWindow = LivePage();
        m_pDesktop->Click(Centre(pWindow->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>("btnTakePhoto")));
        if (!WaitUntil([&sFolder] { return !QDir(sFolder).entryList({"*.png"}, QDir::Files).isEmpty(); }))
            qWarning("no photo was taken");
        m_pDesktop->Click(Centre(pWindow->findChild<QPushButton*>("btnDocument")));
        auto* pFolders = pWindow->findChild<QListWidget*>("listWidgetDirectory");
        if (!WaitUntil([pFolders] { return pFolders->isVisible(); }))
            qWarning("the media library does not show");
        // The photo was saved while no folder was open: the page opens its folder itself (a click on the folder as
        // well would list it a second time, which could come after Select all).
        auto* pCount = pWindow->findChild<QLabel*>("labelDocumentCount");
        if (!WaitUntil([pCount] { return pCount->isVisible() && pCount->text().contains('1'); }))
            qWarning("the photo is not listed");
        auto* pSelectAll = pWindow->findChild<QPushButton*>("btnSeleteAll");
        if (!WaitUntil([pSelectAll] { return pSelectAll->isEnabled(); }))
            qWarning("the selection button stays off");
        m_pDesktop->Click(Centre(pSelectAll));
        auto* pDelete = pWindow->findChild<QPushButton*>("btnDeleteFile");
        if (!WaitUntil([pDelete] { return pDelete->isEnabled(); }))
            qWarning("the photo is not selected");
    }
    m_pDesktop->SyncWithWindowManager();
    return pWindow;
}

bool TestOwnedWindows::WhileBoxOpen(const QString& sBox, QWidget* pOwner, const std::function<void(QWidget*)>& fnCheck)
{
    bool bDone = false;
    WhileOpen(*m_pDesktop, pOwner, [] { return QApplication::activeModalWidget(); }, [&](QWidget* pBox) {
        const auto closing = qScopeGuard([pBox] { pBox->close(); });
        fnCheck(pBox);
    }, bDone);
    OpenBox(sBox, pOwner);
    return WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); });
}

void TestOwnedWindows::boxLiesAboveItsDimmedWindow_data()
{
    BoxTable();
    PageBoxRows();
}

void TestOwnedWindows::boxLiesAboveItsDimmedWindow()
{
    QFETCH(QString, box);
    QPoint at;
    QColor bright;
    QWidget* pOwner = BoxOwner(box, &at, &bright);
    QVERIFY(pOwner);
    const WId owner = DesktopWindows::WindowOf(pOwner);
    // The camera tool bar of the live page, a window of its own over the program's window, is dimmed with it.
    const QWidget* pToolBar = pOwner->findChild<QVideoMenuDialog*>();
    const bool bToolBar = pToolBar && pToolBar->isVisible();
    QPoint toolBarAt;
    QColor toolBarBright;
    QVERIFY(!bToolBar || BrightPointOf(pToolBar, toolBarAt, toolBarBright));
    WId ownerOfBox = 0;
    bool bAbove = false;
    bool bDimmed = false;
    bool bToolBarDimmed = false;
    QColor seen;
    QColor toolBarSeen;
    QVERIFY(WhileBoxOpen(box, pOwner, [&](QWidget* pBox) {
        const WId boxWindow = DesktopWindows::WindowOf(pBox);
        m_pDesktop->SyncWithWindowManager();
        // A plain dialog of its window, above it and every other window of the program, and the window dimmed in
        // its own picture.
        ownerOfBox = m_pDesktop->TransientFor(boxWindow);
        bAbove = TopWindowOfProgram(*m_pDesktop) == boxWindow;
        bDimmed = ShowsDimmed(at, bright, seen);
        bToolBarDimmed = bToolBar && ShowsDimmed(toolBarAt, toolBarBright, toolBarSeen);
    }));
    QCOMPARE(ownerOfBox, owner);
    QVERIFY(bAbove);
    QVERIFY2(bDimmed, qPrintable(QString("the window shows %1, not %2").arg(seen.name(), Dimmed(bright).name())));
    QVERIFY2(!bToolBar || bToolBarDimmed, qPrintable(QString("the camera tool bar shows %1, not %2")
                                                         .arg(toolBarSeen.name(), Dimmed(toolBarBright).name())));
}

void TestOwnedWindows::clickBehindABoxLeavesItActive_data()
{
    BoxTable();
}

void TestOwnedWindows::clickBehindABoxLeavesItActive()
{
    QFETCH(QString, box);
    QWidget* pOwner = BoxOwner(box);
    const WId owner = DesktopWindows::WindowOf(pOwner);
    QWidget* pTitle = pOwner->findChild<QWidget*>(IsEditor(pOwner) ? "widgetReportEditorTitle" : "widgetTitle");
    WId active = 0;
    WId boxWindow = 0;
    WId ownerOfBox = 0;
    bool bAbove = false;
    QVERIFY(WhileBoxOpen(box, pOwner, [&](QWidget* pBox) {
        boxWindow = DesktopWindows::WindowOf(pBox);
        m_pDesktop->SyncWithWindowManager();
        // The manager hands the focus from a window to the modal box it owns.
        ownerOfBox = m_pDesktop->TransientFor(boxWindow);
        // A click on the window's title bar, beside the box: the box keeps the focus, so keys still answer it.
        PlaceSettles(*m_pDesktop, pOwner);
        m_pDesktop->Click(pTitle->mapToGlobal(QPoint(pTitle->width() / 4, pTitle->height() / 2)));
        m_pDesktop->SyncWithWindowManager();
        WaitUntil([&] { return m_pDesktop->ActiveWindow() == boxWindow; });
        active = m_pDesktop->ActiveWindow();
        bAbove = TopWindowOfProgram(*m_pDesktop) == boxWindow;
    }));
    QCOMPARE(ownerOfBox, owner);
    QCOMPARE(active, boxWindow);
    QVERIFY(bAbove);
}

void TestOwnedWindows::minimiseWithABoxOpenBringsItBack_data()
{
    BoxTable();
}

void TestOwnedWindows::minimiseWithABoxOpenBringsItBack()
{
    QFETCH(QString, box);
    QPoint at;
    QColor bright;
    QWidget* pOwner = BoxOwner(box, &at, &bright);
    QVERIFY(pOwner);
    const WId owner = DesktopWindows::WindowOf(pOwner);
    bool bSettled = false;
    WId ownerOfBox = 0;
    bool bGone = false;
    bool bBack = false;
    bool bAbove = false;
    bool bActive = false;
    bool bDimmed = false;
    QString sGoing;
    QColor seen;
    QVERIFY(WhileBoxOpen(box, pOwner, [&](QWidget* pBox) {
        const WId boxWindow = DesktopWindows::WindowOf(pBox);
        bSettled = FocusSettlesOn(*m_pDesktop, pBox);
        // Owned by the window: the manager takes it away and brings it back with it.
        ownerOfBox = m_pDesktop->TransientFor(boxWindow);
        QList<WId> shown;
        for (WId window : ManagedProgramWindows(*m_pDesktop)) {
            if (m_pDesktop->IsOnScreen(window))
                shown.append(window);
        }
        // Minimised by the window manager, as a task bar does: the box leaves with its window. Not before the
        // program's late request to activate the box is done with: the manager restores a minimised window for it.
        bSettled = bSettled && Settle(*m_pDesktop);
        bool bEverHidden = false;
        m_pDesktop->Minimise(owner);
        bGone = WaitUntil([&] {
            return IsHidden(*m_pDesktop, owner, bEverHidden) && !m_pDesktop->IsOnScreen(owner)
                   && !m_pDesktop->IsOnScreen(boxWindow);
        });
        sGoing = MinimiseOutcome(*m_pDesktop, bEverHidden);
        // Brought back from the task list: the box comes back with it, above it and with the focus, and the
        // window shows itself dimmed (not black, nor an old picture).
        m_pDesktop->Activate(owner);
        bBack = WaitUntil([&] {
            return std::all_of(shown.cbegin(), shown.cend(),
                               [&](WId window) { return m_pDesktop->IsOnScreen(window); });
        });
        m_pDesktop->SyncWithWindowManager();
        // Above its window and every other window of the program, the camera tool bar that the window shows again
        // among them.
        bAbove = WaitUntil([&] { return TopWindowOfProgram(*m_pDesktop) == boxWindow; });
        bActive = WaitUntil([&] { return m_pDesktop->ActiveWindow() == boxWindow; });
        bDimmed = ShowsDimmed(at, bright, seen);
    }));
    QVERIFY(bSettled);
    QCOMPARE(ownerOfBox, owner);
    QVERIFY2(bGone, qPrintable(sGoing));
    QVERIFY2(bBack, "the box stays away");
    QVERIFY(bAbove);
    QVERIFY(bActive);
    QVERIFY2(bDimmed, qPrintable(QString("the window shows %1, not %2").arg(seen.name(), Dimmed(bright).name())));
}

// A mask dims what its window shows at each moment, also after the window comes back from a minimise: this desktop
// has no compositing manager, and neither a translucent window nor a picture taken of the screen would do.
void TestOwnedWindows::maskDimsWhatTheWindowShowsNow()
{
    QLabel window;
    window.setStyleSheet("background: #ffffff;");
    window.resize(400, 300);
    window.show();
    const WId windowId = DesktopWindows::WindowOf(&window);
    QVERIFY(WaitUntil([&] { return m_pDesktop->IsOnScreen(windowId) && ScreenAt(Centre(&window)) == Qt::white; }));

    MaskLayerDialog mask(&window);
    mask.resize(window.size());
    mask.move(window.mapToGlobal(QPoint(0, 0)));
    mask.show();
    QColor seen;
    QVERIFY2(ShowsDimmed(Centre(&window), Qt::white, seen), qPrintable(seen.name()));
    // The window changes under the mask.
    window.setStyleSheet("background: #4080ff;");
    QVERIFY2(ShowsDimmed(Centre(&window), QColor("#4080ff"), seen), qPrintable(seen.name()));
    // Minimised and brought back.
    m_pDesktop->Minimise(windowId);
    QVERIFY(WaitUntil([&] { return !m_pDesktop->IsOnScreen(windowId); }));
    m_pDesktop->Activate(windowId);
    QVERIFY(WaitUntil([&] { return m_pDesktop->IsOnScreen(windowId); }));
    QVERIFY2(ShowsDimmed(Centre(&window), QColor("#4080ff"), seen), qPrintable(seen.name()));
}

void TestOwnedWindows::maskShowsEachWindowAsItIsNow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("camera tool bar shown again") << "tool bar";
    QTest::newRow("save drop-down closed by its name box") << "save drop-down";
}

// What changes under a mask while its box runs shows dimmed as it is now: a window that shows again is dimmed
// with the rest, and one that closed leaves nothing of itself behind.
void TestOwnedWindows::maskShowsEachWindowAsItIsNow()
{
    QFETCH(QString, change);
    const bool bToolBar = change == "tool bar";
    QWidget* pOwner = nullptr;
    QWidget* pChanging = nullptr;
    QImage before;
    if (bToolBar) {
        m_pWindow = LivePage();
        pOwner = m_pWindow.get();
        pChanging = m_pWindow->findChild<QVideoMenuDialog*>();
    } else {
        pOwner = ChangedEditor();
        // What the editor paints, as it paints it (the screen may not show it yet).
        before = pOwner->grab().toImage();
        m_pDesktop->Click(Centre(pOwner->findChild<QPushButton*>("btnSaveTypeByEditor")));
        pChanging = m_pEditor->findChild<QEditorSaveDialog*>();
        QVERIFY(WaitUntil([&] {
            return pChanging->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pChanging));
        }));
    }
    QPoint at;
    QColor bright;
    QVERIFY(BrightPointOf(pChanging, at, bright));
    // The tool bar dimmed; where the drop-down was, the editor dimmed.
    const QColor expected =
        Dimmed(bToolBar ? bright : before.pixelColor(at - pOwner->mapToGlobal(QPoint(0, 0))));
    bool bDone = false;
    bool bDimmed = false;
    bool bUnderTheBox = false;
    QColor seen;
    WhileOpen(*m_pDesktop, pOwner, [] { return QApplication::activeModalWidget(); }, [&](QWidget* pBox) {
        const auto closing = qScopeGuard([pBox] { pBox->close(); });
        if (bToolBar) {
            // As a camera plugged in again while the box runs shows it.
            pChanging->hide();
            pChanging->show();
        }
        bDimmed = WaitUntil([&] {
            seen = ScreenAt(at);
            return IsNear(seen, expected) && pChanging->isVisible() == bToolBar;
        });
        // And it lies under the box, shown after it though it was.
        const WId boxWindow = DesktopWindows::WindowOf(pBox);
        bUnderTheBox = WaitUntil([&] { return TopWindowOfProgram(*m_pDesktop) == boxWindow; });
    }, bDone);
    if (bToolBar) {
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppClose")));
    } else {
        // "Save as report": the name box runs.
        m_pDesktop->Click(RowCentre(pChanging->findChild<QListWidget*>(), 0));
    }
    QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
    QVERIFY2(bDimmed, qPrintable(QString("%1 under the mask: the screen shows %2, not %3")
                                     .arg(change, seen.name(), expected.name())));
    QVERIFY(bUnderTheBox);
}

void TestOwnedWindows::measurementMenusStayThroughTheirEntries()
{
    m_pWindow = LivePage();
    auto* pSettings = m_pWindow->findChild<QSettingDialog*>();
    auto* pMenu = m_pWindow->findChild<QMeasureMenuDialog*>();
    QMeasureParamDialog* pPresets = pMenu->GetParamDialog();
    const auto OnScreen = [this](const QWidget* pWidget) {
        return pWidget->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pWidget));
    };
    // What a failed wait saw of the three: shown by Qt, on screen, a popup.
    const auto States = [&] {
        QStringList states;
        for (const QWidget* pWidget : {static_cast<QWidget*>(pSettings), static_cast<QWidget*>(pMenu),
                                       static_cast<QWidget*>(pPresets)})
            states << QString("%1 %2 %3 %4 %5 %6").arg(pWidget->metaObject()->className()).arg(pWidget->isVisible())
                          .arg(OnScreen(pWidget)).arg(pWidget->windowFlags().testFlag(Qt::Popup))
                          .arg(pWidget->windowHandle() && pWidget->windowHandle()->isVisible())
                          .arg(pWidget->windowHandle() && pWidget->windowHandle()->isExposed());
        const QWidget* pPopup = QApplication::activePopupWidget();
        states << QString("active popup %1").arg(pPopup ? pPopup->metaObject()->className() : "none");
        return states.join("; ");
    };
    // The settings menu, its measurement parameters row, then the emissivity row: three popups side by side.
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
    QVERIFY(WaitUntil([&] { return OnScreen(pSettings) && pSettings->GetList()->count() == 5; }));
    m_pDesktop->Click(RowCentre(pSettings->GetList(), 0));
    QVERIFY(WaitUntil([&] { return OnScreen(pMenu); }));
    auto* pMenuRows = pMenu->findChild<QListWidget*>();
    m_pDesktop->Click(RowCentre(pMenuRows, 0));
    QVERIFY(WaitUntil([&] { return OnScreen(pPresets); }));
    QMeasureParamItemWidget* pCustom = nullptr;
    for (auto* pRow : pPresets->findChildren<QMeasureParamItemWidget*>()) {
        if (pRow->GetId() == 0)
            pCustom = pRow;
    }
    QVERIFY(pCustom);

    // The custom emissivity, typed and confirmed.
    bool bDone = false;
    bool bAllDuring = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QMeasureParamEditDialog>, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        bAllDuring = WaitUntil([&] { return OnScreen(pSettings) && OnScreen(pMenu) && OnScreen(pPresets); });
        pEntry->findChild<QLineEdit*>("lineEditEmissivity")->setText("0.5");
        m_pDesktop->Click(Centre(pEntry->findChild<QPushButton*>("btnYesEmissivity")));
        WaitUntil([pEntry] { return !pEntry->isVisible(); });
    }, bDone);
    m_pDesktop->Click(Centre(pCustom->findChild<QLabel*>("labelMeasureParamItemEditIcon")));
    QVERIFY(WaitUntil([&] { return bDone && !QApplication::activeModalWidget(); }));
    QVERIFY(bAllDuring);
    // The list is a popup again, beside the menu and the settings menu.
    QVERIFY2(WaitUntil([&] { return OnScreen(pPresets) && OnScreen(pMenu) && OnScreen(pSettings); }),
             qPrintable(States()));
    QCOMPARE(g_fEmissivityByCustom, 0.5f);

    // The ambient temperature: a press beside the list closes it, the next opens the entry, which is cancelled.
    QLabel* pAmbientIcon = pMenuRows->itemWidget(pMenuRows->item(1))->findChild<QLabel*>("labelMeasureEditIcon");
    m_pDesktop->Click(Centre(pAmbientIcon));
    QVERIFY(WaitUntil([&] {
        return !pPresets->isVisible() && pMenu->windowFlags().testFlag(Qt::Popup) && OnScreen(pMenu);
    }));
    bDone = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QMeasureParamEditDialog>, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        m_pDesktop->Click(Centre(pEntry->findChild<QPushButton*>("btnCancelAtmosphericTemp")));
        WaitUntil([pEntry] { return !pEntry->isVisible(); });
    }, bDone);
    // Away from the first click's point, or the two would make a double click.
    m_pDesktop->Click(Centre(pAmbientIcon) + QPoint(pAmbientIcon->width() / 3, 0));
    QVERIFY(WaitUntil([&] { return bDone && !QApplication::activeModalWidget(); }));
    // The settings menu shows itself again beside the measurement menu.
    QVERIFY2(WaitUntil([&] { return OnScreen(pSettings) && OnScreen(pMenu); }), qPrintable(States()));
}

void TestOwnedWindows::WhileMeasureEntryOpen(bool bCustomEmissivity, const std::function<void(QWidget*)>& fnCheck)
{
    m_pWindow = LivePage();
    auto* pSettings = m_pWindow->findChild<QSettingDialog*>();
    auto* pMenu = m_pWindow->findChild<QMeasureMenuDialog*>();
    const auto OnScreen = [this](const QWidget* pWidget) {
        return pWidget->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pWidget));
    };
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
    QVERIFY(WaitUntil([&] { return OnScreen(pSettings) && pSettings->GetList()->count() == 5; }));
    m_pDesktop->Click(RowCentre(pSettings->GetList(), 0));
    QVERIFY(WaitUntil([&] { return OnScreen(pMenu); }));
    auto* pMenuRows = pMenu->findChild<QListWidget*>();
    QWidget* pEditIcon = nullptr;
    if (bCustomEmissivity) {
        m_pDesktop->Click(RowCentre(pMenuRows, 0));
        QMeasureParamDialog* pPresets = pMenu->GetParamDialog();
        QVERIFY(WaitUntil([&] { return OnScreen(pPresets); }));
        for (auto* pRow : pPresets->findChildren<QMeasureParamItemWidget*>()) {
            if (pRow->GetId() == 0)
                pEditIcon = pRow->findChild<QLabel*>("labelMeasureParamItemEditIcon");
        }
    } else {
        pEditIcon = pMenuRows->itemWidget(pMenuRows->item(1))->findChild<QLabel*>("labelMeasureEditIcon");
    }
    QVERIFY(pEditIcon);
    bool bDone = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QMeasureParamEditDialog>, fnCheck, bDone);
    m_pDesktop->Click(Centre(pEditIcon));
    QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
}

void TestOwnedWindows::menuPanelsKeepTheirOwners_data()
{
    QTest::addColumn<bool>("customEmissivity");
    QTest::newRow("ambient temperature entry") << false;
    QTest::newRow("custom emissivity entry") << true;
}

void TestOwnedWindows::menuPanelsKeepTheirOwners()
{
    QFETCH(bool, customEmissivity);
    QStringList faults;
    bool bGone = false;
    bool bBack = false;
    bool bPresetsAbove = true;
    bool bSettled = false;
    QString sStaying;
    WhileMeasureEntryOpen(customEmissivity, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        const WId main = DesktopWindows::WindowOf(m_pWindow.get());
        bSettled = FocusSettlesOn(*m_pDesktop, pEntry);
        // The menus turned into panels while the entry runs: each window names a window of the program that
        // still exists as its owner.
        const QList<WId> program = ProgramWindows();
        const QList<WId> managed = ManagedProgramWindows(*m_pDesktop);
        for (WId window : managed) {
            if (window != main && !program.contains(m_pDesktop->TransientFor(window)))
                faults << QString("\"%1\" owned by a window that is gone").arg(m_pDesktop->Name(window));
        }
        // So they all leave with the program's window and come back with it (once the program's late request to
        // activate the entry is done with: the manager restores a minimised window for it).
        bSettled = bSettled && Settle(*m_pDesktop);
        bool bEverHidden = false;
        m_pDesktop->Minimise(main);
        bGone = WaitUntil([&] { return IsHidden(*m_pDesktop, main, bEverHidden) && NoneOnScreen(*m_pDesktop); });
        sStaying = MinimiseOutcome(*m_pDesktop, bEverHidden);
        m_pDesktop->Activate(main);
        bBack = WaitUntil([&] {
            for (WId window : managed) {
                if (!m_pDesktop->IsOnScreen(window))
                    return false;
            }
            return true;
        });
        m_pDesktop->SyncWithWindowManager();
        QMeasureParamDialog* pPresets = m_pWindow->findChild<QMeasureMenuDialog*>()->GetParamDialog();
        if (pPresets->isVisible())
            bPresetsAbove = m_pDesktop->StackingIndex(DesktopWindows::WindowOf(pPresets))
                            > m_pDesktop->StackingIndex(main);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY(bSettled);
    QVERIFY2(bGone, qPrintable(sStaying));
    QVERIFY2(bBack, "a window of the program stays away");
    QVERIFY(bPresetsAbove);
}

void TestOwnedWindows::ownedWindowsHaveNoTaskListEntry()
{
    QStringList faults;
    int nWindows = 0;
    WhileMeasureEntryOpen(false, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        const WId main = DesktopWindows::WindowOf(m_pWindow.get());
        m_pDesktop->SyncWithWindowManager();
        // The tool bar, the two menus and the entry belong to the program's entry; the window has its own.
        const QList<WId> managed = ManagedProgramWindows(*m_pDesktop);
        nWindows = managed.size();
        for (WId window : managed) {
            const QStringList states = m_pDesktop->States(window);
            const bool bLeftOut =
                states.contains("_NET_WM_STATE_SKIP_TASKBAR") && states.contains("_NET_WM_STATE_SKIP_PAGER");
            if (bLeftOut == (window == main))
                faults << QString("\"%1\": %2").arg(m_pDesktop->Name(window), states.join(' '));
        }
    });
    QCOMPARE(nWindows, 5);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestOwnedWindows::rulerMarkersArePanels()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    auto* pRuler = m_pWindow->findChild<QOnlineAnalysisWidget*>()->findChild<QIsothermalRulerWidget*>();
    m_pDesktop->Click(Centre(pRuler->findChild<QPushButton*>("btnRulerLock")));
    const QList<QRulerItemWidget*> markers = pRuler->findChildren<QRulerItemWidget*>();
    QCOMPARE(markers.size(), 2);
    QVERIFY(WaitUntil([&] {
        for (const QRulerItemWidget* pMarker : markers) {
            if (!pMarker->isVisible() || !m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pMarker)))
                return false;
        }
        return true;
    }));
    // Shown, then pressed: neither takes the focus from the program's window. (The focus may be on its way back
    // to the window from a notice that went meanwhile, as the camera's are, while the desktop names no active
    // window.)
    const auto focusStaysWithTheWindow = [&] {
        return WaitUntil([&] {
            const WId active = m_pDesktop->ActiveWindow();
            return active == main
                   || std::any_of(markers.cbegin(), markers.cend(), [&](const QRulerItemWidget* pMarker) {
                          return active == DesktopWindows::WindowOf(pMarker);
                      });
        }) && m_pDesktop->ActiveWindow() == main;
    };
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(focusStaysWithTheWindow());
    m_pDesktop->Click(Centre(markers.first()));
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(focusStaysWithTheWindow());
    for (QRulerItemWidget* pMarker : markers) {
        QCOMPARE(m_pDesktop->TransientFor(DesktopWindows::WindowOf(pMarker)), main);
        // No key closes a marker while the ruler is in isotherm mode.
        QTest::keyClick(pMarker, Qt::Key_Escape);
    }
    for (const QRulerItemWidget* pMarker : markers)
        QVERIFY(pMarker->isVisible());
}

void TestOwnedWindows::noticeFromAContextMenuShowsWithoutFocus()
{
    QFile report(m_appDir.filePath("Export/Report/Site A.tpr"));
    QVERIFY(report.open(QIODevice::WriteOnly));
    report.write(R"({"graphicsViewData": [{"controls": [], "graphicsViewIndex": 1}]})");
    report.close();
    m_pWindow = ShownWindow();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnExportReport")));
    auto* pPage = m_pWindow->findChild<QExportReportWidget*>();
    auto* pTiles = pPage->findChild<QListWidget*>("listWidgetERByReport");
    QVERIFY(WaitUntil([pTiles] { return pTiles->isVisible() && pTiles->count() == 1 && pTiles->itemWidget(pTiles->item(0)); }));

    // The file's menu, from a right click on its tile; its "Copy" row copies the file and tells so.
    m_pDesktop->Click(RowCentre(pTiles, 0), Qt::RightButton);
    auto* pMenu = pPage->findChild<QExportReportMenuDialog*>();
    QVERIFY(WaitUntil([this, pMenu] { return pMenu->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pMenu)); }));
    m_pDesktop->Click(RowCentre(pMenu->findChild<QListWidget*>(), 1));
    ToastTip* pNotice = nullptr;
    QVERIFY(WaitUntil([&] {
        for (auto* pToast : pPage->findChildren<ToastTip*>()) {
            if (pToast->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pToast)))
                pNotice = pToast;
        }
        return pNotice && !pMenu->isVisible();
    }));
    QVERIFY(QFile::exists(m_appDir.filePath("Export/Report/Site A (1).tpr")));
    // The menu has closed and the window manager has handled the notice: the notice took no focus and still
    // shows, its time running.
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(WaitUntil([this] { return QGuiApplication::focusWindow() == m_pWindow->windowHandle(); }));
    QCOMPARE(m_pDesktop->ActiveWindow(), main);
    QVERIFY(pNotice->isVisible());
    QTimer* pHideTimer = pNotice->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pHideTimer && pHideTimer->isActive());
    QVERIFY(WaitUntil([pNotice] { return !pNotice->isVisible(); }));
}

// Two start notices over the window, one above the other: Return answers the one in front, and the one under it
// then has the focus, its OK taking Space as Return.
void TestOwnedWindows::stackedStartNoticesAnswerTheKeys()
{
    m_pWindow = ShownWindow();
    StartUp::TellSingleInstanceOff(m_pWindow.get(), "/run/user/1000/a", "held by another user");
    StartUp::TellSingleInstanceOff(m_pWindow.get(), "/run/user/1000/b", "held by another user");
    const QList<TipMessageBox*> boxes = m_pWindow->findChildren<TipMessageBox*>();
    QCOMPARE(boxes.size(), 2);
    const QPointer<TipMessageBox> pUnder(boxes.first());
    const QPointer<TipMessageBox> pFront(boxes.last());
    const WId front = DesktopWindows::WindowOf(pFront);
    // Settled: the manager has handled both notices' showing and the front one still has the keyboard.
    const auto frontHasKeys = [&] {
        return m_pDesktop->IsOnScreen(front) && m_pDesktop->ActiveWindow() == front && pFront->isActiveWindow()
               && QApplication::focusWidget() == pFront->findChild<QPushButton*>("btnYesInfo");
    };
    for (int nSettled = 0; nSettled < 3; ++nSettled)
        QVERIFY(WaitUntil(frontHasKeys) && m_pDesktop->SyncWithWindowManager());

    m_pDesktop->PressKey(XK_Return);
    QVERIFY(WaitUntil([&] { return !pFront; }));
    QVERIFY(pUnder && pUnder->isVisible());
    const WId under = DesktopWindows::WindowOf(pUnder);
    const auto underHasKeys = [&] {
        return pUnder && m_pDesktop->ActiveWindow() == under && pUnder->isActiveWindow()
               && QApplication::focusWidget() == pUnder->findChild<QPushButton*>("btnYesInfo");
    };
    for (int nSettled = 0; nSettled < 3; ++nSettled)
        QVERIFY(WaitUntil(underHasKeys) && m_pDesktop->SyncWithWindowManager());
    m_pDesktop->PressKey(XK_space);
    QVERIFY(WaitUntil([&] { return !pUnder; }));
}

void TestOwnedWindows::windowsCarryTheProgramsTitle()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    auto* pNotice = m_pWindow->findChild<QOnlineAnalysisWidget*>()->findChild<ToastTip*>();
    pNotice->setTipMessage("图片保存成功", ToastTip::SuccessTip);
    pNotice->showTip(false);
    bool bDone = false;
    QStringList faults;
    WhileOpen(*m_pDesktop, m_pWindow.get(), [] { return QApplication::activeModalWidget(); }, [&](QWidget* pBox) {
        const auto closing = qScopeGuard([pBox] { pBox->close(); });
        m_pDesktop->SyncWithWindowManager();
        const QList<WId> program = ProgramWindows();
        const QList<WId> managed = m_pDesktop->Stacking();
        for (const QWidget* pShown : {static_cast<QWidget*>(m_pWindow->findChild<QVideoMenuDialog*>()),
                                      static_cast<QWidget*>(pNotice), pBox}) {
            if (!managed.contains(DesktopWindows::WindowOf(pShown)))
                faults << QString("%1 not on the desktop").arg(pShown->metaObject()->className());
        }
        for (WId window : managed) {
            if (!program.contains(window))
                continue;
            const QString sName = m_pDesktop->Name(window);
            if (sName != kProgramTitle && !sName.endsWith(QString(" - ") + kProgramTitle))
                faults << QString("named \"%1\"").arg(sName);
            if (window != main && !program.contains(m_pDesktop->TransientFor(window)))
                faults << QString("\"%1\" owned by no window of the program").arg(sName);
        }
    }, bDone);
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppClose")));
    QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// The camera is pulled out while the distance entry of the settings menu's measurement menu is open: the entry goes
// with the menus, none comes back, and the next press on the gear opens the settings menu as it stands without a
// camera, the one after closes it.
void TestOwnedWindows::unplugDuringAnEntryLeavesTheMenusClosed()
{
    m_pWindow = LivePage();
    auto* pSettings = m_pWindow->findChild<QSettingDialog*>();
    auto* pMenu = m_pWindow->findChild<QMeasureMenuDialog*>();
    const auto OnScreen = [this](const QWidget* pWidget) {
        return pWidget->isVisible() || m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pWidget));
    };
    auto* pGear = m_pWindow->findChild<QPushButton*>("btnSetting");
    m_pDesktop->Click(Centre(pGear));
    QVERIFY(WaitUntil([&] { return OnScreen(pSettings) && pSettings->GetList()->count() == 5; }));
    m_pDesktop->Click(RowCentre(pSettings->GetList(), 0));
    QVERIFY(WaitUntil([&] { return OnScreen(pMenu); }));
    auto* pMenuRows = pMenu->findChild<QListWidget*>();
    QLabel* pDistanceIcon = pMenuRows->itemWidget(pMenuRows->item(2))->findChild<QLabel*>("labelMeasureEditIcon");

    bool bDone = false;
    bool bEntryClosed = false;
    WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QMeasureParamEditDialog>, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        emit m_pWindow->findChild<MainWindow*>()->signal_setCameraStatus(false, QString(), PublicDefsData::VX310);
        bEntryClosed = WaitUntil([pEntry] { return !pEntry->isVisible(); });
    }, bDone);
    m_pDesktop->Click(Centre(pDistanceIcon));
    QVERIFY(WaitUntil([&] { return bDone && !QApplication::activeModalWidget(); }));
    QVERIFY(bEntryClosed);
    QCoreApplication::processEvents();
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QCoreApplication::processEvents();
    QVERIFY(!OnScreen(pMenu));
    QVERIFY(!OnScreen(pMenu->GetParamDialog()));
    QVERIFY(!OnScreen(pSettings));

    m_pDesktop->Click(Centre(pGear));
    QVERIFY(WaitUntil([&] { return OnScreen(pSettings); }));
    QCOMPARE(pSettings->GetList()->count(), 4);
    m_pDesktop->Click(Centre(pGear));
    QVERIFY(WaitUntil([&] { return !OnScreen(pSettings); }));
}

void TestOwnedWindows::unplugLeavesAnotherWindowActive_data()
{
    QTest::addColumn<bool>("livePageShown");
    QTest::newRow("the report page shown") << false;
    QTest::newRow("the live page shown") << true;
}

// Another window of the program, without an owner as the report editor has none, has the focus when the camera is
// pulled out: it keeps the focus and stays above the program's window.
void TestOwnedWindows::unplugLeavesAnotherWindowActive()
{
    QFETCH(bool, livePageShown);
    m_pWindow = livePageShown ? LivePage() : ShownWindow();
    if (!livePageShown) {
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnExportReport")));
        QVERIFY(WaitUntil([this] { return m_pWindow->findChild<QExportReportWidget*>()->isVisible(); }));
        QVERIFY(m_pDesktop->SyncWithWindowManager());
    }
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    QDialog editor;
    editor.setWindowTitle(kProgramTitle);
    editor.resize(400, 300);
    editor.show();
    const WId other = DesktopWindows::WindowOf(&editor);
    // Active for the window manager and for the program alike, as it is by the time a user pulls a camera out.
    QVERIFY(WaitUntil([&] {
        return m_pDesktop->IsOnScreen(other) && m_pDesktop->ActiveWindow() == other
               && QApplication::activeWindow() == &editor;
    }));

    emit m_pWindow->findChild<MainWindow*>()->signal_setCameraStatus(false, QString(), PublicDefsData::VX310);
    QCoreApplication::processEvents();
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QCoreApplication::processEvents();
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QCOMPARE(m_pDesktop->ActiveWindow(), other);
    QVERIFY(m_pDesktop->StackingIndex(other) > m_pDesktop->StackingIndex(main));
}

void TestOwnedWindows::toolBarCentredOnItsPaneForEachModel_data()
{
    QTest::addColumn<QString>("sScenario");
    QTest::addColumn<int>("nWidth");
    QTest::newRow("VX310, four buttons") << "default.json" << 200;
    QTest::newRow("VQ72, four buttons") << "vq72.json" << 200;
    QTest::newRow("VX310Max, five buttons") << "vx310max.json" << 248;
}

// The camera tool bar stands centred over its pane, whatever its width, after every change of the page's layout.
void TestOwnedWindows::toolBarCentredOnItsPaneForEachModel()
{
    QFETCH(QString, sScenario);
    QFETCH(int, nWidth);
    SimTestHost::UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/" + sScenario);
    const auto restoreScenario = qScopeGuard(
        [] { SimTestHost::UseScenarioFile(QString(CORVALE_SOURCE_DIR) + "/sim/scenarios/default.json"); });
    m_pWindow = LivePage();
    auto* pPage = m_pWindow->findChild<QOnlineAnalysisWidget*>();
    QVideoViewWidget* pPane = pPage->GetVideoView();
    auto* pToolBar = m_pWindow->findChild<QVideoMenuDialog*>();
    QVERIFY(WaitUntil([pToolBar, nWidth] { return pToolBar->width() == nWidth; }));
    // Where the window system has the tool bar, against the pane's centre.
    const auto fnOffCentre = [pPane, pToolBar] {
        return pToolBar->geometry().center().x() - pPane->mapToGlobal(pPane->rect().center()).x();
    };
    const auto fnCentred = [&] { return pToolBar->isVisible() && qAbs(fnOffCentre()) <= 1; };
    QVERIFY2(WaitUntil(fnCentred), qPrintable(QString("%1 px off centre when shown").arg(fnOffCentre())));

    const struct {
        const char* pszChange;
        std::function<void()> fnChange;
    } changes[] = {
        {"device column hidden", [&] { m_pDesktop->Click(Centre(pPane->findChild<QPushButton*>("btnScaleLeft"))); }},
        {"device column shown", [&] { m_pDesktop->Click(Centre(pPane->findChild<QPushButton*>("btnScaleLeft"))); }},
        {"maximised", [&] { m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppMax"))); }},
        {"compare view", [&] { m_pDesktop->Click(Centre(m_pWindow->findChild<QLabel*>("labelOnlineContrast"))); }},
        {"restored", [&] { m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppMax"))); }},
    };
    for (const auto& change : changes) {
        QVERIFY2(PlaceSettles(*m_pDesktop, m_pWindow.get()), change.pszChange);
        const QRect paneBefore(pPane->mapToGlobal(QPoint(0, 0)), pPane->size());
        change.fnChange();
        QVERIFY2(WaitUntil([&] { return QRect(pPane->mapToGlobal(QPoint(0, 0)), pPane->size()) != paneBefore; }),
                 change.pszChange);
        QVERIFY2(WaitUntil(fnCentred),
                 qPrintable(QString("%1 px off centre after: %2").arg(fnOffCentre()).arg(change.pszChange)));
    }
}

void TestOwnedWindows::secondStartBringsTheToolBarBack_data()
{
    QTest::addColumn<QString>("sMinimise");
    QTest::newRow("window shown") << "";
    QTest::newRow("minimised by the title bar") << "title bar";
    QTest::newRow("minimised by the window manager") << "window manager";
}

// A second start of the program shows the first one's window, the live page's camera tool bar above it.
void TestOwnedWindows::secondStartBringsTheToolBarBack()
{
    QFETCH(QString, sMinimise);
    m_pWindow = LivePage();
    auto* pApp = static_cast<SingleApplication*>(qApp);
    pApp->setMainWidget(m_pWindow.get());
    const auto forget = qScopeGuard([pApp] { pApp->setMainWidget(nullptr); });
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    const QVideoMenuDialog* pToolBar = m_pWindow->findChild<QVideoMenuDialog*>();
    const WId toolBar = DesktopWindows::WindowOf(pToolBar);
    if (sMinimise == "title bar")
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppMin")));
    else if (!sMinimise.isEmpty())
        m_pDesktop->Minimise(main);
    if (!sMinimise.isEmpty())
        QVERIFY(WaitUntil([&] { return m_pDesktop->States(main).contains(kHidden) && !pToolBar->isVisible(); }));

    // The second start, of the program in this process's application folder, finds this process, the first
    // instance, which main made; it shows nothing itself.
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(ProgramIn(g_sInstanceFolder), QStringList());
    QVERIFY(second.waitForStarted());
    QVERIFY(WaitUntil([&second] { return second.state() == QProcess::NotRunning; }));
    QCOMPARE(second.exitCode(), 0);

    QVERIFY2(WaitUntil([&] {
                 return m_pDesktop->IsOnScreen(main) && pToolBar->isVisible() && m_pDesktop->IsOnScreen(toolBar);
             }),
             "the camera tool bar did not come back");
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QVERIFY(m_pDesktop->StackingIndex(toolBar) > m_pDesktop->StackingIndex(main));
}

// The camera tool bar and the ruler's markers keep their places on the window whoever moves or resizes it: here the
// window manager, as a desktop key, a pager or a tiling rule does, which the program's own title bar never hears of.
void TestOwnedWindows::panelsFollowTheWindowManagersChanges()
{
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    auto* pPage = m_pWindow->findChild<QOnlineAnalysisWidget*>();
    QVideoViewWidget* pPane = pPage->GetVideoView();
    auto* pToolBar = m_pWindow->findChild<QVideoMenuDialog*>();
    auto* pRuler = pPage->findChild<QIsothermalRulerWidget*>();
    m_pDesktop->Click(Centre(pRuler->findChild<QPushButton*>("btnRulerLock")));
    const QList<QRulerItemWidget*> markers = pRuler->findChildren<QRulerItemWidget*>();
    QCOMPARE(markers.size(), 2);
    QVERIFY(WaitUntil([&] {
        return std::all_of(markers.cbegin(), markers.cend(), [this](const QRulerItemWidget* pMarker) {
            return pMarker->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pMarker));
        });
    }));
    // Each panel against what it belongs to: the tool bar's bottom centre against the pane's, the upper marker
    // against the ruler's top-left corner, the lower one (at the band's lower end) against its bottom-left corner.
    const auto Places = [&] {
        const QRect pane(pPane->mapToGlobal(QPoint(0, 0)), pPane->size());
        const QRect ruler(pRuler->mapToGlobal(QPoint(0, 0)), pRuler->size());
        const QRect bar = pToolBar->geometry();
        return QList<QPoint>{QPoint(bar.center().x(), bar.bottom()) - QPoint(pane.center().x(), pane.bottom()),
                             markers.first()->pos() - ruler.topLeft(), markers.last()->pos() - ruler.bottomLeft()};
    };
    QVERIFY(PlaceSettles(*m_pDesktop, m_pWindow.get()));
    const QList<QPoint> places = Places();
    const QRect start(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size());

    const struct {
        const char* pszChange;
        std::function<void()> fnChange;
    } changes[] = {
        {"moved", [&] { m_pDesktop->MoveResize(main, start.translated(150, 60)); }},
        {"made smaller", [&] { m_pDesktop->MoveResize(main, QRect(start.topLeft(), start.size() - QSize(200, 150))); }},
        {"maximised", [&] { m_pDesktop->Maximise(main, true); }},
        {"restored", [&] { m_pDesktop->Maximise(main, false); }},
    };
    for (const auto& change : changes) {
        const QRect before(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size());
        change.fnChange();
        QVERIFY2(WaitUntil([&] { return QRect(m_pWindow->mapToGlobal(QPoint(0, 0)), m_pWindow->size()) != before; }),
                 change.pszChange);
        QVERIFY2(PlaceSettles(*m_pDesktop, m_pWindow.get()), change.pszChange);
        QVERIFY2(WaitUntil([&] { return SamePlaces(Places(), places); }),
                 qPrintable(QString("%1 by the window manager: the panels lie at %2, not %3")
                                .arg(change.pszChange, PlacesText(Places()), PlacesText(places))));
    }
}

// The camera is pulled out while a measurement entry is open and the user works in another application: the entry
// goes with the menus, and the other application keeps the focus and its place above the program's window.
void TestOwnedWindows::unplugDuringAnEntryLeavesAnotherApplicationActive()
{
    const QString sOther = "another application";
    QProcess other;
    const auto stop = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    WId otherWindow = 0;
    bool bOtherActive = false;
    bool bEntryClosed = false;
    WhileMeasureEntryOpen(false, [&](QWidget* pEntry) {
        const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
        other.start("xmessage", {"-title", sOther, "-geometry", "+40+40", sOther});
        WaitUntil([&] { return (otherWindow = WindowNamed(*m_pDesktop, sOther)) != 0; });
        m_pDesktop->Activate(otherWindow);
        // The program knows it has lost the focus, as it does by the time a camera is pulled out.
        bOtherActive = WaitUntil([&] {
            return otherWindow && m_pDesktop->ActiveWindow() == otherWindow && !QGuiApplication::focusWindow();
        });
        emit m_pWindow->findChild<MainWindow*>()->signal_setCameraStatus(false, QString(), PublicDefsData::VX310);
        bEntryClosed = WaitUntil([pEntry] { return !pEntry->isVisible(); });
    });
    QVERIFY(bOtherActive);
    QVERIFY(bEntryClosed);
    QCoreApplication::processEvents();
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QCoreApplication::processEvents();
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    QCOMPARE(m_pDesktop->ActiveWindow(), otherWindow);
    QVERIFY(m_pDesktop->StackingIndex(otherWindow) > m_pDesktop->StackingIndex(DesktopWindows::WindowOf(m_pWindow.get())));
}

void TestOwnedWindows::clicksAfterTheMenusDoWhatTheySay_data()
{
    QTest::addColumn<int>("entryRow");
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("no entry before") << -1 << false;
    QTest::newRow("after the distance entry, left by Escape") << 2 << true;
    QTest::newRow("after the ambient entry, confirmed") << 1 << false;
}

// After an entry of the measurement menu closes, the next click on the emissivity row opens the preset list; a
// click outside the settings menu and every menu opened from it closes them all, and the click after it on a page
// button shows that page.
void TestOwnedWindows::clicksAfterTheMenusDoWhatTheySay()
{
    QFETCH(int, entryRow);
    QFETCH(bool, byEscape);
    m_pWindow = LivePage();
    auto* pSettings = m_pWindow->findChild<QSettingDialog*>();
    auto* pMenu = m_pWindow->findChild<QMeasureMenuDialog*>();
    QMeasureParamDialog* pPresets = pMenu->GetParamDialog();
    const auto OnScreen = [this](const QWidget* pWidget) {
        return pWidget->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pWidget));
    };
    m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
    QVERIFY(WaitUntil([&] { return OnScreen(pSettings) && pSettings->GetList()->count() == 5; }));
    m_pDesktop->Click(RowCentre(pSettings->GetList(), 0));
    QVERIFY(WaitUntil([&] { return OnScreen(pMenu); }));
    auto* pMenuRows = pMenu->findChild<QListWidget*>();

    if (entryRow >= 0) {
        bool bDone = false;
        WhileOpen(*m_pDesktop, m_pWindow.get(), &Shown<QMeasureParamEditDialog>, [&](QWidget* pEntry) {
            const auto closing = qScopeGuard([pEntry] { pEntry->close(); });
            FocusSettlesOn(*m_pDesktop, pEntry);
            if (byEscape) {
                QTest::keyClick(pEntry, Qt::Key_Escape);
            } else {
                const char* pszOk = entryRow == 1 ? "btnYesAtmosphericTemp" : "btnYesDistance";
                m_pDesktop->Click(Centre(pEntry->findChild<QPushButton*>(pszOk)));
            }
            WaitUntil([pEntry] { return !pEntry->isVisible(); });
        }, bDone);
        m_pDesktop->Click(Centre(pMenuRows->itemWidget(pMenuRows->item(entryRow))->findChild<QLabel*>("labelMeasureEditIcon")));
        QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
        QVERIFY(WaitUntil([&] { return OnScreen(pSettings) && OnScreen(pMenu); }));
        QVERIFY(m_pDesktop->SyncWithWindowManager());
    }
    // One click on the emissivity row.
    m_pDesktop->Click(RowCentre(pMenuRows, 0));
    QVERIFY2(WaitUntil([&] { return OnScreen(pPresets); }), "the first click on the emissivity row did nothing");

    // One click outside them all, on the media library's page button.
    auto* pLibraryButton = m_pWindow->findChild<QPushButton*>("btnDocument");
    m_pDesktop->Click(Centre(pLibraryButton));
    if (!WaitUntil([&] { return !OnScreen(pSettings) && !OnScreen(pMenu) && !OnScreen(pPresets); })) {
        QString sStays;
        for (const QWidget* pStays : {static_cast<const QWidget*>(pSettings), static_cast<const QWidget*>(pMenu),
                                      static_cast<const QWidget*>(pPresets)}) {
            if (OnScreen(pStays))
                sStays += QString(" %1 (%2)").arg(pStays->metaObject()->className(),
                                                  pStays->windowType() == Qt::Popup ? "a popup" : "a panel");
        }
        const QWidget* pPopup = QApplication::activePopupWidget();
        QFAIL(qPrintable("a menu stays after a click outside them:" + sStays + "; the active popup: "
                         + (pPopup ? pPopup->metaObject()->className() : "none")));
    }
    QVERIFY(m_pDesktop->SyncWithWindowManager());
    // The next click (away from the first one's point, or the two would make a double click) shows the page.
    auto* pLibrary = m_pWindow->findChild<QDocumentWidget*>();
    m_pDesktop->Click(Centre(pLibraryButton) + QPoint(pLibraryButton->width() / 4, pLibraryButton->height() / 4));
    QVERIFY2(WaitUntil([pLibrary] { return pLibrary->isVisible(); }), "the click on the page button did nothing");
}

void TestOwnedWindows::translucentWindowsShowNothingBlack_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("the photo notice") << "photo notice";
    QTest::newRow("the settings menu") << "settings menu";
    QTest::newRow("the close question") << "close question";
}

// Without a compositor (as on this desktop) the window system shows a window's clear pixels black: each translucent
// window of the program shows its panel alone, what lies behind it around its rounded corners.
void TestOwnedWindows::translucentWindowsShowNothingBlack()
{
    QFETCH(QString, window);
    QWidget* pWindow = nullptr;
    bool bDone = false;
    QStringList faults;
    const auto Check = [&](QWidget* pShown) {
        // Once the screen shows it, the whole of it as it is.
        WaitUntil([&] { return ShowsItsPicture(pShown); });
        faults = BlackAroundThePanel(ScreenAround(pShown));
    };
    if (window == "photo notice") {
        m_pWindow = LivePage();
        m_pDesktop->Click(Centre(m_pWindow->findChild<QVideoMenuDialog*>()->findChild<QPushButton*>("btnTakePhoto")));
        auto* pPage = m_pWindow->findChild<QOnlineAnalysisWidget*>();
        QVERIFY(WaitUntil([&] {
            for (ToastTip* pToast : pPage->findChildren<ToastTip*>()) {
                if (pToast->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pToast)))
                    pWindow = pToast;
            }
            return pWindow != nullptr;
        }));
        // It stays while it is looked at.
        pWindow->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->stop();
        Check(pWindow);
    } else if (window == "settings menu") {
        m_pWindow = ShownWindow();
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
        pWindow = m_pWindow->findChild<QSettingDialog*>();
        QVERIFY(WaitUntil([&] { return pWindow->isVisible() && m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(pWindow)); }));
        Check(pWindow);
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
    } else {
        m_pWindow = ShownWindow();
        WhileOpen(*m_pDesktop, m_pWindow.get(), [] { return QApplication::activeModalWidget(); }, [&](QWidget* pBox) {
            const auto closing = qScopeGuard([pBox] { pBox->close(); });
            Check(pBox);
        }, bDone);
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppClose")));
        QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(window + ": " + faults.join("; ")));
}

// The test process is the program's first instance, as main makes it, for an application folder of this run: a
// second start of the program from that folder finds it.
int main(int argc, char** argv)
{
    DesktopTestDisplay::Choose();
    QTemporaryDir instanceFolder;
    g_sInstanceFolder = instanceFolder.path();
    AppSettings::SetApplicationDirectory(g_sInstanceFolder);
    SingleApplication app(argc, argv);
    AppSettings::SetApplicationDirectory(QString());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestOwnedWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ownedwindows.moc"
