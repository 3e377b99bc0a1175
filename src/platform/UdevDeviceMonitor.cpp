/*
 * Turns udev netlink events into signal_deviceChanged on the Qt event loop. Start opens and
 * filters the monitor, records the devices already present, and then attaches a socket notifier;
 * when the socket becomes readable, ReadEvents drains it and passes each event to Report. Report
 * and RememberPresentDevices share m_paths: an arrival or the first enumeration puts an entry in,
 * a removal takes it out and signals the path found there.
 */
#include "UdevDeviceMonitor.h"

#include "AppLog.h"
#include "UdevDevices.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>

UdevDeviceMonitor::UdevDeviceMonitor(const QString& sUdevRuntimeDir, QObject* parent)
    : DeviceMonitor(parent), m_sUdevRuntimeDir(sUdevRuntimeDir)
{
}

UdevDeviceMonitor::~UdevDeviceMonitor()
{
    // The notifier watches the monitor's descriptor, so it goes before the unref that may close
    // it.
    delete m_pNotifier;
    if (m_pMonitor)
        udev_monitor_unref(m_pMonitor);
    if (m_pUdev)
        udev_unref(m_pUdev);
}

bool UdevDeviceMonitor::Start()
{
    if (m_bStarted)
        return true;
    m_bStarted = true;
    // The daemon forwards the events; without it a monitor would never hear anything.
    if (!QFileInfo::exists(m_sUdevRuntimeDir)) {
        LOG_INFO(QString("no udev daemon (%1 is absent): device arrivals and removals are not reported")
                     .arg(m_sUdevRuntimeDir));
        return true;
    }

    m_pUdev = udev_new();
    if (m_pUdev)
        m_pMonitor = udev_monitor_new_from_netlink(m_pUdev, "udev");
    if (!m_pMonitor) {
        LOG_INFO("the udev monitor could not be created");
        return false;
    }
    // Matches are added before receiving is enabled, so events of other subsystems are not queued.
    for (const UdevDevices::WatchedSubsystem& watched : UdevDevices::kWatchedSubsystems)
        udev_monitor_filter_add_match_subsystem_devtype(m_pMonitor, watched.pszSubsystem, watched.pszDevType);
    if (udev_monitor_enable_receiving(m_pMonitor) < 0) {
        LOG_INFO("the udev monitor could not be started");
        return false;
    }
    // Receiving is already on: a device that arrives during the enumeration is listed, waiting in
    // the socket, or both. In the reverse order it could be missed.
    RememberPresentDevices();
    m_pNotifier = new QSocketNotifier(udev_monitor_get_fd(m_pMonitor), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &UdevDeviceMonitor::ReadEvents);
    return true;
}

void UdevDeviceMonitor::RememberPresentDevices()
{
    for (const UdevDevices::WatchedSubsystem& watched : UdevDevices::kWatchedSubsystems) {
        UdevDevices::ForEachDevice(m_pUdev, watched.pszSubsystem, watched.pszDevType, [&](udev_device* pDevice) {
            // The same test as for arrivals, so the extra node of an interface gets no entry and
            // its removal stays silent.
            if (watched.eClass == DeviceClass::Capture && !UdevDevices::CaptureRecordOf(pDevice))
                return;
            m_paths.insert(QString::fromUtf8(udev_device_get_syspath(pDevice)),
                           UdevDevices::PathOf(pDevice, watched.eClass));
        });
    }
}

void UdevDeviceMonitor::ReadEvents()
{
    // The monitor's socket does not block: read until it is empty.
    while (udev_device* pDevice = udev_monitor_receive_device(m_pMonitor)) {
        Report(pDevice);
        udev_device_unref(pDevice);
    }
}

void UdevDeviceMonitor::Report(udev_device* pDevice)
{
    const char* pszAction = udev_device_get_action(pDevice);
    const std::optional<DeviceClass> eClass = UdevDevices::ClassOf(pDevice);
    if (!pszAction || !eClass)
        return;
    const QString sSysPath = QString::fromUtf8(udev_device_get_syspath(pDevice));

    // Other actions, such as "change" or "bind", fall through both branches and signal nothing.
    if (std::strcmp(pszAction, "add") == 0) {
        if (*eClass == DeviceClass::Capture && !UdevDevices::CaptureRecordOf(pDevice))
            return; // not the capturing node of its interface
        const QString sPath = UdevDevices::PathOf(pDevice, *eClass);
        m_paths.insert(sSysPath, sPath);
        emit signal_deviceChanged({true, *eClass, sPath});
    } else if (std::strcmp(pszAction, "remove") == 0) {
        // A USB device's identity survives in its event; the other kinds are known from their arrival.
        QString sPath = m_paths.take(sSysPath);
        // With the attributes gone, PathOf falls back on PRODUCT: "bda/5830/100" gives vendor
        // 0x0bda and product 0x5830.
        if (sPath.isEmpty() && *eClass == DeviceClass::UsbDevice)
            sPath = UdevDevices::PathOf(pDevice, *eClass);
        if (!sPath.isEmpty())
            emit signal_deviceChanged({false, *eClass, sPath});
    }
}
