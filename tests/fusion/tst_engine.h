// The engine's calls: set-up and its refusals, frames, strategies, disparity, the distance table, alignment of
// a scene at a known distance, and calls from two threads.
#pragma once

#include <QObject>

class TestFusionEngine : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before any set-up in this process.
    void callsBeforeSetUpDoNothing();
    void setUpReportsRangeAndTable();
    void refusedSetUpChangesNothing_data();
    void refusedSetUpChangesNothing();
    void wideDisparityRangeFuses_data();
    void wideDisparityRangeFuses();
    void setUpStartsWithDetailTransfer();
    void unknownModeIgnored_data();
    void unknownModeIgnored();
    void disparityIsClamped();
    void disparitySurvivesModeChange();
    void meanDefaultsAndForeignParameter();
    void optionalOutputs();
    void temperatureRemapIsOpenCvs_data();
    void temperatureRemapIsOpenCvs();
    void outputWords();
    void distanceTableReader();
    void edgeLinesUpAtItsDistance_data();
    void edgeLinesUpAtItsDistance();
    void changesFromAnotherThreadNeverTearFrames();
    void tableCopiesAreWhole();
};
