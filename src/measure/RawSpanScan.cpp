/*
 * Scans runs of little-endian 16-bit values for their extremes, their sum and the position of a
 * value. Each public function chooses at run time between an AVX2 version and a portable loop. The
 * vector versions take 16 values at a time and differ in the remainder: Summarize and Range read a
 * last vector that overlaps values already seen, while Find passes what is left to the portable
 * loop.
 */
#include "RawSpanScan.h"

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#define RAW_SPAN_X86 1
// Lets single functions use AVX2 while the rest of the file is built for the baseline processor.
// Such functions may run only after HaveAvx2 has said yes.
#define RAW_SPAN_AVX2 __attribute__((target("avx2")))
#else
#define RAW_SPAN_X86 0
#endif

namespace {

// Joining single bytes makes alignment and the host's byte order irrelevant: bytes 0x34, 0x12 give
// 0x1234.
int ValueAt(const uint8_t* pBytes, int k) { return pBytes[2 * k] | (pBytes[2 * k + 1] << 8); }

RawSpanScan::Summary SummarizePortable(const uint8_t* pBytes, int nCount)
{
    // Both start at the opposite end of the range, so the first value replaces them. An empty run
    // would come out as minimum 65535 and maximum 0.
    int nMin = 0xFFFF, nMax = 0;
    uint64_t nSum = 0;
    for (int k = 0; k < nCount; ++k) {
        const int v = ValueAt(pBytes, k);
        nMin = std::min(nMin, v);
        nMax = std::max(nMax, v);
        nSum += static_cast<uint64_t>(v);
    }
    return {nMin, nMax, nSum};
}

int FindPortable(const uint8_t* pBytes, int nCount, int nValue, bool bFromEnd)
{
    for (int n = 0; n < nCount; ++n) {
        // The index returned is counted from the start in both directions; with five values the
        // backward search begins at k = 4.
        const int k = bFromEnd ? nCount - 1 - n : n;
        if (ValueAt(pBytes, k) == nValue)
            return k;
    }
    return -1;
}

#if RAW_SPAN_X86
constexpr int kLanes = 16;
// Vectors summed in 32-bit lanes before the lanes are folded into the total: each vector adds two values of at most
// 2^15 in magnitude to a lane, so 2^13 vectors stay far inside the lane.
constexpr int kBlockVectors = 8192;

bool HaveAvx2()
{
    // The processor is asked once; later calls read the stored answer.
    static const bool bHave = __builtin_cpu_supports("avx2");
    return bHave;
}

RAW_SPAN_AVX2 __m256i Load(const uint8_t* pBytes, int k)
{
    // k counts values, not bytes. The load needs no alignment but reads 32 bytes, so k + 16 must
    // not pass the end of the run.
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pBytes + 2 * k));
}

