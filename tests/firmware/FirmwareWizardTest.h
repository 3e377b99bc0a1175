// The firmware upgrade wizard: its steps and device state, the download link, the file chooser, and whole runs
// against the simulated camera with each of the failure texts, the stall time-out on a stepped clock, and
// one run through the camera's own switch into its firmware-update mode, one with outside devices on
// pseudo-terminals of the test's own, and one started while the live page opens the camera. The upload waits
// for the camera on a thread of its own, never on the window's, and ends when the wizard goes.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class FirmwareWizardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepsAndDeviceState();
    void downloadLink();
    void chooserCancelled();
    void removalClosesTheChooser();
    void uploadOfOtaOnly();
    void failures_data();
    void failures();
    void otaGoneBeforeItsTurn();
    void stallEndsTheUpload_data();
    void stallEndsTheUpload();
    void silentDeviceGivenUpByTheStallCheck();
    void erasingKeepsTheUploadAlive();
    void throughTheCameraSwitch();
    void outsideDevices();
    void openedDuringACameraOpen();
    void uploadWaitsNeverOnTheWindowThread();
    void closingDuringTheTransferSendsNothingMore();

private:
    QTemporaryDir m_dir;
};
