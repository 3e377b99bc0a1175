#include "UvcFramePainter.h"

#include "FrameContract.h"
#include "UvcPicture.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define UVC_PAINTER_X86 1
#define UVC_AVX2 __attribute__((target("avx2")))
#else
#define UVC_PAINTER_X86 0
#endif

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;
constexpr int kBlock = 8; // pixels per vector of 32-bit lanes, and the side of the turned blocks

// The raw values of the isotherm band as whole numbers: a raw value v keeps its colour exactly when
// nLowest <= v <= nHighest (the float test of FrameContract::InIsothermBand, NaN limits included).
struct RawBand {
    int nLowest;
    int nHighest;
};

RawBand WholeBand(const UvcFramePainter::IsothermBand& band)
{
    constexpr float kRawMax = 65535.0f;
    RawBand raw{};
    raw.nLowest = !(band.fLower > 0.0f) ? 0 : band.fLower > kRawMax ? 65536 : static_cast<int>(std::ceil(band.fLower));
    raw.nHighest = std::isnan(band.fUpper) ? 65535
                   : band.fUpper < 0.0f    ? -1
                   : band.fUpper >= kRawMax ? 65535
                                            : static_cast<int>(std::floor(band.fUpper));
    return raw;
}

uint32_t IsothermGreyWord(uint32_t colour)
{
    return FrameContract::IsothermGrey(qRed(colour), qGreen(colour), qBlue(colour));
}

// ---- Portable rows ----

// Pixels [nFirst, nWidth) of a YUYV row (nFirst even), by table entry or formula colour.
void ColourRowPortable(const uint8_t* pRow, int nFirst, int nWidth, const ColorizeTable::Table* pTable, uint32_t* pOut)
{
    for (int j = nFirst; j < nWidth; j += 2) {
        const uint8_t* p = pRow + 2 * j;
        const int y0 = p[0], u = p[1], y1 = p[2], v = p[3];
        pOut[j] = pTable ? (*pTable)[y0] : UvcPicture::FormulaColour(y0, u, v);
        if (j + 1 < nWidth)
            pOut[j + 1] = pTable ? (*pTable)[y1] : UvcPicture::FormulaColour(y1, u, v);
    }
}

void IsothermRowPortable(const uint32_t* pColour, const uint8_t* pRaw, int nFirst, int nWidth, RawBand band,
                         uint32_t* pOut)
{
    for (int j = nFirst; j < nWidth; ++j) {
        const int nRaw = FrameContract::RawAt(pRaw, j);
        pOut[j] = nRaw >= band.nLowest && nRaw <= band.nHighest ? pColour[j] : IsothermGreyWord(pColour[j]);
    }
}

// Source pixel (row r0 + k, column c) of a strip goes to the destination of an nWidth x nHeight picture turned
// by nDegrees; nStride: destination pixels per row. Strip rows [kFrom, kTo), columns from nFirst on.
void PlaceStripPortable(const uint32_t* pStrip, int kFrom, int kTo, int nFirst, int r0, int nWidth, int nHeight,
                        int nDegrees, uint32_t* pDst, int nStride)
{
    for (int k = kFrom; k < kTo; ++k) {
        const int r = r0 + k;
        const uint32_t* pRow = pStrip + static_cast<size_t>(k) * nWidth;
        for (int c = nFirst; c < nWidth; ++c) {
            size_t nAt;
            switch (nDegrees) {
            case 90: // clockwise: the left column becomes the top row
                nAt = static_cast<size_t>(c) * nStride + (nHeight - 1 - r);
                break;
            case 180:
                nAt = static_cast<size_t>(nHeight - 1 - r) * nStride + (nWidth - 1 - c);
                break;
            case 270:
                nAt = static_cast<size_t>(nWidth - 1 - c) * nStride + r;
                break;
            default:
                nAt = static_cast<size_t>(r) * nStride + c;
                break;
            }
            pDst[nAt] = pRow[c];
        }
    }
}

// ---- AVX2 rows and turned blocks ----

#if UVC_PAINTER_X86
bool HaveAvx2()
{
    static const bool bHave = __builtin_cpu_supports("avx2");
    return bHave;
}

