/* 5 x 5 edge-preserving smoothing: neighbours weigh less with distance and with their
 * difference from the centre, and not at all beyond a difference of 15.
 *
 * The vector kernels work on 16-bit lanes: the absolute difference limited to 16 indexes a
 * 16-byte weight table of the neighbour's class by byte shuffle (16 and the high bytes give 0),
 * and the limited signed difference times the weight is the same product as the rule's, since
 * the weight of a larger difference is 0. Sums stay within 16 bits (|sum| <= 24 x 24). */
#include "imgtune_internal.h"
#include "imgtune_vec.h"

enum { RADIUS = 2, SIDE = 2 * RADIUS + 1, CLASSES = 6, DIFF_LEVELS = 16, CENTRE_WEIGHT = 12 };

/* Rows of 16 bytes: the vector kernels use them as shuffle tables. */
static const int8_t WEIGHTS[CLASSES][DIFF_LEVELS] __attribute__((aligned(16))) = {
    { CENTRE_WEIGHT, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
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

static void snr_scalar(const uint16_t* src, size_t w, size_t h, uint16_t* dst)
{
    for (size_t r = 0; r < h; ++r) {
        const int inner_row = r >= RADIUS && r + RADIUS < h;
        for (size_t c = 0; c < w; ++c) {
            if (inner_row && c >= RADIUS && c + RADIUS < w)
                dst[r * w + c] = interior_pixel(src + r * w + c, w);
            else
                dst[r * w + c] = snr_one_pixel_process(src, w, h, r, c);
        }
    }
}

#if FRMCONV_HAVE_X86
/* An index byte of 0x70 + d (d < 16) selects weight d of a class's row by byte shuffle, and
 * 0x80 (d = 16, or a lane's high byte) gives 0. */
enum { SNR_INDEX_BIAS = 0x8070 };
#define FRMCONV_WIDTH 256
#include "imgtune_snr_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "imgtune_snr_kernels.h"
#undef FRMCONV_WIDTH
#endif

int y14_image_spatial_noise_reduction(const uint16_t* src, uint32_t resolution, uint16_t* dst)
{
    if (src == NULL || dst == NULL) {
        IMGTUNE_ERROR("data is NULL");
        return IMGTUNE_E_PARAM;
    }
    const size_t w = imgtune_width(resolution), h = imgtune_height(resolution);
    int done = 0;
    FRMCONV_VECTOR(done, snr, src, w, h, dst);
    if (!done)
        snr_scalar(src, w, h, dst);
    return IMGTUNE_OK;
}
