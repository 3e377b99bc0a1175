// Which name the driver lists each plugged camera of the VX310 family under, as far as the arrivals, the removals and
// the driver's listings tell. Nothing links a USB device path to a listed name: what links them is when they came.
// Cameras heard plugged in since the last listing that settled hold the names that listing did not hold; one such
// camera with one such name is named by it. Cameras plugged in together (present at start, or plugged in while
// their model could not be listed) hold their names as a group, which none of them is named by until a removal
// leaves one: no camera is named by guess. A listing that does not add up (an arrival or removal not heard yet) names
// nothing new, and the cameras whose names it contradicts are named again only by a later listing.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class FamilyListing
{
public:
    // A camera of the family heard plugged in, or found present at start.
    void Arrived(const QString& sPath);
    // A camera of the family heard pulled out.
    void Left(const QString& sPath);
    // The names of the family's devices in the driver's listing now, one per device.
    void Listed(const QStringList& names);

    // The name the camera is listed under; empty while it is not known.
    [[nodiscard]] QString NameOf(const QString& sPath) const;
    // Whether the last listing holds the name more than once: the driver cannot tell those devices apart.
    [[nodiscard]] bool IsShared(const QString& sName) const;
    // Whether the camera is plugged in as far as the listing knows.
    [[nodiscard]] bool Has(const QString& sPath) const;

private:
    // Cameras that hold these names between them (as many as there are cameras); nLeft of them went since.
    struct Group {
        QStringList paths;
        QStringList names;
        int nLeft = 0;
    };
    // Takes a group's cameras back among those not named.
    void Unsettle(const Group& group);

    QVector<Group> m_groups;
    // Cameras heard plugged in that no listing has settled yet.
    QStringList m_unsettled;
    QStringList m_lastListing;
};
