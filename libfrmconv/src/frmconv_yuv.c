/* YUV to RGB by the float rule.
 *
 * The rule is defined in double precision with truncation, and a few results depend on how
 * doubles round (for example Y + 1.14 * 50 lands just below an integer for small Y). The vector
 * path computes the exact rational result floor(Y + chroma) in 16-bit integers, which equals the
 * double result except where the chroma term is an exact non-zero integer; it detects those
 * (V - 128 of 50 or 100 for small Y, which it corrects, and G's numerator a non-zero multiple of
 * 1000, whose pixels it recomputes by the scalar rule). The tests compare both paths over every
 * (Y, U, V). */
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

#define SET16(x) _mm256_set1_epi16((short)(x))
#define PAIRS16(u, v) _mm256_set1_epi32((int)(((uint32_t)(uint16_t)(v) << 16) | (uint16_t)(u)))

enum { STEP = 2 * BLOCK }; /* pixels per loop step: two vector halves */

/* Chroma terms of 8 (U, V) pairs given as 16-bit lanes u0, v0, u1, v1, ... (U - 128, V - 128).
 * The rule's chroma parts are floor(2.032 u), floor(1.14 v) and floor(-0.394 u - 0.581 v) taken
 * exactly; see the file comment for where doubles differ. */
typedef struct pair_chroma {
    __m256i br;    /* U lanes: B term, V lanes: R term */
    __m256i g;     /* G term, one 32-bit lane per pair */
    __m256i rthr;  /* V lanes: R is one less for Y below this (0, or 8 and 15 for v 50 and 100) */
    __m256i exact; /* 32-bit lanes: G's term is an exact non-zero integer, the double may be lower */
} pair_chroma;

static inline FRMCONV_AVX2 pair_chroma chroma8(__m256i uv)
{
    pair_chroma c;
    /* B = 2u + floor(4u / 125), R = v + floor(7v / 50): n = 4u + 625 in 113..1133 and
     * n = 7v + 900 in 4..1789, where (n * M) >> 21 divides exactly by 125 and 50. */
    const __m256i n = _mm256_add_epi16(_mm256_mullo_epi16(uv, PAIRS16(4, 7)), PAIRS16(625, 900));
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(n, PAIRS16(16778, 41944)), 5);
    c.br = _mm256_add_epi16(_mm256_sub_epi16(q, PAIRS16(5, 18)),
                            _mm256_mullo_epi16(uv, PAIRS16(2, 1)));
    /* G = floor(x / 1000), x = -394u - 581v = 8 (-49u - 72v) + low, as floor(floor(x / 8) / 125):
     * n8 = floor(x / 8) + 15625 lies in 25..31225 and fits the low half of each 32-bit lane. */
    const __m256i low = _mm256_madd_epi16(uv, PAIRS16(-2, -5));
    const __m256i n8 = _mm256_add_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(uv, PAIRS16(-49, -72)), _mm256_srai_epi32(low, 3)),
        _mm256_set1_epi32(15625));
    const __m256i q8 = _mm256_srli_epi32(_mm256_mulhi_epu16(n8, SET16(33555)), 6);
    c.g = _mm256_sub_epi32(q8, _mm256_set1_epi32(125));
    c.exact = _mm256_and_si256(
        _mm256_cmpeq_epi32(_mm256_and_si256(low, _mm256_set1_epi32(7)), _mm256_setzero_si256()),
        _mm256_cmpeq_epi32(_mm256_mullo_epi16(q8, SET16(125)), n8));
    c.exact = _mm256_andnot_si256(_mm256_cmpeq_epi32(n8, _mm256_set1_epi32(15625)), c.exact);
    /* In doubles Y + 1.14 * 50 and Y + 1.14 * 100 land just below the integer for Y below 8 and
     * below 15. */
    c.rthr = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi16(uv, SET16(50)), PAIRS16(0, 8)),
                             _mm256_and_si256(_mm256_cmpeq_epi16(uv, SET16(100)), PAIRS16(0, 15)));
    return c;
}

