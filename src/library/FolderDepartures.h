// Files that leave a listed folder from outside (moved or removed by another program): the folder is watched, and
// once its entries have changed the names the listing holds are looked for in it on a worker thread; the names it
// no longer holds are handed back in the GUI thread. Files that arrive are not looked at here.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;
class QTimer;
template <typename T>
class QFutureWatcher;

class FolderDepartures : public QObject
{
public:
    // The names the listing holds now; asked in the GUI thread as a look starts.
    using ListedNames = std::function<QStringList()>;
    // Names that were listed when the look started and that the folder no longer holds.
    using Gone = std::function<void(const QSet<QString>& setNames)>;

    // Changes that come together (a file written beside its name, then renamed) are looked at once, this long
    // after the first of them.
    static constexpr int kSettleMs = 200;

    FolderDepartures(ListedNames fnListed, Gone fnGone, QObject* pParent);

    // The folder of a new listing (empty: none); what a look started before finds is not handed back.
    void Watch(const QString& sFolder);
    // Looks now, or once the look under way has ended.
    void Look();
    // Runs on a worker thread, using only its arguments: the names of listNames that the folder does not hold
    // as entries a scan lists.
    [[nodiscard]] static QSet<QString> Absent(const QString& sFolder, const QStringList& listNames);

private:
    struct Found {
        quint64 nListing = 0;
        QSet<QString> setAbsent;
    };
    void Finished();

    ListedNames m_fnListed;
    Gone m_fnGone;
    QFileSystemWatcher* m_pWatcher;
    QTimer* m_pSettle;
    // Made at the first look.
    QFutureWatcher<Found>* m_pLook = nullptr;
    QString m_sFolder;
    quint64 m_nListing = 0;
    bool m_bLookAgain = false;
};
