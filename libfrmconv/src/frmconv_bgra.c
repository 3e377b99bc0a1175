/* YUYV to bottom-up BGRA by the integer BT.601 rule (truncating integer divisions). */
#include "frmconv_internal.h"
#include "frmconv_vec.h"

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
/* Per lane of 8 pixel pairs (16-bit lanes U, V, U, V ...): the U lane copied over the pair, the
 * V lane copied over the pair, and U and V exchanged. */
static const int8_t BGRA_DUP_U[16] __attribute__((aligned(16))) = { 0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13 };
static const int8_t BGRA_DUP_V[16] __attribute__((aligned(16))) = { 2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15 };
static const int8_t BGRA_SWAP[16] __attribute__((aligned(16))) = { 2, 3, 0, 1, 6, 7, 4, 5, 10, 11, 8, 9, 14, 15, 12, 13 };

#define FRMCONV_WIDTH 256
#include "frmconv_bgra_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "frmconv_bgra_kernels.h"
#undef FRMCONV_WIDTH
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
    for (size_t r = 0; r < h; ++r) {
        size_t done = 0;
        FRMCONV_VECTOR(done, bgra_row, src + 2 * w * r, w, dst + 4 * w * (h - 1 - r));
        pairs_scalar(src, (r * w + done) / 2, (r + 1) * w / 2, w, h, dst);
    }
    return FRMCONV_OK;
}
