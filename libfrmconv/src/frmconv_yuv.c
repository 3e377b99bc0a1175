/* YUV to RGB by the float rule.
 *
 * The rule is defined in double precision with truncation, and a few results depend on how
 * doubles round (for example Y + 1.14 * 50 lands just below an integer for small Y). The vector
 * path computes the exact rational result floor(Y + chroma) in 16-bit integers, which equals the
 * double result except where the chroma term is an exact non-zero integer; it detects those
 * (V - 128 of 50 or 100, or G's numerator a multiple of 1000) and hands the 16 pixels to the
 * scalar rule. The tests compare both paths over every (Y, U, V). */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

enum { BLOCK = 16 }; /* pixels per vector step */

static void pair_to_rgb(int y0, int y1, int u, int v, uint8_t* dst)
{
    frmconv_yuv_to_rgb_px(y0, u, v, dst);
    frmconv_yuv_to_rgb_px(y1, u, v, dst + 3);
}

/* Packed 4:2:2, pairs [first, last): byte offsets of Y0, U, Y1, V within the 4-byte group. */
typedef struct packed422_layout {
    int y0, u, y1, v;
} packed422_layout;

static const packed422_layout YUYV_LAYOUT = { 0, 1, 2, 3 };
static const packed422_layout UYVY_LAYOUT = { 1, 0, 3, 2 };

static void packed422_scalar(const uint8_t* src, size_t first, size_t last, packed422_layout l,
                             uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t* s = src + 4 * i;
        pair_to_rgb(s[l.y0], s[l.y1], s[l.u], s[l.v], dst + 6 * i);
    }
}

/* Semi-planar rows (NV12, NV16): Y row and its U, V row, pixels [first, last), even first. */
static void semiplanar_row_scalar(const uint8_t* y, const uint8_t* uv, size_t first, size_t last,
                                  uint8_t* dst)
{
    for (size_t x = first; x < last; x += 2)
        pair_to_rgb(y[x], y[x + 1], uv[x], uv[x + 1], dst + 3 * x);
}

static void yuv444_scalar(const uint8_t* src, size_t first, size_t last, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i)
        frmconv_yuv_to_rgb_px(src[3 * i], src[3 * i + 1], src[3 * i + 2], dst + 3 * i);
}

#if FRMCONV_HAVE_X86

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

/* Writes 16 pixels of planar R, G, B bytes as 48 packed bytes. */
static inline FRMCONV_AVX2 void store_rgb48(__m128i r, __m128i g, __m128i b, uint8_t* dst)
{
    for (int k = 0; k < 3; ++k) {
        const __m128i out = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(r, mask16(RGB_INTERLEAVE[k][0])),
                         _mm_shuffle_epi8(g, mask16(RGB_INTERLEAVE[k][1]))),
            _mm_shuffle_epi8(b, mask16(RGB_INTERLEAVE[k][2])));
        _mm_storeu_si128((__m128i*)(dst + 16 * k), out);
    }
}

#define SET16(x) _mm256_set1_epi16((short)(x))

/* 16 pixels: y 0..255, u = U - 128 and v = V - 128 per pixel, all 16-bit lanes. Returns 0 and
 * writes 48 bytes, or returns 1 and writes nothing when the scalar rule must decide. */
