#include "VideoUnitsTest.h"

#include <QProcess>
#include <QtTest>

#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "PictureQueue.h"
#include "ProcessMemory.h"
#include "VideoTiming.h"

void VideoUnitsTest::pacing_data()
{
    QTest::addColumn<int>("nSpeed");
    QTest::addColumn<int>("nWaitMs");
    QTest::newRow("normal") << 1 << 36;
    QTest::newRow("double") << 2 << 18;
    QTest::newRow("eight times, integer division") << 8 << 4;
    QTest::newRow("five times, integer division") << 5 << 7;
    QTest::newRow("faster than a frame period") << 40 << 0;
    QTest::newRow("zero never divides") << 0 << 36;
    QTest::newRow("negative never divides") << -3 << 36;
}

void VideoUnitsTest::pacing()
{
    QFETCH(int, nSpeed);
    QFETCH(int, nWaitMs);
    QCOMPARE(VideoTiming::PacingMs(nSpeed), nWaitMs);
}

void VideoUnitsTest::stampSeconds_data()
{
    QTest::addColumn<qint64>("nStamp");
    QTest::addColumn<int>("nNum");
    QTest::addColumn<int>("nDen");
    QTest::addColumn<int>("nSeconds");
    QTest::newRow("MP4 track, 5 s exactly") << qint64(64000) << 1 << 12800 << 5;
    QTest::newRow("just below a second is the second before") << qint64(63999) << 1 << 12800 << 4;
    QTest::newRow("frames of 1/25 s") << qint64(124) << 1 << 25 << 4;
    QTest::newRow("negative stamps go toward zero") << qint64(-1024) << 1 << 12800 << 0;
    QTest::newRow("a product beyond 64 bits is held at the largest time")
        << qint64(4611686018427387904LL) << 1000 << 1 << std::numeric_limits<int>::max();
    QTest::newRow("ten hours in microseconds") << qint64(36000000000LL) << 1 << 1000000 << 36000;
    QTest::newRow("zero denominator") << qint64(100) << 1 << 0 << 0;
}

void VideoUnitsTest::stampSeconds()
{
    QFETCH(qint64, nStamp);
    QFETCH(int, nNum);
    QFETCH(int, nDen);
    QFETCH(int, nSeconds);
    QCOMPARE(VideoTiming::StampSeconds(nStamp, nNum, nDen), nSeconds);
}

void VideoUnitsTest::frameSeconds_data()
{
    QTest::addColumn<bool>("bHasStamp");
    QTest::addColumn<int>("nStampSeconds");
    QTest::addColumn<int>("nPrevious");
    QTest::addColumn<bool>("bIsAfterSeek");
    QTest::addColumn<int>("nSeconds");
    QTest::newRow("time goes on") << true << 4 << 3 << false << 4;
    QTest::newRow("an earlier stamp keeps the previous time") << true << 2 << 3 << false << 3;
    QTest::newRow("after a seek the frame's own time, even earlier") << true << 1 << 6 << true << 1;
    QTest::newRow("after a seek forward") << true << 5 << 0 << true << 5;
    QTest::newRow("no stamp keeps the previous time") << false << 0 << 7 << false << 7;
    QTest::newRow("no stamp after a seek keeps it too") << false << 0 << 7 << true << 7;
}

void VideoUnitsTest::frameSeconds()
{
    QFETCH(bool, bHasStamp);
    QFETCH(int, nStampSeconds);
    QFETCH(int, nPrevious);
    QFETCH(bool, bIsAfterSeek);
    QFETCH(int, nSeconds);
    QCOMPARE(VideoTiming::FrameSeconds(bHasStamp, nStampSeconds, nPrevious, bIsAfterSeek), nSeconds);
}

// The pictures waiting are bounded by their bytes, whatever their size: small ones fill it by their number, a large
// one needs the room of many; one larger than the whole bound still passes alone, and each taken gives its room
// back. The times handed over come out with their pictures.
void VideoUnitsTest::pictureQueueIsBoundByBytes()
{
    const QImage small(10, 10, QImage::Format_RGB32); // 400 bytes
    const QImage large(25, 20, QImage::Format_RGB32); // 2000 bytes
    PictureQueue queue(1000);
    QVERIFY(queue.Push(small, 0));
    QVERIFY(queue.Push(small, 1));
    QVERIFY(!queue.Push(small, 2));
    QVERIFY(!queue.Push(large, 3));
    QCOMPARE(queue.Pop().nPts, int64_t(0));
    QVERIFY(queue.Push(small, 4));
    QCOMPARE(queue.Pop().nPts, int64_t(1));
    QCOMPARE(queue.Pop().nPts, int64_t(4));
    QVERIFY(queue.Push(large, 5));
    QVERIFY(!queue.Push(small, 6));
    const PictureQueue::Entry entry = queue.Pop();
    QCOMPARE(entry.image.size(), large.size());
    QCOMPARE(entry.nPts, int64_t(5));
    queue.Close();
    QVERIFY(!queue.Push(small, 7));
    QVERIFY(queue.Pop().image.isNull());
}

