/* 5 x 5 edge-preserving smoothing: neighbours weigh less with distance and with their
 * difference from the centre, and not at all beyond a difference of 15. */
#include "imgtune_internal.h"

enum { RADIUS = 2, SIDE = 2 * RADIUS + 1, DIFF_LEVELS = 16 };

static const int WEIGHTS[6][DIFF_LEVELS] = {
    { 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 7, 7, 6, 6, 5, 4, 4, 3, 3, 2, 1, 1, 0, 0, 0, 0 },
    { 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0 },
    { 5, 5, 4, 4, 4, 3, 3, 2, 2, 2, 1, 1, 0, 0, 0, 0 },
    { 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0 },
    { 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0 },
};

/* Distance class of each offset (row + 2, column + 2). */
static const int CLASS_OF[SIDE][SIDE] = {
    { 5, 4, 3, 4, 5 },
    { 4, 2, 1, 2, 4 },
    { 3, 1, 0, 1, 3 },
    { 4, 2, 1, 2, 4 },
    { 5, 4, 3, 4, 5 },
};

static inline void accumulate(int v, int neighbour, int cls, int* sum, int* total)
{
    const int diff = v - neighbour;
    const int a = diff < 0 ? -diff : diff;
    if (a < DIFF_LEVELS) {
        const int w = WEIGHTS[cls][a];
        *sum += diff * w;
        *total += w;
    }
}

static inline uint16_t finish(int v, int sum, int total)
{
    const int out = v - sum / total; /* total >= 12: the centre always counts */
    return (uint16_t)(out < 0 ? 0 : out > 65535 ? 65535 : out);
}

/* Any pixel, skipping neighbours outside the frame. */
static uint16_t snr_one_pixel_process(const uint16_t* src, size_t w, size_t h, size_t r, size_t c)
{
    const int v = src[r * w + c];
    int sum = 0, total = 0;
    for (int k = -RADIUS; k <= RADIUS; ++k) {
        const size_t rr = r + (size_t)(ptrdiff_t)k;
        if (rr >= h)
            continue;
        for (int m = -RADIUS; m <= RADIUS; ++m) {
            const size_t cc = c + (size_t)(ptrdiff_t)m;
            if (cc < w)
                accumulate(v, src[rr * w + cc], CLASS_OF[k + RADIUS][m + RADIUS], &sum, &total);
        }
    }
    return finish(v, sum, total);
}

/* A pixel whose whole neighbourhood is inside the frame. */
static inline uint16_t interior_pixel(const uint16_t* p, size_t w)
{
    const int v = *p;
    int sum = 0, total = 0;
    for (int k = -RADIUS; k <= RADIUS; ++k) {
        const uint16_t* row = p + (ptrdiff_t)k * (ptrdiff_t)w;
        for (int m = -RADIUS; m <= RADIUS; ++m)
            accumulate(v, row[m], CLASS_OF[k + RADIUS][m + RADIUS], &sum, &total);
    }
    return finish(v, sum, total);
}

int y14_image_spatial_noise_reduction(const uint16_t* src, uint32_t resolution, uint16_t* dst)
{
    if (src == NULL || dst == NULL) {
        IMGTUNE_ERROR("data is NULL");
        return IMGTUNE_E_PARAM;
    }
    const size_t w = imgtune_width(resolution), h = imgtune_height(resolution);
    for (size_t r = 0; r < h; ++r) {
        const int inner_row = r >= RADIUS && r + RADIUS < h;
        for (size_t c = 0; c < w; ++c) {
            if (inner_row && c >= RADIUS && c + RADIUS < w)
                dst[r * w + c] = interior_pixel(src + r * w + c, w);
            else
                dst[r * w + c] = snr_one_pixel_process(src, w, h, r, c);
        }
    }
    return IMGTUNE_OK;
}
