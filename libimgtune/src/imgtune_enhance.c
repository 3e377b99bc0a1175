/* Thermal image enhancement: a fine detail layer (source minus a 3 x 3 blur) is taken apart,
 * the source is equalised through a clipped cumulative histogram (gain control), and the detail
 * is added back with a gain that depends on its strength.
 *
 * Gain control depends on a pixel only through its value, so it is computed once per value into
 * a table of output levels; the detail, its gain and the output are then formed per pixel in one
 * pass, and no plane is allocated. The tables live in one block that is kept for the next call. */
#include "imgtune_internal.h"
#include "imgtune_vec.h"

#include <stdatomic.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* 13 36 13 / 36 60 36 / 13 36 13, over 256. Every weighted sum of 16-bit values over 256 is
 * exact in single precision, so integer sums shifted right give the same truncated blur. */
enum { BLUR_CORNER = 13, BLUR_SIDE = 36, BLUR_CENTRE = 60, BLUR_SHIFT = 8 };

enum { HALF_COUNT_MAX = 2 * UINT16_MAX }; /* frames up to this size are counted in 16 bits */

typedef struct enhance_tables {
    uint32_t cumulative[Y14_LEVELS];   /* the histogram, made cumulative in place */
    uint16_t level[Y14_LEVELS + 2];    /* output of gain control per source value; 2 more for 32-bit reads */
    uint16_t half_counts[2][Y14_LEVELS]; /* histograms of the even and the odd pixels */
} enhance_tables;

/* One block kept between calls; calls running at the same time allocate their own. */
static _Atomic(enhance_tables*) spare_tables;

static enhance_tables* take_tables(void)
{
    enhance_tables* t = atomic_exchange(&spare_tables, NULL);
    return t != NULL ? t : malloc(sizeof *t);
}

static void give_back_tables(enhance_tables* t)
{
    enhance_tables* expected = NULL;
    if (!atomic_compare_exchange_strong(&spare_tables, &expected, t))
        free(t);
}

__attribute__((destructor)) static void release_spare_tables(void)
{
    free(atomic_exchange(&spare_tables, NULL));
}

/* Blur of one pixel, the centre's value standing in for neighbours outside the frame. */
static uint32_t blur_edge_pixel(const uint16_t* src, size_t w, size_t h, size_t r, size_t c)
{
    static const uint32_t kernel[3][3] = { { BLUR_CORNER, BLUR_SIDE, BLUR_CORNER },
                                           { BLUR_SIDE, BLUR_CENTRE, BLUR_SIDE },
                                           { BLUR_CORNER, BLUR_SIDE, BLUR_CORNER } };
    const uint32_t centre = src[r * w + c];
    uint32_t sum = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const size_t rr = r + (size_t)(ptrdiff_t)dr, cc = c + (size_t)(ptrdiff_t)dc;
            const uint32_t v = (rr < h && cc < w) ? src[rr * w + cc] : centre;
            sum += kernel[dr + 1][dc + 1] * v;
        }
    }
    return sum >> BLUR_SHIFT;
}

static inline uint32_t blur_inner_pixel(const uint16_t* at, size_t w)
{
    const uint16_t* up = at - w;
    const uint16_t* down = at + w;
    const uint32_t sum = BLUR_CORNER * ((uint32_t)up[-1] + up[1] + down[-1] + down[1])
                         + BLUR_SIDE * ((uint32_t)up[0] + at[-1] + at[1] + down[0]) + BLUR_CENTRE * (uint32_t)at[0];
    return sum >> BLUR_SHIFT;
}

/* (int) of a float, saturated: the shares come from the caller and may be anything. */
static int trunc_to_int(float x)
{
    if (!(x > -2147483648.0f))
        return x != x ? 0 : INT32_MIN;
    if (x >= 2147483648.0f)
        return INT32_MAX;
    return (int)x;
}

typedef struct used_range {
    int low, high;
} used_range;

/* Bounds of the histogram between the cut shares: low is the first bin after bin 0 at which the
 * running sum exceeds the lower cut, high the bin before the one at which it exceeds the upper
 * limit. Where the sum passes the upper limit no later than the lower cut (at bin 0 too), or one
 * of them never, nothing lies between the cuts, as in any frame of one value: the range is empty
 * (low above high). Below the first used bin the sum is 0 and exceeds neither, so the walk starts
 * there. */
