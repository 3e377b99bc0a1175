/* Selects the vector width for a kernel template; included (again) at the top of each
 * frmconv_*_kernels.h with FRMCONV_WIDTH set to 256 or 512. No include guard on purpose.
 *
 *   vec        the register type        VFN(name)  name_avx2 / name_avx512
 *   VTARGET    the function attribute   V(op)      the layer's v256_op / v512_op
 *   VLANES     16-byte lanes            VI(op)     the intrinsic _mm256_op / _mm512_op
 *
 * It also defines the 3-byte pixel helpers of that width (see frmconv_vec.h). */
#include "frmconv_vec.h"

#undef vec
#undef VFN
#undef VTARGET
#undef V
#undef VI
#undef VLANES

#if FRMCONV_WIDTH == 256
#define vec v256
#define VFN(name) name##_avx2
#define VTARGET FRMCONV_AVX2
#define V(op) v256_##op
#define VI(op) _mm256_##op
#define VLANES 2
#elif FRMCONV_WIDTH == 512
#define vec v512
#define VFN(name) name##_avx512
#define VTARGET FRMCONV_AVX512
#define V(op) v512_##op
#define VI(op) _mm512_##op
#define VLANES 4
#else
#error "FRMCONV_WIDTH must be 256 or 512"
#endif

/* Packed 3-byte pixels: 16 VLANES of them per step. */
typedef struct VFN(blocks3) {
    vec b[3];
} VFN(blocks3);

#if FRMCONV_WIDTH == 256

/* 16 consecutive pixels per lane. */
static inline VTARGET VFN(blocks3) VFN(load_blocks3)(const uint8_t* src)
{
    const VFN(blocks3) in = { { V(load_lanes)(src, 48), V(load_lanes)(src + 16, 48),
                                V(load_lanes)(src + 32, 48) } };
    return in;
}

/* Channel c of the pixels as bytes in pixel order. */
static inline VTARGET vec VFN(gather_channel)(VFN(blocks3) in, int c)
{
    const vec from1 = V(lanes)(OFFSET_MOD3[(c + 2) % 3]);
    const vec from2 = V(lanes)(OFFSET_MOD3[(c + 1) % 3]);
    const vec mixed = V(blend8)(V(blend8)(in.b[0], in.b[1], from1), in.b[2], from2);
    return VI(shuffle_epi8)(mixed, V(lanes)(CHANNEL_GATHER[c]));
}

/* Bytes 1 and 2 of each pixel as pairs; lane j of part h holds pixels 16j + 8h to 16j + 8h + 7. */
static inline VTARGET vec VFN(gather_uv)(VFN(blocks3) in, int h)
{
    return V(or)(VI(shuffle_epi8)(in.b[h], V(lanes)(UV_OF_BLOCK[2 * h])),
                 VI(shuffle_epi8)(in.b[h + 1], V(lanes)(UV_OF_BLOCK[2 * h + 1])));
}

static inline VTARGET void VFN(store_blocks3)(const vec block[3], uint8_t* dst)
{
    for (int k = 0; k < 3; ++k)
        V(store_lanes)(dst + 16 * k, 48, block[k]);
}

/* Three byte channels (pixel order) as packed c0, c1, c2 per pixel. */
static inline VTARGET void VFN(store_channels3)(vec c0, vec c1, vec c2, uint8_t* dst)
{
    const vec s0 = VI(shuffle_epi8)(c0, V(lanes)(CHANNEL_SPREAD[0]));
    const vec s1 = VI(shuffle_epi8)(c1, V(lanes)(CHANNEL_SPREAD[1]));
    const vec s2 = VI(shuffle_epi8)(c2, V(lanes)(CHANNEL_SPREAD[2]));
    vec block[3];
    for (int k = 0; k < 3; ++k) {
        /* Byte 16k + o of a lane's 48 belongs to channel (16k + o) % 3 = (k + o) % 3. */
        const vec take1 = V(lanes)(OFFSET_MOD3[(4 - k) % 3]);
        const vec take2 = V(lanes)(OFFSET_MOD3[(5 - k) % 3]);
        block[k] = V(blend8)(V(blend8)(s0, s1, take1), s2, take2);
    }
    VFN(store_blocks3)(block, dst);
}

