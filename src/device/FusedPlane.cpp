/*
 * Shrinks a remapped 16-bit plane to the picture's size by averaging whole blocks of cells, and
 * writes the means as the little-endian bytes that FrameContract::RawAt reads.
 */
#include "FusedPlane.h"

#include <cstddef>
#include <vector>

namespace FusedPlane {

bool ScaleToPicture(const uint16_t* pRemapped, int nRows, int nCols, int nPlaneRows, int nPlaneCols, uint8_t* pPlane)
{
    // The plane sizes are tested before they serve as divisors. Zero rows or columns need their
    // own test, because 0 passes the remainder checks.
    if (!pRemapped || !pPlane || nPlaneRows <= 0 || nPlaneCols <= 0 || nRows % nPlaneRows != 0
        || nCols % nPlaneCols != 0 || nRows == 0 || nCols == 0)
        return false;
    const int nBlockRows = nRows / nPlaneRows;
    const int nBlockCols = nCols / nPlaneCols;
    const uint32_t nBlockCells = static_cast<uint32_t>(nBlockRows) * static_cast<uint32_t>(nBlockCols);
    std::vector<uint32_t> sums(static_cast<size_t>(nPlaneCols));
    for (int nPlaneRow = 0; nPlaneRow < nPlaneRows; ++nPlaneRow) {
        // One sum per output column, cleared for each output row.
        sums.assign(sums.size(), 0);
        for (int r = 0; r < nBlockRows; ++r) {
            const uint16_t* pRow = pRemapped + static_cast<size_t>(nPlaneRow * nBlockRows + r) * nCols;
            for (int c = 0; c < nCols; ++c)
                sums[static_cast<size_t>(c / nBlockCols)] += pRow[c];
        }
        uint8_t* pOut = pPlane + static_cast<size_t>(nPlaneRow) * nPlaneCols * 2;
        for (int c = 0; c < nPlaneCols; ++c) {
            // Adding half the block rounds to the nearest value: a sum of 10 over 4 cells gives
            // (10 + 2) / 4 = 3.
            const uint32_t nMean = (sums[static_cast<size_t>(c)] + nBlockCells / 2) / nBlockCells;
            pOut[2 * c] = static_cast<uint8_t>(nMean & 0xFF);
            pOut[2 * c + 1] = static_cast<uint8_t>(nMean >> 8);
        }
    }
    return true;
}

} // namespace FusedPlane
