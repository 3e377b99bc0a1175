/* Pseudocolour of Y14 frames into YUYV through ten built-in palettes.
 *
 * The palettes are kept as colour stops (index, Y, U, V) and expanded by linear interpolation
 * once, on first use, into 256-entry tables of packed entries (Y, U, V in bytes 0, 1, 2); modes
 * 1 and 11 are grey ramps by rule. A pixel pair then costs two lookups and one byte-wise mean:
 * by 32-bit gathers with AVX2, and with AVX-512 (VBMI) by byte permutes from planar copies of
 * the table held in registers. */
#include "imgtune_internal.h"
#include "frmconv_vec.h"

#include <pthread.h>
#include <string.h>

typedef struct palette_stop {
    uint8_t index, y, u, v;
} palette_stop;

typedef struct palette_entry {
    uint8_t y, u, v;
} palette_entry;

enum { PALETTE_SIZE = 256, MODE_MIN = 1, MODE_MAX = 15, MODE_WHITE_HOT = 1, MODE_BLACK_HOT = 11 };

/* Black, violet, red, orange, yellow, white. */
static const palette_stop STOPS_3[] = { { 0, 0, 128, 128 }, { 50, 57, 186, 179 },
    { 128, 112, 78, 213 }, { 180, 158, 39, 197 }, { 220, 211, 9, 159 }, { 255, 254, 123, 129 } };
/* Black, blue, green, yellow, orange, red. */
static const palette_stop STOPS_4[] = { { 0, 0, 128, 128 }, { 55, 26, 243, 109 },
    { 128, 120, 79, 42 }, { 175, 211, 9, 159 }, { 215, 158, 39, 197 }, { 255, 76, 85, 255 } };
/* Purple, blue, cyan, green, yellow, orange, red. */
static const palette_stop STOPS_5[] = { { 0, 60, 166, 180 }, { 40, 26, 243, 109 },
    { 85, 155, 170, 17 }, { 128, 173, 146, 5 }, { 175, 211, 9, 159 }, { 215, 158, 39, 197 },
    { 255, 71, 98, 242 } };
/* Black, violet, blue, green, yellow, red, pink, white. */
static const palette_stop STOPS_6[] = { { 0, 0, 128, 128 }, { 30, 57, 186, 179 },
    { 70, 26, 243, 109 }, { 128, 187, 22, 84 }, { 165, 211, 9, 159 }, { 200, 83, 93, 233 },
    { 230, 167, 135, 191 }, { 255, 251, 127, 131 } };
/* Grey ramp up to 156, then towards red (red hot). */
static const palette_stop STOPS_7[] = { { 0, 1, 128, 128 }, { 128, 169, 128, 128 },
    { 156, 206, 128, 128 }, { 255, 78, 85, 255 } };
/* Black, dark teal, yellow-green, yellow, orange, red. */
static const palette_stop STOPS_8[] = { { 0, 0, 128, 128 }, { 60, 57, 146, 87 },
    { 128, 173, 68, 122 }, { 175, 211, 9, 159 }, { 215, 158, 39, 197 }, { 255, 76, 85, 255 } };
/* Black, blue, green, yellow, orange, red, pink, white. */
static const palette_stop STOPS_9[] = { { 0, 0, 128, 128 }, { 35, 26, 243, 109 },
    { 85, 117, 62, 44 }, { 128, 193, 38, 84 }, { 165, 158, 39, 197 }, { 195, 83, 93, 233 },
    { 228, 167, 135, 191 }, { 255, 255, 128, 128 } };
/* Blue, green, cyan, violet, magenta, orange, yellow, white. */
static const palette_stop STOPS_10[] = { { 0, 1, 132, 127 }, { 30, 117, 62, 44 },
    { 65, 155, 170, 17 }, { 128, 136, 195, 137 }, { 165, 92, 189, 227 }, { 200, 158, 39, 197 },
    { 230, 211, 9, 159 }, { 255, 255, 128, 128 } };

typedef struct palette_stops {
    const palette_stop* stops;
    size_t count;
} palette_stops;

#define STOPS(array) { array, sizeof array / sizeof array[0] }

/* Indexed by mode; modes without stops (2, 12-15, and the two ramps) have none. */
static const palette_stops MODE_STOPS[MODE_MAX + 1] = {
    [3] = STOPS(STOPS_3), [4] = STOPS(STOPS_4), [5] = STOPS(STOPS_5), [6] = STOPS(STOPS_6),
    [7] = STOPS(STOPS_7), [8] = STOPS(STOPS_8), [9] = STOPS(STOPS_9), [10] = STOPS(STOPS_10),
};

