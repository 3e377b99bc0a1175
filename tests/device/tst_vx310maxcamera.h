// The dual-light VX310Max opened through the libsencam, libsendvs, libsencmd and libsenupgrade stand-ins of its
// model folder as the live page drives it, and the simulated scene's two pictures lined up by the fusion.
#pragma once

#include <QObject>

class TestVX310MaxCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void standInCalibrationFile_data();
    void standInCalibrationFile();
    void picturesLineUpAtTheChosenDistance();
    void planeScaledAsThePicture_data();
    void planeScaledAsThePicture();
    void hotSpotLiesUnderItsPicture_data();
    void hotSpotLiesUnderItsPicture();
    void streamsEachPhotoMode_data();
    void streamsEachPhotoMode();
    void fusionDistance();
    void wideBaselineFuses();
    void unreadableCalibrationShowsThermal();
    void fusedFromTheGreyThermalPicture();
    void framesKeepTheirPhotoMode();
    void closeReleasesInOrder();
    void opensItsOwnDevice_data();
    void opensItsOwnDevice();
    void deviceAskedGoesOnStreaming();
    void failedStartsReleaseAndReport_data();
    void failedStartsReleaseAndReport();
    void openRefusesUnusableConfigurations_data();
    void openRefusesUnusableConfigurations();
    void noEngineBeforeTheStream();
    void settingsOutsideTheirRangeGiveTheDefaults_data();
    void settingsOutsideTheirRangeGiveTheDefaults();
    void storedFusionDistanceAcrossARestart_data();
    void storedFusionDistanceAcrossARestart();
};
