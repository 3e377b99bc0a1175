/* 14-bit and 16-bit grey planes to 8-bit formats.
 *
 * The divisions of the rules are done by exact shift forms, checked over every 16-bit input by
 * the tests: v * 255 / 16383 == (t + (t >> 14) + 1) >> 14 with t = v * 255 (v <= 16383), and
 * v * 255 / 65535 == v / 257 == (v * 65281) >> 24. */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

#include <string.h>

enum { Y14_MAX = 16383, CHROMA_NEUTRAL = 128, Y16_TO_Y14_STEP = 32, GREY_BLOCK = 16 };

static inline uint8_t y14_to_8(uint16_t v)
{
    const uint32_t t = (v > Y14_MAX ? Y14_MAX : v) * 255u;
    return (uint8_t)((t + (t >> 14) + 1) >> 14);
}

static inline uint8_t y16_to_8(uint16_t v)
{
    return (uint8_t)(((uint32_t)v * 65281u) >> 24);
}

typedef enum grey_rule { RULE_Y14, RULE_Y16 } grey_rule;

/* What is written per pixel. */
typedef enum grey_layout { OUT_Y8, OUT_RGB, OUT_YUV444 } grey_layout;

static void grey_scalar(const uint16_t* src, size_t first, size_t last, grey_rule rule,
                        grey_layout layout, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t g = rule == RULE_Y14 ? y14_to_8(src[i]) : y16_to_8(src[i]);
        switch (layout) {
        case OUT_Y8:
            dst[i] = g;
            break;
        case OUT_RGB:
            dst[3 * i] = dst[3 * i + 1] = dst[3 * i + 2] = g;
            break;
        case OUT_YUV444:
            dst[3 * i] = g;
            dst[3 * i + 1] = dst[3 * i + 2] = CHROMA_NEUTRAL;
            break;
        }
    }
}

#if FRMCONV_HAVE_X86
/* 16 values to their 8-bit grey in 16-bit lanes. For Y14, with s = v * 255 >> 14 (a mulhi by
 * 1020) and the low 14 bits of v * 255, (v * 255 + s + 1) >> 14 == s + ((low + s + 1) >> 14). */
static inline FRMCONV_AVX2 __m256i grey16(__m256i v, grey_rule rule)
{
    if (rule == RULE_Y16)
        return _mm256_srli_epi16(_mm256_mulhi_epu16(v, _mm256_set1_epi16((short)65281)), 8);
    v = _mm256_min_epu16(v, _mm256_set1_epi16(Y14_MAX));
    const __m256i s = _mm256_mulhi_epu16(v, _mm256_set1_epi16(1020));
    const __m256i low = _mm256_and_si256(_mm256_mullo_epi16(v, _mm256_set1_epi16(255)),
                                         _mm256_set1_epi16(0x3FFF));
    const __m256i carry = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(low, s), _mm256_set1_epi16(1)), 14);
    return _mm256_add_epi16(s, carry);
}

static FRMCONV_AVX2 size_t grey_avx2(const uint16_t* src, size_t pixels, grey_rule rule,
                                     grey_layout layout, uint8_t* dst)
{
    const __m256i neutral = _mm256_set1_epi16(CHROMA_NEUTRAL);
    size_t i = 0;
    for (; i + 2 * GREY_BLOCK <= pixels; i += 2 * GREY_BLOCK) {
        const __m256i a = grey16(_mm256_loadu_si256((const __m256i*)(src + i)), rule);
        const __m256i b = grey16(_mm256_loadu_si256((const __m256i*)(src + i + GREY_BLOCK)), rule);
        switch (layout) {
        case OUT_Y8:
            _mm256_storeu_si256((__m256i*)(dst + i),
                                _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
            break;
        case OUT_RGB:
            store_rgb96((px16) { a, a, a }, (px16) { b, b, b }, dst + 3 * i);
            break;
        case OUT_YUV444:
            store_rgb96((px16) { a, neutral, neutral }, (px16) { b, neutral, neutral }, dst + 3 * i);
            break;
        }
    }
    return i;
}
#endif

static void grey_convert(const uint16_t* src, size_t pixels, grey_rule rule, grey_layout layout,
                         uint8_t* dst)
{
    size_t done = 0;
#if FRMCONV_HAVE_X86
    if (frmconv_has_avx2())
        done = grey_avx2(src, pixels, rule, layout, dst);
#endif
    grey_scalar(src, done, pixels, rule, layout, dst);
}

int y14_to_y8(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y14, OUT_Y8, dst);
    return FRMCONV_OK;
}

int y14_to_rgb(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y14, OUT_RGB, dst);
    return FRMCONV_OK;
}

int y14_to_yuv444(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y14, OUT_YUV444, dst);
    return FRMCONV_OK;
}

int y14_to_nv12(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y14, OUT_Y8, dst);
    memset(dst + pixels, CHROMA_NEUTRAL, ((size_t)pixels + 1) / 2);
    return FRMCONV_OK;
}

int y16_to_nv12(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y16, OUT_Y8, dst);
    memset(dst + pixels, CHROMA_NEUTRAL, ((size_t)pixels + 1) / 2);
    return FRMCONV_OK;
}

int y16_to_rgb(const uint16_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    grey_convert(src, frmconv_count(width, height), RULE_Y16, OUT_RGB, dst);
    return FRMCONV_OK;
}

static void shift_block(const uint16_t* restrict src, uint16_t* restrict dst)
{
    for (int k = 0; k < Y16_TO_Y14_STEP; ++k)
        dst[k] = (uint16_t)(src[k] >> 2);
}

int y16_to_y14(const uint16_t* src, int pixels, uint16_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    const size_t count = (size_t)pixels;
    size_t i = 0;
    const uintptr_t s = (uintptr_t)src, d = (uintptr_t)dst, bytes = count * sizeof *src;
    const int overlap = s < d + bytes && d < s + bytes;
    if (!overlap) {
        for (; i + Y16_TO_Y14_STEP <= count; i += Y16_TO_Y14_STEP)
            shift_block(src + i, dst + i);
    }
    /* Overlapping buffers (in place included) go value by value, front to back. */
    for (; i < count; ++i)
        dst[i] = (uint16_t)(src[i] >> 2);
    return FRMCONV_OK;
}
