#include "RecorderTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "DebugCapture.h"
#include "LogCapture.h"
#include "QVideoPlayer.h"
#include "RecorderThread.h"
#include "RecordingFile.h"
#include "RecordingNote.h"
#include "VideoTestSupport.h"

using namespace VideoTest;

namespace {
// Flat colours come back from YUV 4:2:0 within a few steps.
constexpr int kColourTolerance = 6;
// What an abrupt end may cost a recording at most.
constexpr int kSecondsAnEndMayCost = 2;

// The threads of this process with the given name, as /proc/self/task folders.
QStringList TasksNamed(const QByteArray& name)
{
    QStringList listTasks;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& sTask : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(sTask + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            listTasks << tasks.filePath(sTask);
    }
    return listTasks;
}

// A field of a thread's status file ("State", "voluntary_ctxt_switches"), empty when missing.
QByteArray TaskStatus(const QString& sTask, const QByteArray& field)
{
    QFile status(sTask + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return QByteArray();
}

// The system call a thread waits in (its number), -1 when it runs or cannot be seen.
long TaskSyscall(const QString& sTask)
{
    QFile file(sTask + QStringLiteral("/syscall"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool bIsNumber = false;
    const long nCall = file.readAll().split(' ').value(0).trimmed().toLong(&bIsNumber);
    return bIsNumber ? nCall : -1;
}

// Bytes waiting in a pipe for its reader.
int PipeBytesWaiting(int nReader)
{
    int nBytes = -1;
    return ::ioctl(nReader, FIONREAD, &nBytes) == 0 ? nBytes : -1;
}

// What differs from the recorder's stream (H.264, 288 x 384, 25 frames per second); empty when nothing does.
QString StreamFault(const Probe& probe)
{
    if (!probe.bValid)
        return QStringLiteral("ffprobe cannot read the file");
    const QString sFound =
        QStringLiteral("%1 %2x%3 %4").arg(probe.sCodec).arg(probe.nWidth).arg(probe.nHeight).arg(probe.sFrameRate);
    return sFound == QLatin1String("h264 288x384 25/1") ? QString() : sFound;
}
} // namespace

void RecorderTest::init()
{
    QVERIFY(m_dir.isValid());
    if (!HasTools())
        QSKIP("ffprobe and ffmpeg are needed to look at the files");
}

void RecorderTest::recordingIsH264At25FramesPerSecond()
{
    const QString sPath = m_dir.filePath("three.mp4");
    const QVector<QImage> vPictures = SecondsOfPictures(3);
    QVERIFY(RecordPictures(sPath, vPictures));

    const Probe probe = ProbeFile(sPath);
    QVERIFY(probe.bValid);
    QCOMPARE(probe.sCodec, QStringLiteral("h264"));
    QCOMPARE(probe.nWidth, 288);
    QCOMPARE(probe.nHeight, 384);
    QCOMPARE(probe.sFrameRate, QStringLiteral("25/1"));
    QCOMPARE(probe.sAvgFrameRate, QStringLiteral("25/1"));
    QCOMPARE(probe.sColourRange, QStringLiteral("pc"));
    // Every picture is in the file, the last ones the encoder held back included.
    QCOMPARE(probe.nFrames, vPictures.size());
    QVERIFY2(qAbs(probe.dDuration - vPictures.size() / 25.0) < 0.001, qPrintable(QString::number(probe.dDuration)));

    for (int nIndex : {0, 30, 74}) {
        const QImage frame = DecodedFrame(sPath, nIndex);
        QVERIFY(!frame.isNull());
        const QColor mean = MeanColour(frame);
        const QColor expected = SecondColour(nIndex / kFrameRate);
        QVERIFY2(ColourDistance(mean, expected) <= kColourTolerance,
                 qPrintable(QStringLiteral("frame %1: %2 for %3").arg(nIndex).arg(mean.name(), expected.name())));
    }
}

void RecorderTest::otherSizesAreFittedIntoTheFrame()
{
    // A view turned by 90 degrees renders 384 x 288: it is fitted into the frame with black above and below.
    const QString sPath = m_dir.filePath("turned.mp4");
    QVERIFY(RecordPictures(sPath, QVector<QImage>(10, SecondPicture(2, QSize(384, 288)))));
    const Probe probe = ProbeFile(sPath);
    QCOMPARE(probe.nWidth, 288);
    QCOMPARE(probe.nHeight, 384);
    QCOMPARE(probe.nFrames, 10);
    const QImage frame = DecodedFrame(sPath, 5);
    QVERIFY(ColourDistance(MeanColour(frame, 0.5), SecondColour(2)) <= kColourTolerance);
    // 288 x 216 of picture: 84 rows of black above and below.
    QVERIFY(ColourDistance(MeanColour(frame.copy(0, 0, 288, 70)), Qt::black) <= kColourTolerance);
    QVERIFY(ColourDistance(MeanColour(frame.copy(0, 314, 288, 70)), Qt::black) <= kColourTolerance);
}

void RecorderTest::onlyRgb32PicturesAreEncoded()
{
    const QString sPath = m_dir.filePath("formats.mp4");
    QVector<QImage> vPictures(8, SecondPicture(0));
    vPictures << SecondPicture(1).convertToFormat(QImage::Format_ARGB32);
    vPictures << SecondPicture(1).convertToFormat(QImage::Format_RGB888);
    DebugCapture capture;
    QVERIFY(RecordPictures(sPath, vPictures));
    QVERIFY(capture.Has("Unsupported image format"));
    QCOMPARE(ProbeFile(sPath).nFrames, 8);
}

void RecorderTest::stopWithoutRecordingSucceeds()
{
    QVideoPlayer player(false);
    QSignalSpy spyFinished(&player, &QVideoPlayer::signal_recordFinished);
    const RecordEnd end = StopAndWait(player);
    QVERIFY(!end.bTold);
    QVERIFY(!player.IsRecordFailed());
    QCOMPARE(spyFinished.count(), 0);
}

void RecorderTest::setUpFailureIsReportedAtStart()
{
    const QString sPath = m_dir.filePath("missing/folder.mp4");
    QVideoPlayer player(false);
    DebugCapture capture;
    const LogCapture log;
    QVERIFY(!player.StartRecord(sPath));
    QVERIFY(capture.Has("Could not open output file"));
    // The log says why.
    QCOMPARE(log.Texts().filter(QStringLiteral("recording file %1 not begun: it cannot be made (%2)")
                                    .arg(sPath, QString::fromLocal8Bit(std::strerror(ENOENT))))
                 .size(),
             1);
    player.slot_encodeFrame(SecondPicture(0));
    const RecordEnd end = StopAndWait(player);
    QVERIFY(end.bTold && !end.bIsSaved);
    QVERIFY(!QFileInfo::exists(sPath));
    // Once finished, nothing is recording any more, and nothing more is told.
    QVERIFY(!StopAndWait(player).bTold);
}

void RecorderTest::failedWriteEndsTheRecording()
{
    // Every write to this device fails with "no space left".
    const QString sFull = QStringLiteral("/dev/full");
    if (!QFileInfo(sFull).isWritable())
        QSKIP("no /dev/full to write to");
    QVideoPlayer player(false);
    DebugCapture capture;
    const bool bIsStarted = player.StartRecord(sFull);
    // Several fragments' worth: the first whole one is written, and fails, on the recorder's thread.
    for (int n = 0; bIsStarted && n < 5 * RecorderThread::kGopSize; ++n)
        player.slot_encodeFrame(SecondPicture(n % 7));
    QTRY_VERIFY_WITH_TIMEOUT(!bIsStarted || player.IsRecordFailed(), kWaitMs);
    const RecordEnd end = StopAndWait(player);
    QVERIFY(end.bTold && !end.bIsSaved);
    // The device is never taken for a file of ours.
    QVERIFY(QFileInfo::exists(sFull));
}

void RecorderTest::startingAgainFinishesThePreviousFile()
{
    const QString sFirst = m_dir.filePath("first.mp4");
    const QString sSecond = m_dir.filePath("second.mp4");
    QVideoPlayer player(false);
    QVERIFY(player.StartRecord(sFirst));
    for (int n = 0; n < 12; ++n)
        player.slot_encodeFrame(SecondPicture(0));
    QVERIFY(player.StartRecord(sSecond));
    for (int n = 0; n < 7; ++n)
        player.slot_encodeFrame(SecondPicture(1));
    QVERIFY(StopAndWait(player).bIsSaved);
    QCOMPARE(ProbeFile(sFirst).nFrames, 12);
    QCOMPARE(ProbeFile(sSecond).nFrames, 7);
}

void RecorderTest::destroyingTheRecorderFinishesTheFile()
{
    const QString sPath = m_dir.filePath("destroyed.mp4");
    {
        QVideoPlayer player(true);
        QVERIFY(player.StartRecord(sPath));
        for (int n = 0; n < 20; ++n)
            player.slot_encodeFrame(SecondPicture(3));
        // What is left is the file's end and its rewrite, which the player's end waits for.
        QTRY_COMPARE_WITH_TIMEOUT(player.RecordedFrames(), int64_t(20), kWaitMs);
    }
    QCOMPARE(ProbeFile(sPath).nFrames, 20);
}

namespace {
// Another process records nPictures and goes on running, its recording unfinished.
void StartRecording(QProcess& child, const QString& sPath, int nPictures)
{
    child.start(QStringLiteral(CORVALE_RECORD_CHILD), {sPath, QString::number(nPictures)});
    QVERIFY(child.waitForStarted(kWaitMs));
    QByteArray output;
    while (!output.contains('\n') && child.waitForReadyRead(kWaitMs))
        output += child.readAllStandardOutput();
    QCOMPARE(output.trimmed(), QByteArray("recorded ") + QByteArray::number(nPictures));
}

// The recording process is killed without a chance to finish.
void Kill(QProcess& child)
{
    child.kill();
    QVERIFY(child.waitForFinished(kWaitMs));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

// Records nPictures in another process, which is then killed without a chance to finish.
void RecordAndKill(const QString& sPath, int nPictures)
{
    QProcess child;
    StartRecording(child, sPath, nPictures);
    if (!QTest::currentTestFailed())
        Kill(child);
}

bool WriteFile(const QString& sPath, const QByteArray& bytes)
{
    QFile file(sPath);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& sPath)
{
    QFile file(sPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The note of a recording as an earlier version wrote it: empty, naming no writer.
bool NoteWithoutWriter(const QString& sPath)
{
    return WriteFile(RecordingFile::NotePath(sPath), QByteArray());
}

QStringList Entries(const QString& sFolder)
{
    return QDir(sFolder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

// The recorder's own thread sleeps while no picture comes: once asleep it is not woken again, however long the
// recording lasts without a picture, and the stop still ends it.
void RecorderTest::recorderThreadSleepsBetweenPictures()
{
    const QString sPath = m_dir.filePath("waiting.mp4");
    QVideoPlayer player(false);
    QVERIFY(player.StartRecord(sPath));
    player.slot_encodeFrame(SecondPicture(0));
    QStringList listTasks;
    QTRY_VERIFY_WITH_TIMEOUT((listTasks = TasksNamed("RecorderThread")).size() == 1, kWaitMs);
    const QString sTask = listTasks.first();
    QTRY_COMPARE_WITH_TIMEOUT(player.RecordedFrames(), int64_t(1), kWaitMs);
    QTRY_VERIFY(TaskStatus(sTask, "State").startsWith('S'));
    const QByteArray wakes = TaskStatus(sTask, "voluntary_ctxt_switches");
    QVERIFY(!wakes.isEmpty());
    // Long enough for several wakes of a thread that polls a flag.
    QTest::qWait(400);
    QCOMPARE(TaskStatus(sTask, "voluntary_ctxt_switches"), wakes);
    player.slot_encodeFrame(SecondPicture(0));
    QVERIFY(StopAndWait(player).bIsSaved);
    QTRY_VERIFY_WITH_TIMEOUT(TasksNamed("RecorderThread").isEmpty(), kWaitMs);
    QCOMPARE(ProbeFile(sPath).nFrames, 2);
}

// The recorder tells each picture it is done with, as its packets are written, with the count done so far: whoever
// waits for it to catch up wakes on that instead of looking again and again.
void RecorderTest::recorderTellsEachPictureDone()
{
    RecorderThread recorder(PictureClock());
    QVector<qint64> vTold;
    // Told on the recorder's thread, collected here in the test's.
    connect(&recorder, &RecorderThread::signal_picturesDone, this, [&vTold](qint64 nDone) { vTold << nDone; },
            Qt::QueuedConnection);
    QVERIFY(recorder.InitRecord(m_dir.filePath("told.mp4")));
    recorder.BeginRecord();
    for (int n = 0; n < 3; ++n)
        recorder.slot_encodeFrame(SecondPicture(n));
    QTRY_COMPARE_WITH_TIMEOUT(vTold, (QVector<qint64>{1, 2, 3}), kWaitMs);
    QCOMPARE(recorder.FramesEncoded(), int64_t(3));
    recorder.FinishRecord();
    QVERIFY(recorder.wait(kWaitMs));
    QCOMPARE(ProbeFile(m_dir.filePath("told.mp4")).nFrames, 3);
}

namespace {
// A destination that stalls: a pipe whose reader reads nothing until it is released, so that once its page is full
// every write to it waits, as on a disk that stops answering. Released, it reads all that comes into a file until
// the writer closes it; dropped, its reader goes and the waiting write fails.
class HeldPipe {
public:
    explicit HeldPipe(const QString& sPath) : m_sPath(sPath)
    {
        const QByteArray path = QFile::encodeName(sPath);
        if (::mkfifo(path.constData(), 0600) != 0)
            return;
        m_nReader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        // A pipe of one page is full after the first write or two.
        if (m_nReader >= 0)
            ::fcntl(m_nReader, F_SETPIPE_SZ, 4096);
        // Once the reader goes, writes fail instead of ending the process.
        m_fnPreviousHandler = std::signal(SIGPIPE, SIG_IGN);
    }
    ~HeldPipe()
    {
        Drop();
        std::signal(SIGPIPE, m_fnPreviousHandler);
    }
    HeldPipe(const HeldPipe&) = delete;
    HeldPipe& operator=(const HeldPipe&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_nReader >= 0; }
    [[nodiscard]] int BytesWaiting() const { return PipeBytesWaiting(m_nReader); }
    // A descriptor that writes into the pipe, for the recorder, which writes through the descriptor it is given.
    [[nodiscard]] int Writer() const
    {
        const int nWriter = ::open(QFile::encodeName(m_sPath).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (nWriter >= 0)
            ::fcntl(nWriter, F_SETFL, ::fcntl(nWriter, F_GETFL) & ~O_NONBLOCK);
        return nWriter;
    }

    // Reads everything from now on into sCopy, on a thread of its own, until the writer closes the pipe.
    void ReleaseInto(const QString& sCopy)
    {
        const int nReader = m_nReader.load();
        ::fcntl(nReader, F_SETFL, ::fcntl(nReader, F_GETFL) & ~O_NONBLOCK);
        m_pReader.reset(QThread::create([this, nReader, sCopy] {
            QFile copy(sCopy);
            if (!copy.open(QIODevice::WriteOnly))
                return;
            char buffer[65536];
            ssize_t nRead = 0;
            while ((nRead = ::read(nReader, buffer, sizeof(buffer))) > 0)
                copy.write(buffer, nRead);
            m_bReadToTheEnd = nRead == 0;
        }));
        m_pReader->start();
    }
    // Whether the released reader read until the writer closed the pipe.
    [[nodiscard]] bool WaitForTheEnd()
    {
        return m_pReader && m_pReader->wait(kWaitMs) && m_bReadToTheEnd;
    }
    // The reader goes (a released one once it has read to the end).
    void Drop()
    {
        if (m_pReader)
            m_pReader->wait();
        const int nOpen = m_nReader.exchange(-1);
        if (nOpen >= 0)
            ::close(nOpen);
    }

private:
    QString m_sPath;
    std::atomic<int> m_nReader{-1};
    std::unique_ptr<QThread> m_pReader;
    std::atomic<bool> m_bReadToTheEnd{false};
    void (*m_fnPreviousHandler)(int) = SIG_DFL;
};

// Runs its action on a thread of its own unless disarmed before a deadline that only catches a hang.
class Watchdog {
public:
    Watchdog(int nDeadlineMs, std::function<void()> fnAction)
        : m_pThread(QThread::create([this, nDeadlineMs, fnAction = std::move(fnAction)] {
              if (!m_disarmed.tryAcquire(1, nDeadlineMs)) {
                  m_bFired = true;
                  fnAction();
              }
          }))
    {
        m_pThread->start();
    }
    ~Watchdog() { Disarm(); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    [[nodiscard]] bool HasFired() const { return m_bFired; }
    // Ends the watch; whether the action ran.
    bool Disarm()
    {
        m_disarmed.release();
        m_pThread->wait();
        return m_bFired;
    }

private:
    QSemaphore m_disarmed;
    std::atomic<bool> m_bFired{false};
    std::unique_ptr<QThread> m_pThread;
};

// The recorder's own thread, once it has named itself.
QString RecorderTask()
{
    QStringList listTasks;
    if (!QTest::qWaitFor([&listTasks] { return (listTasks = TasksNamed("RecorderThread")).size() == 1; }, kWaitMs))
        return QString();
    return listTasks.first();
}

// Whether a call queued for the window's thread runs.
bool WindowAnswers(QObject& receiver)
{
    bool bCalled = false;
    QMetaObject::invokeMethod(
        &receiver, [&bCalled] { bCalled = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&bCalled] { return bCalled; }, kWaitMs);
}

// Pictures of noise, which the encoder cannot make small, handed over one after the other.
class NoiseFeed {
public:
    explicit NoiseFeed(QVideoPlayer& player) : m_player(player) {}
    void HandOver(int nPictures)
    {
        for (int n = 0; n < nPictures; ++n, ++m_nHandedOver)
            m_player.slot_encodeFrame(m_vNoise[m_nHandedOver % m_vNoise.size()]);
    }
    [[nodiscard]] int HandedOver() const { return m_nHandedOver; }
    // More than the pictures that may wait for the recorder.
    static int MoreThanMayWait()
    {
        return int(RecorderThread::kMaxWaitingBytes / NoisePicture().sizeInBytes()) + 2 * RecorderThread::kGopSize;
    }

private:
    QVideoPlayer& m_player;
    const QVector<QImage> m_vNoise = {NoisePicture(), NoisePicture(), NoisePicture(), NoisePicture()};
    int m_nHandedOver = 0;
};
} // namespace

// The window's thread hands pictures over and goes on answering while the writes wait on the recorder's thread;
// the stop, while a write is still held, returns at once, and the recording finishes on its own once the write
// comes back.
void RecorderTest::stalledWriteLeavesTheWindowAnswering()
{
    const QString sPath = m_dir.filePath("stalled.mp4");
    HeldPipe pipe(sPath);
    QVERIFY(pipe.IsOpen());
    QVideoPlayer player(false);
    player.SetRecordClock(PictureClock());
    QSignalSpy spyFinished(&player, &QVideoPlayer::signal_recordFinished);
    // Should the window's thread itself wait in a write, the reader goes away after a deadline that only catches
    // that hang: the write fails, the thread comes back, and the test fails.
    Watchdog watchdog(kWaitMs, [&pipe] { pipe.Drop(); });

    QVERIFY(player.StartRecord(sPath, pipe.Writer()));
    NoiseFeed feed(player);
    feed.HandOver(6 * RecorderThread::kGopSize);
    QVERIFY2(!watchdog.HasFired(), "the window's thread waited for the write");
    // The pipe fills up, and the recorder's own thread waits in its write.
    const QString sTask = RecorderTask();
    QVERIFY(!sTask.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(TaskSyscall(sTask), long(SYS_write), kWaitMs);
    QVERIFY(pipe.BytesWaiting() > 0);

    // Meanwhile the window's thread hands over more pictures than may wait, which costs it nothing: the ones
    // beyond are dropped, and a queued call runs.
    DebugCapture capture;
    const int64_t nEncoded = player.RecordedFrames();
    feed.HandOver(NoiseFeed::MoreThanMayWait());
    QVERIFY(WindowAnswers(player));
    QVERIFY(!watchdog.HasFired());
    QVERIFY(capture.Has("pictures are dropped"));
    QCOMPARE(player.RecordedFrames(), nEncoded);
    QVERIFY(player.RecordPicturesLost() > 0);

    // The stop comes back while the write is still held: the recorder's thread still waits in it, and the window
    // goes on answering.
    player.StopRecord();
    QVERIFY2(!watchdog.HasFired(), "the stop waited for the write");
    QCOMPARE(TaskSyscall(sTask), long(SYS_write));
    QVERIFY(WindowAnswers(player));
    QCOMPARE(spyFinished.count(), 0);
    QVERIFY(!watchdog.Disarm());

    // The reader goes: the waiting write fails, and the recording finishes on its own, as failed.
    pipe.Drop();
    QVERIFY(spyFinished.count() == 1 || spyFinished.wait(kWaitMs));
    QCOMPARE(spyFinished.first().at(0).toBool(), false);
    QVERIFY(player.EndRecordings(kWaitMs));
    QVERIFY(QFileInfo(sPath).exists());
}

// A new recording starts while the previous one is still held in a write: the start does not wait for it, the new
// recording is made whole, and the previous one finishes once its write comes back.
void RecorderTest::startingAgainDoesNotWaitForAStalledRecording()
{
    const QString sStalled = m_dir.filePath("held.mp4");
    const QString sNext = m_dir.filePath("next.mp4");
    HeldPipe pipe(sStalled);
    QVERIFY(pipe.IsOpen());
    QVideoPlayer player(false);
    player.SetRecordClock(PictureClock());
    QSignalSpy spyFinished(&player, &QVideoPlayer::signal_recordFinished);
    Watchdog watchdog(kWaitMs, [&pipe] { pipe.Drop(); });

    QVERIFY(player.StartRecord(sStalled, pipe.Writer()));
    NoiseFeed feed(player);
    feed.HandOver(6 * RecorderThread::kGopSize);
    const QString sTask = RecorderTask();
    QVERIFY(!sTask.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(TaskSyscall(sTask), long(SYS_write), kWaitMs);

    QVERIFY(player.StartRecord(sNext));
    QVERIFY2(!watchdog.HasFired(), "the start waited for the previous recording");
    QCOMPARE(TaskSyscall(sTask), long(SYS_write));
    for (const QImage& picture : SecondsOfPictures(1))
        player.slot_encodeFrame(picture);
    player.StopRecord();
    QVERIFY(spyFinished.count() == 1 || spyFinished.wait(kWaitMs));
    QCOMPARE(spyFinished.first().at(0).toBool(), true);
    QCOMPARE(TaskSyscall(sTask), long(SYS_write));
    QVERIFY(!watchdog.Disarm());

    pipe.Drop();
    QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 2, kWaitMs);
    QCOMPARE(spyFinished.at(1).at(0).toBool(), false);
    QVERIFY(player.EndRecordings(kWaitMs));
    QCOMPARE(ProbeFile(sNext).nFrames, kFrameRate);
}

void RecorderTest::stalledDiskKeepsTheRecordingsClock_data()
{
    QTest::addColumn<bool>("bStopWhileHeld");
    QTest::newRow("the disk answers again before the stop") << false;
    QTest::newRow("stopped while the disk still holds the writes") << true;
}

// A disk that holds the writes longer than the pictures waiting may cover: the pictures beyond are dropped, and
// the file keeps its clock (the time they cover passes in it, up to the stop even when the disk holds the writes
// until then), and the loss is told with its count.
void RecorderTest::stalledDiskKeepsTheRecordingsClock()
{
    QFETCH(bool, bStopWhileHeld);
    const QString sPath = m_dir.filePath(bStopWhileHeld ? "held-at-stop.mp4" : "slow.mp4");
    const QString sCopy = sPath + "-copy.mp4";
    HeldPipe pipe(sPath);
    QVERIFY(pipe.IsOpen());
    LogCapture log;
    QVideoPlayer player(false);
    player.SetRecordClock(PictureClock());
    QSignalSpy spyFinished(&player, &QVideoPlayer::signal_recordFinished);
    Watchdog watchdog(4 * kWaitMs, [&pipe] { pipe.Drop(); });

    QVERIFY(player.StartRecord(sPath, pipe.Writer()));
    NoiseFeed feed(player);
    feed.HandOver(6 * RecorderThread::kGopSize);
    const QString sTask = RecorderTask();
    QVERIFY(!sTask.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(TaskSyscall(sTask), long(SYS_write), kWaitMs);
    feed.HandOver(NoiseFeed::MoreThanMayWait());
    const int64_t nLost = player.RecordPicturesLost();
    QVERIFY(nLost > 0);

    if (bStopWhileHeld) {
        // The stop comes while the recorder still waits in its write; the disk answers afterwards.
        player.StopRecord();
        QCOMPARE(TaskSyscall(sTask), long(SYS_write));
        QCOMPARE(spyFinished.count(), 0);
        pipe.ReleaseInto(sCopy);
    } else {
        // The disk answers again; once the recorder has caught up, the recording goes on.
        pipe.ReleaseInto(sCopy);
        QTRY_COMPARE_WITH_TIMEOUT(player.RecordedFrames() + player.RecordPicturesLost(),
                                  int64_t(feed.HandedOver()), kWaitMs);
        feed.HandOver(RecorderThread::kGopSize);
    }
    const RecordEnd end = StopAndWait(player);
    QVERIFY(!watchdog.Disarm());
    QVERIFY(pipe.WaitForTheEnd());
    QVERIFY(end.bTold && end.bIsSaved);
    QCOMPARE(end.nPicturesLost, nLost);
    const QString sLogged =
        QStringLiteral("recording file %1: %2 pictures lost, the disk did not take them in time").arg(sPath).arg(nLost);
    QVERIFY2(log.Texts().contains(sLogged), qPrintable(log.Texts().join('\n')));

    // Every picture taken is in the file (when pictures were dropped up to the stop, the last one again up to it),
    // and the file lasts as long as the recording did.
    const Probe probe = ProbeFile(sCopy);
    QCOMPARE(StreamFault(probe), QString());
    const int nTaken = int(feed.HandedOver() - nLost);
    QVERIFY2(bStopWhileHeld ? probe.nFrames > nTaken && probe.nFrames <= nTaken + 2 : probe.nFrames == nTaken,
             qPrintable(QStringLiteral("%1 pictures in the file, %2 taken").arg(probe.nFrames).arg(nTaken)));
    const double dRecorded = double(feed.HandedOver()) / kFrameRate;
    QVERIFY2(qAbs(probe.dDuration - dRecorded) < 1.5 / kFrameRate,
             qPrintable(QStringLiteral("%1 s for %2 s").arg(probe.dDuration).arg(dRecorded)));
}

void RecorderTest::recordingCutOffByAKillKeepsAllButItsLastSeconds()
{
    // Six seconds handed to the recorder of another process, which is then killed without a chance to finish.
    const QString sPath = m_dir.filePath("killed.mp4");
    constexpr int kPictures = 6 * kFrameRate;
    RecordAndKill(sPath, kPictures);
    if (QTest::currentTestFailed())
        return;

    const Probe probe = ProbeFile(sPath);
    QCOMPARE(StreamFault(probe), QString());
    QVERIFY2(probe.nFrames >= kPictures - kSecondsAnEndMayCost * kFrameRate && probe.nFrames <= kPictures,
             qPrintable(QString::number(probe.nFrames)));
    // The pictures kept are the first ones, in order.
    for (int nIndex : {0, probe.nFrames / 2, probe.nFrames - 1}) {
        const QColor mean = MeanColour(DecodedFrame(sPath, nIndex));
        QVERIFY2(ColourDistance(mean, SecondColour(nIndex / kFrameRate)) <= kColourTolerance,
                 qPrintable(QStringLiteral("frame %1: %2").arg(nIndex).arg(mean.name())));
    }

    // The program's own player plays what is left from the start.
    QVideoPlayer player(true);
    QSignalSpy spyFrames(&player, &QVideoPlayer::signal_sendVideoFrameData);
    QSignalSpy spyFinish(&player, &QVideoPlayer::signal_sendPlayFinish);
    QVERIFY(player.OpenVideo(sPath));
    QVERIFY(player.PrepareVideo(8));
    player.StartVideo();
    QVERIFY(spyFinish.count() == 1 || spyFinish.wait(kWaitMs));
    QCOMPARE(spyFrames.count(), probe.nFrames);
    QCOMPARE(spyFrames.first().at(1).toInt(), 0);
}

void RecorderTest::normalStopWritesDurationAndFrameCountIntoTheHeader()
{
    // Five seconds; the file is looked at once the recorder is gone (its rewrite done).
    QTemporaryDir dir;
    const QString sPath = dir.filePath("five.mp4");
    QVERIFY(RecordPictures(sPath, SecondsOfPictures(5)));
    const Mp4Header header = ReadMp4Header(sPath);
    QVERIFY(header.bValid);
    QVERIFY(!header.bFragmented);
    QVERIFY(header.nTimescale > 0);
    QCOMPARE(double(header.nDuration) / double(header.nTimescale), 5.0);
    QCOMPARE(header.nSamples, qint64(5 * kFrameRate));
    // Nothing of the rewrite is left beside it, and the pictures are the ones recorded.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"five.mp4"}));
    QCOMPARE(StreamFault(ProbeFile(sPath)), QString());
    QVERIFY(ColourDistance(MeanColour(DecodedFrame(sPath, 124)), SecondColour(4)) <= kColourTolerance);
}

// A link placed under the next recording's name, leading nowhere yet, is a name taken: the recording is made in
// the folder under the next free name, never through the link.
void RecorderTest::recordingNameHeldByALinkIsPassedOver()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QDateTime time(QDate(2024, 10, 27), QTime(2, 30, 51));
    QVERIFY(QFile::link(elsewhere.filePath("20241027023051.mp4"), dir.filePath("20241027023051.mp4")));
    const QString sPath = RecordingFile::CreateNew(dir.path(), time);
    QCOMPARE(sPath, dir.filePath("20241027023051_1.mp4"));
    QVERIFY(QFileInfo(sPath).isFile() && !QFileInfo(sPath).isSymLink());
    QCOMPARE(Entries(elsewhere.path()), QStringList());
}

// The name of a new recording taken by a link to another user's file between the file's making and the recording's
// start: the recording, which writes only through the descriptor that made its file, does not begin; the other
// file is not written, and the link stays.
void RecorderTest::recordingNameTakenAfterItsMakingIsNotWrittenThrough()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString sTheirs = elsewhere.filePath("theirs.mp4");
    QVERIFY(WriteFile(sTheirs, "someone's"));
    QCOMPARE(::chmod(QFile::encodeName(sTheirs).constData(), 0600), 0);
    int nFile = -1;
    const QString sPath = RecordingFile::CreateNew(dir.path(), QDateTime(QDate(2024, 10, 27), QTime(2, 30, 52)), &nFile);
    QVERIFY(nFile >= 0);
    QVERIFY(QFile::remove(sPath));
    QVERIFY(QFile::link(sTheirs, sPath));

    QVideoPlayer player(false);
    player.SetRecordClock(PictureClock());
    QVERIFY(!player.StartRecord(sPath, nFile));
    for (const QImage& picture : SecondsOfPictures(1))
        player.slot_encodeFrame(picture);
    const RecordEnd end = StopAndWait(player);
    QVERIFY(end.bTold && !end.bIsSaved);
    QFile theirs(sTheirs);
    QVERIFY(theirs.open(QIODevice::ReadOnly));
    QCOMPARE(theirs.readAll(), QByteArray("someone's"));
    QCOMPARE(QFileInfo(sPath).symLinkTarget(), sTheirs);
    QCOMPARE(Entries(dir.path()), QStringList({QFileInfo(sPath).fileName()}));
}

void RecorderTest::recordingKilledInItsFirstSecondIsRemovedAtStart()
{
    // Cut off before its first pictures reached the disk, beside a recording of a second that was finished.
    QTemporaryDir dir;
    const QString sKilled = dir.filePath("20241027023011.mp4");
    RecordAndKill(sKilled, kFrameRate / 3);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QFileInfo::exists(sKilled));
    QCOMPARE(RecordingFile::ContentOf(sKilled), RecordingFile::Content::NoPicture);
    const QString sWhole = dir.filePath("20241027023012.mp4");
    QVERIFY(RecordPictures(sWhole, SecondsOfPictures(1)));
    // A rewrite cut off with the program (noted as an earlier version did): the recording is finished again,
    // the rewrite goes.
    const QString sRewriteCut = dir.filePath("20241027023013.mp4");
    QVERIFY(QFile::copy(sWhole, sRewriteCut));
    QVERIFY(NoteWithoutWriter(sRewriteCut));
    QVERIFY(WriteFile(RecordingFile::FinishingPath(sRewriteCut), "cut off"));
    // Files the program did not note as its own, named like its files or not: left alone.
    QVERIFY(WriteFile(dir.filePath("holiday.mp4"), QByteArray()));
    QVERIFY(WriteFile(dir.filePath("20241027023014.mp4"), QByteArray()));
    QVERIFY(WriteFile(RecordingFile::FinishingPath(sWhole), "someone's"));

    const RecordingFile::LeftUnfinished left =
        RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(left.listRemoved, QStringList({"20241027023011.mp4", "20241027023013.finishing"}));
    QCOMPARE(left.listFinished, QStringList({"20241027023013.mp4"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"20241027023012.finishing", "20241027023012.mp4", "20241027023013.mp4",
                          "20241027023014.mp4", "holiday.mp4"}));
    QCOMPARE(ProbeFile(sWhole).nFrames, kFrameRate);
    QCOMPARE(ProbeFile(sRewriteCut).nFrames, kFrameRate);
}

// Cut off by a crash seconds in: the header the recorder wrote first carries no length. The start finishes it as a
// normal stop does, and it is finished once: a later start finds nothing left to do.
void RecorderTest::recordingKilledAfterSomeSecondsIsFinishedAtStart()
{
    QTemporaryDir dir;
    const QString sKilled = dir.filePath("20241027023021.mp4");
    constexpr int kPictures = 4 * kFrameRate;
    RecordAndKill(sKilled, kPictures);
    if (QTest::currentTestFailed())
        return;
    const Mp4Header cut = ReadMp4Header(sKilled);
    QVERIFY(cut.bValid && cut.bFragmented);
    QCOMPARE(cut.nDuration, qint64(0));
    const int nFramesKept = ProbeFile(sKilled).nFrames;
    QVERIFY2(nFramesKept >= kPictures - kSecondsAnEndMayCost * kFrameRate, qPrintable(QString::number(nFramesKept)));

    const RecordingFile::LeftUnfinished left =
        RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(left.listFinished, QStringList({"20241027023021.mp4"}));
    QCOMPARE(left.listRemoved, QStringList());
    const Mp4Header header = ReadMp4Header(sKilled);
    QVERIFY(header.bValid && !header.bFragmented);
    QVERIFY(header.nTimescale > 0);
    QCOMPARE(header.nSamples, qint64(nFramesKept));
    QCOMPARE(double(header.nDuration) / double(header.nTimescale), double(nFramesKept) / kFrameRate);
    QCOMPARE(ProbeFile(sKilled).nFrames, nFramesKept);
    QCOMPARE(Entries(dir.path()), QStringList({"20241027023021.mp4"}));
    QCOMPARE(RecordingFile::UnfinishedRecordings(dir.path()), QStringList());
}

// A recording another program is still writing (another user's, sharing the photo folder) is not touched, not
// even when it holds no picture yet; once its writer is gone, a start finishes it.
void RecorderTest::recordingOfARunningWriterIsLeftAlone()
{
    QTemporaryDir dir;
    QProcess child;
    const QString sWriting = dir.filePath("20241027023031.mp4");
    StartRecording(child, sWriting, 2 * kFrameRate);
    if (QTest::currentTestFailed())
        return;
    // Noted by this very process, and holding nothing yet.
    const QString sBegun = dir.filePath("20241027023032.mp4");
    QVERIFY(WriteFile(sBegun, QByteArray()));
    QVERIFY(RecordingFile::Note(sBegun));
    QVERIFY(WriteFile(RecordingFile::FinishingPath(sBegun), "being rewritten"));
    const QByteArray written = ReadFile(sWriting);
    const QStringList listEntries = Entries(dir.path());

    RecordingFile::LeftUnfinished left =
        RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(left.listBeingWritten, QStringList({"20241027023031.mp4", "20241027023032.mp4"}));
    QCOMPARE(left.listRemoved, QStringList());
    QCOMPARE(left.listFinished, QStringList());
    QCOMPARE(Entries(dir.path()), listEntries);
    QCOMPARE(ReadFile(sWriting), written);

    Kill(child);
    left = RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(left.listFinished, QStringList({"20241027023031.mp4"}));
    QCOMPARE(left.listBeingWritten, QStringList({"20241027023032.mp4"}));
    QVERIFY(!ReadMp4Header(sWriting).bFragmented);
}

// Another user's recording, left unfinished with pictures, is not rewritten: the rewrite would be this user's
// file in its place. It waits, with its note, for a start of its owner.
void RecorderTest::othersRecordingIsLeftForItsOwner()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("20241027023061.mp4");
    RecordAndKill(sPath, 2 * kFrameRate);
    if (QTest::currentTestFailed())
        return;
    if (::chown(QFile::encodeName(sPath).constData(), 65534, 65534) != 0)
        QSKIP("files cannot be given to another user here");
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(sPath).constData(), &before), 0);
    const QStringList listEntries = Entries(dir.path());

    const RecordingFile::LeftUnfinished left =
        RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(Entries(dir.path()), listEntries);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(sPath).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(left.listOwnedByOthers, QStringList({"20241027023061.mp4"}));
    QCOMPARE(left.listFinished, QStringList());
}

void RecorderTest::noteTellsItsWriter_data()
{
    const QByteArray own = RecordingNote::TextOfThisProcess();
    QByteArray ownPid;
    for (const QByteArray& line : own.split('\n')) {
        if (line.startsWith("pid="))
            ownPid = line + '\n';
    }
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("eWriter");
    QTest::newRow("this process") << own << int(RecordingNote::Writer::Running);
    QTest::newRow("an earlier version's empty note") << QByteArray() << int(RecordingNote::Writer::Ended);
    QTest::newRow("this process id in an earlier boot")
        << ownPid + "boot=00000000-0000-0000-0000-000000000000\n" << int(RecordingNote::Writer::Ended);
    QTest::newRow("this process id, begun at another time")
        << QByteArray(own).replace("start=", "start=1") << int(RecordingNote::Writer::Ended);
}

// The note names its writer by process, boot and the time the process began: a process id given again later, or
// in another boot, is another writer.
void RecorderTest::noteTellsItsWriter()
{
    QFETCH(QByteArray, text);
    QFETCH(int, eWriter);
    QCOMPARE(int(RecordingNote::WriterOfText(text)), eWriter);
}

void RecorderTest::notedRecordingThatCannotBeReadIsKept_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::newRow("no permission to read") << "mode 000";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "pipe";
}

// A noted recording that cannot be opened may hold everything the user recorded: it is kept with its note (a
// later start, once it can be read, finishes it) and named as kept.
void RecorderTest::notedRecordingThatCannotBeReadIsKept()
{
    QFETCH(QString, sKind);
    QTemporaryDir dir;
    const QString sPath = dir.filePath("20241027023041.mp4");
    if (sKind == "mode 000") {
        QVERIFY(RecordPictures(sPath, SecondsOfPictures(1)));
        QVERIFY(QFile::setPermissions(sPath, QFileDevice::Permissions()));
        QFile probe(sPath);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their mode");
    } else if (sKind == "folder") {
        QVERIFY(QDir().mkpath(sPath));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(sPath).constData(), 0600), 0);
    }
    QVERIFY(NoteWithoutWriter(sPath));
    const QStringList listEntries = Entries(dir.path());

    const RecordingFile::LeftUnfinished left =
        RecordingFile::FinishUnfinished(RecordingFile::UnfinishedRecordings(dir.path()));
    QCOMPARE(Entries(dir.path()), listEntries);
    QCOMPARE(left.listRemoved, QStringList());
    QCOMPARE(left.listUnreadable, QStringList({"20241027023041.mp4"}));
    QFile::setPermissions(sPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void RecorderTest::failedRewriteIsKeptAndTold()
{
    // The rewrite cannot be made: a folder stands where it would go, and stays.
    QTemporaryDir dir;
    const QString sPath = dir.filePath("20241027023015.mp4");
    QVERIFY(QDir().mkpath(RecordingFile::FinishingPath(sPath)));
    LogCapture log;
    QVideoPlayer player(false);
    QSignalSpy spyKept(&player, &QVideoPlayer::signal_recordKeptWithoutLength);
    QVERIFY(player.StartRecord(sPath));
    for (const QImage& picture : SecondsOfPictures(2))
        player.slot_encodeFrame(picture);
    QVERIFY(StopAndWait(player).bIsSaved);
    QVERIFY(spyKept.count() == 1 || spyKept.wait(kWaitMs));
    QCOMPARE(spyKept.first().at(0).toString(), sPath);
    // The log says why (the system's words for a folder in the way follow).
    const QStringList listLog = log.Texts();
    QCOMPARE(listLog.size(), 1);
    QCOMPARE(listLog.first(), QStringLiteral("recording file %1 kept as written, without its length in the header: the "
                                             "name of its rewrite %2 is taken by something else, which is left as it is")
                                  .arg(sPath, RecordingFile::FinishingPath(sPath)));
    // Kept as recorded, whole and playable, without its length in the header; no note is left.
    const Mp4Header header = ReadMp4Header(sPath);
    QVERIFY(header.bValid && header.bFragmented);
    QCOMPARE(ProbeFile(sPath).nFrames, 2 * kFrameRate);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"20241027023015.mp4"}));
}

void RecorderTest::recordingChangedDuringTheRewriteIsKept()
{
    QTemporaryDir dir;
    const QString sPath = dir.filePath("changed.mp4");
    QVERIFY(RecordPictures(sPath, SecondsOfPictures(1)));
    QFile file(sPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // Something writes to the recording while it is copied.
    const auto fnCopyWhileWritten = [](const QString& sSource, int nTarget) {
        const bool bCopied = RecordingFile::CopyStreams(sSource, nTarget);
        QFile source(sSource);
        return source.open(QIODevice::Append) && source.write("more") == 4 && bCopied;
    };
    QVERIFY(!RecordingFile::MakeStandard(sPath, fnCopyWhileWritten));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written + "more");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"changed.mp4"}));
}