UVC_AVX2 __m256i ClampByte(__m256i v)
{
    return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(255));
}

UVC_AVX2 __m256i Rgb32(__m256i r, __m256i g, __m256i b)
{
    return _mm256_or_si256(_mm256_or_si256(_mm256_set1_epi32(static_cast<int>(kOpaque)), _mm256_slli_epi32(r, 16)),
                           _mm256_or_si256(_mm256_slli_epi32(g, 8), b));
}

// The formula of UvcPicture, per 32-bit lane, in the same double operations: truncated, then limited.
UVC_AVX2 __m128i FormulaChannel(__m256d value) { return _mm256_cvttpd_epi32(value); }

UVC_AVX2 void FormulaHalf(__m128i y, __m128i u, __m128i v, __m128i* pR, __m128i* pG, __m128i* pB)
{
    const __m256d yd = _mm256_cvtepi32_pd(y);
    const __m256d ud = _mm256_cvtepi32_pd(u);
    const __m256d vd = _mm256_cvtepi32_pd(v);
    const __m256d rv = _mm256_mul_pd(_mm256_set1_pd(UvcPicture::kRedPerV), vd);
    const __m256d gu = _mm256_mul_pd(_mm256_set1_pd(UvcPicture::kGreenPerU), ud);
    const __m256d gv = _mm256_mul_pd(_mm256_set1_pd(UvcPicture::kGreenPerV), vd);
    const __m256d bu = _mm256_mul_pd(_mm256_set1_pd(UvcPicture::kBluePerU), ud);
    *pR = FormulaChannel(_mm256_add_pd(yd, rv));
    *pG = FormulaChannel(_mm256_sub_pd(_mm256_sub_pd(yd, gu), gv));
    *pB = FormulaChannel(_mm256_add_pd(yd, bu));
}

// 8 pixels (16 bytes of YUYV) by the formula in double precision: any chroma.
UVC_AVX2 __m256i FormulaPixels(__m128i in)
{
    const __m128i ys = _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i us = _mm_setr_epi8(1, 1, 5, 5, 9, 9, 13, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i vs = _mm_setr_epi8(3, 3, 7, 7, 11, 11, 15, 15, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i centre = _mm256_set1_epi32(128);
    const __m256i y = _mm256_cvtepu8_epi32(_mm_shuffle_epi8(in, ys));
    const __m256i u = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(in, us)), centre);
    const __m256i v = _mm256_sub_epi32(_mm256_cvtepu8_epi32(_mm_shuffle_epi8(in, vs)), centre);
    __m128i r[2], g[2], b[2];
    FormulaHalf(_mm256_castsi256_si128(y), _mm256_castsi256_si128(u), _mm256_castsi256_si128(v), &r[0], &g[0],
                &b[0]);
    FormulaHalf(_mm256_extracti128_si256(y, 1), _mm256_extracti128_si256(u, 1), _mm256_extracti128_si256(v, 1),
                &r[1], &g[1], &b[1]);
    return Rgb32(ClampByte(_mm256_set_m128i(r[1], r[0])), ClampByte(_mm256_set_m128i(g[1], g[0])),
                 ClampByte(_mm256_set_m128i(b[1], b[0])));
}

// p / 100 rounded down, for |p| <= 26000 that is not a multiple of 100: within 0.006 of p / 100, the
// estimate p x 5243 / 2^19 has the same whole part. (A negative multiple comes out one lower.)
UVC_AVX2 __m256i Floor100(__m256i p)
{
    return _mm256_srai_epi16(_mm256_mulhi_epi16(p, _mm256_set1_epi16(5243)), 3);
}

// Lanes where p is a multiple of 100, from q = Floor100(p).
UVC_AVX2 __m256i Hundreds(__m256i p, __m256i q)
{
    const __m256i hundred = _mm256_set1_epi16(100);
    const __m256i at = _mm256_mullo_epi16(q, hundred);
    return _mm256_or_si256(_mm256_cmpeq_epi16(at, p), _mm256_cmpeq_epi16(_mm256_add_epi16(at, hundred), p));
}

