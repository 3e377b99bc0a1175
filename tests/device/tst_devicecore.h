// The widget-free units of the camera devices: palette tables, YUYV colouring, isotherm rule, picture
// turning, driver binding helpers, the base class's defaults, the choice of a device by serial number and the
// simulator's scenario files.
#pragma once

#include <QObject>

class TestDeviceCore : public QObject
{
    Q_OBJECT

private slots:
    void colorizeTableEntries_data();
    void colorizeTableEntries();
    void colorizeTablesAreOpaque();
    void colorizePalette();
    void formulaColour_data();
    void formulaColour();
    void yuyvPictureByTableAndFormula();
    void yuyvPictureOddWidth();
    void isothermPicture_data();
    void isothermPicture();
    void rulerLimitToRaw_data();
    void rulerLimitToRaw();
    void isothermGrey_data();
    void isothermGrey();
    void turnPictureIsExactQuarterTurn();
    void deviceBaseDefaults();
    void driverLibraryFileName_data();
    void driverLibraryFileName();
    void deviceNameIsBounded();
    void serialNumberChoice_data();
    void serialNumberChoice();
    void scenarioParsing_data();
    void scenarioParsing();
    void defaultScenarioPlugsInVX310();
};