void RecorderTest::finishingNameHeldByAnotherIsLeftAlone_data()
{
    QTest::addColumn<QString>("sKind");
    QTest::newRow("a link to another user's file") << "link";
    QTest::newRow("a link leading nowhere") << "dangling link";
    QTest::newRow("a pipe") << "pipe";
}

// Something put under the name of the recording's rewrite while it was recorded: the rewrite neither writes through
// it, nor waits on it, nor replaces it. The recording stays as written (it plays), the user and the log are told,
// and what was put there is as it was.
void RecorderTest::finishingNameHeldByAnotherIsLeftAlone()
{
    QFETCH(QString, sKind);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString sPath = dir.filePath("20241027023071.mp4");
    const QString sFinishing = RecordingFile::FinishingPath(sPath);
    const QString sTheirs = elsewhere.filePath("theirs.mp4");
    const QByteArray finishing = QFile::encodeName(sFinishing);
    if (sKind == "link") {
        QVERIFY(WriteFile(sTheirs, "someone's"));
        QCOMPARE(::chmod(QFile::encodeName(sTheirs).constData(), 0600), 0);
    }
    if (sKind == "pipe")
        QCOMPARE(::mkfifo(finishing.constData(), 0600), 0);
    else
        QVERIFY(QFile::link(sTheirs, sFinishing));
    struct stat planted {};
    QCOMPARE(::lstat(finishing.constData(), &planted), 0);

    LogCapture log;
    QVideoPlayer player(false);
    player.SetRecordClock(PictureClock());
    QSignalSpy spyKept(&player, &QVideoPlayer::signal_recordKeptWithoutLength);
    QVERIFY(player.StartRecord(sPath));
    for (const QImage& picture : SecondsOfPictures(1))
        player.slot_encodeFrame(picture);
    const RecordEnd end = StopAndWait(player);
    QVERIFY(end.bTold && end.bIsSaved);
    QCOMPARE(spyKept.count(), 1);
    QCOMPARE(log.Texts(), QStringList(QStringLiteral("recording file %1 kept as written, without its length in the "
                                                     "header: the name of its rewrite %2 is taken by something else, "
                                                     "which is left as it is")
                                          .arg(sPath, sFinishing)));

    // The recording, a plain file as recorded, fragmented; its note is gone.
    QVERIFY(QFileInfo(sPath).isFile() && !QFileInfo(sPath).isSymLink());
    QVERIFY(ReadMp4Header(sPath).bFragmented);
    QCOMPARE(ProbeFile(sPath).nFrames, kFrameRate);
    QCOMPARE(Entries(dir.path()), QStringList({"20241027023071.finishing", "20241027023071.mp4"}));
    // What was put there is the same entry, and what a link leads to is untouched (or still absent).
    struct stat after {};
    QCOMPARE(::lstat(finishing.constData(), &after), 0);
    QCOMPARE(after.st_ino, planted.st_ino);
    QCOMPARE(after.st_mode, planted.st_mode);
    if (sKind == "link") {
        QCOMPARE(ReadFile(sTheirs), QByteArray("someone's"));
        QCOMPARE(QFileInfo(sTheirs).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    if (sKind != "pipe")
        QCOMPARE(Entries(elsewhere.path()), sKind == "link" ? QStringList({"theirs.mp4"}) : QStringList());
}
