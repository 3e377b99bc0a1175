/*
 * Makes test pictures, records them through QVideoPlayer and reads the resulting file back.
 * RecordPictures is the full path: it sets a stepping clock, starts the recorder, waits for room
 * before handing over each picture and then stops and collects how the recording ended. A file is
 * checked in two independent ways, by walking its MP4 boxes here or by running ffprobe and ffmpeg
 * as child processes. Failures come back as empty, null or invalid values, so a test has to look
 * at those before it trusts the rest.
 */
#include "VideoTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>

#include "QVideoPlayer.h"

namespace VideoTest {

namespace {

constexpr int kToolTimeoutMs = 60000;

// Blocks until the program ends. A failed start, a timeout, a crash and a non-zero exit code all
// give an empty array, which ProbeFile turns into an invalid probe and DecodedFrame into a null
// image.
QByteArray RunTool(const QString& sProgram, const QStringList& arguments)
{
    QProcess process;
    process.start(sProgram, arguments);
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// A box of an MP4 file: its type and where its content lies.
struct Box {
    QByteArray type;
    qint64 nBegin = 0; // first content byte
    qint64 nEnd = 0;   // one past the last
};

// Highest byte first: 00 00 32 00 gives 12800. The caller keeps nPos + nBytes within the data, and
// nBytes at 8 or less, or the first bytes are shifted out.
quint64 BigEndian(const QByteArray& data, qint64 nPos, int nBytes)
{
    quint64 nValue = 0;
    for (int i = 0; i < nBytes; ++i)
        nValue = (nValue << 8) | static_cast<uchar>(data.at(nPos + i));
    return nValue;
}

// The boxes that lie one after the other between nBegin and nEnd.
QVector<Box> Boxes(const QByteArray& data, qint64 nBegin, qint64 nEnd)
{
    QVector<Box> vBoxes;
    qint64 nPos = nBegin;
    while (nPos + 8 <= nEnd) {
        qint64 nSize = static_cast<qint64>(BigEndian(data, nPos, 4));
        qint64 nHeader = 8;
        // A size of 1 means that the real size follows the type as 64 bits, so the content starts
        // 16 bytes in; a size of 0 means that the box runs to the end of the range.
        if (nSize == 1 && nPos + 16 <= nEnd) {
            nSize = static_cast<qint64>(BigEndian(data, nPos + 8, 8));
            nHeader = 16;
        } else if (nSize == 0) {
            nSize = nEnd - nPos;
        }
        // A 64-bit size of 0 would keep nPos where it is and loop for ever. A broken or cut-off
        // box ends the walk, but the boxes before it are kept.
        if (nSize < nHeader || nPos + nSize > nEnd)
            break;
        vBoxes.append({data.mid(nPos + 4, 4), nPos + nHeader, nPos + nSize});
        nPos += nSize;
    }
    return vBoxes;
}

// The first box of the type path below the given range, e.g. {"trak", "mdia"}; type empty when there is none.
Box FindBox(const QByteArray& data, qint64 nBegin, qint64 nEnd, const QList<QByteArray>& path)
{
    for (const Box& box : Boxes(data, nBegin, nEnd)) {
        // The path must not be empty. Each step down drops its first type, and only the first box
        // of a type is entered: a path that fails in the first "trak" is not tried in a second.
        if (box.type != path.first())
            continue;
        return path.size() == 1 ? box : FindBox(data, box.nBegin, box.nEnd, path.mid(1));
    }
    return Box();
}

} // namespace

Mp4Header ReadMp4Header(const QString& sPath)
{
    Mp4Header header;
    QFile file(sPath);
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray data = file.readAll();
    const Box moov = FindBox(data, 0, data.size(), {"moov"});
    if (moov.type.isEmpty())
        return header;
    // A "moov" box is enough for this; without an "mvhd" the time scale and duration stay 0, and
    // without an "stsz" the sample count stays -1.
    header.bValid = true;
    header.bFragmented = !FindBox(data, 0, data.size(), {"moof"}).type.isEmpty() ||
                         !FindBox(data, moov.nBegin, moov.nEnd, {"mvex"}).type.isEmpty();
    const Box mvhd = FindBox(data, moov.nBegin, moov.nEnd, {"mvhd"});
    if (!mvhd.type.isEmpty()) {
        // Version 1 has 64-bit times and duration, version 0 32-bit ones; both after 4 bytes of version and flags.
        const bool bLong = data.at(mvhd.nBegin) == 1;
        // Creation and modification time are skipped, two fields of 4 or 8 bytes: the time scale
        // lies 12 bytes into the content in version 0 and 20 in version 1, with the duration right
        // behind it.
        const qint64 nTimescalePos = mvhd.nBegin + 4 + (bLong ? 16 : 8);
        header.nTimescale = static_cast<qint64>(BigEndian(data, nTimescalePos, 4));
        header.nDuration = static_cast<qint64>(BigEndian(data, nTimescalePos + 4, bLong ? 8 : 4));
    }
    const Box stsz = FindBox(data, moov.nBegin, moov.nEnd, {"trak", "mdia", "minf", "stbl", "stsz"});
    if (!stsz.type.isEmpty())
        header.nSamples = static_cast<qint64>(BigEndian(data, stsz.nBegin + 8, 4));
    return header;
}

// The hue moves on by 47 degrees a second, so neighbours differ clearly: second 7 has 329, second
// 8 has 376 % 360 = 16. As 47 and 360 share no factor, a hue returns only after 360 seconds.
QColor SecondColour(int nSecond) { return QColor::fromHsv((nSecond * 47) % 360, 200, 210); }

QImage SecondPicture(int nSecond, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(SecondColour(nSecond));
    return image;
}

QImage NoisePicture()
{
    QImage picture(288, 384, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* pLine = reinterpret_cast<quint32*>(picture.scanLine(y));
        QRandomGenerator::global()->fillRange(pLine, picture.width());
    }
    return picture;
}

QVector<QImage> SecondsOfPictures(int nSeconds)
{
    QVector<QImage> vPictures;
    // Integer division groups the pictures: 0 to 24 show second 0, 25 to 49 second 1.
    for (int n = 0; n < nSeconds * kFrameRate; ++n)
        vPictures << SecondPicture(n / kFrameRate);
    return vPictures;
}

// The count lives in the returned function, so each clock starts afresh; its readings are 40, 80,
// 120 ms and so on.
std::function<qint64()> PictureClock()
{
    return [nNowMs = qint64(0)]() mutable { return nNowMs += 1000 / kFrameRate; };
}

void WaitForRoom(const QVideoPlayer& player, int nHandedOver)
{
    // Well below what may wait of pictures of the recorder's size.
    constexpr int kBacklog = 4 * kFrameRate;
    const auto fnHasRoom = [&player, nHandedOver] {
        // Lost pictures are never encoded, so they must be taken off too. With 150 handed over, 40
        // encoded and 5 lost, 105 still wait, and the caller is held until fewer than 100 do.
        return nHandedOver - player.RecordedFrames() - player.RecordPicturesLost() < kBacklog;
    };
    if (fnHasRoom())
        return;
    QDeadlineTimer deadline(kWaitMs);
    // Sleeps without running an event loop; when the deadline passes it simply returns, and the
    // caller goes on.
    while (!fnHasRoom() && !deadline.hasExpired())
        QThread::msleep(5);
}

RecordEnd StopAndWait(QVideoPlayer& player)
{
    RecordEnd end;
    // Connected before the stop, so that an end told during StopRecord is caught as well. A later
    // signal overwrites an earlier one.
    const QMetaObject::Connection told =
        QObject::connect(&player, &QVideoPlayer::signal_recordFinished, [&end](bool bIsSaved, qint64 nLost) {
            end = {true, bIsSaved, nLost};
        });
    player.StopRecord();
    player.EndRecordings(kWaitMs);
    // What the recorders said on their way is delivered now.
    QCoreApplication::sendPostedEvents(&player, QEvent::MetaCall);
    // The lambda holds a reference to the local end, so it must not outlive this call: the player
    // may go on to record again.
    QObject::disconnect(told);
    return end;
}

// Stricter than a failure flag alone: a single lost picture, or an end that was never told, gives
// false too.
bool RecordPictures(const QString& sPath, const QVector<QImage>& vPictures)
{
    QVideoPlayer recorder(false);
    recorder.SetRecordClock(PictureClock());
    if (!recorder.StartRecord(sPath))
        return false;
    for (int n = 0; n < vPictures.size(); ++n) {
        WaitForRoom(recorder, n);
        recorder.slot_encodeFrame(vPictures[n]);
    }
    const bool bFailed = recorder.IsRecordFailed();
    const RecordEnd end = StopAndWait(recorder);
    return !bFailed && end.bTold && end.bIsSaved && end.nPicturesLost == 0;
}

QColor MeanColour(const QImage& image, double dCentreFraction)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // For 288 x 384 and a fraction of 0.5 this is 144 x 192, starting at (72, 96). A fraction
    // above 1 would make the start negative and read outside the picture.
    const int nWidth = int(rgb.width() * dCentreFraction);
    const int nHeight = int(rgb.height() * dCentreFraction);
    const int nLeft = (rgb.width() - nWidth) / 2;
    const int nTop = (rgb.height() - nHeight) / 2;
    qint64 nRed = 0, nGreen = 0, nBlue = 0;
    for (int y = nTop; y < nTop + nHeight; ++y) {
        const QRgb* pLine = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = nLeft; x < nLeft + nWidth; ++x) {
            nRed += qRed(pLine[x]);
            nGreen += qGreen(pLine[x]);
            nBlue += qBlue(pLine[x]);
        }
    }
    // An empty area, as of a null picture, gives black instead of a division by zero.
    const qint64 nCount = qMax<qint64>(1, qint64(nWidth) * nHeight);
    return QColor(int(nRed / nCount), int(nGreen / nCount), int(nBlue / nCount));
}

