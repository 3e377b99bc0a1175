// A process whose allocator is set up as the program's main sets it up, first thing. With "recordings" it records
// twice with the program's recorder, while between the two recordings other threads come and go as the program's do
// (the thread pool's, a camera's), and says on its standard output "pages FIRST SECOND", the pages each recording
// took from the system. With "threads" it runs many threads at once, each using memory, and says "heaps N", the
// heaps the allocator made for them. It says "unset" when the allocator of this build takes no settings (a
// sanitizer's).
#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <malloc.h>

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

// Threads at once, as many as the program has in a recording (its workers, the pool's, the encoder's).
constexpr int kThreadsAtOnce = 32;

// The heaps the allocator holds, as it lists them.
int Heaps()
{
    char* pszText = nullptr;
    size_t nSize = 0;
    FILE* pStream = ::open_memstream(&pszText, &nSize);
    if (!pStream)
        return -1;
    ::malloc_info(0, pStream);
    std::fclose(pStream);
    int nHeaps = 0;
    for (const char* psz = pszText; (psz = std::strstr(psz, "<heap nr=")) != nullptr; ++psz)
        ++nHeaps;
    std::free(pszText);
    return nHeaps;
}

// Many threads using memory at the same time.
void ManyThreadsAtOnce()
{
    std::atomic<int> nStarted{0};
    std::vector<std::thread> vThreads;
    for (int n = 0; n < kThreadsAtOnce; ++n) {
        vThreads.emplace_back([&nStarted] {
            UseMemory();
            ++nStarted;
            while (nStarted < kThreadsAtOnce)
                std::this_thread::yield();
        });
    }
    for (std::thread& thread : vThreads)
        thread.join();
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
    if (argc > 1 && std::strcmp(argv[1], "threads") == 0) {
        ManyThreadsAtOnce();
        std::printf("heaps %d\n", Heaps());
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
