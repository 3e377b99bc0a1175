#include "AppWidget.h"

#include "ui_AppWidget.h"

#include "AppLog.h"
#include "AskingStep.h"
#include "KeptIcons.h"
#include "MainWindow.h"
#include "MaskLayerDialog.h"
#include "OwnedWindowHints.h"
#include "ProgramWindowTitles.h"
#include "PublicDefsData.h"
#include "QDocumentWidget.h"
#include "QExportReportWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "ScreenAreaWatch.h"
#include "ScreenFit.h"
#include "ScreenLossWatch.h"
#include "SharpPicture.h"
#include "TipMessageBox.h"
#include "TopLevelWindows.h"
#include "TranslucentWindowShape.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kMaxWindowWidth = 6480;
constexpr int kMaxWindowHeight = 4096;
constexpr int kExitCode = 0;
const char* const kWindowTitle = "Corvale";
const char* const kLogoPicture = ":/logo/image/logo/logo_corvale.png";
const char* const kMaxIcon = ":/icon/image/icon/fagnda.png";
const char* const kRestoreIcon = ":/icon/image/icon/fagnda2.png";

// There is one window, so the drag state lives here rather than in the object.
bool s_bIsDragging = false;
bool s_bIsResizing = false;
// The point of the window the drag holds (the pointer's global position less the window's), and the pointer's global
// position at the drag's last move.
QPoint s_dragGrip;
QPoint s_dragPointer;

// A title drag runs: begun, and the button still held (a drag whose release never came, its grab lost, is over).
bool IsDragging()
{
    return s_bIsDragging && (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void EndProcess(int nExitCode)
{
    // Driver libraries and camera threads may hang in their destructors; the process ends without them. What was
    // printed is written out first: ::_exit drops what the standard streams still hold, and to a file or a pipe
    // they hold whole pages of lines.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(nExitCode);
}

AppWidget::ProcessEndFunction s_pfnProcessEnd = &EndProcess;

// The signal each drawing tool button emits, by tool index.
void (AppWidget::*const kOnlineToolSignals[ModeToolBar::kDrawToolCount])() = {
    &AppWidget::signal_btnOnlineMove,   &AppWidget::signal_btnOnlineTrack,     &AppWidget::signal_btnOnlinePoint,
    &AppWidget::signal_btnOnlineLine,   &AppWidget::signal_btnOnlineRectangle, &AppWidget::signal_btnOnlineCircle,
    &AppWidget::signal_btnOnlinePolygon};
void (AppWidget::*const kOfflineToolSignals[ModeToolBar::kDrawToolCount])() = {
    &AppWidget::signal_btnOfflineMove,   &AppWidget::signal_btnOfflineTrack,     &AppWidget::signal_btnOfflinePoint,
    &AppWidget::signal_btnOfflineLine,   &AppWidget::signal_btnOfflineRectangle, &AppWidget::signal_btnOfflineCircle,
    &AppWidget::signal_btnOfflinePolygon};

} // namespace

AppWidget::AppWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AppWidget)
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    InitToolBars();
    setMaximumSize(kMaxWindowWidth, kMaxWindowHeight);

    m_pMainWindowLayout = new QVBoxLayout(ui->widgetMainWindow);
    m_pMainWindowLayout->setObjectName("verticalLayoutByMainWindow");
    m_pMainWindowLayout->setSpacing(0);
    m_pMainWindowLayout->setContentsMargins(0, 0, 0, 0);
    ui->labelLogo->setPixmap(SharpPicture::Load(kLogoPicture));
    setWindowTitle(kWindowTitle);
    ProgramWindowTitles::Install(kWindowTitle);
    OwnedWindowHints::Install();
    TranslucentWindowShape::Install();

    InitFrameless();
    InitMainWindow();
    UpdateLanguageTexts();
    m_pQuitStep = new AskingStep(this);
    new ScreenLossWatch(this);
    // Made after the watch of lost screens: on a screen's going, the window's fit is queued ahead of the boxes brought
    // back from it, which are centred on the window.
    new ScreenAreaWatch(this, [this] { FitToScreenAreas(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppWidget::slot_quitApp,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

AppWidget::~AppWidget()
{
    // A drag or an edge drag that the window's end cut short ends with it.
    s_bIsDragging = false;
    s_bIsResizing = false;
    delete ui;
}

void AppWidget::SetProcessEndFunction(ProcessEndFunction pfnEnd)
{
    s_pfnProcessEnd = pfnEnd;
}

void AppWidget::RequestQuit()
{
    // From here on device events are ignored and the firmware link waits no more.
    g_bAppClosing = true;
    TopLevelWindows::CloseModalDialogs();
    QCoreApplication::quit();
}

void AppWidget::InitFrameless()
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    m_rectNormal = geometry();
    installEventFilter(this);
    ui->widgetTitle->installEventFilter(this);
    setMouseTracking(true);
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setMouseTracking(true);
    ui->stackedWidgetToolBar->setCurrentIndex(MainWindow::ToolBarNone);
}

void AppWidget::InitMainWindow()
{
    m_pMainWindow = new MainWindow(this);
    m_pMainWindowLayout->addWidget(m_pMainWindow);
    resize(m_pMainWindow->width(), m_pMainWindow->height() + ui->widgetTitle->height());
    m_wantedSize = size();
    MoveToScreenCenter(this);

    connect(m_pMainWindow, &MainWindow::signal_showToolBar, this, &AppWidget::slot_showToolBar);
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow, &MainWindow::slot_moveApp);
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetDocumentWidget(),
            qOverload<QPoint, bool>(&QDocumentWidget::slot_moveApp));
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetOnlineAnalysisWidget(),
            qOverload<QPoint, bool>(&QOnlineAnalysisWidget::slot_moveApp));
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetOfflineAnalysisWidget(),
            qOverload<QPoint, bool>(&QOfflineAnalysisWidget::slot_moveApp));
    SetOnlineToolBarStatus(false);
    SetOfflineToolBarStatus(false, false);
    ConnectToolBars();

    m_pMainWindow->StartUp();

    InstallToolBarEventFilters();
    ui->btnOnlineMove->setEnabled(false);
    ui->btnOfflineMove->setEnabled(false);
}

