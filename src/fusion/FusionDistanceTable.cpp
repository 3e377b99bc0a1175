/*
 * Holds a copy of the written entries of the distance table, so that a reader can look distances
 * up without the engine lock while a later set-up rewrites the table.
 */
#include "FusionDistanceTable.h"

#include <algorithm>

#include "FusionEngine.h"

FusionDistanceTable::FusionDistanceTable(const float* pEntries, int nCount)
    : m_entries(pEntries, pEntries + std::clamp(nCount, 0, kCapacity))
{
}

float* FusionDistanceTable::Data() { return g_fFusionDistanceTable; }

FusionDistanceTable FusionDistanceTable::Read()
{
    FusionDistanceTable table;
    // Sized to the full capacity for the copy, then cut to the number of entries copied, 0 before
    // any set-up.
    table.m_entries.resize(kCapacity);
    table.m_entries.resize(static_cast<size_t>(
        dual_align_fusion::fusion_copy_distance_table(Data(), table.m_entries.data(), kCapacity)));
    return table;
}

float FusionDistanceTable::Distance(int nIndex) const
{
    if (m_entries.empty())
        return 0.0f;
    return m_entries[static_cast<size_t>(std::clamp(nIndex, 0, Count() - 1))];
}
