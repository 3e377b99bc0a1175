#include "QOnlineAnalysisWidget.h"

#include "ui_QOnlineAnalysisWidget.h"

#include "AppLog.h"
#include "AppSettings.h"
#include "CameraClock.h"
#include "CameraWaitTexts.h"
#include "CorrectTemp.h"
#include "DriverLibrary.h"
#include "DuoLoginRefusal.h"
#include "DuoSdk.h"
#include "LibraryFiles.h"
#include "LiveCamera.h"
#include "QCameraGraphicsView.h"
#include "QCameraVX310Max.h"
#include "QCameraVX340SE.h"
#include "QColorizeDialog.h"
#include "QDeviceItemWidget.h"
#include "QWaitingDeviceItemWidget.h"
#include "QFullScreenShow.h"
#include "QIsothermalRulerWidget.h"
#include "QTempValueWidget.h"
#include "QVideoViewWidget.h"
#include "SharpPicture.h"
#include "ThermalPhotoFile.h"
#include "ToastTip.h"
#include "DeviceBase.h"
#include "EmissivityPresetTable.h"
#include "FrameContract.h"
#include "MeasureParamLimits.h"
#include "MeasureParamText.h"
#include "QCameraVX320CDuo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace PublicDefsData;

namespace {

// Pages of the page's stacked widgets.
enum DeviceListPage { PageNoDeviceTip = 0, PageDeviceList = 1 };
enum OnlineAnalysisPage { PageNoDevice = 0, PageOnlineAnalysis = 1 };
enum VideoPage { PageVideoLoading = 0, PageVideoShow = 1 };
// Pages of a view pane's picture area.
enum PanePage { PanePhoto = 0, PaneCamera = 1 };

// The view pane's graphics view before any turn.
constexpr int kViewWidth = 288;
constexpr int kViewHeight = 384;

// Zoom steps of QCameraGraphicsView::SetZoom.
constexpr int kZoomIn = 0;
constexpr int kZoomOut = 1;

// Notices sit this far below the top of what they are centred over; the palette picker opens this far below
// the top of its chooser.
constexpr int kNoticeTop = 83;
constexpr int kColorizePopupTop = 56;
constexpr int kDeviceRowHeight = 48;

const char* const kIconDelete = ":/icon/image/icon/delete.png";
const char* const kIconDeleteProhibit = ":/icon/image/icon/delete-prohibit.png";

// Step of the loading animation; it carries on from where it stopped at the next open.
int g_nLoadingStep = 0;
constexpr int kLoadingSteps = 3;

void PrepareGraphicsView(QVideoViewWidget* pPane)
{
    pPane->GetCameraGraphicsView()->SetViewSize(kViewWidth, kViewHeight, 0, 0);
}

} // namespace

QOnlineAnalysisWidget::QOnlineAnalysisWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::QOnlineAnalysisWidget)
    , m_clockCommand(CameraClock::Current())
    , m_rangeChoice(1, true)
    , m_paletteChoice(g_eColorizeType, false)
{
    // Builds and translates the form and connects the delete button to on_btnDeleteTVItem_clicked by name.
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // Why no camera shows may name a file of the program's folder.
    for (QLabel* pLabel : {ui->labelNoDeviceTip1, ui->labelNoDeviceTip2})
        pLabel->setTextFormat(Qt::PlainText);
    m_deleteIcon = TwoStateIcon(kIconDeleteProhibit, kIconDelete);
    setAttribute(Qt::WA_StyledBackground);
    FrameContract::RegisterFrameTypes();

    CreateVideoView();
    CreateContrastView();
    ui->saOnlineTempValueShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CreateTempValueWidgets();
    ConnectPageSignals();

    ui->labelOnlineColorizeText->installEventFilter(this);
    ui->labelOnlineColorizeIcon->installEventFilter(this);
    ui->btnDeleteTVItem->setEnabled(false);

    m_pCorrectTemp = new CorrectTemp;
    m_pToastTip = new ToastTip(m_pVideoView);
    m_pFrequentToastTip = new ToastTip(m_pVideoView);
    m_pOnceNotice = new ToastTip(m_pVideoView);
    m_pOnceNotice->installEventFilter(this);

    ui->labelOnlineTempValShowTitle->setText(AreaTitle());
    InitColorize();
    m_pVideoView->ShowVideoMenu(false);
    m_rangeChoice.SetInForce(m_pVideoView->GetTempRange());

    m_pCameraOwner = new CameraOwner(this, [this](const QString& sCameraName) { return CurrentOpenParams(sCameraName); },
                                     this);
    ConnectCameraOwner();
}

QOnlineAnalysisWidget::~QOnlineAnalysisWidget()
{
    m_bIsCameraInsert = false;
    if (m_pLoadingTimer) {
        m_pLoadingTimer->stop();
        delete m_pLoadingTimer;
        m_pLoadingTimer = nullptr;
    }
    m_pCameraOwner->Close();
    // Frames the camera sent before it went are still queued for this page: each gives its plane back here,
    // as nothing else would free it.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    delete m_pColorizeDialog;
    delete m_pToastTip;
    delete m_pFrequentToastTip;
    m_pOnceNotice->removeEventFilter(this);
    delete m_pOnceNotice;
    delete m_pTempValueWidget;
    delete m_pContrastTempValueWidget;
    // The panes stop their temperature workers as they go; only then may the correction they use go.
    delete m_pVideoView;
    delete m_pContrastView;
    delete m_pCorrectTemp;
    LOG_INFO(QString("Application finished"));
    AppLog::Shutdown();
    delete ui;
}

// ---- Construction ---------------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::CreateVideoView()
{
    m_pVideoView = new QVideoViewWidget(0, false, true);
    m_pVideoView->SetCloseBtnVisible(false);
    ui->horizontalLayoutVideoGV->addWidget(m_pVideoView);
    m_pVideoView->SetPlayerVisible(false);
    m_pVideoView->GetStackedWidget()->setCurrentIndex(PaneCamera);
    PrepareGraphicsView(m_pVideoView);

    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRuler;
    connect(m_pVideoView, &QVideoViewWidget::signal_setOtherStopDrawPolygon, this,
            &QOnlineAnalysisWidget::slot_setOtherStopDrawPolygon);
    connect(m_pVideoView, &QVideoViewWidget::signal_scaleLeft, this, &QOnlineAnalysisWidget::slot_scaleLeft);
    connect(m_pVideoView, &QVideoViewWidget::signal_scaleRight, this, &QOnlineAnalysisWidget::slot_scaleRight);
    connect(m_pVideoView, &QVideoViewWidget::signal_fullScreen, this, &QOnlineAnalysisWidget::slot_fullScreenByVideo);
    connect(m_pVideoView, &QVideoViewWidget::signal_setMove, this, &QOnlineAnalysisWidget::slot_setMoveByOnline);
    connect(m_pVideoView, &QVideoViewWidget::signal_setIsothermalRuler, pRuler,
            &QIsothermalRulerWidget::slot_setRulerTempValue);
    connect(pRuler, &QIsothermalRulerWidget::signal_setTempValueFromRuler, this,
            &QOnlineAnalysisWidget::slot_setTempValueFromRuler);
    connect(m_pVideoView, &QVideoViewWidget::signal_setPhotoModeType, this,
            &QOnlineAnalysisWidget::slot_setPhotoModeType);
    connect(m_pVideoView, &QVideoViewWidget::signal_setFusionDistance, this,
            &QOnlineAnalysisWidget::slot_setFusionDistance);
}

void QOnlineAnalysisWidget::CreateContrastView()
{
    m_pContrastView = new QVideoViewWidget(1, true, false);
    m_pContrastView->SetTitle(tr("对比分析"));
    m_pContrastView->SetFullScreenBtnVisible(false);
    m_pContrastView->SetPlayerVisible(false);
    m_pContrastView->GetStackedWidget()->setCurrentIndex(PanePhoto);
    PrepareGraphicsView(m_pContrastView);

    connect(m_pContrastView, &QVideoViewWidget::signal_setOtherStopDrawPolygon, this,
            &QOnlineAnalysisWidget::slot_setOtherStopDrawPolygonByContrast);
    connect(m_pContrastView, &QVideoViewWidget::signal_scaleLeft, this, &QOnlineAnalysisWidget::slot_scaleLeft);
    connect(m_pContrastView, &QVideoViewWidget::signal_scaleRight, this, &QOnlineAnalysisWidget::slot_scaleRight);
    connect(m_pContrastView, &QVideoViewWidget::signal_closeVideoView, this,
            &QOnlineAnalysisWidget::slot_closeVideoView);
    connect(m_pContrastView, &QVideoViewWidget::signal_setMove, this, &QOnlineAnalysisWidget::slot_setMoveByOnline);
    connect(m_pContrastView, &QVideoViewWidget::signal_setSelectPhoto, this,
            &QOnlineAnalysisWidget::slot_setSelectPhoto);
}

void QOnlineAnalysisWidget::CreateTempValueWidgets()
{
    m_pTempValueWidget = new QTempValueWidget(nullptr, false);
    ui->verticalLayoutTempValueShow->addWidget(m_pTempValueWidget);
    ConnectTempValueWidget(m_pTempValueWidget, m_pVideoView);

    m_pContrastTempValueWidget = new QTempValueWidget(nullptr, true);
    ui->verticalLayoutTempValueShow->addWidget(m_pContrastTempValueWidget);
    m_pContrastTempValueWidget->hide();
    ConnectTempValueWidget(m_pContrastTempValueWidget, m_pContrastView);

    ui->verticalLayoutTempValueShow->addStretch();
}