void AppWidget::InitToolBars()
{
    m_onlineToolBar.listButtons = {ui->btnOnlineMove,    ui->btnOnlineTrack,     ui->btnOnlinePoint,
                                   ui->btnOnlineLine,    ui->btnOnlineRectangle, ui->btnOnlineCircle,
                                   ui->btnOnlinePolygon, ui->btnOnlineEnlarge,   ui->btnOnlineZoomout};
    m_onlineToolBar.pToolSignals = kOnlineToolSignals;
    m_onlineToolBar.pContrastSignal = &AppWidget::signal_btnOnlineContrast;
    m_offlineToolBar.listButtons = {ui->btnOfflineMove,    ui->btnOfflineTrack,   ui->btnOfflinePoint,
                                    ui->btnOfflineLine,    ui->btnOfflineRectangle,
                                    ui->btnOfflineCircle,  ui->btnOfflinePolygon, ui->btnOfflineEnlarge,
                                    ui->btnOfflineZoomout, ui->btnOfflineTurn,    ui->btnOfflineMirrorHorizontal,
                                    ui->btnOfflineMirrorVertically, ui->btnOfflineSave, ui->btnOfflineSaveAs};
    m_offlineToolBar.pToolSignals = kOfflineToolSignals;
    m_offlineToolBar.pContrastSignal = &AppWidget::signal_btnOfflineContrast;
    m_listActionLabels = {
        {ui->labelOnlineContrast, ui->labelOnlineContrastText, ModeToolBar::ActionContrast, &m_onlineToolBar},
        {ui->labelOfflineContrast, ui->labelOfflineContrastText, ModeToolBar::ActionContrast, &m_offlineToolBar},
        {ui->labeOfflineExportCVS, ui->labelOfflineExportCVSText, ModeToolBar::ActionExportCsv, &m_offlineToolBar},
        {ui->labeOfflineExportReport, ui->labelOfflineExportReportText, ModeToolBar::ActionExportReport,
         &m_offlineToolBar},
        {ui->labelOffline3DAnalysia, ui->labelOffline3DAnalysiaText, ModeToolBar::Action3DView, &m_offlineToolBar},
    };
    // Presses on an action label must not reach the title bar, where they would start a window drag.
    for (QWidget* pAction : {ui->widgetOnlineContrast, ui->widgetOfflineExportCVS, ui->widgetOfflineExportReport,
                             ui->widgetOfflineContrast, ui->widgetOffline3DAnalysia})
        pAction->setAttribute(Qt::WA_NoMousePropagation);
}

