// The picture of a file from a folder the user fills, read as PlainFileReader reads files (only when a plain file
// stands at the name, and never in a way that waits) and decoded through PictureDoor: PNG, JPEG or BMP by its own
// signature, its size and decoding work bounded before a pixel is decoded.
#pragma once

#include <QImage>
#include <QString>

#include "PictureDoor.h"
#include "PlainFileReader.h"

namespace PlainFilePicture {

inline constexpr int kMaxSide = PictureDoor::kMaxSide;

// Why a file gave no picture: what stood at the name (eFile), or what the picture was (ePicture).
struct Outcome {
    PlainFileReader::Refusal eFile = PlainFileReader::Refusal::None;
    PictureDoor::Verdict ePicture = PictureDoor::Verdict::Taken;

    [[nodiscard]] bool IsTaken() const
    {
        return eFile == PlainFileReader::Refusal::None && ePicture == PictureDoor::Verdict::Taken;
    }
    // Nothing stands at the name: the one refusal a caller may pass over without a word.
    [[nodiscard]] bool IsMissing() const { return eFile == PlainFileReader::Refusal::Missing; }
    // The picture declares more pixels than are taken (the file's own size is a refusal of its own).
    [[nodiscard]] bool IsTooLarge() const { return ePicture == PictureDoor::Verdict::TooLarge; }
    // Words for the log; empty when taken.
    [[nodiscard]] QString Reason() const;
};

// The picture of the file, at the size fnFit gives (the full picture without it). image is left null unless the
// outcome is taken.
[[nodiscard]] Outcome Read(const QString& sPath, QImage& image, const PictureDoor::Fit& fnFit = {},
                           PlainFileReader::Links eLinks = PlainFileReader::Links::Follow);

// The same for a caller that has nothing more to say than an empty picture: null when the file gives none, the
// reason written to the debug stream with the path unless nothing is there.
[[nodiscard]] QImage Load(const QString& sPath);
// The same, with the outcome for a caller that tells why there is no picture.
[[nodiscard]] QImage Load(const QString& sPath, Outcome& outcome, const PictureDoor::Fit& fnFit = {});

} // namespace PlainFilePicture
