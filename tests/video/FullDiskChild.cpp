// A recording process for the tests of a full disk, in the application directory argv[1] (a small file system of
// its own). With argv[2] "before" (or none) it fills the disk, then records the camera view of a pane until the pane
// reports the recording's end. With "after" it records six seconds of pictures first and then fills the disk all
// but 256 KiB, so the recording ends whole but its rewrite does not fit. With "during" it records two seconds of
// pictures, fills the disk and goes on until the recording fails. Says how full the disk is, then the result, the
// file a failed recording left, what the photo folder holds (a recording's time stamp written "<time>") and, for a
// recording kept without its length or cut short, what the log says of it and whether it holds pictures; then
// ends.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include "AppSettings.h"
#include "LogCapture.h"
#include "QCameraGraphicsView.h"
#include "QVideoPlayer.h"
#include "QVideoViewWidget.h"
#include "RecordingFile.h"
#include "VideoTestSupport.h"

namespace {

constexpr qint64 kLeftFreeAfter = 256 * 1024;
constexpr int kPicturesAfter = 6 * 25;
constexpr int kPicturesBeforeFull = 2 * 25;
// Only a guard: a full disk fails the recording at its next fragment, half a second of pictures later.
constexpr int kMaxPicturesOnAFullDisk = 60 * 25;
// Only a guard against a hang: the rewrite's answer comes within a second.
constexpr int kNoticeDeadlineMs = 20000;

// Fills the disk, then gives nLeftFree bytes back.
bool FillDisk(const QString& sPath, qint64 nLeftFree)
{
    QFile file(sPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (file.write(block) == block.size()) {
    }
    return file.resize(qMax<qint64>(0, file.size() - nLeftFree));
}

void Say(const QString& sLine)
{
    std::fputs(qPrintable(sLine + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString WithoutTime(QString sText)
{
    return sText.replace(QRegularExpression(QStringLiteral("\\d{14}")), QStringLiteral("<time>"));
}

void SayFolder(const QDir& photo)
{
    QStringList listFiles = photo.entryList(QDir::Files | QDir::Hidden);
    listFiles.replaceInStrings(QRegularExpression(QStringLiteral("^\\d{14}")), QStringLiteral("<time>"));
    Say(QStringLiteral("photo folder:") + (listFiles.isEmpty() ? QString() : QLatin1Char(' ') + listFiles.join(' ')));
}

// Whether the one file of the folder holds a picture.
void SayHoldsPictures(const QDir& photo)
{
    const QStringList listFiles = photo.entryList(QDir::Files);
    Say(QStringLiteral("holds pictures: %1")
            .arg(listFiles.size() == 1 && RecordingFile::HoldsPicture(photo.filePath(listFiles.first())) ? 1 : 0));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const LogCapture log;
    const QString sAppDir = QString::fromLocal8Bit(argv[1]);
    const bool bFullAfter = argc > 2 && QByteArray(argv[2]) == "after";
    const bool bFullDuring = argc > 2 && QByteArray(argv[2]) == "during";
    AppSettings::SetApplicationDirectory(sAppDir);
    const QDir photo(sAppDir + QStringLiteral("/Photo"));
    if (!QDir().mkpath(photo.path()))
        return 3;
    if (!bFullAfter && !bFullDuring) {
        if (!FillDisk(sAppDir + QStringLiteral("/filler"), 0))
            return 3;
        Say(QStringLiteral("disk full"));
    }

    QVideoViewWidget pane(0, false, true);
    pane.GetCameraGraphicsView()->SetViewSize(288, 384, 0, 0);
    QImage picture(256, 192, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    pane.SetCameraImage(picture, picture);
    QObject::connect(&pane, &QVideoViewWidget::signal_recordFinish, [&photo, &log, bFullAfter](bool bIsSuccess,
                                                                                                const QString& sPath) {
        Say(QStringLiteral("recording finished: %1").arg(bIsSuccess ? 1 : 0));
        // A recording cut short names the file it left, and the log names it with the system's cause.
        if (!bIsSuccess && !sPath.isEmpty()) {
            Say(QStringLiteral("left: ") + WithoutTime(QFileInfo(sPath).fileName()));
            for (const QString& sText : log.Texts()) {
                if (sText.contains(QStringLiteral(" failed (")))
                    Say(QStringLiteral("logged: ") + WithoutTime(sText.mid(sText.indexOf(QStringLiteral("recording")))));
            }
            SayFolder(photo);
            SayHoldsPictures(photo);
            QCoreApplication::exit(0);
            return;
        }
        if (bFullAfter && bIsSuccess) {
            QTimer::singleShot(kNoticeDeadlineMs, [] {
                Say(QStringLiteral("no notice"));
                QCoreApplication::exit(0);
            });
            return;
        }
        SayFolder(photo);
        QCoreApplication::exit(0);
    });
    QObject::connect(&pane, &QVideoViewWidget::signal_recordKeptWithoutLength, [&photo, &log] {
        Say(QStringLiteral("kept without its length"));
        // The cause, without the system's own words for it.
        for (const QString& sText : log.Texts()) {
            static const QRegularExpression cause(QStringLiteral("without its length in the header: (.*): "));
            const QRegularExpressionMatch match = cause.match(sText);
            if (match.hasMatch())
                Say(QStringLiteral("logged: ") + match.captured(1));
        }
        SayFolder(photo);
        SayHoldsPictures(photo);
        QCoreApplication::exit(0);
    });
    pane.StartRecord();
    if (bFullAfter) {
        // The pictures are handed over here, as the pane's recording timer would.
        const QVideoPlayer* pPlayer = pane.GetVideoPlayer();
        for (int n = 0; n < kPicturesAfter; ++n) {
            VideoTest::WaitForRoom(*pPlayer, n);
            emit pane.signal_encodeFrame(VideoTest::NoisePicture());
        }
        // The recorder's thread writes them: the disk fills only once they have gone through the encoder.
        while (pPlayer->RecordedFrames() < kPicturesAfter && !pPlayer->IsRecordFailed())
            QThread::msleep(10);
        if (!FillDisk(sAppDir + QStringLiteral("/filler"), kLeftFreeAfter))
            return 3;
        Say(QStringLiteral("disk nearly full"));
        pane.StopRecord();
    }
    if (bFullDuring) {
        const QVideoPlayer* pPlayer = pane.GetVideoPlayer();
        int n = 0;
        for (; n < kPicturesBeforeFull; ++n) {
            VideoTest::WaitForRoom(*pPlayer, n);
            emit pane.signal_encodeFrame(VideoTest::NoisePicture());
        }
        while (pPlayer->RecordedFrames() < kPicturesBeforeFull && !pPlayer->IsRecordFailed())
            QThread::msleep(10);
        if (!FillDisk(sAppDir + QStringLiteral("/filler"), 0))
            return 3;
        Say(QStringLiteral("disk full"));
        // Pictures go on until a fragment does not fit; the pane's own tick then ends the recording.
        for (; n < kPicturesBeforeFull + kMaxPicturesOnAFullDisk && !pPlayer->IsRecordFailed(); ++n) {
            VideoTest::WaitForRoom(*pPlayer, n);
            emit pane.signal_encodeFrame(VideoTest::NoisePicture());
        }
    }
    return app.exec();
}
