/* The vector grey kernels of one width (see frmconv_grey.c for the rules and
 * frmconv_vec_width.h for the names). Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#define HALF (8 * VLANES) /* values per vector of 16-bit lanes */

/* Values to their 8-bit grey in 16-bit lanes (255 or more meaning 255). */
static inline VTARGET vec VFN(grey16)(vec v, grey_rule rule)
{
    if (rule == RULE_Y16)
        return VI(srli_epi16)(VI(mulhi_epu16)(v, VI(set1_epi16)((short)65281)), 8);
    return VI(srli_epi16)(VI(mulhi_epu16)(v, VI(set1_epi16)(Y14_MUL)), Y14_SHIFT);
}

/* The loop for one rule and layout (inlined with constants, so that each gets its own loop). */
static inline __attribute__((always_inline)) VTARGET size_t VFN(grey_loop)(const uint16_t* src, size_t pixels,
                                                                          size_t stride, grey_rule rule,
                                                                          grey_layout layout, uint8_t* dst)
{
    const vec neutral = VI(set1_epi8)((char)CHROMA_NEUTRAL);
    size_t i = 0;
    for (; i + 2 * HALF <= pixels; i += 2 * HALF) {
        const vec a = VFN(grey16)(V(loadu)(src + i), rule);
        const vec b = VFN(grey16)(V(loadu)(src + i + HALF), rule);
        const vec g = V(pack_order)(VI(packus_epi16)(a, b));
        switch (layout) {
        case OUT_Y8:
            V(storeu)(dst + i, g);
            break;
        case OUT_NV12: /* chroma along: stores overlap the loads instead of following them */
            V(storeu)(dst + i, g);
            V(store_half)(dst + stride + i / 2, neutral);
            break;
        case OUT_RGB:
            VFN(store_grey3)(g, dst + 3 * i);
            break;
        case OUT_YUV444:
            VFN(store_channels3)(g, neutral, neutral, dst + 3 * i);
            break;
        }
    }
    return i;
}

/* stride: the offset of the NV12 chroma plane from dst. */
static VTARGET size_t VFN(grey)(const uint16_t* src, size_t pixels, size_t stride, grey_rule rule,
                                grey_layout layout, uint8_t* dst)
{
#define GREY_CASE(r, l) \
    if (rule == (r) && layout == (l)) \
        return VFN(grey_loop)(src, pixels, stride, r, l, dst)
    GREY_CASE(RULE_Y14, OUT_Y8);
    GREY_CASE(RULE_Y14, OUT_RGB);
    GREY_CASE(RULE_Y14, OUT_YUV444);
    GREY_CASE(RULE_Y16, OUT_Y8);
    GREY_CASE(RULE_Y16, OUT_RGB);
    GREY_CASE(RULE_Y14, OUT_NV12);
    GREY_CASE(RULE_Y16, OUT_NV12);
#undef GREY_CASE
    return VFN(grey_loop)(src, pixels, stride, rule, layout, dst);
}

#undef HALF
