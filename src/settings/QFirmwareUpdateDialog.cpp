#include "QFirmwareUpdateDialog.h"

#include "ui_QFirmwareUpdateDialog.h"

#include "CameraClock.h"
#include "DeviceProvider.h"
#include "FirmwarePackage.h"
#include "QUpgradeTip.h"
#include "UsbPkt.h"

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

QFirmwareUpdateDialog::QFirmwareUpdateDialog(QWidget* parent)
    : QDialog(parent),
      ui(new Ui::QFirmwareUpdateDialog),
      m_clock(CameraClock::Current()),
      m_pTimer(m_clock.CreateTimer(this))
{
    ui->setupUi(this);
    // A dialog of the main window, which the window system keeps above it (a plain window it would not).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labelStep1InfoPart1URL->setText(kDownloadPage);
    ui->labelStep1InfoPart1URL->installEventFilter(this);
    ui->labelStep1InfoPart1URL->setCursor(Qt::PointingHandCursor);
    ui->widgetUpgradeProgressBar->hide();
    ShowStep(ui->pageFirmwareUpdateStep1, ui->btnNextByFUStep1);
    ShowDeviceState();
    connect(m_pTimer, &ClockTimer::signal_timeout, this, &QFirmwareUpdateDialog::slot_showUpdateTimer);
}

QFirmwareUpdateDialog::~QFirmwareUpdateDialog()
{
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
    EndRun();
}

void QFirmwareUpdateDialog::on_btnLastByFUStep3_clicked()
{
    ShowStep(ui->pageFirmwareUpdateStep2, ui->btnNextByFUStep2);
}

bool QFirmwareUpdateDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelStep1InfoPart1URL && event->type() == QEvent::MouseButtonPress)
        QDesktopServices::openUrl(QUrl(kDownloadPage));
    return QDialog::eventFilter(watched, event);
}

void QFirmwareUpdateDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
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
    if (IsStep3Shown() && m_eState == StateIdle)
        on_btnLastByFUStep3_clicked();
    if (m_pFileDialog)
        m_pFileDialog->close();
}

void QFirmwareUpdateDialog::ShowDeviceState()
{
    ui->FirmwareUpdateStep2Icon->setPixmap(QPixmap(m_bIsConnected ? kConnectedPicture : kDisconnectedPicture));
    ui->btnNextByFUStep2->setEnabled(m_bIsConnected);
    ui->btnNextByFUStep2->setText(m_bIsConnected ? tr("下一步") : tr("请连接设备"));
}

