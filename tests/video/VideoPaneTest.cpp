#include "VideoPaneTest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimeZone>
#include <QStackedWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "AppSettings.h"
#include "LogCapture.h"
#include "PublicDefsData.h"
#include "QCameraGraphicsView.h"
#include "QVideoPlayer.h"
#include "QVideoViewWidget.h"
#include "ThermalPhotoFile.h"
#include "VideoTestSupport.h"

using namespace VideoTest;

namespace {

constexpr int kSeconds = 7;

template <typename T> T* Child(QObject* pParent, const char* pszName)
{
    T* pChild = pParent->findChild<T*>(QString::fromLatin1(pszName));
    if (!pChild)
        qWarning() << "no child" << pszName;
    return pChild;
}

// The offline page's pane with its player bar, shown.
std::unique_ptr<QVideoViewWidget> MakeOfflinePane()
{
    auto pPane = std::make_unique<QVideoViewWidget>(0, true, true);
    pPane->SetPlayerVisible(true);
    pPane->GetVideoGraphicsView()->SetViewSize(240, 320, 0, 0);
    pPane->resize(808, 953);
    pPane->show();
    return pPane;
}

QString CurrentTime(QVideoViewWidget& pane) { return Child<QLabel>(&pane, "labelTimeCurrent")->text(); }

QImage PlayIcon(const char* pszPath)
{
    return QIcon(QString::fromLatin1(pszPath)).pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool ShowsIcon(QPushButton* pButton, const char* pszPath)
{
    return pButton->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32) == PlayIcon(pszPath);
}

// Every second the player bar showed, in order. The slider takes each frame's second just before the label does,
// so a wait on it also sees a second that a busy machine showed and replaced between two looks at the label.
class SecondsShown {
public:
    explicit SecondsShown(QVideoViewWidget& pane) : m_spy(Child<QSlider>(&pane, "sliderVideoPlayer"), &QSlider::valueChanged) {}
    QList<int> Seconds() const
    {
        QList<int> seconds;
        for (const QList<QVariant>& args : m_spy)
            seconds << args.at(0).toInt();
        return seconds;
    }
    bool WaitFor(int nSecond)
    {
        return QTest::qWaitFor([&] { return Seconds().contains(nSecond); }, kWaitMs);
    }
    void Clear() { m_spy.clear(); }

private:
    QSignalSpy m_spy;
};

const char* const kIconPlay = ":/icon/image/icon/player_play.png";
const char* const kIconPause = ":/icon/image/icon/player_pause.png";

// A camera pane whose recordings are named by times the test gives, one per recording.
class ClockedPane : public QVideoViewWidget {
public:
    ClockedPane() : QVideoViewWidget(0, false, true) {}
    QList<QDateTime> listTimes;

protected:
    QDateTime LocalTime() const override { return listTimes.value(m_nRecordings++); }

private:
    mutable int m_nRecordings = 0;
};

} // namespace

void VideoPaneTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sVideo = m_dir.filePath("seven.mp4");
    QVERIFY(RecordPictures(m_sVideo, SecondsOfPictures(kSeconds)));
}

void VideoPaneTest::init()
{
    m_pAppDir = std::make_unique<QTemporaryDir>();
    AppSettings::SetApplicationDirectory(m_pAppDir->path());
    g_bIsRecording = 0;
}

void VideoPaneTest::cleanup() { m_pAppDir.reset(); }

