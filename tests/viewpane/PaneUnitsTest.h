// The pane's widget-free arithmetic: the pacing of live planes, the recording time shown, the drawing tools' shapes and the cursor readout.
#pragma once

#include <QObject>

class PaneUnitsTest : public QObject {
    Q_OBJECT
private slots:
    void pacer_data();
    void pacer();
    void pacerAtTwentyFiveFramesPerSecond();
    void recordTimeSteps_data();
    void recordTimeSteps();

    void rectFromCorners_data();
    void rectFromCorners();
    void fitRect_data();
    void fitRect();
    void radius_data();
    void radius();
    void polygonAcceptance_data();
    void polygonAcceptance();

    void gridPoint_data();
    void gridPoint();
    void mapToFramePoint_data();
    void mapToFramePoint();
    void insidePlane_data();
    void insidePlane();
    void pointTempValue_data();
    void pointTempValue();
};
