/* libsenupgrade: files on the camera read over its command channel (sencmd.h). Loaded by the VX310Max from its
 * model folder. */
#ifndef SENUPGRADE_H
#define SENUPGRADE_H

#include "sencmd.h"

#if defined(SENUPGRADE_BUILDING)
#define SENUPGRADE_API __attribute__((visibility("default")))
#else
#define SENUPGRADE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define SENUPGRADE_STATUS_BYTES 101

/* Reads the file of that name into buffer: *size holds the buffer's capacity on entry and the bytes read on
 * return (0 on a failure). flags must be 0; status, when not null, receives a short NUL-terminated text within
 * SENUPGRADE_STATUS_BYTES. 0, or a negative code (SENCAM_E_*, SENCMD_E_REFUSED when the camera has no such
 * file). */
SENUPGRADE_API int single_file_read(sencmd_handle* command, const char* file_name, uint8_t* buffer, int* size,
                                    int flags, char* status);

typedef int single_file_read_fn(sencmd_handle*, const char*, uint8_t*, int*, int, char*);

#ifdef __cplusplus
}
#endif

#endif
