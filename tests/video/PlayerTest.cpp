#include "PlayerTest.h"

#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <atomic>

#include "DebugCapture.h"
#include "QVideoPlayer.h"
#include "VideoPlayerThread.h"
#include "VideoTestSupport.h"

using namespace VideoTest;

namespace {

constexpr int kSeconds = 7;
constexpr int kColourTolerance = 8;

// The second a frame's colour names, -1 for none.
int SecondOfFrame(const QPixmap& pixmap)
{
    const QColor mean = MeanColour(pixmap.toImage());
    for (int n = 0; n < kSeconds; ++n)
        if (ColourDistance(mean, SecondColour(n)) <= kColourTolerance)
            return n;
    return -1;
}

int TimeAt(const QSignalSpy& spy, int nIndex) { return spy.at(nIndex).at(1).toInt(); }

// A player with spies on its frames and on its end.
struct Playback {
    QVideoPlayer player{true};
    QSignalSpy spyFrames{&player, &QVideoPlayer::signal_sendVideoFrameData};
    QSignalSpy spyFinish{&player, &QVideoPlayer::signal_sendPlayFinish};

    bool Start(const QString& sPath, int nSpeed)
    {
        if (!player.OpenVideo(sPath) || !player.PrepareVideo(nSpeed))
            return false;
        player.StartVideo();
        return true;
    }
    bool Finished() { return spyFinish.count() == 1 || spyFinish.wait(kWaitMs); }
};

} // namespace

void PlayerTest::initTestCase()
{
    // The spy keeps the duration only under the signal's own type name.
    qRegisterMetaType<int64_t>("int64_t");
    QVERIFY(m_dir.isValid());
    m_sVideo = m_dir.filePath("seven.mp4");
    QVERIFY(RecordPictures(m_sVideo, SecondsOfPictures(kSeconds)));
}

void PlayerTest::openReportsTheDurationInMicroseconds()
{
    QVideoPlayer player(true);
    QSignalSpy spyTime(&player, &QVideoPlayer::signal_sendVideoTime);
    QVERIFY(player.OpenVideo(m_sVideo));
    QCOMPARE(spyTime.count(), 1);
    QCOMPARE(spyTime.at(0).at(0).value<int64_t>(), int64_t(kSeconds) * 1000000);
}

void PlayerTest::playsEveryFrameInOrder()
{
    Playback playback;
    QVERIFY(playback.Start(m_sVideo, 8));
    QVideoPlayer& player = playback.player;
    QSignalSpy& spyFrames = playback.spyFrames;
    QVERIFY(playback.Finished());

    // The pictures the decoder still held at the end of the file are shown too.
    QCOMPARE(spyFrames.count(), kSeconds * kFrameRate);
    QCOMPARE(TimeAt(spyFrames, 0), 0);
    QCOMPARE(TimeAt(spyFrames, spyFrames.count() - 1), kSeconds - 1);
    int nLastSecond = 0;
    QVector<int> vFramesOfSecond(kSeconds, 0);
    for (int i = 0; i < spyFrames.count(); ++i) {
        QVERIFY2(TimeAt(spyFrames, i) >= (i == 0 ? 0 : TimeAt(spyFrames, i - 1)), "the time went back");
        const QPixmap pixmap = spyFrames.at(i).at(0).value<QPixmap>();
        QCOMPARE(pixmap.size(), QSize(288, 384));
        const int nSecond = SecondOfFrame(pixmap);
        QVERIFY2(nSecond >= nLastSecond, qPrintable(QStringLiteral("frame %1 shows second %2").arg(i).arg(nSecond)));
        nLastSecond = nSecond;
        ++vFramesOfSecond[nSecond];
    }
    QCOMPARE(vFramesOfSecond, QVector<int>(kSeconds, kFrameRate));
}

void PlayerTest::pauseSeekAndResume()
{
    Playback playback;
    QVERIFY(playback.Start(m_sVideo, 1));
    QVideoPlayer& player = playback.player;
    QSignalSpy& spyFrames = playback.spyFrames;
    QVERIFY(spyFrames.wait(kWaitMs));
    player.PauseVideo();
    // Frames already on their way still arrive; then the loop holds.
    QCoreApplication::processEvents();
    const int nBeforeSeek = spyFrames.count();
    // A busy machine may have let the loop run on for seconds before the pause: the second sought lies well away
    // from where it held, on either side.
    const int nTarget = TimeAt(spyFrames, nBeforeSeek - 1) <= 3 ? 5 : 1;

    DebugCapture capture;
    player.SeekVideo(nTarget);
    QVERIFY(!capture.Has("Seek failed!"));
    player.ResumeVideo();
    QTRY_VERIFY_WITH_TIMEOUT(spyFrames.count() > nBeforeSeek, kWaitMs);
    QCOMPARE(TimeAt(spyFrames, nBeforeSeek), nTarget);
    QCOMPARE(SecondOfFrame(spyFrames.at(nBeforeSeek).at(0).value<QPixmap>()), nTarget);

    player.StopVideo();
    QVERIFY(playback.Finished());
}

