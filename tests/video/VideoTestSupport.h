// What the video tests share: pictures that say which second of a video they belong to, recordings made with
// the program's own recorder, and an outside look at a file through the ffprobe and ffmpeg programs.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>

#include <functional>

class QVideoPlayer;

namespace VideoTest {

// How long a test waits for something that runs on another thread (a loaded machine may be slow).
inline constexpr int kWaitMs = 30000;
inline constexpr int kFrameRate = 25;

// A flat RGB32 picture of the recorder's size whose colour names second nSecond of a video.
QImage SecondPicture(int nSecond, QSize size = QSize(288, 384));
QColor SecondColour(int nSecond);
// An RGB32 picture of the recorder's size full of noise, which the encoder cannot make small.
QImage NoisePicture();
// nSeconds seconds of pictures at 25 per second.
QVector<QImage> SecondsOfPictures(int nSeconds);

// A recording clock that moves on by one frame each time it is read: the recorder reads it once for each picture,
// so pictures handed over one after the other lie a frame apart, as the pane's timer hands them over.
std::function<qint64()> PictureClock();

// Before a picture is handed over: waits (at most kWaitMs) while the player's recorder has many of the nHandedOver
// pictures before it still to encode, so that a test handing over pictures in a row, faster than the pane would,
// loses none to the bound of the pictures that may wait.
void WaitForRoom(const QVideoPlayer& player, int nHandedOver);

// How a recording ended, as its player told.
struct RecordEnd {
    bool bTold = false; // signal_recordFinished came
    bool bIsSaved = false;
    qint64 nPicturesLost = 0;
};
// Stops the player's recording and waits (at most kWaitMs) until its recorders are done with their files, their
// rewrites included; what the last signal_recordFinished said.
RecordEnd StopAndWait(QVideoPlayer& player);

// Records the pictures with QVideoPlayer's recorder, a frame apart; false when the recorder reports a failure.
bool RecordPictures(const QString& sPath, const QVector<QImage>& vPictures);

// The mean colour of a picture (or of its centre part, a fraction of its width and height).
QColor MeanColour(const QImage& image, double dCentreFraction = 1.0);
// The largest difference of one colour channel.
int ColourDistance(const QColor& colour1, const QColor& colour2);

// What ffprobe reports of a file's first video stream; bValid false when ffprobe failed.
struct Probe {
    bool bValid = false;
    QString sCodec;
    int nWidth = 0;
    int nHeight = 0;
    QString sFrameRate;    // r_frame_rate
    QString sAvgFrameRate; // avg_frame_rate
    QString sColourRange;
    int nFrames = 0;        // counted by decoding
    double dDuration = 0.0; // the file's duration in seconds
};
// Whether the outside programs are installed.
bool HasTools();
Probe ProbeFile(const QString& sPath);
// Frame nIndex of the file as the ffmpeg program decodes it (RGB); null when it cannot.
QImage DecodedFrame(const QString& sPath, int nIndex);

// What an MP4 file's own boxes say, read here byte by byte (no FFmpeg estimate): whether it is fragmented (a
// "moof" box at the top or an "mvex" in the movie box), the movie header's ("mvhd") time scale and duration, and
// the sample count of the first track's sample size box ("stsz"). bValid false when there is no "moov" box.
struct Mp4Header {
    bool bValid = false;
    bool bFragmented = false;
    qint64 nTimescale = 0;
    qint64 nDuration = 0;
    qint64 nSamples = -1;
};
Mp4Header ReadMp4Header(const QString& sPath);

} // namespace VideoTest
