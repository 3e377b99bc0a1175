// What decoding a JPEG costs, read from its markers before a single block is decoded. A JPEG's pixel size does not
// bound its decoding: a progressive JPEG is sent as scans, each of which the decoder walks over every block of the
// components it holds, and nothing limits how many scans a file has. A file of a few hundred kilobytes can hold
// twenty thousand scans of a 4096 x 4096 picture, half a minute of decoding.
#pragma once

#include <QByteArray>

namespace JpegScanWork {

struct Work {
    // Blocks of 8 x 8 samples the scans walk over, each scan counted over the components it holds, plus
    // kScanOverheadBlocks for each scan.
    qint64 nBlockVisits = 0;
    int nScans = 0;
    // Blocks of all the frame's components once: what a baseline JPEG of the same frame costs.
    qint64 nFrameBlocks = 0;
};

// What every scan costs the decoder besides its blocks (setting up its tables and state), in blocks: a scan of a
// picture of one block still counts as a few dozen.
inline constexpr qint64 kScanOverheadBlocks = 64;

// The work of the JPEG in bytes (which starts with its signature). Scans before a frame header, or of components the
// frame does not have, count their overhead alone: the decoder refuses them before decoding anything. Reading stops
// at the end of the picture or of the bytes.
[[nodiscard]] Work Of(const QByteArray& bytes);

} // namespace JpegScanWork