void VideoPaneTest::loadVideoShowsDurationAndFirstFrame()
{
    auto pPane = MakeOfflinePane();
    const QImage firstFrame = SecondPicture(0, QSize(240, 320));
    pPane->LoadVideo(m_sVideo, QStringLiteral("seven.mp4"), firstFrame);
    QCOMPARE(pPane->GetStackedWidget()->currentIndex(), 2);
    QCOMPARE(Child<QLabel>(pPane.get(), "labelTimeTotal")->text(), QStringLiteral("00:00:07"));
    QCOMPARE(CurrentTime(*pPane), QStringLiteral("00:00:00"));
    auto* pSlider = Child<QSlider>(pPane.get(), "sliderVideoPlayer");
    QCOMPARE(pSlider->maximum(), kSeconds);
    QCOMPARE(pSlider->value(), 0);
    QVERIFY(Child<QPushButton>(pPane.get(), "btnPlay")->isEnabled());
    QCameraGraphicsView* pView = pPane->GetVideoGraphicsView();
    QCOMPARE(pView->GetScene()->sceneRect().size().toSize(), QSize(240, 320));
    QVERIFY(ColourDistance(MeanColour(pView->GetSceneImage()), SecondColour(0)) <= 2);

    // A file that cannot be opened leaves the pane stopped: play does nothing.
    pPane->LoadVideo(m_dir.filePath("none.mp4"), QStringLiteral("none.mp4"), firstFrame);
    Child<QPushButton>(pPane.get(), "btnPlay")->click();
    QVERIFY(ShowsIcon(Child<QPushButton>(pPane.get(), "btnPlay"), kIconPlay));
}

void VideoPaneTest::playsToTheEndAndBackToTheFirstFrame()
{
    auto pPane = MakeOfflinePane();
    QSignalSpy spyFinish(pPane.get(), &QVideoViewWidget::signal_playFinish);
    const QImage firstFrame = SecondPicture(0, QSize(240, 320));
    pPane->LoadVideo(m_sVideo, QStringLiteral("seven.mp4"), firstFrame);
    // Turned and mirrored, as the offline page may have it.
    PhotoSaveInfo saveInfo;
    saveInfo.photo_rotate = 1;
    saveInfo.photo_mirror = 3;
    pPane->RotatePhoto(saveInfo, 90, false);
    QCOMPARE(pPane->GetVideoGraphicsView()->GetRotate(), 1);

    auto* pSpeed = Child<QPushButton>(pPane.get(), "btnPlaySpeed");
    pSpeed->click();
    QCOMPARE(pSpeed->text(), QStringLiteral("2X"));
    auto* pPlay = Child<QPushButton>(pPane.get(), "btnPlay");
    SecondsShown seconds(*pPane);
    pPlay->click();
    QVERIFY(ShowsIcon(pPlay, kIconPause));
    QVERIFY(seconds.WaitFor(3));
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));

    // Back to the first frame, unturned, and the next play starts at the beginning.
    QVERIFY(ShowsIcon(pPlay, kIconPlay));
    QCameraGraphicsView* pView = pPane->GetVideoGraphicsView();
    QCOMPARE(pView->GetRotate(), 0);
    QCOMPARE(pView->GetMirror(), 0);
    QCOMPARE(pView->GetScene()->sceneRect().size().toSize(), QSize(240, 320));
    QVERIFY(ColourDistance(MeanColour(pView->GetSceneImage()), SecondColour(0)) <= 2);
    QCOMPARE(CurrentTime(*pPane), QStringLiteral("00:00:00"));
    seconds.Clear();
    pPlay->click();
    QVERIFY(ShowsIcon(pPlay, kIconPause));
    QVERIFY(seconds.WaitFor(1));
    pPane->StopVideo();
    QVERIFY(ShowsIcon(pPlay, kIconPlay));
}

void VideoPaneTest::sliderSeeksWhilePaused()
{
    auto pPane = MakeOfflinePane();
    pPane->LoadVideo(m_sVideo, QStringLiteral("seven.mp4"), SecondPicture(0, QSize(240, 320)));
    auto* pPlay = Child<QPushButton>(pPane.get(), "btnPlay");
    auto* pSlider = Child<QSlider>(pPane.get(), "sliderVideoPlayer");
    SecondsShown seconds(*pPane);
    pPlay->click();
    // Held at once: on a busy machine the pictures on their way may lag the player by seconds, so a press made
    // when one of them showed could find the video played to its end.
    QVERIFY(ShowsIcon(pPlay, kIconPause));

    emit pSlider->sliderPressed();
    QVERIFY(ShowsIcon(pPlay, kIconPlay));
    // A user's drag takes a while: the pictures sent before the pause arrive meanwhile and are passed over.
    QCoreApplication::sendPostedEvents();
    emit pSlider->sliderMoved(5);
    QCOMPARE(CurrentTime(*pPane), QStringLiteral("00:00:05"));
    QCOMPARE(pSlider->value(), 5);
    seconds.Clear();
    emit pSlider->sliderReleased();
    QVERIFY(ShowsIcon(pPlay, kIconPause));
    QVERIFY(seconds.WaitFor(6));
    // Playing went on from the second sought.
    QCOMPARE(seconds.Seconds().first(), 6);
    pPane->StopVideo();
}

