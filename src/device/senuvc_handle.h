/* libsenuvc's handle calls: a stream-configured camera on USB video, as the video and control handles of
 * libsencam (sencam.h) reach it. 0 or a SENCAM_E_* code unless said otherwise. */
#ifndef SENUVC_HANDLE_H
#define SENUVC_HANDLE_H

#include "sencam.h"

#if defined(SENUVC_BUILDING)
#define SENUVC_HANDLE_API __attribute__((visibility("default")))
#else
#define SENUVC_HANDLE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct senuvc_camera senuvc_camera;

/* Binds the video handle's operations to a USB video camera; returns the camera handle that the operations take
 * as their device, or null. */
SENUVC_HANDLE_API senuvc_camera* senuvc_camera_handle_create(ir_video_handle* video);
SENUVC_HANDLE_API int senuvc_camera_handle_delete(senuvc_camera* camera);
/* Binds the control handle to the camera's command channel over USB, or over its I2C bridge. */
SENUVC_HANDLE_API int senuvc_usb_handle_create_with_exist_instance(ir_control_handle* control, senuvc_camera* camera);
SENUVC_HANDLE_API int senuvc_i2c_usb_handle_create_with_exist_instance(ir_control_handle* control,
                                                                       senuvc_camera* camera);

#ifdef __cplusplus
}
#endif

#endif
