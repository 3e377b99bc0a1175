// The program's only top-level window: frameless, with its own title bar, moving, resizing and maximising.
#pragma once

#include "GivenSizes.h"
#include "ModeToolBar.h"
#include "WindowFrame.h"
#include "WindowRestoreWatch.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

class AskingStep;
class MainWindow;
class QLabel;
class QPushButton;
class QResizeEvent;
class QScreen;
class QVBoxLayout;
class QWindow;

namespace Ui {
class AppWidget;
}

class AppWidget : public QWidget
{
    Q_OBJECT

public:
    // Ends the process at once with the given exit code; tests put a recorder in its place.
    using ProcessEndFunction = void (*)(int nExitCode);

    explicit AppWidget(QWidget* parent = nullptr);
    ~AppWidget() override;

    // Centres the widget on its screen and caps its maximum size to that screen.
    static void MoveToScreenCenter(QWidget* pWidget);
    static void SetProcessEndFunction(ProcessEndFunction pfnEnd);
    // Ends the event loop and with it the program: sets the closing flag, closes the open dialogs, then ends every
    // loop.
    static void RequestQuit();

signals:
    void signal_moveApp(QPoint point, bool bIsMove = false);
    void signal_btnOnlineMove();
    void signal_btnOnlineTrack();
    void signal_btnOnlinePoint();
    void signal_btnOnlineLine();
    void signal_btnOnlineRectangle();
    void signal_btnOnlineCircle();
    void signal_btnOnlinePolygon();
    void signal_btnOnlineEnlarge();
    void signal_btnOnlineZoomout();
    void signal_btnOnlineContrast(bool bIsOpen);
    void signal_btnOfflineMove();
    void signal_btnOfflineTrack();
    void signal_btnOfflinePoint();
    void signal_btnOfflineLine();
    void signal_btnOfflineRectangle();
    void signal_btnOfflineCircle();
    void signal_btnOfflinePolygon();
    void signal_btnOfflineEnlarge();
    void signal_btnOfflineZoomout();
    void signal_btnOfflineTurn();
    void signal_btnOfflineMirrorHorizontal();
    void signal_btnOfflineMirrorVertically();
    void signal_btnOfflineSave();
    void signal_btnOfflineSaveAs();
    void signal_btnOfflineExportCVS();
    void signal_btnOfflineExportReport();
    void signal_btnOfflineContrast(bool bIsOpen);
    void signal_btnOffline3DAnalysia();
    void signal_setWindowStatus(bool bIsMin);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private slots:
    void on_btnAppMin_clicked();
    void on_btnAppMax_clicked();
    void on_btnAppClose_clicked();
    void slot_showToolBar(int nIndex);
    void slot_setOnlineMove();
    void on_btnOnlineMove_clicked();
    void on_btnOnlineTrack_clicked();
    void on_btnOnlinePoint_clicked();
    void on_btnOnlineLine_clicked();
    void on_btnOnlineRectangle_clicked();
    void on_btnOnlineCircle_clicked();
    void on_btnOnlinePolygon_clicked();
    void on_btnOnlineEnlarge_clicked();
    void on_btnOnlineZoomout_clicked();
    void slot_closeVideoView();
    void slot_setOfflineMove();
    void slot_closeVideoViewByOffline();
    void on_btnOfflineMove_clicked();
    void on_btnOfflineTrack_clicked();
    void on_btnOfflinePoint_clicked();
    void on_btnOfflineLine_clicked();
    void on_btnOfflineRectangle_clicked();
    void on_btnOfflineCircle_clicked();
    void on_btnOfflinePolygon_clicked();
    void on_btnOfflineEnlarge_clicked();
    void on_btnOfflineZoomout_clicked();
    void on_btnOfflineTurn_clicked();
    void on_btnOfflineMirrorHorizontal_clicked();
    void on_btnOfflineMirrorVertically_clicked();
    void on_btnOfflineSave_clicked();
    void on_btnOfflineSaveAs_clicked();
    void slot_setOnlineTitleStatus(bool bIsEnable);
    void slot_setOfflineTitleStatus(bool bIsEnable, bool bIsVideo);
    void slot_quitApp();

private:
    using ToolSignal = void (AppWidget::*)();
    using ContrastSignal = void (AppWidget::*)(bool);

    // One mode tool bar: its buttons in ModeToolBar::Button order and its state.
    struct ToolBar {
        QVector<QPushButton*> listButtons;
        const ToolSignal* pToolSignals = nullptr; // one per drawing tool
        ContrastSignal pContrastSignal = nullptr;
        int nTool = ModeToolBar::ToolMove;
        bool bIsContrastOpen = false;
        // Set while the bar's drawing tools and action labels work (offline: enabled and no video).
        bool bIsEnabled = false;
    };
    // A picture-and-text label that acts on a press.
    struct ActionLabel {
        QLabel* pPicture;
        QLabel* pText;
        ModeToolBar::Action eAction;
        ToolBar* pToolBar;
    };

