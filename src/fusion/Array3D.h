// Picture containers of the fusion engine: rows x cols pixels of C channels, row after row.
#pragma once

#include <cstdint>
#include <utility>

namespace dual_align_fusion {

template <typename T, int C>
class Array3D {
public:
    Array3D() = default;
    Array3D(int nRows, int nCols) { Allocate(nRows, nCols); }
    virtual ~Array3D() { delete[] data; }

    Array3D(const Array3D&) = delete;
    Array3D& operator=(const Array3D&) = delete;
    Array3D(Array3D&& other) noexcept { Swap(other); }
    Array3D& operator=(Array3D&& other) noexcept
    {
        Swap(other);
        return *this;
    }

    // Discards the pixels; the new ones are left for the caller to fill.
    void Allocate(int nRows, int nCols)
    {
        delete[] data;
        rows = nRows;
        cols = nCols;
        stride = nCols * C;
        count = nRows * nCols * C;
        data = count > 0 ? new T[count] : nullptr;
    }

    T* Row(int nRow) { return data + static_cast<long>(nRow) * stride; }
    const T* Row(int nRow) const { return data + static_cast<long>(nRow) * stride; }

    static constexpr int kChannels = C;

    int rows = 0;
    int cols = 0;
    int stride = 0; // elements per row
    int count = 0;  // elements in all
    T* data = nullptr;

private:
    void Swap(Array3D& other) noexcept
    {
        std::swap(rows, other.rows);
        std::swap(cols, other.cols);
        std::swap(stride, other.stride);
        std::swap(count, other.count);
        std::swap(data, other.data);
    }
};

// A picture produced by a remap; mask (borrowed from the map that produced it) is 1 per pixel that came from
// inside the source picture.
template <typename T, int C>
class Remappable : public Array3D<T, C> {
public:
    using Array3D<T, C>::Array3D;

    const uint8_t* mask = nullptr;
};

// Visible pictures (red, green, blue) and thermal grey pictures.
template <int C>
class Image : public Remappable<uint8_t, C> {
public:
    using Remappable<uint8_t, C>::Remappable;
};

// A raw 16-bit temperature plane.
class Temperature : public Remappable<uint16_t, 1> {
public:
    using Remappable<uint16_t, 1>::Remappable;
};

} // namespace dual_align_fusion
