/* Pseudocolour of Y14 frames into YUYV through ten built-in palettes.
 *
 * The palettes are kept as colour stops (index, Y, U, V) and expanded by linear interpolation
 * into a local 256-entry table on each call; modes 1 and 11 are grey ramps by rule. */
#include "imgtune_internal.h"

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
    palette_entry table[PALETTE_SIZE];
    build_palette(mode, table);
    for (size_t i = 0; i < pixelCount; i += 2) {
        /* 14-bit values in 256 steps of 64; 16384 and above wrap around. */
        const palette_entry a = table[(src[i] >> 6) & 0xFF];
        const palette_entry b = table[(src[i + 1] >> 6) & 0xFF];
        uint8_t* out = dst + 2 * i;
        out[0] = a.y;
        out[1] = (uint8_t)((a.u + b.u) >> 1);
        out[2] = b.y;
        out[3] = (uint8_t)((a.v + b.v) >> 1);
    }
    return IMGTUNE_OK;
}
