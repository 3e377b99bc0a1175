/*
 * Leads through the three wizard pages and drives an upgrade run from the last. Choosing a package
 * moves m_eState from idle to preparing; RunUpgrade unpacks and checks it, and UploadFirmware
 * starts the uploader, whose first signal moves the state to transferring. A package that fails
 * goes straight to FinishRun, an upload gets there through OnUploadFinished. The timer's slot
 * reads m_eState to choose between animating the button text, watching for a stall and stopping
 * itself. Where a nested event loop or an outside slot may delete the dialog, a QPointer to it is
 * checked before going on.
 */
#include "QFirmwareUpdateDialog.h"

#include "ui_QFirmwareUpdateDialog.h"

#include "CameraClock.h"
#include "DeviceProvider.h"
#include "FirmwarePackage.h"
#include "KeptIcons.h"
#include "QUpgradeTip.h"
#include "SharpPicture.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>

#include <memory>

namespace {

constexpr const char* kClosePicture = ":/icon/image/icon/closure.png";
constexpr const char* kCloseDisabledPicture = ":/icon/image/icon/closure_disable.png";
constexpr const char* kConnectedPicture = ":/group/image/group/firmwareupdate/firmwareupdate_3.png";
constexpr const char* kDisconnectedPicture = ":/group/image/group/firmwareupdate/firmwareupdate_2.png";
constexpr const char* kRequiredPartition = "ota";

// Where the "updating" text stands in its cycle; one for the process.
int g_nPreparingStep = 0;

} // namespace

// m_pTimer is made from m_clock, so the header has to keep m_clock declared before it.
QFirmwareUpdateDialog::QFirmwareUpdateDialog(QWidget* parent)
    : QDialog(parent),
      ui(new Ui::QFirmwareUpdateDialog),
      m_clock(CameraClock::Current()),
      m_pTimer(m_clock.CreateTimer(this))
{
    ui->setupUi(this);
    SharpPicture::ShowNamedPictures(this);
    // A dialog of the main window, which the window system keeps above it (a plain window it would not).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labelStep1InfoPart1URL->setText(kDownloadPage);
    // The label has no click signal of its own, so eventFilter watches for the mouse press.
    ui->labelStep1InfoPart1URL->installEventFilter(this);
    ui->labelStep1InfoPart1URL->setCursor(Qt::PointingHandCursor);
    ui->widgetUpgradeProgressBar->hide();
    ShowStep(ui->pageFirmwareUpdateStep1, ui->btnNextByFUStep1);
    // No device is known yet, so this leaves the Next button of step 2 disabled until
    // setDeviceState reports a connection.
    ShowDeviceState();
    connect(m_pTimer, &ClockTimer::signal_timeout, this, &QFirmwareUpdateDialog::slot_showUpdateTimer);
}

QFirmwareUpdateDialog::~QFirmwareUpdateDialog()
{
    // An upload still running is given up and ends before anything it reports to is gone.
    m_pUploader.reset();
    // The package goes after the uploader, whose thread reads the images from the package's folder
    // until it ends.
    m_pPackage.reset();
    delete m_pFileDialog;
    delete ui;
}

void QFirmwareUpdateDialog::ShowStep(QWidget* pPage, QWidget* pFocus)
{
    ui->stackedWidgetFirmwareUpdate->setCurrentWidget(pPage);
    pFocus->setFocus();
}

bool QFirmwareUpdateDialog::IsStep3Shown() const
{
    return ui->stackedWidgetFirmwareUpdate->currentWidget() == ui->pageFirmwareUpdateStep3;
}

// ---- Navigation -----------------------------------------------------------------------------------------------

void QFirmwareUpdateDialog::on_btnFirmwareUpdateClose_clicked() { close(); }

void QFirmwareUpdateDialog::on_btnCancelByFUStep1_clicked() { close(); }

void QFirmwareUpdateDialog::reject()
{
    // The close button's enabled state doubles as the mark of a run in progress:
    // SetRunControlsEnabled(false) locks Escape and the window's close along with the button.
    if (ui->btnFirmwareUpdateClose->isEnabled())
        QDialog::reject();
}

void QFirmwareUpdateDialog::on_btnNextByFUStep1_clicked()
{
    ShowStep(ui->pageFirmwareUpdateStep2, ui->btnNextByFUStep2);
}

void QFirmwareUpdateDialog::on_btnLastByFUStep2_clicked()
{
    ShowStep(ui->pageFirmwareUpdateStep1, ui->btnNextByFUStep1);
}

