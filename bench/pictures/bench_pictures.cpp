// The picture door (PictureDoor) beside Qt's own image reader left to guess and decode what it is given:
// - refuse_many_scans: a grey 4096 x 4096 progressive JPEG of 20,000 scans, under 2 MB, which the reader decodes
//   in half a minute. Ours refuses it from its markers. A plain timing: the reader decodes it.
// - decode_at_bound: the costliest JPEG the door takes, a grey 4096 x 4096 picture whose scans walk as many blocks
//   as the door allows; both sides decode it to the same pixels (checked once): a ratio.
// - decode_png: a 4096 x 4096 PNG, the largest the door takes; both decode it: a ratio.
// The closing lines print the door's bound on a JPEG's decoding work and what it costs at most: the time a picture
// from outside can take on a worker before it is shown or refused.
#include "sidebyside.h"

#include "JpegScanWork.h"
#include "PictureDoor.h"
#include "PictureFixtures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

namespace {

constexpr int kSide = PictureDoor::kMaxSide;
constexpr int kHostileScans = 20000;

// The most scans a grey picture of the largest size may have within the door's bound.
int ScansAtTheBound()
{
    const qint64 nBlocks = qint64(kSide / 8) * (kSide / 8);
    return int(PictureDoor::kMaxJpegBlockVisits / (nBlocks + JpegScanWork::kScanOverheadBlocks));
}

const QByteArray& HostileJpeg()
{
    static const QByteArray bytes = PictureFixtures::ManyScanJpeg(kSide, kHostileScans);
    return bytes;
}

const QByteArray& JpegAtTheBound()
{
    static const QByteArray bytes = PictureFixtures::ManyScanJpeg(kSide, ScansAtTheBound());
    return bytes;
}

const QByteArray& LargestPng()
{
    static const QByteArray bytes = [] {
        QImage image(kSide, kSide, QImage::Format_RGB32);
        for (int y = 0; y < kSide; ++y) {
            auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kSide; ++x)
                pLine[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        return encoded;
    }();
    return bytes;
}

QImage DoorDecode(const QByteArray& bytes, PictureDoor::Verdict* peVerdict = nullptr)
{
    QImage image;
    const PictureDoor::Verdict eVerdict = PictureDoor::Decode(bytes, image, PictureDoor::Taken::PngJpegBmp);
    if (peVerdict)
        *peVerdict = eVerdict;
    return image;
}

// Qt's reader as a caller that names no format uses it.
QImage ReaderDecode(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

std::string PixelsOf(const QImage& image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    return std::string(reinterpret_cast<const char*>(plain.constBits()), size_t(plain.sizeInBytes()));
}

void RefuseManyScansOurs(benchmark::State& state)
{
    PictureDoor::Verdict eVerdict = PictureDoor::Verdict::Taken;
    for (auto _ : state)
        benchmark::DoNotOptimize(DoorDecode(HostileJpeg(), &eVerdict));
    if (eVerdict != PictureDoor::Verdict::TooMuchWork)
        state.SkipWithError("the door took the picture of 20,000 scans");
}

void RefuseManyScansReader(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReaderDecode(HostileJpeg()));
}

void Decode(benchmark::State& state, const QByteArray& (*pBytes)(), bool bOurs)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(bOurs ? DoorDecode(pBytes()) : ReaderDecode(pBytes()));
}

void CompareOnce(const char* pszOperation, const QByteArray& bytes)
{
    const QImage ours = DoorDecode(bytes);
    sidebyside::compare(pszOperation, "qt_reader", "4096x4096", ours.isNull() ? std::string() : PixelsOf(ours),
                        PixelsOf(ReaderDecode(bytes)));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    sidebyside::plain("refuse_many_scans", "qt_reader", "decodes the picture; ours refuses it from its markers");
    CompareOnce("decode_at_bound", JpegAtTheBound());
    CompareOnce("decode_png", LargestPng());
    const std::string sHostile = "/" + std::to_string(kSide) + "x" + std::to_string(kSide) + "_20000scans";
    benchmark::RegisterBenchmark(("refuse_many_scans/ours" + sHostile).c_str(), RefuseManyScansOurs)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("refuse_many_scans/qt_reader" + sHostile).c_str(), RefuseManyScansReader)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    for (const bool bOurs : {true, false}) {
        const std::string sImpl = bOurs ? "ours" : "qt_reader";
        benchmark::RegisterBenchmark(("decode_at_bound/" + sImpl + "/4096x4096").c_str(), Decode, &JpegAtTheBound,
                                     bOurs)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("decode_png/" + sImpl + "/4096x4096").c_str(), Decode, &LargestPng, bOurs)
            ->Unit(benchmark::kMillisecond);
    }
    return sidebyside::run(argc, argv, [](const sidebyside::Reporter& reporter) {
        const auto times = reporter.medianTimes();
        const auto timeOf = [&times](const std::string& sPrefix) {
            for (const auto& [sName, dNs] : times) {
                if (sName.rfind(sPrefix, 0) == 0)
                    return dNs / 1e6;
            }
            return -1.0;
        };
        std::printf("\nThe picture door's bound on decoding work\n");
        std::printf("%-58s %9lld blocks (%d scans of a grey %dx%d picture)\n", "most blocks a JPEG's scans may walk",
                    static_cast<long long>(PictureDoor::kMaxJpegBlockVisits), ScansAtTheBound(), kSide, kSide);
        std::printf("%-58s %9.2f ms\n", "decoding the costliest JPEG taken (decode_at_bound/ours)",
                    timeOf("decode_at_bound/ours"));
        std::printf("%-58s %9.2f ms\n", "decoding the largest PNG taken (decode_png/ours)", timeOf("decode_png/ours"));
        std::printf("%-58s %9.2f ms\n", "refusing a JPEG of 20,000 scans (refuse_many_scans/ours)",
                    timeOf("refuse_many_scans/ours"));
        std::printf("%-58s %9.2f ms\n", "the same JPEG decoded by Qt's reader left to itself",
                    timeOf("refuse_many_scans/qt_reader"));
    });
}