void AppWidget::ConnectToolBars()
{
    QOnlineAnalysisWidget* pOnline = m_pMainWindow->GetOnlineAnalysisWidget();
    QOfflineAnalysisWidget* pOffline = m_pMainWindow->GetOfflineAnalysisWidget();

    connect(m_pMainWindow, &MainWindow::signal_setOnlineTitleStatus, this, &AppWidget::slot_setOnlineTitleStatus);
    connect(m_pMainWindow, &MainWindow::signal_setOfflineTitleStatus, this, &AppWidget::slot_setOfflineTitleStatus);

    connect(this, &AppWidget::signal_btnOnlineMove, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineMove);
    connect(this, &AppWidget::signal_btnOnlineTrack, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineTrack);
    connect(this, &AppWidget::signal_btnOnlinePoint, pOnline, &QOnlineAnalysisWidget::slot_btnOnlinePoint);
    connect(this, &AppWidget::signal_btnOnlineLine, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineLine);
    connect(this, &AppWidget::signal_btnOnlineRectangle, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineRectangle);
    connect(this, &AppWidget::signal_btnOnlineCircle, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineCircle);
    connect(this, &AppWidget::signal_btnOnlinePolygon, pOnline, &QOnlineAnalysisWidget::slot_btnOnlinePolygon);
    connect(this, &AppWidget::signal_btnOnlineEnlarge, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineEnlarge);
    connect(this, &AppWidget::signal_btnOnlineZoomout, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineZoomout);
    connect(this, &AppWidget::signal_btnOnlineContrast, pOnline, &QOnlineAnalysisWidget::slot_btnOnlineContrast);
    connect(this, &AppWidget::signal_btnOnlineContrast, m_pMainWindow, &MainWindow::slot_setOnlineContrast);
    connect(pOnline, &QOnlineAnalysisWidget::signal_setMoveByOnline, this, &AppWidget::slot_setOnlineMove);
    connect(pOnline, &QOnlineAnalysisWidget::signal_closeVideoView, this, &AppWidget::slot_closeVideoView);
    connect(this, &AppWidget::signal_setWindowStatus, pOnline, &QOnlineAnalysisWidget::slot_setWindowStatus);

    connect(this, &AppWidget::signal_btnOfflineMove, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineMove);
    connect(this, &AppWidget::signal_btnOfflineTrack, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineTrack);
    connect(this, &AppWidget::signal_btnOfflinePoint, pOffline, &QOfflineAnalysisWidget::slot_btnOfflinePoint);
    connect(this, &AppWidget::signal_btnOfflineLine, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineLine);
    connect(this, &AppWidget::signal_btnOfflineRectangle, pOffline,
            &QOfflineAnalysisWidget::slot_btnOfflineRectangle);
    connect(this, &AppWidget::signal_btnOfflineCircle, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineCircle);
    connect(this, &AppWidget::signal_btnOfflinePolygon, pOffline, &QOfflineAnalysisWidget::slot_btnOfflinePolygon);
    connect(this, &AppWidget::signal_btnOfflineEnlarge, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineEnlarge);
    connect(this, &AppWidget::signal_btnOfflineZoomout, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineZoomout);
    connect(this, &AppWidget::signal_btnOfflineTurn, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineTurn);
    connect(this, &AppWidget::signal_btnOfflineMirrorHorizontal, pOffline,
            &QOfflineAnalysisWidget::slot_btnOfflineMirrorHorizontal);
    connect(this, &AppWidget::signal_btnOfflineMirrorVertically, pOffline,
            &QOfflineAnalysisWidget::slot_btnOfflineMirrorVertically);
    connect(this, &AppWidget::signal_btnOfflineSave, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineSave);
    connect(this, &AppWidget::signal_btnOfflineSaveAs, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineSaveAs);
    connect(this, &AppWidget::signal_btnOfflineExportCVS, pOffline,
            &QOfflineAnalysisWidget::slot_btnOfflineExportCVS);
    connect(this, &AppWidget::signal_btnOfflineExportReport, pOffline,
            &QOfflineAnalysisWidget::slot_btnOfflineExportReport);
    connect(this, &AppWidget::signal_btnOfflineContrast, pOffline, &QOfflineAnalysisWidget::slot_btnOfflineContrast);
    connect(this, &AppWidget::signal_btnOffline3DAnalysia, pOffline,
            &QOfflineAnalysisWidget::slot_btnOffline3DAnalysia);
    connect(pOffline, &QOfflineAnalysisWidget::signal_setMoveByOffline, this, &AppWidget::slot_setOfflineMove);
    connect(pOffline, &QOfflineAnalysisWidget::signal_closeVideoView, this, &AppWidget::slot_closeVideoViewByOffline);
}

void AppWidget::InstallToolBarEventFilters()
{
    auto installOn = [this](const QVector<QPushButton*>& listButtons) {
        for (QPushButton* pButton : listButtons)
            pButton->installEventFilter(this);
    };
    auto installOnActions = [this](const ToolBar* pToolBar) {
        for (const ActionLabel& action : qAsConst(m_listActionLabels)) {
            if (action.pToolBar != pToolBar)
                continue;
            action.pPicture->installEventFilter(this);
            action.pText->installEventFilter(this);
        }
    };
    installOn(m_onlineToolBar.listButtons);
    installOnActions(&m_onlineToolBar);
    installOn(m_offlineToolBar.listButtons);
    installOnActions(&m_offlineToolBar);
    for (QWidget* pButton : {ui->btnAppMin, ui->btnAppMax, ui->btnAppClose})
        pButton->installEventFilter(this);
}

void AppWidget::UpdateLanguageTexts()
{
    for (const ActionLabel& action : qAsConst(m_listActionLabels))
        action.pText->setText(ModeToolBar::ActionText(action.eAction, g_nLanguageId));
    ui->labelLogo->setPixmap(SharpPicture::Load(kLogoPicture));
    setWindowTitle(kWindowTitle);
}

void AppWidget::MoveToScreenCenter(QWidget* pWidget)
{
    WindowFrame::MoveToScreenCenter(pWidget);
}

bool AppWidget::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == this && pEvent->type() == QEvent::Resize)
        NoteResizeByWindowManager(static_cast<QResizeEvent*>(pEvent));
    if (pObject == windowHandle()) {
        // Back on screen while Qt still holds it minimised: it is restored, and everything that follows its
        // state (the camera tool bar, the masks) comes back with it.
        if (pEvent->type() == QEvent::Expose
            && m_restoreWatch.ExposureChanged(windowHandle()->isExposed(), isMinimized()))
            setWindowState(windowState() & ~Qt::WindowMinimized);
        return QWidget::eventFilter(pObject, pEvent);
    }
    if (!HandleToolBarEvent(pObject, pEvent))
        HandleMoveAndResize(pObject, pEvent);
    return QWidget::eventFilter(pObject, pEvent);
}