// The formula on 16-bit lanes, 16 pixels per step. The exact decimal value of each channel, Y + 1.14 V' and so
// on, is a multiple of 0.01; unless it is a whole number the double arithmetic lies far closer to it than to the
// next whole number, so the channel is Y plus the chroma term rounded down (checked for every Y, U and V by the
// tests). Steps holding a pixel whose term is whole (a multiple of 100 in hundredths, other than a zero chroma)
// go by the double arithmetic itself.
UVC_AVX2 int FormulaRowAvx2(const uint8_t* pRow, int nWidth, uint32_t* pOut)
{
    const __m256i low = _mm256_set1_epi16(0xFF), centre = _mm256_set1_epi16(128), zero = _mm256_setzero_si256();
    const __m256i dupU = _mm256_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13,
                                          0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13);
    const __m256i dupV = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                          2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    int j = 0;
    for (; j + 2 * kBlock <= nWidth; j += 2 * kBlock) {
        const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pRow + 2 * j));
        const __m256i y = _mm256_and_si256(in, low);
        const __m256i chroma = _mm256_srli_epi16(in, 8);
        const __m256i u = _mm256_sub_epi16(_mm256_shuffle_epi8(chroma, dupU), centre);
        const __m256i v = _mm256_sub_epi16(_mm256_shuffle_epi8(chroma, dupV), centre);
        // Hundredths of the chroma terms.
        const __m256i pr = _mm256_mullo_epi16(v, _mm256_set1_epi16(114));
        const __m256i pb = _mm256_mullo_epi16(u, _mm256_set1_epi16(203));
        const __m256i pg = _mm256_sub_epi16(zero, _mm256_add_epi16(_mm256_mullo_epi16(u, _mm256_set1_epi16(39)),
                                                                   _mm256_mullo_epi16(v, _mm256_set1_epi16(58))));
        const __m256i qr = Floor100(pr), qg = Floor100(pg), qb = Floor100(pb);
        const __m256i noU = _mm256_cmpeq_epi16(u, zero), noV = _mm256_cmpeq_epi16(v, zero);
        const __m256i whole = _mm256_or_si256(
            _mm256_or_si256(_mm256_andnot_si256(noV, Hundreds(pr, qr)), _mm256_andnot_si256(noU, Hundreds(pb, qb))),
            _mm256_andnot_si256(_mm256_and_si256(noU, noV), Hundreds(pg, qg)));
        const __m256i r = _mm256_packus_epi16(_mm256_add_epi16(y, qr), zero);
        const __m256i g = _mm256_packus_epi16(_mm256_add_epi16(y, qg), zero);
        const __m256i b = _mm256_packus_epi16(_mm256_add_epi16(y, qb), zero);
        // Lane k of the packed bytes holds pixels 8k to 8k + 7; B, G, R, A per pixel.
        const __m256i bg = _mm256_unpacklo_epi8(b, g);
        const __m256i ra = _mm256_unpacklo_epi8(r, _mm256_set1_epi8(-1));
        const __m256i lo = _mm256_unpacklo_epi16(bg, ra); // pixels 0-3 | 8-11
        const __m256i hi = _mm256_unpackhi_epi16(bg, ra); // pixels 4-7 | 12-15
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j), _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j + kBlock), _mm256_permute2x128_si256(lo, hi, 0x31));
        // Pixels 0-7 and 8-15 whose chroma term is whole are made again, by the double arithmetic.
        const int nWhole = _mm256_movemask_epi8(whole);
        const __m128i* pIn = reinterpret_cast<const __m128i*>(pRow + 2 * j);
        if (nWhole & 0xFFFF)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j), FormulaPixels(_mm_loadu_si128(pIn)));
        if (nWhole & 0xFFFF0000)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j + kBlock), FormulaPixels(_mm_loadu_si128(pIn + 1)));
    }
    return j;
}

// Returns the first pixel not done (even). Table lookups stay scalar here: gathers are slower on many processors.
UVC_AVX2 int ColourRowAvx2(const uint8_t* pRow, int nWidth, const ColorizeTable::Table* pTable, uint32_t* pOut)
{
    return pTable ? 0 : FormulaRowAvx2(pRow, nWidth, pOut);
}

