// The full-screen view: a frameless full-screen dialog sharing the source view's scene, with its zoom and
// centre, closed by Escape or its button and never by Return.
#pragma once

#include <QObject>

class FullScreenTest : public QObject {
    Q_OBJECT
private slots:
    void opensFullScreenWithoutFrame();
    void runsModallyOverItsPage();
    void showsTheSourceSceneAtItsZoomAndCentre();
    void newItemsOfTheSourceShowInTheFullScreenView();
    void escapeClosesReturnDoesNot();
    void closeButtonCloses();
    void deletingLeavesTheSharedScene();
};