void QFirmwareUpdateDialog::on_btnNextByFUStep2_clicked()
{
    ShowStep(ui->pageFirmwareUpdateStep3, ui->btnNextByFUStep3);
    // Step 3 is entered with its controls, button text and state reset, whatever an earlier visit
    // left there.
    EndRun();
}

void QFirmwareUpdateDialog::on_btnLastByFUStep3_clicked()
{
    ShowStep(ui->pageFirmwareUpdateStep2, ui->btnNextByFUStep2);
}

bool QFirmwareUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only observed: the event still goes on to the base class and the label.
    if (watched == ui->labelStep1InfoPart1URL && event->type() == QEvent::MouseButtonPress)
        QDesktopServices::openUrl(QUrl(kDownloadPage));
    return QDialog::eventFilter(watched, event);
}

void QFirmwareUpdateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi puts the form's own texts back, so those set from code are written again
        // after it. The upload button is left alone during a run: while preparing, the next tick
        // rewrites it, and while transferring it is hidden.
        ui->labelStep1InfoPart1URL->setText(kDownloadPage);
        ShowDeviceState();
        if (m_eState == StateIdle)
            ui->btnNextByFUStep3->setText(tr("上传固件包"));
    }
    QDialog::changeEvent(event);
}

// ---- Device state ---------------------------------------------------------------------------------------------

void QFirmwareUpdateDialog::setDeviceState(bool bIsConnected, int eDeviceType)
{
    m_eDeviceType = eDeviceType;
    m_bIsConnected = bIsConnected;
    ShowDeviceState();
    if (bIsConnected)
        return;
    // Only an idle wizard steps back; a run goes on and learns of a lost camera from its upload.
    // The state is still idle while the file chooser is open, so a disconnect then shows step 2
    // and closes the chooser, and on_btnNextByFUStep3_clicked finds step 3 gone and starts
    // nothing.
    if (IsStep3Shown() && m_eState == StateIdle)
        on_btnLastByFUStep3_clicked();
    if (m_pFileDialog)
        m_pFileDialog->close();
}

void QFirmwareUpdateDialog::ShowDeviceState()
{
    ui->FirmwareUpdateStep2Icon->setPixmap(SharpPicture::Load(m_bIsConnected ? kConnectedPicture : kDisconnectedPicture));
    ui->btnNextByFUStep2->setEnabled(m_bIsConnected);
    ui->btnNextByFUStep2->setText(m_bIsConnected ? tr("下一步") : tr("请连接设备"));
}

bool QFirmwareUpdateDialog::FindUpgradePort(QString* sPortName, int nTryCount)
{
    for (int nTry = 0; nTry < nTryCount; ++nTry) {
        if (FirmwareUploader::FindUpgradePort(sPortName))
            return true;
        // There is no wait after the last look: three tries take two waits, 4000 ms in all, and
        // one try does not wait.
        if (nTry + 1 < nTryCount)
            m_clock.Wait(kPortRetryMs);
    }
    return false;
}

// ---- An upgrade run -------------------------------------------------------------------------------------------

void QFirmwareUpdateDialog::SetRunControlsEnabled(bool bEnabled)
{
    ui->btnLastByFUStep3->setEnabled(bEnabled);
    ui->btnNextByFUStep3->setEnabled(bEnabled);
    ui->btnFirmwareUpdateClose->setEnabled(bEnabled);
    ui->btnFirmwareUpdateClose->setIcon(KeptIcons::Of(QLatin1String(bEnabled ? kClosePicture : kCloseDisabledPicture)));
}

void QFirmwareUpdateDialog::on_btnNextByFUStep3_clicked()
{
    if (m_eState != StateIdle)
        return;
    // The state stays idle until RunUpgrade, so it is the disabled button that keeps a second
    // chooser from opening meanwhile.
    SetRunControlsEnabled(false);
    delete m_pFileDialog;
    m_pFileDialog = new QFileDialog(this, tr("选择文件"), QString(), tr("所有文件 (*.zip)"));
    m_pFileDialog->setFileMode(QFileDialog::ExistingFile);
    // The chooser waits in its event loop, where the wizard may be closed and deleted.
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    const bool bAccepted = m_pFileDialog->exec() == QDialog::Accepted;
    if (!pSelf)
        return;
    // The QPointer turns null if the chooser was deleted during its loop; that counts as nothing
    // chosen.
    const QStringList files = m_pFileDialog && bAccepted ? m_pFileDialog->selectedFiles() : QStringList();
    delete m_pFileDialog;
    if (!files.isEmpty() && !files.first().isEmpty() && IsStep3Shown()) {
        // The run ends by itself, now or once the upload reports its end.
        RunUpgrade(files.first());
        return;
    }
    EndRun();
}

