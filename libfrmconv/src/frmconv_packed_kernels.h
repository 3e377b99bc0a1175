/* The vector YUV444 to YUYV kernel of one width (see frmconv_vec_width.h for the names).
 * Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#if FRMCONV_WIDTH == 512
/* Output byte p of half k (pairs 16k to 16k + 15) from the 128 bytes at 64k: the byte of the
 * pair's first pixel (A) and of its second (B); Y bytes name the same source in both. */
#define PAIR_AT(k, p, second) (3 * (2 * (16 * (k) + (p) / 4) + ((p) % 4 == 2 || ((second) && (p) % 2))) \
                               + ((p) % 4 == 1 ? 1 : (p) % 4 == 3 ? 2 : 0) - 64 * (k))
#define PAIR_A(k, p) PAIR_AT(k, p, 0)
#define PAIR_B(k, p) PAIR_AT(k, p, 1)
static const uint8_t PAIR_FIRST[2][64] __attribute__((aligned(64))) = { FRMCONV_T64(PAIR_A, 0),
                                                                        FRMCONV_T64(PAIR_A, 1) };
static const uint8_t PAIR_SECOND[2][64] __attribute__((aligned(64))) = { FRMCONV_T64(PAIR_B, 0),
                                                                         FRMCONV_T64(PAIR_B, 1) };

/* 64 pixels per step; the means rounded down are the rounded-up mean minus the odd bit. */
static VTARGET size_t VFN(yuv444_to_yuv422)(const uint8_t* src, size_t pairs, uint8_t* dst)
{
    const vec one = VI(set1_epi8)(1);
    size_t i = 0;
    for (; i + 32 <= pairs; i += 32) {
        const uint8_t* s = src + 6 * i;
        const vec in[3] = { V(loadu)(s), V(loadu)(s + 64), V(loadu)(s + 128) };
        for (int k = 0; k < 2; ++k) {
            const vec a = _mm512_permutex2var_epi8(in[k], V(load)(PAIR_FIRST[k]), in[k + 1]);
            const vec b = _mm512_permutex2var_epi8(in[k], V(load)(PAIR_SECOND[k]), in[k + 1]);
            const vec odd = _mm512_ternarylogic_epi32(a, b, one, 0x28); /* (a ^ b) & 1 */
            V(storeu)(dst + 4 * i + 64 * k, VI(sub_epi8)(VI(avg_epu8)(a, b), odd));
        }
    }
    return i;
}
#else
/* 16 pixels per lane: planes apart, then the pair means (rounded down) and YUYV back together. */
static VTARGET size_t VFN(yuv444_to_yuv422)(const uint8_t* src, size_t pairs, uint8_t* dst)
{
    const vec ones = VI(set1_epi8)(1);
    size_t i = 0;
    for (; i + 8 * VLANES <= pairs; i += 8 * VLANES) {
        const VFN(blocks3) in = VFN(load_blocks3)(src + 6 * i);
        const vec y = VFN(gather_channel)(in, 0);
        const vec u = VI(srli_epi16)(VI(maddubs_epi16)(VFN(gather_channel)(in, 1), ones), 1);
        const vec v = VI(srli_epi16)(VI(maddubs_epi16)(VFN(gather_channel)(in, 2), ones), 1);
        VFN(store_alternate2)(y, V(or)(u, VI(slli_epi16)(v, 8)), dst + 4 * i);
    }
    return i;
}
#endif

/* NV16 to YUYV: the Y plane and the U, V plane taken byte by byte in turn. Pixels [first, pixels) in
 * steps from first (where dst meets a cache line), and one unaligned step at each end for the pixels
 * before first (under a line, fewer than a step's) and after the last whole step; so all are done once
 * there are enough for the steps. The planes never overlap dst, so the end steps may write twice. */
static VTARGET size_t VFN(nv16_to_yuyv)(const uint8_t* y, const uint8_t* uv, size_t first, size_t pixels,
                                        uint8_t* dst)
{
    enum { STEP = 16 * VLANES };
    if (pixels < first + 2 * STEP)
        return 0;
    VFN(store_alternate2)(V(loadu)(y), V(loadu)(uv), dst);
    const size_t last = pixels - STEP;
    VFN(store_alternate2)(V(loadu)(y + last), V(loadu)(uv + last), dst + 2 * last);
    size_t i = first;
    for (; i + 2 * STEP <= pixels; i += 2 * STEP) {
        VFN(store_alternate2)(V(loadu)(y + i), V(loadu)(uv + i), dst + 2 * i);
        VFN(store_alternate2)(V(loadu)(y + i + STEP), V(loadu)(uv + i + STEP), dst + 2 * i + 2 * STEP);
    }
    if (i + STEP <= pixels)
        VFN(store_alternate2)(V(loadu)(y + i), V(loadu)(uv + i), dst + 2 * i);
    return pixels;
}
