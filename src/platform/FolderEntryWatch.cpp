#include "FolderEntryWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// A folder above the one awaited: an entry made or moved in may be (the way to) the folder; the folder above itself
// going means waiting higher up.
constexpr uint32_t kAwaitEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// A folder made and removed again without end is not chased: the folder above tells when it comes next.
constexpr int kFollowTries = 8;

QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The folder is not there (or a file stands where a folder of its path should): one above it may be.
bool IsNotThere(int nError) { return nError == ENOENT || nError == ENOTDIR; }

int AddWatch(int nFd, const QString& sFolder, uint32_t nEvents)
{
    return ::inotify_add_watch(nFd, QFile::encodeName(sFolder).constData(), nEvents);
}

} // namespace

FolderEntryWatch::FolderEntryWatch(QObject* parent) : QObject(parent) {}

FolderEntryWatch::~FolderEntryWatch()
{
    // The notifier leaves the event loop before its descriptor is closed.
    delete m_pNotifier;
    if (m_nFd >= 0)
        ::close(m_nFd);
}

bool FolderEntryWatch::Watch(const QString& sFolder, Reach eReach)
{
    StopWatching();
    m_eReach = eReach;
    m_sFolder = sFolder;
    m_sPath = sFolder.isEmpty() ? QString() : QDir::cleanPath(sFolder);
    if (m_sPath.isEmpty())
        return true;
    if (m_nFd < 0) {
        m_nFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_nFd < 0) {
            LOG_INFO(QStringLiteral("Changes of %1 are not followed: %2").arg(m_sFolder, SystemError()));
            return false;
        }
        m_pNotifier = new QSocketNotifier(m_nFd, QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &FolderEntryWatch::ReadEvents);
    }
    if (!Follow())
        return false;
    if (m_nWatch < 0)
        LOG_INFO(QStringLiteral("%1 is not there yet: it is followed once it is made").arg(m_sFolder));
    return true;
}