namespace {
// Pages this thread took from the system so far.
long ThreadPageFaults()
{
    rusage usage {};
    return ::getrusage(RUSAGE_THREAD, &usage) == 0 ? usage.ru_minflt : -1;
}

// An encoder's pictures as the recorder's thread holds them: blocks of a mebibyte, each written whole; the pages
// faulted in meanwhile.
long TakeAndWrite(std::vector<void*>& vBlocks)
{
    constexpr size_t kBlockBytes = 1024 * 1024;
    const long nBefore = ThreadPageFaults();
    for (void*& pBlock : vBlocks) {
        pBlock = std::malloc(kBlockBytes);
        if (pBlock)
            std::memset(pBlock, 1, kBlockBytes);
    }
    return ThreadPageFaults() - nBefore;
}

// Runs the allocator child (AllocatorChild.cpp) in the mode given: the words it said, empty when it did not end well.
QStringList AllocatorChildSays(const QString& sMode)
{
    // Only catches a hang: two short recordings take seconds.
    constexpr int kHangMs = 180000;
    QProcess child;
    child.start(QStringLiteral(CORVALE_ALLOCATOR_CHILD), {sMode});
    if (!child.waitForFinished(kHangMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringList();
    return QString::fromLatin1(child.readAllStandardOutput()).simplified().split(' ', Qt::SkipEmptyParts);
}
} // namespace

// As the program sets up its allocator, an encoder's memory freed on a recorder's thread at the end of a recording
// stays with the process: the next recording's encoder takes it again without faulting its pages in anew (an
// allocator that gave them back cost each short recording a third more CPU per picture).
void VideoUnitsTest::encoderMemoryIsKeptForTheNextRecording()
{
    if (!ProcessMemory::KeepFreedMemoryForReuse())
        QSKIP("the allocator of this build takes no settings (a sanitizer's)");
    long nFirst = -1;
    long nSecond = -1;
    std::thread recorder([&nFirst, &nSecond] {
        std::vector<void*> vBlocks(12);
        nFirst = TakeAndWrite(vBlocks);
        for (void* pBlock : vBlocks)
            std::free(pBlock);
        nSecond = TakeAndWrite(vBlocks);
        for (void* pBlock : vBlocks)
            std::free(pBlock);
    });
    recorder.join();
    QVERIFY2(nFirst > 0, qPrintable(QString::number(nFirst)));
    QVERIFY2(nSecond >= 0 && nSecond * 4 < nFirst, qPrintable(QStringLiteral("%1 then %2").arg(nFirst).arg(nSecond)));
}

// In a process set up as the program's main sets it up, a recording's encoder finds the memory of the recording
// before, though threads of other work came and went between the two: a recording is encoded on a thread kept for
// recordings, whose heap no other thread takes over. (On a thread of its own, the recording before had left its
// memory to a thread started after it, and the next recording's thread took another heap, which grew anew; in a
// user's day every heap of the process grew so.)
void VideoUnitsTest::recordingMemoryServesTheNextRecordingWhateverThreadsCameBetween()
{
    const QStringList listSaid = AllocatorChildSays(QStringLiteral("recordings"));
    if (listSaid.value(0) == QLatin1String("unset"))
        QSKIP("the allocator of this build takes no settings (a sanitizer's)");
    QCOMPARE(listSaid.size(), 3);
    const long nFirst = listSaid.at(1).toLong();
    const long nSecond = listSaid.at(2).toLong();
    // The first recording takes its encoder's pages from the system; the second takes its own few only.
    QVERIFY2(nFirst > 0 && nSecond * 2 < nFirst, qPrintable(QStringLiteral("%1 then %2").arg(nFirst).arg(nSecond)));
}

// In a process set up as the program's main sets it up, many threads at once share a few heaps: every heap keeps
// what its threads freed, so their number bounds what the process keeps. (The allocator's own number, eight for each
// core, let the threads that come and go in a user's day grow heap after heap to the most any of them needed.)
void VideoUnitsTest::threadsShareAFewHeaps()
{
    const QStringList listSaid = AllocatorChildSays(QStringLiteral("threads"));
    if (listSaid.value(0) == QLatin1String("unset"))
        QSKIP("the allocator of this build takes no settings (a sanitizer's)");
    QCOMPARE(listSaid.size(), 2);
    const int nHeaps = listSaid.at(1).toInt();
    QVERIFY2(nHeaps >= 1 && nHeaps <= ProcessMemory::kMostHeaps, qPrintable(QString::number(nHeaps)));
}
