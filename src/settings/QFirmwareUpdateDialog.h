// The firmware upgrade wizard of the VX340SE, in three steps: where to download the package, connecting the
// camera, and the upload: the package is unpacked, the camera asked to switch into its firmware-update mode,
// and a FirmwareUploader finds its update port and uploads the partitions on a thread of its own while the
// wizard shows the progress in a bar; the result is told by a QUpgradeTip, after which the wizard closes. The
// wizard never waits for the camera: it starts the run and answers what the run reports. Timers run on the
// camera clock.
#pragma once

#include "FirmwareUploader.h"
#include "UpgradeProgress.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>

#include <memory>

class CameraClock;
class ClockTimer;
class FirmwarePackage;
class QFileDialog;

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
    static constexpr quint16 kUpgradeVendorId = FirmwareUploader::kUpgradeVendorId;
    static constexpr quint16 kUpgradeProductId = FirmwareUploader::kUpgradeProductId;
    static constexpr int kPortRetryMs = FirmwareUploader::kPortRetryMs;
    static constexpr int kTickMs = 1000;

    explicit QFirmwareUpdateDialog(QWidget* parent = nullptr);
    ~QFirmwareUpdateDialog() override;

    // Whether a VX340SE (or its update port) is connected, and the device type to keep.
    void setDeviceState(bool bIsConnected, int eDeviceType);
    // Looks for the camera's update port up to nTryCount times, kPortRetryMs apart; its name into sPortName.
    // The settings menu looks once; more tries wait on the calling thread, and the upgrade run makes them on its
    // own.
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
    void slot_send_package_len(const QString& sPartitionName, uint nSendLen);
    void slot_showUpdateTimer();

    // Escape and a close from the window system end the wizard only while no run is in progress, as its
    // close button does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One run with the chosen package: unpack, check and start the upload; a package that fails its checks ends
    // the run at once.
    void RunUpgrade(const QString& sZipPath);
    bool UnzipPackage(const QString& sZipPath, FirmwarePackage& package);
    void ComputeTotalSize(const QString& sFolder);
    bool CheckUnzipDir(const QString& sFolder);
    // Asks for the camera's switch and starts the upload on its own thread.
    void UploadFirmware(const QString& sFolder);
    // What the upload reports.
    void OnTransferStarted();
    void OnPartitionsSent();
    void OnUploadFinished(int eOutcome);
    // The end of a run: the unpacked images removed, the result told, the wizard closed.
    void FinishRun(bool bSucceeded);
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
    // The package unpacked for the run, and the upload running, while they exist.
    std::unique_ptr<FirmwarePackage> m_pPackage;
    std::unique_ptr<FirmwareUploader> m_pUploader;
    UpgradeStallWatch m_stall;
    QPointer<QFileDialog> m_pFileDialog;
};
