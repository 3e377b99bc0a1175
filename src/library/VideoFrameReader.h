// The first picture of a video file through FFmpeg, for the thumbnails of the media library and the offline
// page's tiles. Files are opened with only FFmpeg's file protocol allowed; only the first video stream's packets
// reach the decoder, a bounded number of packets is read, and every packet is released at once.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace VideoFrameReader {

// Packets read from the file before the search for a first picture gives up.
inline constexpr int kMaxPackets = 600;
// Frames with a larger side are not converted.
inline constexpr int kMaxFrameSide = 8192;

// Whether FFmpeg opens the file (format detected from its content); the file is closed again at once.
bool CanOpen(const QString& sPath);

// The target size of the picture for a decoded frame's size.
using TargetSize = std::function<QSize(QSize frameSize)>;

// The first decodable picture of the file's first video stream, converted to RGBA at fnTargetSize(frame size),
// or at the frame's own size without fnTargetSize. False, with the reason on the debug stream, when the file
// cannot be opened, holds no video stream or gives no picture; image is then left as it was.
bool ReadFirstFrame(const QString& sPath, QImage& image, const TargetSize& fnTargetSize = {});

// The thumbnail size of the library cells: the box's width for a frame at least as wide as high (height by
// the frame's proportions), else the box's height; both cut down to a multiple of 16, and never below 16.
[[nodiscard]] QSize CellFrameSize(QSize frameSize, QSize boxSize);

} // namespace VideoFrameReader
