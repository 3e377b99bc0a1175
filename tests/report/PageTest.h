// The report page: geometry and header, adding and restoring controls, the flow layout with its hand-off to the
// next page, captions, selection and drag reordering, copies, rendering.
#pragma once

#include <QObject>

class PageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contentRectangles_data();
    void contentRectangles();
    void header();
    void photosFlowAndTheSeventhLeaves();
    void textTakesARowOfItsOwn();
    void addedAfterTheSelectedControl();
    void overflowCascadesInOrder();
    void overflowEntersOneSceneEach();
    void controlTallerThanAPageStaysAlone();
    void longTitleSendsAFullFirstControlOn();
    void titleGrowingMovesTheHeader();
    void captions();
    void pressSelects_data();
    void pressSelects();
    void dragThreshold_data();
    void dragThreshold();
    void dragReorders();
    void dropIndexCorrection_data();
    void dropIndexCorrection();
    void deleteTheOnlyControl();
    void moveBetweenPages();
    void copyPage();
    void restoreKeepsStoredPlaces();
    void readingDrawsThePageOnce_data();
    void readingDrawsThePageOnce();
    void modifiedOnlyWhileTracking();
    void renderPageOne();
};
