/*
 * Gathers the names of changed entries in a set and checks those files in batches on a worker
 * thread. Names enter through Take, from the watch or from Saved, and wait for the settle timer.
 * Look then moves the whole set into one background run, and Finished hands over its result and
 * calls Look again for names that came meanwhile. At most one run is under way, and it works on
 * copies, so the members need no lock.
 */
#include "FolderFollower.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

#include "FolderEntryWatch.h"

FolderFollower::FolderFollower(bool bWithVideos, Found fnFound, std::function<void()> fnLost, QObject* pParent)
    : QObject(pParent), m_bWithVideos(bWithVideos), m_fnFound(std::move(fnFound)), m_fnLost(std::move(fnLost)),
      m_pWatch(new FolderEntryWatch(this)), m_pSettle(new QTimer(this)), m_pLook(new QFutureWatcher<Looked>(this))
{
    m_pLook->setObjectName(QStringLiteral("folderLook"));
    m_pSettle->setSingleShot(true);
    m_pSettle->setInterval(kSettleMs);
    connect(m_pSettle, &QTimer::timeout, this, &FolderFollower::Look);
    connect(m_pWatch, &FolderEntryWatch::signal_entriesChanged, this, &FolderFollower::Take);
    connect(m_pWatch, &FolderEntryWatch::signal_trackLost, this, [this] {
        if (!m_sFolder.isEmpty())
            m_fnLost();
    });
    connect(m_pLook, &QFutureWatcherBase::finished, this, &FolderFollower::Finished);
}

void FolderFollower::Follow(const QString& sFolder)
{
    // The new number makes Finished drop the result of a look still running for the earlier
    // listing: one started under 3 no longer matches once this is 4.
    ++m_nFollow;
    m_setNames.clear();
    m_pSettle->stop();
    m_sFolder = sFolder.isEmpty() ? QString() : LibraryFiles::ComparablePath(sFolder);
    // A live watch on the same folder is kept, so listing that folder again sets up no new one.
    if (m_sFolder != m_pWatch->Folder() || !m_pWatch->IsWatching())
        m_pWatch->Watch(m_sFolder);
}

void FolderFollower::Hold(bool bHold)
{
    m_bHeld = bHold;
    if (!bHold && !m_setNames.isEmpty())
        Look();
}

void FolderFollower::Saved(const QString& sPath)
{
    const QFileInfo fileInfo(LibraryFiles::ComparablePath(sPath));
    if (m_sFolder.isEmpty() || fileInfo.path() != m_sFolder)
        return;
    Take({fileInfo.fileName()});
    Look();
}

bool FolderFollower::IsBusy() const { return !m_setNames.isEmpty() || m_pLook->isRunning(); }

void FolderFollower::Take(const QStringList& listNames)
{
    for (const QString& sName : listNames) {
        // A name a listing never takes was never listed either.
        if (LibraryFiles::IsPhotoName(sName) || (m_bWithVideos && LibraryFiles::IsVideoName(sName)))
            m_setNames.insert(sName);
    }
    // Not restarted by the changes that follow: a folder that keeps changing is still looked at.
    if (!m_setNames.isEmpty() && !m_pSettle->isActive())
        m_pSettle->start();
}

void FolderFollower::Look()
{
    m_pSettle->stop();
    // A look under way takes the names left once it has ended.
    if (m_bHeld || m_setNames.isEmpty() || m_sFolder.isEmpty() || m_pLook->isRunning())
        return;
    QStringList listPaths;
    for (const QString& sName : qAsConst(m_setNames))
        listPaths << m_sFolder + QLatin1Char('/') + sName;
    // Emptied before the run starts, so a name that changes again during it is collected anew and
    // gets another look.
    m_setNames.clear();
    m_pLook->setFuture(QtConcurrent::run([listPaths, bWithVideos = m_bWithVideos, nFollow = m_nFollow] {
        Looked looked{nFollow, {}};
        for (const QString& sPath : listPaths)
            looked.vFiles << LibraryListing::CheckFile(sPath, bWithVideos);
        return looked;
    }));
}

void FolderFollower::Finished()
{
    if (m_pLook->future().resultCount() > 0) {
        const Looked looked = m_pLook->result();
        if (looked.nFollow == m_nFollow && !looked.vFiles.isEmpty())
            m_fnFound(looked.vFiles);
    }
    // Needed after a dropped result too: names of the new folder may have been waiting for this
    // run to end.
    Look();
}
