// The report editor's document: page list and page actions, the overflow cascade, the header title, saving,
// closing and the PDF export.
#pragma once

#include <QObject>

// Lets Qt Test find and run the document checks through the meta-object, which is why the class
// needs Q_OBJECT and keeps its tests as private slots. The tests run in the order they are
// declared, after initTestCase, which runs once. A slot whose name ends in _data fills a table
// first, and the slot with the same name without that ending then runs once per row.
class EditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newDocument();
    void pagesStandOneUnderAnother();
    void addAfterPageTwoOfFour();
    void copyPage();
    void moveUp();
    void deletePageTwoOfThree();
    void deleteTheLastPage();
    void deletingAPageForgetsItsSelection();
    void pageLimit();
    // Qt Test pairs this slot with its test by name alone, so both must be renamed together;
    // otherwise the test runs without a table and a QFETCH in it fails.
    void pageMenuRows_data();
    void pageMenuRows();
    void cascadeOverTwoPages();
    void overflowBeyondTheUsersPagesReadsBackWhole();
    void noElementBeyondWhatAReportHolds();
    void removeLastEmptyPage();
    void titleCutBeforeTheCursor();
    void titleFromThePage();
    void firstSaveAsksForAName();
    void existingNameRefused();
    void nameNoFileCanHaveRefused();
    void longNameSavedAgainOrRefused_data();
    void longNameSavedAgainOrRefused();
    void saveFailureKeepsTheChanges_data();
    void saveFailureKeepsTheChanges();
    void coverThatCannotBeWrittenIsTold_data();
    void coverThatCannotBeWrittenIsTold();
    void closeWithoutChanges();
    void closeQuestion_data();
    void closeQuestion();
    void everyCloseAsks_data();
    void everyCloseAsks();
    void closeDuringAWaitAsksAfterIt();
    void fileOfALongNameSavedInPlace_data();
    void fileOfALongNameSavedInPlace();
    void closeWithAFailedSaveStaysOpen();
    void saveAsKeepsTheDocument();
    void dottedNameSavedToItsOwnFile();
    void pdfOfThePagesWithItems();
    void pdfFailures_data();
    void pdfFailures();
    void pdfOnAFullDiskKeepsTheOldFile();
    void pdfNameWithoutSuffix();
    void pdfTextReadsBack();
    void closeSignalCarriesTheIndex();
    void alignButtons_data();
    void alignButtons();
    void pageEntry();
    void oneEntryFramedAfterAMove_data();
    void oneEntryFramedAfterAMove();
};
