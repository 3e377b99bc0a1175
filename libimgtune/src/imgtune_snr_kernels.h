/* The vector noise filter of one width (see imgtune_snr.c for the rule and frmconv_vec_width.h
 * for the names). Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#undef vecf
#if FRMCONV_WIDTH == 256
#define vecf __m256
#else
#define vecf __m512
#endif

#define SNR_LANES (8 * VLANES) /* 16-bit values per vector */

/* v - sum / total per 16-bit lane: the quotient truncated toward zero (exact in single
 * precision: |sum| < 2^24, and a quotient that is not whole lies at least 1 / total from the
 * next whole number), the difference limited to 0..65535. */
static inline VTARGET vec VFN(snr_finish)(vec v, vec sum, vec total)
{
    const vecf lo = VI(div_ps)(VI(cvtepi32_ps)(V(widen_lo_s16)(sum)), VI(cvtepi32_ps)(V(widen_lo_s16)(total)));
    const vecf hi = VI(div_ps)(VI(cvtepi32_ps)(V(widen_hi_s16)(sum)), VI(cvtepi32_ps)(V(widen_hi_s16)(total)));
    const vec q = V(narrow_s32)(VI(cvttps_epi32)(lo), VI(cvttps_epi32)(hi));
    const vec zero = V(set1_16)(0);
    const vec down = VI(max_epi16)(q, zero), up = VI(max_epi16)(VI(sub_epi16)(zero, q), zero);
    return VI(adds_epu16)(VI(subs_epu16)(v, down), up);
}

/* SNR_LANES pixels of one row. p[k + 2] points at the first pixel's column in row r + k, or is
 * NULL where that row lies outside the frame. With edge set, valid[m + 2] keeps (all ones) the
 * lanes whose neighbour at column offset m lies inside the frame. */
static inline __attribute__((always_inline)) VTARGET vec VFN(snr_pixels)(const uint16_t* const p[SIDE], int edge, const vec valid[SIDE])
{
    vec table[CLASSES];
    for (int cls = 1; cls < CLASSES; ++cls)
        table[cls] = V(lanes)(WEIGHTS[cls]);
    const vec limit = V(set1_16)(DIFF_LEVELS), to_index = V(set1_16)(SNR_INDEX_BIAS);
    const vec v = V(loadu)(p[RADIUS]);
    vec sum = V(set1_16)(0), total = V(set1_16)(CENTRE_WEIGHT);
    for (int k = 0; k < SIDE; ++k) {
        if (p[k] == NULL)
            continue;
        for (int m = 0; m < SIDE; ++m) {
            const int cls = CLASS_OF[k][m];
            if (cls == 0)
                continue;
            const vec n = V(loadu)(p[k] + m - RADIUS);
            const vec above = VI(min_epu16)(VI(subs_epu16)(v, n), limit);
            const vec below = VI(min_epu16)(VI(subs_epu16)(n, v), limit);
            vec weight = VI(shuffle_epi8)(table[cls], VI(add_epi16)(V(or)(above, below), to_index));
            if (edge)
                weight = V(and)(weight, valid[m]);
            sum = VI(add_epi16)(sum, VI(mullo_epi16)(VI(sub_epi16)(above, below), weight));
            total = VI(add_epi16)(total, weight);
        }
    }
    return VFN(snr_finish)(v, sum, total);
}

/* Row r, for widths of at least SNR_LANES: vectors from the left, the last one ending at the
 * right edge (it may overlap its neighbour). Vectors within RADIUS of an edge read copies of
 * their neighbourhood, so nothing outside the frame is read, and mask the missing neighbours. */
static VTARGET void VFN(snr_row)(const uint16_t* src, size_t w, size_t h, size_t r, uint16_t* out)
{
    uint16_t local[SIDE][SNR_LANES + 2 * RADIUS];
    const uint16_t* rows[SIDE];
    for (int k = 0; k < SIDE; ++k) {
        const size_t rr = r + (size_t)k - RADIUS;
        rows[k] = rr < h ? src + rr * w : NULL;
    }
    for (size_t x = 0;; x += SNR_LANES) {
        if (x + SNR_LANES > w)
            x = w - SNR_LANES;
        const int edge = x < RADIUS || x + SNR_LANES + RADIUS > w;
        const uint16_t* p[SIDE];
        vec valid[SIDE] = { 0 };
        if (!edge) {
            for (int k = 0; k < SIDE; ++k)
                p[k] = rows[k] ? rows[k] + x : NULL;
        } else {
            uint16_t mask[SIDE][SNR_LANES];
            for (int m = 0; m < SIDE; ++m) {
                for (int i = 0; i < SNR_LANES; ++i) {
                    const size_t c = x + (size_t)i + (size_t)m - RADIUS;
                    mask[m][i] = c < w ? 0xFFFF : 0;
                }
                valid[m] = V(loadu)(mask[m]);
            }
            for (int k = 0; k < SIDE; ++k) {
                p[k] = NULL;
                if (rows[k] == NULL)
                    continue;
                for (int j = 0; j < SNR_LANES + 2 * RADIUS; ++j) {
                    const size_t c = x + (size_t)j - RADIUS;
                    local[k][j] = c < w ? rows[k][c] : 0;
                }
                p[k] = local[k] + RADIUS;
            }
        }
        V(storeu)(out + x, edge ? VFN(snr_pixels)(p, 1, valid) : VFN(snr_pixels)(p, 0, valid));
        if (x + SNR_LANES == w)
            break;
    }
}

static VTARGET int VFN(snr)(const uint16_t* src, size_t w, size_t h, uint16_t* dst)
{
    if (w < SNR_LANES)
        return 0;
    for (size_t r = 0; r < h; ++r)
        VFN(snr_row)(src, w, h, r, dst + r * w);
    return 1;
}

#undef SNR_LANES
