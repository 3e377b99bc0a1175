/* Vector layer of the conversion kernels. The kernels are written once (frmconv_*_kernels.h,
 * through frmconv_vec_width.h) and instantiated for 256-bit AVX2 and 512-bit AVX-512 registers.
 * Arithmetic works in 128-bit lanes at both widths (byte shuffles and packs stay within a lane),
 * so the kernels' lane logic is the same and only the number of lanes differs. Moving packed
 * 3-byte pixels (RGB, YUV444) in and out differs by width:
 *
 * - 256 bits: 16 pixels per 128-bit lane, whose 48 bytes are three 16-byte blocks; channel c of
 *   pixel i sits at byte 3i + c. Because 3 is invertible modulo 16, the 16 bytes of one channel
 *   fall on 16 different offsets within their blocks, so one blend of the three blocks plus one
 *   byte shuffle gathers a channel, and one shuffle plus one blend per block spreads it back.
 * - 512 bits (with VBMI): byte permutes across the whole register, two per 64 bytes, from index
 *   tables computed at compile time. */
#ifndef FRMCONV_VEC_H
#define FRMCONV_VEC_H

#include "frmconv_simd.h"

#if FRMCONV_HAVE_X86

/* Offsets o of a block with o % 3 == m. */
static const int8_t OFFSET_MOD3[3][16] __attribute__((aligned(16))) = {
    { -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128 },
    { 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0 },
    { 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0, 0, -128, 0 },
};

/* Channel c: pixel i from offset (3i + c) % 16 of the blended blocks. */
static const int8_t CHANNEL_GATHER[3][16] __attribute__((aligned(16))) = {
    { 0, 3, 6, 9, 12, 15, 2, 5, 8, 11, 14, 1, 4, 7, 10, 13 },
    { 1, 4, 7, 10, 13, 0, 3, 6, 9, 12, 15, 2, 5, 8, 11, 14 },
    { 2, 5, 8, 11, 14, 1, 4, 7, 10, 13, 0, 3, 6, 9, 12, 15 },
};

/* The inverse: offset o of channel c takes pixel 11 (o - c) mod 16. */
static const int8_t CHANNEL_SPREAD[3][16] __attribute__((aligned(16))) = {
    { 0, 11, 6, 1, 12, 7, 2, 13, 8, 3, 14, 9, 4, 15, 10, 5 },
    { 5, 0, 11, 6, 1, 12, 7, 2, 13, 8, 3, 14, 9, 4, 15, 10 },
    { 10, 5, 0, 11, 6, 1, 12, 7, 2, 13, 8, 3, 14, 9, 4, 15 },
};

/* Block k of three equal channels: offset o takes pixel (16k + o) / 3. */
static const int8_t GREY_SPREAD[3][16] __attribute__((aligned(16))) = {
    { 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5 },
    { 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10 },
    { 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15 },
};

/* (U, V) byte pairs of pixels 0-7 of a lane (from blocks 0 and 1) and 8-15 (blocks 1 and 2). */
static const int8_t UV_OF_BLOCK[4][16] __attribute__((aligned(16))) = {
    { 1, 2, 4, 5, 7, 8, 10, 11, 13, 14, -128, -128, -128, -128, -128, -128 },
    { -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 0, 1, 3, 4, 6, 7 },
    { 9, 10, 12, 13, 15, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128 },
    { -128, -128, -128, -128, -128, 0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15 },
};

/* 64-entry byte tables and 64-bit masks from a formula f(k, i), i = 0..63. */
#define FRMCONV_T8(f, k, i) f(k, i), f(k, i + 1), f(k, i + 2), f(k, i + 3), \
                            f(k, i + 4), f(k, i + 5), f(k, i + 6), f(k, i + 7)
#define FRMCONV_T64(f, k) { FRMCONV_T8(f, k, 0), FRMCONV_T8(f, k, 8), FRMCONV_T8(f, k, 16), \
                            FRMCONV_T8(f, k, 24), FRMCONV_T8(f, k, 32), FRMCONV_T8(f, k, 40), \
                            FRMCONV_T8(f, k, 48), FRMCONV_T8(f, k, 56) }
#define FRMCONV_B(f, k, i) ((uint64_t)((f(k, i)) != 0) << (i))
#define FRMCONV_M8(f, k, i) (FRMCONV_B(f, k, i) | FRMCONV_B(f, k, i + 1) | FRMCONV_B(f, k, i + 2) | \
                             FRMCONV_B(f, k, i + 3) | FRMCONV_B(f, k, i + 4) | FRMCONV_B(f, k, i + 5) | \
                             FRMCONV_B(f, k, i + 6) | FRMCONV_B(f, k, i + 7))
