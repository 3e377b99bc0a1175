// A process whose allocator is set up as the program's main sets it up, first thing: it records twice with the
// program's recorder, while between the two recordings other threads come and go as the program's do (the thread
// pool's, a camera's). It says on its standard output "pages FIRST SECOND", the pages each recording took from the
// system, or "unset" when the allocator of this build takes no settings (a sanitizer's).
#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/resource.h>

#include "ProcessMemory.h"
#include "VideoTestSupport.h"

namespace {

long ProcessPageFaults()
{
    rusage usage {};
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt : -1;
}

// The pages a recording of the pictures took from the system; -1 when it failed.
long Record(const QString& sPath, const QVector<QImage>& vPictures)
{
    const long nBefore = ProcessPageFaults();
    if (!VideoTest::RecordPictures(sPath, vPictures))
        return -1;
    return ProcessPageFaults() - nBefore;
}

// A block of memory in use for a moment.
void UseMemory()
{
    void* volatile pBlock = std::malloc(64);
    std::free(pBlock);
}

// Two threads that allocate, the first ending before the second: a thread that ends leaves its heap to the next thread
// that starts.
void OtherThreadsComeAndGo()
{
    std::atomic<bool> bSecondStarted{false};
    std::thread first([&bSecondStarted] {
        UseMemory();
        while (!bSecondStarted)
            std::this_thread::yield();
    });
    std::atomic<bool> bFirstEnded{false};
    std::thread second([&bSecondStarted, &bFirstEnded] {
        UseMemory();
        bSecondStarted = true;
        while (!bFirstEnded)
            std::this_thread::yield();
    });
    first.join();
    bFirstEnded = true;
    second.join();
}

} // namespace

int main(int argc, char** argv)
{
    const bool bSet = ProcessMemory::KeepFreedMemoryForReuse();
    QCoreApplication app(argc, argv);
    if (!bSet) {
        std::printf("unset\n");
        return 0;
    }
    QTemporaryDir dir;
    const QVector<QImage> vPictures = VideoTest::SecondsOfPictures(2);
    const long nFirst = Record(dir.filePath(QStringLiteral("first.mp4")), vPictures);
    OtherThreadsComeAndGo();
    const long nSecond = Record(dir.filePath(QStringLiteral("second.mp4")), vPictures);
    std::printf("pages %ld %ld\n", nFirst, nSecond);
    return nFirst < 0 || nSecond < 0 ? 1 : 0;
}
