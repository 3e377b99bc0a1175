// The names of the entries of one folder that change (made, written, renamed, moved in or out, removed; files and
// folders alike), as the system tells them: nothing lists the folder, so a folder of any size costs only what changes
// in it. A folder that is not there (not made yet, or gone) is followed all the same: the watch waits on the nearest
// folder above it that is there and takes the folder up as soon as it is made or put back. On request the entries of
// the folders within it are followed too (a folder of folders of a few files each, such as the driver folders).
// Linux tells all this through inotify, read in the thread that made the object.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

class FolderEntryWatch : public QObject
{
    Q_OBJECT

public:
    explicit FolderEntryWatch(QObject* parent = nullptr);
    ~FolderEntryWatch() override;
    FolderEntryWatch(const FolderEntryWatch&) = delete;
    FolderEntryWatch& operator=(const FolderEntryWatch&) = delete;

    // How far down the changes are told: the folder's entries, or also those of each folder within it (named
    // "folder/entry"; the folders within are listed once when the folder is taken up, and followed as they come and
    // go).
    enum class Reach { Entries, EntriesOfFoldersWithin };

    // Follows this folder from now on, and no other (empty: none), whether it is there or not yet. False, with the
    // reason in the log, when the system watches nothing for it (no folder above it can be watched either).
    bool Watch(const QString& sFolder, Reach eReach = Reach::Entries);
    [[nodiscard]] QString Folder() const { return m_sFolder; }
    // The folder is followed: watched, or awaited while it is not there. Not when the system refused.
    [[nodiscard]] bool IsWatching() const { return m_nWatch >= 0 || m_nAwait >= 0; }
    // The folder is there and its entries are watched.
    [[nodiscard]] bool IsFolderWatched() const { return m_nWatch >= 0; }

signals:
    // Entries of the folder, by name, each made, written, renamed or moved in or out, or removed since the last
    // signal.
    void signal_entriesChanged(const QStringList& listNames);
    // What the folder holds must be looked at anew: the folder itself went (removed, moved or its file system
    // unmounted; it is awaited from then on), it came (made or put back, and watched from then on), or the system
    // lost count of its changes (its queue overflowed).
    void signal_trackLost();

private:
    void ReadEvents();
    // Watches the folder when it is there, else the nearest folder above it that is. False when neither could be.
    bool Follow();
    // Watches the nearest folder above the followed one that is there; false when none could be.
    bool AwaitAbove();
    void StopWatching();
    // Follows the entries of the folder within named sName (a name of the watched folder).
    void WatchWithin(const QString& sName);
    void StopWatchingWithin(const QString& sName);

    int m_nFd = -1;
    int m_nWatch = -1; // the folder's own watch
    int m_nAwait = -1; // while the folder is not there: the watch of the nearest folder above it that is
    QString m_sAwaitedName; // the entry of that folder on the way down to the followed one
    Reach m_eReach = Reach::Entries;
    QHash<int, QString> m_within; // watches of the folders within, with their names
    QSocketNotifier* m_pNotifier = nullptr;
    QString m_sFolder; // as given
    QString m_sPath;   // the same, cleaned: what is watched and walked up from
};
