#include "Map.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace dual_align_fusion {

namespace {
constexpr int kTableSize = 32; // fractional steps per pixel of the fixed-point tables
constexpr int kFractions = kTableSize * kTableSize;
constexpr float kStep = 1.0f / kTableSize;

// OpenCV's bilinear remap with the fixed-point tables, for one-channel pictures and 8-bit colour ones (kChannels
// 3), with the same values: the taps (x, y) and (x + 1, y + 1) clamped into the source, weighted by the fractions
// fx, fy of the table (in 32nds), each channel alike.
// - 16-bit: float weights (exact products of multiples of 1/32), the sum rounded after each product and each
//   addition in the same order, then to nearest even. OpenCV has no vector path for it.
// - 8-bit: integer weights in 32768ths, (sum + 16384) >> 15; as all of them are multiples of 32, that is
//   (sum of taps x (32 - fx or fx) x (32 - fy or fy) + 512) >> 10.
template <typename T, int kChannels = 1>
struct BilinearRemap {
    static_assert(kChannels == 1 || (kChannels == 3 && sizeof(T) == 1), "one channel, or three of 8 bits");
    const T* pSource;
    int nRows, nCols;
    size_t nStep; // elements per source row

    static T Weigh(int s00, int s01, int s10, int s11, int nFraction)
    {
        const int fx = nFraction & (kTableSize - 1), fy = nFraction >> 5;
        if constexpr (sizeof(T) == 1) {
            const int gx = kTableSize - fx, gy = kTableSize - fy;
            return static_cast<T>((s00 * gy * gx + s01 * gy * fx + s10 * fy * gx + s11 * fy * fx + 512) >> 10);
        } else {
            const float ax = float(fx) * kStep, ay = float(fy) * kStep;
            const float w0 = (1.0f - ay) * (1.0f - ax), w1 = (1.0f - ay) * ax, w2 = ay * (1.0f - ax), w3 = ay * ax;
            const float fSum = float(s00) * w0 + float(s01) * w1 + float(s10) * w2 + float(s11) * w3;
            return static_cast<T>(std::clamp<long>(std::lrint(fSum), 0, 65535));
        }
    }