static inline FRMCONV_AVX2 int rgb16(__m256i y, __m256i u, __m256i v, uint8_t* dst)
{
    const __m256i zero = _mm256_setzero_si256();
    /* R: v + floor(7v / 50); 7v + 900 lies in 4..1789, where mulhi by 1311 divides by 50. */
    __m256i n = _mm256_add_epi16(_mm256_mullo_epi16(v, SET16(7)), SET16(900));
    const __m256i cr =
        _mm256_add_epi16(v, _mm256_sub_epi16(_mm256_mulhi_epu16(n, SET16(1311)), SET16(18)));
    /* B: 2u + floor(4u / 125); (n * 33555) >> 22 divides by 125 for n below 31250. */
    n = _mm256_add_epi16(_mm256_slli_epi16(u, 2), SET16(625));
    const __m256i cb = _mm256_add_epi16(
        _mm256_add_epi16(u, u),
        _mm256_sub_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(n, SET16(33555)), 6), SET16(5)));
    /* G: floor(x / 1000) with x = -394u - 581v = 8 (-49u - 72v) + low, taken as
     * floor(floor(x / 8) / 125) so that every step fits 16 bits. */
    const __m256i low =
        _mm256_sub_epi16(_mm256_sub_epi16(zero, _mm256_add_epi16(u, u)),
                         _mm256_mullo_epi16(v, SET16(5)));
    const __m256i x8 = _mm256_add_epi16(
        _mm256_sub_epi16(_mm256_mullo_epi16(u, SET16(-49)), _mm256_mullo_epi16(v, SET16(72))),
        _mm256_srai_epi16(low, 3));
    n = _mm256_add_epi16(x8, SET16(15625));
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(n, SET16(33555)), 6);
    const __m256i cg = _mm256_sub_epi16(q, SET16(125));

    /* Exact non-zero chroma integers: the double rule may land one below. */
    __m256i exact = _mm256_and_si256(_mm256_cmpeq_epi16(_mm256_and_si256(low, SET16(7)), zero),
                                     _mm256_cmpeq_epi16(_mm256_mullo_epi16(q, SET16(125)), n));
    exact = _mm256_andnot_si256(_mm256_cmpeq_epi16(n, SET16(15625)), exact);
    exact = _mm256_or_si256(exact, _mm256_or_si256(_mm256_cmpeq_epi16(v, SET16(50)),
                                                   _mm256_cmpeq_epi16(v, SET16(100))));
    if (!_mm256_testz_si256(exact, exact))
        return 1;

    const __m256i rg = _mm256_permute4x64_epi64(
        _mm256_packus_epi16(_mm256_add_epi16(y, cr), _mm256_add_epi16(y, cg)), 0xD8);
    const __m256i bb = _mm256_permute4x64_epi64(
        _mm256_packus_epi16(_mm256_add_epi16(y, cb), zero), 0xD8);
    store_rgb48(_mm256_castsi256_si128(rg), _mm256_extracti128_si256(rg, 1),
                _mm256_castsi256_si128(bb), dst);
    return 0;
}

/* Spreads interleaved (U, V) 16-bit lanes to one U and one V per pixel, each pair twice. */
static inline FRMCONV_AVX2 void spread_uv(__m256i uv, __m256i* u, __m256i* v)
{
    const __m256i dup_u =
        _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                         0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    const __m256i dup_v =
        _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                         2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    uv = _mm256_sub_epi16(uv, SET16(128));
    *u = _mm256_shuffle_epi8(uv, dup_u);
    *v = _mm256_shuffle_epi8(uv, dup_v);
}

/* Returns the number of pairs done. */
static FRMCONV_AVX2 size_t packed422_avx2(const uint8_t* src, size_t pairs, int y_high,
                                          packed422_layout l, uint8_t* dst)
{
    const __m256i low_bytes = SET16(0x00FF);
    const size_t step = BLOCK / 2;
    size_t i = 0;
    for (; i + step <= pairs; i += step) {
        const __m256i in = _mm256_loadu_si256((const __m256i*)(src + 4 * i));
        const __m256i y = y_high ? _mm256_srli_epi16(in, 8) : _mm256_and_si256(in, low_bytes);
        const __m256i uv = y_high ? _mm256_and_si256(in, low_bytes) : _mm256_srli_epi16(in, 8);
        __m256i u, v;
        spread_uv(uv, &u, &v);
        if (rgb16(y, u, v, dst + 6 * i))
            packed422_scalar(src, i, i + step, l, dst);
    }
    return i;
}

static FRMCONV_AVX2 size_t semiplanar_row_avx2(const uint8_t* yrow, const uint8_t* uvrow,
                                               size_t width, uint8_t* dst)
{
    size_t x = 0;
    for (; x + BLOCK <= width; x += BLOCK) {
        const __m256i y = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(yrow + x)));
        const __m256i uv = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(uvrow + x)));
        __m256i u, v;
        spread_uv(uv, &u, &v);
        if (rgb16(y, u, v, dst + 3 * x))
            semiplanar_row_scalar(yrow, uvrow, x, x + BLOCK, dst);
    }
    return x;
}

