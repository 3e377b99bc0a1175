// The smallest and largest raw value of a stretch of a temperature plane, their sum, and where a value first
// occurs: the inner loops of the statistics, with the widest vectors the processor has.
#pragma once

#include <cstdint>

namespace RawSpanScan {

struct Summary {
    int nMin = 0, nMax = 0;
    uint64_t nSum = 0;
};

// The summary of nCount >= 1 little-endian 16-bit values from pBytes on.
[[nodiscard]] Summary Summarize(const uint8_t* pBytes, int nCount);
// The same without the sum.
void Range(const uint8_t* pBytes, int nCount, uint16_t* pMin, uint16_t* pMax);
// The position (0 .. nCount - 1) of the first value equal to nValue, counted from the start, or from the end when
// bFromEnd; -1 when there is none.
[[nodiscard]] int Find(const uint8_t* pBytes, int nCount, int nValue, bool bFromEnd);

} // namespace RawSpanScan
