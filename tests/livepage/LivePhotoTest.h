// Photos, recordings and camera commands on the live page, with the simulated VX310; the repetition guard of
// the camera commands on its own.
#pragma once

#include <QObject>

class LivePhotoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandGuard_data();
    void commandGuard();

    void photoFromTheToolbar();
    void photoIsWrittenOffTheWindowThread();
    void photoOfAMovingSceneKeepsItsMoment();
    void photoLabelsAreOfItsMoment();
    void photoWithTheIsothermBand();
    void photoNeverReplacesAFile();
    void secondPhotoInOneSecondIsRefused();
    void photoWithoutPictureFails();
    void commandsAreGuardedOnThePageClock();
    void noticesAtOnePlaceAreBothRead();
    void recordingLandsWithItsNotice();
    void recordingKeptWithoutLengthIsTold();
    void recordingCutShortNamesItsFile();
    void recordingThatLostPicturesIsTold();
    void queuedFramesAreFreedWithThePage();
};