#define FRMCONV_M64(f, k) (FRMCONV_M8(f, k, 0) | FRMCONV_M8(f, k, 8) | FRMCONV_M8(f, k, 16) | \
                           FRMCONV_M8(f, k, 24) | FRMCONV_M8(f, k, 32) | FRMCONV_M8(f, k, 40) | \
                           FRMCONV_M8(f, k, 48) | FRMCONV_M8(f, k, 56))

/* 512-bit gathers from 192 packed bytes: a two-table permute of bytes 0-127 (index bits 0-6),
 * then the bytes at 128 and above from the third register (index bits 0-5, where HIGH is set).
 * Channel c of pixel i is byte 3i + c. */
#define GATHER3_AT(c, i) (3 * (i) + (c))
#define GATHER3_IDX(c, i) (GATHER3_AT(c, i) & 127)
#define GATHER3_HI(c, i) (GATHER3_AT(c, i) >= 128)
static const uint8_t GATHER3_INDEX[3][64] __attribute__((aligned(64))) = {
    FRMCONV_T64(GATHER3_IDX, 0), FRMCONV_T64(GATHER3_IDX, 1), FRMCONV_T64(GATHER3_IDX, 2)
};
static const uint64_t GATHER3_HIGH[3] = { FRMCONV_M64(GATHER3_HI, 0), FRMCONV_M64(GATHER3_HI, 1),
                                          FRMCONV_M64(GATHER3_HI, 2) };

/* (U, V) byte pairs of YUV444 pixels, lane j of part h holding pixels 16j + 8h to 16j + 8h + 7
 * (the order the 4:4:4 kernel packs back into pixel order). */
#define UV_AT(h, b) (3 * (16 * ((b) / 16) + 8 * (h) + (b) % 16 / 2) + 1 + (b) % 2)
#define UV_IDX(h, b) (UV_AT(h, b) & 127)
#define UV_HI(h, b) (UV_AT(h, b) >= 128)
static const uint8_t UV_INDEX[2][64] __attribute__((aligned(64))) = { FRMCONV_T64(UV_IDX, 0),
                                                                       FRMCONV_T64(UV_IDX, 1) };
static const uint64_t UV_HIGH[2] = { FRMCONV_M64(UV_HI, 0), FRMCONV_M64(UV_HI, 1) };

/* Output byte 64k + p of three channels: pixel (64k + p) / 3, channel (64k + p) % 3; the index
 * selects channel 1 with bit 6, channel 2 comes from a second permute where SPREAD3_C2 is set. */
#define SPREAD3_AT(k, p) (64 * (k) + (p))
#define SPREAD3_IDX(k, p) (SPREAD3_AT(k, p) / 3 | (SPREAD3_AT(k, p) % 3 == 1 ? 64 : 0))
#define SPREAD3_C2(k, p) (SPREAD3_AT(k, p) % 3 == 2)
#define GREY3_IDX(k, p) (SPREAD3_AT(k, p) / 3)
static const uint8_t SPREAD3_INDEX[3][64] __attribute__((aligned(64))) = {
    FRMCONV_T64(SPREAD3_IDX, 0), FRMCONV_T64(SPREAD3_IDX, 1), FRMCONV_T64(SPREAD3_IDX, 2)
};
static const uint64_t SPREAD3_CHANNEL2[3] = { FRMCONV_M64(SPREAD3_C2, 0), FRMCONV_M64(SPREAD3_C2, 1),
                                              FRMCONV_M64(SPREAD3_C2, 2) };
static const uint8_t GREY3_INDEX[3][64] __attribute__((aligned(64))) = {
    FRMCONV_T64(GREY3_IDX, 0), FRMCONV_T64(GREY3_IDX, 1), FRMCONV_T64(GREY3_IDX, 2)
};

/* Byte 2i + k of 128 bytes (k = 0: the even bytes, 1: the odd ones). */
#define SPLIT2_IDX(k, i) ((2 * (i) + (k)) & 127)
static const uint8_t SPLIT2_INDEX[2][64] __attribute__((aligned(64))) = { FRMCONV_T64(SPLIT2_IDX, 0),
                                                                          FRMCONV_T64(SPLIT2_IDX, 1) };

/* Output byte 64h + k of two registers' bytes taken in turn (a0 b0 a1 b1 ...): a's byte
 * 32h + k / 2, or b's (index bit 6) for odd k. */
#define ALTERNATE2_IDX(h, k) ((32 * (h) + (k) / 2) | ((k) % 2 ? 64 : 0))
static const uint8_t ALTERNATE2_INDEX[2][64] __attribute__((aligned(64))) = { FRMCONV_T64(ALTERNATE2_IDX, 0),
                                                                              FRMCONV_T64(ALTERNATE2_IDX, 1) };

