// The names of the entries of one folder that change (made, written, renamed, moved in or out, removed), as the
// system tells them: nothing lists the folder, so a folder of any size costs only what changes in it. Linux tells
// them through inotify, read in the thread that made the object.
#pragma once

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

    // Watches this folder from now on, and no other (empty: none). False, with the reason in the log, when the
    // system watches nothing for it.
    bool Watch(const QString& sFolder);
    [[nodiscard]] QString Folder() const { return m_sFolder; }
    // A folder is watched (it is not once it went, or when the system refused).
    [[nodiscard]] bool IsWatching() const { return m_nWatch >= 0; }

signals:
    // Entries of the folder, by name, each made, written, renamed or moved in or out, or removed since the last
    // signal.
    void signal_entriesChanged(const QStringList& listNames);
    // The folder itself went (removed, moved or its file system unmounted: it is watched no longer), or the system
    // lost count of its changes (its queue overflowed): the names told no longer say all that changed.
    void signal_trackLost();

private:
    void ReadEvents();
    void StopWatching();

    int m_nFd = -1;
    int m_nWatch = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    QString m_sFolder;
};
