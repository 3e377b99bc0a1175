#include "ProcessPriority.h"

#include "AppLog.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <sys/resource.h>

namespace ProcessPriority {

namespace {
// The nice value that stands for the high priority class: above normal, below the real-time band.
constexpr int kHighNice = -10;
} // namespace

void RaiseToHigh()
{
    static std::mutex mutex;
    static bool bRaised = false;
    static bool bFailureLogged = false;
    std::lock_guard lock(mutex);
    if (bRaised)
        return;

    // On Linux each thread has its own nice value; the process's threads are listed under /proc.
    const QStringList tids = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    int nError = 0;
    for (const QString& sTid : tids) {
        if (setpriority(PRIO_PROCESS, static_cast<id_t>(sTid.toUInt()), kHighNice) != 0 && nError == 0)
            nError = errno;
    }
    if (tids.isEmpty() && setpriority(PRIO_PROCESS, 0, kHighNice) != 0)
        nError = errno;

    if (nError == 0) {
        bRaised = true;
        return;
    }
    if (!bFailureLogged) {
        bFailureLogged = true;
        LOG_INFO(QString("process priority not raised: %1").arg(QString::fromLocal8Bit(std::strerror(nError))));
    }
}

} // namespace ProcessPriority
