/*
 * Checks that picture bytes are admitted by their signature, their size and the work they ask for,
 * and that a refusal leaves the image null. Inputs are encoded in memory with QImageWriter or
 * built by the fixtures, then handed to PictureDoor::Decode, which must answer with the expected
 * verdict. Two tests go through PlainFilePicture::Read as well, where the same verdict comes back
 * inside an outcome. The JPEG scan count is checked for its exact value first, then as the ground
 * for a refusal.
 */
#include "JpegScanWork.h"
#include "PictureDoor.h"
#include "PictureFixtures.h"
#include "PlainFilePicture.h"
#include "PlantedThing.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

using PictureDoor::Format;
using PictureDoor::Taken;
using PictureDoor::Verdict;

// A QTest column keeps its values in a QVariant, so Verdict needs a metatype. The rows carry Taken
// as an int, and the test casts it back.
Q_DECLARE_METATYPE(PictureDoor::Verdict)
Q_DECLARE_METATYPE(PictureDoor::Taken)

namespace {

// An empty array stands for a failed write. The tests that fetch these bytes from a row check for
// it first, so that a failed encoding is not mistaken for a refused picture.
QByteArray Encoded(const QImage& image, const char* pszFormat, bool bProgressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, pszFormat);
    writer.setProgressiveScanWrite(bProgressive);
    return writer.write(image) ? bytes : QByteArray();
}

// An RGB32 image gives a JPEG of three components, which the block count of the baseline row in
// scanWorkOfJpegs_data depends on.
QImage Picture(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(QColor(0, 95, 252));
    return image;
}

} // namespace

// The door by itself: what it takes, what it refuses before a pixel is decoded, and the file side.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots as tests and calls the slot with the same name plus _data
    // first, to fill the rows that QFETCH reads.
    void takesPngJpegAndBmpBySignature_data();
    void takesPngJpegAndBmpBySignature();
    void otherFormatsAreNotTakenWhateverTheirName_data();
    void otherFormatsAreNotTakenWhateverTheirName();
    void svgNamingAFileOrAPipeOpensNothing_data();
    void svgNamingAFileOrAPipeOpensNothing();
    void scanWorkOfJpegs_data();
    void scanWorkOfJpegs();
    void manyScansAreRefusedBeforeDecoding();
    void sizeIsBoundedBeforeDecoding();
    void fitDecodesAtTheSizeAsked();
};

void PicturesTest::takesPngJpegAndBmpBySignature_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("taken");
    QTest::addColumn<Verdict>("eVerdict");
    const QImage picture = Picture(40, 30);
    QTest::newRow("PNG") << Encoded(picture, "png") << int(Taken::PngJpegBmp) << Verdict::Taken;
    QTest::newRow("JPEG") << Encoded(picture, "jpeg") << int(Taken::PngJpegBmp) << Verdict::Taken;
    QTest::newRow("progressive JPEG") << Encoded(picture, "jpeg", true) << int(Taken::PngJpegBmp) << Verdict::Taken;
    QTest::newRow("BMP") << Encoded(picture, "bmp") << int(Taken::PngJpegBmp) << Verdict::Taken;
    // The bytes are a sound BMP, so the refusal here comes from the Taken argument alone.
    QTest::newRow("BMP where PNG and JPEG alone are taken") << Encoded(picture, "bmp") << int(Taken::PngJpeg)
                                                            << Verdict::NotTaken;
    QByteArray cut = Encoded(picture, "png");
    // Twelve bytes keep the 8-byte PNG signature and the 4-byte length of the first chunk. The
    // format is still recognised but width and height are gone, hence NoSize and not NotTaken.
    cut.truncate(12);
    QTest::newRow("PNG cut before its header") << cut << int(Taken::PngJpegBmp) << Verdict::NoSize;
}

void PicturesTest::takesPngJpegAndBmpBySignature()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, taken);
    QFETCH(Verdict, eVerdict);
    QVERIFY(!bytes.isEmpty());
    QImage image;
    QCOMPARE(PictureDoor::Decode(bytes, image, Taken(taken)), eVerdict);
    QCOMPARE(image.isNull(), eVerdict != Verdict::Taken);
    if (eVerdict == Verdict::Taken)
        QCOMPARE(image.size(), QSize(40, 30));
}

