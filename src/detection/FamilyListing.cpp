#include "FamilyListing.h"

#include <algorithm>

namespace {

// Device paths reach detection upper-cased or as received.
QString Key(const QString& sPath) { return sPath.toUpper(); }

// Takes each name out of pool once; false, leaving pool as it was, when one of them is not there.
bool TakeAll(QStringList& pool, const QStringList& names)
{
    QStringList rest = pool;
    for (const QString& sName : names) {
        if (!rest.removeOne(sName))
            return false;
    }
    pool = rest;
    return true;
}

// The names that pool still holds, each as often as both hold it.
QStringList StillListed(const QStringList& names, QStringList pool)
{
    QStringList still;
    for (const QString& sName : names) {
        if (pool.removeOne(sName))
            still.append(sName);
    }
    return still;
}

bool AllAlike(const QStringList& names)
{
    return std::all_of(names.begin(), names.end(), [&names](const QString& sName) { return sName == names.first(); });
}

} // namespace

void FamilyListing::Arrived(const QString& sPath)
{
    if (!Has(sPath))
        m_unsettled.append(Key(sPath));
}

void FamilyListing::Left(const QString& sPath)
{
    const QString sKey = Key(sPath);
    m_unsettled.removeAll(sKey);
    for (int i = 0; i < m_groups.size(); ++i) {
        Group& group = m_groups[i];
        if (!group.paths.removeOne(sKey))
            continue;
        ++group.nLeft;
        // Its names leave the listing with the cameras.
        if (group.paths.isEmpty())
            m_groups.removeAt(i);
        return;
    }
}

void FamilyListing::Listed(const QStringList& names)
{
    m_lastListing = names;
    QStringList pool = names;
    QVector<Group> kept;
    // Groups none of whose cameras went keep their names while the listing holds them all; a name gone without a
    // removal heard means the listing is ahead of the removals, and which camera went cannot be told yet.
    for (const Group& group : qAsConst(m_groups)) {
        if (group.nLeft > 0)
            continue;
        if (TakeAll(pool, group.names))
            kept.append(group);
        else
            Unsettle(group);
    }
    // A group that some cameras left keeps the names still listed, as many as it has cameras; where its names differ
    // and more of them are still listed, which ones went cannot be told.
    for (Group group : qAsConst(m_groups)) {
        if (group.nLeft == 0)
            continue;
        const QStringList still = StillListed(group.names, pool);
        if (still.size() == group.paths.size() || (still.size() > group.paths.size() && AllAlike(still))) {
            group.names = still.mid(0, group.paths.size());
            group.nLeft = 0;
            TakeAll(pool, group.names);
            kept.append(group);
        } else {
            Unsettle(group);
        }
    }
    m_groups = kept;
    // The names left over are those of the cameras plugged in since: theirs when they add up.
    if (!m_unsettled.isEmpty() && m_unsettled.size() == pool.size()) {
        m_groups.append({m_unsettled, pool, 0});
        m_unsettled.clear();
    }
}

void FamilyListing::Unsettle(const Group& group) { m_unsettled += group.paths; }

QString FamilyListing::NameOf(const QString& sPath) const
{
    const QString sKey = Key(sPath);
    for (const Group& group : m_groups) {
        if (group.paths.size() == 1 && group.nLeft == 0 && group.paths.first() == sKey)
            return group.names.first();
    }
    return QString();
}

bool FamilyListing::IsShared(const QString& sName) const { return m_lastListing.count(sName) > 1; }

bool FamilyListing::Has(const QString& sPath) const
{
    const QString sKey = Key(sPath);
    return m_unsettled.contains(sKey)
           || std::any_of(m_groups.begin(), m_groups.end(),
                          [&sKey](const Group& group) { return group.paths.contains(sKey); });
}