void QOnlineAnalysisWidget::ConnectTempValueWidget(QTempValueWidget* pList, QVideoViewWidget* pPane)
{
    connect(this, &QOnlineAnalysisWidget::signal_deleteTVItem, pList, &QTempValueWidget::slot_removeTempValueItem);
    connect(pList, &QTempValueWidget::signal_setDeleteBtnEnabled, this,
            &QOnlineAnalysisWidget::slot_setDeleteBtnEnabled);
    pList->ConnectToPane(pPane);
}

void QOnlineAnalysisWidget::ConnectPageSignals()
{
    QIsothermalRulerWidget* pRuler = ui->widgetIsothermalRuler;
    connect(this, &QOnlineAnalysisWidget::signal_moveApp, m_pVideoView, &QVideoViewWidget::slot_moveApp,
            Qt::QueuedConnection);
    connect(this, &QOnlineAnalysisWidget::signal_moveApp, pRuler, &QIsothermalRulerWidget::slot_moveApp,
            Qt::QueuedConnection);
    connect(this, &QOnlineAnalysisWidget::signal_setRefreshRuler, pRuler,
            &QIsothermalRulerWidget::slot_setRefreshRuler);
    connect(m_pVideoView, &QVideoViewWidget::signal_takePhoto, this, &QOnlineAnalysisWidget::slot_takePhoto);
    connect(m_pVideoView->GetCameraGraphicsView(), &QCameraGraphicsView::signal_photoTaken, this,
            &QOnlineAnalysisWidget::slot_photoTaken);
    m_pPhotoWriter = new LivePhotoWriter(this);
    connect(m_pPhotoWriter, &LivePhotoWriter::signal_written, this, &QOnlineAnalysisWidget::slot_photoWritten);
    connect(m_pVideoView, &QVideoViewWidget::signal_recordFinish, this, &QOnlineAnalysisWidget::slot_recordFinish);
    connect(m_pVideoView, &QVideoViewWidget::signal_recordKeptWithoutLength, this,
            &QOnlineAnalysisWidget::slot_recordKeptWithoutLength);
    connect(m_pVideoView, &QVideoViewWidget::signal_recordPicturesLost, this,
            &QOnlineAnalysisWidget::slot_recordPicturesLost);
    connect(m_pVideoView, &QVideoViewWidget::signal_openShutter, this, &QOnlineAnalysisWidget::slot_openShutter);
    connect(m_pVideoView, &QVideoViewWidget::signal_switchRange, this, &QOnlineAnalysisWidget::slot_switchRange);
    connect(m_pVideoView, &QVideoViewWidget::signal_takePhotoByFrequently, this,
            &QOnlineAnalysisWidget::slot_takePhotoByFrequently);
}

void QOnlineAnalysisWidget::InitColorize()
{
    const QString sName = ColorizeName(g_eColorizeType);
    if (!sName.isEmpty())
        ui->labelOnlineColorizeText->setText(sName);
    ui->widgetIsothermalRuler->SetColorizeType(g_eColorizeType);

    // A language change builds the picker again: the old one is hidden and goes with the event loop.
    if (m_pColorizeDialog) {
        m_pColorizeDialog->hide();
        m_pColorizeDialog->deleteLater();
    }
    m_pColorizeDialog = new QColorizeDialog(this);
    connect(m_pColorizeDialog, &QColorizeDialog::signal_setColorizeType, this,
            &QOnlineAnalysisWidget::slot_setColorizeType);
    connect(m_pColorizeDialog, &QColorizeDialog::signal_resetColorize, this,
            &QOnlineAnalysisWidget::slot_resetColorize);
    connect(m_pColorizeDialog, &QColorizeDialog::signal_setHidden, this, [this] { m_bIsColorizeShown = false; });
}

QString QOnlineAnalysisWidget::ColorizeName(int eColorizeType) const
{
    switch (eColorizeType) {
    case WhiteHot:
        return tr("白热");
    case Rainbow:
        return tr("彩虹");
    case Jungle:
        return tr("丛林");
    case BlackHot:
        return tr("黑热");
    case RedHot:
        return tr("红热");
    case Arctic:
        return tr("极光");
    case GoldenRed:
        return tr("金光");
    case IronRed:
        return tr("铁红");
    case Shimmer:
        return tr("微光");
    case Medical:
        return tr("医疗");
    default:
        return QString();
    }
}

// ---- Tools ----------------------------------------------------------------------------------------------------

template <typename Fn>
void QOnlineAnalysisWidget::ForEachOpenPane(Fn fnTool)
{
    std::invoke(fnTool, m_pVideoView);
    if (m_bIsContrastOpen)
        std::invoke(fnTool, m_pContrastView);
}

void QOnlineAnalysisWidget::slot_btnOnlineMove()
{
    ForEachOpenPane(&QVideoViewWidget::SetMoveItem);
}

void QOnlineAnalysisWidget::slot_btnOnlineTrack()
{
    ForEachOpenPane(&QVideoViewWidget::SetTrackTemp);
}

void QOnlineAnalysisWidget::slot_btnOnlinePoint()
{
    ForEachOpenPane(&QVideoViewWidget::SetDrawPoint);
}

void QOnlineAnalysisWidget::slot_btnOnlineLine()
{
    ForEachOpenPane(&QVideoViewWidget::SetDrawLine);
}

void QOnlineAnalysisWidget::slot_btnOnlineRectangle()
{
    ForEachOpenPane(&QVideoViewWidget::SetDrawRect);
}

void QOnlineAnalysisWidget::slot_btnOnlineCircle()
{
    ForEachOpenPane(&QVideoViewWidget::SetDrawEllipse);
}

void QOnlineAnalysisWidget::slot_btnOnlinePolygon()
{
    ForEachOpenPane(&QVideoViewWidget::SetDrawPolygon);
}

void QOnlineAnalysisWidget::slot_btnOnlineEnlarge()
{
    ForEachOpenPane([](QVideoViewWidget* pPane) { pPane->GetCameraGraphicsView()->SetZoom(kZoomIn); });
}

void QOnlineAnalysisWidget::slot_btnOnlineZoomout()
{
    ForEachOpenPane([](QVideoViewWidget* pPane) { pPane->GetCameraGraphicsView()->SetZoom(kZoomOut); });
}

void QOnlineAnalysisWidget::slot_setOtherStopDrawPolygon()
{
    m_pContrastView->SetMoveItem();
}

void QOnlineAnalysisWidget::slot_setOtherStopDrawPolygonByContrast()
{
    m_pVideoView->SetMoveItem();
}

void QOnlineAnalysisWidget::slot_setMoveByOnline()
{
    emit signal_setMoveByOnline();
}

// ---- Compare view ---------------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::slot_btnOnlineContrast(bool bIsOpen)
{
    m_pVideoView->GetCameraGraphicsView()->ResetView(true);
    m_pContrastView->GetCameraGraphicsView()->ResetView(true);
    if (bIsOpen) {
        m_bIsContrastOpen = true;
        ui->horizontalLayoutVideoGV->addWidget(m_pContrastView);
        m_pContrastView->show();
        m_pContrastView->ClearItem();
        m_pContrastView->SetTitle(tr("对比分析"));
        m_pContrastView->SetScaleLeftBtnVisible(false);
        m_pContrastView->GetStackedWidget()->setCurrentIndex(PanePhoto);
        m_pVideoView->SetScaleRightBtnVisible(false);
    } else {
        m_bIsContrastOpen = false;
        m_bIsContrastLoaded = false;
        TakeContrastViewOut();
        m_pVideoView->SetScaleRightBtnVisible(true);
        m_pContrastTempValueWidget->hide();
    }
    emit signal_moveApp(QPoint(0, 0));
}

void QOnlineAnalysisWidget::slot_closeVideoView()
{
    m_bIsContrastOpen = false;
    m_bIsContrastLoaded = false;
    m_pContrastTempValueWidget->hide();
    m_pVideoView->GetCameraGraphicsView()->ResetView(true);
    m_pContrastView->GetCameraGraphicsView()->ResetView(true);
    TakeContrastViewOut();
    m_pVideoView->SetScaleRightBtnVisible(true);
    emit signal_moveApp(QPoint(0, 0));
    emit signal_closeVideoView();
}

void QOnlineAnalysisWidget::TakeContrastViewOut()
{
    ui->horizontalLayoutVideoGV->removeWidget(m_pContrastView);
    m_pContrastView->setParent(nullptr);
}

void QOnlineAnalysisWidget::slot_setSelectPhoto()
{
    emit signal_setSelectPhoto();
}

void QOnlineAnalysisWidget::slot_setSelectPhotoByOnlineAnalysis(QStringList listFilePath, QStringList listFileName)
{
    if (listFilePath.isEmpty() || listFileName.isEmpty())
        return;
    // A compare photo is told apart by its name alone, as the media library names its files.
    const QString sName = listFileName.first();
    if (LibraryFiles::IsPhotoName(sName)) {
        m_pContrastView->ClearItem();
        m_pContrastTempValueWidget->ClearTempValueItem();
        PhotoParamInfo info;
        m_pContrastView->LoadContrastPhoto(listFilePath, listFileName, info);
        m_pContrastTempValueWidget->show();
        m_sContrastName = sName;
        m_pContrastTempValueWidget->SetTitle(ContrastAreaTitle());
        m_bIsContrastLoaded = true;
        emit signal_setOnlineTitleStatus(true);
        slot_btnOnlineMove();
    } else if (LibraryFiles::IsVideoName(sName)) {
        m_pToastTip->setTipMessage(tr("暂不支持视频的对比分析，请更换为图片素材"), ToastTip::PlainTip);
        const QPoint posPage = mapToGlobal(QPoint(0, 0));
        const int nLeft = ui->widgetDeviceList->width();
        const int nCentre = (width() - nLeft - ui->widgetTemperatureValue->width()
                             - ui->widgetIsothermalRuler->width())
                                / 2
                            + nLeft;
        m_pToastTip->move(posPage.x() + nCentre - m_pToastTip->width() / 2, posPage.y() + kNoticeTop);
        m_pToastTip->showTip(false);
    }
}

