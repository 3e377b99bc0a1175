/*
 * Turns picture bytes into an image by naming the format from the leading bytes, then weighing the
 * declared size and a JPEG's scan work, and only then decoding. Inspect and Decode both go through
 * FormatOf and LookAt, so Decode refuses whatever Inspect refuses and can add only Undecodable.
 * LookAt leaves the reader prepared for the format, and Decode goes on with it. In both, the
 * buffer is declared before the reader, so it outlives the reader that points to it.
 */
#include "PictureDoor.h"

#include "JpegScanWork.h"

#include <QBuffer>
#include <QImageReader>

namespace PictureDoor {

namespace {

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
const QByteArray kJpegSignature("\xFF\xD8\xFF", 3);
const QByteArray kBmpSignature("BM", 2);
// A BMP's file header is 14 bytes; the size of the information header that follows names its version.
constexpr int kBmpFileHeader = 14;

// Two letters are a weak signature that ordinary text can begin with, so the information header
// must also have a known size.
bool IsBmp(const QByteArray& bytes)
{
    // The size field fills bytes 14 to 17, so 18 bytes are the least that can be read below.
    if (!bytes.startsWith(kBmpSignature) || bytes.size() < kBmpFileHeader + 4)
        return false;
    // Goes through uchar because char may be signed: a byte of 0x80 would widen to 0xFFFFFF80 and
    // spoil the other three bytes.
    const auto at = [&bytes](int i) { return quint32(static_cast<uchar>(bytes.at(i))); };
    // Least significant byte first: 28 00 00 00 in hexadecimal gives 40.
    const quint32 nInfoSize = at(14) | at(15) << 8 | at(16) << 16 | at(17) << 24;
    // The headers of Windows and OS/2 versions: core 12, info 40, 52 and 56 (with masks), OS/2 2 64, 108, 124.
    for (const quint32 nKnown : {12u, 40u, 52u, 56u, 64u, 108u, 124u}) {
        if (nInfoSize == nKnown)
            return true;
    }
    return false;
}

const char* ReaderFormat(Format eFormat)
{
    switch (eFormat) {
    case Format::Png: return "png";
    case Format::Jpeg: return "jpeg";
    case Format::Bmp: return "bmp";
    case Format::None: break;
    }
    return nullptr;
}

// A reader of exactly that format: no other plugin is asked, whatever the bytes hold.
void PrepareReader(QImageReader& reader, Format eFormat)
{
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setFormat(ReaderFormat(eFormat));
}

} // namespace

Format FormatOf(const QByteArray& bytes, Taken eTaken)
{
    if (bytes.startsWith(kPngSignature))
        return Format::Png;
    if (bytes.startsWith(kJpegSignature))
        return Format::Jpeg;
    if (eTaken == Taken::PngJpegBmp && IsBmp(bytes))
        return Format::Bmp;
    return Format::None;
}

namespace {

// What the reader's header and, for a JPEG, its scans tell of the picture the bytes hold.
Look LookAt(const QByteArray& bytes, Format eFormat, QImageReader& reader)
{
    Look look;
    look.eFormat = eFormat;
    // Tested before the reader is set up, so an oversized file costs no header parsing; exactly
    // kMaxBytes still passes.
    if (bytes.size() > kMaxBytes) {
        look.eVerdict = Verdict::TooLarge;
        return look;
    }
    // Must come before size(), which already makes the reader choose its handler.
    PrepareReader(reader, eFormat);
    look.size = reader.size();
    // The cheap tests come first: the scans are walked only for a JPEG with both sides in bounds.
    // A side of 4096 passes, 4097 is TooLarge.
    if (!look.size.isValid() || look.size.isEmpty())
        look.eVerdict = Verdict::NoSize;
    else if (look.size.width() > kMaxSide || look.size.height() > kMaxSide)
        look.eVerdict = Verdict::TooLarge;
    else if (eFormat == Format::Jpeg && JpegScanWork::Of(bytes).nBlockVisits > kMaxJpegBlockVisits)
        look.eVerdict = Verdict::TooMuchWork;
    else
        look.eVerdict = Verdict::Taken;
    return look;
}

} // namespace

Look Inspect(const QByteArray& bytes, Taken eTaken)
{
    const Format eFormat = FormatOf(bytes, eTaken);
    if (eFormat == Format::None)
        return Look();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    reader.setDevice(&buffer);
    return LookAt(bytes, eFormat, reader);
}

Verdict Decode(const QByteArray& bytes, QImage& image, Taken eTaken, const Fit& fnFit)
{
    const Format eFormat = FormatOf(bytes, eTaken);
    if (eFormat == Format::None)
        return Verdict::NotTaken;
    // One reader looks and decodes: the header is read once.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader;
    reader.setDevice(&buffer);
    const Look look = LookAt(bytes, eFormat, reader);
    if (look.eVerdict != Verdict::Taken)
        return look.eVerdict;
    // fnFit sees only a size that passed the bounds. An invalid, empty or unchanged answer leaves
    // the picture at full size.
    if (fnFit) {
        const QSize wanted = fnFit(look.size);
        if (wanted.isValid() && !wanted.isEmpty() && wanted != look.size)
            reader.setScaledSize(wanted);
    }
    // Decoded into a local image, so a read that fails halfway leaves the caller's image as it
    // was.
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        return Verdict::Undecodable;
    image = decoded;
    return Verdict::Taken;
}

QString Reason(Verdict eVerdict)
{
    switch (eVerdict) {
    case Verdict::Taken: break;
    case Verdict::NotTaken: return QStringLiteral("it is no picture of a format the program takes");
    case Verdict::NoSize: return QStringLiteral("its header gives no size");
    case Verdict::TooLarge:
        return QStringLiteral("it is too large (more than %1 pixels a side or %2 bytes)").arg(kMaxSide).arg(kMaxBytes);
    case Verdict::TooMuchWork: return QStringLiteral("decoding it would take too long");
    case Verdict::Undecodable: return QStringLiteral("it could not be decoded");
    }
    return QString();
}

} // namespace PictureDoor
