// One firmware upgrade run, away from the window's thread: after the camera's pause to leave its normal mode,
// the update port is looked for (with its retries), the packet link opened on it, the partition images of the
// unpacked package sent in their order with a pause after each, and the camera told to boot them. The run has a
// thread of its own, on which its link and serial port are made, used and closed; what it does comes back by
// signals, which reach the window's thread queued. No widget here.
#pragma once

#include <QObject>
#include <QString>

#include <mutex>

class CameraClock;
class QThread;
class UsbPkt;

class FirmwareUploader : public QObject
{
    Q_OBJECT

public:
    // The camera in its firmware-update mode, as a USB serial port.
    static constexpr quint16 kUpgradeVendorId = 0x0525;
    static constexpr quint16 kUpgradeProductId = 0xA4A7;
    static constexpr int kPortTries = 15;
    static constexpr int kPortRetryMs = 2000;
    // The camera's time to leave its normal mode, and the pause after each partition.
    static constexpr int kModeSwitchWaitMs = 1000;
    static constexpr int kPartitionPauseMs = 1000;
    // Pauses pass in pieces of at most this: a run told to give up ends within one.
    static constexpr int kPauseSliceMs = 100;

    enum Outcome {
        Succeeded,
        NoUpdatePort,         // not found after every try
        LinkNotOpened,        // found, but it did not open
        PartitionFailed,      // a partition's upload failed or was given up
        RequiredImageMissing, // the required image was gone when its turn came
        ResetNotSent,         // the reset never left for the camera
    };

    explicit FirmwareUploader(CameraClock& clock, QObject* parent = nullptr);
    // A run still in progress is told to give up, and its thread, which ends at its next step, is waited for.
    ~FirmwareUploader() override;

    // Starts the run with the partition images in sFolder, once per uploader.
    void Start(const QString& sFolder);
    // From any thread: the exchange in progress fails, nothing more is sent, and the run ends at its next step.
    void GiveUp();

    // One look among the serial ports for the camera's update port; its name into sPortName.
    static bool FindUpgradePort(QString* sPortName);

signals:
    // The update port was found: the transfer begins.
    void signal_transferStarted();
    // The bytes of a partition sent so far.
    void signal_send_package_len(QString sPartitionName, uint nSendLen);
    // The camera's erase progress reached a new highest: the transfer lives, though no byte of an image moves.
    void signal_erase_progress(uint nProgress, uint nTotal);
    // Every partition went up; the reset follows.
    void signal_partitionsSent();
    // The run's end, an Outcome; its last signal.
    void signal_finished(int eOutcome);

private:
    // On the run's thread.
    Outcome Upload(const QString& sFolder);
    Outcome SendPartitions(UsbPkt& link, const QString& sFolder);
    // Waits nMs on the clock; false when the run was told to give up meanwhile.
    bool Pause(int nMs);
    [[nodiscard]] bool IsGivenUp() const;
    // The link GiveUp ends, from its opening to its end; null then. A link attached after the give-up fails at once.
    void AttachLink(UsbPkt* pLink);

    CameraClock& m_clock;
    QThread* m_pThread = nullptr;
    mutable std::mutex m_mutex;
    bool m_bGivenUp = false;
    UsbPkt* m_pLink = nullptr;
};
