// Every door by which a picture from outside comes into the report pages (a report's cover, a template's cover,
// the template chooser's covers, a chosen logo, visible photo and thermal photo, the pictures stored in a report
// and the picture of a thermal photo file) against what a hostile or careless source puts there: SVG naming a
// file or a pipe, XPM, XBM and PBM under a .jpg or .png name, a progressive JPEG of twenty thousand scans. Each is
// refused and told, and nothing a picture names is opened; so is a PNG whose header gives no size. And what the
// covers and slots show while a picture is read, and the cover's tool tip.
#pragma once

#include <QObject>

class PictureDoorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDoorRefusesAndTells_data();
    void everyDoorRefusesAndTells();
    void coversAndSlotsShowTheReadingUnderWay();
    void coverToolTipIsDrawnOnItsOwnBackground();
};
