// What the user does with the listed files: selecting, importing, renaming, deleting, select all, copying the
// path.
#pragma once

#include <QObject>

// A Qt Test case: the runner finds the private slots by name through the meta-object and calls
// them in declaration order, filling a test's rows from the slot with the same name plus "_data".
class DocumentOpsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row starts from what
    // the last one left in the state reset here.
    void init();

    void buttonRule();
    void importAndDoubleClick();
    void selectAll();
    void selectAllAfterDelete();
    void selectionAgreesAfterChangesFromOutside_data();
    void selectionAgreesAfterChangesFromOutside();
    void analyseKeepsTheOrderShown();
    void copyPath();

    // Rename a test and its "_data" slot together: the pair is matched by name alone, and a test
    // without its partner runs once with no rows.
    void renameResults();
    void rename_data();
    void rename();
    void renameByTheWholeName_data();
    void renameByTheWholeName();
    void boxesAnswerTheKeyboard_data();
    void boxesAnswerTheKeyboard();
    void renameRefused_data();
    void renameRefused();
    void renameOntoALink();
    void renameCancelledOrRecorded();
    void renameRecordWithoutCell();
    void renameOfAFileOutOfView();
    void boxPlacement();

    void deleteWithRecordedFile();
    void deleteOfABackslashName();
    void deleteErrors_data();
    void deleteErrors();
    void deleteCancelled();
    void deleteWhileRescanning();
    void deleteWhileFilesChange_data();
    void deleteWhileFilesChange();
};
