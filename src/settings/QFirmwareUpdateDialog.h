// The firmware upgrade wizard of the VX340SE, in three steps: where to download the package, connecting the
// camera, and the upload: the package is unpacked, the camera switched into its firmware-update mode, its
// update port found and the partitions uploaded with the packet protocol (UsbPkt), the progress shown in a
// bar; the result is told by a QUpgradeTip, after which the wizard closes. Waits run on the camera clock.
#pragma once

#include "UpgradeProgress.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

class CameraClock;
class ClockTimer;
class FirmwarePackage;
class QFileDialog;
class UsbPkt;

namespace Ui {
class QFirmwareUpdateDialog;
}

class QFirmwareUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum State { StateIdle = 0, StatePreparing = 1, StateTransferring = 2 };

    // The maker's page where the packages are downloaded.
    static constexpr const char* kDownloadPage = "https://www.corvale.example/firmware";
    // The camera in its firmware-update mode, as a USB serial port.
    static constexpr quint16 kUpgradeVendorId = 0x0525;
    static constexpr quint16 kUpgradeProductId = 0xA4A7;
    static constexpr int kPortTries = 15;
    static constexpr int kPortRetryMs = 2000;
    // The camera's time to leave its normal mode, and the pause after each partition.
    static constexpr int kModeSwitchWaitMs = 1000;
    static constexpr int kPartitionPauseMs = 1000;
    static constexpr int kTickMs = 1000;

    explicit QFirmwareUpdateDialog(QWidget* parent = nullptr);
    ~QFirmwareUpdateDialog() override;

    // Whether a VX340SE (or its update port) is connected, and the device type to keep.
    void setDeviceState(bool bIsConnected, int eDeviceType);
    // Looks for the camera's update port up to nTryCount times, kPortRetryMs apart; its name into sPortName.
    bool FindUpgradePort(QString* sPortName, int nTryCount);

    [[nodiscard]] State CurrentState() const { return m_eState; }
    [[nodiscard]] int UpgradeProgress() const { return m_nUpgradeProgress; }
    [[nodiscard]] QString ErrorText() const { return m_sErrorText; }

signals:
    // Asks for the camera to be put into its firmware-update mode.
    void signal_startUpgrade();
    // The run that asked for it has ended, before its result is told: a request not yet sent is not.
    void signal_endUpgrade();

public slots:
    void on_btnFirmwareUpdateClose_clicked();
    void on_btnCancelByFUStep1_clicked();
    void on_btnNextByFUStep1_clicked();
    void on_btnLastByFUStep2_clicked();
    void on_btnNextByFUStep2_clicked();
    void on_btnLastByFUStep3_clicked();
    void on_btnNextByFUStep3_clicked();
    void slot_send_package_len(char* chPartitionName, uint nSendLen);
    void slot_showUpdateTimer();

    // Escape and a close from the window system end the wizard only while no run is in progress, as its
    // close button does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One run with the chosen package: unpack, check, upload, tell the result, close.
    void RunUpgrade(const QString& sZipPath);
    bool UnzipPackage(const QString& sZipPath, FirmwarePackage& package);
    void ComputeTotalSize(const QString& sFolder);
    bool CheckUnzipDir(const QString& sFolder);
    bool UploadFirmware(const QString& sFolder);
    bool UploadPartitions(UsbPkt& link, const QString& sFolder);
    void RemoveDir(FirmwarePackage& package);
    void ShowResult(bool bSucceeded);
    // Back to an idle step 3 whatever the run did.
    void EndRun();
    void ShowStep(QWidget* pPage, QWidget* pFocus);
    void SetRunControlsEnabled(bool bEnabled);
    void ShowDeviceState();
    bool IsStep3Shown() const;

    Ui::QFirmwareUpdateDialog* ui;
    int m_eDeviceType = 0;
    bool m_bIsConnected = false;
    QString m_sErrorText;
    int m_nUpgradeProgress = 0;
    quint64 m_nTotalSize = 0;
    quint64 m_nSentSize = 0;
    QMap<QString, qint64> m_partitionSizes;
    CameraClock& m_clock;
    ClockTimer* m_pTimer;
    State m_eState = StateIdle;
    UsbPkt* m_pUsbPkt = nullptr;
    UpgradeStallWatch m_stall;
    QPointer<QFileDialog> m_pFileDialog;
};
