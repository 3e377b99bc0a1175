/* 14-bit and 16-bit grey planes to 8-bit formats.
 *
 * The divisions of the rules are done by exact shift forms, checked over every 16-bit input by
 * the tests: v * 255 / 16383 == (t + (t >> 14) + 1) >> 14 with t = v * 255 (v <= 16383), and
 * v * 255 / 65535 == v / 257 == (v * 65281) >> 24.
 *
 * The vector form of the 14-bit rule: with a = v >> 6 and b = v & 63, v * 255 / 16383 is a, or
 * a - 1 where 255 v < 16383 a, that is where 256 b + a < v (both sides fit 15 bits for v below
 * 16384). Values above 16383 give a >= 256, which the final byte packing turns into 255 just as
 * the limit to 16383 would, whatever the comparison says. */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

#include <string.h>

enum { Y14_MAX = 16383, CHROMA_NEUTRAL = 128, Y16_TO_Y14_STEP = 32 };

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
#define FRMCONV_WIDTH 256
#include "frmconv_grey_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "frmconv_grey_kernels.h"
#undef FRMCONV_WIDTH
#endif

static void grey_convert(const uint16_t* src, size_t pixels, grey_rule rule, grey_layout layout,
                         uint8_t* dst)
{
    size_t done = 0;
    FRMCONV_VECTOR(done, grey, src, pixels, rule, layout, dst);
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
