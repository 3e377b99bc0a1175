/*
 * Defines the hook set behind the logging macros, and the version string.
 */
#include "imgtune_internal.h"

log_hooks imgtune_hooks = LOG_HOOKS_INIT;

void imgtune_log_register(int level)
{
    log_hooks_register(&imgtune_hooks, level);
}

const char* imgtune_version(void)
{
    return "libimgtune 0.8.3";
}