// The isotherm grey of RGB32 words: (11 R + 16 G + 5 B) >> 5 in all three channels, opaque.
UVC_AVX2 __m256i IsothermGreyAvx2(__m256i colour)
{
    const __m256i weights = _mm256_set1_epi32(0x000B1005); // B x 5, G x 16, R x 11, A x 0
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1,
                                            0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1);
    const __m256i sum = _mm256_madd_epi16(_mm256_maddubs_epi16(colour, weights), _mm256_set1_epi16(1));
    return _mm256_or_si256(_mm256_shuffle_epi8(_mm256_srli_epi32(sum, 5), spread),
                           _mm256_set1_epi32(static_cast<int>(kOpaque)));
}

UVC_AVX2 int IsothermRowAvx2(const uint32_t* pColour, const uint8_t* pRaw, int nWidth, RawBand band, uint32_t* pOut)
{
    const __m256i lowest = _mm256_set1_epi32(band.nLowest), highest = _mm256_set1_epi32(band.nHighest);
    int j = 0;
    for (; j + kBlock <= nWidth; j += kBlock) {
        const __m256i raw = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pRaw + 2 * j)));
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(lowest, raw), _mm256_cmpgt_epi32(raw, highest));
        const __m256i colour = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pColour + j));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j),
                            _mm256_blendv_epi8(colour, IsothermGreyAvx2(colour), outside));
    }
    return j;
}

// out[j] = column j of the 8 x 8 block in[0..7].
UVC_AVX2 inline __attribute__((always_inline)) void Transpose8(const __m256i in[kBlock], __m256i out[kBlock])
{
    __m256i t[kBlock], u[kBlock];
    for (int k = 0; k < kBlock; k += 2) {
        t[k] = _mm256_unpacklo_epi32(in[k], in[k + 1]);
        t[k + 1] = _mm256_unpackhi_epi32(in[k], in[k + 1]);
    }
    for (int h = 0; h < kBlock; h += 4) {
        u[h] = _mm256_unpacklo_epi64(t[h], t[h + 2]);
        u[h + 1] = _mm256_unpackhi_epi64(t[h], t[h + 2]);
        u[h + 2] = _mm256_unpacklo_epi64(t[h + 1], t[h + 3]);
        u[h + 3] = _mm256_unpackhi_epi64(t[h + 1], t[h + 3]);
    }
    for (int j = 0; j < 4; ++j) {
        out[j] = _mm256_permute2x128_si256(u[j], u[j + 4], 0x20);
        out[j + 4] = _mm256_permute2x128_si256(u[j], u[j + 4], 0x31);
    }
}

// The whole 8 x 8 blocks of a strip's first nBlocks x 8 rows, turned by nDegrees; returns the first column not
// placed. The blocks of one column range are placed one after the other, so that each destination row is written
// in one piece.
template <int nDegrees>
UVC_AVX2 inline __attribute__((always_inline)) int PlaceBlocks(const uint32_t* pStrip, int nBlocks, int r0,
                                                                 int nWidth, int nHeight, uint32_t* pDst, int nStride)
{
    const __m256i reversed = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    int c0 = 0;
    for (; c0 + kBlock <= nWidth; c0 += kBlock) {
        for (int b = 0; b < nBlocks; ++b) {
            const int r = r0 + b * kBlock; // the block's first source row
            const uint32_t* pIn = pStrip + static_cast<size_t>(b) * kBlock * nWidth + c0;
            __m256i in[kBlock];
            for (int k = 0; k < kBlock; ++k)
                in[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pIn + static_cast<size_t>(k) * nWidth));
            if constexpr (nDegrees == 0 || nDegrees == 180) {
                for (int k = 0; k < kBlock; ++k) {
                    if constexpr (nDegrees == 0)
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pDst + static_cast<size_t>(r + k) * nStride + c0),
                                            in[k]);
                    else
                        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pDst + static_cast<size_t>(nHeight - 1 - r - k) * nStride
                                                                       + (nWidth - kBlock - c0)),
                                            _mm256_permutevar8x32_epi32(in[k], reversed));
                }
            } else {
                // 90: destination row c0 + j holds column j from the bottom row up, at column nHeight - 8 - r;
                // 270: destination row nWidth - 1 - c0 - j holds it from the top row down, at column r.
                if constexpr (nDegrees == 90)
                    std::reverse(in, in + kBlock);
                __m256i out[kBlock];
                Transpose8(in, out);
                uint32_t* pAt = nDegrees == 90 ? pDst + static_cast<size_t>(c0) * nStride + (nHeight - kBlock - r)
                                               : pDst + static_cast<size_t>(nWidth - 1 - c0) * nStride + r;
                const ptrdiff_t nStep = nDegrees == 90 ? nStride : -static_cast<ptrdiff_t>(nStride);
                for (int j = 0; j < kBlock; ++j, pAt += nStep)
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pAt), out[j]);
            }
        }
    }
    return c0;
}

