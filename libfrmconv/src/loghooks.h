/* Log hooks shared by the image libraries: each library keeps its own pair (debug, error),
 * both silent until the library's *_log_register is called. Internal, not installed. */
#ifndef LOGHOOKS_H
#define LOGHOOKS_H

#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>

typedef int (*log_hook_fn)(const char* format, ...);

typedef struct log_hooks {
    _Atomic(log_hook_fn) debug;
    _Atomic(log_hook_fn) error;
} log_hooks;

enum { LOG_MESSAGE_SIZE = 200 };

static int log_silent(const char* format, ...)
{
    (void)format;
    return 0;
}

/* Messages are cut to LOG_MESSAGE_SIZE - 1 characters. */
static int log_print(const char* format, ...)
{
    char text[LOG_MESSAGE_SIZE];
    memset(text, 0, sizeof text);
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const int written = printf("%s", text);
    fflush(stdout);
    return written;
}

#define LOG_HOOKS_INIT { log_silent, log_silent }

static inline void log_hooks_register(log_hooks* hooks, int level)
{
    atomic_store(&hooks->debug, level == 0 ? log_print : log_silent);
    atomic_store(&hooks->error, (level == 0 || level == 1) ? log_print : log_silent);
}

/* LOG_AT(hooks, debug|error, "prefix [%s:%d/%s] text\n") */
#define LOG_AT(hooks, which, format) \
    (atomic_load(&(hooks).which))(format, __FILE__, __LINE__, __func__)

#endif