bool AppWidget::HandleToolBarEvent(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    for (const ActionLabel& action : qAsConst(m_listActionLabels)) {
        if (pObject != action.pPicture && pObject != action.pText)
            continue;
        if (eType == QEvent::MouseButtonPress && action.pToolBar->bIsEnabled)
            TriggerAction(action);
        else if (eType == QEvent::MouseMove)
            QToolTip::showText(static_cast<QMouseEvent*>(pEvent)->globalPos(),
                               ModeToolBar::ToolTip(ModeToolBar::ActionLook(action.eAction)), action.pPicture);
        // No event on an action label moves or resizes the window.
        return true;
    }

    if (eType != QEvent::MouseMove)
        return false;
    const QString sTip = ButtonToolTip(pObject);
    if (sTip.isEmpty())
        return false;
    QToolTip::showText(static_cast<QMouseEvent*>(pEvent)->globalPos(), sTip, static_cast<QWidget*>(pObject));
    return true;
}

QString AppWidget::ButtonToolTip(QObject* pObject) const
{
    auto* pButton = qobject_cast<QPushButton*>(pObject);
    for (const ToolBar* pToolBar : {&m_onlineToolBar, &m_offlineToolBar}) {
        const int nButton = pToolBar->listButtons.indexOf(pButton);
        if (nButton >= 0)
            return ModeToolBar::ToolTip(ModeToolBar::ButtonLook(ModeToolBar::Button(nButton)));
    }
    if (pButton == ui->btnAppMin)
        return tr("最小化");
    if (pButton == ui->btnAppMax)
        return m_bIsMax ? tr("向下还原") : tr("最大化");
    if (pButton == ui->btnAppClose)
        return tr("关闭");
    return QString();
}

void AppWidget::HandleMoveAndResize(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if (eType != QEvent::MouseButtonPress && eType != QEvent::MouseButtonRelease && eType != QEvent::MouseMove)
        return;
    auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);

    if (eType == QEvent::MouseButtonPress) {
        // A press on a button of the title bar or a tool bar is the button's: held off the button, its moves pass
        // to the title bar, which must neither resize nor move the window for it.
        if (pMouseEvent->button() != Qt::LeftButton || (pObject != this && pObject != ui->widgetTitle))
            return;
        CheckResizeRegion(pObject, pMouseEvent->pos());
        if (m_eResizeRegion != WindowFrame::RegionNone) {
            s_bIsResizing = true;
        } else {
            s_bIsDragging = true;
            s_dragPointer = pMouseEvent->globalPos();
            s_dragGrip = pMouseEvent->globalPos() - pos();
        }
    } else if (eType == QEvent::MouseButtonRelease) {
        if (s_bIsDragging && m_bPlaceAfterDrag && m_pFittedScreen) {
            // Let go on the screen the drag fitted the window to, the one under the pointer.
            m_bPlaceAfterDrag = false;
            GiveGeometry(ScreenFit::Dropped(geometry(), m_wantedSize, minimumSizeHint(),
                                            WindowFrame::WindowArea(m_pFittedScreen)));
            emit signal_moveApp(pos(), true);
        }
        s_bIsDragging = false;
        s_bIsResizing = false;
        m_eResizeRegion = WindowFrame::RegionNone;
        setCursor(Qt::ArrowCursor);
    } else {
        if (!s_bIsResizing)
            CheckResizeRegion(pObject, pMouseEvent->pos());
        if (m_bIsMax) {
            m_eResizeRegion = WindowFrame::RegionNone;
            setCursor(Qt::ArrowCursor);
            return;
        }
        setCursor(WindowFrame::CursorFor(m_eResizeRegion));
        const QPoint globalPos = pMouseEvent->globalPos();
        if (s_bIsResizing) {
            setGeometry(WindowFrame::ResizedGeometry(m_eResizeRegion, geometry(), globalPos, minimumSize()));
            m_wantedSize = size();
            emit signal_moveApp(pos(), false);
        } else if (s_bIsDragging && (pMouseEvent->buttons() & Qt::LeftButton) && pObject == ui->widgetTitle) {
            s_dragPointer = globalPos;
            DragTo(globalPos);
        }
    }
}

void AppWidget::DragTo(QPoint pointer)
{
    QScreen* pScreen = QGuiApplication::screenAt(pointer);
    if (!pScreen)
        pScreen = m_pFittedScreen ? m_pFittedScreen.data() : WindowFrame::ScreenOf(this);
    const auto sameScale = [pScreen](const QScreen* pOther) {
        return pOther && qFuzzyCompare(pOther->devicePixelRatio(), pScreen->devicePixelRatio());
    };
    QRect target(pointer - s_dragGrip, size());
    const QScreen* pWindowScreen = windowHandle() ? windowHandle()->screen() : nullptr;
    // (A window never shown has no screen to fit to yet.)
    const bool bRefit
        = m_pFittedScreen && (!sameScale(m_pFittedScreen) || (pWindowScreen && !sameScale(pWindowScreen)));
    const QSize fitted = ScreenFit::Size(m_wantedSize, minimumSizeHint(), WindowFrame::WindowArea(pScreen).size());
    if (bRefit) {
        // The pointer came over a screen of another scale: the window takes its size there at once, held by the same
        // part of its title bar, and is placed whole on that screen when it is let go.
        s_dragGrip = ScreenFit::Grip(s_dragGrip, size(), fitted);
        target = QRect(pointer - s_dragGrip, fitted);
        m_pFittedScreen = pScreen;
        m_dFittedScale = pScreen->devicePixelRatio();
        m_bPlaceAfterDrag = true;
        // The limits of the screen it leaves would hold it to its old size there.
        LiftScreenLimits();
    } else if (m_bPlaceAfterDrag && !m_bLimitsPending) {
        // Qt reads the window's size again at the scale of the screen it comes to, a pixel off at times.
        target.setSize(fitted);
    }
    // The window goes to the screen that holds its centre, at that screen's scale: while the pointer is over a screen,
    // the window's centre stays on one of that screen's scale.
    if (!sameScale(QGuiApplication::screenAt(target.center())))
        target = ScreenFit::CentredOn(target, pScreen->geometry());
    GiveGeometry(target);
    // Qt tells the window manager the limits in the pixels of the screen it has the window on, which it changes
    // only once the window system has moved the window there (FitToScreen sets them then).
    if (bRefit && pWindowScreen == pScreen)
        SetScreenLimits(pScreen);
    else if (bRefit)
        m_bLimitsPending = true;
    emit signal_moveApp(pos(), true);
}

