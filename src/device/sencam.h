/* libsencam: the control and video handles through which the stream-configured cameras are reached.
 *
 * A handle is made empty by this library and bound to a transport by another: a video handle by
 * senuvc_camera_handle_create (libsenuvc) or sendvs_camera_handle_create_with_exist_instance (libsendvs), a
 * control handle by senuvc_usb_handle_create_with_exist_instance, senuvc_i2c_usb_handle_create_with_exist_instance,
 * senuart_handle_create or sendvs_usb_handle_create. Operations of an unbound handle return SENCAM_E_UNBOUND.
 * Every call returns SENCAM_OK (0) or a negative SENCAM_E_* code. */
#ifndef SENCAM_H
#define SENCAM_H

#include <stdint.h>
#include <wchar.h>

#if defined(SENCAM_BUILDING)
#define SENCAM_API __attribute__((visibility("default")))
#else
#define SENCAM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
    SENCAM_OK = 0,
    SENCAM_E_ARGUMENT = -1,      /* a null or unusable argument */
    SENCAM_E_UNBOUND = -2,       /* the handle is bound to no transport */
    SENCAM_E_NO_DEVICE = -3,     /* no such device is plugged in */
    SENCAM_E_OPEN = -4,          /* the device or port did not open */
    SENCAM_E_INIT = -5,          /* the device did not initialise */
    SENCAM_E_STREAM_PARAM = -6,  /* stream parameters the device does not offer */
    SENCAM_E_STREAM_START = -7,  /* the device did not start streaming */
    SENCAM_E_NOT_STREAMING = -8, /* no stream is running */
    SENCAM_E_BUFFER = -9,        /* the buffer cannot hold a frame */
    SENCAM_E_READ = -10,         /* the frame read failed */
    SENCAM_E_TIMEOUT = -11,      /* nothing arrived in time */
    SENCAM_E_STATE = -12,        /* the call does not fit the handle's state */
    SENCAM_E_MEMORY = -13        /* out of memory */
};

/* The device a stream or a USB control channel opens: its USB identity and its index among devices of that
 * identity. */
typedef struct ir_open_param {
    int32_t pid;
    int32_t vid;
    int32_t same_id;
} ir_open_param;

#define IR_START_PARAM_BYTES 96
#define IR_STOP_RECORD_BYTES 64

/* What a stream starts with (96 bytes). */
typedef struct ir_start_param {
    const char* format; /* "YUYV", "NV12", "MJPEG" or "" */
    int32_t width;
    int32_t height;
    int32_t frame_size; /* bytes of one raw frame */
    int32_t fps;
    int32_t timeout_ms; /* how long a frame read waits at most */
    int32_t type;       /* the layout type of a dual-light stream; 0 otherwise */
    void* camera;       /* the camera handle the stream belongs to, or null */
    uint8_t reserved[IR_START_PARAM_BYTES - 40];
} ir_start_param;

/* The operations of a video handle, called by position; device is the handle the binding call returned. */
typedef struct ir_video_ops {
    void* unused;                                                              /* 0 */
    int (*open)(void* device, const ir_open_param* param);                     /* 1 */
    int (*init)(void* device, const ir_open_param* param);                     /* 2 */
    int (*start)(void* device, const ir_start_param* param);                   /* 3 */
    int (*read_frame)(void* device, int channel, uint8_t* buffer, uint32_t bytes); /* 4: fills a whole frame */
    int (*stop)(void* device, const uint8_t* record);                          /* 5: record of 64 bytes */
    int (*close)(void* device, const ir_open_param* param);                    /* 6 */
    int (*release)(void* device);                                              /* 7 */
} ir_video_ops;

typedef struct ir_video_handle {
    ir_video_ops ops;
    void* binding; /* the binding library's own record */
} ir_video_handle;

/* The operations of a control handle, called by position with the handle's user data. */
typedef struct ir_control_ops {
    void* unused;                                           /* 0 */
    int (*open)(void* user_data, const void* target);       /* 1: a serial port's wide name ("\\.\COM7") or an
                                                               ir_open_param of a USB device */
    int (*configure)(void* user_data, int mode);            /* 2: line settings (mode 0) */
    int (*close)(void* user_data);                          /* 3 */
    int (*transfer)(void* user_data, void* exchange);       /* 4: one exchange of the command library */
    void (*release)(void* user_data);                       /* 5: the binding's record is no longer used */
} ir_control_ops;

typedef struct ir_control_handle {
    ir_control_ops ops;
    void* user_data;
} ir_control_handle;

SENCAM_API int ir_control_handle_create(ir_control_handle** handle);
/* Releases the binding (closing an open port) and frees the handle; *handle becomes null. */
SENCAM_API int ir_control_handle_delete(ir_control_handle** handle);
SENCAM_API int ir_video_handle_create(ir_video_handle** handle);
SENCAM_API int ir_video_handle_delete(ir_video_handle** handle);

typedef int ir_control_handle_fn(ir_control_handle**);
typedef int ir_video_handle_fn(ir_video_handle**);

#ifdef __cplusplus
}
#endif

#endif
