/* Thermal image enhancement: a fine detail layer (source minus a 3 x 3 blur) is taken apart,
 * the source is equalised through a clipped cumulative histogram (gain control), and the detail
 * is added back with a gain that depends on its strength. */
#include "imgtune_internal.h"

#include <stdint.h>
#include <stdlib.h>

/* 13 36 13 / 36 60 36 / 13 36 13, over 256. Every weighted sum of 16-bit values over 256 is
 * exact in single precision, so integer sums shifted right give the same truncated blur. */
static const int BLUR_KERNEL[3][3] = { { 13, 36, 13 }, { 36, 60, 36 }, { 13, 36, 13 } };
enum { BLUR_SHIFT = 8 };

/* Blur of one pixel, the centre's value standing in for neighbours outside the frame. */
static uint16_t blur_edge_pixel(const uint16_t* src, size_t w, size_t h, size_t r, size_t c)
{
    const uint32_t centre = src[r * w + c];
    uint32_t sum = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const size_t rr = r + (size_t)(ptrdiff_t)dr, cc = c + (size_t)(ptrdiff_t)dc;
            const uint32_t v = (rr < h && cc < w) ? src[rr * w + cc] : centre;
            sum += (uint32_t)BLUR_KERNEL[dr + 1][dc + 1] * v;
        }
    }
    return (uint16_t)(sum >> BLUR_SHIFT);
}

static void gaussian_filter(const uint16_t* src, size_t w, size_t h, uint16_t* blurred)
{
    for (size_t r = 0; r < h; ++r) {
        const int inner_row = r > 0 && r + 1 < h;
        for (size_t c = 0; c < w; ++c) {
            if (!inner_row || c == 0 || c + 1 == w) {
                blurred[r * w + c] = blur_edge_pixel(src, w, h, r, c);
                continue;
            }
            const uint16_t* up = src + (r - 1) * w + c;
            const uint16_t* mid = up + w;
            const uint16_t* down = mid + w;
            const uint32_t sum = 13u * (up[-1] + up[1] + down[-1] + down[1])
                                 + 36u * (up[0] + mid[-1] + mid[1] + down[0]) + 60u * mid[0];
            blurred[r * w + c] = (uint16_t)(sum >> BLUR_SHIFT);
        }
    }
}

