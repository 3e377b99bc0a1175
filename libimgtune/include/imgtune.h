/* libimgtune: thermal image processing on 14-bit grey planes (Y14) and 3-byte colour pixels.
 *
 * Frame sizes are passed as one resolution word: height << 16 | width. Results: IMGTUNE_OK (0)
 * or a negative IMGTUNE_E_* code. Messages go only to the log hooks, silent until
 * imgtune_log_register() is called. */
#ifndef IMGTUNE_H
#define IMGTUNE_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(IMGTUNE_BUILDING)
#    define IMGTUNE_API __declspec(dllexport)
#  else
#    define IMGTUNE_API __declspec(dllimport)
#  endif
#else
#  define IMGTUNE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    IMGTUNE_OK = 0,
    IMGTUNE_E_PARAM = -1,   /* null pointer, no pixels or an invalid parameter */
    IMGTUNE_E_FORMAT = -2,  /* unsupported pixel format */
    IMGTUNE_E_ALLOC = -3,   /* failed allocation */
    IMGTUNE_E_SOURCE = -4   /* a source image the algorithm cannot use */
};

#define IMGTUNE_RESOLUTION(width, height) ((uint32_t)(height) << 16 | ((uint32_t)(width) & 0xFFFFu))

/* Pixel formats of the geometric functions. */
enum {
    IMGTUNE_FORMAT_Y16 = 0,     /* two bytes per pixel */
    IMGTUNE_FORMAT_RGB = 3,     /* three bytes per pixel */
    IMGTUNE_FORMAT_RGB_ALT = 4  /* three bytes per pixel */
};

typedef struct gain_switch_param {
    float above_prop;     /* share of hot pixels above which to switch to low gain */
    int32_t above_thres;  /* hot: value >= above_thres */
    float below_prop;     /* share of cold pixels above which to switch to high gain */
    int32_t below_thres;  /* cold: not hot and value <= below_thres */
} gain_switch_param;

typedef struct stretch_param {
    uint8_t enable;        /* 0 off, 1 on */
    uint16_t lower_limit;  /* input values */
    uint16_t upper_limit;
} stretch_param;

/* Gain control: clipped-histogram equalisation and an optional linear stretch. */
typedef struct agc_param {
    float high_cut_prop;
    float low_cut_prop;
    float bin_max_prop;
    float bin_min_prop;
    int32_t range_gain;
    int32_t reserved;
    float brightness_prop;
    stretch_param stretch_param;
} agc_param;

typedef struct y14_enhance_param {
    agc_param agc_param;
    float detail_gain0, detail_gain1, detail_gain2;
    int32_t detail_thres0, detail_thres1, detail_thres2, detail_thres3;
} y14_enhance_param;

/* 0: debug and error messages, 1: errors only, anything else: silent. */
IMGTUNE_API void imgtune_log_register(int level);
IMGTUNE_API const char* imgtune_version(void);

/* Geometry; dst is a separate buffer of the same size. */
IMGTUNE_API int flip(const void* src, uint32_t resolution, int format, void* dst);
IMGTUNE_API int mirror(const void* src, uint32_t resolution, int format, void* dst);
IMGTUNE_API int rotate_180(const void* src, uint32_t resolution, int format, void* dst);
IMGTUNE_API int rotate_left_90(const void* src, uint32_t resolution, int format, void* dst);
IMGTUNE_API int rotate_right_90(const void* src, uint32_t resolution, int format, void* dst);

/* result: 0 keep, 1 switch to low gain, 2 switch to high gain. */
IMGTUNE_API int gain_switch_detect(const uint16_t* src, uint32_t resolution,
                                   const gain_switch_param* p, uint8_t* result);
/* result: 1 when more than pixel_above_prop of the pixels reach threshold, else 0. */
IMGTUNE_API int overexposure_detect(const uint16_t* src, uint32_t resolution, int threshold,
                                    float pixel_above_prop, uint8_t* result);

/* Colours pixel pairs through palette mode 1..15 into YUYV (2 bytes per pixel). */
IMGTUNE_API int y14_map_to_yuyv_pseudocolor(const uint16_t* src, uint32_t pixelCount, int mode,
                                            uint8_t* dst);

/* Detail-preserving contrast enhancement of a Y14 frame (source values 0..16383). */
IMGTUNE_API int y14_image_enhance(const uint16_t* src, uint32_t resolution,
                                  const y14_enhance_param* p, uint16_t* dst);
/* 5 x 5 edge-preserving smoothing. */
IMGTUNE_API int y14_image_spatial_noise_reduction(const uint16_t* src, uint32_t resolution,
                                                  uint16_t* dst);

#ifdef __cplusplus
}
#endif

#endif
