// The temperature plane under a picture of the dual-light camera that the fusion engine made: the engine's remapped
// plane, which lies cell for cell under its output picture, scaled as that picture is scaled for showing.
#pragma once

#include <cstdint>

namespace FusedPlane {

// Scales the remapped plane of nRows x nCols raw values to nPlaneRows x nPlaneCols as a smooth picture scaling
// does for a whole-number factor: each cell takes the mean, rounded, of the block of the remapped plane that its
// picture pixel covers. pPlane receives the cells row by row as little-endian 16-bit values (TempData). False,
// with nothing written, when the sizes are not whole multiples of the plane's.
bool ScaleToPicture(const uint16_t* pRemapped, int nRows, int nCols, int nPlaneRows, int nPlaneCols, uint8_t* pPlane);

} // namespace FusedPlane
