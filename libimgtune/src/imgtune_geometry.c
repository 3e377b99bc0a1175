/* Flip, mirror and rotations of 2-byte (Y14/Y16) and 3-byte (colour) pixels.
 *
 * The 2-byte planes, the common case, go by vector registers: rows are reversed a register at a
 * time (AVX-512 or AVX2 where the processor has them, else SSE2, which every x86-64 processor
 * has), and quarter turns transpose 8 x 8 blocks in SSE2 registers; what does not fill a
 * register or a block is copied value by value. */
#include "imgtune_internal.h"
#include "frmconv_simd.h"

#include <string.h>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#define IMGTUNE_SSE2 1
#else
#define IMGTUNE_SSE2 0
#endif

typedef struct px3 {
    uint8_t b[3];
} px3;

typedef enum geometry_op { OP_FLIP, OP_MIRROR, OP_ROTATE_180, OP_ROTATE_LEFT, OP_ROTATE_RIGHT } geometry_op;

enum { TILE = 32, BLOCK = 8 }; /* quarter turns go tile by tile to stay in cache */

/* Destination rows [row_lo, row_hi) and, within them, columns [0, col_hi) of a quarter turn. */
typedef struct turned_region {
    size_t row_lo, row_hi, col_hi;
} turned_region;

/* Runs body for destination rows r in [r_first, rows) and columns i in [i_first, cols), tile by tile. */
#define FOR_TILES(r_first, rows, i_first, cols, body)                                          \
    for (size_t r0 = (r_first); r0 < (rows); r0 += TILE)                                       \
        for (size_t i0 = (i_first); i0 < (cols); i0 += TILE) {                                 \
            const size_t r1 = r0 + TILE < (rows) ? r0 + TILE : (rows);                         \
            const size_t i1 = i0 + TILE < (cols) ? i0 + TILE : (cols);                         \
            for (size_t r = r0; r < r1; ++r)                                                   \
                for (size_t i = i0; i < i1; ++i)                                               \
                    body;                                                                      \
        }

/* The same for the destination of a w x h source turned a quarter, outside the region done. */
#define FOR_TURNED_REST(w, h, done, body)                                                      \
    do {                                                                                       \
        FOR_TILES(0, (done).row_lo, 0, (h), body);                                             \
        FOR_TILES((done).row_hi, (w), 0, (h), body);                                           \
        FOR_TILES((done).row_lo, (done).row_hi, (done).col_hi, (h), body);                     \
    } while (0)

/* One copy of the loops per pixel type. Reversals write dst[k] = src[n - 1 - k] from k = done
 * on; quarter turns skip the region turned already. */
#define DEFINE_TRANSFORM(T)                                                                    \
    static void reverse_##T(const T* src, size_t n, T* dst, size_t done)                       \
    {                                                                                          \
        for (size_t k = done; k < n; ++k)                                                      \
            dst[k] = src[n - 1 - k];                                                           \
    }                                                                                          \
                                                                                               \
    static void transform_##T(geometry_op op, const T* src, size_t w, size_t h, T* dst,      \
                              size_t done, turned_region turned)                               \
    {                                                                                          \
        switch (op) {                                                                          \
        case OP_FLIP:                                                                          \
            for (size_t r = 0; r < h; ++r)                                                     \
                memcpy(dst + r * w, src + (h - 1 - r) * w, w * sizeof(T));                     \
            break;                                                                             \
        case OP_MIRROR: /* done: of each row */                                                \
            for (size_t r = 0; r < h; ++r)                                                     \
                reverse_##T(src + r * w, w, dst + r * w, done);                                \
            break;                                                                             \
        case OP_ROTATE_180:                                                                    \
            reverse_##T(src, w * h, dst, done);                                                \
            break;                                                                             \
        case OP_ROTATE_LEFT: /* dst is h wide: dst(r, i) = src(i, w - 1 - r) */               \
            FOR_TURNED_REST(w, h, turned, dst[r * h + i] = src[i * w + (w - 1 - r)]);          \
            break;                                                                             \
        case OP_ROTATE_RIGHT: /* dst(r, i) = src(h - 1 - i, r) */                              \
            FOR_TURNED_REST(w, h, turned, dst[r * h + i] = src[(h - 1 - i) * w + r]);          \
            break;                                                                             \
        }                                                                                      \
    }

