/*
 * Switches between the document, online analysis, offline analysis and report pages, and passes
 * signals between them, the settings popup, camera detection and the surrounding window. The
 * constructor wires the pages and the popup; StartUp then links detection to the online page and
 * checks for an update. Detection itself starts from the event loop, after the window is shown.
 * Page changes go through ShowPage, which keeps buttons, stack, tool bar and active page in step.
 * One flag, m_bIsSelectPhotoByOnline, decides which analysis page gets the files picked on the
 * document page. Language and temperature unit live in globals that are set before listeners are
 * told of a change.
 */
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "AppSettings.h"
#include "CameraDetection.h"
#include "QDocumentWidget.h"
#include "QExportReportWidget.h"
#include "QOfflineAnalysisWidget.h"
#include "QOnlineAnalysisWidget.h"
#include "QServerUser.h"
#include "QSettingDialog.h"
#include "QtOwnTranslation.h"
#include "StartUp.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QTranslator>

namespace {

// The settings popup opens above the settings button: this far right of its left edge, this far above its top.
constexpr int kSettingMenuOffsetX = 6;
constexpr int kSettingMenuGapY = 10;

// The update service's package languages: Chinese for the two Chinese interfaces, English otherwise.
constexpr int kChineseLanguageIds[] = {12, 13};
// Ids 12 and 13 give 1; every other interface language gives 7.
constexpr int kPackageLangChinese = 1;
constexpr int kPackageLangEnglish = 7;

} // namespace

// The order matters: setupUi creates the pages that the later steps use, and the popup must exist
// before ConnectSettingDialog reads its pointer. Detection is only created and relayed here; it
// looks for cameras once StartUp has been called.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    // Qt sends move events without a pressed button only to widgets that have this attribute, and
    // children do not inherit it. It is therefore set on each child that exists now; widgets
    // created later, such as the settings popup, are not covered.
    setAttribute(Qt::WA_MouseTracking);
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->setAttribute(Qt::WA_MouseTracking);
    ui->centralWidget->setAttribute(Qt::WA_MouseTracking);

    // Nothing outside can be connected to this window yet, so the tool bar signal emitted here
    // reaches no one; only the buttons, the stack and the pages take their first state from this
    // call.
    ShowPage(PageDocument);

    ConnectPages();
    m_pSettingDialog = new QSettingDialog(this);
    ConnectSettingDialog();
    // Hidden until StartUp has the result of the update check.
    ui->labelUpdateTipIcon->hide();
    ConnectPageNotices();

    // Camera detection keeps the camera state; its announcements leave through this window's signals.
    m_pCameraDetection = new CameraDetection(DeviceProvider::CreateForProcess(), this);
    connect(m_pCameraDetection, &CameraDetection::signal_setCameraStatus, this, &MainWindow::signal_setCameraStatus);
    connect(m_pCameraDetection, &CameraDetection::signal_setCameraStatusByVX340SE, this,
            &MainWindow::signal_setCameraStatusByVX340SE);
    // This signal has two sources: detection, joined here directly, and the online page, which
    // comes through slot_setOnlineTitleStatus.
    connect(m_pCameraDetection, &CameraDetection::signal_setOnlineTitleStatus, this,
            &MainWindow::signal_setOnlineTitleStatus);
}

// The popup goes first, while the pages it is connected to still exist, and its pointer is cleared
// because slot_moveApp tests it. Deleting ui frees only the struct of pointers; the widgets are
// children and go with the base class.
MainWindow::~MainWindow()
{
    delete m_pSettingDialog;
    m_pSettingDialog = nullptr;
    delete ui;
}

