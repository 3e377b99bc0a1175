/* Flip, mirror and rotations of 2-byte (Y14/Y16) and 3-byte (colour) pixels.
 *
 * The 2-byte planes, the common case, go by vector registers: rows are reversed a register at a
 * time (AVX-512 or AVX2 where the processor has them, else SSE2, which every x86-64 processor
 * has), and quarter turns transpose 8 x 8 blocks in SSE2 registers. 3-byte pixels are reversed
 * by byte shuffles (AVX-512 VBMI or AVX2) and turned in 8 x 8 blocks widened to 32-bit lanes
 * (AVX2). What does not fill a register or a block is copied value by value. */
#include "imgtune_internal.h"
#include "frmconv_vec.h"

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

/* The destination region of a quarter turn's whole blocks: the first w8 source columns, the first h8 rows. */
static inline turned_region whole_blocks(geometry_op op, size_t w, size_t w8, size_t h8)
{
    const turned_region done = { op == OP_ROTATE_RIGHT ? 0 : w - w8, op == OP_ROTATE_RIGHT ? w8 : w, h8 };
    return done;
}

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
    return whole_blocks(op, w, w8, h8);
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

#if FRMCONV_HAVE_X86
/* The first pixels of reverse_px3, five 3-byte pixels per 16-byte register; returns how many.
 * Each load starts one byte before its pixels and each store writes one byte past them, into the
 * pixel that the next step (or the scalar rest of the row) writes, so that neither leaves the row. */
static FRMCONV_AVX2 size_t reverse24_avx2(const uint8_t* src, size_t n, uint8_t* dst)
{
    /* Output byte 3j + c of the five pixels is loaded byte 1 + 3 (4 - j) + c. */
    const __m128i order = _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, 1, 2, 3, 0);
    size_t k = 0;
    for (; k + 11 <= n; k += 10) {
        const __m128i a = _mm_loadu_si128((const __m128i*)(src + 3 * (n - 5 - k) - 1));
        const __m128i b = _mm_loadu_si128((const __m128i*)(src + 3 * (n - 10 - k) - 1));
        _mm_storeu_si128((__m128i*)(dst + 3 * k), _mm_shuffle_epi8(a, order));
        _mm_storeu_si128((__m128i*)(dst + 3 * k + 15), _mm_shuffle_epi8(b, order));
    }
    return k;
}

/* 21 pixels (63 bytes) per register, loaded and stored under a mask. */
#define REVERSE24_IDX(k, i) ((i) < 63 ? 3 * (20 - (i) / 3) + (i) % 3 : 0)
static const uint8_t REVERSE24_INDEX[64] __attribute__((aligned(64))) = FRMCONV_T64(REVERSE24_IDX, 0);

static FRMCONV_AVX512 size_t reverse24_avx512(const uint8_t* src, size_t n, uint8_t* dst)
{
    const __m512i order = _mm512_load_si512(REVERSE24_INDEX);
    const __mmask64 bytes63 = ~(__mmask64)0 >> 1;
    size_t k = 0;
    for (; k + 21 <= n; k += 21) {
        const __m512i in = _mm512_maskz_loadu_epi8(bytes63, src + 3 * (n - 21 - k));
        _mm512_mask_storeu_epi8(dst + 3 * k, bytes63, _mm512_permutexvar_epi8(order, in));
    }
    return k;
}

/* 8 pixels (24 bytes) at p as eight 32-bit lanes: pixels 0-3 from the first 16 bytes, 4-7 from 8 on. */
static inline FRMCONV_AVX2 __m256i load8_px3(const uint8_t* p)
{
    const __m256i widen = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
                                           4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    const __m256i halves = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128((const __m128i*)p)),
                                                   _mm_loadu_si128((const __m128i*)(p + 8)), 1);
    return _mm256_shuffle_epi8(halves, widen);
}

/* Eight 32-bit lanes stored as 8 pixels (24 bytes) at p. */
static inline FRMCONV_AVX2 void store8_px3(uint8_t* p, __m256i v)
{
    const __m256i narrow = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                            0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, narrow),
                                                       _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
    _mm_storeu_si128((__m128i*)p, _mm256_castsi256_si128(packed));
    _mm_storel_epi64((__m128i*)(p + 16), _mm256_extracti128_si256(packed, 1));
}

