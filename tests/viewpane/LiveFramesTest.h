// Live frames at the cameras' rate, from a thread of their own and from the simulated VX310: every picture
// shown, the shape calculations a second apart with one whole-plane request right after each, every plane freed.
#pragma once

#include <QObject>

class LiveFramesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void twentyFiveFramesPerSecond();
    void simulatedCameraAtTwentyFiveFramesPerSecond();
    void busyLockDropsFramesInTheStream();
};
