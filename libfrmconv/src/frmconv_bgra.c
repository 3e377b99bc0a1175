/* YUYV to bottom-up BGRA by the integer BT.601 rule (truncating integer divisions). */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

enum { ALPHA = 255 };

typedef struct chroma_terms {
    int b, g, r;
} chroma_terms;

static inline chroma_terms bt601_terms(int u, int v)
{
    const chroma_terms t = { ((u - 128) * 177) / 100,
                             ((128 - u) * 34) / 100 + ((128 - v) * 71) / 100,
                             ((v - 128) * 140) / 100 };
    return t;
}

static inline void bgra_px(int y, chroma_terms t, uint8_t* out)
{
    out[0] = frmconv_clamp_u8(y + t.b);
    out[1] = frmconv_clamp_u8(y + t.g);
    out[2] = frmconv_clamp_u8(y + t.r);
    out[3] = ALPHA;
}

/* Source pixel k goes to column k % width of row height - 1 - k / width. */
static uint8_t* bottom_up(uint8_t* dst, size_t k, size_t width, size_t height)
{
    return dst + 4 * ((height - 1 - k / width) * width + k % width);
}

/* Pairs [first, last) of the whole frame, pixel by pixel; pairs may span two rows. */
static void pairs_scalar(const uint8_t* src, size_t first, size_t last, size_t width,
                         size_t height, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t* s = src + 4 * i;
        const chroma_terms t = bt601_terms(s[1], s[3]);
        bgra_px(s[0], t, bottom_up(dst, 2 * i, width, height));
        bgra_px(s[2], t, bottom_up(dst, 2 * i + 1, width, height));
    }
}

#if FRMCONV_HAVE_X86
#define SET16(x) _mm256_set1_epi16((short)(x))

#define PAIRS16(u, v) _mm256_set1_epi32((int)(((uint32_t)(uint16_t)(v) << 16) | (uint16_t)(u)))

/* p / 100 truncated toward zero for |p| <= 22656: floor(p * 5243 / 2^19), plus one when p < 0
 * (p * 5243 / 2^19 is never an integer there, 5243 being odd). */
static inline FRMCONV_AVX2 __m256i div100(__m256i p)
{
    return _mm256_sub_epi16(_mm256_srai_epi16(_mm256_mulhi_epi16(p, SET16(5243)), 3),
                            _mm256_srai_epi16(p, 15));
}

/* One row of an even width: 16 pixels per step into out (the destination row). Chroma terms are
 * computed once per pair on the interleaved (U - 128, V - 128) lanes. */
static FRMCONV_AVX2 size_t row_avx2(const uint8_t* src, size_t width, uint8_t* out)
{
    const __m256i low_bytes = SET16(0x00FF);
    const __m256i dup_u = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                           0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    const __m256i dup_v = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                           2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    const __m256i swap = _mm256_setr_epi8(2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13,
                                          2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13);
    size_t x = 0;
    for (; x + 16 <= width; x += 16) {
        const __m256i in = _mm256_loadu_si256((const __m256i*)(src + 2 * x));
        const __m256i y = _mm256_and_si256(in, low_bytes);
        const __m256i uv = _mm256_sub_epi16(_mm256_srli_epi16(in, 8), SET16(128));
        /* U lanes: the B term, V lanes: the R term. */
        const __m256i br = div100(_mm256_mullo_epi16(uv, PAIRS16(177, 140)));
        /* U lanes: (128 - U) 34 / 100, V lanes: (128 - V) 71 / 100; G adds both. */
        const __m256i gt = div100(_mm256_mullo_epi16(uv, PAIRS16(-34, -71)));
        const __m256i g = _mm256_add_epi16(y, _mm256_add_epi16(gt, _mm256_shuffle_epi8(gt, swap)));
        const __m256i b = _mm256_add_epi16(y, _mm256_shuffle_epi8(br, dup_u));
        const __m256i r = _mm256_add_epi16(y, _mm256_shuffle_epi8(br, dup_v));
        /* In-lane packing keeps pixels 0-7 in the low and 8-15 in the high half. */
        const __m256i bg = _mm256_unpacklo_epi8(_mm256_packus_epi16(b, b), _mm256_packus_epi16(g, g));
        const __m256i ra = _mm256_unpacklo_epi8(_mm256_packus_epi16(r, r), SET16(-1));
        const __m256i lo = _mm256_unpacklo_epi16(bg, ra); /* pixels 0-3 | 8-11 */
        const __m256i hi = _mm256_unpackhi_epi16(bg, ra); /* pixels 4-7 | 12-15 */
        _mm256_storeu_si256((__m256i*)(out + 4 * x), _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256((__m256i*)(out + 4 * x + 32), _mm256_permute2x128_si256(lo, hi, 0x31));
    }
    return x;
}
#endif

int yuyv_to_bgra32(const uint8_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    const size_t w = (size_t)width, h = (size_t)height, pixels = w * h;
    FRMCONV_CHECK_EVEN(pixels % 2 == 0);
    if (w % 2 != 0) {
        pairs_scalar(src, 0, pixels / 2, w, h, dst);
        return FRMCONV_OK;
    }
#if FRMCONV_HAVE_X86
    const int fast = frmconv_isa() >= FRMCONV_ISA_AVX2;
#endif
    for (size_t r = 0; r < h; ++r) {
        size_t done = 0;
#if FRMCONV_HAVE_X86
        if (fast)
            done = row_avx2(src + 2 * w * r, w, dst + 4 * w * (h - 1 - r));
#endif
        pairs_scalar(src, (r * w + done) / 2, (r + 1) * w / 2, w, h, dst);
    }
    return FRMCONV_OK;
}