static inline FRMCONV_AVX2 px16 add_luma(__m256i y, __m256i cr, __m256i cg, __m256i cb,
                                         __m256i rthr)
{
    px16 p;
    p.r = _mm256_add_epi16(_mm256_add_epi16(y, cr), _mm256_cmpgt_epi16(rthr, y));
    p.g = _mm256_add_epi16(y, cg);
    p.b = _mm256_add_epi16(y, cb);
    return p;
}

/* 16 pixels sharing their chroma in pairs (4:2:2): each pair's terms go to both its pixels.
 * Returns one bit per pixel of the G lanes to redo. */
static inline FRMCONV_AVX2 px16 pairs_to_px16(__m256i y, __m256i uv, unsigned* redo)
{
    const __m256i dup_u = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                           0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    const __m256i dup_v = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                           2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    const pair_chroma c = chroma8(_mm256_sub_epi16(uv, SET16(128)));
    *redo = (unsigned)_mm_movemask_epi8(_mm_packs_epi16(_mm256_castsi256_si128(c.exact),
                                                        _mm256_extracti128_si256(c.exact, 1)));
    return add_luma(y, _mm256_shuffle_epi8(c.br, dup_v), _mm256_shuffle_epi8(c.g, dup_u),
                    _mm256_shuffle_epi8(c.br, dup_u), _mm256_shuffle_epi8(c.rthr, dup_v));
}

/* 16 pixels with their own chroma (4:4:4), u and v as U - 128, V - 128 in 16-bit lanes: the
 * same terms as chroma8, computed per pixel. */
static inline FRMCONV_AVX2 px16 own_to_px16(__m256i y, __m256i u, __m256i v, unsigned* redo)
{
    const __m256i zero = _mm256_setzero_si256();
    __m256i n = _mm256_add_epi16(_mm256_mullo_epi16(v, SET16(7)), SET16(900));
    const __m256i cr =
        _mm256_add_epi16(v, _mm256_sub_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(n, SET16(41944)), 5), SET16(18)));
    n = _mm256_add_epi16(_mm256_slli_epi16(u, 2), SET16(625));
    const __m256i cb = _mm256_add_epi16(
        _mm256_add_epi16(u, u),
        _mm256_sub_epi16(_mm256_srli_epi16(_mm256_mulhi_epu16(n, SET16(16778)), 5), SET16(5)));
    const __m256i low = _mm256_sub_epi16(_mm256_sub_epi16(zero, _mm256_add_epi16(u, u)),
                                         _mm256_mullo_epi16(v, SET16(5)));
    const __m256i x8 = _mm256_add_epi16(
        _mm256_sub_epi16(_mm256_mullo_epi16(u, SET16(-49)), _mm256_mullo_epi16(v, SET16(72))),
        _mm256_srai_epi16(low, 3));
    n = _mm256_add_epi16(x8, SET16(15625));
    const __m256i q = _mm256_srli_epi16(_mm256_mulhi_epu16(n, SET16(33555)), 6);
    __m256i exact = _mm256_and_si256(_mm256_cmpeq_epi16(_mm256_and_si256(low, SET16(7)), zero),
                                     _mm256_cmpeq_epi16(_mm256_mullo_epi16(q, SET16(125)), n));
    exact = _mm256_andnot_si256(_mm256_cmpeq_epi16(n, SET16(15625)), exact);
    *redo = (unsigned)_mm_movemask_epi8(_mm_packs_epi16(_mm256_castsi256_si128(exact),
                                                        _mm256_extracti128_si256(exact, 1)));
    const __m256i rthr = _mm256_or_si256(_mm256_and_si256(_mm256_cmpeq_epi16(v, SET16(50)), SET16(8)),
                                         _mm256_and_si256(_mm256_cmpeq_epi16(v, SET16(100)), SET16(15)));
    return add_luma(y, cr, _mm256_sub_epi16(q, SET16(125)), cb, rthr);
}

