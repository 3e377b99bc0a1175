// The widget-free arithmetic of report elements: handles, corner resize, move clamp, nearest drop target.
#pragma once

#include <QObject>

class ElementUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void handleAt_data();
    void handleAt();
    void cornerResize_data();
    void cornerResize();
    void clampMove_data();
    void clampMove();
    void nearestCentre_data();
    void nearestCentre();
};
