/*
 * Declares a Qt Test suite whose private slots the framework finds through the meta-object:
 * initTestCase runs once, init before each test, and a slot ending in _data supplies the rows its
 * namesake then runs through.
 */
#pragma once

#include <QObject>

// The SDK stand-in on the simulated hardware, called as the program calls it.
class DuoSdkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listsOnlyPluggedCameras();
    void passwordCheckedAgainstTheScenario();
    void loginRefusals_data();
    void loginRefusals();
    void commandStateReadsBusyForPolls_data();
    void commandStateReadsBusyForPolls();
    void coreModuleInitialisesAfterPolls();
    void configurationJournal();
    void refusedCommandsAndErrorTexts();
    void thermalRecordChangesThePlane_data();
    void thermalRecordChangesThePlane();
    void framesCarryTheirLength();
    void noCallbackAfterStopChannel();
    void localConfigAndLogFile();
};
