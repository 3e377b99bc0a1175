// The widget-free parts of the live page: the model table, the camera objects by device type, the signal links,
// the open and reset call sequences with their log lines, and the notices told once.
#pragma once

#include <QObject>

class LiveCameraTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void modelTable_data();
    void modelTable();
    void createCamera_data();
    void createCamera();
    void signalLinks_data();
    void signalLinks();

    void openSequence_data();
    void openSequence();
    void failureOfAnOpen_data();
    void failureOfAnOpen();
    void openReadsPaletteAndRangeAtEachCall();
    void resetSequence_data();
    void resetSequence();

    void pendingNoticesWaitUntilSeen();
    void pendingNoticesShowOneAtATime();
};