void AppWidget::CheckResizeRegion(QObject* pObject, QPoint point)
{
    auto* pWidget = qobject_cast<QWidget*>(pObject);
    const QPoint inWindow = pWidget && pWidget != this ? pWidget->mapTo(this, point) : point;
    m_eResizeRegion = WindowFrame::RegionAt(inWindow, size());
}

void AppWidget::on_btnAppMin_clicked()
{
    ui->btnAppMin->setEnabled(false);
    showMinimized();
    m_pMainWindow->SetVideoMenuVisible(false);
    ui->btnAppMin->setEnabled(true);
}

void AppWidget::on_btnAppMax_clicked()
{
    QScreen* pScreen = WindowFrame::ScreenOf(this);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (m_bIsMax) {
        // Back on the screen the window is on now (the window manager may have taken it to another, or the one it
        // left may be gone), whole on it.
        const QRect normalAreaNow = WindowFrame::WindowArea(m_pNormalScreen);
        if (m_pNormalScreen == pScreen)
            setMaximumSize(pScreen->geometry().width(), WindowFrame::WindowArea(pScreen).height());
        else
            SetScreenLimits(pScreen);
        GiveGeometry(ScreenFit::Restored(m_rectNormal, m_normalArea, normalAreaNow, m_wantedSize, minimumSizeHint(),
                                         WindowFrame::WindowArea(pScreen)));
        ui->btnAppMax->setIcon(KeptIcons::Of(QLatin1String(kMaxIcon)));
    } else {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_rectNormal = geometry();
        m_pNormalScreen = pScreen;
        m_normalArea = WindowFrame::WindowArea(pScreen);
        FillArea(pScreen->availableGeometry());
        ui->btnAppMax->setIcon(KeptIcons::Of(QLatin1String(kRestoreIcon)));
    }
    m_bIsMax = !m_bIsMax;
    emit signal_moveApp(QPoint(0, 0), false);
}

void AppWidget::on_btnAppClose_clicked()
{
    auto* pMask = new MaskLayerDialog(this);
    pMask->resize(size());
    pMask->move(mapToGlobal(QPoint(0, 0)));
    pMask->show();

    auto* pBox = new TipMessageBox(this);
    pBox->setMessageBoxType(TipMessageBox::QuestionType);
    if (QScreen* pScreen = WindowFrame::ScreenOf(this))
        pBox->move(WindowFrame::CenteredOnScreen(pBox->size(), pScreen->geometry(), pScreen->availableGeometry()));

    const int nResult = pBox->exec();
    delete pBox;
    delete pMask;
    if (nResult == QDialog::Accepted)
        close();
}

void AppWidget::slot_showToolBar(int nIndex)
{
    ui->stackedWidgetToolBar->setCurrentIndex(nIndex);
}

void AppWidget::TriggerAction(const ActionLabel& action)
{
    switch (action.eAction) {
    case ModeToolBar::ActionContrast:
        action.pToolBar->bIsContrastOpen = !action.pToolBar->bIsContrastOpen;
        emit(this->*action.pToolBar->pContrastSignal)(action.pToolBar->bIsContrastOpen);
        break;
    case ModeToolBar::ActionExportCsv:
        emit signal_btnOfflineExportCVS();
        break;
    case ModeToolBar::ActionExportReport:
        emit signal_btnOfflineExportReport();
        break;
    case ModeToolBar::Action3DView:
        emit signal_btnOffline3DAnalysia();
        break;
    }
}

void AppWidget::SelectTool(ToolBar& toolBar, int nTool)
{
    // The page switches its views first, then the buttons follow.
    emit(this->*toolBar.pToolSignals[nTool])();
    // A bar that is off (or showing a video) keeps every drawing tool disabled.
    if (toolBar.bIsEnabled)
        SetToolEnabled(toolBar, toolBar.nTool, true);
    toolBar.nTool = nTool;
    SetToolEnabled(toolBar, nTool, false);
}

void AppWidget::SetToolEnabled(ToolBar& toolBar, int nTool, bool bIsEnable)
{
    if (ModeToolBar::IsDrawTool(nTool))
        toolBar.listButtons[nTool]->setEnabled(bIsEnable);
}

void AppWidget::SetToolButtonStatus(QPushButton* pButton, bool bIsEnable)
{
    pButton->setEnabled(bIsEnable);
    pButton->setStyleSheet(ModeToolBar::ToolButtonStyle(bIsEnable));
}

