// The report editor's attribute panel: what a selection shows, the alignment buttons, the column switches of
// the tables, the title and logo switches with the thumbnails redrawn, the thumbnail of the page left when the
// selection moves to another page, and the panel after a language change.
#pragma once

#include <QObject>

class AttributePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingSelectedShowsThePageSettings();
    void textShowsItsFontAndAlignment();
    void chartShowsItsPhotoAndArea_data();
    void chartShowsItsPhotoAndArea();
    void tableShowsItsPhotoAndColumns_data();
    void tableShowsItsPhotoAndColumns();
    void photoShowsItsPage_data();
    void photoShowsItsPage();
    void selectingAnEmptyPhotoChangesNothing();
    void alignmentButtons();
    void fontAndAlignmentNeedATextElement();
    void lastColumnOfAmbientOrDeviceTableStays_data();
    void lastColumnOfAmbientOrDeviceTableStays();
    void temperatureColumnsMayAllGoOff();
    void columnSwitchNeedsATableOfItsKind();
    void logoSwitchHidesTheLogoAndRedrawsThumbnails();
    void titleSwitchHidesTheTitle();
    void selectingOnAnotherPageRedrawsTheOldThumbnail();
    void oldThumbnailGoesToItsOwnEntry();
    void elementCarriedAwayLosesItsFrame();
    void fontSizePickerOnASubtitleMarksModified();
    void languageChangeKeepsNameAndSelection();
};
