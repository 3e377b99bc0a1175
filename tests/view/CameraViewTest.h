// The graphics view itself: sizes, zoom and rotation, pictures and the busy locks, the shape lists with their
// numbering and result labels, the shape JSON and the rendered pictures, and the hand-off to the worker.
#pragma once

#include <QObject>

class CameraViewTest : public QObject {
    Q_OBJECT
private slots:
    void newView();
    void rotate_data();
    void rotate();
    void zoomInsideParent();
    void zoomFloorAndReset();
    void resetView();

    void pictureReplacedNotAccumulated();
    void frameDroppedWhileBusy();
    void planeSkippedWhileBusy();
    void pointerAndWheelSignals();

    void fourthShapeRenumbers_data();
    void fourthShapeRenumbers();
    void removeOneShape();
    void removeSeveralShapes();
    void clearAll();
    void selectionAndEditability();

    void resultLabelsAndMarkers();
    void pointLabelNearCorner();
    void resultForReplacedShapeIgnored();
    void busyListSkipped();
    void movingFlagHidesResults();

    void jsonExample();
    void jsonRoundTripEveryKind();
    void jsonReadKeepsStackingWithinKind_data();
    void jsonReadKeepsStackingWithinKind();
    void jsonFourPoints();
    void jsonTwentyThousandShapes();
    void jsonReadBesideShownShapes();
    void jsonMoreThanThreeWithLowIds();
    void jsonIdsOutOfRangeOrTaken_data();
    void jsonIdsOutOfRangeOrTaken();
    void jsonNotAnArray();

    void renderedPictureSizes_data();
    void renderedPictureSizes();
    void photoDataKeepsPlaneAndBarePicture();
    void photoPicturesAreTheSceneAsShown();
    void sceneImageBlackWithoutPicture();
    void filePictureShowsItsOwnMoment_data();
    void filePictureShowsItsOwnMoment();

    void workerResultsReachLabels();
    void newestPlaneMeasuredAfterBusyWorker();
    void renderWithShapes();
};
