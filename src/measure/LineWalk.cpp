#include "LineWalk.h"

#include <QtEndian>

#include <algorithm>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {
// A pixel's value packed above its step, so that one comparison finds the extreme and, among equal values, the
// earliest pixel: the step itself for the smallest value, its complement for the largest.
constexpr uint32_t kStepBits = 16;
constexpr uint32_t kStepMask = (1u << kStepBits) - 1;
// Shorter lines are walked one pixel after another: the vectors' gathers and divisions would take longer.
constexpr int kVectorsFrom = 32;

#if defined(__x86_64__)
bool HaveAvx2()
{
    static const bool bHave = __builtin_cpu_supports("avx2");
    return bHave;
}
#endif
} // namespace

LineWalk::Result LineWalk::Walk(const uint8_t* pTempData, Kernels eKernels) const
{
#if defined(__x86_64__)
    if (eKernels == Kernels::Best && Pixels() >= kVectorsFrom && HaveAvx2())
        return WalkAvx2(pTempData);
#endif
    return WalkPortable(pTempData);
}

LineWalk::Result LineWalk::WalkPortable(const uint8_t* pTempData) const
{
    // One chain of dependent steps; the minor step is a mask, since whether it comes follows no pattern a branch
    // could learn. The packed steps count the major steps above the minor ones.
    constexpr int kValueShift = 32, kMajorShift = 16;
    constexpr uint64_t kStepsMask = 0xFFFFFFFFu;
    uint64_t nMax = 0, nMin = ~uint64_t(0), nSum = 0, nSteps = 0;
    const uint8_t* pPixel = pTempData + 2 * static_cast<ptrdiff_t>(m_nOrigin);
    const ptrdiff_t nMajorBytes = 2 * static_cast<ptrdiff_t>(m_nMajorIndex);
    const ptrdiff_t nMinorBytes = 2 * static_cast<ptrdiff_t>(m_nMinorIndex);
    // f - 1, negative before a minor step; as wide as the pointer, so that its sign is the pointer's mask.
    const ptrdiff_t gMinor = 2 * static_cast<ptrdiff_t>(m_nMajor), gEvery = -2 * static_cast<ptrdiff_t>(m_nMinor);
    ptrdiff_t g = m_nMajor - 2 * static_cast<ptrdiff_t>(m_nMinor) - 1;
    for (int nLeft = m_nMajor + 1; nLeft > 0; --nLeft) {
        const uint64_t nRaw = qFromLittleEndian<quint16>(pPixel);
        nSum += nRaw;
        nMax = std::max(nMax, nRaw << kValueShift | (nSteps ^ kStepsMask));
        nMin = std::min(nMin, nRaw << kValueShift | nSteps);
        const ptrdiff_t m = g >> 63;
        g += gEvery + (m & gMinor);
        pPixel += nMajorBytes + (m & nMinorBytes);
        nSteps += (uint64_t(1) << kMajorShift) + static_cast<uint64_t>(m & 1);
    }
    const auto at = [](uint64_t nPacked) {
        return Step{static_cast<int>(nPacked >> kMajorShift), static_cast<int>(nPacked & kStepMask)};
    };
    Result result;
    result.nMax = static_cast<int>(nMax >> kValueShift);
    result.maxAt = at((nMax & kStepsMask) ^ kStepsMask);
    result.nMin = static_cast<int>(nMin >> kValueShift);
    result.minAt = at(nMin & kStepsMask);
    result.nSum = nSum;
    return result;
}

