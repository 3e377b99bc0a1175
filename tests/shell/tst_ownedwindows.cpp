// The program's windows on a desktop with a window manager, as a user meets them: the camera tool bar, the masks,
// the boxes, the full-screen view, the menus and the notices belong to the program's window, stay above it, leave
// with it when it is minimised, and carry the program's title. The program runs as main builds it, with the
// simulated VX310 of the default scenario; the user's clicks go through the real pointer, the minimise and the
// activation through the window manager; each check waits for what the window system did, never for a while.
#include "AppSettings.h"
#include "AppWidget.h"
#include "DesktopTestDisplay.h"
#include "DesktopWindows.h"
#include "MainWindow.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QExportReportMenuDialog.h"
#include "QExportReportWidget.h"
#include "QFullScreenShow.h"
#include "QMeasureMenuDialog.h"
#include "QMeasureParamDialog.h"
#include "QMeasureParamEditDialog.h"
#include "QMeasureParamItemWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QSettingDialog.h"
#include "QVideoMenuDialog.h"
#include "QCameraGraphicsView.h"
#include "QSettingListWidget.h"
#include "QVideoViewWidget.h"
#include "ShownWindow.h"
#include "SingleApplication.h"
#include "SimTestHost.h"
#include "ToastTip.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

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
    void maskLiesBetweenTheWindowAndItsBox_data();
    void maskLiesBetweenTheWindowAndItsBox();
    void maskDimsTheWindowBehindIt();
    void measurementMenusStayThroughTheirEntries();
    void noticeFromAContextMenuShowsWithoutFocus();
    void windowsCarryTheProgramsTitle();
    void unplugDuringAnEntryLeavesTheMenusClosed();
    void unplugLeavesAnotherWindowActive_data();
    void unplugLeavesAnotherWindowActive();
    void toolBarCentredOnItsPaneForEachModel_data();
    void toolBarCentredOnItsPaneForEachModel();
    void secondStartBringsTheToolBarBack_data();
    void secondStartBringsTheToolBarBack();

private:
    // The program's window on screen with the focus.
    std::unique_ptr<AppWidget> ShownWindow();
    // The same on the live page, its camera streaming and the tool bar on screen.
    std::unique_ptr<AppWidget> LivePage();

    QTemporaryDir m_appDir;
    std::unique_ptr<DesktopWindows> m_pDesktop;
    std::unique_ptr<AppWidget> m_pWindow;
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

void TestOwnedWindows::maskLiesBetweenTheWindowAndItsBox_data()
{
    QTest::addColumn<bool>("closeQuestion");
    QTest::newRow("close question") << true;
    QTest::newRow("about box") << false;
}

void TestOwnedWindows::maskLiesBetweenTheWindowAndItsBox()
{
    QFETCH(bool, closeQuestion);
    m_pWindow = LivePage();
    const WId main = DesktopWindows::WindowOf(m_pWindow.get());
    bool bDone = false;
    QList<int> order;          // main window, mask, box: places in the stack as the box came up
    QList<int> orderAfterClick; // the same after a click on the program's window
    WId maskWindow = 0;
    WId active = 0;
    const auto fnBox = [] { return QApplication::activeModalWidget(); };
    WhileOpen(*m_pDesktop, m_pWindow.get(), fnBox, [&](QWidget* pBox) {
        const auto closing = qScopeGuard([pBox] { pBox->close(); });
        const MaskLayerDialog* pMask = Shown<MaskLayerDialog>();
        if (!pMask)
            return;
        maskWindow = DesktopWindows::WindowOf(pMask);
        const WId box = DesktopWindows::WindowOf(pBox);
        m_pDesktop->SyncWithWindowManager();
        active = m_pDesktop->ActiveWindow();
        for (WId window : {main, maskWindow, box})
            order.append(m_pDesktop->StackingIndex(window));
        m_pDesktop->Click(Centre(m_pWindow->findChild<QWidget*>("widgetTitle")));
        m_pDesktop->SyncWithWindowManager();
        for (WId window : {main, maskWindow, box})
            orderAfterClick.append(m_pDesktop->StackingIndex(window));
    }, bDone);
    if (closeQuestion) {
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnAppClose")));
    } else {
        m_pDesktop->Click(Centre(m_pWindow->findChild<QPushButton*>("btnSetting")));
        auto* pMenu = m_pWindow->findChild<QSettingDialog*>();
        QVERIFY(WaitUntil([pMenu] { return pMenu->isVisible(); }));
        QListWidget* pRows = pMenu->GetList();
        m_pDesktop->Click(RowCentre(pRows, pRows->count() - 1));
    }
    QVERIFY(WaitUntil([&bDone] { return bDone && !QApplication::activeModalWidget(); }));
    QVERIFY2(maskWindow, "no mask under the box");
    QVERIFY(active != maskWindow);
    QCOMPARE(order.size(), 3);
    QVERIFY2(order[0] < order[1] && order[1] < order[2], qPrintable(QString("%1 %2 %3").arg(order[0]).arg(order[1]).arg(order[2])));
    QVERIFY2(orderAfterClick[0] < orderAfterClick[1] && orderAfterClick[1] < orderAfterClick[2],
             qPrintable(QString("%1 %2 %3").arg(orderAfterClick[0]).arg(orderAfterClick[1]).arg(orderAfterClick[2])));
}