void AppWidget::SetButtonAvailable(QPushButton* pButton, ModeToolBar::Button eButton, bool bIsAvailable)
{
    const ModeToolBar::ControlLook& look = ModeToolBar::ButtonLook(eButton);
    // The picture is given for the disabled mode too, so the selected tool (a disabled button) shows it as it is on
    // the selection colour instead of a greyed copy.
    const char* const pszPicture = bIsAvailable ? look.sPicture : look.sUnavailablePicture;
    pButton->setIcon(KeptIcons::SameWhenDisabled(QLatin1String(pszPicture)));
    SetToolButtonStatus(pButton, bIsAvailable);
}

void AppWidget::SetActionAvailable(const ActionLabel& action, bool bIsAvailable)
{
    const ModeToolBar::ControlLook& look = ModeToolBar::ActionLook(action.eAction);
    action.pPicture->setPixmap(SharpPicture::Load(bIsAvailable ? look.sPicture : look.sUnavailablePicture));
    action.pText->setStyleSheet(ModeToolBar::ActionTextStyle(bIsAvailable));
}

void AppWidget::SetOnlineToolBarStatus(bool bIsEnable)
{
    m_onlineToolBar.bIsEnabled = bIsEnable;
    for (int nButton = 0; nButton < ModeToolBar::kLiveButtonCount; ++nButton)
        SetButtonAvailable(m_onlineToolBar.listButtons[nButton], ModeToolBar::Button(nButton), bIsEnable);
    for (const ActionLabel& action : qAsConst(m_listActionLabels)) {
        if (action.pToolBar == &m_onlineToolBar)
            SetActionAvailable(action, bIsEnable);
    }
}

void AppWidget::SetOfflineToolBarStatus(bool bIsEnable, bool bIsVideo)
{
    m_offlineToolBar.bIsEnabled = ModeToolBar::IsOfflineActionAvailable(bIsEnable, bIsVideo);
    for (int nButton = 0; nButton < ModeToolBar::kOfflineButtonCount; ++nButton) {
        const auto eButton = ModeToolBar::Button(nButton);
        SetButtonAvailable(m_offlineToolBar.listButtons[nButton], eButton,
                           ModeToolBar::IsOfflineButtonAvailable(eButton, bIsEnable, bIsVideo));
    }
    for (const ActionLabel& action : qAsConst(m_listActionLabels)) {
        if (action.pToolBar == &m_offlineToolBar)
            SetActionAvailable(action, m_offlineToolBar.bIsEnabled);
    }
    // A shown photo starts with the move tool; with a video the tool is kept for the next photo.
    if (bIsEnable && !bIsVideo) {
        m_offlineToolBar.nTool = ModeToolBar::ToolMove;
        SetToolEnabled(m_offlineToolBar, ModeToolBar::ToolMove, false);
    }
}

void AppWidget::slot_setOnlineTitleStatus(bool bIsEnable)
{
    SetOnlineToolBarStatus(bIsEnable);
    m_onlineToolBar.nTool = ModeToolBar::ToolMove;
    SetToolEnabled(m_onlineToolBar, ModeToolBar::ToolMove, false);
}

void AppWidget::slot_setOfflineTitleStatus(bool bIsEnable, bool bIsVideo)
{
    SetOfflineToolBarStatus(bIsEnable, bIsVideo);
}

void AppWidget::slot_setOnlineMove()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolMove);
}

void AppWidget::slot_setOfflineMove()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolMove);
}

void AppWidget::slot_closeVideoView()
{
    m_onlineToolBar.bIsContrastOpen = false;
}

void AppWidget::slot_closeVideoViewByOffline()
{
    m_offlineToolBar.bIsContrastOpen = false;
}

void AppWidget::on_btnOnlineMove_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolMove);
}

void AppWidget::on_btnOnlineTrack_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolTrack);
}

void AppWidget::on_btnOnlinePoint_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolPoint);
}

void AppWidget::on_btnOnlineLine_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolLine);
}

void AppWidget::on_btnOnlineRectangle_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolRectangle);
}

void AppWidget::on_btnOnlineCircle_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolCircle);
}

void AppWidget::on_btnOnlinePolygon_clicked()
{
    SelectTool(m_onlineToolBar, ModeToolBar::ToolPolygon);
}

void AppWidget::on_btnOnlineEnlarge_clicked()
{
    emit signal_btnOnlineEnlarge();
}

void AppWidget::on_btnOnlineZoomout_clicked()
{
    emit signal_btnOnlineZoomout();
}

void AppWidget::on_btnOfflineMove_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolMove);
}

void AppWidget::on_btnOfflineTrack_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolTrack);
}

void AppWidget::on_btnOfflinePoint_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolPoint);
}

void AppWidget::on_btnOfflineLine_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolLine);
}

void AppWidget::on_btnOfflineRectangle_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolRectangle);
}

void AppWidget::on_btnOfflineCircle_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolCircle);
}

void AppWidget::on_btnOfflinePolygon_clicked()
{
    SelectTool(m_offlineToolBar, ModeToolBar::ToolPolygon);
}

void AppWidget::on_btnOfflineEnlarge_clicked()
{
    emit signal_btnOfflineEnlarge();
}

void AppWidget::on_btnOfflineZoomout_clicked()
{
    emit signal_btnOfflineZoomout();
}

void AppWidget::on_btnOfflineTurn_clicked()
{
    emit signal_btnOfflineTurn();
}

void AppWidget::on_btnOfflineMirrorHorizontal_clicked()
{
    emit signal_btnOfflineMirrorHorizontal();
}

