/* libfrmconv: pixel-format conversions and raw frame splitting on caller-owned buffers.
 *
 * Every function returns FRMCONV_OK (0) or a negative FRMCONV_E_* code. The caller allocates
 * source and destination with the sizes of the format (YUYV/UYVY/YVYU/VYUY/NV16 2 bytes per
 * pixel, NV12 1.5, YUV444/RGB/BGR 3, BGRA 4, Y14/Y16 2, Y8 1). Nothing is allocated inside.
 * Messages go only to the log hooks, which stay silent until frmconv_log_register() is called. */
#ifndef FRMCONV_H
#define FRMCONV_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(FRMCONV_BUILDING)
#    define FRMCONV_API __declspec(dllexport)
#  else
#    define FRMCONV_API __declspec(dllimport)
#  endif
#else
#  define FRMCONV_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    FRMCONV_OK = 0,
    FRMCONV_E_PARAM = -1,       /* null pointer, no pixels or an invalid parameter */
    FRMCONV_E_FORMAT = -2,      /* unsupported format */
    FRMCONV_E_ALLOC = -3,       /* failed allocation */
    FRMCONV_E_SOURCE = -4       /* source image the algorithm cannot use */
};

/* One part of a raw frame for mz070_frame_data_cut: size bytes go to buf. */
typedef struct frame_segment {
    int32_t size;
    uint8_t* buf;
} frame_segment;

/* 0: debug and error messages, 1: errors only, anything else: silent. */
FRMCONV_API void frmconv_log_register(int level);
FRMCONV_API const char* frmconv_version(void);

/* YUV to RGB by the float rule (R, G, B byte order). 4:2:2 and 4:2:0 inputs need an even
 * pixel count (NV12/NV16: even width, NV12 also even height), else FRMCONV_E_PARAM. */
FRMCONV_API int nv12_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int nv16_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int uyvy_to_rgb(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int yuv422_to_rgb(const uint8_t* src, int pixels, uint8_t* dst);
FRMCONV_API int yuv444_to_rgb(const uint8_t* src, int pixels, uint8_t* dst);

/* YUYV to BGRA by the integer BT.601 rule, bottom row first, alpha 255. */
FRMCONV_API int yuyv_to_bgra32(const uint8_t* src, int width, int height, uint8_t* dst);

/* Reorders and repacking. */
FRMCONV_API int nv16_to_yuyv(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int uyvy_to_yuyv(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int vyuy_to_yuyv(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int yvyu_to_yuyv(const uint8_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int yuv444_to_yuv422(const uint8_t* src, int pixels, uint8_t* dst);
FRMCONV_API int rgb_to_bgr(const uint8_t* src, int pixels, uint8_t* dst); /* src == dst allowed */
FRMCONV_API int yuv422_add_y(const uint8_t* src, int pixels, int delta, uint8_t* dst);

/* Grey planes. Y14 values above 16383 count as 16383. */
FRMCONV_API int y14_to_y8(const uint16_t* src, int pixels, uint8_t* dst);
FRMCONV_API int y14_to_rgb(const uint16_t* src, int pixels, uint8_t* dst);
FRMCONV_API int y14_to_yuv444(const uint16_t* src, int pixels, uint8_t* dst);
FRMCONV_API int y14_to_nv12(const uint16_t* src, int pixels, uint8_t* dst);
FRMCONV_API int y16_to_nv12(const uint16_t* src, int pixels, uint8_t* dst);
FRMCONV_API int y16_to_rgb(const uint16_t* src, int width, int height, uint8_t* dst);
FRMCONV_API int y16_to_y14(const uint16_t* src, int pixels, uint16_t* dst);

/* Frame splitting: consecutive parts of src copied to the given buffers. */
FRMCONV_API int raw_data_cut(const uint8_t* src, int len1, int len2, uint8_t* dst1, uint8_t* dst2);
FRMCONV_API int mz070_frame_data_cut(const uint8_t* src, frame_segment* a, frame_segment* b,
                                     frame_segment* c, frame_segment* d);

#ifdef __cplusplus
}
#endif

#endif
