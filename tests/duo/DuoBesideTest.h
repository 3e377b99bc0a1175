#pragma once

#include <QObject>

// Two cameras at once: a VX320CDuo plugged in beside a working camera, or a working one beside it, with camera
// detection wired to the live page as the page host wires them and every plug event played through the simulated
// device services. Each removal reaches the camera it names, a plug-in never takes away a working camera it does not
// replace, and the SKU probe leaves the driver of a camera in use alone. A camera of any model opened beside a working
// one takes its place only with its first picture: one that sends none is given up, and the camera in use goes on.
class DuoBesideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pulledOutDuringItsOpenBesideARecording();
    void recordingCameraPulledOutWhileOneOpensBeside();
    void pulledOutDuringItsSlowOpenLeavesTheWindowThreadFree();
    void plugInDuringACommandIsCheckedFirst();
    void probeLeavesTheStreamInUse_data();
    void probeLeavesTheStreamInUse();
    void cameraInUseKeepsItsRotationWhileADuoOpens();
    void familyCameraPluggedInBesideARecording_data();
    void familyCameraPluggedInBesideARecording();
    void familyCameraOfTheSameNameWaits();
    void plugInDuringAResetIsCheckedFirst();
    void resetThatDoesNotComeBack_data();
    void resetThatDoesNotComeBack();
    void cameraThatWaitedStaysBehindALaterOne();
    void cameraWithoutPicturesLeavesTheOneInUse_data();
    void cameraWithoutPicturesLeavesTheOneInUse();
    void vx340seTellsItsSettingsOnceInUse();
};
