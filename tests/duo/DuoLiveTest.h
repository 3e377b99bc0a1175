#pragma once

#include <QObject>

// The VX320CDuo in the program: found by camera detection from a scenario, opened, shown and reset by the live
// page.
class DuoLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void detectionFindsItFromAScenario();
    void detectionFollowsPlugEvents();
    void liveViewShowsItsFrames();
    void stalledStreamIsResetByThePage();
    void resetKeepsWhatTheUserDoes();
    void resetArrivingDuringTheOpenRunsAfterIt();
    void changeDuringAWaitingCommand_data();
    void changeDuringAWaitingCommand();
    void removalDuringACommandReachesAnOpenWindow_data();
    void removalDuringACommandReachesAnOpenWindow();
    void removalDuringAnOpenReachesAnOpenWindow_data();
    void removalDuringAnOpenReachesAnOpenWindow();
    void cameraLifeWaitsNeverOnTheWindowThread();
    void missingLoginIsToldNotTried();
    void refusedLoginIsToldNotRetried_data();
    void refusedLoginIsToldNotRetried();
    void refusedCameraIsNotTakenAgain();
    void folderPathTooLongIsTold();
};
