// The dual-light VX310Max on the live page: its fused and visible pictures and the plane the shapes measure.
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
};