void VideoPaneTest::sliderOnAStoppedVideoStartsItThere()
{
    auto pPane = MakeOfflinePane();
    pPane->LoadVideo(m_sVideo, QStringLiteral("seven.mp4"), SecondPicture(0, QSize(240, 320)));
    auto* pPlay = Child<QPushButton>(pPane.get(), "btnPlay");
    auto* pSlider = Child<QSlider>(pPane.get(), "sliderVideoPlayer");
    QSignalSpy spyFinish(pPane.get(), &QVideoViewWidget::signal_playFinish);
    SecondsShown seconds(*pPane);

    emit pSlider->sliderPressed();
    emit pSlider->sliderMoved(4);
    emit pSlider->sliderReleased();
    QVERIFY(ShowsIcon(pPlay, kIconPause));
    QVERIFY(seconds.WaitFor(5));
    pPane->PauseVideo();
    QVERIFY(ShowsIcon(pPlay, kIconPlay));
    pPane->StopVideo();
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));
}

void VideoPaneTest::destroyingWhilePlayingStopsThePlayer()
{
    auto pPane = MakeOfflinePane();
    pPane->LoadVideo(m_sVideo, QStringLiteral("seven.mp4"), SecondPicture(0, QSize(240, 320)));
    SecondsShown seconds(*pPane);
    Child<QPushButton>(pPane.get(), "btnPlay")->click();
    QVERIFY(seconds.WaitFor(1));
    pPane->PauseVideo();
    pPane.reset();
    // The frames still queued for the pane go with it.
    QCoreApplication::processEvents();
}

void VideoPaneTest::recordingHoldsEveryRenderedPicture()
{
    if (!HasTools())
        QSKIP("ffprobe and ffmpeg are needed to look at the file");
    QVideoViewWidget pane(0, false, true);
    pane.GetCameraGraphicsView()->SetViewSize(288, 384, 0, 0);
    pane.GetStackedWidget()->setCurrentIndex(1);
    pane.resize(808, 953);
    pane.show();
    const QImage picture = SecondPicture(4, QSize(256, 192));
    pane.SetCameraImage(picture, picture);
    QSignalSpy spyEncode(&pane, &QVideoViewWidget::signal_encodeFrame);
    QSignalSpy spyFinish(&pane, &QVideoViewWidget::signal_recordFinish);
    // A frame for each tick, however late a loaded machine runs the pane's timer.
    pane.GetVideoPlayer()->SetRecordClock(PictureClock());

    QVERIFY(pane.StartRecord());
    QTRY_VERIFY_WITH_TIMEOUT(spyEncode.count() >= 30, kWaitMs);
    const QString sPath = g_sRecordFilePath;
    pane.StopRecord();
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));
    QCOMPARE(spyFinish.at(0).at(0).toBool(), true);
    QVERIFY(pane.GetVideoPlayer()->EndRecordings(kWaitMs));

    const Probe probe = ProbeFile(sPath);
    QCOMPARE(probe.sCodec, QStringLiteral("h264"));
    QCOMPARE(probe.nWidth, 288);
    QCOMPARE(probe.nHeight, 384);
    QCOMPARE(probe.sFrameRate, QStringLiteral("25/1"));
    QCOMPARE(probe.nFrames, spyEncode.count());
    QVERIFY(qAbs(probe.dDuration - spyEncode.count() / 25.0) < 0.001);
    const QImage rendered = spyEncode.last().at(0).value<QImage>();
    QCOMPARE(rendered.format(), QImage::Format_RGB32);
    const QImage decoded = DecodedFrame(sPath, probe.nFrames - 1);
    QVERIFY2(ColourDistance(MeanColour(decoded), MeanColour(rendered)) <= 6,
             qPrintable(MeanColour(decoded).name() + " " + MeanColour(rendered).name()));
}

