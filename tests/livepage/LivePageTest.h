// The live page: its form and wiring, the tools on both panes, the compare view, the columns, activation, and
// the camera connection from insertion to removal, end to end with the simulated VX310.
#pragma once

#include <QObject>

// Declares a Qt Test case: the test runner finds the private slots through the meta-object and
// runs them in the order they are declared, so a new test needs a slot here as well as its body. A
// slot whose name ends in _data is not run as a test itself; it fills the table of rows for the
// slot named without that suffix, which then runs once per row. No cleanup slot is declared, so
// what a test changes must be undone by the test itself or by the next init().
class LivePageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test; if it fails, none of the tests are run.
    void initTestCase();
    // Runs before each test and, for a test with data, before each of its rows.
    void init();

    void formAtConstruction();
    void toolsActOnOpenPanes_data();
    void toolsActOnOpenPanes();
    void zoomActsOnOpenPanes();
    void fullScreenShowsTheLiveScene();
    void everyChangeTakesLeave_data();
    void everyChangeTakesLeave();
    void compareViewOpensAndCloses();
    void compareViewClosedByItsPane();
    void comparePhotoChoice_data();
    void comparePhotoChoice();
    void columnsCollapseAndRestore();
    void deleteButtonFollowsTicks();
    void activationShowsMarkersOnlyWhenAsked();
    void paletteChooserTogglesPicker();
    void paletteChoice();
    void unitAndLanguageChangeKeepTitles();

    void insertionByModel_data();
    void insertionByModel();
    void insertionReplacesOpenCamera();
    void removalClosesCamera();
    void loadingAnimation();
    void closingPreviousCameraIsTold();
    void statusChangeDuringInsertionWaits();
    void statusChangesDuringInsertionMerge();
    void resetOnlyForAskingCamera();
    void choicesDuringAResetAreRefused();
    void destructorClosesCameraAndLogs();

    void liveFramesEndToEnd();
    void distanceChangesLivePoint();
    void failedCameraIsReopened_data();
    void failedCameraIsReopened();
    void reopenedCameraKeepsWhatTheUserDoes();
    void unusableCameraBesideKeepsTheRecording_data();
    void unusableCameraBesideKeepsTheRecording();
    void stalledCameraDoesNotHoldTheNext();
    void closeOfAStalledCameraHoldsNothing_data();
    void closeOfAStalledCameraHoldsNothing();
    void lateFrameLoopKeepsItsDriver();
    void missingDriverLibraryIsTold_data();
    void missingDriverLibraryIsTold();
    void unusableCorrectionFileIsTold_data();
    void unusableCorrectionFileIsTold();
    void vq72StreamsOnThePage();
    void dualLightOffersFusionByCalibration_data();
    void dualLightOffersFusionByCalibration();
    void missingCorrectionTablesAreReported();
    void onceNoticeWaitsUntilThePageIsSeen();
    void noticesGoWithThePage();
};
