// The dual-light VX310Max on the live page: its fused and visible pictures, the plane the shapes measure, and its
// photo modes chosen from the camera tool bar.
#pragma once

#include <QObject>

class LiveDualLightTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pointOnTheLampReadsItsHeat_data();
    void pointOnTheLampReadsItsHeat();
    void photoRightAfterChoosingAPhotoMode_data();
    void photoRightAfterChoosingAPhotoMode();
};