// ---- Columns, window, full screen, palette picker -------------------------------------------------------------

void QOnlineAnalysisWidget::SetColumnWidth(QWidget* pColumn, int nWidth)
{
    pColumn->setMinimumWidth(nWidth);
    pColumn->setMaximumWidth(nWidth);
}

void QOnlineAnalysisWidget::slot_scaleLeft(int nIndex)
{
    Q_UNUSED(nIndex)
    m_bIsLeftHidden = !m_bIsLeftHidden;
    SetColumnWidth(ui->widgetDeviceList, m_bIsLeftHidden ? 0 : kLeftColumnWidth);
    m_pVideoView->SetScaleBtnIcon(0, m_bIsLeftHidden);
    m_pContrastView->SetScaleBtnIcon(0, m_bIsLeftHidden);
    emit signal_moveApp(QPoint(0, 0));
}

void QOnlineAnalysisWidget::slot_scaleRight(int nIndex)
{
    Q_UNUSED(nIndex)
    m_bIsRightHidden = !m_bIsRightHidden;
    SetColumnWidth(ui->widgetTemperatureValue, m_bIsRightHidden ? 0 : kRightColumnWidth);
    m_pVideoView->SetScaleBtnIcon(1, m_bIsRightHidden);
    m_pContrastView->SetScaleBtnIcon(1, m_bIsRightHidden);
    emit signal_moveApp(QPoint(0, 0));
}

void QOnlineAnalysisWidget::PlaceNoticeOverPane(ToastTip* pNotice) const
{
    const QPoint posPane = m_pVideoView->mapToGlobal(QPoint(0, 0));
    pNotice->move(posPane.x() + m_pVideoView->width() / 2 - pNotice->width() / 2, posPane.y() + kNoticeTop);
}

void QOnlineAnalysisWidget::ShowColorizeDialog()
{
    const QPoint posChooser = ui->widgetOnlineColorizeChange->mapToGlobal(QPoint(0, 0));
    m_pColorizeDialog->move(posChooser + QPoint(0, kColorizePopupTop));
    m_pColorizeDialog->show();
}

void QOnlineAnalysisWidget::slot_moveApp(QPoint point, bool bIsMove)
{
    PlaceNoticeOverPane(m_pToastTip);
    if (!bIsMove) {
        m_pVideoView->GetCameraGraphicsView()->ResetView(false);
        if (m_bIsContrastOpen)
            m_pContrastView->GetCameraGraphicsView()->ResetView(false);
        if (m_bIsContrastLoaded)
            m_pContrastView->SetTitle(m_sContrastName);
    }
    if (m_pColorizeDialog && m_pColorizeDialog->isVisible())
        ShowColorizeDialog();
    emit signal_moveApp(point);
}

void QOnlineAnalysisWidget::slot_moveApp(QPoint point)
{
    slot_moveApp(point, false);
}

void QOnlineAnalysisWidget::slot_setWindowStatus(bool bIsMin)
{
    m_bIsWindowMin = bIsMin;
    // The tool bar leaves with the window and comes back with it, whether the title bar or the window manager
    // minimised it.
    SetVideoMenuVisible(!bIsMin);
    ShowDueNotice();
}

void QOnlineAnalysisWidget::slot_fullScreenByVideo(int nPageIndex, QString sName)
{
    Q_UNUSED(nPageIndex)
    QCameraGraphicsView* pView = m_pVideoView->GetCameraGraphicsView();
    // The live scene itself is shown, so new frames and labels keep arriving in the full-screen view.
    QPointer<QFullScreenShow> pFullScreen = new QFullScreenShow(this);
    // Kept, so that the view closes when its camera goes.
    m_pFullScreen = pFullScreen;
    pFullScreen->SetTitle(sName);
    pFullScreen->SetScene(pView->GetScene());
    pFullScreen->SetViewSize(pView->width(), pView->height(), pView);
    // The view covers the page, with the tool bar and the ruler's markers: windows of their own, which a window
    // manager may stack above the view when the program is activated again (where they show, and take no click).
    SetVideoMenuVisible(false);
    ui->widgetIsothermalRuler->SetMarkerVisible(false, false);
    pFullScreen->exec();
    // Gone already when the page itself went while the view was open.
    delete pFullScreen;
    SetVideoMenuVisible(true);
    ui->widgetIsothermalRuler->SetMarkerVisible(m_bIsPageActive, false);
    // What was told while the view covered the page.
    ShowDueNotice();
}

bool QOnlineAnalysisWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pOnceNotice && event->type() == QEvent::Hide) {
        m_notices.Ended();
        // Not inside the notice's own hiding: the next one is shown from the event loop.
        QMetaObject::invokeMethod(this, &QOnlineAnalysisWidget::ShowDueNotice, Qt::QueuedConnection);
        return false;
    }
    if ((watched == ui->labelOnlineColorizeText || watched == ui->labelOnlineColorizeIcon)
        && event->type() == QEvent::MouseButtonPress && m_pColorizeDialog) {
        if (m_bIsColorizeShown) {
            m_bIsColorizeShown = false;
            m_pColorizeDialog->close();
        } else {
            m_bIsColorizeShown = true;
            m_pColorizeDialog->InitColorizeList(g_eColorizeType);
            ShowColorizeDialog();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Temperature lists ----------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::on_btnDeleteTVItem_clicked()
{
    emit signal_deleteTVItem();
}

void QOnlineAnalysisWidget::slot_setDeleteBtnEnabled()
{
    const bool bHasTicked =
        m_pTempValueWidget->IsHaveSelectedItem() || m_pContrastTempValueWidget->IsHaveSelectedItem();
    ui->btnDeleteTVItem->setIcon(m_deleteIcon.For(bHasTicked));
    ui->btnDeleteTVItem->setEnabled(bHasTicked);
}

QString QOnlineAnalysisWidget::AreaTitle() const
{
    return tr("区域温度 %1").arg(TemperatureUnitText(g_nTemperatureUnitId));
}

QString QOnlineAnalysisWidget::ContrastAreaTitle() const
{
    return tr("区域温度 %1(%2)").arg(TemperatureUnitText(g_nTemperatureUnitId), m_sContrastName);
}

void QOnlineAnalysisWidget::UpdateTempValueTitles()
{
    ui->labelOnlineTempValShowTitle->setText(AreaTitle());
    m_pContrastTempValueWidget->SetTitle(ContrastAreaTitle());
}

// ---- Page activation and events -------------------------------------------------------------------------------

void QOnlineAnalysisWidget::SetPageActive(bool bIsActive)
{
    m_bIsPageActive = bIsActive;
    if (!bIsActive)
        HideNotices();
    ui->widgetIsothermalRuler->SetMarkerVisible(bIsActive, false);
    if (m_bIsCameraInsert) {
        if (m_bIsStreamShown)
            m_pVideoView->ShowVideoMenu(IsToolBarDue());
    } else {
        m_pVideoView->ShowVideoMenu(false);
        ui->widgetIsothermalRuler->SetRulerLock(false);
    }
    ShowDueNotice();
}

void QOnlineAnalysisWidget::SetRulerMarkerVisible(bool bIsVisible)
{
    if (!bIsVisible)
        ui->widgetIsothermalRuler->SetMarkerVisible(false, false);
}

void QOnlineAnalysisWidget::SetVideoMenuVisible(bool bIsVisible)
{
    if (!m_pVideoView)
        return;
    m_pVideoView->ShowVideoMenu(bIsVisible && IsToolBarDue());
}

bool QOnlineAnalysisWidget::IsToolBarDue() const
{
    // Never over a minimised window: the window shows its children again on every exposure, also one that comes
    // between the minimise and the window manager's taking the window away. Nor while the full-screen view covers
    // the page.
    return m_bIsCameraInsert && m_bIsStreamShown && m_bIsPageActive && !m_bIsWindowMin && !IsFullScreenOpen();
}

bool QOnlineAnalysisWidget::IsFullScreenOpen() const
{
    return m_pFullScreen && m_pFullScreen->isVisible();
}

void QOnlineAnalysisWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowNoCameraTexts();
        ShowWaits();
        InitColorize();
        UpdateTempValueTitles();
    }
    QWidget::changeEvent(event);
}

void QOnlineAnalysisWidget::showEvent(QShowEvent* event)
{
    QCoreApplication::processEvents();
    m_pVideoView->SetCameraName(m_sCameraTitle);
    if (m_bIsContrastOpen && m_bIsContrastLoaded)
        m_pContrastView->SetTitle(m_sContrastName);
    QWidget::showEvent(event);
    ShowDueNotice();
}

void QOnlineAnalysisWidget::resizeEvent(QResizeEvent* event)
{
    qDebug() << "resizeEvent1111";
    QWidget::resizeEvent(event);
}

// ---- Camera connection ----------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::slot_setCameraStatus(bool bIsInsert, QString sCameraName, DeviceType eDeviceType,
                                                 QString sDevicePath)
{
    if (bIsInsert)
        m_pCameraOwner->Insert(sCameraName, eDeviceType, sDevicePath);
    else
        m_pCameraOwner->Remove(sDevicePath);
}

