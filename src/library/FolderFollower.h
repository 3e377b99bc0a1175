// Follows the files of a listed folder after its listing: the entries the system says changed (FolderEntryWatch:
// made, written, renamed, moved in or out, removed, by another program or this one) and the files the program says
// it saved there are looked at on a worker thread, each as a listing would take it now (LibraryListing::CheckFile),
// and handed back in the GUI thread. What a look costs is the files that changed, never the folder's size. Changes
// that come together (a file written beside its name, then renamed) are looked at once, a moment after the first.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>

#include "LibraryListing.h"

class FolderEntryWatch;
class QTimer;
template <typename T>
class QFutureWatcher;

class FolderFollower : public QObject
{
public:
    using Found = std::function<void(const QVector<LibraryListing::CheckedFile>& vFiles)>;

    // Changes that come together are looked at once, this long after the first of them.
    static constexpr int kSettleMs = 200;

    // fnFound gets the files looked at; fnLost is told when the folder itself went or the system lost count of its
    // changes (the folder must be listed again).
    // A look uses only its own arguments: one still running when the follower goes is simply not taken.
    FolderFollower(bool bWithVideos, Found fnFound, std::function<void()> fnLost, QObject* pParent);

    // The folder of a new listing (empty: none); names told before are forgotten, and what a look started before
    // finds is not handed back. The folder is watched from now on, so that nothing changed after its scan is
    // missed.
    void Follow(const QString& sFolder);
    // While held (a listing of the folder runs) the names are kept and not looked at.
    void Hold(bool bHold);
    // A file the program saved into the followed folder: looked at without waiting for changes to settle.
    void Saved(const QString& sPath);
    // Names are waiting or a look runs.
    [[nodiscard]] bool IsBusy() const;

private:
    void Take(const QStringList& listNames);
    void Look();
    void Finished();

    struct Looked {
        quint64 nFollow = 0;
        QVector<LibraryListing::CheckedFile> vFiles;
    };

    bool m_bWithVideos;
    Found m_fnFound;
    std::function<void()> m_fnLost;
    FolderEntryWatch* m_pWatch;
    QTimer* m_pSettle;
    QFutureWatcher<Looked>* m_pLook;
    QString m_sFolder;
    QSet<QString> m_setNames;
    quint64 m_nFollow = 0;
    bool m_bHeld = false;
};
