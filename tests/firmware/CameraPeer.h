// The VX340SE's command channel as an outside device: it takes the frames 55 AA, code, length, data, check
// byte, 5A, keeps each one, answers the identity probe with the camera's identity text and tells of the
// switch into the firmware-update mode.
#pragma once

#include "PtyPeer.h"

#include <QStringList>

class CameraPeer : public PtyPeer
{
    Q_OBJECT

public:
    // The frames taken, as upper-case hexadecimal text.
    QStringList frames;

signals:
    void signal_upgrade();

protected:
    void OnBytes(const QByteArray& bytes) override;

private:
    QByteArray m_pending;
};
