// The page's flow layout as arithmetic over sizes: next position, placement with overflow, drop index.
#pragma once

#include <QObject>

class FlowUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void nextControlPosition_data();
    void nextControlPosition();
    void place_data();
    void place();
    void insertIndex_data();
    void insertIndex();
};
