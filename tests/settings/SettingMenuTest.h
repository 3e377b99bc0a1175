// The settings menu: rows, heights and values, the popups it opens beside itself, the modal boxes over the
// mask, the camera status it forwards, re-translation and its look.
#pragma once

#include <QObject>

class SettingMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndHeight_data();
    void rowsAndHeight();
    void updateDotAndNotice_data();
    void updateDotAndNotice();
    void valuesFromTables_data();
    void valuesFromTables();
    void pressOnNoRowDoesNothing();
    void languageRowOpensAndCloses();
    void measureRowSwapsWithChooser();
    void popupsBesideTheMenu();
    void menuStaysUpBesideOpenPopup();
    void choiceUpdatesItsOwnRow();
    void choiceWithoutRowDoesNothing();
    void relaysMeasureValues();
    void cameraStatusWithoutWizard();
    void aboutBoxOverMask();
    void closeAllClosesEverything();
    void retranslatesRowNames();
    void grabbedMenuLooksRight_data();
    void grabbedMenuLooksRight();
    void aboutBox_data();
    void aboutBox();
};
