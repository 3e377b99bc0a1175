// The picture of a file from a folder the user fills, read as PlainFileReader reads files: only when a plain file
// stands at the name, and never in a way that waits.
#pragma once

#include <QImage>
#include <QString>

#include "PlainFileReader.h"

namespace PlainFilePicture {

// The picture of the file, decoded from the descriptor PlainFileReader opened, as QImage(path) decodes it. A plain
// file that is no picture the decoders know gives Refusal::None and a null image.
[[nodiscard]] PlainFileReader::Refusal Read(const QString& sPath, QImage& image,
                                            PlainFileReader::Links eLinks = PlainFileReader::Links::Follow);

// The same picture for a caller that has nothing more to say than an empty picture: null when the file is refused
// (the refusal written to the debug stream with the path, unless nothing is there) or is no picture.
[[nodiscard]] QImage Load(const QString& sPath, PlainFileReader::Links eLinks = PlainFileReader::Links::Follow);

} // namespace PlainFilePicture