static used_range find_used_range(const uint32_t* histogram, size_t count, const agc_param* p)
{
    const float n = (float)count;
    const uint32_t low_cut = (uint32_t)trunc_to_int(n * p->low_cut_prop);
    const uint32_t high_limit = (uint32_t)count - (uint32_t)trunc_to_int(n * p->high_cut_prop);
    const used_range empty = { 1, 0 };
    int j = 0;
    while (j < Y14_LEVELS && histogram[j] == 0)
        ++j;
    uint32_t sum = 0;
    for (;; ++j) {
        if (j == Y14_LEVELS)
            return empty;
        sum += histogram[j];
        if (sum > high_limit)
            return empty;
        if (sum > low_cut && j > 0)
            break;
    }
    used_range range = { j, 0 };
    for (++j; j < Y14_LEVELS; ++j) {
        sum += histogram[j];
        if (sum > high_limit) {
            range.high = j - 1;
            return range;
        }
    }
    return empty;
}

/* Division by a fixed c through its reciprocal: for n < 2^46 and a quotient below 2^14, the
 * double estimate n x (1 / c) is within 2^-37 of n / c, so its truncation is the quotient or,
 * where n / c is whole and the estimate falls just short, one less, which the check mends. */
typedef struct divisor {
    uint32_t c;
    double inverse;
} divisor;

static inline divisor make_divisor(uint32_t c)
{
    const divisor d = { c, 1.0 / (double)c };
    return d;
}

/* a * b / d truncated, for a < 2^32, b < 2^14 and a * b / d < 2^14. */
static inline uint32_t mul_div(uint32_t a, uint32_t b, divisor d)
{
    const uint64_t n = (uint64_t)a * b;
    uint64_t q = (uint64_t)((double)n * d.inverse);
    if ((q + 1) * d.c <= n)
        ++q;
    else if (q * d.c > n)
        --q;
    return (uint32_t)q;
}

/* The mapping of gain control: cumulative share of the value times the output range, plus
 * the offset (uint32 arithmetic, as the tables hold it). */
typedef struct level_map {
    uint32_t d, offset;
    divisor total;
} level_map;

static inline uint32_t map_value(level_map m, uint32_t cumulative)
{
    /* A running total that wrapped around (absurd clip shares) is divided the long way. */
    if (cumulative > m.total.c)
        return (uint32_t)((uint64_t)cumulative * m.d / m.total.c) + m.offset;
    return mul_div(cumulative, m.d, m.total) + m.offset;
}

typedef struct stretch_limits {
    int enabled;
    uint32_t lower, upper;
    divisor span;
} stretch_limits;

static stretch_limits check_stretch_param(const stretch_param* s, uint32_t lower, uint32_t upper)
{
    stretch_limits limits = { 0, lower, upper, make_divisor(upper > lower ? upper - lower : 1) };
    if (s->enable == 0) {
        IMGTUNE_DEBUG("stretch disabled");
    } else if (s->enable == 1) {
        if (lower > upper)
            IMGTUNE_DEBUG("error parameter:low>high");
        else
            limits.enabled = 1;
    } else {
        IMGTUNE_ERROR("error parameter:stretch_param.enable");
    }
    return limits;
}

static inline uint16_t stretch_value(stretch_limits s, uint32_t t)
{
    if (!s.enabled)
        return (uint16_t)t;
    if (t <= s.lower)
        return 0;
    if (t >= s.upper)
        return Y14_MAX;
    return (uint16_t)mul_div(t - s.lower, Y14_MAX, s.span);
}

/* The histogram of the values below 16383 into t->cumulative; false when a value lies above
 * 14 bits (the counts are then meaningless). The even and the odd pixels are counted apart (in
 * 16 bits where they fit), so that neighbours of equal value do not wait for each other's count. */