void QOnlineAnalysisWidget::ConnectCameraOwner()
{
    connect(m_pCameraOwner, &CameraOwner::signal_leave, this, &QOnlineAnalysisWidget::TakeLeave);
    connect(m_pCameraOwner, &CameraOwner::signal_restarting, this, &QOnlineAnalysisWidget::ShowRestarting);
    connect(m_pCameraOwner, &CameraOwner::signal_inserting, this, &QOnlineAnalysisWidget::ShowInserting);
    connect(m_pCameraOwner, &CameraOwner::signal_opening, this, &QOnlineAnalysisWidget::ShowOpening);
    connect(m_pCameraOwner, &CameraOwner::signal_closingPrevious, this, &QOnlineAnalysisWidget::ShowClosingPrevious);
    connect(m_pCameraOwner, &CameraOwner::signal_plugInWaiting, this,
            [this](const QString& sDevicePath, int eDeviceType, CameraWait eWhy) {
                slot_cameraWaiting(sDevicePath, eWhy, eDeviceType);
            });
    connect(m_pCameraOwner, &CameraOwner::signal_plugInWaitOver, this, &QOnlineAnalysisWidget::slot_cameraWaitOver);
    connect(m_pCameraOwner, &CameraOwner::signal_notTaken, this, &QOnlineAnalysisWidget::ShowNotTaken);
    connect(m_pCameraOwner, &CameraOwner::signal_inserted, this, &QOnlineAnalysisWidget::ShowInserted);
    // The camera in use taken again in the place of one passed over: that one is told of now.
    connect(m_pCameraOwner, &CameraOwner::signal_goesOn, this, [this] {
        if (!m_sPassedOverNotice.isEmpty())
            TellOnce(std::exchange(m_sPassedOverNotice, QString()), ToastTip::PlainTip);
    });
    connect(m_pCameraOwner, &CameraOwner::signal_removed, this, &QOnlineAnalysisWidget::ShowRemoved);
    connect(m_pCameraOwner, &CameraOwner::signal_lost, this, &QOnlineAnalysisWidget::ShowLost);
    connect(m_pCameraOwner, &CameraOwner::signal_driversFreed, this, &QOnlineAnalysisWidget::signal_cameraDriversFreed);
}

void QOnlineAnalysisWidget::ShowNoCameraPages()
{
    m_eNoCameraReason = LiveCamera::OpenFailure::NoCamera;
    ShowNoCameraTexts();
    ui->stackedWidgetDeviceList->setCurrentIndex(PageNoDeviceTip);
    ui->stackedWidgetOnlineAnalysis->setCurrentIndex(PageNoDevice);
    ui->listWidgetDeviceList->clear();
    ShowWaits();
}

QString QOnlineAnalysisWidget::OpenFailureText() const { return OpenFailureText(m_eNoCameraReason, m_sNoCameraDetail); }

QString QOnlineAnalysisWidget::OpenFailureText(LiveCamera::OpenFailure eFailure, const QString& sDetail) const
{
    switch (eFailure) {
    case LiveCamera::OpenFailure::NoCamera:
        return tr("相机无法打开");
    case LiveCamera::OpenFailure::LoginNotConfigured:
        return tr("相机登录未配置");
    case LiveCamera::OpenFailure::DriverNotLoaded:
        return tr("相机驱动文件缺失");
    case LiveCamera::OpenFailure::DriverNotLoadable:
        return tr("相机驱动文件无法加载");
    case LiveCamera::OpenFailure::FolderPathTooLong:
        return tr("程序文件夹路径过长");
    case LiveCamera::OpenFailure::LoginUnanswered:
        return tr("相机未响应登录");
    case LiveCamera::OpenFailure::NotActivated:
        return tr("相机未激活");
    case LiveCamera::OpenFailure::WrongPassword:
        return tr("相机登录密码错误");
    case LiveCamera::OpenFailure::LoginLocked:
        return tr("相机登录已锁定 %1 秒").arg(sDetail);
    case LiveCamera::OpenFailure::LoginRefused:
        return tr("相机拒绝登录");
    }
    return QString();
}

void QOnlineAnalysisWidget::ShowNoCameraTexts()
{
    // A camera that cannot be opened is there: the page says why it shows no picture instead of "no camera".
    QString sTitle = OpenFailureText();
    QString sHint;
    switch (m_eNoCameraReason) {
    case LiveCamera::OpenFailure::NoCamera:
        sTitle = tr("暂无在线设备");
        sHint = tr("请先连接在线设备即可在线分析");
        break;
    case LiveCamera::OpenFailure::LoginNotConfigured:
        sHint = tr("请重新安装软件以恢复相机的登录设置");
        break;
    case LiveCamera::OpenFailure::DriverNotLoaded:
    case LiveCamera::OpenFailure::DriverNotLoadable:
        sHint = tr("请重新安装软件以恢复文件 %1").arg(m_sNoCameraDetail);
        break;
    case LiveCamera::OpenFailure::FolderPathTooLong:
        sHint = tr("请将软件安装到路径不超过 %1 字节的文件夹").arg(m_sNoCameraDetail);
        break;
    case LiveCamera::OpenFailure::LoginUnanswered:
    case LiveCamera::OpenFailure::LoginRefused:
        sHint = tr("请拔下相机后重新连接");
        break;
    case LiveCamera::OpenFailure::NotActivated:
        sHint = tr("请先激活相机后重新连接");
        break;
    case LiveCamera::OpenFailure::WrongPassword:
        sHint = tr("请检查相机的登录密码设置后重新连接相机");
        break;
    case LiveCamera::OpenFailure::LoginLocked:
        sHint = tr("请在锁定结束后重新连接相机");
        break;
    }
    ui->labelNoDeviceTip1->setText(sTitle);
    ui->labelNoDeviceTip2->setText(sHint);
}

void QOnlineAnalysisWidget::AddDeviceRow()
{
    auto* pItem = new QListWidgetItem(QString(), ui->listWidgetDeviceList);
    auto* pRow = new QDeviceItemWidget(ui->listWidgetDeviceList);
    pRow->SetDeviceName(m_sCameraTitle);
    pItem->setSizeHint(QSize(pRow->width(), kDeviceRowHeight));
    ui->listWidgetDeviceList->setItemWidget(pItem, pRow);
    ui->listWidgetDeviceList->setCurrentItem(pItem);
    ShowWaits();
}

void QOnlineAnalysisWidget::TakeLeave(CameraOwner::Leave eWhy)
{
    // What was still to be told of the camera that goes is not told any more, nor that it would come back.
    m_notices.Forget();
    if (m_pOnceNotice->isVisible() && m_bIsComebackShown)
        m_pOnceNotice->slot_dialogHide();
    m_bIsLeaveTaken = true;
    m_bIsTakingLeave = true;
    m_bIsRecordEndedByLeave = m_bIsRecordEndedByLeave || g_bIsRecording;
    m_rangeChoice.ForgetSent();
    m_paletteChoice.ForgetSent();
    ShowRangeInForce();
    // The full-screen view shows the live picture of the camera that goes; closed first, so that nothing the
    // page tells from here on plays behind it.
    if (m_pFullScreen)
        m_pFullScreen->reject();
    m_pVideoView->StopRecord();
    m_pVideoView->ClosePopups();
    if (m_bIsColorizeShown && m_pColorizeDialog) {
        m_bIsColorizeShown = false;
        m_pColorizeDialog->close();
    }
    emit signal_setCloseSettingDialog();
    m_bIsTakingLeave = false;
    // No picture of it while it closes, which may take long for a camera that hangs.
    LeaveLiveView();
    if (eWhy == CameraOwner::Leave::Lost)
        ShowCameraFailure();
    // What closed gives the focus back to the page's window; another window of the program keeps it.
    if (m_bIsPageActive && HasOwnWindowActive())
        activateWindow();
}

void QOnlineAnalysisWidget::ShowRestarting(CameraOwner::Leave eWhy)
{
    // The camera comes back with what it has: an answer still to come is lost with the camera object that goes.
    m_rangeChoice.ForgetSent();
    m_paletteChoice.ForgetSent();
    ShowRangeInForce();
    TellOnce(ComebackNotice(eWhy), ToastTip::PlainTip);
}

QString QOnlineAnalysisWidget::ComebackNotice(CameraOwner::Leave eWhy) const
{
    return eWhy == CameraOwner::Leave::Reset ? tr("相机画面停止，已重新启动相机") : tr("相机视频流中断，正在重新打开相机");
}

bool QOnlineAnalysisWidget::HasOwnWindowActive() const
{
    for (const QWidget* pWidget = QApplication::activeWindow(); pWidget; pWidget = pWidget->parentWidget()) {
        if (pWidget->window() == window())
            return true;
    }
    return false;
}

void QOnlineAnalysisWidget::ShowInserting(const QString& sCameraName, int eDeviceType)
{
    // Notices of a camera that failed to open before are not told once another is plugged in; those of a camera
    // in use were forgotten as the page took leave of it, and what the leave-taking told stays.
    if (!std::exchange(m_bIsLeaveTaken, false))
        m_notices.Forget();
    m_bIsCameraInsert = true;
    m_bIsUseRuler = false;
    m_fRulerMaxTemp = 0.0f;
    m_fRulerMinTemp = 0.0f;
    m_nPhotoRotate = 0;
    m_nPhotoMirror = 0;

    ShowNoCameraPages();
    ui->stackedWidgetDeviceList->setCurrentIndex(PageDeviceList);
    ui->stackedWidgetOnlineAnalysis->setCurrentIndex(PageOnlineAnalysis);
    ui->listWidgetDeviceList->clear();

    m_sCameraName = sCameraName;
    m_eAnnouncedType = static_cast<DeviceType>(eDeviceType);
    const LiveCamera::Model* pModel = LiveCamera::FindModel(eDeviceType);
    m_eDeviceType = static_cast<DeviceType>(pModel ? pModel->eStoredType : eDeviceType);
    m_sCameraTitle = pModel ? QString::fromLatin1(pModel->pszTitle) : QString();
    if (pModel && pModel->bEmissivityOnInsert)
        SetEmissivityById();
    emit signal_cameraShown(true, m_sCameraName, m_eAnnouncedType);

    PrepareCorrectTemp();
    const bool bPaneCorrection = !pModel || pModel->bPaneCorrection;
    m_pVideoView->SetCorrectTemp(bPaneCorrection ? m_pCorrectTemp : nullptr);

    AddDeviceRow();
}

