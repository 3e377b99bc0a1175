// The report file tile, the editor's font and area pickers and the IR photo chooser.
#pragma once

#include <QObject>

class PickersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs initTestCase once before the others. A slot whose name ends in _data fills the
    // table for the slot of the same name without that ending, which then runs once per row, so
    // the two must be renamed together.
    void tileNameElidedWithTooltip_data();
    void tileNameElidedWithTooltip();
    void tileDefaultBadge();
    void tileRenameKeepsBadgeAndTime();
    void tileTextsAfterLanguageChange();
    void pickerHeights_data();
    void pickerHeights();
    void sizePickerTicksSixteenAtFirst();
    void setValueTicksAndReEmits_data();
    void setValueTicksAndReEmits();
    void areaListRebuilt();
    void areaNotices_data();
    void areaNotices();
    void clickEmitsOnceAndCloses_data();
    void clickEmitsOnceAndCloses();
    void pressOutsidePickerEmitsNothing();
    void chooserWithoutPhotos();
    void chooserListsEachPhotoOnce();
    void chooserSameNamesOwnIndexes();
    void chooserLongNameElided();
};
