/*
 * Turns one frame into fused words: the source pictures are remapped through two tables into
 * pictures of the output size, which the strategy then combines. The constructor builds the tables
 * for a fixed geometry; after that only the visible table moves, when the disparity changes. The
 * remapped pictures are members reused from frame to frame, so one context handles one frame at a
 * time.
 */
#include "FusionContext.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace dual_align_fusion {

namespace {
// Remaps src (rows x cols of the picture's pixel type) through map into picture, and copies the result to pOut
// when it is given.
template <typename Picture>
void RemapInto(const Map& map, const void* pSource, int nRows, int nCols, int nType, Picture& picture,
               void* pOut)
{
    using Element = std::remove_pointer_t<decltype(picture.data)>;
    const cv::Mat source(nRows, nCols, nType, const_cast<void*>(pSource));
    // A header over the picture's own memory: as size and type already fit, remap fills it in
    // place instead of allocating.
    cv::Mat remapped(picture.rows, picture.cols, nType, picture.data);
    map.remap(source, remapped);
    if (pOut)
        std::memcpy(pOut, picture.data, sizeof(Element) * picture.count);
}
} // namespace

FusionContext::FusionContext(int nVlRows, int nVlCols, int nIrRows, int nIrCols, int nOutRows, int nOutCols,
                             const Rectification& rectification, const cv::Vec3d& T, const float* affine)
    : stepCount(rectification.disparity.count),
      vlRows(nVlRows),
      vlCols(nVlCols),
      irRows(nIrRows),
      irCols(nIrCols),
      outRows(nOutRows),
      outCols(nOutCols),
      visibleMap(nOutRows, nOutCols, nVlRows, nVlCols),
      thermalMap(nOutRows, nOutCols, nIrRows, nIrCols),
      m_visible(nOutRows, nOutCols),
      m_thermal(nOutRows, nOutCols),
      m_temperature(nOutRows, nOutCols)
{
    // The range has to be stored before the visible grid is built with its maximum and before
    // set_disparity clamps into it.
    disparity.fB = rectification.disparity.fB;
    disparity.min = rectification.disparity.min;
    disparity.max = rectification.disparity.max;

    const RectifyingRotations& rotations = rectification.rotations;
    thermalMap.build_rectified_grid(rectification.thermal, rotations.thermal, rectification.camera);
    visibleMap.build_enlarged_grid(rectification.visible, rotations.visible, rectification.camera, disparity.max);
    visibleMap.build_shift_domain(affine, rotations.horizontal, rotations.horizontal ? T[0] > 0 : T[1] > 0);
    set_disparity(0);

    // The masks are taken once, here; process does not renew them. The thermal and temperature
    // pictures share one because their pixels go through the same table.
    m_visible.mask = visibleMap.Mask();
    m_thermal.mask = thermalMap.Mask();
    m_temperature.mask = thermalMap.Mask();
}

double FusionContext::set_disparity(int d)
{
    disparity.current = std::clamp(d, disparity.min, disparity.max);
    visibleMap.shift(disparity.current);
    // Disparity 0 would divide by zero, so fB itself is returned then: with fB 60, disparity 20
    // gives 3 and disparity 0 gives 60.
    return disparity.current > 0 ? disparity.fB / disparity.current : disparity.fB;
}

void FusionContext::process(const uint8_t* vlRgb, uint8_t* vlOut, const uint8_t* irGray, uint8_t* irOut,
                            const uint16_t* temp, uint16_t* tempOut, uint32_t* fusedOut)
{
    // A picture that neither the strategy nor the caller reads is not remapped; no strategy reads the
    // temperatures, so they go straight into the caller's plane.
    if (strategy->ReadsVisible() || vlOut)
        RemapInto(visibleMap, vlRgb, vlRows, vlCols, CV_8UC3, m_visible, vlOut);
    if (strategy->ReadsThermal() || irOut)
        RemapInto(thermalMap, irGray, irRows, irCols, CV_8UC1, m_thermal, irOut);
    if (tempOut) {
        const cv::Mat source(irRows, irCols, CV_16UC1, const_cast<uint16_t*>(temp));
        cv::Mat remapped(outRows, outCols, CV_16UC1, tempOut);
        thermalMap.remap(source, remapped);
    }
    // The values of m_temperature are not filled here, and a picture skipped above still holds
    // older pixels, so a strategy has to declare in its constructor what it reads.
    strategy->fuse(m_visible, m_thermal, m_temperature, fusedOut);
}

} // namespace dual_align_fusion
