// The VX310, VX310Plus and VR310 opened through the libsenuvc stand-in, as the live page drives them.
#pragma once

#include <QObject>

class TestUvcCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void streamsFrames_data();
    void streamsFrames();
    void isothermBand();
    void readFailures_data();
    void readFailures();
    void closeIsBounded_data();
    void closeIsBounded();
    void openFailures_data();
    void openFailures();
    void streamSizes_data();
    void streamSizes();
    void missingDriverFunctions();
    void missingDriverLibrary();
    void vr310PaletteMap_data();
    void vr310PaletteMap();
    void immediateCommands();
    void framesInFlightAreCapped();
    void deleteWhileStreaming();
    void standInProductText_data();
    void standInProductText();
    void logRecordsNameModelAndCaller();
};