UVC_AVX2 int PlaceStripAvx2(const uint32_t* pStrip, int nBlocks, int r0, int nWidth, int nHeight, int nDegrees,
                            uint32_t* pDst, int nStride)
{
    switch (nDegrees) {
    case 90:
        return PlaceBlocks<90>(pStrip, nBlocks, r0, nWidth, nHeight, pDst, nStride);
    case 180:
        return PlaceBlocks<180>(pStrip, nBlocks, r0, nWidth, nHeight, pDst, nStride);
    case 270:
        return PlaceBlocks<270>(pStrip, nBlocks, r0, nWidth, nHeight, pDst, nStride);
    default:
        return PlaceBlocks<0>(pStrip, nBlocks, r0, nWidth, nHeight, pDst, nStride);
    }
}

// ---- AVX-512 (F, BW, VBMI) rows ----

#define UVC_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vbmi")))

bool HaveAvx512()
{
    static const bool bHave = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                              && __builtin_cpu_supports("avx512vbmi");
    return bHave;
}

// Byte permute indices: the Y bytes of 128 YUYV bytes; two registers' bytes in turn (from the first 32 of each,
// or the last 32); and the same for 16-bit words.
struct PermuteIndices {
    alignas(64) uint8_t even[64];
    alignas(64) uint8_t alternate[2][64];
    alignas(64) uint16_t alternateWords[2][32];
    constexpr PermuteIndices() : even(), alternate(), alternateWords()
    {
        for (int i = 0; i < 64; ++i) {
            even[i] = static_cast<uint8_t>(2 * i);
            for (int h = 0; h < 2; ++h)
                alternate[h][i] = static_cast<uint8_t>((32 * h + i / 2) | (i % 2 ? 64 : 0));
        }
        for (int i = 0; i < 32; ++i)
            for (int h = 0; h < 2; ++h)
                alternateWords[h][i] = static_cast<uint16_t>((16 * h + i / 2) | (i % 2 ? 32 : 0));
    }
};
constexpr PermuteIndices kPermute;

// A 256-entry byte table held in four registers.
struct ByteTable {
    __m512i t0, t1, t2, t3; // entries 0-63, 64-127, 128-191, 192-255
};

UVC_AVX512 ByteTable LoadByteTable(const uint8_t* p)
{
    return {_mm512_load_si512(p), _mm512_load_si512(p + 64), _mm512_load_si512(p + 128), _mm512_load_si512(p + 192)};
}

UVC_AVX512 __m512i LookUp(const ByteTable& t, __m512i index)
{
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), _mm512_permutex2var_epi8(t.t0, index, t.t1),
                                  _mm512_permutex2var_epi8(t.t2, index, t.t3));
}

// 64 pixels from their B, G and R bytes, as RGB32 words.
UVC_AVX512 void StoreBgr64(__m512i b, __m512i g, __m512i r, uint32_t* pOut)
{
    const __m512i opaque = _mm512_set1_epi8(-1);
    for (int h = 0; h < 2; ++h) {
        const __m512i alternate = _mm512_load_si512(kPermute.alternate[h]);
        const __m512i bg = _mm512_permutex2var_epi8(b, alternate, g); // pixels 32h to 32h + 31
        const __m512i ra = _mm512_permutex2var_epi8(r, alternate, opaque);
        for (int q = 0; q < 2; ++q)
            _mm512_storeu_si512(pOut + 32 * h + 16 * q,
                                _mm512_permutex2var_epi16(bg, _mm512_load_si512(kPermute.alternateWords[q]), ra));
    }
}

