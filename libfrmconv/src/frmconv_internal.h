/* Shared by the libfrmconv sources: the log hooks, the argument checks and the YUV rules. */
#ifndef FRMCONV_INTERNAL_H
#define FRMCONV_INTERNAL_H

#include "frmconv.h"
#include "loghooks.h"

#include <stddef.h>

extern log_hooks frmconv_hooks;

#define FRMCONV_ERROR(text) LOG_AT(frmconv_hooks, error, "libfrmconv error [%s:%d/%s] " text "\n")

/* The checks every conversion makes, in this order: pointers, then the pixel count.
 * A negative width or height is rejected too, even when the product is positive. */
#define FRMCONV_CHECK_PTRS(src, dst) \
    do { \
        if ((src) == NULL || (dst) == NULL) { \
            FRMCONV_ERROR("data is NULL"); \
            return FRMCONV_E_PARAM; \
        } \
    } while (0)

#define FRMCONV_CHECK_COUNT(count) \
    do { \
        if ((count) <= 0) { \
            FRMCONV_ERROR("pixel number is 0"); \
            return FRMCONV_E_PARAM; \
        } \
    } while (0)

#define FRMCONV_CHECK_SIZE(width, height) \
    do { \
        if ((width) <= 0 || (height) <= 0) { \
            FRMCONV_ERROR("pixel number is 0"); \
            return FRMCONV_E_PARAM; \
        } \
    } while (0)

/* Chroma shared by pixel pairs or 2x2 blocks needs even sizes; anything else would read
 * outside the buffer sizes of the format. */
#define FRMCONV_CHECK_EVEN(condition) \
    do { \
        if (!(condition)) { \
            FRMCONV_ERROR("odd frame size not supported"); \
            return FRMCONV_E_PARAM; \
        } \
    } while (0)

static inline uint8_t frmconv_clamp_u8(int value)
{
    return (uint8_t)(value < 0 ? 0 : value > 255 ? 255 : value);
}

/* The float YUV rule, exactly as defined: double precision, truncation toward zero, then
 * clamping. The fast paths fall back to this wherever they cannot guarantee the same bytes. */
static inline void frmconv_yuv_to_rgb_px(int y, int u, int v, uint8_t* rgb)
{
    const double du = u - 128.0;
    const double dv = v - 128.0;
    rgb[0] = frmconv_clamp_u8((int)(y + 1.14 * dv));
    rgb[1] = frmconv_clamp_u8((int)(y - 0.394 * du - 0.581 * dv));
    rgb[2] = frmconv_clamp_u8((int)(y + 2.032 * du));
}

/* Width x height as a count that cannot overflow int arithmetic in the loops. */
static inline size_t frmconv_count(int width, int height)
{
    return (size_t)width * (size_t)height;
}

#endif
