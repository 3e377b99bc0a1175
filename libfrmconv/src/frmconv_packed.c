/* Byte reorders and repacking between the YUV layouts and of RGB. */
#include "frmconv_internal.h"
#include "frmconv_vec.h"

/* Destination byte k of each 4-byte group is source byte order[k]. */
typedef struct group_order {
    uint8_t k[4];
} group_order;

static void reorder_scalar(const uint8_t* src, size_t first, size_t last, group_order o,
                           uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t* s = src + 4 * i;
        const uint8_t b0 = s[o.k[0]], b1 = s[o.k[1]], b2 = s[o.k[2]], b3 = s[o.k[3]];
        uint8_t* d = dst + 4 * i;
        d[0] = b0;
        d[1] = b1;
        d[2] = b2;
        d[3] = b3;
    }
}

/* Units of unit bytes at dst before a cache line starts (0 when dst cannot reach one in whole units). A
 * vector store across two lines costs two, and the stores here are as wide as a line. */
static size_t units_to_line(const uint8_t* dst, size_t unit, size_t count)
{
    const size_t gap = (size_t)(-(uintptr_t)dst % 64);
    const size_t units = gap % unit == 0 ? gap / unit : 0;
    return units < count ? units : count;
}

#if FRMCONV_HAVE_X86
/* The order as one word: set in every group of a vector and added to each group's first byte within its
 * 16-byte lane, it is the shuffle mask, made in two instructions per call. */
static inline uint32_t order_word(group_order o)
{
    return (uint32_t)o.k[0] | (uint32_t)o.k[1] << 8 | (uint32_t)o.k[2] << 16 | (uint32_t)o.k[3] << 24;
}

/* How far ahead of the stores the destination's lines are asked for, in bytes: a store that meets a line not
 * yet in the first-level cache waits for it, so asking for it eight lines early keeps more of them on the way.
 * A reorder does little else than load and store: the plain loop only keeps pace with the best library's (its
 * loop is the same), and asking ahead is what puts it in front, by a few per cent on the cameras' frames (96
 * and 192 KB, source and destination together in the second-level cache) as on larger ones (measured on AMD
 * EPYC, where an earlier measure at camera sizes had found a loss). The prefetches stay within dst: never a
 * line of someone else's data. */
enum { REORDER_PREFETCH_BYTES = 512 };

/* The mask of a 16-byte lane: the order set in every group and added to each group's first byte. */
static inline __m128i order_lane(group_order o)
{
    return _mm_add_epi8(_mm_set1_epi32((int)order_word(o)),
                        _mm_setr_epi8(0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12));
}

/* One cache line of dst: 16 groups from two vectors. */
static FRMCONV_AVX2 inline void reorder_line_avx2(const uint8_t* src, __m256i mask, uint8_t* dst)
{
    const __m256i a = _mm256_loadu_si256((const __m256i*)src);
    const __m256i b = _mm256_loadu_si256((const __m256i*)(src + 32));
    _mm256_storeu_si256((__m256i*)dst, _mm256_shuffle_epi8(a, mask));
    _mm256_storeu_si256((__m256i*)(dst + 32), _mm256_shuffle_epi8(b, mask));
}

/* Two cache lines of dst, both asked for ahead; the loads come before the stores (src may equal dst). */
static FRMCONV_AVX2 inline void reorder_two_lines_avx2(const uint8_t* src, __m256i mask, uint8_t* dst)
{
    __builtin_prefetch(dst + REORDER_PREFETCH_BYTES, 1, 3);
    __builtin_prefetch(dst + REORDER_PREFETCH_BYTES + 64, 1, 3);
    const __m256i a = _mm256_loadu_si256((const __m256i*)src);
    const __m256i b = _mm256_loadu_si256((const __m256i*)(src + 32));
    const __m256i c = _mm256_loadu_si256((const __m256i*)(src + 64));
    const __m256i d = _mm256_loadu_si256((const __m256i*)(src + 96));
    _mm256_storeu_si256((__m256i*)dst, _mm256_shuffle_epi8(a, mask));
    _mm256_storeu_si256((__m256i*)(dst + 32), _mm256_shuffle_epi8(b, mask));
    _mm256_storeu_si256((__m256i*)(dst + 64), _mm256_shuffle_epi8(c, mask));
    _mm256_storeu_si256((__m256i*)(dst + 96), _mm256_shuffle_epi8(d, mask));
}

