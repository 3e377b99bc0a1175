/* x86 vector helpers shared by the conversion sources. Functions marked FRMCONV_AVX2 are only
 * called after frmconv_has_avx2() said yes; every fast path has a scalar twin for the rest. */
#ifndef FRMCONV_SIMD_H
#define FRMCONV_SIMD_H

#if defined(__x86_64__) || defined(__i386__)
#define FRMCONV_HAVE_X86 1
#include <immintrin.h>
#define FRMCONV_AVX2 __attribute__((target("avx2")))

static inline int frmconv_has_avx2(void)
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#else
#define FRMCONV_HAVE_X86 0
static inline int frmconv_has_avx2(void)
{
    return 0;
}
#endif

#endif