DEFINE_TRANSFORM(uint16_t)
DEFINE_TRANSFORM(px3)

#if IMGTUNE_SSE2
static inline __m128i reverse8(__m128i v)
{
    v = _mm_shufflelo_epi16(v, 0x1B);
    v = _mm_shufflehi_epi16(v, 0x1B);
    return _mm_shuffle_epi32(v, 0x4E);
}

/* The first whole register pairs of reverse_uint16_t (two per step run twice as fast as one);
 * returns how many values were done. */
static size_t reverse16_sse2(const uint16_t* src, size_t n, uint16_t* dst)
{
    size_t k = 0;
    for (; k + 2 * BLOCK <= n; k += 2 * BLOCK) {
        const __m128i a = _mm_loadu_si128((const __m128i*)(src + n - BLOCK - k));
        const __m128i b = _mm_loadu_si128((const __m128i*)(src + n - 2 * BLOCK - k));
        _mm_storeu_si128((__m128i*)(dst + k), reverse8(a));
        _mm_storeu_si128((__m128i*)(dst + k + BLOCK), reverse8(b));
    }
    return k;
}

#if FRMCONV_HAVE_X86
/* As reverse16_sse2, 16 values per register. */
static FRMCONV_AVX2 size_t reverse16_avx2(const uint16_t* src, size_t n, uint16_t* dst)
{
    const __m256i order = _mm256_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1,
                                           14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    size_t k = 0;
    for (; k + 32 <= n; k += 32) {
        const __m256i a = _mm256_loadu_si256((const __m256i*)(src + n - 16 - k));
        const __m256i b = _mm256_loadu_si256((const __m256i*)(src + n - 32 - k));
        _mm256_storeu_si256((__m256i*)(dst + k), _mm256_permute4x64_epi64(_mm256_shuffle_epi8(a, order), 0x4E));
        _mm256_storeu_si256((__m256i*)(dst + k + 16), _mm256_permute4x64_epi64(_mm256_shuffle_epi8(b, order), 0x4E));
    }
    return k;
}

/* As reverse16_sse2, 32 values per register. */
static FRMCONV_AVX512 size_t reverse16_avx512(const uint16_t* src, size_t n, uint16_t* dst)
{
    const __m512i order = _mm512_setr_epi32(0x001E001F, 0x001C001D, 0x001A001B, 0x00180019, 0x00160017, 0x00140015,
                                            0x00120013, 0x00100011, 0x000E000F, 0x000C000D, 0x000A000B, 0x00080009,
                                            0x00060007, 0x00040005, 0x00020003, 0x00000001);
    size_t k = 0;
    for (; k + 64 <= n; k += 64) {
        const __m512i a = _mm512_loadu_si512(src + n - 32 - k);
        const __m512i b = _mm512_loadu_si512(src + n - 64 - k);
        _mm512_storeu_si512(dst + k, _mm512_permutexvar_epi16(order, a));
        _mm512_storeu_si512(dst + k + 32, _mm512_permutexvar_epi16(order, b));
    }
    return k;
}
#endif

/* The first values of reverse_uint16_t by the widest registers at hand; returns how many. */
static size_t reverse16_vector(const uint16_t* src, size_t n, uint16_t* dst)
{
    size_t done = 0;
    FRMCONV_VECTOR(done, reverse16, src, n, dst);
    if (done + 2 * BLOCK <= n)
        done += reverse16_sse2(src, n - done, dst + done);
    return done;
}