bool FolderEntryWatch::Follow()
{
    StopWatching();
    for (int nTry = 0; nTry < kFollowTries; ++nTry) {
        m_nWatch = AddWatch(m_nFd, m_sPath, kEvents);
        if (m_nWatch >= 0) {
            // The folders within that are there now; those that come later are told as they come.
            if (m_eReach == Reach::EntriesOfFoldersWithin) {
                for (const QString& sName : QDir(m_sPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
                    WatchWithin(sName);
            }
            return true;
        }
        if (!IsNotThere(errno)) {
            LOG_INFO(QStringLiteral("Changes of %1 are not followed: %2").arg(m_sFolder, SystemError()));
            return false;
        }
        if (!AwaitAbove())
            return false;
        // Made before the folder above was watched: its making told nothing, so it is taken up now.
        if (!QFileInfo(m_sPath).isDir())
            return true;
        StopWatching();
    }
    return AwaitAbove();
}

bool FolderEntryWatch::AwaitAbove()
{
    QString sAbove = m_sPath;
    for (;;) {
        const QString sUp = QFileInfo(sAbove).path();
        if (sUp == sAbove)
            break;
        m_sAwaitedName = QFileInfo(sAbove).fileName();
        sAbove = sUp;
        m_nAwait = AddWatch(m_nFd, sAbove, kAwaitEvents);
        if (m_nAwait >= 0)
            return true;
        if (!IsNotThere(errno))
            break;
    }
    LOG_INFO(QStringLiteral("Changes of %1 are not followed: %2 cannot be watched: %3")
                 .arg(m_sFolder, sAbove, SystemError()));
    return false;
}

void FolderEntryWatch::StopWatching()
{
    for (int* pWatch : {&m_nWatch, &m_nAwait}) {
        if (*pWatch >= 0)
            ::inotify_rm_watch(m_nFd, *pWatch);
        *pWatch = -1;
    }
    for (auto it = m_within.cbegin(); it != m_within.cend(); ++it)
        ::inotify_rm_watch(m_nFd, it.key());
    m_within.clear();
}

void FolderEntryWatch::WatchWithin(const QString& sName)
{
    StopWatchingWithin(sName);
    // A folder within that cannot be watched is still told as an entry of the folder when it changes.
    // A link back to the folder itself shares its watch, which stays the folder's.
    const int nWatch = AddWatch(m_nFd, m_sPath + QLatin1Char('/') + sName, kEvents);
    if (nWatch >= 0 && nWatch != m_nWatch)
        m_within.insert(nWatch, sName);
}

void FolderEntryWatch::StopWatchingWithin(const QString& sName)
{
    const int nWatch = m_within.key(sName, -1);
    if (nWatch < 0)
        return;
    ::inotify_rm_watch(m_nFd, nWatch);
    m_within.remove(nWatch);
}

void FolderEntryWatch::ReadEvents()
{
    alignas(inotify_event) char buffer[16384];
    QStringList listNames;
    bool bTrackLost = false;
    bool bFollowAgain = false;
    for (;;) {
        const ssize_t nRead = ::read(m_nFd, buffer, sizeof buffer);
        if (nRead <= 0)
            break;
        for (ssize_t nAt = 0; nAt + ssize_t(sizeof(inotify_event)) <= nRead;) {
            const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + nAt);
            nAt += ssize_t(sizeof(inotify_event)) + pEvent->len;
            if (pEvent->mask & IN_Q_OVERFLOW) {
                // What happened above an awaited folder is lost too: it is looked for again.
                bTrackLost = true;
                bFollowAgain = bFollowAgain || m_nAwait >= 0;
                continue;
            }
            // The way down to the awaited folder was made or moved in: it may be there now. The folder above went:
            // the folder is awaited higher up.
            if (m_nAwait >= 0 && pEvent->wd == m_nAwait) {
                const bool bOnTheWay =
                    pEvent->len > 0 && QFile::decodeName(pEvent->name) == m_sAwaitedName;
                bFollowAgain = bFollowAgain || bOnTheWay || (pEvent->mask & kTrackLost);
                continue;
            }
            // An entry of a folder within: told under that folder's name. A folder within that went is told as an
            // entry of the folder, and followed no more.
            const auto within = m_within.constFind(pEvent->wd);
            if (within != m_within.cend()) {
                if (pEvent->mask & kTrackLost) {
                    ::inotify_rm_watch(m_nFd, within.key());
                    m_within.erase(within);
                }
                else if (pEvent->len > 0)
                    listNames << *within + QLatin1Char('/') + QFile::decodeName(pEvent->name);
                continue;
            }
            // Events of a folder watched before this one.
            if (m_nWatch < 0 || pEvent->wd != m_nWatch)
                continue;
            if (pEvent->mask & kTrackLost) {
                bTrackLost = bFollowAgain = true;
                continue;
            }
            if (pEvent->len == 0)
                continue;
            // Files and folders alike: a folder moved in or put back is as much a change as a file.
            const QString sName = QFile::decodeName(pEvent->name);
            listNames << sName;
            if (m_eReach == Reach::EntriesOfFoldersWithin && (pEvent->mask & IN_ISDIR)) {
                if (pEvent->mask & (IN_CREATE | IN_MOVED_TO))
                    WatchWithin(sName);
                else
                    StopWatchingWithin(sName);
            }
        }
    }
    // The folder went (what follows of its old watch is not told again), or one above the awaited folder changed:
    // the folder is watched if it is there, else awaited. Once it is there, what it holds is news.
    if (bFollowAgain && !m_sPath.isEmpty()) {
        const bool bWatchedBefore = m_nWatch >= 0;
        if (Follow() && m_nWatch >= 0 && !bWatchedBefore) {
            LOG_INFO(QStringLiteral("%1 is there: its changes are followed").arg(m_sFolder));
            bTrackLost = true;
        }
    }
    if (!listNames.isEmpty())
        emit signal_entriesChanged(listNames);
    if (bTrackLost)
        emit signal_trackLost();
}
