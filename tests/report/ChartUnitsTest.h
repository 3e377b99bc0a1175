// The widget-free parts of the report's charts and tables: buckets, labels and ranges, the rows built from a
// photo record, and the three JSON texts report files keep.
#pragma once

#include <QObject>

class ChartUnitsTest : public QObject
{
    Q_OBJECT

private slots:
    void buckets_data();
    void buckets();
    void noSamplesKeepsTheFlag();
    void axisTop_data();
    void axisTop();
    void labelIndices_data();
    void labelIndices();
    void barWidth_data();
    void barWidth();
    void barJsonRoundTrip();
    void barJsonBroken_data();
    void barJsonBroken();
    void barJsonWithoutAxisTop_data();
    void barJsonWithoutAxisTop();
    void lineRange_data();
    void lineRange();
    void lineAxisIndices_data();
    void lineAxisIndices();
    void lineJsonRoundTrip();
    void lineJsonTakesTheSamplesRange();
    void chartJsonHoldsTheValuesAsTheyAre_data();
    void chartJsonHoldsTheValuesAsTheyAre();
    void lineCurveShape_data();
    void lineCurveShape();
    void lineJsonBroken_data();
    void lineJsonBroken();
    void samplesThatAreNoTemperatures_data();
    void samplesThatAreNoTemperatures();
    void lineJsonBeyondTheFloatRange();
    void tableJsonRoundTrip_data();
    void tableJsonRoundTrip();
    void tableJsonBroken_data();
    void tableJsonBroken();
    void spreadOverVisibleColumns_data();
    void spreadOverVisibleColumns();
    void temperatureRows_data();
    void temperatureRows();
    void ambientRows_data();
    void ambientRows();
    void deviceRows();
    void chartAreas_data();
    void chartAreas();
};
