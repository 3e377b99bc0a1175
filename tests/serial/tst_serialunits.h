// The widget-free units of the VX340SE: identity replies and command frames of the serial channel, the
// parameter block and its comparison, the frame layout, the bound on frames in flight and the capture input.
#pragma once

#include <QObject>

class TestSerialUnits : public QObject
{
    Q_OBJECT

private slots:
    void identityReply_data();
    void identityReply();
    void paletteFrames();
    void commandFramesFollowTheFrameRule();
    void parameterBlock();
    void parameterChanges_data();
    void parameterChanges();
    void backPressure();
    void backPressureResync();
    void frameLayout_data();
    void frameLayout();
    void framePictures();
    void yuyvFormulaColours();
    void captureInputByName_data();
    void captureInputByName();
};