/* Groups [first, groups) in whole vectors from first (where dst meets a cache line); returns where they
 * stop. With edges (src and dst apart), one unaligned vector at each end covers the rest instead of
 * single groups, and all groups are done: *edged is set then. */
static FRMCONV_AVX2 size_t reorder_avx2(const uint8_t* src, size_t first, size_t groups, group_order o,
                                        uint8_t* dst, int edges, int* edged)
{
    const __m256i mask = _mm256_broadcastsi128_si256(order_lane(o));
    if (groups < first + 16)
        return first;
    if (edges) { /* first is under a line (16 groups) from 0: two vectors reach it */
        const size_t last = groups - 8;
        const __m256i a = _mm256_loadu_si256((const __m256i*)src);
        const __m256i b = _mm256_loadu_si256((const __m256i*)(src + 32));
        const __m256i c = _mm256_loadu_si256((const __m256i*)(src + 4 * last));
        _mm256_storeu_si256((__m256i*)dst, _mm256_shuffle_epi8(a, mask));
        _mm256_storeu_si256((__m256i*)(dst + 32), _mm256_shuffle_epi8(b, mask));
        _mm256_storeu_si256((__m256i*)(dst + 4 * last), _mm256_shuffle_epi8(c, mask));
    }
    size_t i = first;
    for (; i + 32 + REORDER_PREFETCH_BYTES / 4 <= groups; i += 32)
        reorder_two_lines_avx2(src + 4 * i, mask, dst + 4 * i);
    for (; i + 16 <= groups; i += 16)
        reorder_line_avx2(src + 4 * i, mask, dst + 4 * i);
    if (i + 8 <= groups) {
        const __m256i a = _mm256_loadu_si256((const __m256i*)(src + 4 * i));
        _mm256_storeu_si256((__m256i*)(dst + 4 * i), _mm256_shuffle_epi8(a, mask));
        i += 8;
    }
    *edged = edges;
    return edges ? groups : i;
}

/* Groups [first, groups) in whole lines of dst (four vectors) from first, then in single vectors; returns where
 * they stop. Each vector is loaded before it is stored, so src may equal dst. */
static FRMCONV_SSSE3 size_t reorder_ssse3(const uint8_t* src, size_t first, size_t groups, group_order o,
                                          uint8_t* dst)
{
    const __m128i mask = order_lane(o);
    size_t i = first;
    for (; i + 16 <= groups; i += 16) {
        if (i + 16 + REORDER_PREFETCH_BYTES / 4 <= groups)
            __builtin_prefetch(dst + 4 * i + REORDER_PREFETCH_BYTES, 1, 3);
        const __m128i a = _mm_loadu_si128((const __m128i*)(src + 4 * i));
        const __m128i b = _mm_loadu_si128((const __m128i*)(src + 4 * i + 16));
        const __m128i c = _mm_loadu_si128((const __m128i*)(src + 4 * i + 32));
        const __m128i d = _mm_loadu_si128((const __m128i*)(src + 4 * i + 48));
        _mm_storeu_si128((__m128i*)(dst + 4 * i), _mm_shuffle_epi8(a, mask));
        _mm_storeu_si128((__m128i*)(dst + 4 * i + 16), _mm_shuffle_epi8(b, mask));
        _mm_storeu_si128((__m128i*)(dst + 4 * i + 32), _mm_shuffle_epi8(c, mask));
        _mm_storeu_si128((__m128i*)(dst + 4 * i + 48), _mm_shuffle_epi8(d, mask));
    }
    for (; i + 4 <= groups; i += 4)
        _mm_storeu_si128((__m128i*)(dst + 4 * i), _mm_shuffle_epi8(_mm_loadu_si128((const __m128i*)(src + 4 * i)), mask));
    return i;
}
#endif

/* Groups are reordered one at a time (or one vector at a time), so src may equal dst; the overlapping
 * end vectors are taken only where src and dst are apart. */
