// This machine's devices: the udev monitor, sysfs lists, Qt's serial ports and the mounted volumes.
#pragma once

#include "DeviceProvider.h"
#include "LinuxRemovableDrives.h"
#include "QtSerialPortSource.h"
#include "UdevDeviceLists.h"
#include "UdevDeviceMonitor.h"

class LinuxDeviceProvider : public DeviceProvider
{
public:
    DeviceMonitor& Monitor() override { return m_monitor; }
    UsbDeviceSource& UsbSource() override { return m_lists; }
    CaptureDeviceSource& CaptureSource() override { return m_lists; }
    SerialPortSource& SerialSource() override { return m_serialPorts; }
    RemovableDriveSource& DriveSource() override { return m_drives; }

private:
    UdevDeviceMonitor m_monitor;
    UdevDeviceLists m_lists;
    QtSerialPortSource m_serialPorts;
    LinuxRemovableDrives m_drives;
};