// Carries the round trip of picking a photo: an analysis page asks for one, the document page is
// shown, and its import comes back to slot_documentImportAnalysis, which hands the files to the
// page that asked.
void MainWindow::ConnectPages()
{
    QDocumentWidget* pDocument = ui->pagePartDocument;
    QOnlineAnalysisWidget* pOnline = ui->pagePartOnlineAnalysis;
    QOfflineAnalysisWidget* pOffline = ui->pagePartOfflineAnalysis;

    connect(pDocument, &QDocumentWidget::signal_documentImportAnalysis, this,
            &MainWindow::slot_documentImportAnalysis);
    connect(pOnline, &QOnlineAnalysisWidget::signal_closeVideoView, this, &MainWindow::slot_closeVideoView);
    connect(pOnline, &QOnlineAnalysisWidget::signal_setSelectPhoto, this,
            &MainWindow::slot_setSelectPhotoByOnlineAnalysis);
    connect(pOffline, &QOfflineAnalysisWidget::signal_setSelectPhoto, this,
            &MainWindow::slot_setSelectPhotoByOffineAnalysis);
    connect(this, &MainWindow::signal_setSelectPhotoByOnlineAnalysis, pOnline,
            &QOnlineAnalysisWidget::slot_setSelectPhotoByOnlineAnalysis);
    connect(this, &MainWindow::signal_setSelectPhotoByOfflineAnalysis, pOffline,
            &QOfflineAnalysisWidget::slot_setSelectFileByOfflineAnalysis);
    connect(pOnline, &QOnlineAnalysisWidget::signal_setOnlineTitleStatus, this,
            &MainWindow::slot_setOnlineTitleStatus);
    connect(pOffline, &QOfflineAnalysisWidget::signal_showPage, this, [this] { ShowPage(PageOfflineAnalysis); });
    connect(pOffline, &QOfflineAnalysisWidget::signal_setOfflineTitleStatus, this,
            &MainWindow::slot_setOffineTitleStatus);
}

// Measuring parameters go straight from the popup to the online page. Language and temperature
// unit pass through this window first, because it has to store them before others hear of the
// change.
void MainWindow::ConnectSettingDialog()
{
    QSettingDialog* pSetting = m_pSettingDialog;
    QOnlineAnalysisWidget* pOnline = ui->pagePartOnlineAnalysis;

    connect(pSetting, &QSettingDialog::signal_resetLanguage, this, &MainWindow::slot_resetLanguage);
    connect(pSetting, &QSettingDialog::signal_resetTemperatureUnit, this, &MainWindow::slot_resetTemperatureUnit);
    connect(pSetting, &QSettingDialog::signal_setDistance, pOnline, &QOnlineAnalysisWidget::slot_setDistance);
    connect(pSetting, &QSettingDialog::signal_setAtmosphericTemp, pOnline,
            &QOnlineAnalysisWidget::slot_setAtmosphericTemp);
    connect(pSetting, &QSettingDialog::signal_setEmissivity, pOnline, &QOnlineAnalysisWidget::slot_setEmissivity);
    connect(pSetting, &QSettingDialog::signal_setEmissivityId, pOnline,
            &QOnlineAnalysisWidget::slot_setEmissivityId);
    connect(pSetting, &QSettingDialog::signal_setEmissivityByCustom, pOnline,
            &QOnlineAnalysisWidget::slot_setEmissivityByCustom);
    // Direct: the popup reads the references as soon as the emit returns.
    connect(pSetting, &QSettingDialog::signal_getDeviceInsert, this, &MainWindow::slot_getDeviceInsert,
            Qt::DirectConnection);
    connect(pSetting, &QSettingDialog::signal_startUpgrade, pOnline, &QOnlineAnalysisWidget::slot_upgradeByFirmware);
    connect(pSetting, &QSettingDialog::signal_endUpgrade, pOnline, &QOnlineAnalysisWidget::slot_endUpgrade);
    // The settings menu hears of the camera the live page shows, not of every camera detection announces.
    connect(pOnline, &QOnlineAnalysisWidget::signal_cameraShown, pSetting, &QSettingDialog::slot_setCameraStatus);
    connect(this, &MainWindow::signal_setCameraStatusByVX340SE, pSetting,
            &QSettingDialog::slot_setCameraStatusByVX340SE);
    // The popup can be hidden without the settings button. Without this reset the next click would
    // take it for open and close it instead of opening it.
    connect(pSetting, &QSettingDialog::signal_setHidden, pSetting, [this]() { m_bIsSettingMenuOpen = false; });
    connect(this, &MainWindow::signal_resetTemperatureUnit, pOnline,
            &QOnlineAnalysisWidget::slot_resetTemperatureUnit);
    connect(this, &MainWindow::signal_resetTemperatureUnit, ui->pagePartOfflineAnalysis,
            &QOfflineAnalysisWidget::slot_resetTemperatureUnit);
}