    void InitFrameless();
    void InitMainWindow();
    void InitToolBars();
    void ConnectToolBars();
    void InstallToolBarEventFilters();
    void UpdateLanguageTexts();
    bool HandleToolBarEvent(QObject* pObject, QEvent* pEvent);
    // Tool tip of a tool bar or window button; empty for any other object.
    QString ButtonToolTip(QObject* pObject) const;
    void TriggerAction(const ActionLabel& action);
    void SelectTool(ToolBar& toolBar, int nTool);
    void SetToolEnabled(ToolBar& toolBar, int nTool, bool bIsEnable);
    void SetOnlineToolBarStatus(bool bIsEnable);
    void SetOfflineToolBarStatus(bool bIsEnable, bool bIsVideo);
    void SetToolButtonStatus(QPushButton* pButton, bool bIsEnable);
    void SetButtonAvailable(QPushButton* pButton, ModeToolBar::Button eButton, bool bIsAvailable);
    void SetActionAvailable(const ActionLabel& action, bool bIsAvailable);
    void HandleMoveAndResize(QObject* pObject, QEvent* pEvent);
    // Before a quit the user asks for: each changed report editor and the offline page's photo ask whether to
    // save. False keeps the program: a Cancel, or questions that come once a wait of the window's thread has
    // ended (the quit then follows them).
    bool AskBeforeQuit();
    // A move of the title bar's drag to the pointer's global position: the window follows the pointer, fitted to the
    // screen under it.
    void DragTo(QPoint pointer);
    // The region of the event's position, which is in the coordinates of pObject (the window or a child of it).
    void CheckResizeRegion(QObject* pObject, QPoint point);
    // Fits the window to each screen its native window is taken to, whoever took it there (the title bar's drag,
    // the window manager, a screen that went away).
    void FollowScreenChanges();
    // The window on the screen it is now on: maximised to it while maximised; else of the size the user chose, as
    // far as the screen allows, and whole on it when it came from a screen of another scale or from one that is
    // gone (a drag places it whole when it ends).
    void FitToScreen();
    // Once the screens' areas have changed (ScreenAreaWatch): while maximised, the window fills its screen's available
    // area as it is now; else it takes back the size the user gave, as far as its screen holds it, and is fitted to
    // its screen when it no longer lies whole on the screens that are there.
    void FitToScreenAreas();
    // A size the window manager gave the window (its own resize), which the user chose as much as an edge drag.
    void NoteResizeByWindowManager(const QResizeEvent* pEvent);
    // The size limits for a screen: at most its width and available height, at least the layout's minimum as far
    // as the screen's available area holds it.
    void SetScreenLimits(const QScreen* pScreen);
    void LiftScreenLimits();
    // The maximised window over the whole available area of its screen.
    void FillArea(const QRect& available);
    // The program's own placing of the window, noted as its own (GivenSizes).
    void GiveGeometry(const QRect& geometry);

    Ui::AppWidget* ui;
    QVBoxLayout* m_pMainWindowLayout = nullptr;
    MainWindow* m_pMainWindow = nullptr;
    bool m_bIsMax = false;
    QRect m_rectNormal;
    // The screen the normal geometry was taken on, and that screen's available area then.
    QPointer<QScreen> m_pNormalScreen;
    QRect m_normalArea;
    // The size the user gave the window (the form's, or an edge drag's); each screen gets as much of it as it holds.
    QSize m_wantedSize;
    // The native window whose screen changes are followed, and the screen and scale it was last fitted to.
    QPointer<QWindow> m_pFollowedWindow;
    QPointer<QScreen> m_pFittedScreen;
    qreal m_dFittedScale = 1.0;
    // The drag that runs took the window to a screen of another scale: it is placed whole there when it ends.
    bool m_bPlaceAfterDrag = false;
    // A drag took the window to a screen of another scale with its limits lifted: they are set once Qt has it there.
    bool m_bLimitsPending = false;
    // The sizes the program gave the window and the limits it set.
    GivenSizes m_givenSizes;
    WindowFrame::Region m_eResizeRegion = WindowFrame::RegionNone;
    ToolBar m_onlineToolBar;
    ToolBar m_offlineToolBar;
    QVector<ActionLabel> m_listActionLabels;
    WindowRestoreWatch m_restoreWatch;
    AskingStep* m_pQuitStep = nullptr;
    bool m_bAskingBeforeQuit = false;
};
