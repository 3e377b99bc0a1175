/* libsenuvc stand-in: UVC access to the simulated thermal cameras.
 * Every function returns 0 or a positive count on success and a negative SENUVC_E_* code on failure,
 * unless its comment says otherwise. Records are passed by value where the driver takes them so. */
#ifndef SENUVC_H
#define SENUVC_H

#include <stdint.h>

#define SENUVC_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum {
    SENUVC_OK = 0,
    SENUVC_E_NOT_INIT = -1,      /* uvc_camera_init was not called or failed */
    SENUVC_E_INIT = -2,          /* the driver could not start */
    SENUVC_E_NO_DEVICE = -3,     /* the entry names no plugged-in camera */
    SENUVC_E_OPEN = -4,          /* the camera did not open */
    SENUVC_E_NOT_OPEN = -5,      /* no camera is open */
    SENUVC_E_STREAM_PARAM = -6,  /* stream parameters the camera does not offer */
    SENUVC_E_STREAM_START = -7,  /* the camera did not start streaming */
    SENUVC_E_NOT_STREAMING = -8, /* no stream is running */
    SENUVC_E_BUFFER = -9,        /* not a frame buffer of this driver */
    SENUVC_E_READ = -10,         /* the frame read failed */
    SENUVC_E_TIMEOUT = -11,      /* no frame within the polling wait */
    SENUVC_E_ARGUMENT = -12      /* an argument out of range */
};

#define SENUVC_MAX_DEVICES 64
#define SENUVC_MAX_RESOLUTIONS 31
#define SENUVC_FRAME_BYTES 196608 /* 256 x 192 YUYV picture, then 256 x 192 uint16 kelvin x 64 */
#define SENUVC_OEM_AREA_PRODUCT 5
#define SENUVC_OEM_PRODUCT_TEXT_OFFSET 256
#define SENUVC_DEVICE_INFO_ITEM 6
#define SENUVC_DEVICE_INFO_BYTES 48
#define SENUVC_PROP_TPD_RANGE 5

typedef struct senuvc_device_entry {
    int32_t product_id;
    int32_t vendor_id;
    const char* name; /* owned by the driver */
} senuvc_device_entry;

/* One stream mode the camera offers. */
typedef struct senuvc_resolution {
    int32_t width;
    int32_t height;
    int32_t format;
    int32_t fps;
    uint8_t reserved[128];
    uint8_t format_guid[8];
} senuvc_resolution;

/* Filled by uvc_camera_info_get. The list ends at the first mode of width or height 0. The second mode is
 * the one to stream: its format_guid lies at byte 152 and its width, height and fps at 160, 164, 172. */
typedef struct senuvc_device_info {
    uint8_t header[8];
    senuvc_resolution modes[SENUVC_MAX_RESOLUTIONS];
    uint8_t reserved[144];
} senuvc_device_info;

typedef struct senuvc_stream_param {
    senuvc_device_entry device;
    uint8_t format_guid[8];
    int32_t width;
    int32_t height;
    int32_t frame_bytes;
    int32_t fps;
    int64_t timeout_ms;
} senuvc_stream_param;

SENUVC_API int vdcmd_init(void);
SENUVC_API int vdcmd_set_polling_wait_time(int wait_ms);

SENUVC_API int uvc_camera_init(void);
/* Fills up to SENUVC_MAX_DEVICES entries; returns how many cameras are plugged in. */
SENUVC_API int uvc_camera_list(senuvc_device_entry* list);
SENUVC_API int uvc_camera_info_get(senuvc_device_entry device, senuvc_device_info* info);
SENUVC_API int uvc_camera_open(senuvc_device_entry device);
SENUVC_API int uvc_camera_stream_start(senuvc_stream_param param, int mode);
SENUVC_API int uvc_camera_stream_close(int mode);
SENUVC_API int uvc_camera_close(void);
SENUVC_API int uvc_camera_release(void);

/* A buffer of SENUVC_FRAME_BYTES; null when the parameters are not this camera's stream. */
SENUVC_API void* uvc_frame_buf_create(senuvc_stream_param param);
SENUVC_API void uvc_frame_buf_release(void* buffer);
/* Waits for the next frame and puts it into the buffer. */
SENUVC_API int uvc_frame_get(void* buffer);

SENUVC_API int pseudo_color_set(int channel, int colour);
SENUVC_API int shutter_sta_set(int state);
SENUVC_API int ooc_b_update(int mode);
SENUVC_API int set_prop_tpd_params(int property, uint16_t value);
/* Temperature in degrees Celsius of sensor pixel (x, y) of the last frame. */
SENUVC_API int tpd_get_point_temp_info(int x, int y, float* celsius);

/* Area 5: the product information text at byte 256, NUL-terminated within length bytes. */
SENUVC_API int oem_read(int area, int length, char* buffer);
/* Item 6: the device information text, NUL-terminated within SENUVC_DEVICE_INFO_BYTES. */
SENUVC_API int get_device_info(int item, char* buffer);

#ifdef __cplusplus
}
#endif

#endif