void PicturesTest::otherFormatsAreNotTakenWhateverTheirName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sName");
    QTest::newRow("SVG as .jpg") << PictureFixtures::SvgNaming("x.png") << "a.jpg";
    QTest::newRow("XPM as .png") << PictureFixtures::InFormat("XPM") << "a.png";
    QTest::newRow("XBM as .jpg") << PictureFixtures::InFormat("XBM") << "a.jpg";
    QTest::newRow("PBM as .png") << PictureFixtures::InFormat("PBM") << "a.png";
    // The length is passed because the literal holds zero bytes: without it the array would end
    // after seven bytes, at the first zero.
    QTest::newRow("GIF-like as .png") << QByteArray("GIF89a\x10\x00\x10\x00", 10) << "a.png";
    // The two letters of the BMP signature are there, but the bytes after them form no known
    // header, so the letters alone must not be enough.
    QTest::newRow("BM without a known header") << QByteArray("BMxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx") << "a.bmp";
}

// Each of these is a picture Qt reads when left to guess; the door takes none, from bytes or from a file of any name.
void PicturesTest::otherFormatsAreNotTakenWhateverTheirName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sName);
    QVERIFY(!bytes.isEmpty());
    QImage image;
    QCOMPARE(PictureDoor::Decode(bytes, image, Taken::PngJpegBmp), Verdict::NotTaken);
    QVERIFY(image.isNull());
    QTemporaryDir dir;
    const QString sPath = dir.filePath(sName);
    QVERIFY(PictureFixtures::WriteFile(sPath, bytes));
    // The image is still null from the decode above, so the same variable shows that reading the
    // file has not filled it either.
    const PlainFilePicture::Outcome outcome = PlainFilePicture::Read(sPath, image);
    QCOMPARE(outcome.ePicture, Verdict::NotTaken);
    QVERIFY(!outcome.IsTaken());
    QVERIFY(image.isNull());
    QCOMPARE(outcome.Reason(), QString("it is no picture of a format the program takes"));
}

void PicturesTest::svgNamingAFileOrAPipeOpensNothing_data()
{
    QTest::addColumn<bool>("bPipe");
    QTest::newRow("a picture of the user's") << false;
    QTest::newRow("a pipe another user made") << true;
}

void PicturesTest::svgNamingAFileOrAPipeOpensNothing()
{
    QFETCH(bool, bPipe);
    QTemporaryDir dir;
    const QString sNamed = dir.filePath("named.png");
    // Declared after the directory, so it is destroyed before the directory is removed.
    std::unique_ptr<PlantedThing> pPipe;
    if (bPipe) {
        pPipe = std::make_unique<PlantedThing>(PlantedThing::Pipe, sNamed);
        QVERIFY(pPipe->IsPlanted());
    } else {
        QVERIFY(PictureFixtures::WriteFile(sNamed, Encoded(Picture(100, 100), "png")));
    }
    // The watch starts after the named file is written, because writing opens that file too. The
    // SVG itself lies under another path, so reading it does not count as an opening.
    PictureFixtures::OpenWatch watch(sNamed);
    QVERIFY(watch.IsWatching());
    const QString sPath = dir.filePath("Evil.jpg");
    QVERIFY(PictureFixtures::WriteFile(sPath, PictureFixtures::SvgNaming(sNamed)));
    QImage image;
    QCOMPARE(PlainFilePicture::Read(sPath, image).ePicture, Verdict::NotTaken);
    QVERIFY(image.isNull());
    QVERIFY2(!watch.WasOpened(), "the named file was opened");
    if (pPipe)
        QVERIFY2(!pPipe->WasWaitedOn(), "the named pipe was waited on");
}

void PicturesTest::scanWorkOfJpegs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("nScans");
    QTest::addColumn<qint64>("nBlockVisits");
    // 64 x 48 in colour at 4:2:0: 8 x 6 luminance blocks and 4 x 3 of each chroma component, one MCU per 16 x 16.
    QTest::newRow("baseline") << Encoded(Picture(64, 48), "jpeg") << 1
                              << qint64(4 * 3 * 6 + JpegScanWork::kScanOverheadBlocks);
    // A grey picture of 64 x 64 has 8 x 8 = 64 blocks. Each scan visits them all, and the overhead
    // is added once per scan, not once per picture.
    QTest::newRow("grey, 2000 scans") << PictureFixtures::ManyScanJpeg(64, 2000) << 2000
                                      << qint64(2000 * (64 + JpegScanWork::kScanOverheadBlocks));
}

