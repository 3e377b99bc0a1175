// The owner of the live page's camera, without widgets: changes of camera one at a time, none inside a call into
// the camera or inside another change, a camera deleted only when no call into it runs, requests that arrive
// meanwhile merged without ever dropping a removal, and the leave-taking before every change that takes the
// camera away.
#pragma once

#include <QObject>

class CameraOwnerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void requestDuringACall_data();
    void requestDuringACall();
    void requestsDuringAChange_data();
    void requestsDuringAChange();
    void requestsDuringAClose_data();
    void requestsDuringAClose();
    void plugInsThatWaitAreTold_data();
    void plugInsThatWaitAreTold();
    void callsWaitForChanges();
    void closeDuringACallDeletesAfterIt();
    void cameraPluggedInBesideTheOneInUse_data();
    void cameraPluggedInBesideTheOneInUse();
    void cameraInUseIsKnownByItsSerialNumber();
    void cameraBesideIsOpenWithItsFirstPicture_data();
    void cameraBesideIsOpenWithItsFirstPicture();
    void hangingCloseHoldsNoChange();
    void reportsOfAGoneCameraAreIgnored();
    void framesOfAGoneCameraAreDropped();
    void waitingCommandRunsOffTheWindowThread();
};
