// Which of the plugged-in devices of its model a camera opens, where the devices say their serial numbers: once the
// camera's own number is known, the device giving it; before, one giving none of the numbers of the cameras the
// program holds besides. A device whose number cannot be read is taken only where nothing else is held and the
// camera's number is not known, so a camera never opens a device it cannot tell from another camera's.
// Set in the window's thread and read in the camera's worker: every call takes the lock.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

class SerialNumberChoice
{
public:
    // The camera's own number (an empty one leaves the one known).
    void SetOwn(const QString& sSerialNumber);
    // The numbers of the cameras held besides this one.
    void SetTaken(QStringList serialNumbers);
    // Whether the device giving sListed (empty: it gives none) is the one to open.
    [[nodiscard]] bool Fits(const QString& sListed) const;
    // The device giving sListed was opened: its number is the camera's from now on, where none was known.
    void Chosen(const QString& sListed);
    // The camera's own number; empty while it is not known.
    [[nodiscard]] QString Own() const;

private:
    mutable QMutex m_mutex;
    QString m_sOwn;
    QStringList m_taken;
};