UVC_AVX512 int IsothermRowAvx512(const uint32_t* pColour, const uint8_t* pRaw, int nWidth, RawBand band,
                                 uint32_t* pOut)
{
    const __m512i lowest = _mm512_set1_epi32(band.nLowest), highest = _mm512_set1_epi32(band.nHighest);
    const __m512i weights = _mm512_set1_epi32(0x000B1005); // B x 5, G x 16, R x 11, A x 0
    const __m512i spread = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1));
    const __m512i opaque = _mm512_set1_epi32(static_cast<int>(kOpaque));
    int j = 0;
    for (; j + 16 <= nWidth; j += 16) {
        const __m512i raw = _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pRaw + 2 * j)));
        const __mmask16 outside = _mm512_cmplt_epi32_mask(raw, lowest) | _mm512_cmpgt_epi32_mask(raw, highest);
        const __m512i colour = _mm512_loadu_si512(pColour + j);
        const __m512i sum = _mm512_madd_epi16(_mm512_maddubs_epi16(colour, weights), _mm512_set1_epi16(1));
        const __m512i grey = _mm512_or_si512(_mm512_shuffle_epi8(_mm512_srli_epi32(sum, 5), spread), opaque);
        _mm512_storeu_si512(pOut + j, _mm512_mask_blend_epi32(outside, colour, grey));
    }
    return j;
}

// Floor100 on 32 lanes.
UVC_AVX512 __m512i Floor100(__m512i p)
{
    return _mm512_srai_epi16(_mm512_mulhi_epi16(p, _mm512_set1_epi16(5243)), 3);
}

// FormulaRowAvx2 on 32 pixels per step.
UVC_AVX512 int FormulaRowAvx512(const uint8_t* pRow, int nWidth, uint32_t* pOut)
{
    const __m512i low = _mm512_set1_epi16(0xFF), centre = _mm512_set1_epi16(128), zero = _mm512_setzero_si512();
    const __m512i dupU = _mm512_broadcast_i32x4(_mm_setr_epi8(0, 1, 0, 1, 4, 5, 4, 5, 8, 9, 8, 9, 12, 13, 12, 13));
    const __m512i dupV = _mm512_broadcast_i32x4(_mm_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15));
    const __m512i hundred = _mm512_set1_epi16(100);
    const auto hundreds = [hundred](__m512i p, __m512i q) UVC_AVX512 {
        const __m512i at = _mm512_mullo_epi16(q, hundred);
        return _mm512_cmpeq_epi16_mask(at, p) | _mm512_cmpeq_epi16_mask(_mm512_add_epi16(at, hundred), p);
    };
    int j = 0;
    for (; j + 32 <= nWidth; j += 32) {
        const __m512i in = _mm512_loadu_si512(pRow + 2 * j);
        const __m512i y = _mm512_and_si512(in, low);
        const __m512i chroma = _mm512_srli_epi16(in, 8);
        const __m512i u = _mm512_sub_epi16(_mm512_shuffle_epi8(chroma, dupU), centre);
        const __m512i v = _mm512_sub_epi16(_mm512_shuffle_epi8(chroma, dupV), centre);
        const __m512i pr = _mm512_mullo_epi16(v, _mm512_set1_epi16(114));
        const __m512i pb = _mm512_mullo_epi16(u, _mm512_set1_epi16(203));
        const __m512i pg = _mm512_sub_epi16(zero, _mm512_add_epi16(_mm512_mullo_epi16(u, _mm512_set1_epi16(39)),
                                                                   _mm512_mullo_epi16(v, _mm512_set1_epi16(58))));
        const __m512i qr = Floor100(pr), qg = Floor100(pg), qb = Floor100(pb);
        const __mmask32 noU = _mm512_cmpeq_epi16_mask(u, zero), noV = _mm512_cmpeq_epi16_mask(v, zero);
        const __mmask32 whole = (hundreds(pr, qr) & ~noV) | (hundreds(pb, qb) & ~noU) | (hundreds(pg, qg) & ~(noU & noV));
        const __m512i r = _mm512_packus_epi16(_mm512_add_epi16(y, qr), zero);
        const __m512i g = _mm512_packus_epi16(_mm512_add_epi16(y, qg), zero);
        const __m512i b = _mm512_packus_epi16(_mm512_add_epi16(y, qb), zero);
        // Lane k of the packed bytes holds pixels 8k to 8k + 7; B, G, R, A per pixel.
        const __m512i bg = _mm512_unpacklo_epi8(b, g);
        const __m512i ra = _mm512_unpacklo_epi8(r, _mm512_set1_epi8(-1));
        const __m512i lo = _mm512_unpacklo_epi16(bg, ra); // per lane: its first four pixels
        const __m512i hi = _mm512_unpackhi_epi16(bg, ra); // and the other four
        _mm512_storeu_si512(pOut + j, _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(0, 1, 8, 9, 2, 3, 10, 11), hi));
        _mm512_storeu_si512(pOut + j + 16,
                            _mm512_permutex2var_epi64(lo, _mm512_setr_epi64(4, 5, 12, 13, 6, 7, 14, 15), hi));
        for (int k = 0; k < 4; ++k)
            if ((whole >> (kBlock * k)) & 0xFF)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(pOut + j + kBlock * k),
                                    FormulaPixels(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pRow + 2 * (j + kBlock * k)))));
    }
    return j;
}