void VideoPaneTest::recordingThatCannotStartIsReportedFailed()
{
    // "Photo" is taken by a file: no recording can be written there.
    QFile blocker(QDir(m_pAppDir->path()).filePath("Photo"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVideoViewWidget pane(0, false, true);
    pane.GetCameraGraphicsView()->SetViewSize(288, 384, 0, 0);
    pane.show();
    QSignalSpy spyFinish(&pane, &QVideoViewWidget::signal_recordFinish);
    auto* pRecord = pane.findChild<QPushButton*>(QStringLiteral("btnRecord"));
    QVERIFY(pRecord);
    const LogCapture log;
    pRecord->click();
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));
    QCOMPARE(spyFinish.at(0).at(0).toBool(), false);
    QCOMPARE(g_bIsRecording, 0);
    // The log says why.
    QCOMPARE(log.Texts().filter(QStringLiteral("recording not begun: no file can be made in %1 (%2)")
                                    .arg(blocker.fileName(), QString::fromLocal8Bit(std::strerror(ENOTDIR))))
                 .size(),
             1);
    // The toolbar is back at rest: the next click starts a recording again.
    QVERIFY(pRecord->isEnabled());
    QVERIFY(ShowsIcon(pRecord, ":/icon/image/icon/record.png"));
}

// The recorder's word on a finished file reaches the page: saved or not, and for a saved one how many pictures
// its disk made it drop.
void VideoPaneTest::recordingThatLostPicturesSaysHowMany()
{
    QVideoViewWidget pane(0, false, true);
    QSignalSpy spyFinish(&pane, &QVideoViewWidget::signal_recordFinish);
    QSignalSpy spyLost(&pane, &QVideoViewWidget::signal_recordPicturesLost);
    emit pane.GetVideoPlayer()->signal_recordFinished(true, 0);
    emit pane.GetVideoPlayer()->signal_recordFinished(true, 52);
    emit pane.GetVideoPlayer()->signal_recordFinished(false, 9);
    QCOMPARE(spyFinish.count(), 3);
    QCOMPARE(spyFinish.at(1).at(0).toBool(), true);
    QCOMPARE(spyFinish.at(2).at(0).toBool(), false);
    QCOMPARE(spyLost.count(), 1);
    QCOMPARE(spyLost.first().at(0).toLongLong(), 52);
}

void VideoPaneTest::recordingNeverReplacesAFile_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    const QDateTime time(QDate(2024, 5, 6), QTime(7, 8, 9));
    QTest::newRow("start, stop and start in one second") << time << time;
    // The autumn clock change: 02:30:11 comes twice, an hour apart, and names both recordings alike.
    const QTimeZone zone("Europe/Berlin");
    if (zone.isValid()) {
        const QDateTime summer = QDateTime(QDate(2023, 10, 29), QTime(0, 30, 11), Qt::UTC).toTimeZone(zone);
        QTest::newRow("the hour repeated at the clock change") << summer << summer.addSecs(3600);
    }
}

