/* Flip, mirror and rotations of 2-byte (Y14/Y16) and 3-byte (colour) pixels. */
#include "imgtune_internal.h"

#include <string.h>

typedef struct px3 {
    uint8_t b[3];
} px3;

typedef enum geometry_op { OP_FLIP, OP_MIRROR, OP_ROTATE_180, OP_ROTATE_LEFT, OP_ROTATE_RIGHT } geometry_op;

enum { TILE = 32 }; /* quarter turns go tile by tile to stay in cache */

/* Runs body for destination rows r < rows and columns i < cols, tile by tile. */
#define FOR_TILES(rows, cols, body)                                                            \
    for (size_t r0 = 0; r0 < (rows); r0 += TILE)                                               \
        for (size_t i0 = 0; i0 < (cols); i0 += TILE) {                                         \
            const size_t r1 = r0 + TILE < (rows) ? r0 + TILE : (rows);                         \
            const size_t i1 = i0 + TILE < (cols) ? i0 + TILE : (cols);                         \
            for (size_t r = r0; r < r1; ++r)                                                   \
                for (size_t i = i0; i < i1; ++i)                                               \
                    body;                                                                      \
        }

/* One copy of the loops per pixel type. */
#define DEFINE_TRANSFORM(T)                                                                    \
    static void transform_##T(geometry_op op, const T* src, size_t w, size_t h, T* dst)      \
    {                                                                                          \
        const size_t n = w * h;                                                                \
        switch (op) {                                                                          \
        case OP_FLIP:                                                                          \
            for (size_t r = 0; r < h; ++r)                                                     \
                memcpy(dst + r * w, src + (h - 1 - r) * w, w * sizeof(T));                     \
            break;                                                                             \
        case OP_MIRROR:                                                                        \
            for (size_t r = 0; r < h; ++r)                                                     \
                for (size_t c = 0; c < w; ++c)                                                 \
                    dst[r * w + c] = src[r * w + w - 1 - c];                                   \
            break;                                                                             \
        case OP_ROTATE_180:                                                                    \
            for (size_t k = 0; k < n; ++k)                                                     \
                dst[k] = src[n - 1 - k];                                                       \
            break;                                                                             \
        case OP_ROTATE_LEFT: /* dst is h wide: dst(r, i) = src(i, w - 1 - r) */               \
            FOR_TILES(w, h, dst[r * h + i] = src[i * w + (w - 1 - r)]);                        \
            break;                                                                             \
        case OP_ROTATE_RIGHT: /* dst(r, i) = src(h - 1 - i, r) */                              \
            FOR_TILES(w, h, dst[r * h + i] = src[(h - 1 - i) * w + r]);                        \
            break;                                                                             \
        }                                                                                      \
    }

DEFINE_TRANSFORM(uint16_t)
DEFINE_TRANSFORM(px3)

static int bytes_per_pixel(int format)
{
    switch (format) {
    case IMGTUNE_FORMAT_Y16:
        return 2;
    case IMGTUNE_FORMAT_RGB:
    case IMGTUNE_FORMAT_RGB_ALT:
        return 3;
    default:
        return 0;
    }
}

/* The checks sit in each export so that messages name it. */
#define GEOMETRY_EXPORT(name, op)                                                              \
    int name(const void* src, uint32_t resolution, int format, void* dst)                      \
    {                                                                                          \
        const size_t w = imgtune_width(resolution), h = imgtune_height(resolution);            \
        if (src == NULL || dst == NULL || w == 0 || h == 0) {                                  \
            IMGTUNE_ERROR("data is NULL");                                                     \
            return IMGTUNE_E_PARAM;                                                            \
        }                                                                                      \
        const int bpp = bytes_per_pixel(format);                                               \
        if (bpp == 0) {                                                                        \
            IMGTUNE_ERROR("input format not supported yet");                                   \
            return IMGTUNE_E_FORMAT;                                                           \
        }                                                                                      \
        if (bpp == 2)                                                                          \
            transform_uint16_t(op, (const uint16_t*)src, w, h, (uint16_t*)dst);                \
        else                                                                                   \
            transform_px3(op, (const px3*)src, w, h, (px3*)dst);                               \
        return IMGTUNE_OK;                                                                     \
    }

GEOMETRY_EXPORT(flip, OP_FLIP)
GEOMETRY_EXPORT(mirror, OP_MIRROR)
GEOMETRY_EXPORT(rotate_180, OP_ROTATE_180)
GEOMETRY_EXPORT(rotate_left_90, OP_ROTATE_LEFT)
GEOMETRY_EXPORT(rotate_right_90, OP_ROTATE_RIGHT)
