/* A UVC driver that lacks oem_read and get_device_info: loading works, resolving stops at oem_read.
 * None of its calls may be made by a probe that stops there, so each one fails loudly. */
#include <stdlib.h>

#define EXPORT __attribute__((visibility("default")))

EXPORT int uvc_camera_init(void) { abort(); }
EXPORT int uvc_camera_list(void* list) { (void)list; abort(); }
EXPORT int uvc_camera_info_get(void) { abort(); }
EXPORT int uvc_camera_open(void) { abort(); }
EXPORT int uvc_camera_close(void) { abort(); }
EXPORT int uvc_camera_release(void) { abort(); }
EXPORT int vdcmd_init(void) { abort(); }
EXPORT int vdcmd_set_polling_wait_time(int wait_ms) { (void)wait_ms; abort(); }
