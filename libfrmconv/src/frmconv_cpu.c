/* The instruction-set level of the vector paths, found once. */
#include "frmconv_simd.h"

#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>

/* The environment variable that lowers the level (a library sharing this file names its own). */
#ifndef FRMCONV_ISA_ENV
#define FRMCONV_ISA_ENV "FRMCONV_ISA"
#endif

static int detect_isa(void)
{
    int level = FRMCONV_ISA_SCALAR;
#if FRMCONV_HAVE_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("ssse3"))
        level = FRMCONV_ISA_SSSE3;
    if (__builtin_cpu_supports("avx2")) {
        level = FRMCONV_ISA_AVX2;
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            && __builtin_cpu_supports("avx512vbmi"))
            level = FRMCONV_ISA_AVX512;
    }
#endif
    const char* cap = getenv(FRMCONV_ISA_ENV);
    if (cap != NULL && strcmp(cap, "scalar") == 0)
        level = FRMCONV_ISA_SCALAR;
    else if (cap != NULL && strcmp(cap, "ssse3") == 0 && level > FRMCONV_ISA_SSSE3)
        level = FRMCONV_ISA_SSSE3;
    else if (cap != NULL && strcmp(cap, "avx2") == 0 && level > FRMCONV_ISA_AVX2)
        level = FRMCONV_ISA_AVX2;
    return level;
}

int frmconv_isa(void)
{
    /* Threads racing here compute the same value. */
    static atomic_int level = -1;
    int found = atomic_load_explicit(&level, memory_order_relaxed);
    if (found < 0) {
        found = detect_isa();
        atomic_store_explicit(&level, found, memory_order_relaxed);
    }
    return found;
}
