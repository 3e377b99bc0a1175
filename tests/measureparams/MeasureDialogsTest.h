// The measurement menu, the preset list, the entry dialog, and the settings popup's relays of their values.
#pragma once

#include <QObject>

// Qt Test finds these private slots through the meta-object system and runs them in declaration
// order. A slot ending in _data is no test of its own: it fills the rows over which the slot of
// the same name without the suffix then runs, so the two must be renamed together.
class MeasureDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Called before every row of a data-driven test, not once per function; cleanup() follows each
    // row too.
    void init();
    void cleanup();

    void menuRows_data();
    void menuRows();
    void emissivityRowTogglesPresetList();
    void otherRowsIgnorePresses();
    void choosingPresetEmitsIdCustomThenEmissivity();
    void choosingCustomRowEmitsCustomTwice();
    void customValueEditedInPresetList();
    void clickOnEditIconKeepsPresetList();
    void entryConfirm_data();
    void entryConfirm();
    void entryTypedBounds_data();
    void entryTypedBounds();
    void entryHints();
    void rangeHintsWriteTheLanguagesMark_data();
    void rangeHintsWriteTheLanguagesMark();
    void entryCommaUnderGerman_data();
    void entryCommaUnderGerman();
    void entryInitialValueOutOfRangeCues();
    void menuEditsDistance();
    void cancelledEditEmitsNothing();
    void unchangedEntryKeepsTheStoredValue_data();
    void unchangedEntryKeepsTheStoredValue();
    void menuGoneDuringEntry();
    void menuStaysUpWhileChildOpen();
    void settingPopupRelaysValues();
};
