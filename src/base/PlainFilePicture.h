// The picture of a file from a folder the user fills, read as PlainFileReader reads files: only when a plain file
// stands at the name, and never in a way that waits. A picture is decoded only once its header has given a size
// within kMaxSide: a file of a few hundred bytes can declare tens of thousands of pixels a side, gigabytes decoded.
#pragma once

#include <QImage>
#include <QString>

#include "PlainFileReader.h"

namespace PlainFilePicture {

// Pictures declaring a larger side are refused before decoding, far above what the program writes or a camera
// gives.
inline constexpr int kMaxSide = 4096;

// The picture of the file, decoded from the descriptor PlainFileReader opened, as QImage(path) decodes it. A plain
// file that is no picture the decoders know gives Refusal::None and a null image; one whose header declares a side
// above kMaxSide gives Refusal::TooLarge and a null image, without a pixel decoded.
[[nodiscard]] PlainFileReader::Refusal Read(const QString& sPath, QImage& image,
                                            PlainFileReader::Links eLinks = PlainFileReader::Links::Follow);

// The same picture for a caller that has nothing more to say than an empty picture: null when the file is refused
// (the refusal written to the debug stream with the path, unless nothing is there) or is no picture.
[[nodiscard]] QImage Load(const QString& sPath, PlainFileReader::Links eLinks = PlainFileReader::Links::Follow);
// The same, with the refusal in eRefusal for a caller that tells why there is no picture.
[[nodiscard]] QImage Load(const QString& sPath, PlainFileReader::Refusal& eRefusal);

} // namespace PlainFilePicture
