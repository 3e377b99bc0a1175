// Report and template files through the editor and its pages: round trips, templates, covers, edge cases.
#pragma once

#include <QObject>

// Lists the test cases Qt Test finds through the meta-object, which is why they have to stay
// private slots under Q_OBJECT. They run in the order declared, after initTestCase has run once. A
// slot whose name ends in _data is no test of its own: it fills the table of the slot named the
// same without the ending, which then runs once for each row. Renaming one of such a pair means
// renaming the other.
class ReportFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportRoundTrip();
    void logoRoundTrip();
    void templateKeepsOnlyTheControls();
    void reportCover();
    void templateCoverAfterAWhile();
    void templateCoverWrittenOnClosing();
    void secondTemplateSaveKeepsTheFirstCover();
    void photoWithoutPlane();
    void pagesRenumbered();
    void overflowOfALoadedPageLosesNothing_data();
    void overflowOfALoadedPageLosesNothing();
    void positionsMovedOnReadingAreLaidOut();
    void refusedFileOpensANewDocument_data();
    void refusedFileOpensANewDocument();
    void failedWriteLeavesTheOldFile();
    void fullDiskKeepsTheOldFiles_data();
    void fullDiskKeepsTheOldFiles();
    void shippedDefaultTemplate();
    void newerFormatToldAndAskedBeforeReplacing();
    void valuesTheEditorCannotTakeAreTold_data();
    void valuesTheEditorCannotTakeAreTold();
    void geometryThePageDoesNotAllowIsNotTold_data();
    void geometryThePageDoesNotAllowIsNotTold();
    void templateReadInPartIsTold();
    void photoWithoutAValidNumberBindsNothing_data();
    void photoWithoutAValidNumberBindsNothing();
    void linksAtTheNamesAreNeverWrittenThrough_data();
    void linksAtTheNamesAreNeverWrittenThrough();
    void printedPictureSize_data();
    void printedPictureSize();
    void pdfCarriesPhotosAtTheirResolution();
};
