/*
 * Builds raw temperature planes for the tests and gives a second, hand-written answer to which
 * plane pixel lies under a displayed pixel. A plane is a byte array of 49152 two-byte values, row
 * after row, and its readers and writers share one byte order. The mapping works on coordinates
 * alone: it turns the point first and then mirrors the result.
 */
#include "PhotoTestSupport.h"

namespace PhotoTest {

// The low byte comes first: 19402 is 0x4BCA, so the pixel gets the bytes CA, 4B. nIndex counts
// pixels, not bytes, and is not range-checked here.
void SetRaw(QByteArray& plane, int nIndex, uint16_t nRaw)
{
    plane[2 * nIndex] = static_cast<char>(nRaw & 0xFF);
    plane[2 * nIndex + 1] = static_cast<char>(nRaw >> 8);
}

uint16_t RawAt(const QByteArray& plane, int nIndex)
{
    // Each byte goes through uint8_t because char may be signed; a low byte of CA would otherwise
    // be sign-extended and overwrite the high byte with ones.
    return static_cast<uint16_t>(static_cast<uint8_t>(plane[2 * nIndex]) |
                                 (static_cast<uint8_t>(plane[2 * nIndex + 1]) << 8));
}

QByteArray FilledPlane(uint16_t nFill)
{
    QByteArray plane(98304, '\0');
    for (int n = 0; n < 49152; ++n)
        SetRaw(plane, n, nFill);
    return plane;
}

QPoint ReferenceFramePoint(QPoint ptShown, int nFrameRotate, int nRotate, int nMirror, int nDeviceType)
{
    // Types 5 and 6 have planes 192 wide and 256 high; the rest are treated as 256 wide and 192
    // high.
    const bool bPortrait = nDeviceType == 5 || nDeviceType == 6;
    const int x = ptShown.x();
    const int y = ptShown.y();
    QPoint pt = ptShown;
    // Turning: rows are r, columns the frame rotation code 0, 1, 3; anything else is left unchanged.
    if (nRotate == 0 && nFrameRotate == 1)
        pt = {255 - y, x};
    else if (nRotate == 0 && nFrameRotate == 3)
        pt = {y, 191 - x};
    else if (nRotate == 1 && nFrameRotate == 0)
        pt = bPortrait ? QPoint(y, 255 - x) : QPoint(y, 191 - x);
    else if (nRotate == 1 && nFrameRotate == 3)
        pt = {255 - x, 191 - y};
    else if (nRotate == 2 && nFrameRotate == 0)
        pt = bPortrait ? QPoint(191 - x, 255 - y) : QPoint(255 - x, 191 - y);
    else if (nRotate == 2 && nFrameRotate == 1)
        pt = {y, 191 - x};
    else if (nRotate == 2 && nFrameRotate == 3)
        pt = {255 - y, x};
    else if (nRotate == 3 && nFrameRotate == 0)
        pt = bPortrait ? QPoint(191 - y, x) : QPoint(255 - y, x);
    else if (nRotate == 3 && nFrameRotate == 1)
        pt = {255 - x, 191 - y};

    // Mirroring of column c and row w, by m, portrait or not, and whether the view stands upright (r 0 or 2).
    int c = pt.x();
    int w = pt.y();
    // Only the view rotation decides this, not the frame code: at r 1 or 3 the left-right mirror
    // acts on the other plane axis.
    const bool bUpright = nRotate == 0 || nRotate == 2;
    if (nMirror == 1 && !bPortrait && bUpright)
        w = 191 - w;
    else if (nMirror == 1 && !bPortrait)
        c = 255 - c;
    else if (nMirror == 1 && bUpright)
        c = 191 - c;
    else if (nMirror == 1)
        w = 255 - w;
    else if (nMirror == 2 && !bPortrait && bUpright)
        c = 255 - c;
    else if (nMirror == 2 && !bPortrait)
        w = 191 - w;
    else if (nMirror == 2 && bUpright)
        w = 255 - w;
    else if (nMirror == 2)
        c = 191 - c;
    else if (nMirror == 3 && !bPortrait)
        c = 255 - c, w = 191 - w;
    else if (nMirror == 3)
        c = 191 - c, w = 255 - w;
    return {c, w};
}

} // namespace PhotoTest
