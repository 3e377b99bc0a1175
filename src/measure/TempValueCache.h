// The temperatures of raw values under one pixel rule, each worked out the first time a shape needs it: a plane
// holds far fewer distinct values than pixels, a shape only some of them, and the correction is the expensive
// part of the rule. Results are bit-identical to TempPixelRule::FromRaw.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "TempPixelRule.h"

class TempValueCache {
public:
    TempValueCache();

    // Forgets every value and takes the rule (its correction snapshot must outlive the values' use).
    void Reset(const TempPixelRule& rule);

    void Learn(uint16_t nRaw)
    {
        if (!IsKnown(nRaw))
            Compute(nRaw);
    }
    // Every value from nLowest to nHighest.
    void LearnRange(int nLowest, int nHighest);

    // Indexed by raw value; only learnt values may be read.
    [[nodiscard]] const float* Values() const { return m_values.get(); }

private:
    static constexpr int kWordBits = 64;

    bool IsKnown(uint16_t nRaw) const { return (m_known[nRaw / kWordBits] >> (nRaw % kWordBits)) & 1u; }
    void Compute(uint16_t nRaw);

    std::optional<TempPixelRule> m_rule;
    std::unique_ptr<float[]> m_values;
    std::vector<uint64_t> m_known; // one bit per raw value
    // The words of m_known written since the last reset, so that a reset clears only those.
    int m_nFirstWord;
    int m_nLastWord;
};
