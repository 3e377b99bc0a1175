/* libsenuart: serial ports as the transport of a control handle (sencam.h). */
#ifndef SENUART_H
#define SENUART_H

#include "sencam.h"

#if defined(SENUART_BUILDING)
#define SENUART_API __attribute__((visibility("default")))
#else
#define SENUART_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Binds the control handle to a serial port: its open takes the port's wide name "\\.\COM<n>", configure sets
 * the line, close closes it. 0 or a SENCAM_E_* code. */
SENUART_API int senuart_handle_create(ir_control_handle* control);
/* level 0 debug, 1 information, 2 errors only; callback and user data may be null (standard error). */
SENUART_API int senuart_log_register(int level, void* callback, void* user_data);

#ifdef __cplusplus
}
#endif

#endif