// The table path; pPlanar: the table's blue, green and red bytes, 256 each.
UVC_AVX512 int TableRowAvx512(const uint8_t* pRow, int nWidth, const uint8_t* pPlanar, uint32_t* pOut)
{
    const ByteTable blue = LoadByteTable(pPlanar), green = LoadByteTable(pPlanar + 256),
                    red = LoadByteTable(pPlanar + 512);
    const __m512i even = _mm512_load_si512(kPermute.even);
    int j = 0;
    for (; j + 64 <= nWidth; j += 64) {
        const __m512i y = _mm512_permutex2var_epi8(_mm512_loadu_si512(pRow + 2 * j), even,
                                                   _mm512_loadu_si512(pRow + 2 * j + 64));
        StoreBgr64(LookUp(blue, y), LookUp(green, y), LookUp(red, y), pOut + j);
    }
    return j;
}
#endif

} // namespace

UvcFramePainter::UvcFramePainter(Kernels eKernels) : m_eKernels(eKernels)
{
    m_colourPool.reserve(kPoolSize);
    m_isothermPool.reserve(kPoolSize);
}

QImage* UvcFramePainter::Canvas(std::vector<QImage>& pool, size_t& nNext, QSize size)
{
    for (QImage& image : pool)
        if (image.size() == size && image.isDetached())
            return &image;
    // Every kept picture is still held (or has another size): a new one, which takes the place of the oldest
    // (whose holders keep it alive as long as they need it).
    QImage image(size, QImage::Format_RGB32);
    if (pool.size() < kPoolSize) {
        pool.push_back(std::move(image));
        return &pool.back();
    }
    QImage& replaced = pool[nNext++ % kPoolSize];
    replaced = std::move(image);
    return &replaced;
}

