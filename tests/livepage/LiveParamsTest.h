// The live page's measurement parameters, palette reports, range reports and isotherm band.
#pragma once

#include <QObject>

// Declares a Qt Test case whose init() and cleanup() run around each test and each data row, so
// that rows do not affect one another. A slot ending in _data supplies the rows for the slot named
// without that suffix.
class LiveParamsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parametersTakeEffect_data();
    void parametersTakeEffect();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void cameraReportsOutOfRangeChangeNothing_data();
    void cameraReportsOutOfRangeChangeNothing();
    void emissivityById_data();
    void emissivityById();
    void emissivityOnInsertion_data();
    void emissivityOnInsertion();
    void rangeReport();
    void paletteReportedByCamera();
    void rulerBandToCamera();
    void duoCameraGetsParameters();
};
