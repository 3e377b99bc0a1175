#include "FolderEntryWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

#include "AppLog.h"

namespace {

// Entries made (a file being copied in), written and closed, moved in, out or within, and removed; the folder
// itself removed or moved. A link that is still open elsewhere is not followed after its name went.
constexpr uint32_t kEvents = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE | IN_DELETE_SELF |
                             IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
constexpr uint32_t kTrackLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

FolderEntryWatch::FolderEntryWatch(QObject* parent) : QObject(parent) {}

FolderEntryWatch::~FolderEntryWatch()
{
    // The notifier leaves the event loop before its descriptor is closed.
    delete m_pNotifier;
    if (m_nFd >= 0)
        ::close(m_nFd);
}

bool FolderEntryWatch::Watch(const QString& sFolder)
{
    StopWatching();
    m_sFolder = sFolder;
    if (sFolder.isEmpty())
        return true;
    if (m_nFd < 0) {
        m_nFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_nFd < 0) {
            LOG_INFO(QStringLiteral("Changes of %1 are not followed: %2").arg(sFolder, SystemError()));
            return false;
        }
        m_pNotifier = new QSocketNotifier(m_nFd, QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &FolderEntryWatch::ReadEvents);
    }
    m_nWatch = ::inotify_add_watch(m_nFd, QFile::encodeName(sFolder).constData(), kEvents);
    if (m_nWatch < 0) {
        LOG_INFO(QStringLiteral("Changes of %1 are not followed: %2").arg(sFolder, SystemError()));
        return false;
    }
    return true;
}

void FolderEntryWatch::StopWatching()
{
    if (m_nWatch >= 0)
        ::inotify_rm_watch(m_nFd, m_nWatch);
    m_nWatch = -1;
}

void FolderEntryWatch::ReadEvents()
{
    alignas(inotify_event) char buffer[16384];
    QStringList listNames;
    bool bTrackLost = false;
    bool bFolderGone = false;
    for (;;) {
        const ssize_t nRead = ::read(m_nFd, buffer, sizeof buffer);
        if (nRead <= 0)
            break;
        for (ssize_t nAt = 0; nAt + ssize_t(sizeof(inotify_event)) <= nRead;) {
            const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + nAt);
            nAt += ssize_t(sizeof(inotify_event)) + pEvent->len;
            if (pEvent->mask & IN_Q_OVERFLOW) {
                bTrackLost = true;
                continue;
            }
            // Events of a folder watched before this one.
            if (pEvent->wd != m_nWatch)
                continue;
            if (pEvent->mask & kTrackLost) {
                bTrackLost = bFolderGone = true;
                continue;
            }
            if (pEvent->len > 0 && !(pEvent->mask & IN_ISDIR))
                listNames << QFile::decodeName(pEvent->name);
        }
    }
    // The folder's entries are no longer watched: what follows of that watch is not told again.
    if (bFolderGone)
        StopWatching();
    if (!listNames.isEmpty())
        emit signal_entriesChanged(listNames);
    if (bTrackLost)
        emit signal_trackLost();
}
