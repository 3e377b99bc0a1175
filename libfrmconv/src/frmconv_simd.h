/* Instruction-set selection for the conversion sources.
 *
 * Every vector path has a scalar twin, and each conversion picks its path by frmconv_isa(): the
 * best level the processor (and system) supports - SSSE3 (which only the byte reorders use, so
 * that a processor without AVX2 reorders as fast as the libraries a user has there), AVX2, or
 * AVX-512 with its F, BW and VBMI parts - lowered by the environment variable FRMCONV_ISA
 * ("scalar", "ssse3", "avx2"; IMGTUNE_ISA for libimgtune, which shares this selection) so that
 * the tests can check every path on one machine. */
#ifndef FRMCONV_SIMD_H
#define FRMCONV_SIMD_H

#include <stddef.h>
#include <stdint.h>

enum { FRMCONV_ISA_SCALAR, FRMCONV_ISA_SSSE3, FRMCONV_ISA_AVX2, FRMCONV_ISA_AVX512 };

int frmconv_isa(void);

#if defined(__x86_64__) || defined(__i386__)
#define FRMCONV_HAVE_X86 1
#include <immintrin.h>
#define FRMCONV_SSSE3 __attribute__((target("ssse3")))
#define FRMCONV_AVX2 __attribute__((target("avx2")))
#define FRMCONV_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

/* done = name_avx512(...) or name_avx2(...) as the level allows; done keeps its value otherwise. */
#define FRMCONV_VECTOR(done, name, ...) \
    do { \
        const int isa_ = frmconv_isa(); \
        if (isa_ >= FRMCONV_ISA_AVX512) \
            (done) = name##_avx512(__VA_ARGS__); \
        else if (isa_ >= FRMCONV_ISA_AVX2) \
            (done) = name##_avx2(__VA_ARGS__); \
    } while (0)
#else
#define FRMCONV_HAVE_X86 0
#define FRMCONV_VECTOR(done, name, ...) ((void)0)
#endif

#endif
