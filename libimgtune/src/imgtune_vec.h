/* Vector helpers of the libimgtune kernels beyond those of the conversion library's layer
 * (frmconv_vec.h): 16-bit planes widened to 32-bit lanes and back, and the instruction-set
 * level of this library. The kernels are written once (imgtune_*_kernels.h, included through
 * frmconv_vec_width.h with FRMCONV_WIDTH 256 or 512) and instantiated for AVX2 and AVX-512. */
#ifndef IMGTUNE_VEC_H
#define IMGTUNE_VEC_H

#include "frmconv_vec.h"

#if FRMCONV_HAVE_X86

/* ---- 256 bits ---- */
static inline FRMCONV_AVX2 v256 v256_set1_16(int x) { return _mm256_set1_epi16((short)x); }
static inline FRMCONV_AVX2 v256 v256_set1_32(int x) { return _mm256_set1_epi32(x); }
/* The low and the high half of 16-bit lanes as 32-bit lanes, in order. */
static inline FRMCONV_AVX2 v256 v256_widen_lo_s16(v256 a) { return _mm256_cvtepi16_epi32(_mm256_castsi256_si128(a)); }
static inline FRMCONV_AVX2 v256 v256_widen_hi_s16(v256 a) { return _mm256_cvtepi16_epi32(_mm256_extracti128_si256(a, 1)); }
static inline FRMCONV_AVX2 v256 v256_widen_u16(const uint16_t* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128((const __m128i*)p));
}
/* 32-bit lanes (within the int16 range) back to 16-bit lanes, in order. */
static inline FRMCONV_AVX2 v256 v256_narrow_s32(v256 lo, v256 hi)
{
    return _mm256_permute4x64_epi64(_mm256_packs_epi32(lo, hi), 0xD8);
}
/* 32-bit lanes (0..65535) stored as 16-bit values. */
static inline FRMCONV_AVX2 void v256_store_u32_as_u16(uint16_t* p, v256 a)
{
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, a), 0x08);
    _mm_storeu_si128((__m128i*)p, _mm256_castsi256_si128(packed));
}
/* Lanes of yes where the 32-bit x <= y (signed), else of no. */
static inline FRMCONV_AVX2 __m256 v256_where_le32_ps(v256 x, v256 y, __m256 yes, __m256 no)
{
    return _mm256_blendv_ps(yes, no, _mm256_castsi256_ps(_mm256_cmpgt_epi32(x, y)));
}
/* Some 32-bit lane has lo < x <= hi (signed). */
static inline FRMCONV_AVX2 int v256_any_within32(v256 x, v256 lo, v256 hi)
{
    const __m256i in = _mm256_andnot_si256(_mm256_cmpgt_epi32(x, hi), _mm256_cmpgt_epi32(x, lo));
    return !_mm256_testz_si256(in, in);
}
/* (int) of each float, 0 where it is not above 0 (NaN too), 16383 from 16383 on. */
static inline FRMCONV_AVX2 v256 v256_to_y14(__m256 v)
{
    const __m256i t = _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(16383.0f)));
    return _mm256_and_si256(t, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}
/* The 16-bit table entries at the 32-bit indices (the table readable 2 bytes past the last index). */
static inline FRMCONV_AVX2 v256 v256_lookup_u16(const uint16_t* table, v256 index)
{
    return _mm256_and_si256(_mm256_i32gather_epi32((const int*)table, index, 2), _mm256_set1_epi32(0xFFFF));
}

/* ---- 512 bits ---- */
static inline FRMCONV_AVX512 v512 v512_set1_16(int x) { return _mm512_set1_epi16((short)x); }
static inline FRMCONV_AVX512 v512 v512_set1_32(int x) { return _mm512_set1_epi32(x); }
static inline FRMCONV_AVX512 v512 v512_widen_lo_s16(v512 a) { return _mm512_cvtepi16_epi32(_mm512_castsi512_si256(a)); }
static inline FRMCONV_AVX512 v512 v512_widen_hi_s16(v512 a) { return _mm512_cvtepi16_epi32(_mm512_extracti64x4_epi64(a, 1)); }
static inline FRMCONV_AVX512 v512 v512_widen_u16(const uint16_t* p)
{
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256((const __m256i*)p));
}
static inline FRMCONV_AVX512 v512 v512_narrow_s32(v512 lo, v512 hi)
{
    return _mm512_inserti64x4(_mm512_castsi256_si512(_mm512_cvtsepi32_epi16(lo)), _mm512_cvtsepi32_epi16(hi), 1);
}
static inline FRMCONV_AVX512 void v512_store_u32_as_u16(uint16_t* p, v512 a)
{
    _mm256_storeu_si256((__m256i*)p, _mm512_cvtepi32_epi16(a));
}
static inline FRMCONV_AVX512 __m512 v512_where_le32_ps(v512 x, v512 y, __m512 yes, __m512 no)
{
    return _mm512_mask_blend_ps(_mm512_cmple_epi32_mask(x, y), no, yes);
}
static inline FRMCONV_AVX512 int v512_any_within32(v512 x, v512 lo, v512 hi)
{
    return _mm512_mask_cmple_epi32_mask(_mm512_cmpgt_epi32_mask(x, lo), x, hi) != 0;
}
static inline FRMCONV_AVX512 v512 v512_to_y14(__m512 v)
{
    const __m512i t = _mm512_cvttps_epi32(_mm512_min_ps(v, _mm512_set1_ps(16383.0f)));
    return _mm512_maskz_mov_epi32(_mm512_cmp_ps_mask(v, _mm512_setzero_ps(), _CMP_GT_OQ), t);
}
static inline FRMCONV_AVX512 v512 v512_lookup_u16(const uint16_t* table, v512 index)
{
    return _mm512_and_si512(_mm512_i32gather_epi32(index, (const int*)table, 2), _mm512_set1_epi32(0xFFFF));
}

#endif /* FRMCONV_HAVE_X86 */

#endif
