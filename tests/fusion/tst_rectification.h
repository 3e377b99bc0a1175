// The stereo rectification: intrinsics, rotations, covered boxes, disparity range, remap tables and shifts.
#pragma once

#include <QObject>

// Declares the checks of the rectification code as private slots, which Qt Test finds by name and
// runs in this order. A slot ending in _data fills the table for the slot named without that
// suffix, which then runs once for each row, so the two must be renamed together.
class TestStereoRectification : public QObject {
    Q_OBJECT

private slots:
    void rescaleIntrinsics_data();
    void rescaleIntrinsics();
    void rodriguesQuarterTurn();
    void rectifyingRotations_data();
    void rectifyingRotations();
    void baselineTieIsVertical();
    void halfTurnRefused_data();
    void halfTurnRefused();
    void undistortInvertsDistortion_data();
    void undistortInvertsDistortion();
    void boxRuleFollowsDistortion_data();
    void boxRuleFollowsDistortion();
    void borderSearchFindsInnermostPoint();
    void disparityRangeAndTable();
    void capacityLimitsTable();
    void wideDisparityRanges_data();
    void wideDisparityRanges();
    void usableCalibration_data();
    void usableCalibration();
    void maskIsStrict_data();
    void maskIsStrict();
    void gridShowsRectifiedPixel();
    void shiftWindow_data();
    void shiftWindow();
};
