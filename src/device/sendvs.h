/* libsendvs: the dual-light camera's USB channel, as the video and control handles of libsencam (sencam.h)
 * reach it. Loaded by the VX310Max from its model folder. 0 or a SENCAM_E_* code unless said otherwise. */
#ifndef SENDVS_H
#define SENDVS_H

#include "sencam.h"

#if defined(SENDVS_BUILDING)
#define SENDVS_API __attribute__((visibility("default")))
#else
#define SENDVS_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct sendvs_usb sendvs_usb;

/* Binds the control handle to the camera's USB channel and returns the USB handle, the control handle's user data,
 * or null. The control handle's open (USB handle, ir_open_param*) opens the camera of that identity. */
SENDVS_API sendvs_usb* sendvs_usb_handle_create(ir_control_handle* control);
SENDVS_API int sendvs_usb_handle_delete(sendvs_usb* usb);
/* Binds the video handle's operations to the camera opened through the USB handle; they take the USB handle as
 * their device. */
SENDVS_API int sendvs_camera_handle_create_with_exist_instance(ir_video_handle* video, sendvs_usb* usb);
SENDVS_API int sendvs_camera_handle_delete(sendvs_usb* usb);

typedef sendvs_usb* sendvs_usb_handle_create_fn(ir_control_handle*);
typedef int sendvs_usb_handle_delete_fn(sendvs_usb*);
typedef int sendvs_camera_handle_create_with_exist_instance_fn(ir_video_handle*, sendvs_usb*);
typedef int sendvs_camera_handle_delete_fn(sendvs_usb*);

#ifdef __cplusplus
}
#endif

#endif
