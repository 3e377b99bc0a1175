// Bresenham's line between two pixels of a temperature plane, walked in the plane itself: the extremes of the
// raw values it passes (with the first step at which each occurs) and their sum.
//
// The line's two tests come down to one: the longer (major) axis steps every time, the other (minor) one when
// twice the error is at most the major length, the error of the y-major case counted with the other sign. With
// f = 2 x error - major the test is f <= 0, and f stays within (-2 minor, 2 major - 2 minor], which gives the
// minor steps taken before any step in closed form.
#pragma once

#include <cstdint>

class LineWalk {
public:
    // The plane index of the first pixel, the major and minor lengths (the line has nMajor + 1 pixels, at most
    // kMaxPixels) and the plane index steps along the major and minor axes.
    LineWalk(int nOrigin, int nMajor, int nMinor, int nMajorIndex, int nMinorIndex)
        : m_nOrigin(nOrigin), m_nMajor(nMajor), m_nMinor(nMinor), m_nMajorIndex(nMajorIndex),
          m_nMinorIndex(nMinorIndex)
    {
    }

    static constexpr int kMaxPixels = 2048;

    // A pixel of the line: its major and minor steps from the first one.
    struct Step {
        int nMajor = 0;
        int nMinor = 0;
    };
    struct Result {
        int nMax = 0;
        Step maxAt; // the first pixel with the largest value
        int nMin = 0;
        Step minAt;
        uint64_t nSum = 0;
    };
    // The instructions the line is walked with: the best the processor has, or portable code only.
    enum class Kernels { Best, Portable };

    // pTempData: the plane, of an even number of pixels, which holds every pixel of the line.
    [[nodiscard]] Result Walk(const uint8_t* pTempData, Kernels eKernels = Kernels::Best) const;

    // The minor steps taken before major step k.
    [[nodiscard]] int MinorSteps(int k) const
    {
        if (m_nMajor == 0)
            return 0;
        // Both stay far inside an int for lines of at most kMaxPixels.
        const int a = 2 * k * m_nMinor - m_nMajor, d = 2 * m_nMajor;
        return (a >= 0 ? a / d : -((-a + d - 1) / d)) + 1;
    }

    [[nodiscard]] int Pixels() const { return m_nMajor + 1; }

private:
    Result WalkPortable(const uint8_t* pTempData) const;
#if defined(__x86_64__)
    __attribute__((target("avx2"))) Result WalkAvx2(const uint8_t* pTempData) const;
#endif

    int m_nOrigin;
    int m_nMajor;
    int m_nMinor;
    int m_nMajorIndex;
    int m_nMinorIndex;
};