int ColourDistance(const QColor& colour1, const QColor& colour2)
{
    return qMax(std::abs(colour1.red() - colour2.red()),
                qMax(std::abs(colour1.green() - colour2.green()), std::abs(colour1.blue() - colour2.blue())));
}

bool HasTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

Probe ProbeFile(const QString& sPath)
{
    const QByteArray output = RunTool(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
         "stream=codec_name,width,height,r_frame_rate,avg_frame_rate,color_range,nb_read_frames:format=duration",
         "-of", "json", sPath});
    // Empty output parses to an empty object, so a failed run ends at the check for streams with
    // bValid still false.
    const QJsonObject root = QJsonDocument::fromJson(output).object();
    const QJsonArray streams = root.value("streams").toArray();
    Probe probe;
    if (streams.isEmpty())
        return probe;
    const QJsonObject stream = streams.first().toObject();
    probe.bValid = true;
    probe.sCodec = stream.value("codec_name").toString();
    probe.nWidth = stream.value("width").toInt();
    probe.nHeight = stream.value("height").toInt();
    probe.sFrameRate = stream.value("r_frame_rate").toString();
    probe.sAvgFrameRate = stream.value("avg_frame_rate").toString();
    probe.sColourRange = stream.value("color_range").toString();
    probe.nFrames = stream.value("nb_read_frames").toString().toInt();
    probe.dDuration = root.value("format").toObject().value("duration").toString().toDouble();
    return probe;
}

// Frames count from 0. The comma in the filter is escaped because a bare one would end the filter,
// and "-" sends the PNG to standard output, where RunTool picks it up.
QImage DecodedFrame(const QString& sPath, int nIndex)
{
    const QByteArray output = RunTool(
        QStringLiteral("ffmpeg"), {"-v", "error", "-i", sPath, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(nIndex),
                                   "-vframes", "1", "-f", "image2pipe", "-vcodec", "png", "-"});
    return QImage::fromData(output, "PNG");
}

} // namespace VideoTest
