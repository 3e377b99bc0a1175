/*
 * Qt Test finds these private slots through the meta-object and runs them in the order declared,
 * so a test moved out of this section silently stops running. A slot ending in _data fills the
 * table for the test of the same name, which then runs once per row.
 */
#pragma once

#include <QObject>

// QCameraVX320CDuo on the SDK stand-in and the simulated camera, on a clock the test steps.
class DuoCameraTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each data row too, not just once per test function.
    void init();
    // Also runs after a test that failed, so it can't assume the test reached its end.
    void cleanup();

    void sdkUnavailable_data();
    void sdkUnavailable();
    void initSetsUpTheSdk();
    void initRefusesAPathTooLongForTheSdk();
    void folderPathLimit_data();
    void folderPathLimit();
    void initFailures_data();
    void initFailures();
    void openResultCodes_data();
    void openResultCodes();
    void openTakesTheCameraOfTheProduct();
    void passwordIsASettingAndNeverLogged();
    void commandStateWait_data();
    void commandStateWait();
    void measureParams();
    void measureSetters_data();
    void measureSetters();
    void measureValuesThatCannotBeWritten();
    void switchTempRange();
    void shutter();
    void palette();
    void isotherm();
    void framesPictureAndPlane();
    void shortAndMissingFramesDropped();
    void heartbeatAsksForOneReset();
    void heartbeatLines();
    void heartbeatRunsOnlyWhileOpen();
    void closeStopsTheStreamFirst();
    void deletedWhileStreaming();
    void callsDuringAWait();
};
