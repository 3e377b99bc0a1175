// The one way a picture from outside the program (a cover, a logo, a photo, a picture inside a report or a thermal
// photo) becomes an image. The formats the program takes are named from the picture's own signature, and Qt's
// reader is told that format and asked nothing else: a reader left to guess would hand the bytes to any plugin that
// claims them, such as the SVG one, which opens every file a picture names (a pipe another user made waits for
// ever) and draws the user's own pictures into it. Before a pixel is decoded the picture's size and its decoding
// work are bounded: a few hundred bytes can declare tens of thousands of pixels a side, and a small progressive JPEG
// can take minutes to decode (JpegScanWork).
//
// The functions use nothing but their arguments: callers run them on worker threads.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace PictureDoor {

enum class Format { None, Png, Jpeg, Bmp };

// The formats a door takes: the covers, logos and photos of reports are PNG, JPEG or BMP, the picture of a thermal
// photo PNG or JPEG.
enum class Taken { PngJpegBmp, PngJpeg };

// Pictures declaring a larger side are refused, far above what the program writes or a camera gives.
inline constexpr int kMaxSide = 4096;
// The largest picture file taken: the largest picture, 32 bits a pixel without compression, and room for headers.
inline constexpr qint64 kMaxBytes = qint64(kMaxSide) * kMaxSide * 4 + 1024 * 1024;
// The most blocks a JPEG's scans may walk over: twelve passes over every block of a picture of the largest size
// with three components at full resolution. A baseline JPEG walks its blocks once, a progressive one of the
// usual scripts about four to six times; the twenty thousand scans of a hostile one thousands of times.
inline constexpr qint64 kMaxJpegBlockVisits = 12LL * 3 * (kMaxSide / 8) * (kMaxSide / 8);

enum class Verdict {
    Taken,
    NotTaken,    // no PNG, JPEG or BMP signature (or one the door does not take): an SVG, XPM, GIF or anything
    NoSize,      // the header gives no size (a picture cut short, say)
    TooLarge,    // a side above kMaxSide, or a file above kMaxBytes
    TooMuchWork, // decoding would take more than kMaxJpegBlockVisits
    Undecodable, // taken, but the decoder failed
};

// The format by the picture's signature; Format::None for one the door does not take.
[[nodiscard]] Format FormatOf(const QByteArray& bytes, Taken eTaken);

// What is known of a picture before a pixel is decoded; eVerdict is Verdict::Taken when it would be decoded.
struct Look {
    Format eFormat = Format::None;
    QSize size;
    Verdict eVerdict = Verdict::NotTaken;
};
[[nodiscard]] Look Inspect(const QByteArray& bytes, Taken eTaken);

// The decoded size a caller wants for a picture of the declared size; an invalid size for the full picture.
using Fit = std::function<QSize(const QSize& declared)>;

// Decodes a picture that Inspect takes, at the size fnFit gives; image stays untouched unless Verdict::Taken.
[[nodiscard]] Verdict Decode(const QByteArray& bytes, QImage& image, Taken eTaken, const Fit& fnFit = {});

// Words for the log: "it is no PNG, JPEG or BMP picture" and the like; empty for Verdict::Taken.
[[nodiscard]] QString Reason(Verdict eVerdict);

} // namespace PictureDoor