/* The 8 x 8 block at rows[0..7] (8 values each) transposed into out[0..7]. */
static inline void transpose8(const uint16_t* const rows[BLOCK], uint16_t* const out[BLOCK])
{
    __m128i a[BLOCK], b[BLOCK];
    for (int k = 0; k < BLOCK; ++k)
        a[k] = _mm_loadu_si128((const __m128i*)rows[k]);
    /* b[k]: rows 2k and 2k + 1 interleaved, columns 0-3; b[k + 4] columns 4-7. */
    for (int k = 0; k < 4; ++k) {
        b[k] = _mm_unpacklo_epi16(a[2 * k], a[2 * k + 1]);
        b[k + 4] = _mm_unpackhi_epi16(a[2 * k], a[2 * k + 1]);
    }
    /* a[j]: columns 2j and 2j + 1 of rows 0-3; a[j + 4]: the same of rows 4-7. */
    for (int half = 0; half < 2; ++half) {
        const int q = 4 * half;
        a[2 * half] = _mm_unpacklo_epi32(b[q], b[q + 1]);
        a[2 * half + 1] = _mm_unpackhi_epi32(b[q], b[q + 1]);
        a[2 * half + 4] = _mm_unpacklo_epi32(b[q + 2], b[q + 3]);
        a[2 * half + 5] = _mm_unpackhi_epi32(b[q + 2], b[q + 3]);
    }
    for (int j = 0; j < 4; ++j) {
        _mm_storeu_si128((__m128i*)out[2 * j], _mm_unpacklo_epi64(a[j], a[j + 4]));
        _mm_storeu_si128((__m128i*)out[2 * j + 1], _mm_unpackhi_epi64(a[j], a[j + 4]));
    }
}

/* The whole 8 x 8 blocks of a quarter turn; returns the destination region they covered. */
static turned_region quarter_turn16_sse2(geometry_op op, const uint16_t* src, size_t w, size_t h, uint16_t* dst)
{
    const size_t w8 = w / BLOCK * BLOCK, h8 = h / BLOCK * BLOCK;
    for (size_t y0 = 0; y0 < h8; y0 += BLOCK)
        for (size_t x0 = 0; x0 < w8; x0 += BLOCK) {
            const uint16_t* rows[BLOCK];
            uint16_t* out[BLOCK];
            for (size_t k = 0; k < BLOCK; ++k) {
                if (op == OP_ROTATE_RIGHT) {
                    /* dst(r, i) = src(h - 1 - i, r): source rows bottom up, columns to rows. */
                    rows[k] = src + (h - 1 - y0 - k) * w + x0;
                    out[k] = dst + (x0 + k) * h + y0;
                } else {
                    /* dst(r, i) = src(i, w - 1 - r): source column x0 + k is row w - 1 - x0 - k. */
                    rows[k] = src + (y0 + k) * w + x0;
                    out[k] = dst + (w - 1 - x0 - k) * h + y0;
                }
            }
            transpose8(rows, out);
        }
    const turned_region done = { op == OP_ROTATE_RIGHT ? 0 : w - w8, op == OP_ROTATE_RIGHT ? w8 : w, h8 };
    return done;
}
#endif

static void transform16(geometry_op op, const uint16_t* src, size_t w, size_t h, uint16_t* dst)
{
    size_t done = 0;
    turned_region turned = { 0, 0, 0 };
#if IMGTUNE_SSE2
    switch (op) {
    case OP_MIRROR:
        for (size_t r = 0; r < h; ++r)
            done = reverse16_vector(src + r * w, w, dst + r * w);
        break;
    case OP_ROTATE_180:
        done = reverse16_vector(src, w * h, dst);
        break;
    case OP_ROTATE_LEFT:
    case OP_ROTATE_RIGHT:
        turned = quarter_turn16_sse2(op, src, w, h, dst);
        break;
    case OP_FLIP:
        break;
    }
#endif
    transform_uint16_t(op, src, w, h, dst, done, turned);
}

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
        if (bpp == 2) {                                                                        \
            transform16(op, (const uint16_t*)src, w, h, (uint16_t*)dst);                       \
        } else {                                                                               \
            const turned_region none = { 0, 0, 0 };                                            \
            transform_px3(op, (const px3*)src, w, h, (px3*)dst, 0, none);                      \
        }                                                                                      \
        return IMGTUNE_OK;                                                                     \
    }

GEOMETRY_EXPORT(flip, OP_FLIP)
GEOMETRY_EXPORT(mirror, OP_MIRROR)
GEOMETRY_EXPORT(rotate_180, OP_ROTATE_180)
GEOMETRY_EXPORT(rotate_left_90, OP_ROTATE_LEFT)
GEOMETRY_EXPORT(rotate_right_90, OP_ROTATE_RIGHT)