void QFirmwareUpdateDialog::EndRun()
{
    delete m_pFileDialog;
    SetRunControlsEnabled(true);
    ui->btnNextByFUStep3->setText(tr("上传固件包"));
    ui->btnNextByFUStep3->show();
    ui->btnNextByFUStep3->setFocus();
    ui->widgetUpgradeProgressBar->hide();
    // The timer is not stopped here: its next tick finds StateIdle and stops it.
    m_eState = StateIdle;
}

void QFirmwareUpdateDialog::RunUpgrade(const QString& sZipPath)
{
    ui->btnNextByFUStep3->setText(tr("固件更新中..."));
    m_eState = StatePreparing;
    m_pTimer->Start(kTickMs);
    qDebug().noquote() << "firmware package:" << sZipPath << QFileInfo(sZipPath).absolutePath();

    m_pPackage = std::make_unique<FirmwarePackage>();
    if (!UnzipPackage(sZipPath, *m_pPackage)) {
        m_sErrorText = tr("固件包解压失败！");
        // The dialog may be gone when FinishRun returns, so no member is touched after it.
        FinishRun(false);
        return;
    }
    // The sizes are taken before the upload starts, as slot_send_package_len needs them to turn
    // sent bytes into a percentage.
    ComputeTotalSize(m_pPackage->Folder());
    if (!CheckUnzipDir(m_pPackage->Folder())) {
        m_sErrorText = tr("固件包校验失败！");
        FinishRun(false);
        return;
    }
    qDebug() << "Unzip successful.";
    UploadFirmware(m_pPackage->Folder());
}

bool QFirmwareUpdateDialog::UnzipPackage(const QString& sZipPath, FirmwarePackage& package)
{
    return package.Unpack(sZipPath);
}

void QFirmwareUpdateDialog::ComputeTotalSize(const QString& sFolder)
{
    m_partitionSizes = FirmwarePackage::PartitionSizes(sFolder, &m_nTotalSize);
}

bool QFirmwareUpdateDialog::CheckUnzipDir(const QString& sFolder)
{
    return QDir(sFolder).exists() && FirmwarePackage::HasRequiredImage(sFolder);
}

void QFirmwareUpdateDialog::RemoveDir(FirmwarePackage& package) { package.Remove(); }

void QFirmwareUpdateDialog::UploadFirmware(const QString& sFolder)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    // The switch is asked for before the uploader starts, since the run begins with the pause that
    // gives the camera time for it. A slot of this signal may delete the dialog.
    emit signal_startUpgrade();
    if (!pSelf)
        return;
    m_pUploader = std::make_unique<FirmwareUploader>(m_clock);
    FirmwareUploader* pUploader = m_pUploader.get();
    // The uploader emits on its run's thread while the dialog lives on the window's, so these
    // automatic connections are queued and the slots may touch widgets. They are made before Start
    // so that no signal is missed.
    connect(pUploader, &FirmwareUploader::signal_transferStarted, this, &QFirmwareUpdateDialog::OnTransferStarted);
    connect(pUploader, &FirmwareUploader::signal_send_package_len, this,
            &QFirmwareUpdateDialog::slot_send_package_len);
    // The camera's erase reaching further than ever is progress too, though no byte moves meanwhile; an erase that
    // stands still, or goes back and forth, is not.
    connect(pUploader, &FirmwareUploader::signal_erase_progress, this, [this] { m_stall.Reset(); });
    connect(pUploader, &FirmwareUploader::signal_partitionsSent, this, &QFirmwareUpdateDialog::OnPartitionsSent);
    connect(pUploader, &FirmwareUploader::signal_finished, this, &QFirmwareUpdateDialog::OnUploadFinished);
    pUploader->Start(sFolder);
}

void QFirmwareUpdateDialog::OnTransferStarted()
{
    m_eState = StateTransferring;
    m_stall.Start();
    m_nUpgradeProgress = 0;
    m_nSentSize = 0;
    // The bar takes the place of the button, which is hidden for as long as the bar shows.
    ui->widgetUpgradeProgressBar->move(ui->btnNextByFUStep3->pos());
    ui->btnNextByFUStep3->hide();
    ui->widgetUpgradeProgressBar->show();
    ui->widgetUpgradeProgressBar->SetProgressValue(0);
}