    // Pixels [first, last) of an output row; xy holds the taps' (x, y), fractions their 10-bit fractions.
    void RowScalar(const int16_t* xy, const uint16_t* fractions, int first, int last, T* pOut) const
    {
        for (int n = first; n < last; ++n) {
            const int sx = xy[2 * n], sy = xy[2 * n + 1];
            const int x0 = std::clamp(sx, 0, nCols - 1) * kChannels, x1 = std::clamp(sx + 1, 0, nCols - 1) * kChannels;
            const T* pRow0 = pSource + size_t(std::clamp(sy, 0, nRows - 1)) * nStep;
            const T* pRow1 = pSource + size_t(std::clamp(sy + 1, 0, nRows - 1)) * nStep;
            for (int c = 0; c < kChannels; ++c)
                pOut[kChannels * n + c] = Weigh(pRow0[x0 + c], pRow0[x1 + c], pRow1[x0 + c], pRow1[x1 + c],
                                                fractions[n] & (kFractions - 1));
        }
    }

#if defined(__x86_64__)
    // Eight pixels per step where all four taps of each lie inside: one 32-bit load fetches both taps of a row
    // (a 64-bit one both colour taps; 8-bit ones from two bytes before them, so that it never reads past the
    // picture's end). Other steps go pixel by pixel. Returns the pixels done.
    __attribute__((target("avx2"))) int RowAvx2(const int16_t* xy, const uint16_t* fractions, int nCount,
                                                T* pOut) const
    {
        constexpr int kLead = sizeof(T) == 1 ? 2 : 0; // bytes read before the first tap
        const __m256i lastX = _mm256_set1_epi32(nCols - 2), lastY = _mm256_set1_epi32(nRows - 2);
        const __m256i step = _mm256_set1_epi32(int(nStep)), firstIndex = _mm256_set1_epi32(kLead - 1);
        const __m256i fractionMask = _mm256_set1_epi32(kTableSize - 1);
        const __m256i lead = _mm256_set1_epi32(kLead / int(sizeof(T)));
        const int* pBase = reinterpret_cast<const int*>(pSource);
        int n = 0;
        for (; n + 8 <= nCount; n += 8) {
            const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xy + 2 * n));
            const __m256i sx = _mm256_srai_epi32(_mm256_slli_epi32(pairs, 16), 16), sy = _mm256_srai_epi32(pairs, 16);
            const __m256i column = kChannels == 1 ? sx : _mm256_add_epi32(sx, _mm256_add_epi32(sx, sx));
            const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(sy, step), column);
            // Unsigned sx <= cols - 2 and sy <= rows - 2: both taps of both rows inside.
            const __m256i inside = _mm256_and_si256(
                _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(sx, lastX), sx),
                                 _mm256_cmpeq_epi32(_mm256_min_epu32(sy, lastY), sy)),
                _mm256_cmpgt_epi32(index, firstIndex));
            if (_mm256_movemask_epi8(inside) != -1) {
                RowScalar(xy, fractions, n, n + 8, pOut);
                continue;
            }
            const __m256i first = _mm256_sub_epi32(index, lead);
            const __m256i f = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(fractions + n)));
            const __m256i fx = _mm256_and_si256(f, fractionMask);
            const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(f, 5), fractionMask);
            if constexpr (kChannels == 3) {
                StoreColour(pSource, first, nStep, fx, fy, pOut + 3 * n);
            } else {
                const __m256i top = Load8(pBase, first, 0);
                const __m256i bottom = Load8(pBase, first, nStep);
                if constexpr (sizeof(T) == 1)
                    Store8(_mm256_srli_epi32(top, 16), _mm256_srli_epi32(bottom, 16), fx, fy, pOut + n);
                else
                    Store16(top, bottom, fx, fy, pOut + n);
            }
        }
        return n;
    }

    // The 32 bits at eight element offsets (plus nBelow) of pBase, loaded one by one, which measured faster than
    // a gather.
    static __attribute__((target("avx2"))) __m256i Load8(const int* pBase, __m256i first, size_t nBelow)
    {
        alignas(32) int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), first);
        const T* pElements = reinterpret_cast<const T*>(pBase) + nBelow;
        int32_t words[8];
        for (int k = 0; k < 8; ++k)
            std::memcpy(&words[k], pElements + at[k], 4);
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words));
    }

    // The weights of a row's two taps, wy x gx and wy x fx, as 16-bit halves of each lane.
    static __attribute__((target("avx2"))) __m256i Weights(__m256i wy, __m256i gx, __m256i fx)
    {
        return _mm256_or_si256(_mm256_mullo_epi16(wy, gx), _mm256_slli_epi32(_mm256_mullo_epi16(wy, fx), 16));
    }

    // 8-bit: each row's two taps as 16-bit lanes against their weights, summed by madd.
    static __attribute__((target("avx2"))) void Store8(__m256i top, __m256i bottom, __m256i fx, __m256i fy,
                                                       uint8_t* pOut)
    {
        const __m256i spread = _mm256_setr_epi8(0, -1, 1, -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1, 0, -1, 1,
                                                -1, 4, -1, 5, -1, 8, -1, 9, -1, 12, -1, 13, -1);
        const __m256i size = _mm256_set1_epi32(kTableSize);
        const __m256i gx = _mm256_sub_epi32(size, fx), gy = _mm256_sub_epi32(size, fy);
        const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(top, spread), Weights(gy, gx, fx)),
                                             _mm256_madd_epi16(_mm256_shuffle_epi8(bottom, spread), Weights(fy, gx, fx)));
        const __m256i value = _mm256_srli_epi32(_mm256_add_epi32(sum, _mm256_set1_epi32(512)), 10);
        const __m256i words = _mm256_packus_epi32(value, value);
        const __m256i bytes = _mm256_packus_epi16(words, words);
        const uint32_t nLow = uint32_t(_mm256_cvtsi256_si32(bytes));
        const uint32_t nHigh = uint32_t(_mm256_extract_epi32(bytes, 4));
        std::memcpy(pOut, &nLow, 4);
        std::memcpy(pOut + 4, &nHigh, 4);
    }

    // 8 bytes at each of a, b, c, d: a and b in the low lane, c and d in the high one.
    static __attribute__((target("avx2"))) __m256i Load4(const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                                         const uint8_t* d)
    {
        const auto pair = [](const uint8_t* p, const uint8_t* q) {
            return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                                                 reinterpret_cast<const double*>(q)));
        };
        return _mm256_inserti128_si256(_mm256_castsi128_si256(pair(a, b)), pair(c, d), 1);
    }

    // 8-bit colour: the eight pixels four to a register, in the order 0, 1, 4, 5 and 2, 3, 6, 7 so that the
    // packs put them back in order. Each row's taps are loaded one by one (faster than gathers), weighed across
    // in 16 bits (gx, fx fit signed bytes), the two rows down in 32; the sum is the same as the one-channel one's.
    static __attribute__((target("avx2"))) void StoreColour(const uint8_t* pBase, __m256i first, size_t nStep,
                                                            __m256i fx, __m256i fy, uint8_t* pOut)
    {
        alignas(32) int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), first);
        const int order[2][4] = {{0, 1, 4, 5}, {2, 3, 6, 7}};
        const __m256i pairs[2] = {_mm256_setr_epi32(0, 0, 1, 1, 4, 4, 5, 5), _mm256_setr_epi32(2, 2, 3, 3, 6, 6, 7, 7)};
        const __m256i firsts[2] = {_mm256_setr_epi32(0, 0, 0, 0, 4, 4, 4, 4), _mm256_setr_epi32(2, 2, 2, 2, 6, 6, 6, 6)};
        const __m256i seconds[2] = {_mm256_setr_epi32(1, 1, 1, 1, 5, 5, 5, 5), _mm256_setr_epi32(3, 3, 3, 3, 7, 7, 7, 7)};
        // Per pixel (8 bytes from 2 before its left tap): each channel's left and right tap side by side.
        const __m256i taps = _mm256_setr_epi8(2, 5, 3, 6, 4, 7, -1, -1, 10, 13, 11, 14, 12, 15, -1, -1,
                                              2, 5, 3, 6, 4, 7, -1, -1, 10, 13, 11, 14, 12, 15, -1, -1);
        const __m256i size = _mm256_set1_epi32(kTableSize), half = _mm256_set1_epi32(512);
        const __m256i across = _mm256_or_si256(_mm256_sub_epi32(size, fx), _mm256_slli_epi32(fx, 8));
        const __m256i acrossTwice = _mm256_or_si256(across, _mm256_slli_epi32(across, 16));
        const __m256i down = _mm256_or_si256(_mm256_sub_epi32(size, fy), _mm256_slli_epi32(fy, 16));
        __m256i words[2];
        for (int k = 0; k < 2; ++k) {
            const uint8_t* p[4];
            for (int e = 0; e < 4; ++e)
                p[e] = pBase + at[order[k][e]];
            const __m256i weights = _mm256_permutevar8x32_epi32(acrossTwice, pairs[k]);
            const __m256i top = _mm256_maddubs_epi16(_mm256_shuffle_epi8(Load4(p[0], p[1], p[2], p[3]), taps), weights);
            const __m256i bottom = _mm256_maddubs_epi16(
                _mm256_shuffle_epi8(Load4(p[0] + nStep, p[1] + nStep, p[2] + nStep, p[3] + nStep), taps), weights);
            const __m256i low = _mm256_madd_epi16(_mm256_unpacklo_epi16(top, bottom),
                                                  _mm256_permutevar8x32_epi32(down, firsts[k]));
            const __m256i high = _mm256_madd_epi16(_mm256_unpackhi_epi16(top, bottom),
                                                   _mm256_permutevar8x32_epi32(down, seconds[k]));
            words[k] = _mm256_packus_epi32(_mm256_srli_epi32(_mm256_add_epi32(low, half), 10),
                                           _mm256_srli_epi32(_mm256_add_epi32(high, half), 10));
        }
        // Pixels 0-3 in the low lane, 4-7 in the high one, four bytes each: drop the fourth.
        const __m256i narrow = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                                0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
        const __m256i packed = _mm256_permutevar8x32_epi32(
            _mm256_shuffle_epi8(_mm256_packus_epi16(words[0], words[1]), narrow), _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut), _mm256_castsi256_si128(packed));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pOut + 16), _mm256_extracti128_si256(packed, 1));
    }

    // 16-bit: the float sum in OpenCV's order.
    static __attribute__((target("avx2"))) void Store16(__m256i top, __m256i bottom, __m256i fx, __m256i fy,
                                                        uint16_t* pOut)
    {
        const __m256i low16 = _mm256_set1_epi32(0xFFFF);
        const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(kStep);
        const __m256 ax = _mm256_mul_ps(_mm256_cvtepi32_ps(fx), unit), ay = _mm256_mul_ps(_mm256_cvtepi32_ps(fy), unit);
        const __m256 bx = _mm256_sub_ps(one, ax), by = _mm256_sub_ps(one, ay);
        const __m256 left0 = _mm256_cvtepi32_ps(_mm256_and_si256(top, low16));
        const __m256 right0 = _mm256_cvtepi32_ps(_mm256_srli_epi32(top, 16));
        const __m256 left1 = _mm256_cvtepi32_ps(_mm256_and_si256(bottom, low16));
        const __m256 right1 = _mm256_cvtepi32_ps(_mm256_srli_epi32(bottom, 16));
        __m256 sum = _mm256_mul_ps(left0, _mm256_mul_ps(by, bx));
        sum = _mm256_add_ps(sum, _mm256_mul_ps(right0, _mm256_mul_ps(by, ax)));
        sum = _mm256_add_ps(sum, _mm256_mul_ps(left1, _mm256_mul_ps(ay, bx)));
        sum = _mm256_add_ps(sum, _mm256_mul_ps(right1, _mm256_mul_ps(ay, ax)));
        const __m256i rounded = _mm256_cvtps_epi32(sum);
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(rounded, rounded), 0x08);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut), _mm256_castsi256_si128(packed));
    }
