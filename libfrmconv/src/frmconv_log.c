/*
 * Keeps the one hook set that FRMCONV_ERROR logs through, shared by every conversion.
 */
#include "frmconv_internal.h"

log_hooks frmconv_hooks = LOG_HOOKS_INIT;

void frmconv_log_register(int level)
{
    log_hooks_register(&frmconv_hooks, level);
}

const char* frmconv_version(void)
{
    return "libfrmconv 1.0.0";
}
