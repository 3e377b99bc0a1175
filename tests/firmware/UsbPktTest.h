// The firmware link against the simulated camera in its firmware-update mode: partitions uploaded and compared
// byte for byte, progress, the sequence rule, and the device's faults.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class UsbPktTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void serialProtocolReports();
    void uploadMatchesByteForByte();
    void progressSignals();
    void sequenceRule_data();
    void sequenceRule();
    void deviceFaults_data();
    void deviceFaults();
    void lateAnswerIsWaitedFor_data();
    void lateAnswerIsWaitedFor();
    void silentDeviceIsWaitedForUntilGivenUp_data();
    void silentDeviceIsWaitedForUntilGivenUp();
    void resetWithoutAcknowledgement();
    void quitEndsTheLink();

private:
    QTemporaryDir m_dir;
};
