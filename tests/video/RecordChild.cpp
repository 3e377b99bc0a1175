// A recording process for the test that kills one midway: records argv[2] pictures into the file argv[1] with
// the program's recorder, a frame apart on the recording's clock however fast the machine hands them over, says
// "recorded N" on its standard output and then waits to be killed. Should the test
// go away first (its standard input ends), the process ends as abruptly as a crash would.
#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include "QVideoPlayer.h"
#include "VideoTestSupport.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString sPath = QString::fromLocal8Bit(argv[1]);
    const int nPictures = QString::fromLocal8Bit(argv[2]).toInt();
    QVideoPlayer recorder(false);
    recorder.SetRecordClock(VideoTest::PictureClock());
    if (!recorder.StartRecord(sPath))
        return 1;
    for (int n = 0; n < nPictures; ++n) {
        VideoTest::WaitForRoom(recorder, n);
        recorder.slot_encodeFrame(VideoTest::SecondPicture(n / VideoTest::kFrameRate));
    }
    // Recorded means gone through the encoder, which its own thread does.
    while (recorder.RecordedFrames() < nPictures && !recorder.IsRecordFailed())
        QThread::msleep(10);
    std::printf("recorded %d\n", nPictures);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    std::_Exit(3);
}