#endif

    // Rows in parallel as cv::remap runs them (one thread after cv::setNumThreads(1)).
    void Run(const cv::Mat& xyTable, const cv::Mat& fractionTable, cv::Mat& dst) const
    {
        cv::parallel_for_(cv::Range(0, dst.rows), [&](const cv::Range& rows) { Rows(xyTable, fractionTable, rows, dst); });
    }

    void Rows(const cv::Mat& xyTable, const cv::Mat& fractionTable, const cv::Range& rows, cv::Mat& dst) const
    {
#if defined(__x86_64__)
        // The vector path needs a source of at least 2 x 2 pixels and offsets that fit its 32-bit lanes.
        static const bool bAvx2 = __builtin_cpu_supports("avx2");
        const bool bVector = bAvx2 && nRows >= 2 && nCols >= 2 && nStep * size_t(nRows) < (size_t(1) << 30);
#endif
        for (int row = rows.start; row < rows.end; ++row) {
            const auto* xy = xyTable.ptr<int16_t>(row);
            const auto* fractions = fractionTable.ptr<uint16_t>(row);
            auto* pOut = dst.ptr<T>(row);
            int nDone = 0;
#if defined(__x86_64__)
            if (bVector)
                nDone = RowAvx2(xy, fractions, dst.cols, pOut);
#endif
            RowScalar(xy, fractions, nDone, dst.cols, pOut);
        }
    }
};

