/* The vector YUV to RGB kernels of one width (see frmconv_yuv.c for the method and
 * frmconv_vec_width.h for the names). Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#define STEP (16 * VLANES) /* pixels per step */
#define chroma_terms VFN(chroma_terms)
#define pixel_terms VFN(pixel_terms)
#define K(name) V(load)(k[K_##name])

/* Per chroma sample, in 16-bit lanes: each channel is Y + p - n (R with one exception, see
 * r_below). redo: all ones where G needs the scalar rule. */
typedef struct chroma_terms {
    vec pr, nr, pg, ng, pb, nb;
    vec redo;
} chroma_terms;

#if FRMCONV_WIDTH == 256
/* G is redone where x = 1000 q exactly (x taken modulo 2^16), but not for U = V = 128. */
static inline VTARGET vec VFN(g_redo)(vec q, vec n, vec a16, vec b, yuv_constants k)
{
    const vec x = VI(add_epi16)(VI(add_epi16)(VI(slli_epi16)(a16, 3), b), K(G_X_ADD));
    return V(andnot)(VI(cmpeq_epi16)(n, K(GREY_N)), VI(cmpeq_epi16)(VI(mullo_epi16)(q, K(THOUSAND)), x));
}

/* Bytes: the Y limit below which R is one lower, from the byte amount p of R (57 and 114 only
 * come from V - 128 = 50 and 100). */
static inline VTARGET vec VFN(r_below)(vec pr, yuv_constants k)
{
    return V(or)(V(and)(VI(cmpeq_epi8)(pr, K(P_V50)), K(V50_BELOW)),
                 V(and)(VI(cmpeq_epi8)(pr, K(P_V100)), K(V100_BELOW)));
}
#else
/* The same tests: x = 1000 q where n = 125 q and x (like b) is a multiple of 8. */
static inline VTARGET vec VFN(g_redo)(vec q, vec n, vec a16, vec b, yuv_constants k)
{
    (void)a16;
    __mmask32 exact = _mm512_testn_epi16_mask(b, K(SEVEN));
    exact = _mm512_mask_cmpeq_epi16_mask(exact, VI(mullo_epi16)(q, K(G_BIAS)), n);
    return _mm512_movm_epi16(_mm512_mask_cmpneq_epi16_mask(exact, n, K(GREY_N)));
}

static inline VTARGET vec VFN(r_below)(vec pr, yuv_constants k)
{
    (void)k;
    return _mm512_permutex2var_epi8(V(load)(R_BELOW), pr, V(load)(R_BELOW + 64));
}
#endif

/* uv: (U, V) byte pairs, one per 16-bit lane. */
static inline VTARGET chroma_terms VFN(chroma)(vec uv, yuv_constants k)
{
    chroma_terms t;
    const vec fb = VI(mulhi_epu16)(VI(add_epi16)(VI(maddubs_epi16)(uv, K(U4)), K(B_ADD)), K(B_MUL));
    t.pb = VI(min_epu16)(VI(subs_epu16)(fb, K(B_BIAS)), K(BYTE_MAX));
    t.nb = VI(min_epu16)(VI(subs_epu16)(K(B_BIAS), fb), K(BYTE_MAX));

    const vec fr = VI(mulhi_epu16)(VI(add_epi16)(VI(maddubs_epi16)(uv, K(V2)), K(R_ADD)), K(R_MUL));
    t.pr = VI(subs_epu16)(fr, K(R_BIAS));
    t.nr = VI(subs_epu16)(K(R_BIAS), fr);

    const vec a16 = VI(maddubs_epi16)(uv, K(G_A16));
    const vec b = VI(add_epi16)(VI(maddubs_epi16)(uv, K(G_B)), K(G_B_ADD));
    const vec n = VI(add_epi16)(VI(add_epi16)(a16, VI(srai_epi16)(b, 3)), K(G_N_ADD));
    const vec q = VI(srli_epi16)(VI(mulhi_epu16)(n, K(DIV125)), 6);
    t.pg = VI(subs_epu16)(q, K(G_BIAS));
    t.ng = VI(subs_epu16)(K(G_BIAS), q);
    t.redo = VFN(g_redo)(q, n, a16, b, k);
    return t;
}

/* The terms as bytes per pixel. */
typedef struct pixel_terms {
    vec pr, nr, pg, ng, pb, nb, r_below;
} pixel_terms;

/* 4:2:2: each 16-bit lane (a value below 256) to both pixels of its pair. */
static inline VTARGET vec VFN(dup16)(vec x, yuv_constants k)
{
    return VI(mullo_epi16)(x, K(DUP));
}

static inline VTARGET pixel_terms VFN(pair_pixel_terms)(chroma_terms t, yuv_constants k)
{
    pixel_terms p;
    p.pr = VFN(dup16)(t.pr, k);
    p.nr = VFN(dup16)(t.nr, k);
    p.pg = VFN(dup16)(t.pg, k);
    p.ng = VFN(dup16)(t.ng, k);
    p.pb = VFN(dup16)(t.pb, k);
    p.nb = VFN(dup16)(t.nb, k);
    p.r_below = VFN(r_below)(p.pr, k);
    return p;
}

