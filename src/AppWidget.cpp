#include "AppWidget.h"

#include "ui_AppWidget.h"

#include "MainWindow.h"
#include "MaskLayerDialog.h"
#include "PublicDefsData.h"
#include "QDocumentWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "TipMessageBox.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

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
int s_nDragOffsetX = 0;
int s_nDragOffsetY = 0;

void EndProcess(int nExitCode)
{
    // Driver libraries and camera threads may hang in their destructors; the process ends without them.
    ::_exit(nExitCode);
}

AppWidget::ProcessEndFunction s_pfnProcessEnd = &EndProcess;

// The screen that holds the widget, or null when it lies on none of the application's screens.
QScreen* ScreenOf(const QWidget* pWidget)
{
    return QGuiApplication::screenAt(pWidget->geometry().center());
}

} // namespace

AppWidget::AppWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AppWidget)
{
    ui->setupUi(this);
    setMaximumSize(kMaxWindowWidth, kMaxWindowHeight);

    m_pMainWindowLayout = new QVBoxLayout(ui->widgetMainWindow);
    m_pMainWindowLayout->setObjectName("verticalLayoutByMainWindow");
    m_pMainWindowLayout->setSpacing(0);
    m_pMainWindowLayout->setContentsMargins(0, 0, 0, 0);
    ui->labelLogo->setPixmap(QPixmap(kLogoPicture));
    setWindowTitle(kWindowTitle);

    InitFrameless();
    InitMainWindow();
    UpdateLanguageTexts();
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppWidget::slot_quitApp,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

AppWidget::~AppWidget()
{
    delete ui;
}

void AppWidget::SetProcessEndFunction(ProcessEndFunction pfnEnd)
{
    s_pfnProcessEnd = pfnEnd;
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
    MoveToScreenCenter(this);

    connect(m_pMainWindow, &MainWindow::signal_showToolBar, this, &AppWidget::slot_showToolBar);
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow, &MainWindow::slot_moveApp);
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetDocumentWidget(),
            qOverload<QPoint, bool>(&QDocumentWidget::slot_moveApp));
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetOnlineAnalysisWidget(),
            qOverload<QPoint, bool>(&QOnlineAnalysisWidget::slot_moveApp));
    connect(this, &AppWidget::signal_moveApp, m_pMainWindow->GetOfflineAnalysisWidget(),
            qOverload<QPoint, bool>(&QOfflineAnalysisWidget::slot_moveApp));
    connect(this, &AppWidget::signal_setWindowStatus, m_pMainWindow->GetOnlineAnalysisWidget(),
            &QOnlineAnalysisWidget::slot_setWindowStatus);

    m_pMainWindow->StartUp();

    for (QWidget* pButton : {ui->btnAppMin, ui->btnAppMax, ui->btnAppClose})
        pButton->installEventFilter(this);
}

void AppWidget::UpdateLanguageTexts()
{
    ui->labelLogo->setPixmap(QPixmap(kLogoPicture));
    setWindowTitle(kWindowTitle);
}

void AppWidget::MoveToScreenCenter(QWidget* pWidget)
{
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    pWidget->move((desktop.width() - pWidget->width()) / 2, (desktop.height() - pWidget->height()) / 2);

    QScreen* pScreen = ScreenOf(pWidget);
    if (!pScreen)
        return;
    // Capped first, so that a widget larger than the screen is centred at the size it ends up with.
    pWidget->setMaximumSize(pScreen->geometry().width(), pScreen->availableGeometry().height());
    pWidget->move(
        WindowFrame::CenteredOnScreen(pWidget->size(), pScreen->geometry(), pScreen->availableGeometry()));
}

bool AppWidget::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (!HandleToolBarEvent(pObject, pEvent))
        HandleMoveAndResize(pObject, pEvent);
    return QWidget::eventFilter(pObject, pEvent);
}

bool AppWidget::HandleToolBarEvent(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::MouseMove)
        return false;
    QString sTip;
    if (pObject == ui->btnAppMin)
        sTip = tr("最小化");
    else if (pObject == ui->btnAppMax)
        sTip = m_bIsMax ? tr("向下还原") : tr("最大化");
    else if (pObject == ui->btnAppClose)
        sTip = tr("关闭");
    else
        return false;
    QToolTip::showText(static_cast<QMouseEvent*>(pEvent)->globalPos(), sTip, static_cast<QWidget*>(pObject));
    return true;
}

void AppWidget::HandleMoveAndResize(QObject* pObject, QEvent* pEvent)
{
    const QEvent::Type eType = pEvent->type();
    if (eType != QEvent::MouseButtonPress && eType != QEvent::MouseButtonRelease && eType != QEvent::MouseMove)
        return;
    auto* pMouseEvent = static_cast<QMouseEvent*>(pEvent);

    if (eType == QEvent::MouseButtonPress) {
        if (pMouseEvent->button() != Qt::LeftButton)
            return;
        CheckResizeRegion(pMouseEvent->pos());
        if (m_eResizeRegion != WindowFrame::RegionNone) {
            s_bIsResizing = true;
        } else {
            s_bIsDragging = true;
            s_nDragOffsetX = pMouseEvent->globalPos().x() - pos().x();
            s_nDragOffsetY = pMouseEvent->globalPos().y() - pos().y();
        }
    } else if (eType == QEvent::MouseButtonRelease) {
        s_bIsDragging = false;
        s_bIsResizing = false;
        m_eResizeRegion = WindowFrame::RegionNone;
        setCursor(Qt::ArrowCursor);
    } else {
        if (!s_bIsResizing)
            CheckResizeRegion(pMouseEvent->pos());
        if (m_bIsMax) {
            m_eResizeRegion = WindowFrame::RegionNone;
            setCursor(Qt::ArrowCursor);
            return;
        }
        setCursor(WindowFrame::CursorFor(m_eResizeRegion));
        const QPoint globalPos = pMouseEvent->globalPos();
        const QPoint windowTopLeft(globalPos.x() - s_nDragOffsetX, globalPos.y() - s_nDragOffsetY);
        if (s_bIsResizing) {
            setGeometry(WindowFrame::ResizedGeometry(m_eResizeRegion, geometry(), globalPos, minimumSize()));
            emit signal_moveApp(windowTopLeft, false);
        } else if (s_bIsDragging && (pMouseEvent->buttons() & Qt::LeftButton) && pObject == ui->widgetTitle) {
            move(windowTopLeft);
            emit signal_moveApp(windowTopLeft, true);
        }
    }
}

void AppWidget::CheckResizeRegion(QPoint point)
{
    m_eResizeRegion = WindowFrame::RegionAt(point, size());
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
    QScreen* pScreen = ScreenOf(this);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (m_bIsMax) {
        setGeometry(m_rectNormal);
        ui->btnAppMax->setIcon(QIcon(kMaxIcon));
        setMaximumSize(pScreen->geometry().width(), pScreen->availableGeometry().height());
    } else {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_rectNormal = geometry();
        setGeometry(pScreen->availableGeometry());
        ui->btnAppMax->setIcon(QIcon(kRestoreIcon));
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
    if (QScreen* pScreen = ScreenOf(this))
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

void AppWidget::closeEvent(QCloseEvent* pEvent)
{
    QCoreApplication::quit();
    QWidget::closeEvent(pEvent);
}

void AppWidget::showEvent(QShowEvent* pEvent)
{
    setAttribute(Qt::WA_Mapped);
    QWidget::showEvent(pEvent);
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
    QApplication::closeAllWindows();
    s_pfnProcessEnd(kExitCode);
}