void QOnlineAnalysisWidget::ShowOpening(int eStoredType)
{
    LOG_INFO(QString("the live view measures frames as type %1").arg(eStoredType));
    m_pVideoView->GetCameraGraphicsView()->SetDeviceType(eStoredType);
    // The camera in use reopened while its pictures show: the last one stays, with the toolbar, the recording and
    // the views over it, until the new stream's frames follow on.
    if (m_bIsStreamShown)
        return;
    m_bIsFirstFrame = false;
    m_bIsStreamShown = false;
    m_pVideoView->ShowVideoMenu(false);
    ui->stackedWidgetVideo->setCurrentIndex(PageVideoLoading);
    if (!m_pLoadingTimer) {
        m_pLoadingTimer = new QTimer(this);
        connect(m_pLoadingTimer, &QTimer::timeout, this, &QOnlineAnalysisWidget::slot_showVideoTimer);
    }
    m_pLoadingTimer->start(kLoadingIntervalMs);
    // Said until now that the camera before was closing: the animation's text from where it stopped.
    if (ui->labelVideoLoadingText->text() == tr("正在关闭上一台相机..."))
        ui->labelVideoLoadingText->setText(LoadingText((g_nLoadingStep + kLoadingSteps - 1) % kLoadingSteps));
}

void QOnlineAnalysisWidget::ShowClosingPrevious()
{
    if (m_pLoadingTimer)
        m_pLoadingTimer->stop();
    ui->stackedWidgetVideo->setCurrentIndex(PageVideoLoading);
    ui->labelVideoLoadingText->setText(tr("正在关闭上一台相机..."));
}

void QOnlineAnalysisWidget::ShowNotTaken(const QString& sCameraName, int eDeviceType, int nResult)
{
    const LiveCamera::Model* pModel = LiveCamera::FindModel(eDeviceType);
    const LiveCamera::OpenFailure eFailure =
        LiveCamera::FailureOf(pModel ? pModel->eStoredType : eDeviceType, nResult);
    const QString sDetail = eFailure == LiveCamera::OpenFailure::LoginLocked
                                ? QString::number(DuoLoginRefusal::Last().nLockSeconds)
                                : QString();
    // Detection passes it over while it stays plugged in and announces the camera in use again, which goes on.
    emit signal_cameraNotOpened(sCameraName, static_cast<DeviceType>(eDeviceType), OpenFailureText(eFailure, sDetail),
                                LiveCamera::MayOpenAgain(eFailure));
}

void QOnlineAnalysisWidget::ShowInserted(int nOpened)
{
    if (!m_sPassedOverNotice.isEmpty())
        TellOnce(std::exchange(m_sPassedOverNotice, QString()), ToastTip::PlainTip);
    if (nOpened != 0) {
        FailOpen();
        TellOpenFailure(nOpened);
        // Another camera plugged in may be used in its place.
        emit signal_cameraNotOpened(m_sCameraName, m_eAnnouncedType, OpenFailureText(),
                                    LiveCamera::MayOpenAgain(m_eNoCameraReason));
        return;
    }
    // Whether its temperatures are corrected is told of a camera that opened, not of one that cannot be used at all.
    TellUncorrected();
    m_pVideoView->SetCameraName(m_sCameraTitle);
    emit signal_setOnlineTitleStatus(true);
    slot_btnOnlineMove();
    const LiveCamera::Model* pStored = LiveCamera::FindModel(m_eDeviceType);
    emit signal_setShowMeasureParam(pStored && pStored->bShowMeasureParam);
}

void QOnlineAnalysisWidget::PrepareCorrectTemp()
{
    m_pCorrectTemp->GetTempCorrectTable(m_eDeviceType);
    m_pCorrectTemp->SetDistance(g_fDistance);
    m_pCorrectTemp->SetEmissivity(g_fEmissivity);
    m_pCorrectTemp->SetAtmosphericTemp(g_fAtmosphericTemp);
}

void QOnlineAnalysisWidget::TellUncorrected()
{
    // Without its table or library the correction leaves every temperature as the camera measured it.
    if (!m_pCorrectTemp->TakeMissingTableNotice().isEmpty())
        TellOnce(tr("缺少温度校正表，温度未经校正"), ToastTip::PlainTip);
    const QString sUnusable = m_pCorrectTemp->TakeUnusableFileNotice();
    if (!sUnusable.isEmpty()) {
        // Named as it lies in the program's folder, where a reinstallation puts it back.
        const QString sFile = QDir(AppSettings::ApplicationDirectory()).relativeFilePath(sUnusable);
        TellOnce(tr("温度校正文件无法使用：%1，温度未经校正").arg(sFile), ToastTip::PlainTip);
    }
}

void QOnlineAnalysisWidget::GetCameraShown(bool& bIsInsert, QString& sCameraName, DeviceType& eDeviceType) const
{
    bIsInsert = m_bIsCameraInsert;
    sCameraName = m_sCameraName;
    eDeviceType = m_eAnnouncedType;
}

void QOnlineAnalysisWidget::LeaveLiveView()
{
    if (m_pLoadingTimer)
        m_pLoadingTimer->stop();
    if (std::exchange(m_bIsCameraInsert, false))
        emit signal_cameraShown(false, m_sCameraName, m_eAnnouncedType);
    m_bIsFirstFrame = false;
    m_bIsStreamShown = false;
    ShowNoCameraPages();
    m_pVideoView->ShowVideoMenu(false);
    m_pVideoView->SetFusionParams(false, 0, 0, 0, 0);
}

void QOnlineAnalysisWidget::FailOpen()
{
    LeaveLiveView();
    emit signal_setOnlineTitleStatus(false);
    slot_btnOnlineMove();
    emit signal_setShowMeasureParam(false);
}

void QOnlineAnalysisWidget::ShowRemoved()
{
    m_sPassedOverNotice.clear();
    LeaveLiveView();
    emit signal_setOnlineTitleStatus(false);
    ui->widgetIsothermalRuler->SetRulerLock(false);
    if (m_bIsContrastOpen)
        m_pContrastView->ResetPhotoImage();
    emit signal_setShowMeasureParam(false);
}

void QOnlineAnalysisWidget::ShowLost(const QString& sDevicePath)
{
    // The failure notice was told as the page took leave of the camera. Detection looks at it again once the cameras
    // plugged in or the driver folders change.
    FailOpen();
    emit signal_cameraLost(sDevicePath);
}

void QOnlineAnalysisWidget::ShowCameraFailure()
{
    TellOnce(tr("设备视频流中断，请重新连接设备"), ToastTip::FailureTip);
}

void QOnlineAnalysisWidget::TellOpenFailure(int nOpened)
{
    m_eNoCameraReason = LiveCamera::FailureOf(m_eDeviceType, nOpened);
    switch (m_eNoCameraReason) {
    case LiveCamera::OpenFailure::NoCamera:
        return;
    case LiveCamera::OpenFailure::LoginNotConfigured:
        break;
    case LiveCamera::OpenFailure::DriverNotLoaded:
    case LiveCamera::OpenFailure::DriverNotLoadable:
        // Named as it lies in the program's folder, where a reinstallation puts it back.
        m_sNoCameraDetail =
            QDir(AppSettings::ApplicationDirectory()).relativeFilePath(DriverLibrary::LastNotLoaded());
        TellOnce((m_eNoCameraReason == LiveCamera::OpenFailure::DriverNotLoaded ? tr("相机驱动文件缺失：%1")
                                                                                : tr("相机驱动文件无法加载：%1"))
                     .arg(m_sNoCameraDetail),
                 ToastTip::FailureTip);
        break;
    case LiveCamera::OpenFailure::FolderPathTooLong:
        m_sNoCameraDetail = QString::number(DuoSdk::LongestFolderPathBytes());
        TellOnce(tr("程序文件夹路径过长，此相机最多支持 %1 字节").arg(m_sNoCameraDetail), ToastTip::FailureTip);
        break;
    case LiveCamera::OpenFailure::LoginUnanswered:
        TellOnce(tr("相机未响应登录，请拔下相机后重新连接"), ToastTip::FailureTip);
        break;
    case LiveCamera::OpenFailure::NotActivated:
    case LiveCamera::OpenFailure::WrongPassword:
    case LiveCamera::OpenFailure::LoginLocked:
    case LiveCamera::OpenFailure::LoginRefused:
        TellLoginRefusal();
        break;
    }
    // The camera is there, though it cannot be opened: the device list shows it, the page says why.
    ShowNoCameraTexts();
    ui->stackedWidgetDeviceList->setCurrentIndex(PageDeviceList);
    AddDeviceRow();
}

void QOnlineAnalysisWidget::TellLoginRefusal()
{
    // What the camera said, as its log line says it; the page names the cause until it is plugged in again.
    const DuoLoginRefusal::Refusal refusal = DuoLoginRefusal::Last();
    switch (m_eNoCameraReason) {
    case LiveCamera::OpenFailure::NotActivated:
        TellOnce(tr("登陆错误：请先激活设备"), ToastTip::FailureTip);
        break;
    case LiveCamera::OpenFailure::WrongPassword:
        TellOnce(tr("用户名密码错误!还剩%1次尝试机会").arg(refusal.nAttemptsLeft), ToastTip::FailureTip);
        break;
    case LiveCamera::OpenFailure::LoginLocked:
        m_sNoCameraDetail = QString::number(refusal.nLockSeconds);
        TellOnce(tr("用户被锁定，剩余锁定时间%1秒").arg(refusal.nLockSeconds), ToastTip::FailureTip);
        break;
    default:
        TellOnce(tr("相机拒绝登录，请拔下相机后重新连接"), ToastTip::FailureTip);
        break;
    }
}