static int count_values(const uint16_t* src, size_t count, enhance_tables* t)
{
    uint16_t seen = 0; /* all values or'ed: above 14 bits when one value is */
    if (count > HALF_COUNT_MAX) {
        memset(t->cumulative, 0, sizeof t->cumulative);
        for (size_t i = 0; i < count; ++i) {
            seen |= src[i];
            ++t->cumulative[src[i] & Y14_MAX];
        }
    } else {
        uint16_t* even = t->half_counts[0];
        uint16_t* odd = t->half_counts[1];
        memset(t->half_counts, 0, sizeof t->half_counts);
        size_t i = 0;
        for (; i + 1 < count; i += 2) {
            seen |= src[i] | src[i + 1];
            ++even[src[i] & Y14_MAX];
            ++odd[src[i + 1] & Y14_MAX];
        }
        if (i < count) {
            seen |= src[i];
            ++even[src[i] & Y14_MAX];
        }
        for (int k = 0; k < Y14_LEVELS; ++k)
            t->cumulative[k] = (uint32_t)even[k] + odd[k];
    }
    t->cumulative[Y14_MAX] = 0;
    return seen <= Y14_MAX;
}

/* Gain control as a table of output levels per source value. t->cumulative holds the histogram
 * of the values below 16383 on entry. */
static int y14_image_auto_gain_control(enhance_tables* t, size_t count, const agc_param* p)
{
    const used_range range = find_used_range(t->cumulative, count, p);
    if (range.low > range.high) {
        IMGTUNE_ERROR("error source image");
        return IMGTUNE_E_SOURCE;
    }

    const float n = (float)count;
    const uint32_t clip_max = (uint32_t)trunc_to_int(n * p->bin_max_prop);
    const uint32_t clip_min = (uint32_t)trunc_to_int(n * p->bin_min_prop);
    uint32_t* cumulative = t->cumulative;
    uint32_t total = 0;
    for (int k = 0; k < range.low; ++k)
        cumulative[k] = 0;
    for (int k = range.low; k < range.high; ++k) {
        uint32_t c = cumulative[k] < clip_max ? cumulative[k] : clip_max;
        if (c < clip_min)
            c = clip_min;
        total += c;
        cumulative[k] = total;
    }
    for (int k = range.high; k < Y14_LEVELS; ++k)
        cumulative[k] = total;
    /* Nothing to equalise (one used bin, every bin clipped to 0): no mapping can be built. */
    if (total == 0) {
        IMGTUNE_ERROR("error source image");
        return IMGTUNE_E_SOURCE;
    }

    int64_t d = (int64_t)(range.high - range.low + 1) * p->range_gain;
    if (d > Y14_MAX || d < 0)
        d = Y14_MAX;
    const level_map map = { (uint32_t)d, (uint32_t)trunc_to_int((float)(Y14_MAX - d) * p->brightness_prop),
                            make_divisor(total) };

    /* Limits outside the used range are moved to its edge; indices stay inside the table
     * (high is at least 1 here, since total is not 0). */
    int lower = p->stretch_param.lower_limit < Y14_MAX ? p->stretch_param.lower_limit : Y14_MAX;
    int upper = p->stretch_param.upper_limit < Y14_MAX ? p->stretch_param.upper_limit : Y14_MAX;
    if (lower >= range.high) {
        lower = range.high - 1;
        upper = range.high;
    } else if (upper <= range.low) {
        lower = range.low;
        upper = range.low + 1;
    }
    const stretch_limits limits = check_stretch_param(&p->stretch_param, map_value(map, cumulative[lower]),
                                                      map_value(map, cumulative[upper]));

    /* Below the used range the cumulative share is 0, from its top on it is the total. */
    const uint16_t below = stretch_value(limits, map_value(map, 0));
    const uint16_t above = stretch_value(limits, map_value(map, total));
    for (int k = 0; k < range.low; ++k)
        t->level[k] = below;
    for (int k = range.low; k < range.high; ++k)
        t->level[k] = stretch_value(limits, map_value(map, cumulative[k]));
    for (int k = range.high; k < Y14_LEVELS + 2; ++k)
        t->level[k] = above;
    return IMGTUNE_OK;
}

/* Gain for a detail of strength a: three levels joined by linear ramps. The cascade only reaches
 * a ramp when its two thresholds differ, so equal thresholds never divide by zero. */
static float detail_gain(int a, const y14_enhance_param* p)
{
    const int64_t t0 = p->detail_thres0, t1 = p->detail_thres1, t2 = p->detail_thres2,
                  t3 = p->detail_thres3;
    if (a <= t0)
        return p->detail_gain0;
    if (a <= t1)
        return ((float)(t1 - a) * p->detail_gain0 + (float)(a - t0) * p->detail_gain1) / (float)(t1 - t0);
    if (a <= t2)
        return p->detail_gain1;
    if (a <= t3)
        return ((float)(t3 - a) * p->detail_gain1 + (float)(a - t2) * p->detail_gain2) / (float)(t3 - t2);
    return p->detail_gain2;
}