static void reorder422(const uint8_t* src, size_t groups, group_order o, uint8_t* dst)
{
    const size_t head = units_to_line(dst, 4, groups);
    const uintptr_t s = (uintptr_t)src, d = (uintptr_t)dst, bytes = 4 * groups;
    const int apart = d + bytes <= s || s + bytes <= d;
    size_t done = head;
    int edged = 0;
#if FRMCONV_HAVE_X86
    /* A reorder is bound by loads and stores, not shuffles: on frames that stay in cache the 64-byte kernel
     * measured slower than two 32-byte stores per line, so machines with AVX-512 take the AVX2 one too. */
    const int isa = frmconv_isa();
    if (isa >= FRMCONV_ISA_AVX2)
        done = reorder_avx2(src, head, groups, o, dst, apart, &edged);
    else if (isa >= FRMCONV_ISA_SSSE3)
        done = reorder_ssse3(src, head, groups, o, dst);
#endif
    if (edged)
        return;
    reorder_scalar(src, 0, head, o, dst);
    reorder_scalar(src, done, groups, o, dst);
}

/* The checks sit in each export so that messages name it. */
#define REORDER422_EXPORT(name, b0, b1, b2, b3) \
    int name(const uint8_t* src, int width, int height, uint8_t* dst) \
    { \
        FRMCONV_CHECK_PTRS(src, dst); \
        FRMCONV_CHECK_SIZE(width, height); \
        const size_t pixels = frmconv_count(width, height); \
        FRMCONV_CHECK_EVEN(pixels % 2 == 0); \
        const group_order order = { { b0, b1, b2, b3 } }; \
        reorder422(src, pixels / 2, order, dst); \
        return FRMCONV_OK; \
    }

REORDER422_EXPORT(uyvy_to_yuyv, 1, 0, 3, 2)
REORDER422_EXPORT(vyuy_to_yuyv, 1, 2, 3, 0)
REORDER422_EXPORT(yvyu_to_yuyv, 0, 3, 2, 1)

#if FRMCONV_HAVE_X86
#define FRMCONV_WIDTH 256
#include "frmconv_packed_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "frmconv_packed_kernels.h"
#undef FRMCONV_WIDTH
#endif

/* Pixels [first, last): the Y byte and the U or V byte in turn. */
static void interleave_scalar(const uint8_t* restrict y, const uint8_t* restrict uv, size_t first, size_t last,
                              uint8_t* restrict out)
{
    for (size_t i = first; i < last; ++i) {
        out[2 * i] = y[i];
        out[2 * i + 1] = uv[i];
    }
}

/* NV16's U, V line of a row has as many bytes as its Y row, so the whole frame is one
 * interleave of the two planes. */
int nv16_to_yuyv(const uint8_t* src, int width, int height, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_SIZE(width, height);
    FRMCONV_CHECK_EVEN(width % 2 == 0);
    const size_t pixels = frmconv_count(width, height);
    const uint8_t* restrict y = src;
    const uint8_t* restrict uv = src + pixels;
    uint8_t* restrict out = dst;
    size_t done = 0;
    FRMCONV_VECTOR(done, nv16_to_yuyv, y, uv, units_to_line(out, 2, pixels), pixels, out);
    interleave_scalar(y, uv, done, pixels, out);
    return FRMCONV_OK;
}

static void yuv444_to_yuv422_scalar(const uint8_t* src, size_t first, size_t last, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t* p = src + 6 * i;
        uint8_t* o = dst + 4 * i;
        o[0] = p[0];
        o[1] = (uint8_t)((p[1] + p[4]) >> 1);
        o[2] = p[3];
        o[3] = (uint8_t)((p[2] + p[5]) >> 1);
    }
}

int yuv444_to_yuv422(const uint8_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    const size_t pairs = (size_t)pixels / 2; /* an odd last pixel has no partner: dropped */
    size_t done = 0;
    FRMCONV_VECTOR(done, yuv444_to_yuv422, src, pairs, dst);
    yuv444_to_yuv422_scalar(src, done, pairs, dst);
    return FRMCONV_OK;
}

static void swap_rb_scalar(const uint8_t* src, size_t first, size_t last, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i) {
        const uint8_t r = src[3 * i], g = src[3 * i + 1], b = src[3 * i + 2];
        dst[3 * i] = b;
        dst[3 * i + 1] = g;
        dst[3 * i + 2] = r;
    }
}

#if FRMCONV_HAVE_X86
/* 21 pixels (63 bytes) per 64-byte load, stored under a mask; the 64th byte is neither written
 * nor needed, and the next step starts there, which keeps the in-place case correct. */