void QFirmwareUpdateDialog::OnPartitionsSent()
{
    // Going idle before the reset ends the stall watch, as no more bytes will move. The controls
    // stay disabled, so no second run can start before OnUploadFinished.
    m_eState = StateIdle;
    ui->widgetUpgradeProgressBar->hide();
    ui->btnNextByFUStep3->show();
}

void QFirmwareUpdateDialog::OnUploadFinished(int eOutcome)
{
    // The run's thread has ended, or ends now.
    m_pUploader.reset();
    // The transfer is over before the result is shown: nothing is left to time out.
    if (m_eState == StateTransferring) {
        m_pTimer->Stop();
        m_eState = StateIdle;
    }
    switch (eOutcome) {
    case FirmwareUploader::Succeeded:
        break;
    case FirmwareUploader::NoUpdatePort:
        m_sErrorText = tr("设备未连接！");
        break;
    case FirmwareUploader::LinkNotOpened:
    case FirmwareUploader::ResetNotSent:
        m_sErrorText = tr("设备连接异常！");
        break;
    case FirmwareUploader::RequiredImageMissing:
        m_sErrorText = tr("固件升级文件缺失！");
        break;
    // PartitionFailed comes here, and with it a transfer given up after a stall while its
    // partitions were going out.
    default:
        m_sErrorText = tr("升级数据异常，请重新插拔设备再升级！");
        break;
    }
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    emit signal_endUpgrade();
    if (pSelf)
        FinishRun(eOutcome == FirmwareUploader::Succeeded);
}

void QFirmwareUpdateDialog::FinishRun(bool bSucceeded)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    // The unpacked images are removed before the result is shown, so they do not stay on disk
    // while the tip waits for the user.
    if (m_pPackage) {
        RemoveDir(*m_pPackage);
        m_pPackage.reset();
    }
    ShowResult(bSucceeded);
    if (!pSelf)
        return;
    // ShowResult has hidden the dialog, and QDialog calls reject() on a close only while visible.
    // So this close goes through although the run's controls are still disabled.
    close();
    EndRun();
}

void QFirmwareUpdateDialog::ShowResult(bool bSucceeded)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    hide();
    auto* pTip = new QUpgradeTip(this);
    if (const QScreen* pScreen = screen()) {
        const QRect full = pScreen->geometry();
        const QRect available = pScreen->availableGeometry();
        // Centred across the full screen width, and down by the available height counted from the
        // screen's top. On a 1920 x 1080 screen with 1040 available, a tip of 400 x 200 goes to x
        // = 760, y = 420.
        pTip->move(full.x() + (full.width() - pTip->width()) / 2,
                   full.y() + (available.height() - pTip->height()) / 2);
    }
    pTip->SetUpgradeResult(!bSucceeded, bSucceeded ? QString() : m_sErrorText);
    pTip->exec();
    // The tip is a child of the dialog: if the dialog was deleted during exec, the tip went with
    // it and must not be deleted again.
    if (pSelf)
        delete pTip;
}

// ---- Progress ---------------------------------------------------------------------------------------------------

void QFirmwareUpdateDialog::slot_send_package_len(const QString& sPartitionName, uint nSendLen)
{
    const int nPercent = UpgradeProgress::Percent(m_partitionSizes, m_nTotalSize, sPartitionName, nSendLen);
    // A negative percentage means there is nothing to show, and the bar keeps its value.
    if (nPercent < 0)
        return;
    // The stall watch gets this same value at each tick, so it has to be kept as well as shown.
    m_nUpgradeProgress = nPercent;
    ui->widgetUpgradeProgressBar->SetProgressValue(nPercent);
}

void QFirmwareUpdateDialog::slot_showUpdateTimer()
{
    switch (m_eState) {
    case StateIdle:
        m_pTimer->Stop();
        break;
    case StatePreparing: {
        // Translated anew at each tick, so a language change during the run shows within a second.
        const QString texts[] = {tr("固件更新中."), tr("固件更新中.."), tr("固件更新中...")};
        ui->btnNextByFUStep3->setText(texts[g_nPreparingStep]);
        g_nPreparingStep = (g_nPreparingStep + 1) % 3;
        break;
    }
    case StateTransferring:
        if (m_stall.Tick(m_nUpgradeProgress)) {
            qDebug() << "升级超时，请重新升级！";
            // This only asks the run to end. The state stays transferring until signal_finished
            // brings OnUploadFinished, which shows the error; stopping the timer keeps the stall
            // from being reported again.
            if (m_pUploader)
                m_pUploader->GiveUp();
            m_pTimer->Stop();
        }
        break;
    }
}