void VideoPaneTest::recordingNeverReplacesAFile()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    if (!HasTools())
        QSKIP("ffprobe and ffmpeg are needed to look at the files");
    const QString sStamp = first.toString("yyyyMMddhhmmss");
    QCOMPARE(second.toString("yyyyMMddhhmmss"), sStamp);
    const QString sFolder = QDir(m_pAppDir->path()).filePath("Photo");
    {
        ClockedPane pane;
        pane.listTimes = {first, second};
        QSignalSpy spyFinish(&pane, &QVideoViewWidget::signal_recordFinish);
        // The pictures are handed over here, as the pane's recording timer would.
        for (const int nPictures : {12, 7}) {
            QVERIFY(pane.StartRecord());
            for (int n = 0; n < nPictures; ++n)
                emit pane.signal_encodeFrame(SecondPicture(nPictures));
            pane.StopRecord();
        }
        QTRY_COMPARE_WITH_TIMEOUT(spyFinish.count(), 2, kWaitMs);
        QVERIFY(pane.GetVideoPlayer()->EndRecordings(kWaitMs));
        QVERIFY(spyFinish.at(0).at(0).toBool() && spyFinish.at(1).at(0).toBool());
    }
    QCOMPARE(QDir(sFolder).entryList(QDir::Files), QStringList({sStamp + ".mp4", sStamp + "_1.mp4"}));
    for (const int nPictures : {12, 7}) {
        const QString sPath = QDir(sFolder).filePath(nPictures == 12 ? sStamp + ".mp4" : sStamp + "_1.mp4");
        QCOMPARE(ProbeFile(sPath).nFrames, nPictures);
        QVERIFY(ColourDistance(MeanColour(DecodedFrame(sPath, 0)), SecondColour(nPictures)) <= 6);
    }
}

void VideoPaneTest::recordingOnAFullDisk_data()
{
    QTest::addColumn<QString>("sSize");
    QTest::addColumn<QString>("sWhenFull");
    QTest::addColumn<QByteArray>("output");
    // "Recording failed", and nothing left in the photo folder.
    QTest::newRow("full before the recording") << "64k" << "before"
                                               << QByteArray("disk full\nrecording finished: 0\nphoto folder:\n");
    // The recording is saved, and kept as written when its rewrite does not fit: it plays, the user is told, and the
    // log says what failed.
    QTest::newRow("full when the recording ends")
        << "2m" << "after"
        << QByteArray("disk nearly full\nrecording finished: 1\nkept without its length\n"
                      "logged: the copy cannot be written\nphoto folder: <time>.mp4\nholds pictures: 1\n");
    // "Recording failed", the file that holds what reached the disk named, and the log says why.
    QTest::newRow("full during the recording")
        << "2m" << "during"
        << QByteArray("disk full\nrecording finished: 0\nleft: <time>.mp4\nlogged: recording file "
                      + QFile::encodeName(QStringLiteral("%1/full-during/Photo/<time>.mp4")) + " failed ("
                      + QByteArray(std::strerror(ENOSPC))
                      + "): kept as far as it was written\nphoto folder: <time>.mp4\nholds pictures: 1\n");
}

void VideoPaneTest::recordingOnAFullDisk()
{
    QFETCH(QString, sSize);
    QFETCH(QString, sWhenFull);
    QFETCH(QByteArray, output);
    output.replace("%1", QFile::encodeName(m_dir.path()));
    // The application directory on a small file system that fills up; mounted for the recording process alone,
    // in a namespace of its own.
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"-rm", "sh", "-c", "mount -t tmpfs -o size=64k none \"$0\"", m_dir.path()});
    if (!probe.waitForFinished(kWaitMs) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        QSKIP("no file system of our own can be mounted here");
    const QString sAppDir = m_dir.filePath("full-" + sWhenFull);
    QDir().mkpath(sAppDir);
    QProcess child;
    child.start(QStringLiteral("unshare"),
                {"-rm", "sh", "-c", "mount -t tmpfs -o size=$2 none \"$0\" && exec \"$1\" \"$0\" \"$3\"", sAppDir,
                 QStringLiteral(CORVALE_FULL_DISK_CHILD), sSize, sWhenFull});
    // Six seconds of pictures are encoded first, which a loaded machine takes its time over.
    QVERIFY(child.waitForFinished(4 * kWaitMs));
    const QByteArray written = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             written + child.readAllStandardError());
    QCOMPARE(written, output);
}
