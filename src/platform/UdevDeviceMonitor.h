// Device arrivals and removals from the udev daemon's netlink monitor. Where no udev daemon runs (no
// runtime folder), the monitor says so once in the log and reports nothing.
#pragma once

#include "DeviceMonitor.h"

#include <QHash>

struct udev;
struct udev_monitor;
struct udev_device;
class QSocketNotifier;

class UdevDeviceMonitor : public DeviceMonitor
{
    Q_OBJECT

public:
    static constexpr const char* kUdevRuntimeDir = "/run/udev";

    explicit UdevDeviceMonitor(const QString& sUdevRuntimeDir = kUdevRuntimeDir, QObject* parent = nullptr);
    ~UdevDeviceMonitor() override;

    bool Start() override;

private:
    void ReadEvents();
    void RememberPresentDevices();
    void Report(udev_device* pDevice);

    QString m_sUdevRuntimeDir;
    bool m_bStarted = false;
    udev* m_pUdev = nullptr;
    udev_monitor* m_pMonitor = nullptr;
    QSocketNotifier* m_pNotifier = nullptr;
    // Device path of each reported device by its sysfs path: a device that left can no longer be read.
    QHash<QString, QString> m_paths;
};