/* Returns the number of pairs done. */
static FRMCONV_AVX2 size_t packed422_avx2(const uint8_t* src, size_t pairs, int y_high,
                                          packed422_layout l, uint8_t* dst)
{
    const __m256i low_bytes = SET16(0x00FF);
    const size_t step = STEP / 2;
    size_t i = 0;
    for (; i + step <= pairs; i += step) {
        unsigned redo[2];
        px16 half[2];
        for (int h = 0; h < 2; ++h) {
            const __m256i in = _mm256_loadu_si256((const __m256i*)(src + 4 * i + 32 * h));
            const __m256i y = y_high ? _mm256_srli_epi16(in, 8) : _mm256_and_si256(in, low_bytes);
            const __m256i uv = y_high ? _mm256_and_si256(in, low_bytes) : _mm256_srli_epi16(in, 8);
            half[h] = pairs_to_px16(y, uv, &redo[h]);
        }
        store_rgb96(half[0], half[1], dst + 6 * i);
        for (unsigned bits = redo[0] | redo[1] << BLOCK; bits != 0; bits &= bits - 1) {
            const size_t k = 2 * i + (size_t)__builtin_ctz(bits);
            const uint8_t* s = src + 4 * (k / 2);
            frmconv_yuv_to_rgb_px(s[k % 2 ? l.y1 : l.y0], s[l.u], s[l.v], dst + 3 * k);
        }
    }
    return i;
}

static FRMCONV_AVX2 size_t semiplanar_row_avx2(const uint8_t* yrow, const uint8_t* uvrow,
                                               size_t width, uint8_t* dst)
{
    size_t x = 0;
    for (; x + STEP <= width; x += STEP) {
        unsigned redo[2];
        px16 half[2];
        for (int h = 0; h < 2; ++h) {
            const size_t at = x + BLOCK * (size_t)h;
            const __m256i y = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(yrow + at)));
            const __m256i uv = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(uvrow + at)));
            half[h] = pairs_to_px16(y, uv, &redo[h]);
        }
        store_rgb96(half[0], half[1], dst + 3 * x);
        for (unsigned bits = redo[0] | redo[1] << BLOCK; bits != 0; bits &= bits - 1) {
            const size_t k = x + (size_t)__builtin_ctz(bits);
            frmconv_yuv_to_rgb_px(yrow[k], uvrow[k & ~(size_t)1], uvrow[k | 1], dst + 3 * k);
        }
    }
    return x;
}

static FRMCONV_AVX2 size_t yuv444_avx2(const uint8_t* src, size_t pixels, uint8_t* dst)
{
    size_t i = 0;
    for (; i + STEP <= pixels; i += STEP) {
        unsigned redo[2];
        px16 half[2];
        for (int h = 0; h < 2; ++h) {
            const uint8_t* s = src + 3 * (i + BLOCK * (size_t)h);
            const __m128i in[3] = { _mm_loadu_si128((const __m128i*)s),
                                    _mm_loadu_si128((const __m128i*)(s + 16)),
                                    _mm_loadu_si128((const __m128i*)(s + 32)) };
            const __m256i bias = SET16(128);
            const __m256i y = _mm256_cvtepu8_epi16(gather_channel(in, 0));
            const __m256i u = _mm256_sub_epi16(_mm256_cvtepu8_epi16(gather_channel(in, 1)), bias);
            const __m256i v = _mm256_sub_epi16(_mm256_cvtepu8_epi16(gather_channel(in, 2)), bias);
            half[h] = own_to_px16(y, u, v, &redo[h]);
        }
        store_rgb96(half[0], half[1], dst + 3 * i);
        for (unsigned bits = redo[0] | redo[1] << BLOCK; bits != 0; bits &= bits - 1) {
            const size_t k = i + (size_t)__builtin_ctz(bits);
            yuv444_scalar(src, k, k + 1, dst);
        }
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