RAW_SPAN_AVX2 int HorizontalMin(__m256i v)
{
    // The minpos instruction handles eight unsigned words and nothing wider, so the two halves are
    // merged first.
    const __m128i m = _mm_min_epu16(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    return _mm_extract_epi16(_mm_minpos_epu16(m), 0);
}

// The largest value is the smallest of the complements.
RAW_SPAN_AVX2 int HorizontalMax(__m256i v)
{
    const __m128i m = _mm_max_epu16(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    return 0xFFFF - _mm_extract_epi16(_mm_minpos_epu16(_mm_xor_si128(m, _mm_set1_epi16(-1))), 0);
}

RAW_SPAN_AVX2 int64_t HorizontalSum(__m256i v)
{
    // Widened to 64 bits before adding: a full block can bring a lane to 2^29 in magnitude, and
    // eight such lanes would overflow 32 bits.
    const __m256i wide = _mm256_add_epi64(_mm256_cvtepi32_epi64(_mm256_castsi256_si128(v)),
                                          _mm256_cvtepi32_epi64(_mm256_extracti128_si256(v, 1)));
    const __m128i s = _mm_add_epi64(_mm256_castsi256_si128(wide), _mm256_extracti128_si256(wide, 1));
    return _mm_cvtsi128_si64(s) + _mm_extract_epi64(s, 1);
}

// Each value less 2^15, as a signed word.
RAW_SPAN_AVX2 __m256i Biased(__m256i v) { return _mm256_xor_si256(v, _mm256_set1_epi16(static_cast<short>(0x8000))); }

// Neighbouring signed words added into 32-bit lanes.
RAW_SPAN_AVX2 __m256i PairSums(__m256i v) { return _mm256_madd_epi16(v, _mm256_set1_epi16(1)); }

// The lanes of the last, overlapping vector that hold values not taken yet: the last nRest of 16.
RAW_SPAN_AVX2 __m256i FreshLanes(int nRest)
{
    const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // With nRest = 3 the threshold is 12, so lanes 13, 14 and 15 become all ones and the others
    // zero.
    return _mm256_cmpgt_epi16(lane, _mm256_set1_epi16(static_cast<short>(kLanes - 1 - nRest)));
}

RAW_SPAN_AVX2 RawSpanScan::Summary SummarizeAvx2(const uint8_t* pBytes, int nCount)
{
    // Below 16 values the overlapping last load would begin before pBytes.
    if (nCount < kLanes)
        return SummarizePortable(pBytes, nCount);
    __m256i vMin = _mm256_set1_epi16(-1), vMax = _mm256_setzero_si256();
    int64_t nBiased = 0;
    const int nWhole = nCount - nCount % kLanes;
    int k = 0;
    while (k < nWhole) {
        const int nEnd = std::min(nWhole, k + kBlockVectors * kLanes);
        __m256i vSum = _mm256_setzero_si256();
        for (; k < nEnd; k += kLanes) {
            const __m256i v = Load(pBytes, k);
            vMin = _mm256_min_epu16(vMin, v);
            vMax = _mm256_max_epu16(vMax, v);
            // The pairwise addition reads words as signed, so 40000 would count as -25536. Less
            // the bias it goes in as 7232.
            vSum = _mm256_add_epi32(vSum, PairSums(Biased(v)));
        }
        nBiased += HorizontalSum(vSum);
    }
    if (k < nCount) {
        // The last 16 values: those taken already change no extreme and are left out of the sum.
        const __m256i v = Load(pBytes, nCount - kLanes);
        vMin = _mm256_min_epu16(vMin, v);
        vMax = _mm256_max_epu16(vMax, v);
        // For 40 values the loop has taken 32 and this vector starts at 24. Its first eight lanes
        // are values 24 to 31, already summed, so the mask zeroes them after the bias is applied;
        // masking first would leave -32768 in each.
        nBiased += HorizontalSum(PairSums(_mm256_and_si256(Biased(v), FreshLanes(nCount - k))));
    }
    // Gives back the 2^15 taken from each value. For two values, 40000 and 10, the biased sum is
    // 7232 - 32758 = -25526, and adding 65536 gives 40010.
    return {HorizontalMin(vMin), HorizontalMax(vMax), static_cast<uint64_t>(nBiased + 0x8000LL * nCount)};
}

RAW_SPAN_AVX2 void RangeAvx2(const uint8_t* pBytes, int nCount, uint16_t* pMin, uint16_t* pMax)
{
    if (nCount < kLanes) {
        const RawSpanScan::Summary s = SummarizePortable(pBytes, nCount);
        *pMin = static_cast<uint16_t>(s.nMin);
        *pMax = static_cast<uint16_t>(s.nMax);
        return;
    }
    __m256i vMin = _mm256_set1_epi16(-1), vMax = _mm256_setzero_si256();
    // With 20 values the second round has k = 16 and loads from 4 instead, ending exactly at the
    // last value.
    for (int k = 0; k < nCount; k += kLanes) {
        // The last vector may overlap the one before: the extremes do not mind.
        const __m256i v = Load(pBytes, std::min(k, nCount - kLanes));
        vMin = _mm256_min_epu16(vMin, v);
        vMax = _mm256_max_epu16(vMax, v);
    }
    *pMin = static_cast<uint16_t>(HorizontalMin(vMin));
    *pMax = static_cast<uint16_t>(HorizontalMax(vMax));
}

// Two bits of the byte mask per equal value.
RAW_SPAN_AVX2 unsigned EqualMask(const uint8_t* pBytes, int k, __m256i target)
{
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(Load(pBytes, k), target)));
}

RAW_SPAN_AVX2 int FindAvx2(const uint8_t* pBytes, int nCount, int nValue, bool bFromEnd)
{
    // Only the low 16 bits take part in the comparison, so nValue must lie in 0..65535.
    const __m256i target = _mm256_set1_epi16(static_cast<short>(nValue));
    if (!bFromEnd) {
        int k = 0;
        for (; k + kLanes <= nCount; k += kLanes) {
            // The lowest set bit belongs to the first equal value, and halving turns its byte
            // number into a lane: mask 0x30 gives 4 / 2 = 2. The bit count is undefined for zero,
            // which the condition excludes.
            if (const unsigned nMask = EqualMask(pBytes, k, target))
                return k + __builtin_ctz(nMask) / 2;
        }
        // The tail is searched as a run of its own, so its index is moved by k, but a miss must
        // stay -1.
        const int nTail = FindPortable(pBytes + 2 * k, nCount - k, nValue, false);
        return nTail < 0 ? -1 : k + nTail;
    }
    int k = nCount;
    for (; k >= kLanes; k -= kLanes) {
        // Here the highest set bit marks the last equal value: mask 0x30 gives (31 - 26) / 2 =
        // lane 2.
        if (const unsigned nMask = EqualMask(pBytes, k - kLanes, target))
            return k - kLanes + (31 - __builtin_clz(nMask)) / 2;
    }
    // Fewer than 16 values remain, at the start of the run, so the index needs no shift.
    return FindPortable(pBytes, k, nValue, true);
}
#endif

} // namespace

namespace RawSpanScan {

Summary Summarize(const uint8_t* pBytes, int nCount)
{
#if RAW_SPAN_X86
    if (HaveAvx2())
        return SummarizeAvx2(pBytes, nCount);
#endif
    return SummarizePortable(pBytes, nCount);
}

void Range(const uint8_t* pBytes, int nCount, uint16_t* pMin, uint16_t* pMax)
{
#if RAW_SPAN_X86
    if (HaveAvx2()) {
        RangeAvx2(pBytes, nCount, pMin, pMax);
        return;
    }
#endif
    const Summary s = SummarizePortable(pBytes, nCount);
    *pMin = static_cast<uint16_t>(s.nMin);
    *pMax = static_cast<uint16_t>(s.nMax);
}

int Find(const uint8_t* pBytes, int nCount, int nValue, bool bFromEnd)
{
#if RAW_SPAN_X86
    if (HaveAvx2())
        return FindAvx2(pBytes, nCount, nValue, bFromEnd);
#endif
    return FindPortable(pBytes, nCount, nValue, bFromEnd);
}

} // namespace RawSpanScan