void QOnlineAnalysisWidget::slot_cameraPassedOver(DeviceType eDeviceType, QString sWhy)
{
    const LiveCamera::Model* pModel = LiveCamera::FindModel(eDeviceType);
    const QString sTitle = pModel ? QString::fromLatin1(pModel->pszTitle) : QString();
    // Told once the plug-in of the camera taken in its place has run, since a plug-in forgets what was told
    // before it.
    const QString sNotice = tr("已跳过无法打开的相机 %1：%2").arg(sTitle, sWhy);
    if (m_pCameraOwner->IsChanging() || m_pCameraOwner->WaitingCount() > 0)
        m_sPassedOverNotice = sNotice;
    else
        TellOnce(sNotice, ToastTip::PlainTip);
}

void QOnlineAnalysisWidget::slot_cameraWaiting(QString sDevicePath, CameraWait eWhy, int eDeviceType, QString sDetail)
{
    const CameraWaits::Wait wait{sDevicePath, eWhy, eDeviceType, sDetail,
                                 m_fnFoundBefore && m_fnFoundBefore(sDevicePath)};
    const bool bNews = m_waits.Set(wait);
    ShowWaits();
    if (!bNews)
        return;
    LOG_INFO("the user is told that a camera plugged in waits: " + sDevicePath);
    TellOnce(WaitText(wait), ToastTip::PlainTip);
}

void QOnlineAnalysisWidget::slot_cameraWaitOver(QString sDevicePath)
{
    if (m_waits.Clear(sDevicePath))
        ShowWaits();
}

QString QOnlineAnalysisWidget::WaitText(const CameraWaits::Wait& wait) const
{
    // A driver file is named as it lies in the program's folder, where a reinstallation puts it back.
    return CameraWaitTexts::Text(wait, QDir(AppSettings::ApplicationDirectory()).relativeFilePath(wait.sDetail));
}

void QOnlineAnalysisWidget::ShowWaits()
{
    // The rows of the waits follow the row of the camera shown; the list shows while anything waits.
    QListWidget* pList = ui->listWidgetDeviceList;
    for (int i = pList->count() - 1; i >= 0; --i) {
        if (qobject_cast<QWaitingDeviceItemWidget*>(pList->itemWidget(pList->item(i))))
            delete pList->takeItem(i);
    }
    for (const CameraWaits::Wait& wait : m_waits.All()) {
        auto* pItem = new QListWidgetItem(QString(), pList);
        pItem->setFlags(Qt::ItemIsEnabled);
        auto* pRow = new QWaitingDeviceItemWidget(pList);
        pRow->SetWait(CameraWaitTexts::Title(wait), WaitText(wait));
        pItem->setSizeHint(pRow->size());
        pList->setItemWidget(pItem, pRow);
    }
    if (!m_waits.All().isEmpty())
        ui->stackedWidgetDeviceList->setCurrentIndex(PageDeviceList);
    else if (pList->count() == 0)
        ui->stackedWidgetDeviceList->setCurrentIndex(PageNoDeviceTip);
}

void QOnlineAnalysisWidget::TellOnce(const QString& sText, int nKind)
{
    m_notices.Tell({sText, nKind});
    ShowDueNotice();
}

bool QOnlineAnalysisWidget::IsSeenByUser() const
{
    // The full-screen view covers the page while it is open.
    return m_bIsPageActive && !m_bIsWindowMin && isVisible() && !IsFullScreenOpen();
}

void QOnlineAnalysisWidget::ShowDueNotice()
{
    m_notices.SetSeen(IsSeenByUser());
    const std::optional<PendingNotices::Notice> notice = m_notices.TakeNext();
    if (!notice)
        return;
    m_pOnceNotice->setTipMessage(notice->sText, notice->nKind);
    m_bIsComebackShown = notice->sText == ComebackNotice(CameraOwner::Leave::Reset)
                         || notice->sText == ComebackNotice(CameraOwner::Leave::Reopened);
    // Over the picture while it shows, else over what the page shows in its place.
    if (m_pVideoView->isVisible()) {
        PlaceNoticeOverPane(m_pOnceNotice);
    } else {
        const QWidget* pShown = ui->stackedWidgetOnlineAnalysis;
        const QPoint posShown = pShown->mapToGlobal(QPoint(0, 0));
        m_pOnceNotice->move(posShown.x() + (pShown->width() - m_pOnceNotice->width()) / 2,
                            mapToGlobal(QPoint(0, 0)).y() + kNoticeTop);
    }
    // Told once, so shown for its full time, whatever takes the focus meanwhile.
    m_pOnceNotice->showTip(false);
}

void QOnlineAnalysisWidget::HideNotices()
{
    m_pToastTip->slot_dialogHide();
    m_pFrequentToastTip->slot_dialogHide();
    if (m_pOnceNotice->isVisible()) {
        m_notices.CutShort();
        m_pOnceNotice->slot_dialogHide();
    }
}

LiveCamera::OpenParams QOnlineAnalysisWidget::CurrentOpenParams(const QString& sCameraName) const
{
    LiveCamera::OpenParams params;
    params.sCameraName = sCameraName;
    params.fnColorizeType = [] { return g_eColorizeType; };
    params.fnTempRange = [this] { return m_pVideoView->GetTempRange(); };
    params.fDistance = g_fDistance;
    params.fEmissivity = g_fEmissivity;
    params.fAtmosphericTemp = g_fAtmosphericTemp;
    return params;
}

