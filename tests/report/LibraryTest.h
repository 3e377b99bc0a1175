/*
 * Declares the Qt Test slots that exercise a report library: naming and copying files, listing
 * them, choosing a template, renaming, deleting, and opening folders and reports. The runner finds
 * the slots by name through the meta-object and runs them in the order they are declared. A slot
 * ending in _data fills a table for the slot of the same name without that ending, which then runs
 * once per row.
 */
#pragma once

#include <QObject>

// The report library page, its template chooser and its file actions, on real files in a temporary
// application directory.
class LibraryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first test. No init() or cleanup() slot stands beside it, so the
    // runner resets nothing between tests or rows; a test that needs a fresh start has to make it.
    void initTestCase();
    void fileNames_data();
    void fileNames();
    void sameFile_data();
    void sameFile();
    void copiesTakeTheFirstFreeName();
    void copiesOfLongNamesSaveAgain_data();
    void copiesOfLongNamesSaveAgain();
    void reportsNewestFirst();
    void defaultTemplateFirst();
    void upperCaseSuffixLeftOut();
    void batchesAndTiles();
    void dottedNameAndCover();
    void whatIsNoPlainFileIsToldAndPassedOver_data();
    void whatIsNoPlainFileIsToldAndPassedOver();
    void oversizedCoverIsToldOnItsTile_data();
    void oversizedCoverIsToldOnItsTile();
    void chooser();
    void newDocumentNames();
    void editorRegisters();
    void saveSwitchesToItsTab();
    void fileMenuRows();
    void copyFile();
    void copyAndCoverTakeOneNumber_data();
    void copyAndCoverTakeOneNumber();
    void renameFile();
    void renameOntoALink_data();
    void renameOntoALink();
    void dottedNamesKeptApart();
    void coverFailedAtCloseToldOnThePage_data();
    void coverFailedAtCloseToldOnThePage();
    void renameToANameNoFileCanHave();
    void deleteFileToTrash();
    void boxesAnswerTheKeyboard_data();
    void boxesAnswerTheKeyboard();
    void fileRemovedBehindThePage();
    void reportsFollowTheFolder();
    void reportFolderMadeAfterThePageWasShown_data();
    void reportFolderMadeAfterThePageWasShown();
    void refusals();
    void reportShownAtOnceWithItsReading();
    void fileHeldByAnEditor_data();
    void fileHeldByAnEditor();
    void secondOpenBringsTheHoldingEditorForward_data();
    void secondOpenBringsTheHoldingEditorForward();
    void deleteLeavesNoTileChosen();
    void readOnlyFolder();
    void openFolder();
    void desktopOpenerDecides_data();
    void desktopOpenerDecides();
    void openFolderWhenTheOpenerFails();
};