void PicturesTest::scanWorkOfJpegs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, nScans);
    QFETCH(qint64, nBlockVisits);
    QVERIFY(!bytes.isEmpty());
    const JpegScanWork::Work work = JpegScanWork::Of(bytes);
    QCOMPARE(work.nScans, nScans);
    QCOMPARE(work.nBlockVisits, nBlockVisits);
}

// Twenty thousand scans of a 512 x 512 picture: a few hundred kilobytes the decoder would walk over eighty million
// blocks for. Refused from its markers; a picture of the same size with the usual scans is taken.
void PicturesTest::manyScansAreRefusedBeforeDecoding()
{
    // 512 / 8 = 64 blocks a side make 4096 blocks, and 4096 x 20000 is 81,920,000 visits before
    // any overhead.
    const QByteArray bytes = PictureFixtures::ManyScanJpeg(512, 20000);
    QVERIFY(!bytes.isEmpty());
    // The file stays under 2 MiB, so a limit on the number of bytes would be a poor guide to the
    // work it causes.
    QVERIFY(bytes.size() < 2 * 1024 * 1024);
    QVERIFY(JpegScanWork::Of(bytes).nBlockVisits > PictureDoor::kMaxJpegBlockVisits);
    QImage image;
    QCOMPARE(PictureDoor::Inspect(bytes, Taken::PngJpegBmp).eVerdict, Verdict::TooMuchWork);
    QCOMPARE(PictureDoor::Decode(bytes, image, Taken::PngJpeg), Verdict::TooMuchWork);
    QVERIFY(image.isNull());
    // Twelve scans come to 12 x 4096 = 49,152 visits before overhead. Being taken shows that the
    // scans, not the 512 x 512 size, caused the refusal above.
    QCOMPARE(PictureDoor::Decode(PictureFixtures::ManyScanJpeg(512, 12), image, Taken::PngJpeg), Verdict::Taken);
    QCOMPARE(image.size(), QSize(512, 512));
}

void PicturesTest::sizeIsBoundedBeforeDecoding()
{
    // Each picture is one pixel wide or high, so its area is tiny and only the long side can be
    // the cause of a refusal. The PNG exceeds the limit in width, the BMP in height.
    const int nSide = PictureDoor::kMaxSide;
    QImage image;
    QCOMPARE(PictureDoor::Decode(Encoded(QImage(nSide + 1, 1, QImage::Format_Grayscale8), "png"), image,
                                 Taken::PngJpegBmp),
             Verdict::TooLarge);
    QCOMPARE(PictureDoor::Decode(Encoded(QImage(1, nSide + 1, QImage::Format_Grayscale8), "bmp"), image,
                                 Taken::PngJpegBmp),
             Verdict::TooLarge);
    // The limit is inclusive: a side of exactly kMaxSide is taken.
    QCOMPARE(PictureDoor::Decode(Encoded(QImage(nSide, 1, QImage::Format_Grayscale8), "png"), image,
                                 Taken::PngJpegBmp),
             Verdict::Taken);
}

void PicturesTest::fitDecodesAtTheSizeAsked()
{
    QImage image;
    // The callback maps the picture's size to the size to decode at. For 80 x 40 within 20 x 20
    // the width limits the scale to a quarter, which gives 20 x 10.
    const auto fit = [](const QSize& size) { return size.scaled(QSize(20, 20), Qt::KeepAspectRatio); };
    for (const char* pszFormat : {"png", "jpeg", "bmp"}) {
        QCOMPARE(PictureDoor::Decode(Encoded(Picture(80, 40), pszFormat), image, Taken::PngJpegBmp, fit),
                 Verdict::Taken);
        QCOMPARE(image.size(), QSize(20, 10));
    }
}

// A QCoreApplication is enough, since QImage and its readers need no window system.
QTEST_GUILESS_MAIN(PicturesTest)
#include "tst_pictures.moc"
