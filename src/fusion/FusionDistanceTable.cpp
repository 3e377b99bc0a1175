#include "FusionDistanceTable.h"

#include <algorithm>

#include "FusionEngine.h"

FusionDistanceTable::FusionDistanceTable(const float* pEntries, int nCount)
    : m_nCount(std::clamp(nCount, 0, kCapacity))
{
    std::copy(pEntries, pEntries + m_nCount, m_entries.begin());
}

float* FusionDistanceTable::Data() { return g_fFusionDistanceTable; }

FusionDistanceTable FusionDistanceTable::Read()
{
    FusionDistanceTable table;
    table.m_nCount = dual_align_fusion::fusion_copy_distance_table(Data(), table.m_entries.data(), kCapacity);
    return table;
}

float FusionDistanceTable::Distance(int nIndex) const
{
    if (m_nCount <= 0)
        return 0.0f;
    return m_entries[std::clamp(nIndex, 0, m_nCount - 1)];
}