UvcFramePainter::Pictures UvcFramePainter::Paint(const uint8_t* pFrame, int nWidth, int nHeight,
                                                 const ColorizeTable::Table* pTable, const IsothermBand* pBand,
                                                 int nDegrees)
{
    const bool bQuarter = nDegrees == 90 || nDegrees == 270;
    const QSize size = bQuarter ? QSize(nHeight, nWidth) : QSize(nWidth, nHeight);
    QImage* pColour = Canvas(m_colourPool, m_nNextColour, size);
    QImage* pIsotherm = pBand ? Canvas(m_isothermPool, m_nNextIsotherm, size) : pColour;
    if (pColour->isNull() || pIsotherm->isNull() || nWidth <= 0 || nHeight <= 0)
        return {};

    const RawBand band = pBand ? WholeBand(*pBand) : RawBand{};
    const size_t nStripPixels = static_cast<size_t>(kStripRows) * nWidth;
    m_colourStrip.resize(nStripPixels);
    m_isothermStrip.resize(pBand ? nStripPixels : 0);
    // bits() of a picture only this painter holds hands out its own buffer, without a copy.
    auto* pColourOut = reinterpret_cast<uint32_t*>(pColour->bits());
    auto* pIsothermOut = reinterpret_cast<uint32_t*>(pIsotherm->bits());
    const int nStride = pColour->bytesPerLine() / 4;
    const uint8_t* pPlane = pFrame + FrameContract::kTempDataBytes;
#if UVC_PAINTER_X86
    const bool bAvx2 = m_eKernels != Kernels::Portable && HaveAvx2();
    const bool bAvx512 = m_eKernels == Kernels::Best && HaveAvx512();
    if (bAvx512 && pTable) {
        for (int i = 0; i < ColorizeTable::kEntryCount; ++i) {
            m_planarTable[i] = static_cast<uint8_t>(qBlue((*pTable)[i]));
            m_planarTable[256 + i] = static_cast<uint8_t>(qGreen((*pTable)[i]));
            m_planarTable[512 + i] = static_cast<uint8_t>(qRed((*pTable)[i]));
        }
    }
#endif

    for (int r0 = 0; r0 < nHeight; r0 += kStripRows) {
        const int nRows = std::min(kStripRows, nHeight - r0);
        for (int k = 0; k < nRows; ++k) {
            const size_t nRow = static_cast<size_t>(r0 + k) * nWidth;
            uint32_t* pColourRow = m_colourStrip.data() + static_cast<size_t>(k) * nWidth;
            int nColoured = 0;
#if UVC_PAINTER_X86
            if (bAvx512)
                nColoured = pTable ? TableRowAvx512(pFrame + 2 * nRow, nWidth, m_planarTable.data(), pColourRow)
                                   : FormulaRowAvx512(pFrame + 2 * nRow, nWidth, pColourRow);
            if (bAvx2 && nColoured == 0)
                nColoured = ColourRowAvx2(pFrame + 2 * nRow, nWidth, pTable, pColourRow);
#endif
            ColourRowPortable(pFrame + 2 * nRow, nColoured, nWidth, pTable, pColourRow);
            if (!pBand)
                continue;
            uint32_t* pIsothermRow = m_isothermStrip.data() + static_cast<size_t>(k) * nWidth;
            int nGreyed = 0;
#if UVC_PAINTER_X86
            if (bAvx512)
                nGreyed = IsothermRowAvx512(pColourRow, pPlane + 2 * nRow, nWidth, band, pIsothermRow);
            else if (bAvx2)
                nGreyed = IsothermRowAvx2(pColourRow, pPlane + 2 * nRow, nWidth, band, pIsothermRow);
#endif
            IsothermRowPortable(pColourRow, pPlane + 2 * nRow, nGreyed, nWidth, band, pIsothermRow);
        }
        const auto place = [&](const std::vector<uint32_t>& strip, uint32_t* pDst) {
            int nBlockRows = 0, nPlaced = 0;
#if UVC_PAINTER_X86
            if (bAvx2) {
                nBlockRows = nRows / kBlock * kBlock;
                nPlaced = PlaceStripAvx2(strip.data(), nRows / kBlock, r0, nWidth, nHeight, nDegrees, pDst, nStride);
            }
#endif
            PlaceStripPortable(strip.data(), 0, nBlockRows, nPlaced, r0, nWidth, nHeight, nDegrees, pDst, nStride);
            PlaceStripPortable(strip.data(), nBlockRows, nRows, 0, r0, nWidth, nHeight, nDegrees, pDst, nStride);
        };
        place(m_colourStrip, pColourOut);
        if (pBand)
            place(m_isothermStrip, pIsothermOut);
    }
    return {*pColour, *pIsotherm};
}
