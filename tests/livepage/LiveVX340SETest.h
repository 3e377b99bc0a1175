// The live page with the simulated VX340SE: the camera's parameter reports and failure reach the page, a
// capture that ends takes the page back to its no-camera pages with a notice, and the upgrade request reaches
// the camera, which is given the program's palette and range as it opens.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class LiveVX340SETest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportsReachThePage();
    void captureLossIsReported();
    void upgradeRequestReachesTheCamera();
    void paletteRefusedKeepsSettings();
    void paletteChosenWhileTheChannelWaits();
    void paletteQueuedBehindARefusedOne();
    void cameraParametersShowInMenu();
    void programSettingsSentAtOpen();
    void rangeButtonShowsTheCamerasRange();
    void removalWithAWindowOpenDuringACommand_data();
    void removalWithAWindowOpenDuringACommand();

private:
    QTemporaryDir m_dir;
};