static uint8_t lerp(int a, int b, int t, int span)
{
    const int num = (b - a) * t;
    return (uint8_t)(a + (num >= 0 ? (num + span / 2) / span : -((-num + span / 2) / span)));
}

static void expand_stops(palette_stops s, palette_entry* table)
{
    for (size_t k = 0; k + 1 < s.count; ++k) {
        const palette_stop a = s.stops[k], b = s.stops[k + 1];
        const int span = b.index - a.index;
        for (int i = a.index; i <= b.index; ++i) {
            const int t = i - a.index;
            table[i].y = lerp(a.y, b.y, t, span);
            table[i].u = lerp(a.u, b.u, t, span);
            table[i].v = lerp(a.v, b.v, t, span);
        }
    }
}

/* Modes 2 and 12-15 are accepted but have no palette: they colour everything 0, 0, 0. */
static void build_palette(int mode, palette_entry* table)
{
    memset(table, 0, PALETTE_SIZE * sizeof *table);
    if (mode == MODE_WHITE_HOT || mode == MODE_BLACK_HOT) {
        for (int i = 0; i < PALETTE_SIZE; ++i) {
            table[i].y = (uint8_t)(mode == MODE_WHITE_HOT ? i : 255 - i);
            table[i].u = table[i].v = 128;
        }
    } else if (MODE_STOPS[mode].count > 0) {
        expand_stops(MODE_STOPS[mode], table);
    }
}

/* Y | U << 8 | V << 16 per entry, per mode. */
static uint32_t packed_palettes[MODE_MAX + 1][PALETTE_SIZE];
/* The same tables by channel (Y, U, V), for byte permutes. */
static uint8_t planar_palettes[MODE_MAX + 1][3][PALETTE_SIZE] __attribute__((aligned(64)));
static pthread_once_t palettes_built = PTHREAD_ONCE_INIT;

static void build_packed_palettes(void)
{
    for (int mode = MODE_MIN; mode <= MODE_MAX; ++mode) {
        palette_entry table[PALETTE_SIZE];
        build_palette(mode, table);
        for (int i = 0; i < PALETTE_SIZE; ++i) {
            packed_palettes[mode][i] = table[i].y | (uint32_t)table[i].u << 8 | (uint32_t)table[i].v << 16;
            planar_palettes[mode][0][i] = table[i].y;
            planar_palettes[mode][1][i] = table[i].u;
            planar_palettes[mode][2][i] = table[i].v;
        }
    }
}

/* Byte-wise (a + b) >> 1 of packed bytes. */
static inline uint32_t byte_means(uint32_t a, uint32_t b)
{
    return (a & b) + (((a ^ b) & 0xFEFEFEFEu) >> 1);
}

/* Pairs [first, last) of the frame. */
static void colour_pairs(const uint16_t* src, size_t first, size_t last, const uint32_t* table, uint8_t* dst)
{
    for (size_t p = first; p < last; ++p) {
        /* 14-bit values in 256 steps of 64; 16384 and above wrap around. */
        const uint32_t a = table[(src[2 * p] >> 6) & 0xFF];
        const uint32_t b = table[(src[2 * p + 1] >> 6) & 0xFF];
        const uint32_t mean = byte_means(a, b);
        uint8_t* out = dst + 4 * p;
        out[0] = (uint8_t)a;
        out[1] = (uint8_t)(mean >> 8);
        out[2] = (uint8_t)b;
        out[3] = (uint8_t)(mean >> 16);
    }
}

#if FRMCONV_HAVE_X86
/* 8 pairs per step: the entries of the first and the second pixels gathered apart. */
static FRMCONV_AVX2 size_t colour_pairs_avx2(const uint16_t* src, size_t pairs, int mode, uint8_t* dst)
{
    const int* table = (const int*)packed_palettes[mode];
    const __m256i byte = _mm256_set1_epi32(0xFF), halves = _mm256_set1_epi32((int)0xFEFEFEFE);
    size_t p = 0;
    for (; p + 8 <= pairs; p += 8) {
        const __m256i values = _mm256_loadu_si256((const __m256i*)(src + 2 * p));
        const __m256i a = _mm256_i32gather_epi32(table, _mm256_and_si256(_mm256_srli_epi32(values, 6), byte), 4);
        const __m256i b = _mm256_i32gather_epi32(table, _mm256_and_si256(_mm256_srli_epi32(values, 22), byte), 4);
        const __m256i mean = _mm256_add_epi32(_mm256_and_si256(a, b),
                                              _mm256_srli_epi32(_mm256_and_si256(_mm256_xor_si256(a, b), halves), 1));
        const __m256i y = _mm256_or_si256(_mm256_and_si256(a, byte), _mm256_slli_epi32(_mm256_and_si256(b, byte), 16));
        const __m256i u = _mm256_and_si256(mean, _mm256_set1_epi32(0xFF00));
        const __m256i v = _mm256_slli_epi32(_mm256_and_si256(mean, _mm256_set1_epi32(0xFF0000)), 8);
        _mm256_storeu_si256((__m256i*)(dst + 4 * p), _mm256_or_si256(y, _mm256_or_si256(u, v)));
    }
    return p;
}

