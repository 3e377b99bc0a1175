/*
 * Fills a table of temperatures on demand, with a bitmap marking the entries computed under the
 * current rule. Reset must run before anything is learnt, because Compute dereferences the rule.
 */
#include "TempValueCache.h"

#include <algorithm>

namespace {
constexpr int kRawValueCount = 65536;
} // namespace

TempValueCache::TempValueCache()
    : m_values(new float[kRawValueCount]), m_known(kRawValueCount / kWordBits, 0), m_nFirstWord(0), m_nLastWord(-1)
{
}

void TempValueCache::Reset(const TempPixelRule& rule)
{
    m_rule = rule;
    if (m_nFirstWord <= m_nLastWord)
        std::fill(m_known.begin() + m_nFirstWord, m_known.begin() + m_nLastWord + 1, 0);
    // An empty range: the next Compute's min and max both settle on its word.
    m_nFirstWord = static_cast<int>(m_known.size());
    m_nLastWord = -1;
}

void TempValueCache::Compute(uint16_t nRaw)
{
    m_values[nRaw] = m_rule->FromRaw(nRaw);
    const int nWord = nRaw / kWordBits;
    // Raw value 130 sets bit 2 of word 2.
    m_known[static_cast<size_t>(nWord)] |= uint64_t(1) << (nRaw % kWordBits);
    m_nFirstWord = std::min(m_nFirstWord, nWord);
    m_nLastWord = std::max(m_nLastWord, nWord);
}

void TempValueCache::LearnRange(int nLowest, int nHighest)
{
    for (int nRaw = std::max(nLowest, 0); nRaw <= std::min(nHighest, kRawValueCount - 1); ++nRaw)
        Learn(static_cast<uint16_t>(nRaw));
}
