// The picture slots of the editor's attribute panel and the binding behind them: the box asks for a picture only
// while empty, Replace asks again and Delete empties it; the editor binds the header logo, thermal photos read
// from their files (records, photo numbers, refused files) and visible pictures, empties elements and binds a
// bar chart to a measured area.
#pragma once

#include <QObject>

class ImageSlotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyBoxAsksForItsKind_data();
    void emptyBoxAsksForItsKind();
    void filledBoxAsksOnlyThroughReplace();
    void deleteEmptiesTheBox();
    void picturesThatDoNotLoadChangeNothing();
    void pictureIsScaledIntoTheBox();
    void maskFadesInAndOut();
    void placeholdersFollowTheLanguage();

    void logoBoxBindsPageOnesLogo();
    void deletingTheLogoOnAnotherPage();
    void deletedLogoStaysDeletedAfterReopening();
    void doubleClickChoosesByKind_data();
    void doubleClickChoosesByKind();
    void irPhotoWithoutSelectionOnlyFillsTheBox();
    void twoIrPhotosGetConsecutiveNumbers();
    void photoNumberPastTheLargest();
    void refusedIrFileStoresNoRecord();
    void cancelledChoiceChangesNothing();
    void visiblePictureIsRecordedAndCleared();
    void oversizedChosenPictureIsRefusedAndTold_data();
    void oversizedChosenPictureIsRefusedAndTold();
    void backslashIsALetterOfAName_data();
    void backslashIsALetterOfAName();
    void barChartBindsToAnArea();
    void shapesOfUnknownTypesAreNoAreas();
    void areaThePhotoLacksLeavesTheChart();
    void boundTableFollowsTheSlotsPhoto();
    void photoFindingsToldAtImportAndBinding_data();
    void photoFindingsToldAtImportAndBinding();
};
