// The report screens' message box, save chooser, page-list widget and page menu.
#pragma once

#include <QObject>

// Declares a Qt Test case for the dialogs: the test runner calls the private slots one after
// another. A slot whose name ends in _data fills a table first, and the slot of the same name
// without that ending then runs once for each row of it. The two are paired by name alone, so they
// must be renamed together.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxSizes_data();
    void boxSizes();
    void unknownTypeChangesNothing();
    void namesTypedAndPasted_data();
    void namesTypedAndPasted();
    void confirmNeedsAName_data();
    void confirmNeedsAName();
    void fileNameCheck_data();
    void fileNameCheck();
    void refusedNameKeepsTheBoxOpen_data();
    void refusedNameKeepsTheBoxOpen();
    void saveQuestionAnswers_data();
    void saveQuestionAnswers();
    void saveQuestionShownWhole_data();
    void saveQuestionShownWhole();
    void locationFollowsTheName_data();
    void locationFollowsTheName();
    void deleteQuestionShownWhole_data();
    void deleteQuestionShownWhole();
    void saveChooserRows();
    void listReportsPresses();
    void menuRows_data();
    void menuRows();
    void menuHeights_data();
    void menuHeights();
    void menuActsOnThePress();
    void menuPressOnTheMarginOrOutside();
    void centredOnTheOpenersScreen();
    void pdfDialogAsksAboutTheFileWritten();
    void pdfDialogRefusesNamesTooLongToReplace_data();
    void pdfDialogRefusesNamesTooLongToReplace();
};
