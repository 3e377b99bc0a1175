// The media library page: its folders, the listing with cells made lazily, the cells, the hint popup and the
// sort popup.
#pragma once

#include <QObject>

// Declares the tests that Qt Test finds through the meta-object, which is why they are private
// slots, and runs in the order declared here. A slot whose name ends in _data is not a test: it
// fills a table, and the slot of the same name without the ending runs once for each row. No state
// is declared here for one test to pass to the next.
class DocumentPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this slot by its name and calls it before each test, and again before each row
    // of a data-driven one.
    void init();

    void startsEmpty();
    void foldersFromSettings();
    void addFolder();
    void removeFolders();
    void noMenuOnBuiltInFolder();
    void listedNames();
    void hundredPhotos();
    void cellsOnlyNearTheView();
    void cellsSitWhereTheGridPutsItemWidgets();
    void hiddenLibraryMakesNoCells();
    void photosAfterARunOfFilesWithoutThermalData();
    void filesMovedAwayLeaveTheListing();
    void deletedCellsMakeRoomForTheNext();
    void cellsOfFilesMovedAwayLeave();
    void photosSavedWhileListing_data();
    void photosSavedWhileListing();
    void recordingListedOnceFinished_data();
    void recordingListedOnceFinished();
    void photoBesideAHiddenLibraryIsOneEntry();
    void photoSavedBeforeAnyFolderIsOpened();
    void emptyFolder();
    void missingFolder();
    void openedFolderRemovedOrReplaced_data();
    void openedFolderRemovedOrReplaced();
    void pickerOpensOnCurrentFolder();
    void folderClickRefusedWhileListing();
    void removingOpenedFolderStopsListing();
    void pathLabel_data();
    void pathLabel();
    void refreshNotices();
    void refreshButton();
    void languageChangeKeepsTexts();
    void popupsFollowTheWindow();

    void cellPointerRules();
    void cellTickFollowsPointer();
    void videoCell();
    void videoCellWithoutPicture();
    void thumbnailMadeElsewhere_data();
    void thumbnailMadeElsewhere();
    void importTip();
    void sortPopupTicks();
    void sortPopupSignalOrder();
    void sortPopupPressOutside();
    void sortChosenWhileListingIsApplied();
    void sortChoiceRescansOnlyOnChange();
};