#define SWAP_RB_IDX(k, i) ((i) % 3 == 0 && (i) < 63 ? (i) + 2 : (i) % 3 == 2 ? (i) - 2 : (i))
static const uint8_t SWAP_RB_INDEX[64] __attribute__((aligned(64))) = FRMCONV_T64(SWAP_RB_IDX, 0);

/* 64 pixels in three whole registers: output byte 64k + i is source byte SWAP_RB_FROM(64k + i). Registers
 * 0 and 2 come from two neighbouring source registers each (indexes relative to the first of them); register
 * 1 from registers 1 and 2, but for its byte 1 (the blue of pixel 21), which is byte 63 of register 0. */
#define SWAP_RB_FROM(b) (3 * ((b) / 3) + 2 - (b) % 3)
#define SWAP_RB_OUT0(k, i) SWAP_RB_FROM(i)
#define SWAP_RB_OUT1(k, i) ((SWAP_RB_FROM(64 + (i)) - 64) & 127)
#define SWAP_RB_OUT2(k, i) (SWAP_RB_FROM(128 + (i)) - 64)
static const uint8_t SWAP_RB_GROUP[3][64] __attribute__((aligned(64))) = {
    FRMCONV_T64(SWAP_RB_OUT0, 0), FRMCONV_T64(SWAP_RB_OUT1, 0), FRMCONV_T64(SWAP_RB_OUT2, 0)
};
enum { SWAP_RB_BLUE21 = 1 };
/* Lines of dst asked for ahead of the stores, as in the 4:2:2 reorders: three steps, 576 bytes. */
enum { SWAP_RB_PREFETCH_BYTES = 576 };

/* All loads of a step come before its stores, so the in-place case holds. */
static FRMCONV_AVX512 size_t swap_rb_avx512(const uint8_t* src, size_t pixels, uint8_t* dst)
{
    const __m512i out0 = _mm512_load_si512(SWAP_RB_GROUP[0]);
    const __m512i out1 = _mm512_load_si512(SWAP_RB_GROUP[1]);
    const __m512i out2 = _mm512_load_si512(SWAP_RB_GROUP[2]);
    const __m512i blue21 = _mm512_set1_epi8(63);
    size_t i = 0;
    for (; i + 64 <= pixels; i += 64) {
        const uint8_t* s = src + 3 * i;
        uint8_t* d = dst + 3 * i;
        if (3 * i + 192 + SWAP_RB_PREFETCH_BYTES <= 3 * pixels) {
            __builtin_prefetch(d + SWAP_RB_PREFETCH_BYTES, 1, 3);
            __builtin_prefetch(d + SWAP_RB_PREFETCH_BYTES + 64, 1, 3);
            __builtin_prefetch(d + SWAP_RB_PREFETCH_BYTES + 128, 1, 3);
        }
        const __m512i a = _mm512_loadu_si512(s);
        const __m512i b = _mm512_loadu_si512(s + 64);
        const __m512i c = _mm512_loadu_si512(s + 128);
        const __m512i middle = _mm512_mask_permutexvar_epi8(_mm512_permutex2var_epi8(b, out1, c),
                                                            (__mmask64)1 << SWAP_RB_BLUE21, blue21, a);
        _mm512_storeu_si512(d, _mm512_permutex2var_epi8(a, out0, b));
        _mm512_storeu_si512(d + 64, middle);
        _mm512_storeu_si512(d + 128, _mm512_permutex2var_epi8(b, out2, c));
    }
    const __m512i order = _mm512_load_si512(SWAP_RB_INDEX);
    const __mmask64 bytes63 = ~(__mmask64)0 >> 1;
    for (; 3 * i + 64 <= 3 * pixels; i += 21)
        _mm512_mask_storeu_epi8(dst + 3 * i, bytes63, _mm512_permutexvar_epi8(order, _mm512_loadu_si512(src + 3 * i)));
    return i;
}