/* Rows v[0..7] of eight 32-bit lanes become their columns. */
static inline FRMCONV_AVX2 void transpose8x32(__m256i v[BLOCK])
{
    __m256i t[BLOCK], u[BLOCK];
    /* t[2k]: columns 0, 1 of rows 2k, 2k + 1 in turn (4, 5 in the high lane); t[2k + 1]: columns 2, 3. */
    for (int k = 0; k < 4; ++k) {
        t[2 * k] = _mm256_unpacklo_epi32(v[2 * k], v[2 * k + 1]);
        t[2 * k + 1] = _mm256_unpackhi_epi32(v[2 * k], v[2 * k + 1]);
    }
    /* u[q + c]: column c (c + 4 in the high lane) of rows q to q + 3. */
    for (int q = 0; q < BLOCK; q += 4) {
        u[q] = _mm256_unpacklo_epi64(t[q], t[q + 2]);
        u[q + 1] = _mm256_unpackhi_epi64(t[q], t[q + 2]);
        u[q + 2] = _mm256_unpacklo_epi64(t[q + 1], t[q + 3]);
        u[q + 3] = _mm256_unpackhi_epi64(t[q + 1], t[q + 3]);
    }
    for (int c = 0; c < 4; ++c) {
        v[c] = _mm256_permute2x128_si256(u[c], u[c + 4], 0x20);
        v[c + 4] = _mm256_permute2x128_si256(u[c], u[c + 4], 0x31);
    }
}

/* The whole 8 x 8 blocks of a quarter turn of 3-byte pixels, a strip of TILE source columns at a
 * time so that the destination rows being filled stay in cache; returns the region they covered. */
static FRMCONV_AVX2 turned_region quarter_turn24_avx2(geometry_op op, const uint8_t* src, size_t w, size_t h,
                                                      uint8_t* dst)
{
    const size_t w8 = w / BLOCK * BLOCK, h8 = h / BLOCK * BLOCK;
    for (size_t strip = 0; strip < w8; strip += TILE) {
        const size_t strip_end = strip + TILE < w8 ? strip + TILE : w8;
        for (size_t y0 = 0; y0 < h8; y0 += BLOCK)
            for (size_t x0 = strip; x0 < strip_end; x0 += BLOCK) {
                __m256i v[BLOCK];
                for (size_t k = 0; k < BLOCK; ++k) {
                    /* As in quarter_turn16_sse2: a right turn reads the rows bottom up. */
                    const size_t row = op == OP_ROTATE_RIGHT ? h - 1 - y0 - k : y0 + k;
                    v[k] = load8_px3(src + 3 * (row * w + x0));
                }
                transpose8x32(v);
                for (size_t k = 0; k < BLOCK; ++k) {
                    const size_t out_row = op == OP_ROTATE_RIGHT ? x0 + k : w - 1 - x0 - k;
                    store8_px3(dst + 3 * (out_row * h + y0), v[k]);
                }
            }
    }
    return whole_blocks(op, w, w8, h8);
}
#endif

static void transform24(geometry_op op, const uint8_t* src, size_t w, size_t h, uint8_t* dst)
{
    size_t done = 0;
    turned_region turned = { 0, 0, 0 };
#if FRMCONV_HAVE_X86
    if (frmconv_isa() >= FRMCONV_ISA_AVX2) {
        switch (op) {
        case OP_MIRROR:
            for (size_t r = 0; r < h; ++r)
                FRMCONV_VECTOR(done, reverse24, src + 3 * r * w, w, dst + 3 * r * w);
            break;
        case OP_ROTATE_180:
            FRMCONV_VECTOR(done, reverse24, src, w * h, dst);
            break;
        case OP_ROTATE_LEFT:
        case OP_ROTATE_RIGHT:
            turned = quarter_turn24_avx2(op, src, w, h, dst);
            break;
        case OP_FLIP:
            break;
        }
    }
#endif
    transform_px3(op, (const px3*)src, w, h, (px3*)dst, done, turned);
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
            transform24(op, (const uint8_t*)src, w, h, (uint8_t*)dst);                         \
        }                                                                                      \
        return IMGTUNE_OK;                                                                     \
    }

GEOMETRY_EXPORT(flip, OP_FLIP)
GEOMETRY_EXPORT(mirror, OP_MIRROR)
GEOMETRY_EXPORT(rotate_180, OP_ROTATE_180)
GEOMETRY_EXPORT(rotate_left_90, OP_ROTATE_LEFT)
GEOMETRY_EXPORT(rotate_right_90, OP_ROTATE_RIGHT)
