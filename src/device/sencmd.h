/* libsencmd: the device commands of the stream-configured cameras, sent over a bound control handle (sencam.h).
 * Every command returns SENCMD_OK (0) or a negative code: a libsencam SENCAM_E_* code of the transport, or
 * SENCMD_E_REFUSED when the device refused the command. */
#ifndef SENCMD_H
#define SENCMD_H

#include "sencam.h"

#if defined(SENCMD_BUILDING)
#define SENCMD_API __attribute__((visibility("default")))
#else
#define SENCMD_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define SENCMD_OK 0
#define SENCMD_E_REFUSED (-20)

/* basic_device_info_get item 1: the device information text, NUL-terminated within SENCMD_DEVICE_INFO_BYTES. */
#define SENCMD_DEVICE_INFO_TEXT 1
#define SENCMD_DEVICE_INFO_BYTES 128

typedef struct sencmd_handle sencmd_handle;

/* A command handle on a bound control handle; null when the control handle is null or unbound. */
SENCMD_API sencmd_handle* sencmd_create_handle(ir_control_handle* control);
SENCMD_API int sencmd_delete_handle(sencmd_handle* handle);
/* level 0 debug, 1 information, 2 errors only; callback and user data may be null (standard error). */
SENCMD_API int sencmd_log_register(int level, void* callback, void* user_data);

SENCMD_API int basic_device_info_get(sencmd_handle* handle, int item, char* buffer);
SENCMD_API int basic_video_stream_continue(sencmd_handle* handle);
SENCMD_API int basic_ffc_update(sencmd_handle* handle);
/* 0 high-temperature range, 1 low-temperature range. */
SENCMD_API int basic_gain_set(sencmd_handle* handle, int gain);
SENCMD_API int basic_palette_idx_set(sencmd_handle* handle, int index);

typedef sencmd_handle* sencmd_create_handle_fn(ir_control_handle*);
typedef int sencmd_delete_handle_fn(sencmd_handle*);
typedef int sencmd_command_fn(sencmd_handle*);
typedef int sencmd_set_fn(sencmd_handle*, int);
typedef int sencmd_info_fn(sencmd_handle*, int, char*);

#ifdef __cplusplus
}
#endif

#endif