void AppWidget::on_btnOfflineMirrorVertically_clicked()
{
    emit signal_btnOfflineMirrorVertically();
}

void AppWidget::on_btnOfflineSave_clicked()
{
    emit signal_btnOfflineSave();
}

void AppWidget::on_btnOfflineSaveAs_clicked()
{
    emit signal_btnOfflineSaveAs();
}

void AppWidget::closeEvent(QCloseEvent* pEvent)
{
    if (!g_bAppClosing && !AskBeforeQuit()) {
        pEvent->ignore();
        return;
    }
    // A quit is asked once. Closed by the quit handler, the loop has ended already: asking again would make every
    // later wait of the handler (the camera's close) return at once.
    if (!g_bAppClosing)
        RequestQuit();
    QWidget::closeEvent(pEvent);
}

bool AppWidget::AskBeforeQuit()
{
    if (m_bAskingBeforeQuit)
        return false;
    if (!AskingStep::IsAskingAllowed()) {
        m_pQuitStep->Run([this] {
            if (!g_bAppClosing && AskBeforeQuit() && !g_bAppClosing)
                RequestQuit();
        });
        return false;
    }
    m_bAskingBeforeQuit = true;
    const bool bQuit = m_pMainWindow->GetExportReportWidget()->CloseEditorsForQuit()
                       && m_pMainWindow->GetOfflineAnalysisWidget()->MayLeaveShownPhoto();
    m_bAskingBeforeQuit = false;
    return bQuit;
}

void AppWidget::showEvent(QShowEvent* pEvent)
{
    setAttribute(Qt::WA_Mapped);
    // What the window system does with the window shows in its exposure.
    if (windowHandle())
        windowHandle()->installEventFilter(this);
    FollowScreenChanges();
    QWidget::showEvent(pEvent);
}

void AppWidget::FollowScreenChanges()
{
    QWindow* pWindow = windowHandle();
    if (!pWindow || pWindow == m_pFollowedWindow)
        return;
    if (m_pFollowedWindow)
        disconnect(m_pFollowedWindow, nullptr, this, nullptr);
    m_pFollowedWindow = pWindow;
    m_pFittedScreen = pWindow->screen();
    m_dFittedScale = pWindow->devicePixelRatio();
    // Queued: Qt gives the widget its geometry in the new screen's pixels after it has announced the screen, and a
    // screen that goes hands its windows on before it is gone.
    connect(pWindow, &QWindow::screenChanged, this, &AppWidget::FitToScreen, Qt::QueuedConnection);
}