/* A 256-entry byte table in registers: low, low2 hold entries 0-63 and 64-127, high, high2
 * entries 128-191 and 192-255. */
typedef struct byte_table {
    __m512i low, high;
    __m512i low2, high2;
} byte_table;

static inline FRMCONV_AVX512 byte_table load_byte_table(const uint8_t* t)
{
    const byte_table b = { _mm512_load_si512(t), _mm512_load_si512(t + 128), _mm512_load_si512(t + 64),
                           _mm512_load_si512(t + 192) };
    return b;
}

static inline FRMCONV_AVX512 __m512i lookup_bytes(byte_table t, __m512i index)
{
    const __m512i low = _mm512_permutex2var_epi8(t.low, index, t.low2);
    const __m512i high = _mm512_permutex2var_epi8(t.high, index, t.high2);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
}

/* Byte-wise (a + b) >> 1 of the two bytes of each 16-bit value, in its low byte. */
static inline FRMCONV_AVX512 __m512i pair_means(__m512i v)
{
    const __m512i low = _mm512_and_si512(v, _mm512_set1_epi16(0xFF));
    return _mm512_srli_epi16(_mm512_add_epi16(low, _mm512_srli_epi16(v, 8)), 1);
}

/* 32 pairs per step: the 64 table indices as bytes, looked up in the Y, U and V tables. */
static FRMCONV_AVX512 size_t colour_pairs_avx512(const uint16_t* src, size_t pairs, int mode, uint8_t* dst)
{
    const byte_table ty = load_byte_table(planar_palettes[mode][0]);
    const byte_table tu = load_byte_table(planar_palettes[mode][1]);
    const byte_table tv = load_byte_table(planar_palettes[mode][2]);
    const __m512i low_bytes = _mm512_load_si512(SPLIT2_INDEX[0]);
    const __m512i alternate0 = _mm512_load_si512(ALTERNATE2_INDEX[0]);
    const __m512i alternate1 = _mm512_load_si512(ALTERNATE2_INDEX[1]);
    size_t p = 0;
    for (; p + 32 <= pairs; p += 32) {
        const __m512i v0 = _mm512_srli_epi16(_mm512_loadu_si512(src + 2 * p), 6);
        const __m512i v1 = _mm512_srli_epi16(_mm512_loadu_si512(src + 2 * p + 32), 6);
        const __m512i index = _mm512_permutex2var_epi8(v0, low_bytes, v1);
        const __m512i y = lookup_bytes(ty, index);
        const __m512i uv = _mm512_or_si512(pair_means(lookup_bytes(tu, index)),
                                           _mm512_slli_epi16(pair_means(lookup_bytes(tv, index)), 8));
        /* Y of each pixel, then its pair's U or V: YUYV. */
        _mm512_storeu_si512(dst + 4 * p, _mm512_permutex2var_epi8(y, alternate0, uv));
        _mm512_storeu_si512(dst + 4 * p + 64, _mm512_permutex2var_epi8(y, alternate1, uv));
    }
    return p;
}
#endif

int y14_map_to_yuyv_pseudocolor(const uint16_t* src, uint32_t pixelCount, int mode, uint8_t* dst)
{
    if (src == NULL || dst == NULL) {
        IMGTUNE_ERROR("data is NULL");
        return IMGTUNE_E_PARAM;
    }
    if (mode < MODE_MIN || mode > MODE_MAX) {
        IMGTUNE_ERROR("color mode unsupported!");
        return IMGTUNE_E_PARAM;
    }
    /* Pixels are coloured in pairs sharing U and V; a lone last pixel has no partner. */
    if (pixelCount == 0 || pixelCount % 2 != 0) {
        IMGTUNE_ERROR("pixel number is not a positive even number");
        return IMGTUNE_E_PARAM;
    }
    pthread_once(&palettes_built, build_packed_palettes);
    const size_t pairs = pixelCount / 2;
    size_t done = 0;
    FRMCONV_VECTOR(done, colour_pairs, src, pairs, mode, dst);
    colour_pairs(src, done, pairs, packed_palettes[mode], dst);
    return IMGTUNE_OK;
}
