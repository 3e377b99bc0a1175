/* YUV to RGB by the float rule.
 *
 * For a given (U, V) every channel of the rule is clamp(Y + d) with one d for all Y, except
 * where double rounding makes the truncated sum depend on Y:
 *  - R for V - 128 = 50 and 100 is one lower for Y below 8 and 15 (Y + 1.14 * 50 stays just
 *    under the integer while the sum is below 64, and below 128 for 100);
 *  - G where -394 (U - 128) - 581 (V - 128) is a non-zero multiple of 1000 (63 (U, V) pairs, 24
 *    of which really differ): those pixels are recomputed by the scalar rule.
 * The vector kernels (frmconv_yuv_kernels.h, for AVX2 and AVX-512) compute the d terms once per
 * chroma sample in 16-bit lanes with exact integer forms, split each into byte amounts p and n
 * (channel = Y + p - n, each step saturating to 0..255) and apply them to 16 pixels per 128-bit
 * lane in bytes. The tests compare every (Y, U, V) on each instruction-set level.
 *
 * The integer forms, for U, V in 0..255:
 *  B: f = ((4U + 114) * 33292) >> 16, d = f - 318 (beyond +-255 the result saturates anyway);
 *  R: f = ((2V + 30) * 37353) >> 16, d = f - 163;
 *  G: with A = -3U - 4V and B = -10U - 69V, x = 128A + B + 249800 is 1000 (d + 125) plus the
 *     remainder; n = x >> 3 = 16A + ((B + 72) >> 3) + 31216 fits 16 bits, d + 125 = q = n / 125
 *     = (n * 33555) >> 22, and x is an exact multiple where 1000 q == x modulo 2^16, that is
 *     where n == 125 q and B + 72 is a multiple of 8. */
#include "frmconv_internal.h"
#include "frmconv_simd.h"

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
#include "frmconv_vec.h"

/* The constants of the vector kernels (rows of 32 lanes); G_BIAS also serves as the factor 125. */
enum {
    K_BYTE_MAX, K_U4, K_B_ADD, K_B_MUL, K_B_BIAS, K_V2, K_R_ADD, K_R_MUL, K_R_BIAS, K_P_V50, K_V50_BELOW,
    K_P_V100, K_V100_BELOW, K_G_A16, K_G_B, K_G_B_ADD, K_G_N_ADD, K_DIV125, K_G_BIAS, K_G_X_ADD,
    K_GREY_N, K_THOUSAND, K_SEVEN, K_DUP, K_ONE_BYTES, K_COUNT
};
#define UV8(u, v) (int16_t)((uint8_t)(v) << 8 | (uint8_t)(u)) /* byte pair for maddubs */
#define BYTES2(b) (int16_t)((b) << 8 | (b))
#define U16(x) (int16_t)(uint16_t)(x)
static const int16_t YUV_CONSTANTS[K_COUNT][32] __attribute__((aligned(64))) = {
    [K_BYTE_MAX] = FRMCONV_REP32(255),
    [K_U4] = FRMCONV_REP32(UV8(4, 0)),
    [K_B_ADD] = FRMCONV_REP32(114),
    [K_B_MUL] = FRMCONV_REP32(U16(33292)),
    [K_B_BIAS] = FRMCONV_REP32(318),
    [K_V2] = FRMCONV_REP32(UV8(0, 2)),
    [K_R_ADD] = FRMCONV_REP32(30),
    [K_R_MUL] = FRMCONV_REP32(U16(37353)),
    [K_R_BIAS] = FRMCONV_REP32(163),
    [K_P_V50] = FRMCONV_REP32(BYTES2(57)),
    [K_V50_BELOW] = FRMCONV_REP32(BYTES2(8)),
    [K_P_V100] = FRMCONV_REP32(BYTES2(114)),
    [K_V100_BELOW] = FRMCONV_REP32(BYTES2(15)),
    [K_G_A16] = FRMCONV_REP32(UV8(-48, -64)),
    [K_G_B] = FRMCONV_REP32(UV8(-10, -69)),
    [K_G_B_ADD] = FRMCONV_REP32(72),
    [K_G_N_ADD] = FRMCONV_REP32(31216),
    [K_DIV125] = FRMCONV_REP32(U16(33555)),
    [K_G_BIAS] = FRMCONV_REP32(125),
    [K_G_X_ADD] = FRMCONV_REP32(U16(53120)),
    [K_GREY_N] = FRMCONV_REP32(15625),
    [K_THOUSAND] = FRMCONV_REP32(1000),
    [K_SEVEN] = FRMCONV_REP32(7),
    [K_DUP] = FRMCONV_REP32(0x0101),
    [K_ONE_BYTES] = FRMCONV_REP32(BYTES2(1)),
};
/* The Y limit below which R is one lower, by the byte amount p of R (AVX-512 lookup). */
static const int8_t R_BELOW[128] __attribute__((aligned(64))) = { [57] = 8, [114] = 15 };
typedef const int16_t (*yuv_constants)[32];

#define FRMCONV_WIDTH 256
#include "frmconv_yuv_kernels.h"
#undef FRMCONV_WIDTH
#define FRMCONV_WIDTH 512
#include "frmconv_yuv_kernels.h"
#undef FRMCONV_WIDTH

#endif /* FRMCONV_HAVE_X86 */

static void packed422_to_rgb(const uint8_t* src, size_t pairs, packed422_layout l, uint8_t* dst)
{
    size_t done = 0;
    FRMCONV_VECTOR(done, packed422, src, pairs, l, dst);
    packed422_scalar(src, done, pairs, l, dst);
}

/* rows_per_uv: 2 for NV12 (one U, V row per two rows), 1 for NV16. */
static void semiplanar_to_rgb(const uint8_t* src, size_t width, size_t height, size_t rows_per_uv,
                              uint8_t* dst)
{
    const uint8_t* uv_plane = src + width * height;
    for (size_t r = 0; r < height; r += rows_per_uv) {
        const uint8_t* y = src + r * width;
        const uint8_t* uvrow = uv_plane + (r / rows_per_uv) * width;
        uint8_t* out = dst + 3 * r * width;
        size_t done = 0;
        FRMCONV_VECTOR(done, semiplanar_rows, y, uvrow, width, rows_per_uv, out);
        for (size_t k = 0; k < rows_per_uv; ++k)
            semiplanar_row_scalar(y + k * width, uvrow, done, width, out + 3 * k * width);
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
    FRMCONV_VECTOR(done, yuv444, src, (size_t)pixels, dst);
    yuv444_scalar(src, done, (size_t)pixels, dst);
    return FRMCONV_OK;
}