template <typename T, int kChannels = 1>
void RemapBilinear(const cv::Mat& src, const cv::Mat& xy, const cv::Mat& fractions, cv::Mat& dst)
{
    const BilinearRemap<T, kChannels> remap{src.ptr<T>(), src.rows, src.cols, src.step1()};
    remap.Run(xy, fractions, dst);
}
} // namespace

Map::Map(int nOutRows, int nOutCols, int nSrcRows, int nSrcCols)
    : Array3D<float, 2>(nOutRows, nOutCols),
      xmin(-0.5f),
      xmax(nSrcCols - 0.5f),
      ymin(-0.5f),
      ymax(nSrcRows - 0.5f),
      mask(static_cast<size_t>(nOutRows) * nOutCols, 0)
{
}

void Map::compute_mask()
{
    const int nPixels = rows * cols;
    for (int n = 0; n < nPixels; ++n)
        mask[n] = Inside(data[2 * n], data[2 * n + 1]) ? 1 : 0;
}

void Map::to_fixed_point()
{
    const cv::Mat grid(rows, cols, CV_32FC2, data);
    cv::convertMaps(grid, cv::noArray(), m_fixedXY, m_fixedWeights, CV_16SC2, false);
}

void Map::remap(const cv::Mat& src, cv::Mat& dst) const
{
    // The visible picture, the thermal one and its temperatures: the same values as cv::remap, faster.
    if ((src.type() == CV_8UC1 || src.type() == CV_16UC1 || src.type() == CV_8UC3) && !src.empty()) {
        dst.create(rows, cols, src.type());
        if (src.type() == CV_8UC1)
            RemapBilinear<uint8_t>(src, m_fixedXY, m_fixedWeights, dst);
        else if (src.type() == CV_8UC3)
            RemapBilinear<uint8_t, 3>(src, m_fixedXY, m_fixedWeights, dst);
        else
            RemapBilinear<uint16_t>(src, m_fixedXY, m_fixedWeights, dst);
        return;
    }
    cv::remap(src, dst, m_fixedXY, m_fixedWeights, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}

} // namespace dual_align_fusion
