/* Gain-switch and over-exposure decisions from pixel counts. */
#include "imgtune_internal.h"
#include "frmconv_simd.h"

/* Values reaching the threshold (1..65535) among src[0, n), one at a time from first. */
static size_t count_reaching_scalar(const uint16_t* src, size_t first, size_t n, uint16_t threshold)
{
    size_t count = 0;
    for (size_t i = first; i < n; ++i)
        count += (size_t)(src[i] >= threshold);
    return count;
}

#if FRMCONV_HAVE_X86
/* 64 values per step: two compares into one 64-bit mask, counted by popcount. */
static FRMCONV_AVX512 size_t count_reaching_avx512(const uint16_t* src, size_t n, uint16_t threshold,
                                                   size_t* count)
{
    const __m512i t = _mm512_set1_epi16((short)threshold);
    size_t i = 0, sum = 0;
    for (; i + 64 <= n; i += 64) {
        const __mmask32 lo = _mm512_cmpge_epu16_mask(_mm512_loadu_si512(src + i), t);
        const __mmask32 hi = _mm512_cmpge_epu16_mask(_mm512_loadu_si512(src + i + 32), t);
        sum += (size_t)__builtin_popcountll((uint64_t)_mm512_kunpackd(hi, lo));
    }
    *count = sum;
    return i;
}

/* 16-bit lane counters (the compare's all-ones subtracted), added up before any lane can overflow. */
static FRMCONV_AVX2 size_t count_reaching_avx2(const uint16_t* src, size_t n, uint16_t threshold, size_t* count)
{
    enum { STEPS_PER_SUM = 0xFFFF };
    const __m256i t = _mm256_set1_epi16((short)threshold);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    size_t i = 0, sum = 0;
    while (i + 16 <= n) {
        __m256i lanes = _mm256_setzero_si256();
        for (size_t steps = 0; steps < STEPS_PER_SUM && i + 16 <= n; ++steps, i += 16) {
            const __m256i v = _mm256_loadu_si256((const __m256i*)(src + i));
            lanes = _mm256_sub_epi16(lanes, _mm256_cmpeq_epi16(_mm256_max_epu16(v, t), v));
        }
        const __m256i pairs = _mm256_add_epi32(_mm256_and_si256(lanes, low16), _mm256_srli_epi32(lanes, 16));
        uint32_t words[8];
        _mm256_storeu_si256((__m256i*)words, pairs);
        for (int k = 0; k < 8; ++k)
            sum += words[k];
    }
    *count = sum;
    return i;
}
#endif

/* How many of the n values reach threshold. */
static size_t count_reaching(const uint16_t* src, size_t n, int threshold)
{
    if (threshold <= 0)
        return n;
    if (threshold > UINT16_MAX)
        return 0;
    const uint16_t t = (uint16_t)threshold;
    size_t done = 0, count = 0;
    FRMCONV_VECTOR(done, count_reaching, src, n, t, &count);
    return count + count_reaching_scalar(src, done, n, t);
}

int gain_switch_detect(const uint16_t* src, uint32_t resolution, const gain_switch_param* p,
                       uint8_t* result)
{
    /* The record is checked too: a null one would otherwise crash the caller's process. */
    if (src == NULL || result == NULL || p == NULL) {
        IMGTUNE_ERROR("param is NULL");
        return IMGTUNE_E_PARAM;
    }
    if (p->above_prop > 1.0f || p->below_prop > 1.0f) {
        IMGTUNE_ERROR("pixel_prop is out of range");
        return IMGTUNE_E_PARAM;
    }
    const size_t n = imgtune_pixels(resolution);
    /* Hot: v >= above_thres. Cold: not hot and v <= below_thres, that is v <= the smaller of below_thres and
     * above_thres - 1: every value but those reaching the next one up. Both counts by vectors. */
    const size_t hot = count_reaching(src, n, p->above_thres);
    const int64_t cold_to = p->below_thres < (int64_t)p->above_thres - 1 ? p->below_thres : (int64_t)p->above_thres - 1;
    const size_t cold = cold_to < 0 ? 0 : cold_to >= UINT16_MAX ? n : n - count_reaching(src, n, (int)cold_to + 1);
    const float pixels = (float)n;
    if ((float)cold > pixels * p->below_prop)
        *result = 2;
    else if ((float)hot > pixels * p->above_prop)
        *result = 1;
    else
        *result = 0;
    return IMGTUNE_OK;
}

int overexposure_detect(const uint16_t* src, uint32_t resolution, int threshold,
                        float pixel_above_prop, uint8_t* result)
{
    if (src == NULL || result == NULL) {
        IMGTUNE_ERROR("param is NULL");
        return IMGTUNE_E_PARAM;
    }
    if (pixel_above_prop > 1.0f) {
        IMGTUNE_ERROR("pixel_above_prop is out of range");
        return IMGTUNE_E_PARAM;
    }
    const size_t n = imgtune_pixels(resolution);
    const size_t above = count_reaching(src, n, threshold);
    *result = (float)above > (float)n * pixel_above_prop ? 1 : 0;
    return IMGTUNE_OK;
}
