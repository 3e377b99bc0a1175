// Reports device arrivals and removals once started.
#pragma once

#include "DeviceFacts.h"

#include <QObject>

class DeviceMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts reporting. False when the notifications could not be set up; nothing is reported then.
    virtual bool Start() = 0;

signals:
    void signal_deviceChanged(DeviceEvent event);
};