/* 4:4:4: lane j of lo holds pixels 16j to 16j + 7, of hi 16j + 8 to 16j + 15. */
static inline VTARGET pixel_terms VFN(own_pixel_terms)(chroma_terms lo, chroma_terms hi, yuv_constants k)
{
    pixel_terms p;
    p.pr = VI(packus_epi16)(lo.pr, hi.pr);
    p.nr = VI(packus_epi16)(lo.nr, hi.nr);
    p.pg = VI(packus_epi16)(lo.pg, hi.pg);
    p.ng = VI(packus_epi16)(lo.ng, hi.ng);
    p.pb = VI(packus_epi16)(lo.pb, hi.pb);
    p.nb = VI(packus_epi16)(lo.nb, hi.nb);
    p.r_below = VFN(r_below)(p.pr, k);
    return p;
}

static inline VTARGET vec VFN(apply)(vec y, vec p, vec n)
{
    return VI(subs_epu8)(VI(adds_epu8)(y, p), n);
}

/* Y bytes (pixel order) with their terms to packed RGB. */
static inline VTARGET void VFN(store_rgb)(vec y, const pixel_terms* t, yuv_constants k, uint8_t* dst)
{
    vec r = VFN(apply)(y, t->pr, t->nr);
    r = VI(subs_epu8)(r, VI(min_epu8)(VI(subs_epu8)(t->r_below, y), K(ONE_BYTES)));
    VFN(store_channels3)(r, VFN(apply)(y, t->pg, t->ng), VFN(apply)(y, t->pb, t->nb), dst);
}

/* Returns the number of pairs done. */
static VTARGET size_t VFN(packed422)(const uint8_t* src, size_t pairs, packed422_layout l, uint8_t* dst)
{
    const yuv_constants k = FRMCONV_OPAQUE(YUV_CONSTANTS);
    const int y_high = l.y0 == 1;
    size_t i = 0;
    for (; i + STEP / 2 <= pairs; i += STEP / 2) {
        vec low, high;
        VFN(split_bytes2)(src + 4 * i, &low, &high);
        const chroma_terms c = VFN(chroma)(y_high ? low : high, k);
        const pixel_terms t = VFN(pair_pixel_terms)(c, k);
        VFN(store_rgb)(y_high ? high : low, &t, k, dst + 6 * i);
        for (uint64_t bits = V(movemask8)(c.redo); bits != 0; bits &= bits - 1) {
            const size_t px = 2 * i + (size_t)__builtin_ctzll(bits);
            const uint8_t* g = src + 4 * (px / 2);
            frmconv_yuv_to_rgb_px(g[px % 2 ? l.y1 : l.y0], g[l.u], g[l.v], dst + 3 * px);
        }
    }
    return i;
}

/* rows (1 or 2) rows of y sharing one U, V row; returns the pixels done per row. */
static VTARGET size_t VFN(semiplanar_rows)(const uint8_t* y, const uint8_t* uvrow, size_t width,
                                           size_t rows, uint8_t* dst)
{
    const yuv_constants k = FRMCONV_OPAQUE(YUV_CONSTANTS);
    size_t x = 0;
    for (; x + STEP <= width; x += STEP) {
        const chroma_terms c = VFN(chroma)(V(loadu)(uvrow + x), k);
        const pixel_terms t = VFN(pair_pixel_terms)(c, k);
        const uint64_t redo = V(movemask8)(c.redo);
        for (size_t r = 0; r < rows; ++r) {
            const uint8_t* yrow = y + r * width;
            uint8_t* out = dst + 3 * r * width;
            VFN(store_rgb)(V(loadu)(yrow + x), &t, k, out + 3 * x);
            for (uint64_t bits = redo; bits != 0; bits &= bits - 1) {
                const size_t px = x + (size_t)__builtin_ctzll(bits);
                frmconv_yuv_to_rgb_px(yrow[px], uvrow[px & ~(size_t)1], uvrow[px | 1], out + 3 * px);
            }
        }
    }
    return x;
}

static VTARGET size_t VFN(yuv444)(const uint8_t* src, size_t pixels, uint8_t* dst)
{
    const yuv_constants k = FRMCONV_OPAQUE(YUV_CONSTANTS);
    size_t i = 0;
    for (; i + STEP <= pixels; i += STEP) {
        const VFN(blocks3) in = VFN(load_blocks3)(src + 3 * i);
        const chroma_terms lo = VFN(chroma)(VFN(gather_uv)(in, 0), k);
        const chroma_terms hi = VFN(chroma)(VFN(gather_uv)(in, 1), k);
        const pixel_terms t = VFN(own_pixel_terms)(lo, hi, k);
        VFN(store_rgb)(VFN(gather_channel)(in, 0), &t, k, dst + 3 * i);
        for (uint64_t bits = V(movemask8)(VI(packs_epi16)(lo.redo, hi.redo)); bits != 0; bits &= bits - 1) {
            const size_t px = i + (size_t)__builtin_ctzll(bits);
            yuv444_scalar(src, px, px + 1, dst);
        }
    }
    return i;
}

#undef STEP
#undef chroma_terms
#undef pixel_terms
#undef K
