// Drawing and editing shapes by mouse on the view's viewport, with the pane's drawing tools stood in by PaneDriver.
#pragma once

#include <QObject>

class ViewDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void mousePointsClampedToScene_data();
    void mousePointsClampedToScene();
    void signalsPerButton();
    void smallestShapeLifted();
    void nothingLiftedOverOneShape();

    void drawShapes_data();
    void drawShapes();
    void onePreviewPerKind();
    void fourthLineReleasedAtPressPoint();
    void polygonAids();
    void polygonTenthVertexAndCancel();

    void dragReplacesShape();
    void dragHidesResults();
    void storedOrderAfterPressesAndMoves_data();
    void storedOrderAfterPressesAndMoves();
    void cursorReadOut();
};