static uint16_t clamp_y14(float v)
{
    if (!(v > 0.0f)) /* NaN too */
        return 0;
    if (v >= (float)Y14_MAX)
        return Y14_MAX;
    return (uint16_t)(int)v;
}

/* The output of a pixel with value v and blurred value blur. */
static inline uint16_t enhance_pixel(uint16_t v, uint32_t blur, const uint16_t* level, const y14_enhance_param* p)
{
    const int m = (int16_t)((int32_t)v - (int32_t)blur); /* the detail, a signed 16-bit value */
    const float gain = detail_gain(m < 0 ? -m : m, p);
    return clamp_y14((float)level[v] + (float)m * gain);
}

#if FRMCONV_HAVE_X86
#define FRMCONV_WIDTH 256
#include "imgtune_enhance_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "imgtune_enhance_kernels.h"
#undef FRMCONV_WIDTH
#endif

/* The vector pass computes threshold differences in 32 bits. */
static int thresholds_fit_vectors(const y14_enhance_param* p)
{
    const int32_t limit = 1 << 29;
    const int32_t t[4] = { p->detail_thres0, p->detail_thres1, p->detail_thres2, p->detail_thres3 };
    for (int i = 0; i < 4; ++i)
        if (t[i] < -limit || t[i] > limit)
            return 0;
    return 1;
}

static void enhance_output(const uint16_t* src, size_t w, size_t h, const uint16_t* level,
                           const y14_enhance_param* p, uint16_t* dst)
{
    const int vectors = thresholds_fit_vectors(p);
    for (size_t r = 0; r < h; ++r) {
        const uint16_t* row = src + r * w;
        uint16_t* out = dst + r * w;
        int done = 0;
        if (r > 0 && r + 1 < h) {
            if (vectors)
                FRMCONV_VECTOR(done, enhance_row, row, w, level, p, out);
            for (size_t c = 1; !done && c + 1 < w; ++c)
                out[c] = enhance_pixel(row[c], blur_inner_pixel(row + c, w), level, p);
            out[0] = enhance_pixel(row[0], blur_edge_pixel(src, w, h, r, 0), level, p);
            if (w > 1)
                out[w - 1] = enhance_pixel(row[w - 1], blur_edge_pixel(src, w, h, r, w - 1), level, p);
        } else {
            for (size_t c = 0; c < w; ++c)
                out[c] = enhance_pixel(row[c], blur_edge_pixel(src, w, h, r, c), level, p);
        }
    }
}

int y14_image_enhance(const uint16_t* src, uint32_t resolution, const y14_enhance_param* p,
                      uint16_t* dst)
{
    if (src == NULL || dst == NULL || p == NULL) {
        IMGTUNE_ERROR("data is NULL");
        return IMGTUNE_E_PARAM;
    }
    const size_t w = imgtune_width(resolution), h = imgtune_height(resolution), count = w * h;
    if (count == 0) {
        IMGTUNE_ERROR("pixel number is 0");
        return IMGTUNE_E_PARAM;
    }
    enhance_tables* t = take_tables();
    if (t == NULL) {
        IMGTUNE_ERROR("alloc point set memory failed");
        IMGTUNE_ERROR("y14 image auto gain control failed\n");
        return IMGTUNE_E_ALLOC;
    }
    int rc = IMGTUNE_OK;
    if (!count_values(src, count, t)) {
        /* Such values would index past the gain-control tables. */
        IMGTUNE_ERROR("source value above 16383");
        rc = IMGTUNE_E_SOURCE;
    } else if (p->agc_param.stretch_param.lower_limit > p->agc_param.stretch_param.upper_limit) {
        IMGTUNE_ERROR("lower_limit > upper_limit");
        IMGTUNE_ERROR("y14 image auto gain control failed\n");
        rc = IMGTUNE_E_PARAM;
    } else {
        rc = y14_image_auto_gain_control(t, count, &p->agc_param);
        if (rc != IMGTUNE_OK)
            IMGTUNE_ERROR("y14 image auto gain control failed\n");
        else
            enhance_output(src, w, h, t->level, p, dst);
    }
    give_back_tables(t);
    return rc;
}
