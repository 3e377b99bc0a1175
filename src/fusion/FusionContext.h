// Everything one set-up of the engine owns: the sizes, the two remap tables, the disparity state, the current
// strategy and the remapped pictures of the frame being fused.
#pragma once

#include <memory>

#include "Fusion.h"
#include "RectifiedMap.h"

namespace dual_align_fusion {

struct FusionDisparity {
    double fB = 0; // distance in metres = fB / disparity
    int current = 0;
    int min = 0;
    int max = 0;
};

class FusionContext {
public:
    // Builds both remap tables and shows disparity 0 clamped into the range. The strategy is left empty.
    FusionContext(int nVlRows, int nVlCols, int nIrRows, int nIrCols, int nOutRows, int nOutCols,
                  const Rectification& rectification, const cv::Vec3d& T, const float* affine);

    // Clamps d into [min, max], stores it and moves the visible table; returns the distance in metres of the
    // stored disparity, or fB when it is 0.
    double set_disparity(int d);

    // Remaps one frame and fuses it with the strategy; vlOut, irOut and tempOut may be null.
    void process(const uint8_t* vlRgb, uint8_t* vlOut, const uint8_t* irGray, uint8_t* irOut, const uint16_t* temp,
                 uint16_t* tempOut, uint32_t* fusedOut);

    int stepCount = 0;
    int vlRows, vlCols;
    int irRows, irCols;
    int outRows, outCols;
    RectifiedMap visibleMap;
    RectifiedMap thermalMap;
    FusionDisparity disparity;
    std::unique_ptr<Fusion> strategy;

private:
    Image<3> m_visible;
    Image<1> m_thermal;
    Temperature m_temperature;
};

} // namespace dual_align_fusion