#if defined(__x86_64__)
// Eight steps at a time, each from the closed form: j = floor((2 k minor - major) / (2 major)) + 1 minor steps
// before step k. For lines of at most kMaxPixels the numerator is below 2^24 and the single-precision quotient
// lies nearer to the true one than any other fraction with that denominator does, so its floor is exact.
LineWalk::Result LineWalk::WalkAvx2(const uint8_t* pTempData) const
{
    const int nCount = m_nMajor + 1;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i eight = _mm256_set1_epi32(8);
    const __m256 twiceMajor = _mm256_set1_ps(2.0f * static_cast<float>(m_nMajor));
    const __m256i minorIndex = _mm256_set1_epi32(m_nMinorIndex);
    const __m256i low = _mm256_set1_epi32(static_cast<int>(kStepMask));
    const __m256i allSet = _mm256_set1_epi32(-1);
    __m256i k = lane;
    __m256i a = _mm256_sub_epi32(_mm256_mullo_epi32(k, _mm256_set1_epi32(2 * m_nMinor)), _mm256_set1_epi32(m_nMajor));
    // The index without the minor steps, and with one of them: j - 1 is what the floor gives.
    __m256i majorPart = _mm256_add_epi32(_mm256_mullo_epi32(k, _mm256_set1_epi32(m_nMajorIndex)),
                                         _mm256_set1_epi32(m_nOrigin + m_nMinorIndex));
    __m256i vMax = _mm256_setzero_si256(), vMin = _mm256_set1_epi32(-1), vSum = _mm256_setzero_si256();
    for (int nBase = 0; nBase < nCount; nBase += 8) {
        const __m256i valid = _mm256_cmpgt_epi32(_mm256_set1_epi32(nCount - nBase), lane);
        const __m256i minorBefore = _mm256_cvttps_epi32(_mm256_floor_ps(_mm256_div_ps(_mm256_cvtepi32_ps(a), twiceMajor)));
        const __m256i index = _mm256_add_epi32(majorPart, _mm256_mullo_epi32(minorBefore, minorIndex));
        // The 4-byte word that holds the pixel, at an offset that keeps it inside the plane, then its half.
        const __m256i words = _mm256_mask_i32gather_epi32(
            _mm256_setzero_si256(), reinterpret_cast<const int*>(pTempData),
            _mm256_and_si256(_mm256_slli_epi32(index, 1), _mm256_set1_epi32(~3)), valid, 1);
        const __m256i value = _mm256_and_si256(
            _mm256_srlv_epi32(words, _mm256_slli_epi32(_mm256_and_si256(index, _mm256_set1_epi32(1)), 4)), low);
        const __m256i high = _mm256_slli_epi32(value, kStepBits);
        vMax = _mm256_max_epu32(vMax, _mm256_and_si256(_mm256_or_si256(high, _mm256_xor_si256(k, low)), valid));
        vMin = _mm256_min_epu32(vMin, _mm256_or_si256(_mm256_or_si256(high, k), _mm256_xor_si256(valid, allSet)));
        vSum = _mm256_add_epi32(vSum, value); // masked lanes gathered nothing: zero
        k = _mm256_add_epi32(k, eight);
        a = _mm256_add_epi32(a, _mm256_set1_epi32(16 * m_nMinor));
        majorPart = _mm256_add_epi32(majorPart, _mm256_set1_epi32(8 * m_nMajorIndex));
    }
    __m128i m = _mm_max_epu32(_mm256_castsi256_si128(vMax), _mm256_extracti128_si256(vMax, 1));
    m = _mm_max_epu32(m, _mm_shuffle_epi32(m, 0x4E));
    m = _mm_max_epu32(m, _mm_shuffle_epi32(m, 0xB1));
    __m128i n = _mm_min_epu32(_mm256_castsi256_si128(vMin), _mm256_extracti128_si256(vMin, 1));
    n = _mm_min_epu32(n, _mm_shuffle_epi32(n, 0x4E));
    n = _mm_min_epu32(n, _mm_shuffle_epi32(n, 0xB1));
    __m128i s = _mm_add_epi32(_mm256_castsi256_si128(vSum), _mm256_extracti128_si256(vSum, 1));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
    const auto nMax = static_cast<uint32_t>(_mm_cvtsi128_si32(m)), nMin = static_cast<uint32_t>(_mm_cvtsi128_si32(n));
    Result result;
    result.nMax = static_cast<int>(nMax >> kStepBits);
    const int kMax = static_cast<int>((nMax & kStepMask) ^ kStepMask);
    result.maxAt = Step{kMax, MinorSteps(kMax)};
    result.nMin = static_cast<int>(nMin >> kStepBits);
    const int kMin = static_cast<int>(nMin & kStepMask);
    result.minAt = Step{kMin, MinorSteps(kMin)};
    result.nSum = static_cast<uint32_t>(_mm_cvtsi128_si32(s));
    return result;
}
#endif
