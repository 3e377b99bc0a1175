// The process-wide table of fusion distances that the dual-light camera hands to fusion_init, and a consistent
// copy of it for readers in other threads.
#pragma once

#include <vector>

#include "PublicDefsData.h"

class FusionDistanceTable {
public:
    static constexpr int kCapacity = kFusionDistanceCount;

    // The table itself, kCapacity entries, for fusion_init.
    static float* Data();

    // A copy of the entries the last set-up wrote, taken under the engine lock.
    static FusionDistanceTable Read();

    // No entries.
    FusionDistanceTable() = default;
    // The first nCount (at most kCapacity) of the given entries.
    FusionDistanceTable(const float* pEntries, int nCount);

    [[nodiscard]] int Count() const { return static_cast<int>(m_entries.size()); }
    // The distance of entry nIndex, clamped into the written entries; 0 when none is written.
    [[nodiscard]] float Distance(int nIndex) const;

private:
    std::vector<float> m_entries;
};
