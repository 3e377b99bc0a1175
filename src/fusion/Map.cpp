#include "Map.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace dual_align_fusion {

namespace {
constexpr int kTableSize = 32; // fractional steps per pixel of the fixed-point tables
constexpr float kStep = 1.0f / kTableSize;

// OpenCV's bilinear remap of 16-bit pictures has no vector path. This one gives the same values: the same
// fixed-point taps and fractions, the same float weights (exact products of multiples of 1/32) and the same
// sum, one rounding after each product and each addition in the same order, rounded to nearest even.
struct Remap16 {
    const uint16_t* pSource;
    int nRows, nCols;
    size_t nStep; // elements per source row

    uint16_t Pixel(int sx, int sy, int nFraction) const
    {
        const float ax = float(nFraction & (kTableSize - 1)) * kStep, ay = float(nFraction >> 5) * kStep;
        const float w0 = (1.0f - ay) * (1.0f - ax), w1 = (1.0f - ay) * ax, w2 = ay * (1.0f - ax), w3 = ay * ax;
        const int x0 = std::clamp(sx, 0, nCols - 1), x1 = std::clamp(sx + 1, 0, nCols - 1);
        const uint16_t* pRow0 = pSource + size_t(std::clamp(sy, 0, nRows - 1)) * nStep;
        const uint16_t* pRow1 = pSource + size_t(std::clamp(sy + 1, 0, nRows - 1)) * nStep;
        const float fSum = pRow0[x0] * w0 + pRow0[x1] * w1 + pRow1[x0] * w2 + pRow1[x1] * w3;
        return static_cast<uint16_t>(std::clamp<long>(std::lrint(fSum), 0, 65535));
    }

    // Pixels [first, last) of an output row; xy holds the taps' (x, y), fractions their 10-bit fractions.
    void RowScalar(const int16_t* xy, const uint16_t* fractions, int first, int last, uint16_t* pOut) const
    {
        for (int n = first; n < last; ++n)
            pOut[n] = Pixel(xy[2 * n], xy[2 * n + 1], fractions[n] & (kTableSize * kTableSize - 1));
    }

#if defined(__x86_64__)
    // Eight pixels per step where all four taps of each lie inside: each 32-bit gather fetches two
    // neighbours of a row. Other steps go pixel by pixel. Returns the pixels done.
    __attribute__((target("avx2"))) int RowAvx2(const int16_t* xy, const uint16_t* fractions, int nCount,
                                                uint16_t* pOut) const
    {
        const __m256i lastX = _mm256_set1_epi32(nCols - 2), lastY = _mm256_set1_epi32(nRows - 2);
        const __m256i step = _mm256_set1_epi32(int(nStep));
        const __m256i low16 = _mm256_set1_epi32(0xFFFF), fractionMask = _mm256_set1_epi32(kTableSize - 1);
        const __m256 one = _mm256_set1_ps(1.0f), unit = _mm256_set1_ps(kStep);
        const int* pBase = reinterpret_cast<const int*>(pSource);
        int n = 0;
        for (; n + 8 <= nCount; n += 8) {
            const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xy + 2 * n));
            const __m256i sx = _mm256_srai_epi32(_mm256_slli_epi32(pairs, 16), 16), sy = _mm256_srai_epi32(pairs, 16);
            // Unsigned sx <= cols - 2 and sy <= rows - 2: both taps of both rows inside.
            const __m256i inside = _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(sx, lastX), sx),
                                                    _mm256_cmpeq_epi32(_mm256_min_epu32(sy, lastY), sy));
            if (_mm256_movemask_epi8(inside) != -1) {
                RowScalar(xy, fractions, n, n + 8, pOut);
                continue;
            }
            const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(sy, step), sx);
            const __m256i top = _mm256_i32gather_epi32(pBase, index, 2);
            const __m256i bottom = _mm256_i32gather_epi32(pBase, _mm256_add_epi32(index, step), 2);
            const __m256i f = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(fractions + n)));
            const __m256 ax = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(f, fractionMask)), unit);
            const __m256 ay = _mm256_mul_ps(
                _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(f, 5), fractionMask)), unit);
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
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut + n), _mm256_castsi256_si128(packed));
        }
        return n;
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
            auto* pOut = dst.ptr<uint16_t>(row);
            int nDone = 0;
#if defined(__x86_64__)
            if (bVector)
                nDone = RowAvx2(xy, fractions, dst.cols, pOut);
#endif
            RowScalar(xy, fractions, nDone, dst.cols, pOut);
        }
    }
};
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
    // The temperature plane: the same values as cv::remap, several times faster.
    if (src.type() == CV_16UC1 && !src.empty()) {
        dst.create(rows, cols, CV_16UC1);
        const Remap16 remap{src.ptr<uint16_t>(), src.rows, src.cols, src.step1()};
        remap.Run(m_fixedXY, m_fixedWeights, dst);
        return;
    }
    cv::remap(src, dst, m_fixedXY, m_fixedWeights, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
}

} // namespace dual_align_fusion
