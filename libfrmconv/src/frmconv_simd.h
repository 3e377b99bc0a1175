/* x86 vector helpers shared by the conversion sources. Functions marked FRMCONV_AVX2 are only
 * called after frmconv_has_avx2() said yes; every fast path has a scalar twin for the rest. */
#ifndef FRMCONV_SIMD_H
#define FRMCONV_SIMD_H

#if defined(__x86_64__) || defined(__i386__)
#define FRMCONV_HAVE_X86 1
#include <immintrin.h>
#include <stdint.h>
#define FRMCONV_AVX2 __attribute__((target("avx2")))

static inline int frmconv_has_avx2(void)
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
static const int8_t RGB_INTERLEAVE[3][3][16] __attribute__((aligned(16))) = {
    { { 0, -128, -128, 1, -128, -128, 2, -128, -128, 3, -128, -128, 4, -128, -128, 5 },
      { -128, 0, -128, -128, 1, -128, -128, 2, -128, -128, 3, -128, -128, 4, -128, -128 },
      { -128, -128, 0, -128, -128, 1, -128, -128, 2, -128, -128, 3, -128, -128, 4, -128 } },
    { { -128, -128, 6, -128, -128, 7, -128, -128, 8, -128, -128, 9, -128, -128, 10, -128 },
      { 5, -128, -128, 6, -128, -128, 7, -128, -128, 8, -128, -128, 9, -128, -128, 10 },
      { -128, 5, -128, -128, 6, -128, -128, 7, -128, -128, 8, -128, -128, 9, -128, -128 } },
    { { -128, 11, -128, -128, 12, -128, -128, 13, -128, -128, 14, -128, -128, 15, -128, -128 },
      { -128, -128, 11, -128, -128, 12, -128, -128, 13, -128, -128, 14, -128, -128, 15, -128 },
      { 10, -128, -128, 11, -128, -128, 12, -128, -128, 13, -128, -128, 14, -128, -128, 15 } },
};

static const int8_t YUV_DEINTERLEAVE[3][3][16] __attribute__((aligned(16))) = {
    { { 0, 3, 6, 9, 12, 15, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, -128, 2, 5, 8, 11, 14, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 1, 4, 7, 10, 13 } },
    { { 1, 4, 7, 10, 13, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, 0, 3, 6, 9, 12, 15, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 2, 5, 8, 11, 14 } },
    { { 2, 5, 8, 11, 14, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, 1, 4, 7, 10, 13, -128, -128, -128, -128, -128, -128 },
      { -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 0, 3, 6, 9, 12, 15 } },
};

static inline FRMCONV_AVX2 __m128i mask16(const int8_t* m)
{
    return _mm_load_si128((const __m128i*)m);
}

/* Per-pixel terms of 16 pixels, unclamped 16-bit results. */
typedef struct px16 {
    __m256i r, g, b;
} px16;

/* Clamps and writes 32 pixels (a: 0-15, b: 16-31) as 96 bytes of R, G, B. */
static inline FRMCONV_AVX2 void store_rgb96(px16 a, px16 b, uint8_t* dst)
{
    /* Each 128-bit half holds 16 pixels of one channel: pixels 0-15 low, 16-31 high. */
    const __m256i r = _mm256_permute4x64_epi64(_mm256_packus_epi16(a.r, b.r), 0xD8);
    const __m256i g = _mm256_permute4x64_epi64(_mm256_packus_epi16(a.g, b.g), 0xD8);
    const __m256i bl = _mm256_permute4x64_epi64(_mm256_packus_epi16(a.b, b.b), 0xD8);
    __m256i part[3];
    for (int k = 0; k < 3; ++k) {
        const __m256i mr = _mm256_broadcastsi128_si256(mask16(RGB_INTERLEAVE[k][0]));
        const __m256i mg = _mm256_broadcastsi128_si256(mask16(RGB_INTERLEAVE[k][1]));
        const __m256i mb = _mm256_broadcastsi128_si256(mask16(RGB_INTERLEAVE[k][2]));
        part[k] = _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(r, mr), _mm256_shuffle_epi8(g, mg)),
                                  _mm256_shuffle_epi8(bl, mb));
    }
    /* part[k] low half: bytes 16k.. of pixels 0-15; high half: the same of pixels 16-31. */
    _mm256_storeu_si256((__m256i*)dst, _mm256_permute2x128_si256(part[0], part[1], 0x20));
    _mm256_storeu_si256((__m256i*)(dst + 32), _mm256_permute2x128_si256(part[2], part[0], 0x30));
    _mm256_storeu_si256((__m256i*)(dst + 64), _mm256_permute2x128_si256(part[1], part[2], 0x31));
}

static inline FRMCONV_AVX2 __m128i gather_channel(const __m128i in[3], int channel)
{
    return _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(in[0], mask16(YUV_DEINTERLEAVE[channel][0])),
                     _mm_shuffle_epi8(in[1], mask16(YUV_DEINTERLEAVE[channel][1]))),
        _mm_shuffle_epi8(in[2], mask16(YUV_DEINTERLEAVE[channel][2])));
}

#else
#define FRMCONV_HAVE_X86 0
static inline int frmconv_has_avx2(void)
{
    return 0;
}
#endif

#endif
