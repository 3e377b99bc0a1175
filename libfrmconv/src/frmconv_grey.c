/* 14-bit and 16-bit grey planes to 8-bit formats. Plain loops: the compiler vectorises them. */
#include "frmconv_internal.h"

#include <string.h>

enum { Y14_MAX = 16383, CHROMA_NEUTRAL = 128, Y16_TO_Y14_STEP = 32 };

static inline uint8_t y14_to_8(uint16_t v)
{
    const uint32_t limited = v > Y14_MAX ? Y14_MAX : v;
    return (uint8_t)(limited * 255u / Y14_MAX);
}

static inline uint8_t y16_to_8(uint16_t v)
{
    return (uint8_t)((uint32_t)v * 255u / 65535u);
}

int y14_to_y8(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    for (size_t i = 0; i < (size_t)pixels; ++i)
        dst[i] = y14_to_8(src[i]);
    return FRMCONV_OK;
}

int y14_to_rgb(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    for (size_t i = 0; i < (size_t)pixels; ++i) {
        const uint8_t g = y14_to_8(src[i]);
        dst[3 * i] = g;
        dst[3 * i + 1] = g;
        dst[3 * i + 2] = g;
    }
    return FRMCONV_OK;
}

int y14_to_yuv444(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    for (size_t i = 0; i < (size_t)pixels; ++i) {
        dst[3 * i] = y14_to_8(src[i]);
        dst[3 * i + 1] = CHROMA_NEUTRAL;
        dst[3 * i + 2] = CHROMA_NEUTRAL;
    }
    return FRMCONV_OK;
}

int y14_to_nv12(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    for (size_t i = 0; i < (size_t)pixels; ++i)
        dst[i] = y14_to_8(src[i]);
    memset(dst + pixels, CHROMA_NEUTRAL, ((size_t)pixels + 1) / 2);
    return FRMCONV_OK;
}

int y16_to_nv12(const uint16_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    for (size_t i = 0; i < (size_t)pixels; ++i)
        dst[i] = y16_to_8(src[i]);
    memset(dst + pixels, CHROMA_NEUTRAL, ((size_t)pixels + 1) / 2);
    return FRMCONV_OK;
}

int y16_to_rgb(const uint16_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    const size_t pixels = frmconv_count(width, height);
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t g = y16_to_8(src[i]);
        dst[3 * i] = g;
        dst[3 * i + 1] = g;
        dst[3 * i + 2] = g;
    }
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