// A pause holds the loop at its next packet. The loop takes its lock again the moment it lets go of it, and a lock
// does not go to the one that waited first: the loop must leave it to the pause.
void PlayerTest::pauseHoldsTheLoopAtItsNextPacket()
{
    VideoPlayerThread thread;
    QVERIFY(thread.OpenVideo(m_sVideo));
    QVERIFY(thread.InitDecoder());
    std::atomic<int> nFrames{0};
    // Counted where the loop hands them on, not where a receiver takes them.
    connect(&thread, &VideoPlayerThread::signal_sendVideoFrameData, &thread, [&nFrames] { ++nFrames; },
            Qt::DirectConnection);
    thread.StartVideo();
    QVERIFY(QTest::qWaitFor([&nFrames] { return nFrames > 0; }, kWaitMs));
    const int nBefore = nFrames;
    thread.PauseVideo();
    // The packet under way when the pause was asked for may still hand on its picture.
    QVERIFY2(nFrames - nBefore <= 1, qPrintable(QStringLiteral("%1 pictures after the pause").arg(nFrames - nBefore)));
    thread.StopVideo();
}

void PlayerTest::seekWhilePlayingIsCarriedOutByTheLoop()
{
    Playback playback;
    QVERIFY(playback.Start(m_sVideo, 4));
    QVideoPlayer& player = playback.player;
    QSignalSpy& spyFrames = playback.spyFrames;
    QTRY_VERIFY_WITH_TIMEOUT(!spyFrames.isEmpty() && TimeAt(spyFrames, spyFrames.count() - 1) >= 3, kWaitMs);
    const int nBeforeSeek = spyFrames.count();
    player.SeekVideo(1);
    // The time goes back to the second sought, as frames after a seek report their own time.
    QTRY_VERIFY_WITH_TIMEOUT(spyFrames.count() > nBeforeSeek && TimeAt(spyFrames, spyFrames.count() - 1) < 3,
                             kWaitMs);
    int nAfterSeek = nBeforeSeek;
    while (TimeAt(spyFrames, nAfterSeek) >= 3)
        ++nAfterSeek;
    QCOMPARE(TimeAt(spyFrames, nAfterSeek), 1);
    player.StopVideo();
}

void PlayerTest::stopReleasesAPauseAndFreesTheDecoder()
{
    Playback playback;
    QVERIFY(playback.Start(m_sVideo, 1));
    QVideoPlayer& player = playback.player;
    QSignalSpy& spyFrames = playback.spyFrames;
    QVERIFY(spyFrames.wait(kWaitMs));
    player.PauseVideo();
    player.StopVideo();
    QVERIFY(playback.Finished());
    QCOMPARE(playback.spyFinish.count(), 1);
    // After a stop the file is closed: the next play opens and prepares again.
    DebugCapture capture;
    QVERIFY(!player.PrepareVideo(1));
    QVERIFY(capture.Has("No video file opened"));
    QVERIFY(player.OpenVideo(m_sVideo));
    QVERIFY(player.PrepareVideo(1));
}

void PlayerTest::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("a playlist fetching from the network")
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:%PORT%/a.ts\n#EXT-X-ENDLIST\n");
}

void PlayerTest::refusedFiles()
{
    QFETCH(QByteArray, content);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    content.replace("%PORT%", QByteArray::number(server.serverPort()));
    const QString sPath = m_dir.filePath("refused.mp4");
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    QVideoPlayer player(true);
    QSignalSpy spyTime(&player, &QVideoPlayer::signal_sendVideoTime);
    DebugCapture capture;
    QVERIFY(!player.OpenVideo(sPath));
    QVERIFY(capture.Has("Could not open file") || capture.Has("Could not find stream information"));
    QVERIFY(spyTime.isEmpty());
    QVERIFY(!player.PrepareVideo(1));
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(!server.waitForNewConnection(0));
}

void PlayerTest::prepareNeedsAFileAndASpeed()
{
    QVideoPlayer player(true);
    DebugCapture capture;
    QVERIFY(!player.PrepareVideo(1));
    QVERIFY(capture.Has("No video file opened"));
    QVERIFY(player.OpenVideo(m_sVideo));
    // A speed of 0 would divide the frame period by zero: refused.
    QVERIFY(!player.PrepareVideo(0));
    QVERIFY(!player.PrepareVideo(-2));
    QVERIFY(player.PrepareVideo(2));
    QVERIFY(capture.Has("SetVideoSpeed: 2"));
}

void PlayerTest::withoutPlayerNothingPlays()
{
    QVideoPlayer player(false);
    QSignalSpy spyFinish(&player, &QVideoPlayer::signal_sendPlayFinish);
    QVERIFY(!player.OpenVideo(m_sVideo));
    QVERIFY(!player.PrepareVideo(1));
    player.StartVideo();
    player.PauseVideo();
    player.SeekVideo(2);
    player.ResumeVideo();
    player.SetVideoSpeed(2);
    player.StopVideo();
    QCoreApplication::processEvents();
    QVERIFY(spyFinish.isEmpty());
}

void PlayerTest::playWithoutPrepareEndsAtOnce()
{
    QVideoPlayer player(true);
    QSignalSpy spyFrames(&player, &QVideoPlayer::signal_sendVideoFrameData);
    QSignalSpy spyFinish(&player, &QVideoPlayer::signal_sendPlayFinish);
    QVERIFY(player.OpenVideo(m_sVideo));
    player.StartVideo();
    QVERIFY(spyFinish.wait(kWaitMs));
    QVERIFY(spyFrames.isEmpty());
}
