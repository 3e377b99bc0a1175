/* The vector YUYV to BGRA row of one width (see frmconv_bgra.c for the rule and
 * frmconv_vec_width.h for the names). Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#define BGRA_STEP (8 * VLANES) /* pixels per step: 16 source bytes per lane */

/* p / 100 truncated toward zero for |p| <= 22656: floor(p * 5243 / 2^19), plus one when p < 0
 * (p * 5243 / 2^19 is never an integer there, 5243 being odd). */
static inline VTARGET vec VFN(div100)(vec p)
{
    return VI(sub_epi16)(VI(srai_epi16)(VI(mulhi_epi16)(p, VI(set1_epi16)(5243)), 3), VI(srai_epi16)(p, 15));
}

/* One row of an even width: BGRA_STEP pixels per step into out (the destination row). Chroma
 * terms are computed once per pair on the interleaved (U - 128, V - 128) lanes. */
static VTARGET size_t VFN(bgra_row)(const uint8_t* src, size_t width, uint8_t* out)
{
    const vec low_bytes = VI(set1_epi16)(0x00FF), centre = VI(set1_epi16)(128);
    const vec dup_u = V(lanes)(BGRA_DUP_U), dup_v = V(lanes)(BGRA_DUP_V), swap = V(lanes)(BGRA_SWAP);
    const vec factors_br = VI(set1_epi32)(140 << 16 | 177), factors_g = VI(set1_epi32)((int)(0xFFB9u << 16 | 0xFFDEu));
    const vec alpha = VI(set1_epi16)(-1);
    size_t x = 0;
    for (; x + BGRA_STEP <= width; x += BGRA_STEP) {
        const vec in = V(loadu)(src + 2 * x);
        const vec y = V(and)(in, low_bytes);
        const vec uv = VI(sub_epi16)(VI(srli_epi16)(in, 8), centre);
        /* U lanes: the B term, V lanes: the R term. */
        const vec br = VFN(div100)(VI(mullo_epi16)(uv, factors_br));
        /* U lanes: (128 - U) 34 / 100, V lanes: (128 - V) 71 / 100; G adds both. */
        const vec gt = VFN(div100)(VI(mullo_epi16)(uv, factors_g));
        const vec g = VI(add_epi16)(y, VI(add_epi16)(gt, VI(shuffle_epi8)(gt, swap)));
        const vec b = VI(add_epi16)(y, VI(shuffle_epi8)(br, dup_u));
        const vec r = VI(add_epi16)(y, VI(shuffle_epi8)(br, dup_v));
        /* In-lane packing: lane j holds pixels 8j to 8j + 7; lo their first four, hi the rest. */
        const vec bg = VI(unpacklo_epi8)(VI(packus_epi16)(b, b), VI(packus_epi16)(g, g));
        const vec ra = VI(unpacklo_epi8)(VI(packus_epi16)(r, r), alpha);
        const vec lo = VI(unpacklo_epi16)(bg, ra);
        const vec hi = VI(unpackhi_epi16)(bg, ra);
#if FRMCONV_WIDTH == 256
        V(storeu)(out + 4 * x, _mm256_permute2x128_si256(lo, hi, 0x20));
        V(storeu)(out + 4 * x + 32, _mm256_permute2x128_si256(lo, hi, 0x31));
#else
        V(storeu)(out + 4 * x, _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11), hi));
        V(storeu)(out + 4 * x + 64, _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15), hi));
#endif
    }
    return x;
}

#undef BGRA_STEP