static inline FRMCONV_AVX2 __m128i gather_channel(const __m128i in[3], int channel)
{
    return _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(in[0], mask16(YUV_DEINTERLEAVE[channel][0])),
                     _mm_shuffle_epi8(in[1], mask16(YUV_DEINTERLEAVE[channel][1]))),
        _mm_shuffle_epi8(in[2], mask16(YUV_DEINTERLEAVE[channel][2])));
}

static FRMCONV_AVX2 size_t yuv444_avx2(const uint8_t* src, size_t pixels, uint8_t* dst)
{
    const __m256i bias = SET16(128);
    size_t i = 0;
    for (; i + BLOCK <= pixels; i += BLOCK) {
        const __m128i in[3] = { _mm_loadu_si128((const __m128i*)(src + 3 * i)),
                                _mm_loadu_si128((const __m128i*)(src + 3 * i + 16)),
                                _mm_loadu_si128((const __m128i*)(src + 3 * i + 32)) };
        const __m256i y = _mm256_cvtepu8_epi16(gather_channel(in, 0));
        const __m256i u = _mm256_sub_epi16(_mm256_cvtepu8_epi16(gather_channel(in, 1)), bias);
        const __m256i v = _mm256_sub_epi16(_mm256_cvtepu8_epi16(gather_channel(in, 2)), bias);
        if (rgb16(y, u, v, dst + 3 * i))
            yuv444_scalar(src, i, i + BLOCK, dst);
    }
    return i;
}

#endif /* FRMCONV_HAVE_X86 */

static void packed422_to_rgb(const uint8_t* src, size_t pairs, packed422_layout l, uint8_t* dst)
{
    size_t done = 0;
#if FRMCONV_HAVE_X86
    if (frmconv_has_avx2())
        done = packed422_avx2(src, pairs, l.y0 == 1, l, dst);
#endif
    packed422_scalar(src, done, pairs, l, dst);
}

/* rows_per_uv: 2 for NV12 (one U, V row per two rows), 1 for NV16. */
static void semiplanar_to_rgb(const uint8_t* src, size_t width, size_t height, size_t rows_per_uv,
                              uint8_t* dst)
{
    const uint8_t* uv_plane = src + width * height;
#if FRMCONV_HAVE_X86
    const int fast = frmconv_has_avx2();
#endif
    for (size_t r = 0; r < height; ++r) {
        const uint8_t* yrow = src + r * width;
        const uint8_t* uvrow = uv_plane + (r / rows_per_uv) * width;
        uint8_t* out = dst + 3 * r * width;
        size_t done = 0;
#if FRMCONV_HAVE_X86
        if (fast)
            done = semiplanar_row_avx2(yrow, uvrow, width, out);
#endif
        semiplanar_row_scalar(yrow, uvrow, done, width, out);
    }
}

int nv12_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    FRMCONV_CHECK_EVEN(width % 2 == 0 && height % 2 == 0);
    semiplanar_to_rgb(src, (size_t)width, (size_t)height, 2, dst);
    return FRMCONV_OK;
}

int nv16_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    FRMCONV_CHECK_EVEN(width % 2 == 0);
    semiplanar_to_rgb(src, (size_t)width, (size_t)height, 1, dst);
    return FRMCONV_OK;
}

int uyvy_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    const size_t pixels = frmconv_count(width, height);
    FRMCONV_CHECK_EVEN(pixels % 2 == 0);
    packed422_to_rgb(src, pixels / 2, UYVY_LAYOUT, dst);
    return FRMCONV_OK;
}

int yuv422_to_rgb(const uint8_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    FRMCONV_CHECK_EVEN(pixels % 2 == 0);
    packed422_to_rgb(src, (size_t)pixels / 2, YUYV_LAYOUT, dst);
    return FRMCONV_OK;
}

int yuv444_to_rgb(const uint8_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    size_t done = 0;
#if FRMCONV_HAVE_X86
    if (frmconv_has_avx2())
        done = yuv444_avx2(src, (size_t)pixels, dst);
#endif
    yuv444_scalar(src, done, (size_t)pixels, dst);
    return FRMCONV_OK;
}
