// The cameras plugged in that wait before the live page uses them, by device path, with why each waits: the page lists
// them for as long as they wait, and tells a notice when a wait begins that the user has not been told of already.
#pragma once

#include "CameraWait.h"

#include <QString>
#include <QVector>

class CameraWaits
{
public:
    struct Wait {
        QString sPath;
        CameraWait eWhy = CameraWait::DriverHeld;
        int eDeviceType = -1; // its model when known
        QString sDetail;      // the driver file, for the waits that name one
        bool bFoundBefore = false; // found before it waits (held back, lost or passed over), not just plugged in
    };

    // The camera waits (again, or for another reason). True when that is news to tell: a new wait, or another
    // reason, that no other camera waits for already.
    bool Set(const Wait& wait);
    // Its wait is over (it is used, passed over or gone); false when it did not wait.
    bool Clear(const QString& sPath);
    [[nodiscard]] const QVector<Wait>& All() const { return m_waits; }

private:
    QVector<Wait> m_waits;
};
