// The report editor as a window: its frame (maximise, restore, no moves while maximised), the element panel
// adding every kind, deleting with the pull-back of the following pages, the keys, and binding a photo.
#pragma once

#include <QObject>

class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void maximiseAndRestore();
    void nothingMovesWhileMaximised();
    void titleBarDragMovesTheWindow();
    void elementPanelFolds();
    void smallScreenReachesPanelAndPage_data();
    void smallScreenReachesPanelAndPage();
    void everyKindAddedWithConsecutiveIndexes();
    void textTilesSetTheFontLabels_data();
    void textTilesSetTheFontLabels();
    void deletingPullsTheNextPagesForward();
    void deletingOnTheLastPagePullsNothing();
    void deleteKeysNeedTheDeleteButton();
    void enterIsSwallowed();
    void escapeTakesTheCloseButtonsPath();
    void bindingAPhotoToATable();
    void bindingAPhotoToAChart();
    void fontSizePickerOpensUnderItsBox();
    void photoChooserListsTheReportsPhotos();
    void areaPickerOffersTheChartsKind();
};