/* 32 bytes of output per step, in steps on whole 32-byte blocks of dst: a store that splits a cache line, or that
 * overlaps the one before, costs frames that do not stay in cache a good part of their speed. Output byte j is
 * source byte 3 (j / 3) + 2 - j % 3, within 2 of j, so the 16 bytes of a lane at output offset q come from the
 * 20 source bytes from q - 2: the load at q - 2 holds bytes q - 2 to q + 13 in that lane, the load at q + 2 the
 * rest; one 32-byte load at each place serves both lanes (the second lane's q being 16 further). Which source
 * byte each output byte takes depends on q % 3 only, and with the first step's q a multiple of 3, the lanes'
 * phases follow each other with a period of three steps: one table row each. */
#define SWAP_RB_SRC(q, t) ((t) + 2 - 2 * (((q) + (t)) % 3)) /* source offset of output byte q + t, less q */
#define SWAP_RB_LOW(q, t) (SWAP_RB_SRC(q, t) + 2 <= 15 ? SWAP_RB_SRC(q, t) + 2 : -128)
#define SWAP_RB_HIGH(q, t) (SWAP_RB_SRC(q, t) + 2 <= 15 ? -128 : SWAP_RB_SRC(q, t) - 2)
#define SWAP_RB_LANE(f, q) f(q, 0), f(q, 1), f(q, 2), f(q, 3), f(q, 4), f(q, 5), f(q, 6), f(q, 7), f(q, 8), \
                           f(q, 9), f(q, 10), f(q, 11), f(q, 12), f(q, 13), f(q, 14), f(q, 15)
/* Step k of three: its first lane at q = 32 k (mod 3: 0, 2, 1), its second at q + 16. */
#define SWAP_RB_STEP(f, k) { SWAP_RB_LANE(f, 32 * (k)), SWAP_RB_LANE(f, 32 * (k) + 16) }
static const int8_t SWAP_RB_FROM_LOW[3][32] __attribute__((aligned(32))) = {
    SWAP_RB_STEP(SWAP_RB_LOW, 0), SWAP_RB_STEP(SWAP_RB_LOW, 1), SWAP_RB_STEP(SWAP_RB_LOW, 2)
};
static const int8_t SWAP_RB_FROM_HIGH[3][32] __attribute__((aligned(32))) = {
    SWAP_RB_STEP(SWAP_RB_HIGH, 0), SWAP_RB_STEP(SWAP_RB_HIGH, 1), SWAP_RB_STEP(SWAP_RB_HIGH, 2)
};

static FRMCONV_AVX2 inline __m256i swap_rb_step_avx2(__m256i low, __m256i high, int k)
{
    return _mm256_or_si256(_mm256_shuffle_epi8(low, _mm256_load_si256((const __m256i*)SWAP_RB_FROM_LOW[k])),
                           _mm256_shuffle_epi8(high, _mm256_load_si256((const __m256i*)SWAP_RB_FROM_HIGH[k])));
}

/* Does the pixels before the first whole block itself. Each step's loads come before the stores of the step
 * before them (they reach 2 bytes below it), which keeps the in-place case correct. */
static FRMCONV_AVX2 size_t swap_rb_avx2(const uint8_t* src, size_t pixels, uint8_t* dst)
{
    enum { STEP = 32, ROUND = 3 * STEP, REACH = 34 }; /* the loads of a step reach 34 bytes past its start */
    const size_t bytes = 3 * pixels;
    /* The first output byte on a 32-byte block of dst that starts a pixel, and is not the very first (the loads
     * start 2 bytes lower). */
    size_t o = 0;
    while (o < 2 || ((uintptr_t)(dst + o) % STEP) != 0)
        o += 3;
    if (o + ROUND + REACH > bytes)
        return 0;
    swap_rb_scalar(src, 0, o / 3, dst);
    __m256i low = _mm256_loadu_si256((const __m256i*)(src + o - 2));
    __m256i high = _mm256_loadu_si256((const __m256i*)(src + o + 2));
    for (; o + ROUND + REACH <= bytes; o += ROUND) {
        const uint8_t* s = src + o;
        const __m256i out0 = swap_rb_step_avx2(low, high, 0);
        const __m256i out1 = swap_rb_step_avx2(_mm256_loadu_si256((const __m256i*)(s + STEP - 2)),
                                               _mm256_loadu_si256((const __m256i*)(s + STEP + 2)), 1);
        const __m256i out2 = swap_rb_step_avx2(_mm256_loadu_si256((const __m256i*)(s + 2 * STEP - 2)),
                                               _mm256_loadu_si256((const __m256i*)(s + 2 * STEP + 2)), 2);
        low = _mm256_loadu_si256((const __m256i*)(s + ROUND - 2));
        high = _mm256_loadu_si256((const __m256i*)(s + ROUND + 2));
        _mm256_store_si256((__m256i*)(dst + o), out0);
        _mm256_store_si256((__m256i*)(dst + o + STEP), out1);
        _mm256_store_si256((__m256i*)(dst + o + 2 * STEP), out2);
    }
    return o / 3;
}
#endif

