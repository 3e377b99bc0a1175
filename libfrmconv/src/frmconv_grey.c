/* 14-bit and 16-bit grey planes to 8-bit formats.
 *
 * The divisions of the rules are done by exact multiply-and-shift forms, found and checked over
 * every input by trying them all: v * 255 / 16383 == (v * 16321) >> 20 for v <= 16383, and
 * v * 255 / 65535 == v / 257 == (v * 65281) >> 24. In 16-bit vector lanes both are one
 * multiply-high and a shift; 14-bit values above 16383 give 255 to 1020 there, which the final
 * byte packing turns into 255 just as the limit to 16383 would. */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

#include <string.h>

enum { Y14_MAX = 16383, CHROMA_NEUTRAL = 128, Y16_TO_Y14_STEP = 32, Y14_MUL = 16321, Y14_SHIFT = 4 /* after the multiply-high */ };

static inline uint8_t y14_to_8(uint16_t v)
{
    return (uint8_t)(((uint32_t)(v > Y14_MAX ? Y14_MAX : v) * Y14_MUL) >> (16 + Y14_SHIFT));
}

static inline uint8_t y16_to_8(uint16_t v)
{
    return (uint8_t)(((uint32_t)v * 65281u) >> 24);
}

typedef enum grey_rule { RULE_Y14, RULE_Y16 } grey_rule;

/* What is written per pixel. */
/* OUT_NV12: Y8, and (in the vector kernels) the neutral chroma plane that follows it. */
typedef enum grey_layout { OUT_Y8, OUT_RGB, OUT_YUV444, OUT_NV12 } grey_layout;

static void grey_scalar(const uint16_t* src, size_t first, size_t last, grey_rule rule,
                        grey_layout layout, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t g = rule == RULE_Y14 ? y14_to_8(src[i]) : y16_to_8(src[i]);
        switch (layout) {
        case OUT_Y8:
        case OUT_NV12:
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
    /* The vector loads start on a cache line: a load across two lines costs two. */
    size_t head = (size_t)(-(uintptr_t)src % 64) / sizeof *src;
    head = head < pixels ? head : pixels;
    grey_scalar(src, 0, head, rule, layout, dst);
    size_t done = 0;
    const size_t out_bytes = layout == OUT_RGB || layout == OUT_YUV444 ? 3 : 1; /* per pixel */
    FRMCONV_VECTOR(done, grey, src + head, pixels - head, pixels - head, rule, layout, dst + out_bytes * head);
    grey_scalar(src, head + done, pixels, rule, layout, dst);
    /* The vector kernels filled the first done / 2 bytes of the chroma (all alike, wherever they lie). */
    if (layout == OUT_NV12)
        memset(dst + pixels + done / 2, CHROMA_NEUTRAL, (pixels + 1) / 2 - done / 2);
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
    grey_convert(src, (size_t)pixels, RULE_Y14, OUT_NV12, dst);
    return FRMCONV_OK;
}

int y16_to_nv12(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    grey_convert(src, (size_t)pixels, RULE_Y16, OUT_NV12, dst);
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
