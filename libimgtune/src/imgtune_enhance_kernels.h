/* The vector output pass of the enhancement for one width (see imgtune_enhance.c for the steps
 * and frmconv_vec_width.h for the names). Included once per width; no include guard on purpose. */
#include "frmconv_vec_width.h"

#undef vecf
#if FRMCONV_WIDTH == 256
#define vecf __m256
#define VF(op) _mm256_##op
#else
#define vecf __m512
#define VF(op) _mm512_##op
#endif

#define ENH_LANES (4 * VLANES) /* 32-bit lanes per vector */

/* detail_gain() for every lane of a (the thresholds fit 30 bits, so their differences with a
 * are exact in 32 bits); a ramp is computed only when some lane falls into it. */
static inline VTARGET vecf VFN(detail_gains)(vec a, const y14_enhance_param* p)
{
    const vec t0 = V(set1_32)(p->detail_thres0), t1 = V(set1_32)(p->detail_thres1);
    const vec t2 = V(set1_32)(p->detail_thres2), t3 = V(set1_32)(p->detail_thres3);
    const vecf g0 = VF(set1_ps)(p->detail_gain0), g1 = VF(set1_ps)(p->detail_gain1), g2 = VF(set1_ps)(p->detail_gain2);
    vecf g = g2;
    if (V(any_within32)(a, t2, t3)) {
        const vecf ramp = VF(div_ps)(VF(add_ps)(VF(mul_ps)(VF(cvtepi32_ps)(VI(sub_epi32)(t3, a)), g1),
                                                VF(mul_ps)(VF(cvtepi32_ps)(VI(sub_epi32)(a, t2)), g2)),
                                     VF(cvtepi32_ps)(VI(sub_epi32)(t3, t2)));
        g = V(where_le32_ps)(a, t3, ramp, g);
    }
    g = V(where_le32_ps)(a, t2, g1, g);
    if (V(any_within32)(a, t0, t1)) {
        const vecf ramp = VF(div_ps)(VF(add_ps)(VF(mul_ps)(VF(cvtepi32_ps)(VI(sub_epi32)(t1, a)), g0),
                                                VF(mul_ps)(VF(cvtepi32_ps)(VI(sub_epi32)(a, t0)), g1)),
                                     VF(cvtepi32_ps)(VI(sub_epi32)(t1, t0)));
        g = V(where_le32_ps)(a, t1, ramp, g);
    }
    return V(where_le32_ps)(a, t0, g0, g);
}

/* ENH_LANES pixels of an inner row from column c (not the first or the last column). */
static inline VTARGET void VFN(enhance_pixels)(const uint16_t* mid, size_t w, size_t c, const uint16_t* level,
                                               const y14_enhance_param* p, uint16_t* out)
{
    const uint16_t* up = mid - w + c;
    const uint16_t* at = mid + c;
    const uint16_t* down = mid + w + c;
    const vec centre = V(widen_u16)(at);
    const vec corners = VI(add_epi32)(VI(add_epi32)(V(widen_u16)(up - 1), V(widen_u16)(up + 1)),
                                      VI(add_epi32)(V(widen_u16)(down - 1), V(widen_u16)(down + 1)));
    const vec sides = VI(add_epi32)(VI(add_epi32)(V(widen_u16)(up), V(widen_u16)(down)),
                                    VI(add_epi32)(V(widen_u16)(at - 1), V(widen_u16)(at + 1)));
    const vec sum = VI(add_epi32)(VI(add_epi32)(VI(mullo_epi32)(corners, V(set1_32)(BLUR_CORNER)),
                                                VI(mullo_epi32)(sides, V(set1_32)(BLUR_SIDE))),
                                  VI(mullo_epi32)(centre, V(set1_32)(BLUR_CENTRE)));
    const vec detail = VI(sub_epi32)(centre, VI(srli_epi32)(sum, BLUR_SHIFT));
    const vecf gain = VFN(detail_gains)(VI(abs_epi32)(detail), p);
    const vecf value = VF(add_ps)(VF(cvtepi32_ps)(V(lookup_u16)(level, centre)),
                                  VF(mul_ps)(VF(cvtepi32_ps)(detail), gain));
    V(store_u32_as_u16)(out + c, V(to_y14)(value));
}

/* Columns 1 to w - 2 of an inner row, the last vector ending at column w - 2 (it may overlap its
 * neighbour); 0 when the row is too narrow for one vector. */
static VTARGET int VFN(enhance_row)(const uint16_t* mid, size_t w, const uint16_t* level,
                                    const y14_enhance_param* p, uint16_t* out)
{
    if (w < ENH_LANES + 2)
        return 0;
    for (size_t c = 1;; c += ENH_LANES) {
        if (c + ENH_LANES > w - 1)
            c = w - 1 - ENH_LANES;
        VFN(enhance_pixels)(mid, w, c, level, p, out);
        if (c + ENH_LANES == w - 1)
            return 1;
    }
}

#undef ENH_LANES
#undef VF