void QOnlineAnalysisWidget::Quit()
{
    LOG_INFO(QString("Ending the recording and closing the cameras, waiting at most %1 ms").arg(kQuitWaitMs));
    const QDeadlineTimer deadline(kQuitWaitMs);
    // Everything is asked to end before anything is waited for, so that the waits run side by side.
    m_pCameraOwner->Close();
    m_pVideoView->EndRecordingsBy(deadline);
    // A camera whose stream ends in time is closed cleanly; one its driver holds is left to the process's end.
    m_pCameraOwner->FinishClosesWithin(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
}

void QOnlineAnalysisWidget::slot_showVideoTimer()
{
    if (m_bIsFirstFrame && m_pLoadingTimer)
        m_pLoadingTimer->stop();
    ui->labelVideoLoadingText->setText(LoadingText(g_nLoadingStep));
    g_nLoadingStep = (g_nLoadingStep + 1) % kLoadingSteps;
}

QString QOnlineAnalysisWidget::LoadingText(int nStep) const
{
    switch (nStep) {
    case 0:
        return tr("设备正在加载中.");
    case 1:
        return tr("设备正在加载中..");
    default:
        return tr("设备正在加载中...");
    }
}

// ---- Frames ---------------------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::slot_showCameraStream(QImage imageSrc, QImage imageDest, uint8_t* pTempData)
{
    // A frame still queued from a camera closed meanwhile only gives its plane back.
    if (!m_bIsCameraInsert || !m_pCameraOwner->IsFrameOfCameraInUse(sender())) {
        delete[] pTempData;
        return;
    }
    DeviceBase* pCamera = m_pCameraOwner->Camera();
    m_pCameraOwner->FrameArrived();
    if (!m_bIsFirstFrame) {
        m_bIsFirstFrame = true;
        ui->stackedWidgetVideo->setCurrentIndex(PageVideoShow);
        m_bIsStreamShown = true;
        // The toolbar's buttons first, then the toolbar, centred as wide as they make it.
        if (const std::optional<LiveCamera::FusionParams> fusion = LiveCamera::ReadFusionParams(pCamera)) {
            m_pVideoView->SetFusedModesOffered(fusion->bFusedModesOffered);
            m_pVideoView->SetFusionParams(true, fusion->nPhotoMode, fusion->nMinDisparity, fusion->nMaxDisparity,
                                          fusion->nFusionDistance);
            // Told once per open: the first frame of an open comes once.
            if (!fusion->bFusedModesOffered)
                TellOnce(tr("相机的双光标定不可用，融合模式和可见光模式已关闭"), ToastTip::PlainTip);
        }
        if (IsToolBarDue())
            m_pVideoView->ShowVideoMenu(true);
    }
    if (m_bIsPageActive || g_bIsRecording) {
        m_pVideoView->SetCameraImage(imageDest, imageSrc);
        m_pVideoView->SetCameraTempData(pTempData, m_eDeviceType, m_pCorrectTemp);
    } else {
        delete[] pTempData;
    }
}

// ---- Palette and unit -----------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::slot_setColorizeType(ColorizeType eTypeId)
{
    switch (m_paletteChoice.Choose(eTypeId, ChoiceCamera(), m_clockCommand.NowMs())) {
    case CameraChoice::Verdict::Send:
        break;
    case CameraChoice::Verdict::NoCamera:
        // The next camera opens with it.
        g_eColorizeType = eTypeId;
        return;
    case CameraChoice::Verdict::Changing:
    case CameraChoice::Verdict::TooFrequent:
        // The picker names the palette it sent right after this: the one in force is named again after that.
        QMetaObject::invokeMethod(this, &QOnlineAnalysisWidget::ShowPaletteInForce, Qt::QueuedConnection);
        ShowNotice(m_pToastTip, tr("切换伪彩失败"));
        return;
    }
    g_eColorizeType = eTypeId;
    // The settings file and the ruler follow once the camera has taken the palette.
    m_pCameraOwner->Call([this, eTypeId](DeviceBase& camera) {
        camera.SetColorizeTypeThen(eTypeId, m_pCameraOwner->WhileInUse(camera, [this, eTypeId](bool bTaken) {
            m_paletteChoice.Answered(eTypeId, bTaken);
            // A palette sent after this one is still to be answered, and tells in its turn; a refused one leaves the
            // picker naming what the camera has.
            if (!bTaken || m_paletteChoice.Shown() != eTypeId) {
                ShowPaletteInForce();
                return;
            }
            // Taken last, it is in force, also after the refusal of one sent before it named the palette the camera
            // had then.
            AppSettings::Write("software/colorizetype", static_cast<int>(eTypeId));
            ui->widgetIsothermalRuler->SetColorizeType(eTypeId);
            ShowPaletteInForce();
        }));
    });
}

void QOnlineAnalysisWidget::ShowPaletteInForce()
{
    g_eColorizeType = m_paletteChoice.Shown();
    ui->labelOnlineColorizeText->setText(ColorizeName(g_eColorizeType));
}

void QOnlineAnalysisWidget::slot_resetColorize(QString sColorizeType)
{
    ui->labelOnlineColorizeText->setText(sColorizeType);
}

void QOnlineAnalysisWidget::slot_resetTemperatureUnit(int nTemperatureUnitId)
{
    UpdateTempValueTitles();
    m_pContrastView->slot_setTempValueByPhoto();
    m_pVideoView->SetTemperatureUnit(nTemperatureUnitId);
    ui->widgetIsothermalRuler->ResetTemperatureUnit();
}

// ---- Measurement parameters ------------------------------------------------------------------------------------
// Each value is taken over only when it lies in the range the program measures with: the dialogs keep to it,
// and a camera's own report or any other caller may not, so nothing out of range reaches the process-wide
// values, the settings file, the correction or the camera.

bool QOnlineAnalysisWidget::AcceptMeasureParam(bool bValid, const char* pszName, double fValue) const
{
    if (!bValid)
        qDebug() << "measure parameter refused," << pszName << ":" << fValue;
    return bValid;
}

template <typename Fn>
void QOnlineAnalysisWidget::RunOnDuoCamera(Fn fnCall)
{
    // Run on the owner's command thread: the camera waits for the device there.
    m_pCameraOwner->CallWhenFree([fnCall](DeviceBase& camera) {
        if (auto* pDuo = qobject_cast<QCameraVX320CDuo*>(&camera))
            fnCall(*pDuo);
    });
}

void QOnlineAnalysisWidget::slot_setDistance(float fDistance)
{
    if (!AcceptMeasureParam(MeasureParamLimits::IsDistance(fDistance), "distance", fDistance))
        return;
    g_fDistance = fDistance;
    AppSettings::Write("measure/distance", MeasureParamText::DistanceSetting(g_fDistance));
    m_pCorrectTemp->SetDistance(g_fDistance);
    emit signal_setRefreshRuler();
    RunOnDuoCamera([fValue = g_fDistance](QCameraVX320CDuo& duo) { duo.SetDistance(fValue); });
}

void QOnlineAnalysisWidget::slot_setAtmosphericTemp(float fAtmosphericTemp)
{
    if (!AcceptMeasureParam(MeasureParamLimits::IsAtmosphericTemp(fAtmosphericTemp), "atmospherictemp",
                            fAtmosphericTemp))
        return;
    g_fAtmosphericTemp = fAtmosphericTemp;
    AppSettings::Write("measure/atmospherictemp", MeasureParamText::AtmosphericTempSetting(g_fAtmosphericTemp));
    m_pCorrectTemp->SetAtmosphericTemp(g_fAtmosphericTemp);
    emit signal_setRefreshRuler();
    RunOnDuoCamera([fValue = g_fAtmosphericTemp](QCameraVX320CDuo& duo) { duo.SetAtmosphericTemp(fValue); });
}

void QOnlineAnalysisWidget::slot_setEmissivity(float fEmissivity)
{
    if (!AcceptMeasureParam(MeasureParamLimits::IsEmissivity(fEmissivity), "emissivity", fEmissivity))
        return;
    g_fEmissivity = fEmissivity;
    AppSettings::Write("measure/emissivity", MeasureParamText::EmissivitySetting(g_fEmissivity));
    m_pCorrectTemp->SetEmissivity(g_fEmissivity);
    emit signal_setRefreshRuler();
    RunOnDuoCamera([fValue = g_fEmissivity](QCameraVX320CDuo& duo) { duo.SetEmissivity(fValue); });
}

void QOnlineAnalysisWidget::slot_setEmissivityByCustom(float fEmissivityByCustom)
{
    if (!AcceptMeasureParam(MeasureParamLimits::IsEmissivity(fEmissivityByCustom), "emissivitycustom",
                            fEmissivityByCustom))
        return;
    g_fEmissivityByCustom = fEmissivityByCustom;
    AppSettings::Write("measure/emissivitycustom", MeasureParamText::EmissivitySetting(g_fEmissivityByCustom));
    emit signal_setRefreshRuler();
}

void QOnlineAnalysisWidget::slot_setEmissivityId(int nEmissivityId)
{
    if (!AcceptMeasureParam(EmissivityPresets::Find(nEmissivityId) != nullptr, "emissivityid", nEmissivityId))
        return;
    g_nEmissivityId = nEmissivityId;
    AppSettings::Write("measure/emissivityid", g_nEmissivityId);
    emit signal_setRefreshRuler();
}

float QOnlineAnalysisWidget::SetEmissivityById()
{
    if (g_nEmissivityId == EmissivityPresets::kCustomId) {
        if (g_fEmissivityByCustom != g_fEmissivity)
            slot_setEmissivity(g_fEmissivityByCustom);
    } else if (const EmissivityPresets::Preset* pPreset = EmissivityPresets::Find(g_nEmissivityId)) {
        if (pPreset->fEmissivity != g_fEmissivity)
            slot_setEmissivity(pPreset->fEmissivity);
    }
    return g_fEmissivity;
}

void QOnlineAnalysisWidget::slot_setTempRange(int nGain)
{
    if (!m_pVideoView || !AcceptMeasureParam(MeasureParamLimits::IsTempRange(nGain), "temprange", nGain))
        return;
    m_rangeChoice.SetInForce(nGain);
    ApplyRange(nGain);
}

void QOnlineAnalysisWidget::ApplyRange(int nRange)
{
    // Photos record the range they were taken in, and the correction uses its table.
    g_nGain = nRange;
    m_pCorrectTemp->SetGain(nRange);
    m_pVideoView->SetTempRange(m_rangeChoice.Shown());
}

void QOnlineAnalysisWidget::ShowRangeInForce() { m_pVideoView->SetTempRange(m_rangeChoice.Shown()); }

void QOnlineAnalysisWidget::slot_setColorizeTypeByDevice(ColorizeType eTypeId)
{
    if (!AcceptMeasureParam(MeasureParamLimits::IsColorizeType(eTypeId), "colorizetype", eTypeId))
        return;
    g_eColorizeType = eTypeId;
    m_paletteChoice.SetInForce(eTypeId);
    if (!m_pCameraOwner->Camera())
        return;
    AppSettings::Write("software/colorizetype", g_eColorizeType);
    ui->widgetIsothermalRuler->SetColorizeType(g_eColorizeType);
    // The picker's own names, from a picker made only to read them.
    const QColorizeDialog names(nullptr);
    ui->labelOnlineColorizeText->setText(names.GetColorizeMap().value(eTypeId));
}

void QOnlineAnalysisWidget::slot_colorizeTypeNotSent(ColorizeType eTypeInForce)
{
    // The settings file and the ruler keep the palette the camera has; the picker names the one it is still to get,
    // where another was sent after the refused one.
    slot_setColorizeTypeByDevice(eTypeInForce);
    ShowPaletteInForce();
    ShowNotice(m_pToastTip, tr("切换伪彩失败"));
}

// ---- Isotherm band ----------------------------------------------------------------------------------------------

float QOnlineAnalysisWidget::ToCameraTemp(float fTemp) const
{
    float fOrg = fTemp;
    if (m_pCorrectTemp && !m_pCorrectTemp->ReverseCorrectTempValue(fTemp, &fOrg, g_nTemperatureUnitId))
        fOrg = fTemp;
    return fOrg;
}

void QOnlineAnalysisWidget::slot_setTempValueFromRuler(float fMaxTemp, float fMinTemp, bool bIsSetting)
{
    if (!m_pCameraOwner->CanCall()) {
        m_bIsUseRuler = false;
        m_fRulerMaxTemp = 0.0f;
        m_fRulerMinTemp = 0.0f;
    } else {
        m_bIsUseRuler = bIsSetting;
        if (bIsSetting) {
            m_fRulerMaxTemp = fMaxTemp;
            m_fRulerMinTemp = fMinTemp;
            const float fMaxTempByOrg = ToCameraTemp(fMaxTemp);
            const float fMinTempByOrg = ToCameraTemp(fMinTemp);
            qDebug() << "fMaxTempByOrg:" << fMaxTempByOrg << ",fMinTempByOrg:" << fMinTempByOrg
                     << ",fMaxTemp:" << fMaxTemp << ",fMinTemp:" << fMinTemp;
            m_pCameraOwner->Call([=, nUnitId = g_nTemperatureUnitId](DeviceBase& camera) {
                camera.SetTempValueFromRuler(fMaxTempByOrg, fMinTempByOrg, nUnitId);
            });
        } else {
            m_fRulerMaxTemp = 0.0f;
            m_fRulerMinTemp = 0.0f;
            m_pCameraOwner->Call([](DeviceBase& camera) { camera.ClearTempValueFromRuler(); });
        }
    }
    if (!m_bIsContrastOpen)
        return;
    if (bIsSetting)
        m_pContrastView->SetPhotoIsotherm(fMaxTemp, fMinTemp);
    else
        m_pContrastView->ResetPhotoImage();
}

// ---- Firmware upgrade ------------------------------------------------------------------------------------------

void QOnlineAnalysisWidget::slot_upgradeByFirmware(DeviceType)
{
    // The request lasts as long as the upgrade run that asked for it: once the run has ended, a request still
    // waiting for the camera or its channel is not sent.
    if (!m_pUpgradeAsker)
        m_pUpgradeAsker = new QObject(this);
    m_pCameraOwner->CallWhenFree([pAsker = QPointer<QObject>(m_pUpgradeAsker)](DeviceBase& camera) {
        auto* pCamera = qobject_cast<QCameraVX340SE*>(&camera);
        if (pCamera && pAsker)
            pCamera->UpgradeByFirmware(pAsker);
    });
}

void QOnlineAnalysisWidget::slot_endUpgrade() { delete m_pUpgradeAsker; }

// ---- Photos, recordings and camera commands -------------------------------------------------------------------

void QOnlineAnalysisWidget::ShowNotice(ToastTip* pNotice, const QString& sText)
{
    pNotice->setTipMessage(sText, ToastTip::PlainTip);
    PlaceNoticeOverPane(pNotice);
    pNotice->showTip(true);
}

void QOnlineAnalysisWidget::slot_takePhoto()
{
    // The photo comes once the shapes are measured on the plane of the picture shown; a second request meanwhile
    // is one within the same second.
    QCameraGraphicsView* pView = m_pVideoView->GetCameraGraphicsView();
    if (pView->IsTakingPhoto())
        slot_takePhotoByFrequently();
    else if (!pView->TakePhoto(m_bIsUseRuler))
        ShowNotice(m_pToastTip, tr("拍照失败"));
}

void QOnlineAnalysisWidget::slot_photoTaken(const LivePhoto& photo)
{
    const QString sNotice = StartWritingPhoto(photo);
    if (!sNotice.isEmpty())
        ShowNotice(m_pToastTip, sNotice);
}

QString QOnlineAnalysisWidget::StartWritingPhoto(const LivePhoto& photo)
{
    if (!photo.bTaken || photo.plane.size() != ThermalPhotoFile::kTempDataSize)
        return tr("拍照失败");

    const QString sFolder = LibraryFiles::PhotoFolder();
    const QString sPath = QStringLiteral("%1//%2").arg(
        sFolder, ThermalPhotoFile::PhotoFileName(QDateTime::currentDateTime(), m_eDeviceType));
    // A second photo within the same second is refused, also while the first is still being written; a name that a
    // file has already (an earlier run, a clock set back) gives way to the next free one.
    if (sPath == m_sLastPhotoPath) {
        slot_takePhotoByFrequently();
        return QString();
    }

    LivePhotoWriter::Request request;
    request.photo = photo;
    request.sPath = sPath;
    request.eDeviceType = m_eDeviceType;
    PhotoParamInfo& info = request.info;
    info.multiple = 1;
    info.colorize_id = g_eColorizeType;
    info.photo_rotate = 0;
    info.photo_mirror = 0;
    info.isuse_ruler = m_bIsUseRuler;
    info.maxtemp_ruler = m_bIsUseRuler ? m_fRulerMaxTemp : 0.0f;
    info.mintemp_ruler = m_bIsUseRuler ? m_fRulerMinTemp : 0.0f;
    info.tempunit_id_ruler = g_nTemperatureUnitId;
    info.gain = g_nGain;
    info.correct_dist = g_fDistance;
    info.correct_ems = g_fEmissivity;
    info.correct_ta = g_fAtmosphericTemp;
    m_sLastPhotoPath = sPath;
    // The pictures are made, encoded and written off the window's thread; the file appears under its name only
    // once it is whole, so a failure leaves nothing that looks like a photo.
    m_pPhotoWriter->Write(request);
    return QString();
}

void QOnlineAnalysisWidget::slot_photoWritten(const QString& sPath, const QString& sWritten)
{
    if (sWritten.isEmpty()) {
        LOG_ERROR(QString("photo not written: %1").arg(sPath));
        // The second may be tried again.
        if (m_sLastPhotoPath == sPath)
            m_sLastPhotoPath.clear();
        ShowNotice(m_pToastTip, tr("拍照失败"));
        return;
    }
    // The library lists the file written (its name may be the next free one).
    emit signal_refreshDocument(sWritten);
    ShowNotice(m_pToastTip, tr("图片已保存到素材库“Photo”"));
}

void QOnlineAnalysisWidget::slot_recordFinish(bool bIsSuccess, const QString& sPath)
{
    // A recording cut short by its disk is named: what reached the disk plays.
    const QString sText = bIsSuccess         ? tr("视频已保存到素材库“Photo”")
                          : sPath.isEmpty() ? tr("录像失败")
                                            : tr("录像失败，已录下的部分保存在素材库“Photo”：%1")
                                                  .arg(QFileInfo(sPath).fileName());
    if (!sPath.isEmpty())
        emit signal_refreshDocument(sPath);
    // Stopped because the camera went: told in turn with what the page tells of that, once the user looks.
    if (m_bIsRecordEndedByLeave || m_bIsTakingLeave)
        TellOnce(sText, ToastTip::PlainTip);
    else
        ShowNotice(m_pToastTip, sText);
    m_bIsRecordEndedByLeave = false;
}

void QOnlineAnalysisWidget::slot_recordPicturesLost(qint64 nPictures)
{
    ShowNotice(m_pToastTip, tr("视频已保存到素材库“Photo”，但磁盘写入过慢，丢失了 %1 帧画面").arg(nPictures));
}

CameraChoice::Camera QOnlineAnalysisWidget::ChoiceCamera() const
{
    if (m_pCameraOwner->CanCall())
        return CameraChoice::Camera::Ready;
    return m_bIsCameraInsert ? CameraChoice::Camera::Changing : CameraChoice::Camera::None;
}

bool QOnlineAnalysisWidget::PassCommandGuard(CommandGuard& guard)
{
    // Without a camera to command, nothing is shown; a camera that changes meanwhile is not commanded either.
    if (!m_pCameraOwner->CanCall())
        return false;
    if (guard.Pass(m_clockCommand.NowMs()))
        return true;
    slot_takePhotoByFrequently();
    return false;
}

void QOnlineAnalysisWidget::slot_recordKeptWithoutLength()
{
    ShowNotice(m_pToastTip, tr("视频已保存到素材库“Photo”，但未能写入时长，仍可播放"));
}

void QOnlineAnalysisWidget::slot_openShutter()
{
    if (!PassCommandGuard(m_guardShutter))
        return;
    // A camera taken away before it answers tells nothing of the command: the page tells of the camera's going.
    m_pCameraOwner->Call([this](DeviceBase& camera) {
        camera.OpenShutterThen(m_pCameraOwner->WhileInUse(camera, [this](bool bOpened) {
            ShowNotice(m_pToastTip, bOpened ? tr("手动快门") : tr("手动快门失败"));
        }));
    });
}

void QOnlineAnalysisWidget::slot_switchRange(int nRange)
{
    // The tool bar has shown nRange already: where it is not sent, the button shows again what the camera has.
    switch (m_rangeChoice.Choose(nRange, ChoiceCamera(), m_clockCommand.NowMs())) {
    case CameraChoice::Verdict::Send:
        break;
    case CameraChoice::Verdict::NoCamera:
        ApplyRange(nRange);
        return;
    case CameraChoice::Verdict::Changing:
        ShowRangeInForce();
        ShowNotice(m_pToastTip, tr("切换测温档位失败"));
        return;
    case CameraChoice::Verdict::TooFrequent:
        ShowRangeInForce();
        slot_takePhotoByFrequently();
        return;
    }
    m_pCameraOwner->Call([this, nRange](DeviceBase& camera) {
        camera.SwitchTempRangeThen(nRange, m_pCameraOwner->WhileInUse(camera, [this, nRange](bool bSwitched) {
            ShowRangeSwitched(nRange, bSwitched);
        }));
    });
}

void QOnlineAnalysisWidget::ShowRangeSwitched(int nRange, bool bSwitched)
{
    m_rangeChoice.Answered(nRange, bSwitched);
    if (!bSwitched) {
        ShowRangeInForce();
        ShowNotice(m_pToastTip, tr("切换测温档位失败"));
        return;
    }
    ApplyRange(nRange);
    ShowNotice(m_pToastTip, nRange == 0 ? tr("切换高温") : tr("切换低温"));
}

void QOnlineAnalysisWidget::slot_takePhotoByFrequently()
{
    ShowNotice(m_pFrequentToastTip, tr("请勿频繁操作"));
}

void QOnlineAnalysisWidget::slot_setPhotoModeType(PhotoModeType ePhotoModeType)
{
    if (!qobject_cast<QCameraVX310Max*>(m_pCameraOwner->Camera()))
        return;
    AppSettings::Write("device/photomode", static_cast<int>(ePhotoModeType));
    m_pCameraOwner->Call([ePhotoModeType](DeviceBase& camera) {
        if (auto* pDualLight = qobject_cast<QCameraVX310Max*>(&camera))
            pDualLight->SetPhotoModeType(ePhotoModeType);
    });
}

void QOnlineAnalysisWidget::slot_setFusionDistance(int nDistance)
{
    if (!m_bIsCameraInsert || !qobject_cast<QCameraVX310Max*>(m_pCameraOwner->Camera()))
        return;
    AppSettings::Write("device/fusiondistance", nDistance);
    m_pCameraOwner->Call([nDistance](DeviceBase& camera) {
        if (auto* pDualLight = qobject_cast<QCameraVX310Max*>(&camera))
            pDualLight->SetFusionDistance(nDistance);
    });
}
