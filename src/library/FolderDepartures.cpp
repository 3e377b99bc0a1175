/*
 * Finds which listed names are no longer in a watched folder and reports them through a callback.
 * A directory change starts a single-shot timer; its timeout runs Look, which compares the listed
 * names with the folder's entries on a worker thread, and Finished passes the result on in this
 * object's thread. The listing number that each look carries ties its result to the Watch call it
 * was started under.
 */
#include "FolderDepartures.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

#include "LibraryFiles.h"

FolderDepartures::FolderDepartures(ListedNames fnListed, Gone fnGone, QObject* pParent)
    : QObject(pParent), m_fnListed(std::move(fnListed)), m_fnGone(std::move(fnGone)),
      m_pWatcher(new QFileSystemWatcher(this)), m_pSettle(new QTimer(this))
{
    m_pSettle->setSingleShot(true);
    m_pSettle->setInterval(kSettleMs);
    connect(m_pSettle, &QTimer::timeout, this, &FolderDepartures::Look);
    // Not restarted by the changes that follow: a folder that keeps changing is still looked at.
    connect(m_pWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_pSettle->isActive())
            m_pSettle->start();
    });
}

void FolderDepartures::Watch(const QString& sFolder)
{
    // Counts up even for the same folder, so the result of a look still running is dropped in
    // Finished: started under 4, it no longer matches 5.
    ++m_nListing;
    m_bLookAgain = false;
    m_pSettle->stop();
    const QString sComparable = sFolder.isEmpty() ? QString() : LibraryFiles::ComparablePath(sFolder);
    if (sComparable == m_sFolder)
        return;
    if (!m_pWatcher->directories().isEmpty())
        m_pWatcher->removePaths(m_pWatcher->directories());
    m_sFolder = sComparable;
    if (!m_sFolder.isEmpty())
        m_pWatcher->addPath(m_sFolder);
}

void FolderDepartures::Look()
{
    m_pSettle->stop();
    if (m_sFolder.isEmpty())
        return;
    // One look at a time: requests made during it collapse into a single repeat, which takes the
    // listed names afresh.
    if (m_pLook && m_pLook->isRunning()) {
        m_bLookAgain = true;
        return;
    }
    if (!m_pLook) {
        m_pLook = new QFutureWatcher<Found>(this);
        connect(m_pLook, &QFutureWatcherBase::finished, this, &FolderDepartures::Finished);
    }
    m_pLook->setFuture(QtConcurrent::run(
        [sFolder = m_sFolder, listNames = m_fnListed(), nListing = m_nListing] {
            return Found{nListing, Absent(sFolder, listNames)};
        }));
}

void FolderDepartures::Finished()
{
    if (m_pLook->future().resultCount() > 0) {
        const Found found = m_pLook->result();
        if (found.nListing == m_nListing && !found.setAbsent.isEmpty())
            m_fnGone(found.setAbsent);
    }
    if (m_bLookAgain) {
        m_bLookAgain = false;
        Look();
    }
}

QSet<QString> FolderDepartures::Absent(const QString& sFolder, const QStringList& listNames)
{
    const QDir folder(sFolder);
    // A folder that is there but cannot be read says nothing of its files.
    if (folder.exists() && !folder.isReadable())
        return {};
    // A folder that is gone yields no entries, so every listed name counts as absent.
    const QStringList listPresent = folder.entryList(LibraryFiles::ScanFilters());
    const QSet<QString> setPresent(listPresent.cbegin(), listPresent.cend());
    QSet<QString> setAbsent;
    for (const QString& sName : listNames) {
        if (!setPresent.contains(sName))
            setAbsent.insert(sName);
    }
    return setAbsent;
}
