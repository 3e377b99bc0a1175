/*
 * Turns a YUYV camera frame into 32-bit pictures, coloured through a palette table or, when none
 * is given, by the YUV formula. One shared pixel walk picks each colour and hands it to a
 * callback, which stores it and, for the isotherm picture, also tests the pixel's raw value
 * against the band. The formula's products sit in a table built on first use and shared by later
 * calls.
 */
#include "UvcPicture.h"

#include "FrameContract.h"

#include <algorithm>
#include <array>

namespace UvcPicture {

namespace {

// The chroma products of the formula, one per byte value, so a pixel costs lookups only.
struct FormulaTerms {
    std::array<double, 256> rv, gu, gv, bu;
    FormulaTerms()
    {
        for (int i = 0; i < 256; ++i) {
            // Chroma is centred on 128, so d runs from -128 to 127 and entry 128 is zero.
            const double d = i - 128;
            rv[i] = kRedPerV * d;
            gu[i] = kGreenPerU * d;
            gv[i] = kGreenPerV * d;
            bu[i] = kBluePerU * d;
        }
    }
};

const FormulaTerms& Terms()
{
    // Built by the first caller; C++ makes this initialisation safe when several threads arrive
    // together.
    static const FormulaTerms terms;
    return terms;
}

// The cast drops the fraction before the clamp: 254.9 gives 254, -3.2 gives 0 and 300.5 gives 255.
inline int Channel(double d) { return std::clamp(static_cast<int>(d), 0, 255); }

inline QRgb Formula(const FormulaTerms& k, int y, int u, int v)
{
    // Neutral chroma (the cameras' grey output) adds exactly nothing.
    if (u == 128 && v == 128)
        return qRgba(y, y, y, 255);
    return qRgba(Channel(y + k.rv[v]), Channel(y - k.gu[u] - k.gv[v]), Channel(y + k.bu[u]), 255);
}

// Calls sink(row, column, colour) for every pixel of the YUYV picture.
template <typename Sink>
void ForEachPixel(const uint8_t* pFrame, int nWidth, int nHeight, const ColorizeTable::Table* pTable, Sink sink)
{
    const FormulaTerms& k = Terms();
    for (int i = 0; i < nHeight; ++i) {
        // Two bytes per pixel; widening i first keeps the product out of int arithmetic.
        const uint8_t* p = pFrame + static_cast<size_t>(i) * nWidth * 2;
        for (int j = 0; j < nWidth; j += 2, p += 4) {
            // Four bytes hold two neighbouring pixels: each has its own luma, and both share u and
            // v.
            const int y0 = p[0], u = p[1], y1 = p[2], v = p[3];
            // With a palette the luma alone is the index and chroma is ignored.
            sink(i, j, pTable ? (*pTable)[y0] : Formula(k, y0, u, v));
            // With an odd width the last pair has no second pixel to store.
            if (j + 1 < nWidth)
                sink(i, j + 1, pTable ? (*pTable)[y1] : Formula(k, y1, u, v));
        }
    }
}

} // namespace

// The masks keep both chroma indices inside the 256-entry tables.
QRgb FormulaColour(int nY, int nU, int nV) { return Formula(Terms(), nY, nU & 0xFF, nV & 0xFF); }

QImage CreateImageFromYuyv(const uint8_t* pFrame, int nWidth, int nHeight, const ColorizeTable::Table* pTable)
{
    QImage image(nWidth, nHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    QRgb* pPixels = reinterpret_cast<QRgb*>(image.bits());
    // Stride in pixels, since the pointer steps over whole QRgb values.
    const int nStride = image.bytesPerLine() / 4;
    ForEachPixel(pFrame, nWidth, nHeight, pTable,
                 [&](int i, int j, QRgb colour) { pPixels[i * nStride + j] = colour; });
    return image;
}

QImage CreateImageFromYuyvByRuler(const uint8_t* pFrame, int nWidth, int nHeight, float fLower, float fUpper,
                                  QImage& colourImage, const ColorizeTable::Table* pTable)
{
    return CreateImageFromYuyvAndPlane(pFrame, pFrame + FrameContract::kTempDataBytes, nWidth, nHeight, fLower,
                                       fUpper, colourImage, pTable);
}

QImage CreateImageFromYuyvAndPlane(const uint8_t* pFrame, const uint8_t* pPlane, int nWidth, int nHeight,
                                   float fLower, float fUpper, QImage& colourImage,
                                   const ColorizeTable::Table* pTable)
{
    // The caller's picture is painted over when size and format fit, and replaced otherwise.
    const bool bColourUsable = colourImage.width() == nWidth && colourImage.height() == nHeight
                               && (colourImage.format() == QImage::Format_ARGB32
                                   || colourImage.format() == QImage::Format_RGB32);
    if (!bColourUsable)
        colourImage = QImage(nWidth, nHeight, QImage::Format_ARGB32);
    QImage isotherm(nWidth, nHeight, QImage::Format_RGB32);
    if (colourImage.isNull() || isotherm.isNull())
        return isotherm;

    // bits() detaches a shared QImage first, so other holders of the old picture keep their
    // pixels.
    QRgb* pColour = reinterpret_cast<QRgb*>(colourImage.bits());
    QRgb* pIsotherm = reinterpret_cast<QRgb*>(isotherm.bits());
    const int nColourStride = colourImage.bytesPerLine() / 4;
    const int nIsothermStride = isotherm.bytesPerLine() / 4;
    ForEachPixel(pFrame, nWidth, nHeight, pTable, [&](int i, int j, QRgb colour) {
        pColour[i * nColourStride + j] = colour;
        // The raw plane is packed without row padding, so its index uses nWidth, not an image
        // stride: at width 256, row 2, column 3 is value 515.
        const float fRaw = FrameContract::RawAt(pPlane, i * nWidth + j);
        pIsotherm[i * nIsothermStride + j] = FrameContract::InIsothermBand(fRaw, fLower, fUpper)
                                                 ? colour
                                                 : FrameContract::IsothermGrey(qRed(colour), qGreen(colour),
                                                                               qBlue(colour));
    });
    return isotherm;
}

} // namespace UvcPicture
