// The element base in a page-sized scene: defaults, shape, moving, corner resizing, the drop-target search.
#pragma once

#include <QObject>

class ElementSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void shapeReachesSixOutsideTheCorners_data();
    void shapeReachesSixOutsideTheCorners();
    void pressAndReleaseStartADragOnly();
    void resizeReportsOnceOnRelease();
    void topLeftResizeFollowsTheMouse();
    void moveStaysInsideThePageBounds();
    void moveNeedsTheSelectionFrame();
    void editingTextIsNotMoved();
    void dragReportsEachNewSideOnce();
    void equalDistancesKeepTheFirstTarget();
    void dropMarkerSides();
    void copyBaseFrom();
};
