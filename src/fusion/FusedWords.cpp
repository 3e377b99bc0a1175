/*
 * Builds rows of packed 32-bit pixels: Colour overwrites a row with palette words, while AddDetail
 * and Blend change words that are already there and so need a filled row. With SSE2 those two take
 * four pixels per step and leave the last nCount % 4 to the scalar helpers, which give the same
 * values, so the result does not depend on where the vector part ends. No state is kept between
 * calls, so separate rows can be processed in parallel.
 */
#include "FusedWords.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dual_align_fusion::fused_words {

namespace {
constexpr uint32_t kBlack = 0xFF000000u;

inline uint32_t Channel(uint32_t word, int k) { return (word >> (8 * k)) & 0xFF; }

// Clamps in int before packing, so a channel cannot spill into its neighbour: 250 + 10 gives 255,
// and 5 - 10 gives 0.
uint32_t AddDetailScalar(uint32_t word, int d)
{
    uint32_t result = word & 0xFF000000u;
    for (int k = 0; k < 3; ++k)
        result |= static_cast<uint32_t>(std::clamp(int(Channel(word, k)) + d, 0, 255)) << (8 * k);
    return result;
}

// The weights add up to 256, so the shift by 8 divides by their sum, rounding down: 200 and 100 at
// w 64 give (12800 + 19200) >> 8 = 125. The loop includes alpha, and 255 mixed with 255 stays 255.
uint32_t BlendScalar(uint32_t visible, uint32_t palette, uint32_t w)
{
    uint32_t result = 0;
    for (int k = 0; k < 4; ++k)
        result |= ((Channel(visible, k) * w + Channel(palette, k) * (256 - w)) >> 8) << (8 * k);
    return result;
}

#if defined(__SSE2__)
// Four mask bytes widened to four lanes of all ones (set) or zeros.
inline __m128i MaskLanes(const uint8_t* pMask)
{
    int32_t nBytes;
    std::memcpy(&nBytes, pMask, sizeof(nBytes));
    __m128i m = _mm_cvtsi32_si128(nBytes);
    // Doubling twice fills each lane with four copies of its byte, so mask byte 1 becomes
    // 0x01010101. The comparison below is signed, so mask bytes have to stay within 0 to 127.
    m = _mm_unpacklo_epi8(m, m);
    m = _mm_unpacklo_epi16(m, m);
    return _mm_cmpgt_epi32(m, _mm_setzero_si128());
}

inline __m128i Select(__m128i mask, __m128i a, __m128i b)
{
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
#endif
} // namespace

void Colour(const uint8_t* grey, const uint8_t* thermalMask, const uint32_t* palette, int nCount, uint32_t* out)
{
    for (int n = 0; n < nCount; ++n)
        out[n] = thermalMask[n] ? palette[grey[n]] : kBlack;
}

void AddDetail(const int16_t* detail, int nCount, uint32_t* out)
{
    int n = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // The arguments run from the highest lane down, so lanes 3 and 7, the alpha of two pixels, get
    // no detail.
    const __m128i noAlpha = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    for (; n + 4 <= nCount; n += 4) {
        __m128i* pWords = reinterpret_cast<__m128i*>(out + n);
        const __m128i words = _mm_loadu_si128(pWords);
        const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(detail + n));
        const __m128i pairs = _mm_unpacklo_epi16(d, d); // d0 d0 d1 d1 d2 d2 d3 d3
        const __m128i low = _mm_and_si128(_mm_unpacklo_epi32(pairs, pairs), noAlpha);
        const __m128i high = _mm_and_si128(_mm_unpackhi_epi32(pairs, pairs), noAlpha);
        // The 16-bit sum saturates instead of wrapping, and the unsigned pack then limits it to 0
        // .. 255, as the scalar clamp does.
        const __m128i sumLow = _mm_adds_epi16(_mm_unpacklo_epi8(words, zero), low);
        const __m128i sumHigh = _mm_adds_epi16(_mm_unpackhi_epi8(words, zero), high);
        _mm_storeu_si128(pWords, _mm_packus_epi16(sumLow, sumHigh));
    }
#endif
    for (; n < nCount; ++n)
        out[n] = AddDetailScalar(out[n], detail[n]);
}

void Blend(const uint32_t* visible, const uint8_t* visibleMask, const uint8_t* thermalMask, uint32_t w, int nCount,
           uint32_t* out)
{
    int n = 0;
#if defined(__SSE2__)
    // Both products stay below 255 x 256 and so does their sum: unsigned 16-bit lanes hold it.
    const __m128i zero = _mm_setzero_si128();
    const __m128i visibleWeight = _mm_set1_epi16(static_cast<int16_t>(w));
    const __m128i paletteWeight = _mm_set1_epi16(static_cast<int16_t>(256 - w));
    const auto blendHalf = [&](__m128i v, __m128i p) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, visibleWeight), _mm_mullo_epi16(p, paletteWeight)), 8);
    };
    for (; n + 4 <= nCount; n += 4) {
        __m128i* pWords = reinterpret_cast<__m128i*>(out + n);
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(visible + n));
        const __m128i p = _mm_loadu_si128(pWords);
        const __m128i blended = _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(p, zero)),
                                                 blendHalf(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(p, zero)));
        const __m128i visibleSet = MaskLanes(visibleMask + n), thermalSet = MaskLanes(thermalMask + n);
        // The inner choice is between the blend and the plain visible word; the outer one writes p
        // back unchanged where the visible mask is clear.
        const __m128i result = Select(visibleSet, Select(thermalSet, blended, v), p);
        _mm_storeu_si128(pWords, result);
    }
#endif
    for (; n < nCount; ++n)
        if (visibleMask[n])
            out[n] = thermalMask[n] ? BlendScalar(visible[n], out[n], w) : visible[n];
}

} // namespace dual_align_fusion::fused_words
