// The device services camera detection works from: device events, present USB devices, capture devices,
// serial ports and removable drives. One provider hands out all five.
#pragma once

#include "DeviceFacts.h"
#include "DeviceMonitor.h"

#include <QStringList>

#include <memory>

class UsbDeviceSource
{
public:
    virtual ~UsbDeviceSource() = default;
    [[nodiscard]] virtual UsbDeviceList PresentUsbDevices() = 0;
};

class CaptureDeviceSource
{
public:
    virtual ~CaptureDeviceSource() = default;
    [[nodiscard]] virtual QVector<CaptureDeviceRecord> CaptureDevices() = 0;
};

class SerialPortSource
{
public:
    virtual ~SerialPortSource() = default;
    [[nodiscard]] virtual QVector<SerialPortRecord> SerialPorts() = 0;
};

class RemovableDriveSource
{
public:
    virtual ~RemovableDriveSource() = default;
    // Root paths of the mounted volumes that lie on removable media.
    [[nodiscard]] virtual QStringList RemovableVolumeRoots() = 0;
};

class DeviceProvider
{
public:
    virtual ~DeviceProvider() = default;
    virtual DeviceMonitor& Monitor() = 0;
    virtual UsbDeviceSource& UsbSource() = 0;
    virtual CaptureDeviceSource& CaptureSource() = 0;
    virtual SerialPortSource& SerialSource() = 0;
    virtual RemovableDriveSource& DriveSource() = 0;

    // The simulated devices of the scenario named by CORVALE_SIM when it names one, else this machine's.
    [[nodiscard]] static std::unique_ptr<DeviceProvider> CreateForProcess();
};
