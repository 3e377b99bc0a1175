// The four fusion strategies on small pixel fixtures.
#pragma once

#include <QObject>

// Declares the strategy checks, which Qt Test runs in this order. Slots with a _data partner run
// once per row of its table, the others once.
class TestFusionStrategies : public QObject {
    Q_OBJECT

private slots:
    void wordLayout();
    void visibleOnly();
    void thermalOnly();
    void meanBlend_data();
    void meanBlend();
    void meanWeightIsClamped_data();
    void meanWeightIsClamped();
    void detailTransfer_data();
    void detailTransfer();
    void detailGainIsClamped_data();
    void detailGainIsClamped();
    void rulesHoldOnEveryPixel_data();
    void rulesHoldOnEveryPixel();
};