/* detail = source - blur, as signed 16-bit values (the blur is computed into the same plane). */
static void y14_image_extract_detail(const uint16_t* src, size_t w, size_t h, int16_t* detail)
{
    gaussian_filter(src, w, h, (uint16_t*)detail);
    for (size_t i = 0; i < w * h; ++i)
        detail[i] = (int16_t)((int32_t)src[i] - (int32_t)(uint16_t)detail[i]);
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

typedef struct agc_tables {
    uint32_t* histogram;
    uint32_t* cumulative;
    uint32_t* mapping;
} agc_tables;

static void free_tables(agc_tables* t)
{
    free(t->histogram);
    free(t->cumulative);
    free(t->mapping);
}

typedef struct used_range {
    int low, high;
} used_range;

/* Bounds of the histogram between the cut shares (see the walk's rules below). */
static used_range find_used_range(const uint32_t* histogram, size_t count, const agc_param* p)
{
    const float n = (float)count;
    const uint32_t low_cut = (uint32_t)trunc_to_int(n * p->low_cut_prop);
    const uint32_t high_limit = (uint32_t)count - (uint32_t)trunc_to_int(n * p->high_cut_prop);
    used_range range = { 0, 0 };
    int low_found = 0;
    uint32_t sum = 0;
    for (int j = 0; j < Y14_LEVELS; ++j) {
        sum += histogram[j];
        /* A lower bound at bin 0 does not count: the next bin that passes becomes it. */
        if (!low_found && sum > low_cut && j > 0) {
            range.low = j;
            low_found = 1;
        }
        if (sum > high_limit) {
            range.high = j == 0 ? Y14_MAX : j - 1;
            return range;
        }
    }
    range.high = 0;
    return range;
}

typedef struct stretch_limits {
    int enabled;
    uint32_t lower, upper;
} stretch_limits;

static stretch_limits check_stretch_param(const stretch_param* s, uint32_t lower, uint32_t upper)
{
    stretch_limits limits = { 0, lower, upper };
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

static void stretch_frame(const uint16_t* src, size_t count, const uint32_t* mapping,
                          stretch_limits s, uint16_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        const uint32_t t = mapping[src[i]];
        if (!s.enabled)
            out[i] = (uint16_t)t;
        else if (t <= s.lower)
            out[i] = 0;
        else if (t >= s.upper)
            out[i] = Y14_MAX;
        else
            out[i] = (uint16_t)((uint64_t)(t - s.lower) * Y14_MAX / (s.upper - s.lower));
    }
}

/* Source values must already be known to be at most Y14_MAX (they index the mapping). */
static int y14_image_auto_gain_control(const uint16_t* src, size_t count, agc_param p,
                                       uint16_t* out)
{
    if (p.stretch_param.lower_limit > p.stretch_param.upper_limit) {
        IMGTUNE_ERROR("lower_limit > upper_limit");
        return IMGTUNE_E_PARAM;
    }
    agc_tables t = { calloc(Y14_LEVELS, sizeof(uint32_t)), calloc(Y14_LEVELS, sizeof(uint32_t)),
                     calloc(Y14_LEVELS, sizeof(uint32_t)) };
    if (t.histogram == NULL || t.cumulative == NULL || t.mapping == NULL) {
        IMGTUNE_ERROR("alloc point set memory failed");
        free_tables(&t);
        return IMGTUNE_E_ALLOC;
    }
    for (size_t i = 0; i < count; ++i)
        if (src[i] < Y14_MAX)
            ++t.histogram[src[i]];

    const used_range range = find_used_range(t.histogram, count, &p);
    if (range.low > range.high) {
        IMGTUNE_ERROR("error source image");
        free_tables(&t);
        return IMGTUNE_E_SOURCE;
    }

    const float n = (float)count;
    const uint32_t clip_max = (uint32_t)trunc_to_int(n * p.bin_max_prop);
    const uint32_t clip_min = (uint32_t)trunc_to_int(n * p.bin_min_prop);
    uint32_t total = 0;
    for (int k = range.low; k < range.high; ++k) {
        uint32_t c = t.histogram[k] < clip_max ? t.histogram[k] : clip_max;
        if (c < clip_min)
            c = clip_min;
        total += c;
        t.cumulative[k] = total;
    }
    for (int k = range.high; k < Y14_LEVELS; ++k)
        t.cumulative[k] = total;
    /* Nothing to equalise (one used bin, every bin clipped to 0): no mapping can be built. */
    if (total == 0) {
        IMGTUNE_ERROR("error source image");
        free_tables(&t);
        return IMGTUNE_E_SOURCE;
    }

    int64_t d = (int64_t)(range.high - range.low + 1) * p.range_gain;
    if (d > Y14_MAX || d < 0)
        d = Y14_MAX;
    const int offset = trunc_to_int((float)(Y14_MAX - d) * p.brightness_prop);
    for (int k = 0; k < Y14_LEVELS; ++k)
        t.mapping[k] = (uint32_t)((uint64_t)t.cumulative[k] * (uint64_t)d / total) + (uint32_t)offset;

    /* Limits outside the used range are moved to its edge; indices stay inside the table
     * (high is at least 1 here, since total is not 0). */
    int lower = p.stretch_param.lower_limit < Y14_MAX ? p.stretch_param.lower_limit : Y14_MAX;
    int upper = p.stretch_param.upper_limit < Y14_MAX ? p.stretch_param.upper_limit : Y14_MAX;
    if (lower >= range.high) {
        lower = range.high - 1;
        upper = range.high;
    } else if (upper <= range.low) {
        lower = range.low;
        upper = range.low + 1;
    }
    const stretch_limits limits =
        check_stretch_param(&p.stretch_param, t.mapping[lower], t.mapping[upper]);
    stretch_frame(src, count, t.mapping, limits, out);
    free_tables(&t);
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
    /* Values above 14 bits would index past the gain-control tables. */
    for (size_t i = 0; i < count; ++i) {
        if (src[i] > Y14_MAX) {
            IMGTUNE_ERROR("source value above 16383");
            return IMGTUNE_E_SOURCE;
        }
    }
    int16_t* detail = malloc(count * sizeof *detail);
    if (detail == NULL) {
        IMGTUNE_ERROR("alloc detail image memory failed");
        return IMGTUNE_E_ALLOC;
    }
    uint16_t* agc = malloc(count * sizeof *agc);
    if (agc == NULL) {
        IMGTUNE_ERROR("alloc agc image memory failed");
        free(detail);
        return IMGTUNE_E_ALLOC;
    }
    y14_image_extract_detail(src, w, h, detail);
    const int rc = y14_image_auto_gain_control(src, count, p->agc_param, agc);
    if (rc != IMGTUNE_OK) {
        IMGTUNE_ERROR("y14 image auto gain control failed\n");
    } else {
        for (size_t i = 0; i < count; ++i) {
            const int m = detail[i];
            const float gain = detail_gain(m < 0 ? -m : m, p);
            dst[i] = clamp_y14((float)agc[i] + (float)m * gain);
        }
    }
    free(agc);
    free(detail);
    return rc;
}