// Keeps the pages in agreement about files: both analysis pages can ask the document list to
// refresh, and the document page reports deletions and renames to the offline page.
void MainWindow::ConnectPageNotices()
{
    QDocumentWidget* pDocument = ui->pagePartDocument;
    QOnlineAnalysisWidget* pOnline = ui->pagePartOnlineAnalysis;
    QOfflineAnalysisWidget* pOffline = ui->pagePartOfflineAnalysis;

    connect(pOnline, &QOnlineAnalysisWidget::signal_refreshDocument, pDocument,
            &QDocumentWidget::slot_refreshDocument);
    connect(pOffline, &QOfflineAnalysisWidget::signal_refreshDocument, pDocument,
            &QDocumentWidget::slot_refreshDocument);
    connect(pDocument, &QDocumentWidget::signal_resetAnalysisFileByDelete, pOffline,
            &QOfflineAnalysisWidget::slot_resetAnalysisFileByDelete);
    connect(pDocument, &QDocumentWidget::signal_resetAnalysisFileByReName, pOffline,
            &QOfflineAnalysisWidget::slot_resetAnalysisFileByReName);
    connect(pOnline, &QOnlineAnalysisWidget::signal_setShowMeasureParam, this, &MainWindow::slot_setShowMeasureParam);
    connect(pOnline, &QOnlineAnalysisWidget::signal_setCloseSettingDialog, this,
            &MainWindow::slot_setCloseSettingDialog);
    // By signature: the template chooser's class need not be complete here.
    connect(pOffline, SIGNAL(signal_openReportDialog(QTemplateSelectDialog*)), ui->pagePartExportReport,
            SLOT(slot_openReportDialog(QTemplateSelectDialog*)));
}

// Call it once: the connections are not unique, so a second call would deliver each signal twice.
// The page is connected before detection can start, so the first announcement is not missed.
void MainWindow::RegisterDeviceNotify()
{
    QOnlineAnalysisWidget* pOnline = ui->pagePartOnlineAnalysis;
    connect(this, &MainWindow::signal_setCameraStatus, pOnline, &QOnlineAnalysisWidget::slot_setCameraStatus);
    ConnectDetectionToPage(m_pCameraDetection, pOnline);
    // Opening a camera may take long (one that does not answer is waited for): cameras are looked for from the
    // event loop once the window is on screen, so the window never waits for one.
    QWidget* pWindow = window();
    // A visible window has its show event behind it, so the start is queued directly. Otherwise
    // the filter waits for that event and queues the start then.
    if (pWindow->isVisible())
        QMetaObject::invokeMethod(this, &MainWindow::StartCameraDetection, Qt::QueuedConnection);
    else
        pWindow->installEventFilter(this);
}

// Links the two in both directions: signals report events, while the callbacks let each side ask
// the other for its present state. The callbacks hold plain pointers, so they must not be called
// once the object they ask is gone.
void MainWindow::ConnectDetectionToPage(CameraDetection* pDetection, QOnlineAnalysisWidget* pOnline)
{
    // Queued: detection hears of a camera the page could not open once the page is done with it.
    connect(pOnline, &QOnlineAnalysisWidget::signal_cameraNotOpened, pDetection, &CameraDetection::slot_cameraNotOpened,
            Qt::QueuedConnection);
    // Not queued: a change of the devices heard before a queued loss would not look at the lost camera again.
    connect(pOnline, &QOnlineAnalysisWidget::signal_cameraLost, pDetection, &CameraDetection::slot_cameraLost);
    connect(pDetection, &CameraDetection::signal_cameraPassedOver, pOnline,
            &QOnlineAnalysisWidget::slot_cameraPassedOver);
    // The SKU probe goes through a copy of the family's driver that the page does not hold.
    pDetection->SetDriversHeld([pOnline](int eStoredType) { return pOnline->HoldsDriversOf(eStoredType); });
    // The callbacks are asked at the moment of need, so the answer is the page's state then and
    // not a copy taken here.
    pDetection->SetCameraInUse([pOnline](const QString& sDevicePath) { return pOnline->UsesCamera(sDevicePath); });
    pOnline->SetSerialNumbers([pDetection](const QString& sDevicePath) { return pDetection->SerialNumberOf(sDevicePath); });
    pOnline->SetFoundBefore([pDetection](const QString& sDevicePath) { return pDetection->IsFoundBefore(sDevicePath); });
    connect(pDetection, &CameraDetection::signal_cameraWaiting, pOnline, &QOnlineAnalysisWidget::slot_cameraWaiting);
    connect(pDetection, &CameraDetection::signal_cameraWaitOver, pOnline,
            &QOnlineAnalysisWidget::slot_cameraWaitOver);
    // Not queued: the removal that follows names the camera that went by the path the page then knows it by.
    connect(pDetection, &CameraDetection::signal_camerasExchanged, pOnline,
            [pOnline](const QString& sDevicePath, const QString& sOtherPath) {
                pOnline->ExchangeCameraPaths(sDevicePath, sOtherPath);
            });
    // Queued, so detection reacts from the event loop, after the page's emitting code has
    // returned.
    connect(pOnline, &QOnlineAnalysisWidget::signal_cameraDriversFreed, pDetection,
            &CameraDetection::slot_driversFreed, Qt::QueuedConnection);
}