void AppWidget::FitToScreen()
{
    QWindow* pWindow = windowHandle();
    QScreen* pScreen = pWindow ? pWindow->screen() : nullptr;
    // The window manager's own maximised and full-screen states are its to fit.
    if (!pScreen || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const bool bCameFromElsewhere = !m_pFittedScreen || !qFuzzyCompare(pScreen->devicePixelRatio(), m_dFittedScale);
    if (pScreen == m_pFittedScreen && !bCameFromElsewhere) {
        if (m_bLimitsPending) {
            SetScreenLimits(pScreen);
            if (IsDragging())
                DragTo(s_dragPointer);
        }
        return;
    }
    if (IsDragging() && bCameFromElsewhere && !m_bIsMax) {
        // Taken to a screen of another scale than the one under the pointer (by the window manager): the drag puts
        // it back under the pointer, fitted to that screen.
        DragTo(s_dragPointer);
        return;
    }
    m_pFittedScreen = pScreen;
    m_dFittedScale = pScreen->devicePixelRatio();
    if (m_bIsMax) {
        FillArea(pScreen->availableGeometry());
        emit signal_moveApp(QPoint(0, 0), false);
        return;
    }
    const QRect available = WindowFrame::WindowArea(pScreen);
    SetScreenLimits(pScreen);
    QRect fitted = ScreenFit::Resized(geometry(), ScreenFit::Size(m_wantedSize, minimumSizeHint(), available.size()));
    // Between screens of one scale a window may lie across both, as the window manager and the user put it.
    if (bCameFromElsewhere)
        fitted = ScreenFit::MovedInto(fitted, available);
    GiveGeometry(fitted);
    // Between screens of one scale the drag goes on from where the window is now.
    if (IsDragging())
        s_dragGrip = s_dragPointer - fitted.topLeft();
    emit signal_moveApp(pos(), false);
}

void AppWidget::FitToScreenAreas()
{
    QWindow* pWindow = windowHandle();
    QScreen* pScreen = pWindow ? pWindow->screen() : nullptr;
    // A window that changed its screen is fitted by FitToScreen, which that change has queued; the window manager's
    // own states are its to fit, and a drag or an edge drag places the window as it ends.
    if (!pScreen || pScreen != m_pFittedScreen || !isVisible() || IsDragging() || s_bIsResizing
        || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    if (m_bIsMax) {
        if (geometry() == pScreen->availableGeometry())
            return;
        FillArea(pScreen->availableGeometry());
        emit signal_moveApp(QPoint(0, 0), false);
        return;
    }
    const QRect available = WindowFrame::WindowArea(pScreen);
    SetScreenLimits(pScreen);
    QVector<QRect> areas;
    for (const QScreen* pEach : QGuiApplication::screens())
        areas.append(WindowFrame::WindowArea(pEach));
    // The size the user gave, as far as the screen holds it, whatever the window manager made of the window while the
    // screens changed; where it is while that lies whole on the screens.
    QRect kept = ScreenFit::Resized(geometry(), ScreenFit::Size(m_wantedSize, minimumSizeHint(), available.size()));
    if (!ScreenFit::IsWholeIn(kept, areas))
        kept = ScreenFit::Fitted(geometry(), m_wantedSize, minimumSizeHint(), available);
    if (kept == geometry())
        return;
    GiveGeometry(kept);
    emit signal_moveApp(pos(), false);
}

void AppWidget::NoteResizeByWindowManager(const QResizeEvent* pEvent)
{
    // Only the window system's own resizes of a normal window that stays on the screen and scale it was fitted to:
    // the program's resizes are not spontaneous, and a move to a screen of another scale changes the size in Qt's
    // pixels before the window is fitted there (Qt gives the new size before it names the new screen; the native
    // window's place tells it at once). During a drag the manager may answer a move with the limits of the screen
    // the window came from, which the user did not choose.
    QWindow* pWindow = windowHandle();
    if (!pEvent->spontaneous() || !pWindow || !isVisible() || m_bIsMax || IsDragging() || s_bIsResizing
        || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        || pWindow->screen() != m_pFittedScreen || WindowFrame::ScreenAt(pWindow->geometry()) != m_pFittedScreen
        || !qFuzzyCompare(pWindow->devicePixelRatio(), m_dFittedScale))
        return;
    // The manager's late answer to a request of the program's own, or its limits applied to one, is no size the
    // user chose.
    if (m_givenSizes.Explains(pEvent->size() * m_dFittedScale))
        return;
    m_wantedSize = pEvent->size();
}

void AppWidget::GiveGeometry(const QRect& geometry)
{
    // Qt puts the window on the screen that holds the rectangle's centre, and the display's pixels are that screen's.
    if (const QScreen* pScreen = WindowFrame::ScreenAt(geometry))
        m_givenSizes.Note(geometry.size() * pScreen->devicePixelRatio());
    setGeometry(geometry);
}

void AppWidget::FillArea(const QRect& available)
{
    // A screen smaller than the layout's least size: the layout gives up the difference, rather than the maximised
    // window reaching past the screen.
    setMinimumSize(minimumSize().boundedTo(available.size()));
    GiveGeometry(available);
}

void AppWidget::LiftScreenLimits()
{
    // Qt tells the window manager both limits at each change of either, in the pixels of the screen the window is on
    // for Qt now. A window taken there from a screen of another scale may lie beyond the limits Qt still holds from
    // the other screen, and the manager holds it to the bound not yet lifted (from a screen of 1.5 to one of 1, the
    // window shrank to the old screen's maximum, then grew to the new minimum: a size of neither, which passed for
    // one the user chose). The bound the window lies beyond is lifted first, by the size the native window has in the
    // pixels of the screen Qt has it on now: the widget's own size follows a move to another screen only later.
    const QSize current = windowHandle() ? windowHandle()->geometry().size() : size();
    const bool bBeyondMaximum = current.width() > maximumWidth() || current.height() > maximumHeight();
    if (bBeyondMaximum)
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A minimum of its own, however small: without one the layout sets its own (in the pixels of the screen the window
    // is still on for Qt).
    setMinimumSize(1, 1);
    if (!bBeyondMaximum)
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void AppWidget::SetScreenLimits(const QScreen* pScreen)
{
    m_bLimitsPending = false;
    const QRect available = WindowFrame::WindowArea(pScreen);
    const QSize minimum = ScreenFit::Minimum(minimumSizeHint(), available.size());
    const QSize maximum(pScreen->geometry().width(), available.height());
    // The window manager holds the limits in the pixels of the screen they were set on and keeps the window to
    // them: lifted and set again, they reach it in this screen's. (Qt sends nothing for limits that do not change.)
    LiftScreenLimits();
    setMinimumSize(minimum);
    setMaximumSize(maximum.expandedTo(minimum));
    // Qt keeps the limits in its own pixels: on a screen of another scale (the window is taken there before the
    // limits are set again) the manager holds the window to them in that screen's pixels.
    QVector<qreal> scales;
    for (const QScreen* pEach : QGuiApplication::screens()) {
        if (!scales.contains(pEach->devicePixelRatio()))
            scales.append(pEach->devicePixelRatio());
    }
    if (!scales.contains(pScreen->devicePixelRatio()))
        scales.append(pScreen->devicePixelRatio());
    for (const qreal dScale : qAsConst(scales))
        m_givenSizes.NoteLimits(minimum * dScale, maximum.expandedTo(minimum) * dScale);
}

void AppWidget::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UpdateLanguageTexts();
    } else if (pEvent->type() == QEvent::WindowStateChange) {
        emit signal_setWindowStatus(isMinimized());
    }
    QWidget::changeEvent(pEvent);
}

void AppWidget::slot_quitApp()
{
    g_bAppClosing = true;
    qDebug() << "Cleaning up resources...";
    TopLevelWindows::CloseEachOnce();
    // The recording is ended and the cameras closed, within one deadline, and the log written out before the
    // process ends itself.
    if (m_pMainWindow)
        m_pMainWindow->GetOnlineAnalysisWidget()->Quit();
    LOG_INFO(QString("Application finished"));
    AppLog::Shutdown();
    s_pfnProcessEnd(kExitCode);
}