// This desktop has no compositing manager, as many a light desktop has not: a translucent window's clear pixels
// come out black there, so a mask drawn only translucent would hide its window instead of dimming it.
void TestOwnedWindows::maskDimsTheWindowBehindIt()
{
    QLabel window;
    window.setStyleSheet("background: #ffffff;");
    window.resize(400, 300);
    window.show();
    // Where the window manager has placed it.
    const auto fnScreenAtCentre = [&window] {
        const QPoint centre = Centre(&window);
        return QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    QVERIFY(WaitUntil([&] { return m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(&window))
                                   && fnScreenAtCentre() == QColor(Qt::white); }));

    MaskLayerDialog mask(&window);
    mask.resize(window.size());
    mask.move(window.mapToGlobal(QPoint(0, 0)));
    mask.show();
    // White under black at the mask's alpha, once the mask is on screen and painted (before that, the screen may
    // show the window or the mask's empty window).
    const int nDimmed = 255 * (255 - MaskLayerDialog::kMaskAlpha) / 255;
    QColor seen;
    const bool bDimmed = WaitUntil([&] {
        seen = fnScreenAtCentre();
        return m_pDesktop->IsOnScreen(DesktopWindows::WindowOf(&mask)) && qAbs(seen.red() - nDimmed) <= 8
               && qAbs(seen.green() - nDimmed) <= 8 && qAbs(seen.blue() - nDimmed) <= 8;
    });
    QVERIFY2(bDimmed,
             qPrintable(QString("the window shows %1 under the mask, not %2 grey").arg(seen.name()).arg(nDimmed)));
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
                                      static_cast<QWidget*>(pNotice), static_cast<QWidget*>(Shown<MaskLayerDialog>()),
                                      pBox}) {
            if (!pShown || !managed.contains(DesktopWindows::WindowOf(pShown)))
                faults << QString("%1 not on the desktop").arg(pShown ? pShown->metaObject()->className() : "a mask");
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
    QTest::newRow("VX310, four buttons") << "default.json" << 202;
    QTest::newRow("VQ72, four buttons") << "vq72.json" << 202;
    QTest::newRow("VX310Max, five buttons") << "vx310max.json" << 250;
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

    // The second start finds this process, the first instance, which main made; it shows nothing itself.
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(CORVALE_EXE, QStringList());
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

// The test process is the program's first instance, as main makes it, with its socket and lock in a folder of this
// run (its temporary and runtime folder): a second start of the program finds it there.
int main(int argc, char** argv)
{
    DesktopTestDisplay::Choose();
    QTemporaryDir instanceFolder;
    qputenv("TMPDIR", instanceFolder.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", instanceFolder.path().toLocal8Bit());
    SingleApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestOwnedWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ownedwindows.moc"
