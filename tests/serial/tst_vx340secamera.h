// The VX340SE camera class on the simulated camera: frames and their parameter reports, commands over the
// serial channel, the isotherm band, captures that end or fall silent, and the two stub models.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestVX340SECamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void streamsFrames();
    void parameterReports_data();
    void parameterReports();
    void firstFrameReportsDifferences();
    void commandsReachTheCamera();
    void paletteWaitsForTheChannel_data();
    void paletteWaitsForTheChannel();
    void commandWaitsOffTheGuiThread_data();
    void commandWaitsOffTheGuiThread();
    void isothermBand();
    void captureEnds_data();
    void captureEnds();
    void silentCaptureIsGivenUp();
    void closeWhileWaitingForTheInput();
    void unknownCaptureDevice();
    void openTwiceStartsNothingNew();
    void deleteWhileStreaming();
    void commandsWithoutSerialPort();
    void upgradeByFirmware();
    void stubModels();

private:
    QTemporaryDir m_dir;
};