bool QFirmwareUpdateDialog::FindUpgradePort(QString* sPortName, int nTryCount)
{
    for (int nTry = 0; nTry < nTryCount; ++nTry) {
        for (const SerialPortRecord& port : CurrentSerialPorts()) {
            if (port.bHasIdentifiers && port.nVendorId == kUpgradeVendorId && port.nProductId == kUpgradeProductId) {
                *sPortName = port.sPortName;
                return true;
            }
        }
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
    ui->btnFirmwareUpdateClose->setIcon(QIcon(bEnabled ? kClosePicture : kCloseDisabledPicture));
}

void QFirmwareUpdateDialog::on_btnNextByFUStep3_clicked()
{
    if (m_eState != StateIdle)
        return;
    SetRunControlsEnabled(false);
    delete m_pFileDialog;
    m_pFileDialog = new QFileDialog(this, tr("选择文件"), QString(), tr("所有文件 (*.zip)"));
    m_pFileDialog->setFileMode(QFileDialog::ExistingFile);
    // The chooser and the run wait in event loops, where the wizard may be closed and deleted.
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    const bool bAccepted = m_pFileDialog->exec() == QDialog::Accepted;
    if (!pSelf)
        return;
    const QStringList files = m_pFileDialog && bAccepted ? m_pFileDialog->selectedFiles() : QStringList();
    if (!files.isEmpty() && !files.first().isEmpty() && IsStep3Shown()) {
        RunUpgrade(files.first());
        if (!pSelf)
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
    m_eState = StateIdle;
}

void QFirmwareUpdateDialog::RunUpgrade(const QString& sZipPath)
{
    ui->btnNextByFUStep3->setText(tr("固件更新中..."));
    m_eState = StatePreparing;
    m_pTimer->Start(kTickMs);
    qDebug().noquote() << "firmware package:" << sZipPath << QFileInfo(sZipPath).absolutePath();

    QPointer<QFirmwareUpdateDialog> pSelf(this);
    bool bSucceeded = false;
    FirmwarePackage package;
    if (!UnzipPackage(sZipPath, package)) {
        m_sErrorText = tr("固件包解压失败！");
    } else {
        ComputeTotalSize(package.Folder());
        if (!CheckUnzipDir(package.Folder())) {
            m_sErrorText = tr("固件包校验失败！");
        } else {
            qDebug() << "Unzip successful.";
            bSucceeded = UploadFirmware(package.Folder());
            if (!pSelf)
                return;
            emit signal_endUpgrade();
        }
    }
    RemoveDir(package);
    ShowResult(bSucceeded);
    if (pSelf)
        close();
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

void QFirmwareUpdateDialog::ShowResult(bool bSucceeded)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    hide();
    auto* pTip = new QUpgradeTip(this);
    if (const QScreen* pScreen = screen()) {
        const QRect full = pScreen->geometry();
        const QRect available = pScreen->availableGeometry();
        pTip->move(full.x() + (full.width() - pTip->width()) / 2,
                   full.y() + (available.height() - pTip->height()) / 2);
    }
    pTip->SetUpgradeResult(!bSucceeded, bSucceeded ? QString() : m_sErrorText);
    pTip->exec();
    if (pSelf)
        delete pTip;
}

bool QFirmwareUpdateDialog::UploadFirmware(const QString& sFolder)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    emit signal_startUpgrade();
    m_clock.Wait(kModeSwitchWaitMs);
    if (!pSelf)
        return false;
    QString sPortName;
    if (!FindUpgradePort(&sPortName, kPortTries)) {
        m_sErrorText = tr("设备未连接！");
        return false;
    }
    if (!pSelf)
        return false;

    m_eState = StateTransferring;
    m_stall.Start();
    m_nUpgradeProgress = 0;
    m_nSentSize = 0;
    ui->widgetUpgradeProgressBar->move(ui->btnNextByFUStep3->pos());
    ui->btnNextByFUStep3->hide();
    ui->widgetUpgradeProgressBar->show();
    ui->widgetUpgradeProgressBar->SetProgressValue(0);

    const auto pLink = std::make_unique<UsbPkt>(m_clock);
    m_pUsbPkt = pLink.get();
    connect(pLink.get(), &UsbPkt::signal_send_package_len, this, &QFirmwareUpdateDialog::slot_send_package_len);
    // The device erasing a partition is progress too, though no byte moves meanwhile.
    connect(pLink.get(), &UsbPkt::signal_erase_progress, this, [this] { m_stall.Reset(); });
    bool bSucceeded = false;
    if (!pLink->open(sPortName)) {
        m_sErrorText = tr("设备连接异常！");
    } else {
        bSucceeded = UploadPartitions(*pLink, sFolder);
        pLink->close();
    }
    if (!pSelf)
        return false;
    m_pUsbPkt = nullptr;
    // The transfer ends with its failure, before the result is shown: nothing is left to time out.
    if (m_eState == StateTransferring) {
        m_pTimer->Stop();
        m_eState = StateIdle;
    }
    return bSucceeded;
}

bool QFirmwareUpdateDialog::UploadPartitions(UsbPkt& link, const QString& sFolder)
{
    QPointer<QFirmwareUpdateDialog> pSelf(this);
    const QDir folder(sFolder);
    for (const FirmwarePackage::Partition& partition : FirmwarePackage::kPartitions) {
        const bool bLast = QLatin1String(partition.pszName) == QLatin1String(kRequiredPartition);
        if (bLast)
            qDebug() << "恢复正常模式";
        else
            qDebug().noquote() << QString("升级%1").arg(partition.pszName);
        const QString sPath = folder.filePath(partition.pszFile);
        if (!QFileInfo(sPath).isFile())
            continue;
        const QByteArray path = sPath.toUtf8();
        if (link.send_partition(partition.pszName, path.constData()) != 0) {
            if (pSelf)
                m_sErrorText = tr("升级数据异常，请重新插拔设备再升级！");
            return false;
        }
        m_clock.Wait(kPartitionPauseMs);
        if (!pSelf)
            return false;
    }
    if (!QFileInfo(folder.filePath(kRequiredPartition)).isFile()) {
        m_pTimer->Stop();
        m_eState = StateIdle;
        m_sErrorText = tr("固件升级文件缺失！");
        return false;
    }
    m_eState = StateIdle;
    ui->widgetUpgradeProgressBar->hide();
    ui->btnNextByFUStep3->show();
    qDebug() << "reset";
    // The device's answer to the reset is not looked at; a reset that never reached it leaves the camera in its
    // firmware-update mode, which is no successful upgrade.
    link.send_reset();
    if (!link.reset_written()) {
        m_sErrorText = tr("设备连接异常！");
        return false;
    }
    return true;
}

// ---- Progress ---------------------------------------------------------------------------------------------------

void QFirmwareUpdateDialog::slot_send_package_len(char* chPartitionName, uint nSendLen)
{
    const int nPercent = UpgradeProgress::Percent(m_partitionSizes, m_nTotalSize,
                                                  QString::fromUtf8(chPartitionName), nSendLen);
    if (nPercent < 0)
        return;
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
        const QString texts[] = {tr("固件更新中."), tr("固件更新中.."), tr("固件更新中...")};
        ui->btnNextByFUStep3->setText(texts[g_nPreparingStep]);
        g_nPreparingStep = (g_nPreparingStep + 1) % 3;
        break;
    }
    case StateTransferring:
        if (m_stall.Tick(m_nUpgradeProgress)) {
            qDebug() << "升级超时，请重新升级！";
            if (m_pUsbPkt)
                m_pUsbPkt->quit_wait();
            m_pTimer->Stop();
        }
        break;
    }
}