// The filter is removed at the first show, so hiding and showing the window again does not start
// detection a second time. The event is passed on and never swallowed here.
bool MainWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The window's show event comes just before the window system is asked to show it; a call posted now runs
    // once the event loop does, after that.
    if (pWatched == window() && pEvent->type() == QEvent::Show) {
        pWatched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &MainWindow::StartCameraDetection, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

// Runs from a queued call, so the program may have begun to close since it was posted; no camera
// is looked for then.
void MainWindow::StartCameraDetection()
{
    if (!g_bAppClosing)
        m_pCameraDetection->RegisterDeviceNotify();
}

// Needs g_nLanguageId to be set already, as it selects the package language asked for. Only a
// result of exactly 1 counts as a new version; any other, whatever its reason, leaves the tip
// hidden. The popup gets the whole outcome, not just the flag.
void MainWindow::StartUp()
{
    RegisterDeviceNotify();

    const UpdateCheckOutcome outcome = QServerUser::instance()->CheckForUpdate(PackageLanguageId(g_nLanguageId));
    m_bHasNewVersion = (outcome.Result() == 1);
    ui->labelUpdateTipIcon->setVisible(m_bHasNewVersion);
    m_pSettingDialog->SetUpdateCheckOutcome(outcome);
}

// Ids that are not in the list, unknown ones included, fall back to English.
int MainWindow::PackageLanguageId(int nLanguageId)
{
    for (int nChineseId : kChineseLanguageIds) {
        if (nLanguageId == nChineseId)
            return kPackageLangChinese;
    }
    return kPackageLangEnglish;
}

QDocumentWidget* MainWindow::GetDocumentWidget() const
{
    return ui->pagePartDocument;
}

QOnlineAnalysisWidget* MainWindow::GetOnlineAnalysisWidget() const
{
    return ui->pagePartOnlineAnalysis;
}

QOfflineAnalysisWidget* MainWindow::GetOfflineAnalysisWidget() const
{
    return ui->pagePartOfflineAnalysis;
}

QExportReportWidget* MainWindow::GetExportReportWidget() const
{
    return ui->pagePartExportReport;
}

// Holds only until the next show event, when showEvent sets the visibility again from the current
// page.
void MainWindow::SetVideoMenuVisible(bool bIsVisible)
{
    ui->pagePartOnlineAnalysis->SetVideoMenuVisible(bIsVisible);
}

// The page index serves both the button array and the stacked widget, so the array, PageIndex and
// the form's page order must agree. It is not range-checked: a new page needs a button here too.
void MainWindow::ShowPage(PageIndex ePage)
{
    QPushButton* const pageButtons[] = {ui->btnDocument, ui->btnOnlineAnalysis, ui->btnOfflineAnalysis,
                                        ui->btnExportReport};
    for (QPushButton* pButton : pageButtons)
        pButton->setEnabled(true);
    // The current page's button stays disabled, so a click cannot select the page that is already
    // shown.
    pageButtons[ePage]->setEnabled(false);

    ui->stackedWidgetOperate->setCurrentIndex(ePage);
    const ToolBarIndex eToolBar = ePage == PageOnlineAnalysis    ? ToolBarOnline
                                  : ePage == PageOfflineAnalysis ? ToolBarOffline
                                                                 : ToolBarNone;
    // Sent on every call, also for the document and report pages, which have no tool bar, so that
    // the bar of the page just left does not stay.
    emit signal_showToolBar(eToolBar);

    QOnlineAnalysisWidget* pOnline = ui->pagePartOnlineAnalysis;
    QOfflineAnalysisWidget* pOffline = ui->pagePartOfflineAnalysis;
    pOnline->SetPageActive(ePage == PageOnlineAnalysis);
    pOffline->SetPageActive(ePage == PageOfflineAnalysis);
    // Markers are only hidden here; returning to an analysis page does not bring its marker back
    // through this method.
    if (ePage != PageOnlineAnalysis)
        pOnline->SetRulerMarkerVisible(false);
    if (ePage != PageOfflineAnalysis)
        pOffline->SetRulerMarkerVisible(false);
}

void MainWindow::on_btnDocument_clicked()
{
    ShowPage(PageDocument);
}

void MainWindow::on_btnOnlineAnalysis_clicked()
{
    ShowPage(PageOnlineAnalysis);
}

void MainWindow::on_btnOfflineAnalysis_clicked()
{
    ShowPage(PageOfflineAnalysis);
}

void MainWindow::on_btnExportReport_clicked()
{
    ShowPage(PageExportReport);
}

// Works as a toggle on m_bIsSettingMenuOpen, which the popup's hidden signal and
// slot_setCloseSettingDialog also clear.
void MainWindow::on_btnSetting_clicked()
{
    if (m_bIsSettingMenuOpen) {
        m_bIsSettingMenuOpen = false;
        m_pSettingDialog->closeAllDialog();
        return;
    }
    m_bIsSettingMenuOpen = true;
    const QPoint settingPos = ui->widgetSetting->mapToGlobal(QPoint(0, 0));
    // Filled before it is placed, because the position depends on the popup's height.
    m_pSettingDialog->initSettingMenu(g_nLanguageId, g_nTemperatureUnitId, m_bHasNewVersion, m_bShowMeasureParam);
    // The popup's bottom edge ends above the button. With the button at (100, 800) and a popup 300
    // high, it goes to x = 100 + 6 = 106 and y = 800 - 300 - 10 = 490.
    m_pSettingDialog->move(settingPos.x() + kSettingMenuOffsetX,
                           settingPos.y() - m_pSettingDialog->height() - kSettingMenuGapY);
    // Shown over the window, perhaps on another screen than the menu was last shown on (or on one that came back).
    WindowFrame::PutOnScreenOfPlace(m_pSettingDialog);
    m_pSettingDialog->show();
}

// The flag stays set while the user browses, so the next import goes to the online page.
void MainWindow::slot_setSelectPhotoByOnlineAnalysis()
{
    m_bIsSelectPhotoByOnline = true;
    ui->pagePartDocument->OpenCurrentFolder();
    on_btnDocument_clicked();
}

void MainWindow::slot_setSelectPhotoByOffineAnalysis()
{
    m_bIsSelectPhotoByOnline = false;
    ui->pagePartDocument->OpenCurrentFolder();
    on_btnDocument_clicked();
}

// Shares the flag with photo picking: opening sends the next import to the online page, closing
// sends it to the offline page again.
void MainWindow::slot_setOnlineContrast(bool bIsOpen)
{
    m_bIsSelectPhotoByOnline = bIsOpen;
}

// Drops a pending request of the online page, so a later import goes to the offline page.
void MainWindow::slot_closeVideoView()
{
    m_bIsSelectPhotoByOnline = false;
}

void MainWindow::slot_documentImportAnalysis(QStringList listFilePath, QStringList listFileName)
{
    if (m_bIsSelectPhotoByOnline) {
        // The request counts for one import: after it, a second import without a new request goes
        // to the offline page. Clearing the flag before the emit lets a request made by a receiver
        // survive.
        m_bIsSelectPhotoByOnline = false;
        emit signal_setSelectPhotoByOnlineAnalysis(listFilePath, listFileName);
        on_btnOnlineAnalysis_clicked();
    } else {
        emit signal_setSelectPhotoByOfflineAnalysis(listFilePath, listFileName);
        on_btnOfflineAnalysis_clicked();
    }
}

void MainWindow::slot_setCloseSettingDialog()
{
    m_bIsSettingMenuOpen = false;
    m_pSettingDialog->closeAllDialog();
}

// Only remembered here; the popup gets the value from initSettingMenu the next time it opens.
void MainWindow::slot_setShowMeasureParam(bool bIsShowMeasureParam)
{
    m_bShowMeasureParam = bIsShowMeasureParam;
}

void MainWindow::slot_setOnlineTitleStatus(bool bIsEnabeld)
{
    emit signal_setOnlineTitleStatus(bIsEnabeld);
}

void MainWindow::slot_setOffineTitleStatus(bool bIsEnabeld, bool bIsVideo)
{
    emit signal_setOfflineTitleStatus(bIsEnabeld, bIsVideo);
}

// Answers through the references, so it must run before the emit returns; a queued connection
// could not do this.
void MainWindow::slot_getDeviceInsert(bool& bIsInset, QString& sCameraName, PublicDefsData::DeviceType& eDeviceType)
{
    ui->pagePartOnlineAnalysis->GetCameraShown(bIsInset, sCameraName, eDeviceType);
}

// The point is not used. During a move only the popup is closed, since it would stay behind at its
// old place; otherwise the pages are resized too.
void MainWindow::slot_moveApp(QPoint, bool bIsMove)
{
    if (m_pSettingDialog)
        m_pSettingDialog->closeAllDialog();
    if (bIsMove)
        return;
    // A stacked widget normally lays out only its current page, so the hidden ones are given the
    // stack's size here.
    const QSize pageSize = ui->stackedWidgetOperate->size();
    QWidget* const pages[] = {ui->pagePartDocument, ui->pagePartOnlineAnalysis, ui->pagePartOfflineAnalysis};
    for (QWidget* pPage : pages) {
        pPage->resize(pageSize);
        pPage->update();
    }
}

void MainWindow::resizeEvent(QResizeEvent* pEvent)
{
    // Only while the document page is current is its size copied to the two hidden analysis pages.
    if (ui->stackedWidgetOperate->currentIndex() == PageDocument) {
        const QSize pageSize = ui->pagePartDocument->size();
        qDebug() << "resizeEvent：" << pageSize.width() << pageSize.height();
        ui->pagePartOnlineAnalysis->resize(pageSize);
        ui->pagePartOnlineAnalysis->update();
        ui->pagePartOfflineAnalysis->resize(pageSize);
        ui->pagePartOfflineAnalysis->update();
    }
    QMainWindow::resizeEvent(pEvent);
}

// Keeps the video menu from appearing with the window when another page than the online one is
// current.
void MainWindow::showEvent(QShowEvent* pEvent)
{
    ui->pagePartOnlineAnalysis->SetVideoMenuVisible(ui->stackedWidgetOperate->currentIndex() == PageOnlineAnalysis);
    QMainWindow::showEvent(pEvent);
}

// Reached after slot_resetLanguage swaps the translator. retranslateUi sets the form's texts anew,
// so a text of a form widget that code has changed would be overwritten.
void MainWindow::changeEvent(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMainWindow::changeEvent(pEvent);
}

// The global changes first, so widgets that read it while handling the language change find the
// new id. The translator is created once, owned by the application, and reloaded for each later
// change.
void MainWindow::slot_resetLanguage(int nLanguageId)
{
    g_nLanguageId = nLanguageId;
    if (!g_translator)
        g_translator = new QTranslator(qApp);
    // Reinstalling makes Qt send every widget a language change, whether or not the load succeeded.
    g_translator->load(QString(StartUp::kTranslationPrefix) + LanguageKey(nLanguageId));
    QApplication::removeTranslator(g_translator);
    QApplication::installTranslator(g_translator);
    QtOwnTranslation::Install(LanguageKey(nLanguageId));
    AppSettings::Write("software/language", nLanguageId);
}

// The global is set before the signal goes out, so both analysis pages find the new unit if they
// read it in their slots.
void MainWindow::slot_resetTemperatureUnit(int nTemperatureUnitId)
{
    g_nTemperatureUnitId = nTemperatureUnitId;
    AppSettings::Write("software/tempunit", nTemperatureUnitId);
    emit signal_resetTemperatureUnit(nTemperatureUnitId);
}