int rgb_to_bgr(const uint8_t* src, int pixels, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    size_t done = 0;
    FRMCONV_VECTOR(done, swap_rb, src, (size_t)pixels, dst);
    swap_rb_scalar(src, done, (size_t)pixels, dst);
    return FRMCONV_OK;
}

static void add_y_scalar(const uint8_t* src, size_t first, size_t last, int delta, uint8_t* dst)
{
    for (size_t i = first; i < last; ++i)
        dst[2 * i] = frmconv_clamp_u8(src[2 * i] + delta);
}

#if FRMCONV_HAVE_X86
/* Byte-masked stores (AVX-512BW) keep the U and V bytes of dst untouched. */
static FRMCONV_AVX512 size_t add_y_avx512(const uint8_t* src, size_t pixels, int delta,
                                          uint8_t* dst)
{
    const __m512i amount = _mm512_set1_epi8((char)(delta < 0 ? -delta : delta));
    const __mmask64 y_bytes = 0x5555555555555555ull;
    size_t i = 0;
    for (; i + 32 <= pixels; i += 32) {
        const __m512i in = _mm512_loadu_si512(src + 2 * i);
        const __m512i out = delta < 0 ? _mm512_subs_epu8(in, amount) : _mm512_adds_epu8(in, amount);
        _mm512_mask_storeu_epi8(dst + 2 * i, y_bytes, out);
    }
    return i;
}

/* Without byte-masked stores, the amount sits in the Y bytes only, so the U and V bytes of the sum are
 * the source's; where dst is another buffer its own U and V bytes are blended back in. */
static FRMCONV_AVX2 size_t add_y_avx2(const uint8_t* src, size_t pixels, int delta, uint8_t* dst)
{
    const __m256i amount = _mm256_set1_epi16((short)(delta < 0 ? -delta : delta));
    const __m256i y_bytes = _mm256_set1_epi16(0x00FF);
    size_t i = 0;
    if (src == dst) {
        for (; i + 32 <= pixels; i += 32) {
            const __m256i a = _mm256_loadu_si256((const __m256i*)(src + 2 * i));
            const __m256i b = _mm256_loadu_si256((const __m256i*)(src + 2 * i + 32));
            _mm256_storeu_si256((__m256i*)(dst + 2 * i),
                                delta < 0 ? _mm256_subs_epu8(a, amount) : _mm256_adds_epu8(a, amount));
            _mm256_storeu_si256((__m256i*)(dst + 2 * i + 32),
                                delta < 0 ? _mm256_subs_epu8(b, amount) : _mm256_adds_epu8(b, amount));
        }
        return i;
    }
    for (; i + 16 <= pixels; i += 16) {
        const __m256i in = _mm256_loadu_si256((const __m256i*)(src + 2 * i));
        const __m256i sum = delta < 0 ? _mm256_subs_epu8(in, amount) : _mm256_adds_epu8(in, amount);
        const __m256i kept = _mm256_loadu_si256((const __m256i*)(dst + 2 * i));
        _mm256_storeu_si256((__m256i*)(dst + 2 * i), _mm256_blendv_epi8(kept, sum, y_bytes));
    }
    return i;
}
#endif

int yuv422_add_y(const uint8_t* src, int pixels, int delta, uint8_t* dst)
{
    FRMCONV_CHECK_PTRS(src, dst);
    FRMCONV_CHECK_COUNT(pixels);
    /* Any delta beyond +-255 saturates the same way; limiting it keeps the sum from overflowing. */
    const int d = delta < -255 ? -255 : delta > 255 ? 255 : delta;
    size_t done = 0;
    FRMCONV_VECTOR(done, add_y, src, (size_t)pixels, d, dst);
    add_y_scalar(src, done, (size_t)pixels, d, dst);
    return FRMCONV_OK;
}