/* Grey bytes (pixel order) with the value in all three channels. */
static inline VTARGET void VFN(store_grey3)(vec y, uint8_t* dst)
{
    const vec block[3] = { VI(shuffle_epi8)(y, V(lanes)(GREY_SPREAD[0])),
                           VI(shuffle_epi8)(y, V(lanes)(GREY_SPREAD[1])),
                           VI(shuffle_epi8)(y, V(lanes)(GREY_SPREAD[2])) };
    VFN(store_blocks3)(block, dst);
}

/* The even and the odd bytes of 64 bytes at src, each in order. */
static inline VTARGET void VFN(split_bytes2)(const uint8_t* src, vec* even, vec* odd)
{
    /* Lane j of a holds bytes 32j to 32j + 15, of b the next 16: packing keeps their order. */
    const vec a = V(load_lanes)(src, 32), b = V(load_lanes)(src + 16, 32);
    const vec low = _mm256_set1_epi16(0x00FF);
    *even = VI(packus_epi16)(V(and)(a, low), V(and)(b, low));
    *odd = VI(packus_epi16)(VI(srli_epi16)(a, 8), VI(srli_epi16)(b, 8));
}

/* The bytes of a and b in turn: a0 b0 a1 b1 ... */
static inline VTARGET void VFN(store_alternate2)(vec a, vec b, uint8_t* dst)
{
    /* Lane j of the low unpack holds the pairs of bytes 16j to 16j + 7, of the high one the next 8. */
    V(store_lanes)(dst, 32, VI(unpacklo_epi8)(a, b));
    V(store_lanes)(dst + 16, 32, VI(unpackhi_epi8)(a, b));
}

#else

static inline VTARGET VFN(blocks3) VFN(load_blocks3)(const uint8_t* src)
{
    const VFN(blocks3) in = { { V(loadu)(src), V(loadu)(src + 64), V(loadu)(src + 128) } };
    return in;
}

static inline VTARGET vec VFN(gather3)(VFN(blocks3) in, const uint8_t* index, uint64_t high)
{
    const vec i = V(load)(index);
    return _mm512_mask_permutexvar_epi8(_mm512_permutex2var_epi8(in.b[0], i, in.b[1]), high, i, in.b[2]);
}

static inline VTARGET vec VFN(gather_channel)(VFN(blocks3) in, int c)
{
    return VFN(gather3)(in, GATHER3_INDEX[c], GATHER3_HIGH[c]);
}

static inline VTARGET vec VFN(gather_uv)(VFN(blocks3) in, int h)
{
    return VFN(gather3)(in, UV_INDEX[h], UV_HIGH[h]);
}

static inline VTARGET void VFN(store_channels3)(vec c0, vec c1, vec c2, uint8_t* dst)
{
    for (int k = 0; k < 3; ++k) {
        const vec i = V(load)(SPREAD3_INDEX[k]);
        const vec two = _mm512_permutex2var_epi8(c0, i, c1);
        V(storeu)(dst + 64 * k, _mm512_mask_permutexvar_epi8(two, SPREAD3_CHANNEL2[k], i, c2));
    }
}

static inline VTARGET void VFN(store_grey3)(vec y, uint8_t* dst)
{
    for (int k = 0; k < 3; ++k)
        V(storeu)(dst + 64 * k, _mm512_permutexvar_epi8(V(load)(GREY3_INDEX[k]), y));
}

/* The even and the odd bytes of 128 bytes at src, each in order. */
static inline VTARGET void VFN(split_bytes2)(const uint8_t* src, vec* even, vec* odd)
{
    const vec a = V(loadu)(src), b = V(loadu)(src + 64);
    *even = _mm512_permutex2var_epi8(a, V(load)(SPLIT2_INDEX[0]), b);
    *odd = _mm512_permutex2var_epi8(a, V(load)(SPLIT2_INDEX[1]), b);
}

/* The bytes of a and b in turn: a0 b0 a1 b1 ... */
static inline VTARGET void VFN(store_alternate2)(vec a, vec b, uint8_t* dst)
{
    V(storeu)(dst, _mm512_permutex2var_epi8(a, V(load)(ALTERNATE2_INDEX[0]), b));
    V(storeu)(dst + 64, _mm512_permutex2var_epi8(a, V(load)(ALTERNATE2_INDEX[1]), b));
}

#endif