/* Constant rows for the kernels: 64 bytes, of which the 256-bit kernels read the first 32. */
#define FRMCONV_REP32(x) { x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, \
                           x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x }

/* Hides a constant table from the optimiser. Kept as immediates, the kernels' many constants
 * are rebuilt with broadcasts in every loop step; as memory operands they cost only a load. */
#define FRMCONV_OPAQUE(table) \
    __extension__({ \
        const void* p_ = (table); \
        __asm__("" : "+r"(p_)); \
        (const int16_t(*)[32])p_; \
    })

/* ---- 256 bits: 2 lanes (the lane loads, stores and blends serve the 3-byte pixel helpers) ---- */
typedef __m256i v256;

static inline FRMCONV_AVX2 v256 v256_and(v256 a, v256 b) { return _mm256_and_si256(a, b); }
static inline FRMCONV_AVX2 v256 v256_or(v256 a, v256 b) { return _mm256_or_si256(a, b); }
static inline FRMCONV_AVX2 v256 v256_andnot(v256 a, v256 b) { return _mm256_andnot_si256(a, b); }
/* Bytes of b where the top bit of take is set, else of a. */
static inline FRMCONV_AVX2 v256 v256_blend8(v256 a, v256 b, v256 take)
{
    return _mm256_blendv_epi8(a, b, take);
}
static inline FRMCONV_AVX2 uint64_t v256_movemask8(v256 a) { return (uint32_t)_mm256_movemask_epi8(a); }
static inline FRMCONV_AVX2 v256 v256_load(const void* p) { return _mm256_load_si256((const __m256i*)p); }
static inline FRMCONV_AVX2 v256 v256_loadu(const void* p) { return _mm256_loadu_si256((const __m256i*)p); }
static inline FRMCONV_AVX2 void v256_storeu(void* p, v256 a) { _mm256_storeu_si256((__m256i*)p, a); }
/* The low half of a register. */
static inline FRMCONV_AVX2 void v256_store_half(void* p, v256 a) { _mm_storeu_si128((__m128i*)p, _mm256_castsi256_si128(a)); }
static inline FRMCONV_AVX2 v256 v256_lanes(const int8_t* m)
{
    return _mm256_broadcastsi128_si256(_mm_load_si128((const __m128i*)m));
}
/* Lane j from / to p + j * stride. */
static inline FRMCONV_AVX2 v256 v256_load_lanes(const uint8_t* p, size_t stride)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128((const __m128i*)p)),
                                   _mm_loadu_si128((const __m128i*)(p + stride)), 1);
}
static inline FRMCONV_AVX2 void v256_store_lanes(uint8_t* p, size_t stride, v256 a)
{
    _mm_storeu_si128((__m128i*)p, _mm256_castsi256_si128(a));
    _mm_storeu_si128((__m128i*)(p + stride), _mm256_extracti128_si256(a, 1));
}
/* Packing two vectors interleaves their lanes' 64-bit halves; this restores their order. */
static inline FRMCONV_AVX2 v256 v256_pack_order(v256 a) { return _mm256_permute4x64_epi64(a, 0xD8); }

/* ---- 512 bits: 4 lanes ---- */
typedef __m512i v512;

static inline FRMCONV_AVX512 v512 v512_and(v512 a, v512 b) { return _mm512_and_si512(a, b); }
static inline FRMCONV_AVX512 v512 v512_or(v512 a, v512 b) { return _mm512_or_si512(a, b); }
static inline FRMCONV_AVX512 uint64_t v512_movemask8(v512 a) { return _mm512_movepi8_mask(a); }
static inline FRMCONV_AVX512 v512 v512_load(const void* p) { return _mm512_load_si512(p); }
static inline FRMCONV_AVX512 v512 v512_loadu(const void* p) { return _mm512_loadu_si512(p); }
static inline FRMCONV_AVX512 v512 v512_lanes(const int8_t* m)
{
    return _mm512_broadcast_i32x4(_mm_load_si128((const __m128i*)m));
}
static inline FRMCONV_AVX512 void v512_storeu(void* p, v512 a) { _mm512_storeu_si512(p, a); }
static inline FRMCONV_AVX512 void v512_store_half(void* p, v512 a) { _mm256_storeu_si256((__m256i*)p, _mm512_castsi512_si256(a)); }
static inline FRMCONV_AVX512 v512 v512_pack_order(v512 a)
{
    return _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7), a);
}

#endif /* FRMCONV_HAVE_X86 */

#endif
